/*
 * Provides the two pop-up lists that help to fill a group record: one picks or clears the manager,
 * the other picks a postcode and its address. Each is opened with the editor it serves, starts a
 * ListReader and fills its model when the reader's finished signal arrives. A pick goes into the
 * shared group record, not to the database, and the editor is then told to show the record again.
 * Both act only while that record is being edited.
 */
#include "people/customer_group_panels.h"

#include "core/db/tables/customer_tables.h"
#include "core/ui/prompt.h"
#include "people/customer_group_editor.h"
#include "people/logic/customer_groups.h"
#include "registers/list_grid.h"
#include "ui/widget_build.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

using C = QCustomer;
using G = QGroup;

const QColor kPickedRow(0xB6, 0xCA, 0xEA);
const QString kNothingFound = QStringLiteral("검색된 데이터가 없습니다.");

// Enter in an edit runs `action`.
class EnterKey : public QObject {
 public:
  EnterKey(QObject *parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
  // Returning true consumes the key, so the watched widget does not act on Enter as well; other
  // events pass through untouched.
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    action_();
    return true;
  }

 private:
  std::function<void()> action_;
};

// The panel's frame with its title row; hidden. Its layout.
QVBoxLayout *Dress(QFrame *p, const char *name, const QString &title) {
  p->setObjectName(QString::fromLatin1(name));
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  auto *lay = new QVBoxLayout(p);
  lay->setContentsMargins(4, 4, 4, 4);
  auto *head = ui::label("", title, p, lay);
  head->setStyleSheet(QStringLiteral("background:#2F4F7F;color:white;padding:2px;"));
  // Qt shows child widgets along with their parent unless they were hidden explicitly, so this
  // keeps the panel closed when the tab appears.
  p->hide();
  return lay;
}

}  // namespace

// The filter is a child of the widget and is deleted with it. Of two actions set on one widget
// only the later runs, because Qt asks the filter installed last first and that one consumes the
// key.
void OnEnter(QWidget *w, std::function<void()> action) { w->installEventFilter(new EnterKey(w, std::move(action))); }

// ---- the manager

