#pragma once
// "공지 사항" (Tfrm_DRAV2_S97): a small stay-on-top viewer of the notices of the last 8 days
// addressed to the user's companies (kinds "04", "05", "06"), with the selected one's title and
// text; its title blinks while it is open. The main window's account check opens it when the server
// reports a newer notice; being asked for again, the open viewer loads its list anew.
//
// Activating or closing it stamps the time the notices were last seen (App().NoticeSeenTime).
#include "core/db/connection.h"
#include "core/ui/row_list_model.h"
#include "core/ui/window_api.h"
#include "drivercontrol/logic/notices.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QTimer;

namespace drav {

class Tfrm_DRAV2_S97 : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  explicit Tfrm_DRAV2_S97(QWidget *owner);
  ~Tfrm_DRAV2_S97() override;

  QTableView *cxGrid = nullptr;
  RowListModel<NoticeRow> *model = nullptr;
  QLineEdit *edt_Title = nullptr;      // the selected notice's title (blinks)
  QPlainTextEdit *mmo_Text = nullptr;  // its text
  QTimer *Timer_Blink = nullptr;       // 500 ms

  // Loads the list anew and starts the title blink. A failed read keeps the list as it was.
  void disp_vac();
  const NoticeViewerKeys &keys() const { return keys_; }

 protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showSelected();
  void blink();

  DbConnection db_{QStringLiteral("Tfrm_DRAV2_S97")};
  NoticeViewerKeys keys_;
  bool lit_ = false;
};

// Registers the viewer: one at a time; asked for again, the open one loads its list anew.
void RegisterNoticeViewer();

}  // namespace drav
