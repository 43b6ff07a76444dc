#pragma once
// A main-window board for the windows and frames above the shell without the main window: it
// records what they switch on it and stands for the window it is given.
#include "core/services/services.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace drav::test {

class FakeMainBoard : public MainBoard {
 public:
  explicit FakeMainBoard(QWidget *window) : window_(window) {}

  struct Dispatch {
    int drvNo = 0;
    QString drvId, drvName;
  };
  QList<Dispatch> dispatched;  // ConfirmDispatch
  QList<bool> gridEnabled;     // setGridEnabled, in call order

  bool hosts(const QWidget *widget) const override {
    for (const QWidget *w = widget; w; w = w->parentWidget())
      if (w == window_) return true;
    return false;
  }
  void ConfirmDispatch(int drvNo, const QString &drvId, const QString &drvName) override {
    dispatched.append({drvNo, drvId, drvName});
  }
  void setGridEnabled(bool on) override { gridEnabled << on; }
  void selectAllRows() override {}
  bool RefreshBoardRow(int, bool, bool) override { return true; }
  void addPopupPanel(QWidget *) override {}
  void HidePopupPanels() override {}
  QList<QVector<QVariant>> commandRecords() const override { return {}; }
  QList<QVector<QVariant>> tickedRecords() const override { return {}; }
  void ShowOrderAccounts(int, int) override {}
  bool ShowOrderSignatures(DbConnection &, int) override { return false; }
  QWidget *mainWindow() override { return window_; }
  QWidget *boardPanel() override { return window_; }
  QWidget *receptionPanel() override { return window_; }
  QWidget *sidePanel() override { return nullptr; }
  DirectDispatchFrameApi *directDispatchFrame() override { return nullptr; }
  DriverMessageFrameApi *driverMessageFrame() override { return nullptr; }
  QWidget *orderPassFrame() override { return nullptr; }

 private:
  QWidget *window_;
};

}  // namespace drav::test