GroupManagerPanel::GroupManagerPanel(RecordEditor &group, const DbConnection &db, CompanyOf company,
                                     std::function<bool()> selected, QWidget *tab)
    : QFrame(tab), group_(group), db_(db), company_(std::move(company)), selected_(std::move(selected)) {
  QVBoxLayout *lay = Dress(this, "pan_MstChg", QStringLiteral("그룹 관리자 변경/해제"));
  reader_ = new ListReader(QStringLiteral("GroupCandidates"), this);
  auto *bar = new QHBoxLayout;
  ui::label("", QStringLiteral("사용자"), this, bar);
  Edit_MstUser = ui::make<QLineEdit>("Edit_MstUser", this);
  bar->addWidget(Edit_MstUser);
  btn_MstSearch = ui::button("btn_MstSearch", QStringLiteral("검색"), this, bar);
  lay->addLayout(bar);
  model_ = new ListModel(ManagerCandidateColumns(), this);
  grid_Mst = new ListGrid(this, kNothingFound, 17, kPickedRow);
  grid_Mst->setObjectName(QStringLiteral("grid_Mst"));
  grid_Mst->setListModel(model_);
  lay->addWidget(grid_Mst, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btn_MstSet = ui::button("btn_MstSet", QStringLiteral("변경"), this, buttons);
  btn_MstClear = ui::button("btn_MstClear", QStringLiteral("관리자 해제"), this, buttons);
  btn_MstCancel = ui::button("btn_MstCancel", QStringLiteral("취소"), this, buttons);
  lay->addLayout(buttons);
  resize(700, 300);
  connect(btn_MstSearch, &QPushButton::clicked, this, &GroupManagerPanel::LoadCandidates);
  OnEnter(Edit_MstUser, [this] { LoadCandidates(); });
  connect(btn_MstSet, &QPushButton::clicked, this, &GroupManagerPanel::PickCandidate);
  connect(grid_Mst, &QAbstractItemView::doubleClicked, this, [this] { PickCandidate(); });
  connect(btn_MstClear, &QPushButton::clicked, this, &GroupManagerPanel::ClearManager);
  connect(btn_MstCancel, &QPushButton::clicked, this, &QWidget::hide);
  // A failed read empties the list rather than leaving the previous candidates to be picked. An
  // empty grid is disabled, and the focus returns to the name edit for another search.
  connect(reader_, &ListReader::finished, this, [this](bool ok) {
    model_->setRows(ok ? reader_->rows() : ListRows());
    grid_Mst->setEnabled(model_->rowCount() > 0);
    Edit_MstUser->setFocus();
    emit workDone();
  });
}

bool GroupManagerPanel::busy() const { return reader_->busy(); }

void GroupManagerPanel::OpenManagerPanel(GroupEditorPanel *editor) {
  if (!group_.editing()) return;
  // Kept so that a pick or a clearing can refresh the editor that opened the panel; the root and
  // the family editor share this one panel.
  editor_ = editor;
  move(editor->pos());
  show();
  raise();
  // Searches at once with whatever text the edit still holds from the last use.
  LoadCandidates();
  Edit_MstUser->setFocus();
}

void GroupManagerPanel::LoadCandidates() {
  QString comNo, comsNo;
  // `company_` fills both numbers and returns false when there is nothing to search in. A request
  // made during a running read is dropped, not queued, so the user has to search again for newer
  // text.
  if (!company_(comNo, comsNo) || reader_->busy()) return;
  reader_->start(db_, ManagerCandidateStatement(comNo, comsNo, GroupValue(group_, G::f_group_cd.name).toInt(),
                                                Edit_MstUser->text(), db_.dialect()));
}

void GroupManagerPanel::PickCandidate() {
  QWidget *tab = parentWidget();
  // The missing group is reported, whereas a missing row or a record not in edit ends the call
  // silently. The question comes last, so it is asked only when the change can really be made.
  if (!selected_()) {
    ShowInfo(kGroupSelectFirstText, QString(), tab);
    return;
  }
  const int row = grid_Mst->focusedRow();
  if (row < 0 || row >= model_->rowCount() || !group_.editing()) return;
  if (!AskYesCancel(kGroupManagerQuestion, QString(), tab)) return;
  // Number and name are set as a pair, since the editor shows the name while ClearManager() goes
  // by the number. The change stays in the record being edited until that is saved.
  SetGroupValue(group_, G::f_mst_no.name, model_->rows().value(row, C::f_cust_no.name).toInt());
  SetGroupValue(group_, G::f_mst_nm.name, model_->rows().text(row, C::f_cust_name.name).trimmed());
  if (editor_) editor_->showRecord();
  hide();
}

void GroupManagerPanel::ClearManager() {
  QWidget *tab = parentWidget();
  if (!group_.editing()) return;
  // Number 0 stands for no manager, and a null value also converts to 0, so both get the message
  // instead of the question.
  if (GroupValue(group_, G::f_mst_no.name).toInt() == 0) {
    ShowInfo(kGroupNoManagerText, QString(), tab);
    return;
  }
  if (!AskYesCancel(kGroupManagerClearQuestion, QString(), tab)) return;
  SetGroupValue(group_, G::f_mst_no.name, 0);
  SetGroupValue(group_, G::f_mst_nm.name, QString());
  // The binding does not learn of a value set directly in the record here, so the editor is asked
  // to show it again.
  if (editor_) editor_->showRecord();
  hide();
}

// ---- the postcode

GroupPostcodePanel::GroupPostcodePanel(RecordEditor &group, const DbConnection &db, QWidget *tab)
    : QFrame(tab), group_(group), db_(db) {
  QVBoxLayout *lay = Dress(this, "pan_addr_zip", QStringLiteral("우편번호"));
  reader_ = new ListReader(QStringLiteral("GroupPostcodes"), this);
  model_ = new ListModel({ListColumn{QStringLiteral("zip"), QStringLiteral("우편번호"), 80},
                          ListColumn{QStringLiteral("add_sido"), QStringLiteral("시도"), 70},
                          ListColumn{QStringLiteral("add_gugun"), QStringLiteral("구군"), 80},
                          ListColumn{QStringLiteral("add_dong"), QStringLiteral("동"), 90},
                          ListColumn{QStringLiteral("add_ext"), QStringLiteral("번지"), 60}},
                         this);
  grid_Zip = new ListGrid(this, kNothingFound, 17, kPickedRow);
  grid_Zip->setObjectName(QStringLiteral("grid_Zip"));
  grid_Zip->setListModel(model_);
  lay->addWidget(grid_Zip, 1);
  QPushButton *close = ui::button("btn_ZipClose", QStringLiteral("닫기"), this, lay);
  resize(420, 240);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(grid_Zip, &QAbstractItemView::doubleClicked, this, [this] { PickPostcode(); });
  // The grid gets the same Enter filter as the edits, so Enter picks the focused row just as a
  // double click does.
  grid_Zip->installEventFilter(new EnterKey(grid_Zip, [this] { PickPostcode(); }));
  // The focus goes to the grid so that the arrow keys and Enter work straight away. After a failed
  // read the list is empty, and Enter then only closes the panel.
  connect(reader_, &ListReader::finished, this, [this](bool ok) {
    model_->setRows(ok ? reader_->rows() : ListRows());
    grid_Zip->setFocus();
    emit workDone();
  });
}

bool GroupPostcodePanel::busy() const { return reader_->busy(); }

void GroupPostcodePanel::SearchPostcode(GroupEditorPanel *editor) {
  if (!group_.editing()) return;
  editor_ = editor;
  move(editor->postcodeAnchor());
  const QString text = editor->postcodeText();
  // Refused text sends the user back to the postcode field and starts no read; the panel is not
  // opened for it.
  if (!PostcodeSearchAllowed(text)) {
    editor->focusPostcode();
    return;
  }
  show();
  raise();
  // While an earlier read is running, the panel still opens but shows that read's rows, as the new
  // text is not queued.
  if (!reader_->busy()) reader_->start(db_, PostcodeStatement(text, db_.dialect()));
}

void GroupPostcodePanel::PickPostcode() {
  const int row = grid_Zip->focusedRow();
  // `editor_` is null until the first search, and an empty list or no focused row leaves the
  // record alone. The closing steps below run in either case, so Enter on an empty list takes the
  // user on to the address field.
  if (model_->rowCount() > 0 && row >= 0 && group_.editing() && editor_) {
    SetGroupValue(group_, G::f_zip.name, model_->rows().text(row, QStringLiteral("zip")).trimmed());
    // Postcode and address come from the same row and are set before showRecord(), so the editor
    // shows them together.
    SetGroupValue(group_, G::f_address.name, PostcodeAddress(model_->rows(), row));
    editor_->showRecord();
  }
  hide();
  if (editor_) editor_->focusAddress();
}

}  // namespace drav
