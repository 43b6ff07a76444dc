/*
 * Shows a floating panel that reads login records for a scope and a date range into a grid.
 * Opening it resets the filters and starts a search; the search joins the staff list's current row
 * with the panel's own filters and hands the statement to a ListReader. When the reader finishes,
 * the rows go to the model and done() is emitted. One read runs at a time.
 */
#include "people/login_history_panel.h"

#include "core/clock.h"
#include "core/openers/order_panels.h"
#include "people/popup_panels.h"
#include "registers/list_grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

// Keeps a reference to db, not a copy, so the connection must outlive the panel. The panel stays
// hidden until XiButton14Click shows it.
LoginHistoryPanel::LoginHistoryPanel(QWidget *parent, const DbConnection &db,
                                     std::function<LoginHistoryRequest()> currentRow)
    : QFrame(parent), db_(db), currentRow_(std::move(currentRow)) {
  setObjectName(QStringLiteral("pan_UserLog"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  reader_ = new ListReader(QStringLiteral("UserLog"), this);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  btn_LogClose = ui::panelTitle(this, QStringLiteral("사용자 접속 기록"), "btn_LogClose", root);
  auto *bar = new QHBoxLayout;
  cb_LogScope = ui::make<QComboBox>("cb_LogScope", this);
  cb_LogScope->addItems(LoginHistoryScopeItems());
  bar->addWidget(cb_LogScope);
  dtp_LogFrom = ui::make<QDateEdit>("dtp_LogFrom", this);
  dtp_LogTo = ui::make<QDateEdit>("dtp_LogTo", this);
  for (QDateEdit *d : {dtp_LogFrom, dtp_LogTo}) {
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
  }
  bar->addWidget(dtp_LogFrom);
  bar->addWidget(new QLabel(QStringLiteral("~"), this));
  bar->addWidget(dtp_LogTo);
  FlatButton9 = ui::button("FlatButton9", QStringLiteral("…"), this, bar);
  FlatButton9->setFixedWidth(28);
  XiButton16 = ui::button("XiButton16", QStringLiteral("조회"), this, bar);
  bar->addStretch(1);
  root->addLayout(bar);
  model_ = new ListModel(LoginHistoryColumns(), this);
  DBAdvGrid_UserLog = new ListGrid(this, QStringLiteral("검색된 데이터가 없습니다."), 18, QColor(0xB6, 0xCA, 0xEA));
  DBAdvGrid_UserLog->setObjectName(QStringLiteral("DBAdvGrid_UserLog"));
  DBAdvGrid_UserLog->setListModel(model_);
  DBAdvGrid_UserLog->setMinimumSize(760, 380);
  root->addWidget(DBAdvGrid_UserLog, 1);

  connect(btn_LogClose, &QPushButton::clicked, this, [this] {
    // The presets are a child of the panel's parent, not of the panel, so hiding the panel alone
    // would leave them on screen.
    hideDatePresets();
    hide();
  });
  connect(XiButton16, &QPushButton::clicked, this, &LoginHistoryPanel::XiButton16Click);
  connect(FlatButton9, &QPushButton::clicked, this, &LoginHistoryPanel::FlatButton9Click);
  connect(reader_, &ListReader::busyChanged, this, [this](bool busy) { XiButton16->setEnabled(!busy); });
  connect(reader_, &ListReader::finished, this, [this](bool ok) {
    // Errors leave the grid as it was.
    if (ok) model_->setRows(reader_->rows());
    // Follows the rows now in the model: after a failed read the earlier rows stay and keep the
    // grid usable.
    DBAdvGrid_UserLog->setEnabled(model_->rowCount() > 0);
    // Emitted after a failed read too, so a listener must not take it as success.
    emit done();
  });
  hide();
}

// The dates and scope must be set before the search at the end, which reads them from the widgets.
void LoginHistoryPanel::XiButton14Click(QWidget *host) {
  if (!presets_) presets_ = CreateDatePresetFrame(parentWidget());
  const QDate today = Clock::today();
  dtp_LogFrom->setDate(today);
  dtp_LogTo->setDate(today);
  ShowCentred(this, host);
  cb_LogScope->setCurrentIndex(0);
  XiButton16Click();
}

void LoginHistoryPanel::XiButton16Click() {
  // Needed besides the disabled button, because XiButton14Click calls this directly.
  if (reader_->busy()) return;
  // The row is asked for at each search, so a changed selection in the staff list counts; scope
  // and dates are then overwritten from the panel.
  LoginHistoryRequest r = currentRow_();
  r.scope = cb_LogScope->currentText();
  r.from = dtp_LogFrom->date();
  r.to = dtp_LogTo->date();
  reader_->start(db_, LoginHistoryStatement(r, db_.dialect()));
}

void LoginHistoryPanel::FlatButton9Click() {
  // Created on first use and kept; the pointer is tested again in case none was made.
  if (!presets_) presets_ = CreateDatePresetFrame(parentWidget());
  if (presets_) presets_->ShowPanel(parentWidget(), FlatButton9, dtp_LogFrom, dtp_LogTo, 0);
}

// Does nothing when the presets were never opened, so it can be called at any time.
void LoginHistoryPanel::hideDatePresets() {
  if (presets_ && presets_->panel()) presets_->panel()->hide();
}

}  // namespace drav
