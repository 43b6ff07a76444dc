/*
 * Searches drivers by a typed text, lists the matches and copies the one double-clicked into line
 * edits that belong to another form. Search fills found_ and the table row for row, so a table row
 * number is also an index into found_, which Pick relies on. The targets are guarded pointers: one
 * whose widget has been deleted reads as null and is skipped. The frame holds db_ by reference, so
 * that connection must outlive it.
 */
#include "drivercontrol/driver_search_frame.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/db/connection.h"
#include "core/openers/driver_control.h"
#include "core/ui/window_registry.h"
#include "ui/widget_build.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace drav {

using ui::make;

Tframe_Driver_Search::Tframe_Driver_Search(QWidget *owner, DbConnection &db) : QFrame(owner), db_(db) {
  setObjectName(QStringLiteral("FlatPanel_DriverSearch"));
  FlatPanel_DriverSearch = this;
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  FlatButton_Close = ui::panelTitle(this, QStringLiteral("기사 검색"), "FlatButton_Close", root);
  auto *line = new QHBoxLayout;
  FlatEdit14 = make<QLineEdit>(QStringLiteral("FlatEdit14"), this);
  FlatEdit14->installEventFilter(this);
  FlatButton_Search = make<QPushButton>(QStringLiteral("FlatButton_Search"), this, QStringLiteral("검색"));
  line->addWidget(FlatEdit14, 1);
  line->addWidget(FlatButton_Search);
  root->addLayout(line);
  DBAdvGrid11 = make<QTableWidget>(QStringLiteral("DBAdvGrid11"), this);
  DBAdvGrid11->setColumnCount(4);
  DBAdvGrid11->setHorizontalHeaderLabels(
      {QString(), QStringLiteral("번호"), QStringLiteral("기사명"), QStringLiteral("소속사")});
  // Column 0 carries drvNo and is hidden, which is why its header is empty; the visible number
  // column shows userId. The order must match the cells list in Search.
  DBAdvGrid11->setColumnHidden(0, true);
  DBAdvGrid11->verticalHeader()->hide();
  DBAdvGrid11->verticalHeader()->setDefaultSectionSize(17);
  DBAdvGrid11->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBAdvGrid11->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBAdvGrid11->setSelectionMode(QAbstractItemView::SingleSelection);
  DBAdvGrid11->horizontalHeader()->setStretchLastSection(true);
  root->addWidget(DBAdvGrid11, 1);
  connect(FlatButton_Search, &QPushButton::clicked, this, &Tframe_Driver_Search::Search);
  // Only this button drops the results. A pick or Escape merely hides the frame, so the last list
  // is still there when it is shown again.
  connect(FlatButton_Close, &QPushButton::clicked, this, [this] {
    hide();
    found_.clear();
    DBAdvGrid11->setRowCount(0);
  });
  connect(DBAdvGrid11, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Pick(row); });
  resize(320, 260);
  hide();
}

void Tframe_Driver_Search::Search() {
  // Trimming serves only this test; the search itself receives the text as typed.
  if (FlatEdit14->text().trimmed().isEmpty()) return;
  DriverPicks picks = SearchDriverPicks(db_, FlatEdit14->text());
  if (!picks.ok) return;
  found_ = std::move(picks.rows);
  // Shrinking the table deletes the surplus items, and setItem below deletes the item it replaces,
  // so a repeated search leaves no old cells behind. A successful search without matches empties
  // the list.
  DBAdvGrid11->setRowCount(int(found_.size()));
  for (int r = 0; r < found_.size(); ++r) {
    const DriverPick &p = found_[r];
    const QStringList cells = {p.drvNo, p.userId, p.name, p.comLabel};
    for (int c = 0; c < cells.size(); ++c) DBAdvGrid11->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
}

void Tframe_Driver_Search::Pick(int row) {
  // Guards the index into found_, since Pick is public and can be called with any row.
  if (row < 0 || row >= found_.size()) return;
  const DriverPick &p = found_[row];
  const auto put = [](QLineEdit *target, const QString &value) {
    if (target) target->setText(value);
  };
  put(TargetDrvNo, p.drvNo);
  put(TargetDrvId, p.userId);
  put(TargetIdName, p.userId.trimmed() + QStringLiteral(" / ") + p.name);
  put(TargetDrvName, p.name);
  // The key joins both numbers without a separator, while the label below adds one: comNo 12,
  // comsNo 3 and comLabel ABC give "123" here and "12-3 ABC" there.
  put(TargetComKey, p.comNo + p.comsNo);
  put(TargetGrpNo, QString::number(p.grpNo));
  put(TargetComName, p.comLabel);
  put(TargetComLabel, p.comNo + QLatin1Char('-') + p.comsNo + QLatin1Char(' ') + p.comLabel);
  if (TargetOkButton) TargetOkButton->setEnabled(true);
  if (TargetFlatButton) TargetFlatButton->setEnabled(true);
  hide();
}

void Tframe_Driver_Search::setTargets(const DriverSearchTargets &targets) {
  TargetDrvNo = targets.drvNo;
  TargetDrvName = targets.drvName;
  TargetComName = targets.comName;
  TargetOkButton = targets.ok;
  // The host's structure covers four targets. The other six are cleared so that a pick cannot
  // write to widgets assigned for an earlier use of the frame.
  TargetDrvId = TargetIdName = TargetComKey = TargetGrpNo = TargetComLabel = nullptr;
  TargetFlatButton = nullptr;
}

void Tframe_Driver_Search::focusSearch() {
  FlatEdit14->setFocus();
  // With the old text selected, typing replaces it at once.
  FlatEdit14->selectAll();
}

bool Tframe_Driver_Search::eventFilter(QObject *watched, QEvent *event) {
  if (watched == FlatEdit14) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Search();
        // The key is consumed, so Enter cannot also reach a default button of the host's dialog.
        return true;
      }
      if (key == Qt::Key_Escape) {
        hide();
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      FlatEdit14->clear();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void RegisterDriverSearchFrame() {
  RegisterWindowFactory({kDriverSearchFrameClass, QStringLiteral("기사 검색"), WindowUse::Frame,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           // The connection comes from the data module; while there is none, the
                           // factory returns null instead of a frame.
                           TDRAV2_m_DM *dm = App().DRAV2_m_DM;
                           return dm ? new Tframe_Driver_Search(owner, dm->DRAVDB_Func) : nullptr;
                         }});
}

}  // namespace drav
