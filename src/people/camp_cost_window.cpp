/*
 * Shows one camp's fees to its destinations and writes a changed fee back. Database work goes
 * through jobs_.run in two halves: the first gets the worker's connection, the second puts the
 * result into the widgets, and a shared_ptr held by both carries it across. LoadCampList fills the
 * selector and then runs ShowCampCosts, which fills the grid; adding or deleting a camp ends in
 * the same chain. A fee edited in the grid reaches costEdited through itemChanged, unless filling_
 * marks a reload.
 */
#include "people/camp_cost_window.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/db/list_query.h"
#include "core/db/tables/reference_tables.h"
#include "core/openers/people.h"
#include "core/ui/prompt.h"
#include "core/ui/text_prompt.h"
#include "core/ui/window_registry.h"
#include "people/logic/camp_costs.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace drav {

namespace {
// Fees shown ",0.;-,0."; edited as whole won.
class FeeDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Changes the painted text alone: the item keeps its plain value, so the in-place editor opens
  // without separators.
  QString displayText(const QVariant &value, const QLocale &) const override {
    return ThousandsText(value.toLongLong());
  }
};
}  // namespace

// db is kept as a reference in db_, so the caller's connection has to outlive the window. jobs_ is
// built from db_, which the class declares first and therefore binds first.
TfmDRAV2_CampCost::TfmDRAV2_CampCost(QWidget *owner, const DbConnection &db)
    : QWidget(owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      db_(db),
      jobs_(QStringLiteral("CampCost"), db_, this, [this] { emit workDone(); }) {
  setObjectName(QStringLiteral("fmDRAV2_CampCost"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("캠프간 요금"));
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  auto *bar = new QHBoxLayout;
  ui::label("Label1", QStringLiteral("캠프명"), this, bar);
  cmb_Camp = ui::make<QComboBox>("cmb_Camp", this);
  cmb_Camp->setEditable(true);
  // Without this, Enter would append the typed text to the items, and AddCamp hands the items over
  // as the names already known.
  cmb_Camp->setInsertPolicy(QComboBox::NoInsert);
  bar->addWidget(cmb_Camp, 1);
  btn_Add = ui::fitToCaption(ui::button("btn_Add", QStringLiteral("ADD"), this, bar));
  btn_Del = ui::fitToCaption(ui::button("btn_Del", QStringLiteral("DEL"), this, bar));
  root->addLayout(bar);

  costs_ = new QStandardItemModel(0, 2, this);
  costs_->setHorizontalHeaderLabels({QStringLiteral("도착지"), QStringLiteral("운송요금")});
  grd_Cost = ui::make<QTableView>("grd_Cost", this);
  grd_Cost->setModel(costs_);
  // The view does not take ownership of a column delegate; the parent given here frees it.
  grd_Cost->setItemDelegateForColumn(1, new FeeDelegate(grd_Cost));
  grd_Cost->verticalHeader()->hide();
  grd_Cost->horizontalHeader()->setStretchLastSection(true);
  grd_Cost->setColumnWidth(0, 120);
  grd_Cost->setSelectionBehavior(QAbstractItemView::SelectRows);
  grd_Cost->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
  root->addWidget(grd_Cost, 1);
  setFixedSize(258, 423);

  connect(btn_Add, &QPushButton::clicked, this, &TfmDRAV2_CampCost::AddCamp);
  connect(btn_Del, &QPushButton::clicked, this, &TfmDRAV2_CampCost::DeleteCamp);
  // activated comes from a choice by the user, not from setCurrentIndex, so LoadCampList has to
  // ask for the grid itself through its `then`.
  connect(cmb_Camp, qOverload<int>(&QComboBox::activated), this, [this] { ShowCampCosts(); });
  cmb_Camp->lineEdit()->installEventFilter(this);
  connect(costs_, &QStandardItemModel::itemChanged, this, [this](QStandardItem *item) {
    if (!filling_ && item->column() == 1) costEdited(item->row());
  });

  // Needs the fixed size set above: 258 x 423 moves the corner by 129 and 211, so a main window
  // centred at (960, 540) puts it at (831, 329). Without an owner the position is left to the
  // system.
  if (QWidget *main = owner ? owner->window() : nullptr)
    move(main->geometry().center() - QPoint(width() / 2, height() / 2));
  LoadCampList([this] { ShowCampCosts(); });
}

TfmDRAV2_CampCost::~TfmDRAV2_CampCost() = default;

bool TfmDRAV2_CampCost::eventFilter(QObject *watched, QEvent *event) {
  // Enter released in the selector shows the typed camp.
  if (event->type() == QEvent::KeyRelease) {
    // The cast holds for key events alone, so the type test has to come first.
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) ShowCampCosts();
  }
  return QWidget::eventFilter(watched, event);
}

void TfmDRAV2_CampCost::LoadCampList(std::function<void()> then) {
  auto names = std::make_shared<QStringList>();
  jobs_.run([names](DbConnection &db) { *names = LoadCampNames(db); },
            [this, names, then] {
              cmb_Camp->clear();
              cmb_Camp->addItems(*names);
              if (names->isEmpty())
                cmb_Camp->setEditText(QString());
              else
                cmb_Camp->setCurrentIndex(0);
              // `then` defaults to an empty function, and calling one throws. It runs for an empty
              // list too.
              if (then) then();
            });
}

void TfmDRAV2_CampCost::ShowCampCosts() {
  const QString camp = cmb_Camp->currentText().trimmed();
  if (camp.isEmpty()) return;
  auto rows = std::make_shared<ListRows>();
  auto ok = std::make_shared<bool>(false);
  jobs_.run(
      [rows, ok, camp](DbConnection &db) { *ok = ReadListRows(db, CampCostsStatement(camp, db.dialect()), *rows); },
      [this, rows, ok] {
        filling_ = true;
        // removeRows keeps the header captions, which clear() would drop as well.
        costs_->removeRows(0, costs_->rowCount());
        // After a failed read the loop is skipped and the grid stays empty, so the previous camp's
        // fees never stand under the new name.
        for (int i = 0; *ok && i < rows->size(); ++i) {
          auto *to = new QStandardItem(rows->text(i, QCampCost::f_camp_to.name));
          to->setEditable(false);
          to->setTextAlignment(Qt::AlignCenter);
          // The camp the row was read for travels unseen with its destination item. costEdited
          // writes to this one, even if the selector's text has changed since.
          to->setData(rows->text(i, QCampCost::f_camp_key.name), Qt::UserRole);
          auto *fee = new QStandardItem;
          // QStandardItem holds one value for the edit and display roles, so this number is also
          // what FeeDelegate formats.
          fee->setData(rows->value(i, QCampCost::f_camp_cost.name).toLongLong(), Qt::EditRole);
          fee->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
          costs_->appendRow({to, fee});
        }
        filling_ = false;
      });
}

void TfmDRAV2_CampCost::AddCamp() {
  const std::optional<QString> name = AskText(QStringLiteral("추가 할 캠프명을 입력하세요"), QString(), this);
  if (!name) return;
  // Collected here because the worker must not touch widgets.
  QStringList known;
  for (int i = 0; i < cmb_Camp->count(); ++i) known << cmb_Camp->itemText(i);
  // Starts as Failed, so success is reported only if AddCampRows returned it. The lists are read
  // again for Added alone.
  auto result = std::make_shared<CampAddResult>(CampAddResult::Failed);
  const QString typed = *name;
  jobs_.run([result, typed, known](DbConnection &db) { *result = AddCampRows(db, typed, known); },
            [this, result] {
              const QString message = CampAddMessage(*result);
              if (!message.isEmpty()) ShowInfo(message, QString(), this);
              if (*result == CampAddResult::Added) {
                LoadCampList([this] { ShowCampCosts(); });
              }
            });
}

void TfmDRAV2_CampCost::DeleteCamp() {
  if (Prompts().ask(PromptKind::OkCancel, QStringLiteral("정말 삭제 하시겠습니까?"), QStringLiteral("삭제확인"),
                    this) != PromptAnswer::Ok)
    return;
  const QString camp = cmb_Camp->currentText();
  auto ok = std::make_shared<bool>(false);
  jobs_.run([ok, camp](DbConnection &db) { *ok = DeleteCampRows(db, camp); },
            [this, ok] {
              if (!*ok) {
                ShowInfo(QStringLiteral("삭제 중 문제가 생겼습니다"), QString(), this);
                return;
              }
              LoadCampList([this] { ShowCampCosts(); });
            });
}

// Copies the three values out before queuing the save, because a reload may replace the row's
// items while the job waits.
void TfmDRAV2_CampCost::costEdited(int row) {
  const QString from = costs_->item(row, 0)->data(Qt::UserRole).toString();
  const QString to = costs_->item(row, 0)->text();
  const qint64 cost = costs_->item(row, 1)->data(Qt::EditRole).toLongLong();
  jobs_.run([from, to, cost](DbConnection &db) { SaveCampCost(db, from, to, cost); }, [] {});
}

void RegisterCampCostWindow() {
  RegisterWindowFactory({kCampCostClass, QStringLiteral("캠프간 요금"), WindowUse::PerUse,
                         [](QWidget *owner, const WindowArgs &) -> QObject * {
                           // Looked up at each opening, not at registration. Without the data
                           // module no window is made; with it, the window refers to DRAVDB for
                           // its whole life.
                           TDRAV2_m_DM *dm = App().DRAV2_m_DM;
                           if (!dm) return nullptr;
                           auto *w = new TfmDRAV2_CampCost(owner, dm->DRAVDB);
                           w->show();
                           return w;
                         }});
}

}  // namespace drav
