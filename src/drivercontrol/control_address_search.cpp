/*
 * Turns a typed address into calls on the map page through two rounds of asynchronous geocoding.
 * The first round stores its hits, shows the first one and lists them when there are several. The
 * second looks up the first hit's title, or the typed text when nothing was found, and moves the
 * map and the search marker there. Both answers test the shared flag before they touch a member.
 */
#include "drivercontrol/control_address_search.h"

#include "core/geo/web_geocoders.h"
#include "drivercontrol/logic/control_map.h"
#include "orderentry/logic/order_entry_env.h"
#include "ui/fit_width.h"
#include "ui/panel_drag.h"
#include "ui/widget_build.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

ControlAddressSearch::ControlAddressSearch(QWidget *board, QWidget *toolbar, QHBoxLayout *tools,
                                           std::function<void(const QString &)> run, std::weak_ptr<bool> alive)
    : QObject(board), board_(board), toolbar_(toolbar), run_(std::move(run)), alive_(std::move(alive)) {
  Edit2 = ui::make<QLineEdit>("Edit2", toolbar);
  Edit2->setPlaceholderText(QStringLiteral("주소 검색"));
  ui::fitEditTo(Edit2, QStringLiteral("서울 강남구 역삼동 737-12"));  // an address whole
  Edit2->installEventFilter(this);
  tools->addWidget(Edit2, 1);
  connect(Edit2, &QLineEdit::returnPressed, this, [this] { search(Edit2->text().trimmed()); });

  // The address hits: a list with its own title bar, dragged by it.
  pan_Result = ui::make<QFrame>("pan_Result", board);
  pan_Result->setFrameShape(QFrame::Box);
  pan_Result->setAutoFillBackground(true);
  auto *res = new QVBoxLayout(pan_Result);
  res->setContentsMargins(2, 2, 2, 2);
  res->setSpacing(1);
  QPushButton *close = ui::panelTitle(pan_Result, QStringLiteral("검색결과"), "btn_ResultClose", res);
  if (auto *title = pan_Result->findChild<QLabel *>()) new ui::TitleBarDrag(title, pan_Result);
  ListBox1 = ui::make<QListWidget>("ListBox1", pan_Result);
  res->addWidget(ListBox1);
  pan_Result->resize(300, 180);
  pan_Result->hide();
  connect(close, &QPushButton::clicked, pan_Result, &QWidget::hide);
  // Only a mouse click picks; search() selecting row 0 by code does not emit itemClicked, so the
  // first hit is not shown twice.
  connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { pick(ListBox1->row(item)); });
}

void ControlAddressSearch::search(const QString &text) {
  const QString t = text.trimmed();
  WebGeocoders *geo = ProgramGeocoders();
  // Blank text or absent geocoders end the search before the list is hidden, so the last hits stay
  // usable.
  if (t.isEmpty() || !geo) return;
  pan_Result->hide();
  std::weak_ptr<bool> alive = alive_;
  geo->GeocodeByAddr2Coord(t, [this, alive, t, geo](const TGeoList &hits) {
    const auto live = alive.lock();
    if (!live || !*live) return;
    // Stored before the list is filled, because pick() uses the list's row as the index into these
    // hits.
    hits_ = hits;
    QString searched = t;
    if (!hits.isEmpty()) {
      searched = hits[0].Title;
      if (hits.size() > 1) {
        ListBox1->clear();
        ListBox1->addItems(SearchHitTitles(hits));
        ListBox1->setCurrentRow(0);
        // Under the toolbar at the search box, kept inside the window.
        const QPoint at = board_->mapFromGlobal(Edit2->mapToGlobal(QPoint(0, 0)));
        // With a board 1000 wide, the list 300 wide and the box at 900, min(902, 698) puts the
        // list at 698; a board narrower than the list gives 0.
        const int x = std::max(0, std::min(at.x() + 2, board_->width() - pan_Result->width() - 2));
        pan_Result->move(x, board_->mapFromGlobal(toolbar_->mapToGlobal(QPoint(0, toolbar_->height()))).y() + 2);
        pan_Result->show();
        pan_Result->raise();
      }
      for (const QString &s : ShowSearchHitCalls(hits[0])) run_(s);
    }
    geo->GeocodeByMapService(searched, [this, alive, searched](const MapServiceAnswer &answer) {
      const auto stillLive = alive.lock();
      if (!stillLive || !*stillLive || !answer.found) return;
      // Reached only for a found place, so a failed lookup leaves the marker of the previous
      // search standing.
      run_(RemoveSearchMarkerCall());
      run_(MoveMapTextCall(answer.lat, answer.lng));
      run_(AddSearchMarkerTextCall(answer.lat, answer.lng, searched));
    });
  });
}

void ControlAddressSearch::pick(int row) {
  // QListWidget::row() gives -1 for an item it does not hold, and the index must also lie within
  // the stored hits.
  if (row < 0 || row >= hits_.size()) return;
  for (const QString &s : ShowSearchHitCalls(hits_[row])) run_(s);
}

bool ControlAddressSearch::eventFilter(QObject *watched, QEvent *event) {
  // Esc or a double click empties the box.
  if (watched == Edit2) {
    const bool esc = event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
    if (esc || event->type() == QEvent::MouseButtonDblClick) {
      Edit2->clear();
      // Taking the event keeps it from the line edit, which would otherwise go on to handle the
      // double click as a word selection.
      return true;
    }
    return false;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace drav
