#pragma once
// The settings window's company choices: the company that receives a share of the call-centre fee
// (its panel "수수료 분할지급 회원사 선택"), the two order-sharing ban lists in five slots with the
// search "회원사 검색" and the notice to a banned company's branches ("공유 제한 회원사 메시지 전송"),
// and the customers' SMS choices applied at once ("지금일괄적용"). They change the settings row only
// through its fields while it is edited; their reads and writes run on a worker of their own.
#include "core/db/db_worker.h"
#include "settings/logic/init_set_choices.h"

#include <QObject>
#include <QStringList>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace drav {

class RecordBinding;
class RecordEditor;

class InitSetCompanyChoices : public QObject {
  Q_OBJECT
 public:
  // `window` hosts the panels; the fee-split controls go into `feeGrid`, the ban slots into
  // `banGrid` (either may be null when the own level does not see it).
  InitSetCompanyChoices(QWidget &window, RecordEditor &row, RecordBinding &binding, const DbConnection &db,
                        QGridLayout *feeGrid, QGridLayout *banGrid, const TCom_Info &edited);

  // Shows the row's fee-split company (its label as read) and the ban list chosen.
  void show(const QString &feeSplitLabel);
  // Enables the choices for a row being edited by a user who may change them.
  void setEditable(bool editable, int ownLevel, const QString &dutyCd);
  // Closes the panels (a save, a cancel, another tab).
  void hidePanels();
  // "지금일괄적용": asks, then applies the row's SMS choices to every customer of the company.
  void applySms();
  // The codes in the five slots as last read.
  const QStringList &slotCodes() const { return slotCodes_; }
  bool busy() const { return jobs_.busy(); }

 signals:
  void workDone();

 private:
  void buildFeeSplit(QGridLayout *grid);
  void buildBanSlots(QGridLayout *grid);
  void buildPanels();
  void showBanList();
  void openFeeSplit();
  void pickFeeSplit();
  void openBanSearch();
  void searchBan();
  void pickBan();
  void deleteSlot(int slot);
  void openNotice(int slot);
  void sendNotice();
  void showPanel(QFrame *panel, bool modalOverWindow);
  const ColumnDef &banColumn() const;

  QWidget &window_;
  TCom_Info edited_;
  RecordEditor &row_;
  RecordBinding &binding_;
  DbJobs jobs_;
  QStringList slotCodes_;
  QVector<CompanyPick> picks_;     // the rows of the open pick list
  QVector<CompanyPick> branches_;  // the branches of the open notice
  bool editable_ = false;

  QLabel *lbl_FeeSplit = nullptr;
  QPushButton *btn_FeeSplit = nullptr;
  QComboBox *cb_BanKind = nullptr;
  QLabel *lbl_Slot[5] = {};
  QPushButton *btn_SlotNotice[5] = {};
  QPushButton *btn_SlotDelete[5] = {};
  QPushButton *btn_BanAdd = nullptr;

  QFrame *pan_FeeSplit = nullptr;
  QTableWidget *grd_FeeSplit = nullptr;
  QFrame *pan_BanSearch = nullptr;
  QLineEdit *ed_BanSearch = nullptr;
  QTableWidget *grd_BanSearch = nullptr;
  QLabel *lbl_BanCount = nullptr;
  QFrame *pan_BanNotice = nullptr;
  QTableWidget *grd_BanNotice = nullptr;
  QLineEdit *ed_NoticeTitle = nullptr;
  QPlainTextEdit *ed_NoticeText = nullptr;
  QPushButton *btn_NoticeSend = nullptr;
};

}  // namespace drav
