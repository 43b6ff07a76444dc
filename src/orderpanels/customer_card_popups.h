#pragma once
// The two pop-ups the customer panel shows over itself for its card: the group master's offer to
// take over its data (FlatPanel285) and the customer's extra phone numbers (pan_add_tel_no). Made
// in the card, each moves over the panel when shown; each keeps its widgets, the panel gives them
// what to show and answers their signals.
#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace drav {

struct GroupMasterOffer;

// FlatPanel285: "예" takes the master's data over, "아니요" keeps the card's.
class GroupOfferPanel : public QWidget {
  Q_OBJECT
 public:
  explicit GroupOfferPanel(QWidget *parent);

  // The offer's rows and closing line, shown at its place over `panel` with "예" focused.
  void showOffer(const GroupMasterOffer &offer, QWidget *panel);

 signals:
  void answered(bool yes);

 private:
  QLabel *FlatPanel11 = nullptr, *FlatPanel10 = nullptr, *FlatPanel12 = nullptr, *FlatPanel13 = nullptr,
         *FlatPanel14 = nullptr, *FlatPanel15 = nullptr, *Label7 = nullptr;
  QPushButton *XiButton3 = nullptr;  // 예
  QPushButton *XiButton4 = nullptr;  // 아니요
};

// pan_add_tel_no: the customer's extra phone numbers, with the line of a new one (pan_tel_add).
class ExtraPhonePanel : public QWidget {
  Q_OBJECT
 public:
  explicit ExtraPhonePanel(QWidget *parent);

  // Shown over `panel` (at its foot, no lower than 421), the new-number line closed, the list
  // empty and disabled until the numbers read are shown.
  void open(QWidget *panel);
  void showPhones(const QStringList &phones);
  // The new number as typed; refused (focused again) or taken (shown as stored, its line closed).
  QString newNumber() const;
  void refuseNewNumber();
  void takeNewNumber(const QString &stored);
  // The number selected in a list that has numbers.
  std::optional<QString> selectedPhone() const;

 signals:
  // "확인(OK)" or Enter on the new number; "삭제".
  void addRequested();
  void deleteRequested();

 private:
  QListWidget *DBAdvGrid16 = nullptr;
  QPushButton *FlatButton56 = nullptr;      // 추가
  QPushButton *FlatButton57 = nullptr;      // 삭제
  QPushButton *FlatSpeedButton8 = nullptr;  // 닫기
  QWidget *pan_tel_add = nullptr;
  QLineEdit *FlatEdit16a = nullptr;
  QPushButton *FlatButton59 = nullptr;  // 확인(OK)
  QPushButton *FlatButton58 = nullptr;  // 취소
};

}  // namespace drav
