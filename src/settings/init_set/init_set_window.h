#pragma once
// The company settings window "기본환경설정" (Tfrm_DRAV2_InitSet): one company's settings row
// (q_init_val) on four tabs, browsed and edited, with the company's two flags beside it, the
// workstation's driver-grid colours, the rows made for every company without one, and, after a
// save, the copy of the row down to the companies below the edited one.
//
// The row is one RecordEditor part, read and saved on the window's worker (DbJobs); the tabs are
// built from the row's declaration (settings/logic/init_set_fields.h). Who sees and changes what
// follows the logged-in company's level and the user's role.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/record_editor.h"
#include "core/types/records.h"
#include "core/ui/window_api.h"
#include "settings/logic/init_set_rows.h"

#include <QWidget>

#include <atomic>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace drav {

class InitSetCompanyChoices;
class InitSetTab;
class RecordBinding;
class SoundOutput;
struct InitSetField;

class Tfrm_DRAV2_InitSet : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  // The window for `company` (a copy of its company record). The own level and the user's role
  // come from the session; `sound` plays the chosen sounds (none: the media player).
  Tfrm_DRAV2_InitSet(QWidget *owner, const TCom_Info &company, std::unique_ptr<SoundOutput> sound = {});
  ~Tfrm_DRAV2_InitSet() override;
  QWidget *asWidget() override { return this; }

  const TCom_Info &company() const { return company_; }
  // The row as it is shown (browsed or being edited).
  const RecordEditor &row() const { return row_; }
  bool busy() const { return jobs_.busy() || missingRunning_; }

  // Opening: reads the row (made from its template when the company has none) and what goes beside it.
  void LoadSettings();
  void btn_editClick();
  void btn_saveClick();
  void btn_cancelClick();
  // Rows with their keys alone for every company without one, behind the progress panel.
  void CreateMissingRows(std::function<void()> then = {});

 signals:
  // A read or a save came back and the window shows it.
  void workDone();

 protected:
  // Holds the window's input back while the rows are made (the progress panel's excepted).
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildButtons();
  void buildSpecials();
  void showRow();
  void applyEditing(bool editing);
  void writeSpecials();
  void afterSaved(const InitSetSaved &saved);
  void runCopy();
  // Closes the sub-tables, the company choices' panels, the area picker and the SMS sample.
  void hidePanels();
  void askColour(const InitSetField *field);
  void askSound(const InitSetField *field);
  void playSound(const InitSetField *field);
  void askArea(const InitSetField *field, QWidget *near);
  void fillDistricts();
  void setColumn(const ColumnDef &column, const QVariant &value);
  void rowChanged(const QString &column);
  void gradeShareLeft();

  TCom_Info company_;
  int ownLevel_ = 0;
  QString duty_;
  DbConnection db_;
  DbJobs jobs_;
  RecordEditor row_;
  RecordBinding *binding_ = nullptr;
  std::unique_ptr<SoundOutput> sound_;
  InitSetLoaded loaded_;
  bool missingRunning_ = false;
  std::shared_ptr<std::atomic<bool>> stop_;

  QLabel *pan_Banner = nullptr;
  QTabWidget *PageControl1 = nullptr;
  InitSetTab *tabs_[4] = {};
  InitSetCompanyChoices *choices_ = nullptr;
  QPushButton *btn_edit = nullptr;
  QPushButton *btn_save = nullptr;
  QPushButton *btn_cancel = nullptr;
  QPushButton *btn_close = nullptr;
  QCheckBox *chk_ForceAll = nullptr;  // "회원사에 일괄 강제적용"

  // The controls of the row's columns that are not bound to them.
  QSpinBox *sp_CancelMin = nullptr;
  QComboBox *cb_CancelGubun = nullptr;
  QComboBox *cb_Penalty7Cd = nullptr;
  QRadioButton *rb_Request = nullptr;  // "의뢰지"
  QRadioButton *rb_Start = nullptr;    // "출발지"
  QComboBox *cb_Weather = nullptr;
  QSpinBox *sp_ResvOrder = nullptr;
  QCheckBox *chk_OkCashbag = nullptr;
  QCheckBox *chk_GroupAutoTime = nullptr;  // "적용"
  QSpinBox *sp_GroupAutoStart = nullptr;
  QSpinBox *sp_GroupAutoEnd = nullptr;
  QCheckBox *chk_Round = nullptr;   // "1000 이하 반올림": f_round_YN of the company
  QCheckBox *chk_GrpFee = nullptr;  // "징수 함": f_GRP_fee_pay_YN of the company
  QPushButton *btn_DrvGridColour[3] = {};
  QPushButton *btn_SmsApply = nullptr;   // "지금일괄적용"
  QPushButton *btn_SmsSample = nullptr;  // "배차SMS 설정"
  QFrame *pan_SmsSample = nullptr;

  // The area picker.
  QFrame *pan_Area = nullptr;
  QListWidget *lst_Regions = nullptr;
  QListWidget *lst_Districts = nullptr;
  const InitSetField *areaField_ = nullptr;

  // The progress panel of the rows made for every company.
  QFrame *pan_Progress = nullptr;
  QProgressBar *ProgressBar = nullptr;
  QLabel *lbl_Counts = nullptr;
  QPushButton *btn_ProgressCancel = nullptr;
};

}  // namespace drav
