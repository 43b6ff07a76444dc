#pragma once
// Tframe_Driver_Search: a small panel with which a host lets the user pick a driver by ID or name
// ("기사 검색", FlatPanel_DriverSearch). The host assigns the edits that receive the picked driver's
// values and the buttons a pick enables, shows the panel and focuses its search box; a pick writes
// only the assigned targets, enables only the assigned buttons and hides the panel.
#include "drivercontrol/logic/driver_pick.h"
#include "shell/drivers/driver_frames.h"

#include <QFrame>
#include <QPointer>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QAbstractButton;

namespace drav {

class DbConnection;

class Tframe_Driver_Search : public QFrame, public DriverSearchFrameApi {
  Q_OBJECT
 public:
  // Searches on `db` (the host's connection).
  Tframe_Driver_Search(QWidget *owner, DbConnection &db);

  QWidget *panel() override { return this; }
  void setTargets(const DriverSearchTargets &targets) override;
  void focusSearch() override;

  QFrame *FlatPanel_DriverSearch = nullptr;  // the panel the host places: this frame
  QLineEdit *FlatEdit14 = nullptr;           // the search box
  QPushButton *FlatButton_Search = nullptr;  // "검색"
  QPushButton *FlatButton_Close = nullptr;   // hint "닫기"
  QTableWidget *DBAdvGrid11 = nullptr;       // the drivers found

  // The targets; each may be left empty.
  QPointer<QLineEdit> TargetDrvNo, TargetDrvId, TargetIdName, TargetDrvName, TargetComKey, TargetGrpNo, TargetComName,
      TargetComLabel;
  QPointer<QAbstractButton> TargetOkButton, TargetFlatButton;

  // "검색" and Enter: nothing for an empty text; a failed read keeps the list.
  void Search();
  // A double click on a row of the list.
  void Pick(int row);
  const QList<DriverPick> &found() const { return found_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  DbConnection &db_;
  QList<DriverPick> found_;
};

// Registers the frame under its class name; it searches on the main database's function
// connection.
void RegisterDriverSearchFrame();

}  // namespace drav
