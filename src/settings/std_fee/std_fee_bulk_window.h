#pragma once
// "요금생성" (Tfrm_DRAV2_Std_Fee_S1): the bulk generation of a company's base fees. Origin and
// destination dongs are ticked in two area trees, the 49 amounts set once ("요금 설정"), and every
// pair generated into the work list ("요금 생성"), or the work list loaded from a fee sheet
// ("Load"); "요금 등록" registers it row by row in the evening and night hours of the server's
// clock, on a worker of its own, stoppable between rows. Made by the fee tables' window.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "settings/logic/std_fee_bulk.h"

#include <QWidget>

#include <atomic>
#include <memory>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace drav {

class FeeWorkListModel;
class ListModel;
class ListReader;

class Tfrm_DRAV2_Std_Fee_S1 : public QWidget {
  Q_OBJECT
 public:
  Tfrm_DRAV2_Std_Fee_S1(QWidget *owner, const FeeCompany &company, const QString &comNm, const QString &comsNm,
                        bool developerWorkstation);
  ~Tfrm_DRAV2_Std_Fee_S1() override;

  // The areas are read (after the window has shown); `areasRead` follows.
  void loadAreas();
  void setDirection(FeeDirection direction);
  // Ticks as a click on the check box of a tree's node does (origin tree 0, destination tree 1).
  void tickDong(int tree, int province, int district, int dong);
  void tickDistrict(int tree, int province, int district);
  void clearTicks(int tree);
  void setTemplateAmount(int index, int won);
  void generate();
  void stopWork();
  void loadSheet(const QString &path);
  void exportList();
  void clearList();
  void registerRows();
  void setReplaceExisting(bool replace);
  void lookUp(const QString &fromPrefix, const QString &toPrefix);

  const FeeWorkListModel *workList() const { return list_; }
  qint64 pairCount() const;
  bool registering() const { return registering_; }
  bool busy() const;
  FeeRegistrationCounts counts() const { return counts_; }

 signals:
  void areasRead();
  void sheetLoaded();
  void registrationDone();
  void lookedUp();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  struct Side {
    FeeAreaTree tree;
    QTreeWidget *view = nullptr;
    QLabel *count = nullptr;
  };
  void buildTree(Side &side);
  void treeClicked(int tree, QTreeWidgetItem *item);
  void refreshTree(Side &side);
  void showPairs();
  void showListCount();
  void continueLoad();
  void startRegistration();
  void setControlsEnabled(bool on);
  QWidget *makeTreeSide(int tree, const QString &caption);
  QWidget *makeTemplatePanel();
  QWidget *makeRegistrationPanel();
  QWidget *makeSheetPanel();
  QWidget *makeLookUpPanel();

  FeeCompany company_;
  QString comNm_, comsNm_;
  bool developer_ = false;
  DbConnection db0_{QStringLiteral("DRAVDB_FeeS1")};
  DbConnection db1_{QStringLiteral("DRAVDB2_FeeS1")};
  DbWorker reads_{QStringLiteral("FeeS1Reads")};
  DbWorker registration_{QStringLiteral("FeeS1Registration")};
  QVector<FeeDong> dongs_;
  Side sides_[2];
  FeeDirection direction_ = FeeDirection::Forward;
  QStringList template_;
  QPushButton *dirButtons_[3] = {};
  QLabel *pairs_ = nullptr;
  QLabel *listCount_ = nullptr;
  FeeWorkListModel *list_ = nullptr;
  QTableView *grid_ = nullptr;
  QWidget *main_ = nullptr;
  QFrame *templatePanel_ = nullptr;
  QVector<QLineEdit *> templateFields_;
  QFrame *busyPanel_ = nullptr;
  QLabel *busyText_ = nullptr;
  QFrame *registrationPanel_ = nullptr;
  QLabel *counters_[4] = {};
  QProgressBar *progress_ = nullptr;
  QPushButton *stop_ = nullptr;
  QPushButton *closeRegistration_ = nullptr;
  QRadioButton *keep_ = nullptr;
  QRadioButton *replace_ = nullptr;
  QFrame *notice_ = nullptr;
  QFrame *sheetPanel_ = nullptr;
  QLabel *sheetCount_ = nullptr;
  QLabel *sheetErrors_ = nullptr;
  QFrame *lookUpPanel_ = nullptr;
  QLabel *lookUpTitle_ = nullptr;
  QComboBox *lookUpCombos_[4] = {};
  ListReader *lookUpReader_ = nullptr;
  ListModel *lookUpModel_ = nullptr;
  std::shared_ptr<std::atomic<bool>> stop_flag_ = std::make_shared<std::atomic<bool>>(false);
  bool registering_ = false;
  bool generating_ = false;
  bool loading_ = false;
  bool readingAreas_ = false;
  int lastServerHhmm_ = 0;  // midnight until the server's clock was read: refuses
  FeeRegistrationCounts counts_;
  // The fee sheet being loaded.
  std::unique_ptr<class SpreadsheetReader> sheet_;
  QVector<FeeWorkRow> loaded_;
  FeeSheetCounts sheetCounts_;
  bool headerSkipped_ = false;
  bool shownOnce_ = false;
};

}  // namespace drav
