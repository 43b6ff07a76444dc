/*
 * Runs one address search, shows its rows in a grid and copies the picked row into the public
 * result members before the dialog accepts. result_ holds the rows of the last search and is what
 * a pick reads; the two models carry only the texts for display. Both models share one grid, and
 * dongShown_ tells which of them is on it. FindAddr has to run before a pick can take anything.
 */
#include "orderpanels/juso_search.h"

#include "core/codes/code_tables.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

TfmJusoSearch::TfmJusoSearch(QWidget *owner) : QDialog(owner) {
  setObjectName(QStringLiteral("fmJusoSearch"));
  setWindowTitle(QStringLiteral("주소검색"));
  resize(540, 420);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(2, 2, 2, 2);
  auto *top = new QWidget(this);
  top->setObjectName(QStringLiteral("Panel1"));
  auto *bar = new QHBoxLayout(top);
  bar->setContentsMargins(2, 2, 2, 2);
  FlatPanel19 = new QLabel(QStringLiteral("검색"), top);
  FlatPanel19->setObjectName(QStringLiteral("FlatPanel19"));
  lbl1 = new QLabel(top);
  lbl1->setObjectName(QStringLiteral("lbl1"));
  lbl1->setStyleSheet(QStringLiteral("background: white"));
  FlatButton76 = new QPushButton(top);
  FlatButton76->setObjectName(QStringLiteral("FlatButton76"));
  bar->addWidget(FlatPanel19);
  bar->addWidget(lbl1, 1);
  bar->addWidget(FlatButton76);
  outer->addWidget(top);

  cxGrid1 = new QTableView(this);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid1->verticalHeader()->hide();
  cxGrid1->installEventFilter(this);
  outer->addWidget(cxGrid1, 1);
  dongView = new QStandardItemModel(0, 3, this);
  dongView->setHorizontalHeaderLabels({QStringLiteral("동"), QStringLiteral("시도"), QStringLiteral("시군구")});
  roadView = new QStandardItemModel(0, 4, this);
  roadView->setHorizontalHeaderLabels(
      {QStringLiteral("도로명 주소"), QStringLiteral("시도"), QStringLiteral("시군구"), QStringLiteral("동")});
  showView(false);  // the road view at start
  connect(cxGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { pick(i.row()); });

  // Its own connection to the second database; it opens with the first query.
  SetDBConnection(1, DRAVDB_2);
}

void TfmJusoSearch::showView(bool dong) {
  // The widths are set after setModel, because the header's columns come from the model and a
  // width for a column it does not have yet is ignored.
  dongShown_ = dong;
  cxGrid1->setModel(dong ? dongView : roadView);
  if (dong) {
    cxGrid1->setColumnWidth(0, 110);
    cxGrid1->setColumnWidth(2, 196);
  } else {
    cxGrid1->setColumnWidth(0, 199);
    cxGrid1->setColumnWidth(1, 109);
    cxGrid1->setColumnWidth(2, 110);
    cxGrid1->setColumnWidth(3, 91);
  }
}

void TfmJusoSearch::FindAddr(const QString &text) {
  result_ = FindJuso(DRAVDB_2, text);
  if (!result_.ok) {
    // Not "nothing found": the database could not be read.
    ErrorMessage(9, true);
    return;
  }
  QStandardItemModel *m = result_.dongView ? dongView : roadView;
  // Removes the rows only; clear() would take the header labels away too.
  m->removeRows(0, m->rowCount());
  for (const JusoRow &r : result_.rows) {
    QList<QStandardItem *> items;
    if (result_.dongView)
      items = {new QStandardItem(r.dong), new QStandardItem(r.sido), new QStandardItem(r.gugun)};
    else
      items = {new QStandardItem(r.roadAddress), new QStandardItem(r.sido), new QStandardItem(r.gugun),
               new QStandardItem(r.dong)};
    m->appendRow(items);
  }
  // The row is selected after the view is switched, since setModel gives the grid a new selection
  // model. Selecting row 0 also makes it current, so Enter picks it at once.
  showView(result_.dongView);
  if (m->rowCount() > 0) cxGrid1->selectRow(0);
}

void TfmJusoSearch::pick(int row) {
  // The grid's row number is used directly as the index into result_.rows, so the rows must stay
  // in the order they were appended and the grid must not be sorted. Row -1, which an empty grid
  // gives, is ignored and the window stays open.
  if (row < 0 || row >= result_.rows.size() || result_.dongView != dongShown_) return;
  const JusoRow &r = result_.rows.at(row);
  Dong = r.dong;
  Sido = r.sido;
  Gugun = r.gugun;
  if (dongShown_) {
    AddrCode = r.addCode + r.dongCode;
    // Ends with a space, as in "서울 강남구 역삼동 ". The road branch instead joins only the dong and the
    // lot number, as in "역삼동 12-3".
    JibunAddr = Sido + QLatin1Char(' ') + Gugun + QLatin1Char(' ') + Dong + QLatin1Char(' ');
  } else {
    AddrCode = r.addCode;
    RoadAddr = r.roadAddress;
    JibunAddr = r.dong + QLatin1Char(' ') + r.addrNo;
  }
  accept();
}

void TfmJusoSearch::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TfmJusoSearch::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cxGrid1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
    // Returning true keeps Enter from the dialog, which would otherwise click its auto-default
    // button.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      pick(cxGrid1->currentIndex().row());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace drav
