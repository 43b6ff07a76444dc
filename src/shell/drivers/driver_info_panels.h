#pragma once
// The main window's driver panels: "접수점/운행점 정보" of a board order (pan_DrvInfo) with the
// evaluation entry, a driver's details from the driver list (pan_DRV_Ext_info), and the driver
// list's extras (pan_DRV_ORDER, "엑셀로 전환").
#include "shell/drivers/driver_frames.h"
#include "shell/logic/drivers/driver_info.h"
#include "shell/logic/drivers/driver_status.h"

#include <QFrame>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace drav {

class DbConnection;

class DriverInfoPanel : public QFrame {
  Q_OBJECT
 public:
  explicit DriverInfoPanel(QWidget *parent);
  std::array<QLabel *, 6> lbl{};              // lbl1 .. lbl6
  QPushButton *FlatButton_DrvEval = nullptr;  // "평가"
  QPushButton *FlatButton_Map = nullptr;      // "지도"
  // The evaluation frame the main window hosts here (Tframe_Drv_Point); nullptr while there is none.
  DriverPointFrameApi *Panel_DrvPoint = nullptr;
  // The evaluation of the order shown: handed to the frame when "평가" opens it.
  DriverPointSubject evaluation;
  bool plusAllowed = true;

  int LastDriverInfoNo = 0;
  // Fills and shows the panel for the order; area: the panel's parent's size; at: the wanted
  // top-left in the parent. False when nothing is shown (a message 9 on a database error).
  bool ShowOrderDriverInfo(DbConnection &db, const QPoint &at, const QString &branch, const QString &company,
                           int tableKind, int orderNo, const QStringList &allComKeys);
  // "평가".
  void FlatButton_DrvEvalClick();

 protected:
  void mousePressEvent(QMouseEvent *event) override;  // FlatPanel4Click: a click hides it
};

class DriverExtInfoPanel : public QFrame {
  Q_OBJECT
 public:
  explicit DriverExtInfoPanel(QWidget *parent);
  QLabel *lbl1_drv = nullptr, *lbl2_drv = nullptr, *lbl3_drv = nullptr, *lbl4_drv = nullptr;
  std::array<QLabel *, 4> lbl_cnt{}, lbl_amt{};
  QLabel *lbl_cnt_tot = nullptr, *lbl_amt_tot = nullptr;
  QCheckBox *chk2 = nullptr, *chk3 = nullptr, *chk4 = nullptr, *CheckBox7 = nullptr;
  QComboBox *AdvComboBox9 = nullptr, *AdvComboBox13 = nullptr, *AdvComboBox14 = nullptr;
  QLineEdit *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr,
            *Edit12 = nullptr;
  QGroupBox *GB = nullptr;
  QPushButton *FlatButton13 = nullptr;  // "PDA공지"
  QPushButton *FlatButton15 = nullptr;  // "저장"
  QPushButton *FlatButton21 = nullptr;  // the ban's reason panel
  QPushButton *FlatButton23 = nullptr;  // "위치확인"
  QFrame *pan_drv_acc_memo = nullptr;
  QFrame *pan_deny_memo = nullptr;
  QPlainTextEdit *FlatMemo3 = nullptr;
  QLabel *FlatPanel_DrvInfoM = nullptr;

  struct Context {
    bool allSelected = false;  // "--전체--" in view
    QString viewComKey;        // key of the company in view
    int ownRole = 0;
    bool viewDrvVAcnt = false;  // the company in view has driver virtual accounts
  };
  // Fills the panel from a driver-list row (the deny reason read on db); does not place or show it.
  void fill(DbConnection &db, const QStringList &row, const Context &context);
  // The driver number (the row's No.) that "위치확인" shows on the map.
  int driverNo() const;
  // The work-state switches, the ban switch and the reason button.
  void chk2Click();
  void chk3Click();
  void chk4Click();
  void FlatButton21Click();
  // What "저장" writes: the driver, the boxes as they stand and the reason.
  DriverStatusSave saveInput() const;

 signals:
  void showDriverMap(int drvNo);

 private:
  static StatusBox box(const QCheckBox *b);
  static void setBox(QCheckBox *b, const StatusBox &s);
  void workStateClicked(QCheckBox *clicked, QCheckBox *other);
};

class DriverListExtras : public QFrame {
  Q_OBJECT
 public:
  explicit DriverListExtras(QWidget *parent);
  QPushButton *FlatButton50 = nullptr;      // "엑셀로 전환"
  QPushButton *FlatButton_Reset = nullptr;  // "표시항목 초기화", never enabled
  QFrame *FlatPanel16 = nullptr;            // hosts the driver-orders frame
};

}  // namespace drav
