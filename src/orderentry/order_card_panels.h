#pragma once
// The card payment's pop-up panels of the order-entry frame: the list of the order's card rows
// (FlatPanel_CardHist) with its header, grid and row menu, the approval panel
// (FlatPanel_Card_Submit), the cancellation panel (FlatPanel_Card_Cancel), the wait notice
// (FlatPanel69) and the "not supported" notice (FlatPanel35). Widgets only; OrderCardController
// owns them and their handlers.
#include "orderentry/logic/order_card.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <QVector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace drav {

// The card rows of the grid DBAdvGrid4: 승인일, 승인시간, 구분, 승인번호 (hidden), 입금, 출금,
// 대행수수료, 승인자ID, 승인자성명; receipt rows on grey.
class CardRowModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void setRows(QVector<CardRow> rows);
  const QVector<CardRow> &rows() const { return rows_; }
  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVector<CardRow> rows_;
};

// "카드 결제": the card, the amount, the buyer and the vendor's answer.
class CardSubmitPanel : public QFrame {
 public:
  explicit CardSubmitPanel(QWidget *parent);
  QLineEdit *FlatEdit_CardNo1 = nullptr, *FlatEdit_CardNo2 = nullptr, *FlatEdit_CardNo3 = nullptr,
            *FlatEdit_CardNo4 = nullptr;
  QLineEdit *FlatEdit_CardAppYY = nullptr, *FlatEdit_CardAppMM = nullptr;
  QLineEdit *FlatEdit_CardAppWon = nullptr;
  QLineEdit *FlatEdit_CardAppName = nullptr, *FlatEdit_CardAppTel = nullptr;
  QCheckBox *cbCardSms = nullptr;
  QLineEdit *FlatEdit_CardAppGoodNm = nullptr, *FlatEdit_CardAppEMail = nullptr;
  QPlainTextEdit *FlatMemo_CardMSG = nullptr;
  QPushButton *AdvGlassButton6 = nullptr;  // "카드삭제"
  QPushButton *AdvGlassButton5 = nullptr;  // "취소"
  QPushButton *AdvGlassButton4 = nullptr;  // "결제" / "닫기"
  QPushButton *FlatButton75 = nullptr;     // close
  // The card number and its expiry emptied (what the panel must never keep).
  void clearCard();
};

// "카드 결제 취소": the chosen row and the vendor's answer.
class CardCancelPanel : public QFrame {
 public:
  explicit CardCancelPanel(QWidget *parent);
  QLineEdit *DBEdit16 = nullptr;  // f_appr_no
  QLineEdit *FlatEdit6 = nullptr, *FlatEdit7 = nullptr, *FlatEdit8 = nullptr, *FlatEdit9 = nullptr;
  QLineEdit *FlatEdit12 = nullptr, *FlatEdit10 = nullptr;
  QLineEdit *DBEdit18 = nullptr, *DBEdit19 = nullptr, *DBEdit20 = nullptr;  // 실결제액, 결제인정액, 할인액
  QPlainTextEdit *FlatMemoCMSG = nullptr;
  QPushButton *AdvGlassButton2 = nullptr;  // "취소"
  QPushButton *AdvGlassButton1 = nullptr;  // "승인취소" / "닫기"
  QPushButton *FlatButton76 = nullptr;     // close
  void clearCard();
};

// The list panel with the two card panels and the wait notice over it.
class CardHistPanel : public QFrame {
 public:
  explicit CardHistPanel(QWidget *parent);
  QFrame *FlatPanel14 = nullptr;
  QLineEdit *Edit12 = nullptr;             // 결제구분
  QLineEdit *DBEdit12 = nullptr;           // 카드결제분 (f_credit_amt)
  QLineEdit *CurrencyEdit1 = nullptr;      // 결제잔액
  QPushButton *AdvGlassButton3 = nullptr;  // "카드결재"
  QLabel *Label2 = nullptr;
  QPushButton *FlatButton20 = nullptr;  // close: every pop-up panel of the window
  QTableView *DBAdvGrid4 = nullptr;
  CardRowModel *rows = nullptr;
  QMenu *PopupMenu7 = nullptr;
  QAction *MenuItem4 = nullptr;  // "승인취소"
  CardSubmitPanel *FlatPanel_Card_Submit = nullptr;
  CardCancelPanel *FlatPanel_Card_Cancel = nullptr;
  QFrame *FlatPanel69 = nullptr;  // "카드사와 통신 중 입니다. ..."
  QProgressBar *AdvCircularProgress1 = nullptr;
};

// "카드결제가 지원되지 않습니다." with the support phone.
class CardNoticePanel : public QFrame {
 public:
  explicit CardNoticePanel(QWidget *parent);
  QLabel *text = nullptr;
  QPushButton *close = nullptr;
  void setSupportPhone(const QString &phone);
};

}  // namespace drav
