/*
 * Searches for a company and asks for the stored order to be passed to it. setOrder has to run
 * first, because the search takes the database and company keys from what it keeps, and the
 * request takes the order from there. A search fills the list model and switches the grid and OK
 * on or off by its result. OK, a double click and Enter in the grid all lead to the same request.
 * Only a request that ends as Done runs the caller's callback and closes the panel; the other
 * outcomes leave it open.
 */
#include "ordercommands/board/handover_panel.h"

#include "shell/logic/dispatch/order_pass_signal.h"
#include "ui/pick_list.h"
#include "ui/widget_build.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

// Each column is a caption with a lambda that reads one field of the row. HandOverPanel sets its
// widths by column index, so adding or moving a column here means changing that width list too.
HandOverCompanyModel::HandOverCompanyModel(QObject *parent)
    : RowListModel<HandOverCompany>(
          {
              {QStringLiteral("f_GRP_NO"), [](const HandOverCompany &c) -> QVariant { return c.grpNo; }},
              {QStringLiteral("COM"), [](const HandOverCompany &c) -> QVariant { return c.comNo; }},
              {QStringLiteral("COMS"), [](const HandOverCompany &c) -> QVariant { return c.comsNo; }},
              {QStringLiteral("회사명"), [](const HandOverCompany &c) -> QVariant { return c.company; }},
              {QStringLiteral("전화"), [](const HandOverCompany &c) -> QVariant { return c.tel; }},
              {QStringLiteral("대표"), [](const HandOverCompany &c) -> QVariant { return c.boss; }},
          },
          parent) {}

HandOverPanel::HandOverPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_Direct_com"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(3, 3, 3, 3);
  root->setSpacing(3);
  auto *title = new QHBoxLayout;
  auto *caption = ui::label("lbl_HandOverTitle", QStringLiteral("오더 직권 인수의뢰"), this, title);
  caption->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  title->addStretch(1);
  btnClose = ui::button("btnHandOverClose", QStringLiteral("X"), this, title);
  btnClose->setToolTip(QStringLiteral("닫기"));
  btnClose->setFixedWidth(28);
  root->addLayout(title);
  auto *search = new QHBoxLayout;
  ui::label("lbl_HandOverSearch", QStringLiteral("회사명/COM-code"), this, search);
  FlatEdit1 = ui::make<QLineEdit>("FlatEdit1", this);
  FlatEdit1->setToolTip(QStringLiteral("다른 그룹의 회원사를 검색하려면 한글 세 자(6 bytes) 이상 입력해야 합니다."));
  FlatEdit1->installEventFilter(this);
  search->addWidget(FlatEdit1, 1);
  FlatButton44 = ui::fitToCaption(ui::button("FlatButton44", QStringLiteral("찾기"), this, search));
  root->addLayout(search);
  DBAdvGrid5 = ui::make<QTableView>("DBAdvGrid5", this);
  ui::pickList(DBAdvGrid5, &model_);
  DBAdvGrid5->horizontalHeader()->setStretchLastSection(true);
  for (const auto &[column, width] : {std::pair{0, 72}, {1, 48}, {2, 44}, {3, 160}, {4, 100}})
    DBAdvGrid5->setColumnWidth(column, width);
  DBAdvGrid5->installEventFilter(this);
  root->addWidget(DBAdvGrid5, 1);
  auto *bottom = new QHBoxLayout;
  Panel4 = ui::label("Panel4", QStringLiteral("0"), this, bottom);
  bottom->addStretch(1);
  XiButton8 = ui::button("XiButton8", QStringLiteral("OK"), this, bottom);
  root->addLayout(bottom);
  resize(560, 300);
  hide();

  connect(btnClose, &QPushButton::clicked, this, &QWidget::hide);
  connect(FlatButton44, &QPushButton::clicked, this, &HandOverPanel::FlatButton44Click);
  connect(XiButton8, &QPushButton::clicked, this, &HandOverPanel::XiButton8Click);
  connect(DBAdvGrid5, &QTableView::doubleClicked, this,
          [this](const QModelIndex &index) { DBAdvGrid5DblClickCell(index.row()); });
}

// Keeps copies, so the panel works on this order until the next call. The edit and the list are
// not touched: rows from an earlier search stay.
void HandOverPanel::setOrder(const CommandEnv &env, const CommandSubject &subject, std::function<void()> done) {
  env_ = env;
  subject_ = subject;
  done_ = std::move(done);
}

void HandOverPanel::FlatButton44Click() {
  if (!HandOverSearchTextLongEnough(FlatEdit1->text()) || !env_.db) {
    FlatEdit1->setFocus();
    return;
  }
  const auto rows = SearchHandOverCompanies(*env_.db, FlatEdit1->text(), subject_.companies.allComKeys);
  // A search that returns no value is shown like an empty result: count 0, grid and OK disabled,
  // focus back in the edit.
  model_.setRows(rows.value_or(QVector<HandOverCompany>()));
  const bool any = model_.rowCount() > 0;
  DBAdvGrid5->setEnabled(any);
  XiButton8->setEnabled(any);
  Panel4->setText(QLocale(QLocale::English).toString(model_.rowCount()));
  if (any) {
    // selectRow also makes row 0 current, and XiButton8Click reads the current index, so OK works
    // at once on the first company.
    DBAdvGrid5->selectRow(0);
    DBAdvGrid5->setFocus();
  } else {
    FlatEdit1->setFocus();
  }
}

void HandOverPanel::DBAdvGrid5DblClickCell(int row) {
  if (row < 0 || row >= model_.rowCount()) return;
  DBAdvGrid5->selectRow(row);
  XiButton8Click();
}

void HandOverPanel::XiButton8Click() {
  // With no current index row() is -1, so the check below ends the method when no company is
  // chosen.
  const int row = DBAdvGrid5->currentIndex().row();
  if (row < 0 || row >= model_.rowCount()) return;
  const CommandOutcome o = RequestForcedHandOver(env_, subject_, model_.rows()[row], OrderPassSignalHook(this, {}));
  if (o.kind == CommandOutcome::Declined) {
    // No: back to the list when it holds one company, else to the search.
    if (model_.rowCount() == 1)
      DBAdvGrid5->setFocus();
    else
      FlatEdit1->setFocus();
    return;
  }
  if (o.kind != CommandOutcome::Done) return;
  if (done_) done_();
  hide();
}

bool HandOverPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == FlatEdit1 && event->type() == QEvent::MouseButtonDblClick) {
    FlatEdit1->clear();  // FlatEdit_ClearDblClick
    return true;
  }
  // The cast to QKeyEvent below is valid only for key events, so all other events go to the base
  // class here.
  if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent *>(event)->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (watched == FlatEdit1 && enter) {  // FlatEdit1KeyPress
    FlatButton44Click();
    return true;
  }
  if (watched == DBAdvGrid5) {  // DBAdvGrid5KeyPress
    if (key == Qt::Key_Escape) {
      hide();
      return true;
    }
    // Enter sends the request only when the list holds exactly one company. With more rows the key
    // goes on to the grid, and the choice is made with OK or a double click.
    if (enter && model_.rowCount() == 1) {
      DBAdvGrid5DblClickCell(0);
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace drav
