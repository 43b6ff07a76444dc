#pragma once
// The customer panel's coupons: the box "쿠폰 내역 조회" beside the card's coupon count and amount
// (the card's figures, and the coupon panel), and the coupon panel "쿠폰 관리" (FlatPanel1) over the
// customer panel: the calculation of the orders a payout could cover, the question, and the payout,
// which marks the oldest of them couponed and records the payment.
#include "orderpanels/logic/coupons.h"

#include <QObject>

#include <functional>
#include <optional>
#include <utility>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace drav {

class DbConnection;
class OrderRecord;

class CouponPanel : public QObject {
  Q_OBJECT
 public:
  // What the panel reads of its host: the card row while one is open (null otherwise), and the
  // connection of its queries.
  struct Host {
    std::function<const OrderRecord *()> card;
    DbConnection *db = nullptr;
    // The call's company's coupon settings: the period in months and the amount limit.
    std::function<std::pair<int, int>()> couponSettings;
  };
  // The box goes beside `countEdit`'s row of the card (over `card`, which stays usable while the
  // card's fields are not); the panel floats over `panel`. Edit3 and Edit4 are the card's figures.
  CouponPanel(QWidget *panel, QWidget *card, QLineEdit *Edit3, QLineEdit *Edit4, Host host);

  // "쿠폰 내역 조회": the card's count and amount of uncouponed orders.
  void FlatSpeedButton4Click();
  // The coupon panel opened for the card's customer.
  void FlatSpeedButton2Click();
  void FlatButton2Click();   // 금액계산
  void XiButton75Click();    // 쿠폰지급처리: the question
  void XiButton1Click();     // NO / 확  인
  void XiButton2Click();     // YES: the payout
  void FlatButton19Click();  // the presets of the since-date
  void presetClicked(int tag);
  void FlatComboBox1Change();
  // Places the box beside the card's figures (after the card was laid out).
  void placeBox();

  QWidget *box = nullptr;  // "쿠폰 내역 조회"
  QPushButton *FlatSpeedButton2 = nullptr, *FlatSpeedButton4 = nullptr;
  QWidget *FlatPanel1 = nullptr;            // 쿠폰 관리
  QPushButton *FlatSpeedButton5 = nullptr;  // 닫기
  struct Calculation {
    QWidget *FlatPanel190 = nullptr;
    QLineEdit *FlatEdit35 = nullptr;           // 원 이상
    QDateEdit *PlannerDatePicker22 = nullptr;  // 이후 부터
    QPushButton *FlatButton19 = nullptr;
    QWidget *FlatPanel9 = nullptr;                         // the presets
    QComboBox *FlatComboBox38 = nullptr;                   // 전체 / 현금 / 신용
    QComboBox *FlatComboBox1 = nullptr;                    // 선택고객 / 소속그룹 / 소속그룹전체
    QPushButton *FlatButton2 = nullptr;                    // 금액계산
    QLineEdit *FlatEdit4 = nullptr, *FlatEdit6 = nullptr;  // 건, 원
  } calc;
  struct Payout {
    QWidget *FlatPanel3 = nullptr;
    QDateEdit *PlannerDatePicker1 = nullptr, *PlannerDatePicker2 = nullptr;
    QLineEdit *FlatEdit1 = nullptr, *FlatEdit2 = nullptr;
    QSpinBox *FlatSpinEditInteger1 = nullptr;  // 건 지급
    QLineEdit *FlatEdit5 = nullptr, *FlatEdit7 = nullptr, *FlatEdit8 = nullptr, *FlatEdit9 = nullptr,
              *FlatEdit10 = nullptr;  // 지급액, 비고, 은행명, 예금주, 계좌번호
    QPushButton *XiButton75 = nullptr;
  } payout;
  struct Question {
    QWidget *FlatPanel8 = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr;
    QPushButton *XiButton1 = nullptr, *XiButton2 = nullptr;
  } question;

 signals:
  // A payout was stored (or not: stored false).
  void paid(bool stored);

 private:
  CouponFilter filter() const;
  void setBoxesEnabled(bool on);
  void showNotice(const QString &line1, const QString &line2);
  static void rewriteAsInteger(QLineEdit *e);
  QWidget *panel_;
  QWidget *card_;
  // A payout whose outcome the database left unknown, looked up by the next press.
  std::optional<HeldCouponPayout> held_;
  QLineEdit *Edit3_, *Edit4_;
  Host host_;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace drav
