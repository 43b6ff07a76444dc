#pragma once
// TfrmDRAV2_badDrvReg "불량 픽커기사 설정": the block list of the partner platform's bad pickers.
// A picker found by telephone on the platform, or double-clicked in the list, is loaded with his
// history; his block (a period, a number of dispatch attempts or for good, with a reason) is
// registered, changed or removed, each in one transaction with its history line. A new window for
// each use, on top.
#include "core/ui/window_api.h"
#include "drivercontrol/logic/pickers.h"

#include <QWidget>

#include <memory>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;

namespace drav {

class DbConnection;

class TfrmDRAV2_badDrvReg : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  explicit TfrmDRAV2_badDrvReg(QWidget *owner);
  ~TfrmDRAV2_badDrvReg() override;

  QString PickerId;
  int BlockSeq = 0;
  int SaveMode = 0;  // 1 new block, 2 existing block, otherwise nothing loaded
  QString ShownName, ShownId, ShownTel;

  QLineEdit *edt_Phone = nullptr;     // "전화번호"
  QPushButton *btn_Search = nullptr;  // "검색"
  QTableView *grid = nullptr;
  QStandardItemModel *model = nullptr;
  bool historyShown = false;  // the grid shows the picker's history, not the block list
  QWidget *pan_Name = nullptr;
  QLabel *lbl_Name = nullptr, *lbl_Tel = nullptr, *lbl_Id = nullptr;
  QWidget *pan_Type = nullptr;
  QRadioButton *rb_Period = nullptr, *rb_Count = nullptr, *rb_Forever = nullptr;
  QWidget *pan_Period = nullptr;
  QDateTimeEdit *dt_Start = nullptr, *dt_End = nullptr;
  QWidget *pan_Count = nullptr;
  QLineEdit *edt_Count = nullptr;
  QWidget *pan_Memo = nullptr;
  QPlainTextEdit *memo_Reason = nullptr;  // "차단사유"
  QPushButton *btn_Save = nullptr;        // "등록" / "수정"
  QPushButton *btn_Remove = nullptr;      // "해제"
  QLabel *lbl_Status = nullptr;

  void ShowBlockList();
  void Search();
  void LoadPicker(const QString &pickerId);
  void TypeClick();
  void Save();
  void Remove();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QList<PickerBlockRow> blocks_;
  std::unique_ptr<DbConnection> db_;
};

void RegisterBadPickerRegister();

}  // namespace drav
