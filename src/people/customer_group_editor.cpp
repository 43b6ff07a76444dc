/*
 * Builds the group editor and ties its fields to the group record, for a root group or a family
 * group according to `root`. Most edits are bound to record columns through RecordBinding, while
 * the password stays outside the record and is fetched by the owner. Enter, Escape and double
 * clicks in the edits pass through one event filter, which moves the focus or raises a signal.
 * Saving, cancelling, the manager change and the postcode search are only signalled; the owner
 * carries them out and calls showRecord() after changing the record from outside.
 */
#include "people/customer_group_editor.h"

#include "core/codes/code_tables.h"
#include "core/db/tables/customer_tables.h"
#include "core/ui/prompt.h"
#include "registers/record_binding.h"
#include "ui/code_box.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

using G = QGroup;

// The code category that fills the "마감일" box.
constexpr int kCatClosing = 61;

}  // namespace

GroupEditorPanel::GroupEditorPanel(RecordEditor &group, bool isRoot, QWidget *parent)
    : QFrame(parent), root(isRoot), group_(group), binding_(new RecordBinding(group, this)) {
  setObjectName(isRoot ? QStringLiteral("pan_GRP_edit") : QStringLiteral("pan_GRPs_edit"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(6, 4, 6, 6);
  auto *head = ui::label("", isRoot ? QStringLiteral("그룹 정보") : QStringLiteral("하위 그룹 정보"), this, lay);
  head->setStyleSheet(QStringLiteral("background:#2F4F7F;color:white;padding:2px;"));
  auto *sections = new QHBoxLayout;
  lay->addLayout(sections);
  auto *info = new QGroupBox(QStringLiteral("그룹 관리 정보"), this);
  auto *tax = new QGroupBox(QStringLiteral("세금 계산서 발행 정보"), this);
  sections->addWidget(info);
  sections->addWidget(tax);
  auto *g = new QGridLayout(info);
  auto *t = new QGridLayout(tax);
  int row = 0;
  // Adds a caption and an edit as one grid row and advances the caller's row counter, which is why
  // `r` is a reference. A null `column` leaves the edit unbound, so it neither shows nor changes
  // the record. The event filter gives the edit the Enter and Escape handling below.
  const auto line = [&](QGridLayout *grid, int &r, const char *name, const QString &caption, const ColumnDef *column,
                        bool readOnly = false) {
    auto *e = ui::make<QLineEdit>(name, this);
    QLabel *l = new QLabel(caption, this);
    grid->addWidget(l, r, 0);
    grid->addWidget(e, r++, 1, 1, 2);
    if (column) binding_->bind(e, 0, GroupRecordColumn(column->name), readOnly);
    e->installEventFilter(this);
    return e;
  };
  // Only a root group's name can be typed; in the family editor it is read-only.
  Edit_Name = line(g, row, "Edit_Name", QStringLiteral("그룹명(ID)"), &G::f_group_nm, !isRoot);
  Edit_Txt = line(g, row, "Edit_Txt", QStringLiteral("그룹설명"), &G::f_group_txt);
  Edit_Code = line(g, row, "Edit_Code", QStringLiteral("그룹코드"), &G::f_group_code, true);
  // Unbound on purpose of the null column: a stored password is not shown here, and what is typed
  // is reached only through password().
  Edit_PW = line(g, row, "Edit_PW", QStringLiteral("비밀번호"), nullptr);
  Edit_PW->setEchoMode(QLineEdit::Password);
  Edit_PW->setMaxLength(10);
  Edit_Etc = line(g, row, "Edit_Etc", QStringLiteral("비고"), &G::f_etc);
  cb_Payment = ui::make<QComboBox>("cb_Payment", this);
  ui::FillCodeBox(cb_Payment, kCatCustomerPayments);
  binding_->bind(cb_Payment, 0, GroupRecordColumn(G::f_payment_cd.name));
  g->addWidget(new QLabel(QStringLiteral("결제구분"), this), row, 0);
  g->addWidget(cb_Payment, row++, 1, 1, 2);
  // Read-only, because the manager's name must change together with the manager's number, which
  // the manager panel sets as a pair.
  Edit_Mst = ui::make<QLineEdit>("Edit_Mst", this);
  binding_->bind(Edit_Mst, 0, GroupRecordColumn(G::f_mst_nm.name), true);
  btn_MstChg = ui::button("btn_MstChg", QStringLiteral("관리자 변경"), this);
  g->addWidget(new QLabel(QStringLiteral("관리자"), this), row, 0);
  g->addWidget(Edit_Mst, row, 1);
  g->addWidget(btn_MstChg, row++, 2);
  Edit_Discount = line(g, row, "Edit_Discount", QStringLiteral("할인율(%)"), &G::f_discount_ratio);
  cb_Close = ui::make<QComboBox>("cb_Close", this);
  ui::FillCodeBox(cb_Close, kCatClosing);
  binding_->bind(cb_Close, 0, GroupRecordColumn(G::f_close_cd.name));
  g->addWidget(new QLabel(QStringLiteral("마감일"), this), row, 0);
  g->addWidget(cb_Close, row++, 1, 1, 2);
  // Built without `line`, whose edit spans columns 1 and 2; here column 2 is needed for the text
  // beside the edit. The event filter therefore has to be installed by hand.
  Edit_StartDay = ui::make<QLineEdit>("Edit_StartDay", this);
  binding_->bind(Edit_StartDay, 0, GroupRecordColumn(G::f_start_day.name));
  Edit_StartDay->installEventFilter(this);
  Edit_StartDay->setMaximumWidth(40);
  lbl_StartDay = ui::label("lbl_StartDay", QString(), this);
  g->addWidget(new QLabel(QStringLiteral("결산시작일자"), this), row, 0);
  g->addWidget(Edit_StartDay, row, 1);
  g->addWidget(lbl_StartDay, row++, 2);
  Edit_MonthTerm = ui::make<QLineEdit>("Edit_MonthTerm", this);
  binding_->bind(Edit_MonthTerm, 0, GroupRecordColumn(G::f_month_term.name));
  Edit_MonthTerm->installEventFilter(this);
  Edit_MonthTerm->setMaximumWidth(40);
  g->addWidget(new QLabel(QStringLiteral("결제"), this), row, 0);
  g->addWidget(Edit_MonthTerm, row, 1);
  g->addWidget(new QLabel(QStringLiteral("개월 후"), this), row++, 2);
  Edit_AccDate = line(g, row, "Edit_AccDate", QStringLiteral("결제일(매월)"), &G::f_acc_date);
  int trow = 0;
  Edit_CompanyNm = line(t, trow, "Edit_CompanyNm", QStringLiteral("상호(법인명)"), &G::f_company_nm);
  Edit_BossNm = line(t, trow, "Edit_BossNm", QStringLiteral("대표자명"), &G::f_boss_nm);
  Edit_Ssno = line(t, trow, "Edit_Ssno", QStringLiteral("사업자 등록번호"), &G::f_ssno);
  // `line` returns only the edit, so the caption is fetched back from the grid. The counter has
  // already moved on: after the third row trow is 3 and the caption lies in row 2.
  // postcodeAnchor() needs this label.
  lbl_Ssno = qobject_cast<QLabel *>(t->itemAtPosition(trow - 1, 0)->widget());
  Edit_Upjong = line(t, trow, "Edit_Upjong", QStringLiteral("업종(종목)"), &G::f_upjong);
  Edit_Uptae = line(t, trow, "Edit_Uptae", QStringLiteral("업태"), &G::f_uptae);
  Edit_Zip = line(t, trow, "Edit_Zip", QStringLiteral("우편번호(동명)"), &G::f_zip);
  Edit_Address = line(t, trow, "Edit_Address", QStringLiteral("주소"), &G::f_address);
  t->setRowStretch(trow, 1);
  auto *bar = new QHBoxLayout;
  bar->addStretch(1);
  btn_Save = ui::button("btn_Save", QStringLiteral("저장"), this, bar);
  btn_Cancel = ui::button("btn_Cancel", QStringLiteral("취소"), this, bar);
  lay->addLayout(bar);
  // editingFinished also fires when the edit loses the focus, so the check is limited to a visible
  // editor with a record in edit; otherwise closing or browsing could bring up the message.
  connect(Edit_StartDay, &QLineEdit::editingFinished, this, [this] {
    if (isVisible() && group_.editing()) checkStartDay();
  });
  connect(btn_Save, &QPushButton::clicked, this, &GroupEditorPanel::saveClicked);
  connect(btn_Cancel, &QPushButton::clicked, this, &GroupEditorPanel::cancelClicked);
  connect(btn_MstChg, &QPushButton::clicked, this, &GroupEditorPanel::managerClicked);
  resize(760, 330);
  hide();
}

// The binding must fill the edits first, since the start day is read back from its edit. A bad
// value only empties the text beside it here; the message is left to checkStartDay(), so merely
// showing a record does not interrupt the user.
void GroupEditorPanel::showRecord() {
  binding_->show();
  binding_->setEditable(group_.editing());
  const StartDayCheck c = CheckStartDay(Edit_StartDay->text());
  lbl_StartDay->setText(c.ok ? c.text : QString());
}

// On a bad day the old explanation is cleared before the message, and the focus goes back to the
// field. A caller that is about to save must stop on false.
bool GroupEditorPanel::checkStartDay() {
  const StartDayCheck c = CheckStartDay(Edit_StartDay->text());
  if (!c.ok) {
    lbl_StartDay->clear();
    ShowInfo(c.text, QString(), this);
    Edit_StartDay->setFocus();
    return false;
  }
  lbl_StartDay->setText(c.text);
  return true;
}

void GroupEditorPanel::keyPressEvent(QKeyEvent *event) {
  // Returning without ignoring the event leaves it accepted, so Escape does not travel on to the
  // parent widget either.
  if (event->key() == Qt::Key_Escape) return;  // swallowed: only "취소" leaves the editor
  QFrame::keyPressEvent(event);
}

bool GroupEditorPanel::eventFilter(QObject *watched, QEvent *event) {
  // A double click empties the root name in both the edit and the record, so the two agree without
  // waiting for the edit to finish. Returning false still lets the edit handle the click itself.
  if (event->type() == QEvent::MouseButtonDblClick && root && watched == Edit_Name && group_.editing()) {
    Edit_Name->clear();
    SetGroupValue(group_, G::f_group_nm.name, QString());
    return false;
  }
  if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent *>(event)->key();
  // Stopped here before the edit sees it; keyPressEvent covers an Escape that reaches the panel
  // itself.
  if (key == Qt::Key_Escape) return true;
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return QFrame::eventFilter(watched, event);
  auto *edit = qobject_cast<QLineEdit *>(watched);
  if (!edit) return QFrame::eventFilter(watched, event);
  // The filter consumes Enter, so the edit would not send this signal by itself. It is sent before
  // any other step so that its listeners, the start-day check among them, have run before the
  // focus moves or a search begins.
  emit edit->editingFinished();
  // The focus stays put here, because the postcode search decides where it goes next.
  if (edit == Edit_Zip) {
    emit zipEntered();
    return true;
  }
  if (edit == Edit_Name && root) emit nameEntered();
  focusNextChild();
  return true;
}

void GroupEditorPanel::clearPassword() { Edit_PW->clear(); }

QString GroupEditorPanel::password() const { return Edit_PW->text(); }

void GroupEditorPanel::offerPassword(const QString &password) {
  // Spaces alone count as nothing typed and are replaced; any other typed password is kept.
  if (Edit_PW->text().trimmed().isEmpty()) Edit_PW->setText(password);
}

void GroupEditorPanel::setSaveEnabled(bool enabled) { btn_Save->setEnabled(enabled); }

void GroupEditorPanel::setManagerEnabled(bool enabled) { btn_MstChg->setEnabled(enabled); }

void GroupEditorPanel::focusField(GroupField field) {
  switch (field) {
    case GroupField::Name: Edit_Name->setFocus(); break;
    case GroupField::Text: Edit_Txt->setFocus(); break;
    case GroupField::Password: Edit_PW->setFocus(); break;
    case GroupField::None: break;
  }
}

// The caption's place is taken within the editor and then shifted by the editor's own position,
// giving parent coordinates. With the editor at (100, 50) and the caption at (400, 90) the result
// is (480, 140).
QPoint GroupEditorPanel::postcodeAnchor() const {
  const QPoint caption = lbl_Ssno->mapTo(this, QPoint(0, 0));
  return pos() + QPoint(caption.x() - 20, caption.y());
}

QString GroupEditorPanel::postcodeText() const { return Edit_Zip->text(); }

void GroupEditorPanel::focusPostcode() { Edit_Zip->setFocus(); }

void GroupEditorPanel::focusAddress() { Edit_Address->setFocus(); }

}  // namespace drav
