#pragma once
// The driver tab's search bar: the search text, the filters and "검색".
#include "people/logic/driver_search.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace drav {

class DriverSearchBar : public QWidget {
  Q_OBJECT
 public:
  explicit DriverSearchBar(QWidget *parent);

  QLabel *Label1 = nullptr;  // "성명/번호"
  QLineEdit *Edit_Search = nullptr;
  QComboBox *cb_CarKind = nullptr;    // "운행구분"
  QComboBox *cb_Grade = nullptr;      // "숙련도"
  QComboBox *cb_WorkState = nullptr;  // "근무상태"
  QComboBox *cb_AccGrp = nullptr;     // "정산그룹"
  QComboBox *cb_DutyKind = nullptr;   // "업무구분"
  QCheckBox *chk_InDate = nullptr;    // "입사일"
  QDateEdit *dtp_InDate = nullptr;
  QCheckBox *chk_Local = nullptr;     // "區內 기사"
  QPushButton *XiButton11 = nullptr;  // "검색"

  // The bar's part of a search request.
  void fill(DriverSearchRequest &request) const;

 signals:
  void searchRequested();
  // "업무구분": salespeople (true) or drivers.
  void dutyKindChanged(bool salespeople);
  // A double click on the label "성명/번호" (the transfer panel of the system company).
  void Label1DblClick();

 protected:
  // A double click in the search text empties it.
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace drav
