#pragma once
// The option rows of the order-entry frame under the contact blocks, with their widgets as typed
// members named as the system names them: the full layout pan_Choice (commission and driver
// removal, trip type, vehicle, goods and payment rows), the freight layout pan_ChoiceCar (trip
// type, tonnage and payment), the freight option lists, and the two panels that float over the
// frame, the postal kinds FlatPanel5 and the via entry pan_Thr. The frame paints the rows from the
// order's codes and runs their handlers.
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace drav {

struct OrderOptionRows {
  // Builds the rows into `entry` with `parent` as their parent; the postal-kind and via panels
  // float over `frame`.
  void build(QVBoxLayout *entry, QWidget *parent, QWidget *frame);

  QWidget *pan_Choice = nullptr;
  QPushButton *FlatButton7 = nullptr;  // "수수료무"
  QWidget *FlatPanel12 = nullptr;
  QPushButton *XiButton3 = nullptr;  // "기사삭제"
  QPushButton *XiButton1 = nullptr;  // "자동검색": the driver group of the route
  // Beside the driver buttons, made with the frame's later parts: the driver score limit
  // (f_limit_drvlevel), the allowed radius in km (f_boundary, digits only) and
  // "출발지주변기사찾기" (the map centred on the start).
  QLineEdit *DBEdit4 = nullptr, *DBEdit87 = nullptr;
  QPushButton *FlatButton31 = nullptr;
  QLabel *pan_SMS_ord = nullptr;
  // Index 0 the full layout, 1 the freight layout (names ending in "C").
  QPushButton *tripButtons[2][5] = {};  // FB101 .. FB105
  QCheckBox *CheckBox6 = nullptr;       // "왕복" beside the via button
  QPushButton *FB201 = nullptr, *FB202 = nullptr, *FB203 = nullptr, *FB206 = nullptr, *FB207 = nullptr,
              *FB207A = nullptr;
  QComboBox *FlatComboBox_inTran = nullptr;
  QComboBox *DBLookupComboBox11 = nullptr;
  QComboBox *FlatComboBox_car = nullptr;
  QComboBox *FlatComboBox_CarSub1 = nullptr;
  QComboBox *FlatComboBox_CarSub2 = nullptr;
  QComboBox *FlatComboBox_Dflt = nullptr;
  QComboBox *DBLookupComboBox2 = nullptr;  // the document-run kind f_intran_gubun
  QPushButton *goodsButtons[5] = {};       // FB301 .. FB305
  QComboBox *FC_103 = nullptr;             // goods count
  QPushButton *paymentButtons[2][5] = {};  // FB401 .. FB405
  QPushButton *btnConfirmCash = nullptr;   // "입금확인"
  QWidget *pan_ChoiceCar = nullptr;
  QComboBox *FlatComboBox_CarSub1C = nullptr, *FlatComboBox_CarSub2C = nullptr;
  QComboBox *freightOptionLists[2][5] = {};  // FB501 .. FB505
  QWidget *FlatPanel5 = nullptr;
  QList<QPushButton *> postalKindButtons;  // FlatButton34_1 .. FlatButton34_15
  QWidget *pan_Thr = nullptr;
  QPushButton *XiButton_TS = nullptr;  // "출발지->"
  QPushButton *XiButton_TE = nullptr;  // "도착지->"
  QLineEdit *thr_pos = nullptr;
};

}  // namespace drav
