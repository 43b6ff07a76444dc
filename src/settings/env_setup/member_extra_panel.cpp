/*
 * Shows and edits the additional settings of one company as a single record in two parts. Widgets
 * tied to a column are filled through the binding, the other card widgets by hand. openFor reads a
 * fresh record in a database job and takes it over when the rows were found; showRecord then fills
 * the widgets, applyState sets what the user may change and layoutCard arranges the card section.
 * One button starts an edit and later saves it, and record_.editing() decides which of the two a
 * click does.
 */
#include "settings/env_setup/member_extra_panel.h"

#include "core/app_context.h"
#include "core/company/company_env.h"
#include "core/db/tables/company_tables.h"
#include "core/services/services.h"
#include "core/ui/prompt.h"
#include "registers/record_binding.h"
#include "ui/widget_build.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace drav {

namespace {

using C = QCompany;
using I = QInitVal;
// Indexes of the record's two parts: QCompany columns are in part 0, QInitVal columns in part 1. A
// bind, text or setValue call has to name the part its column belongs to.
constexpr int kCompanyPart = 0;
constexpr int kSettingsPart = 1;

// Starts with a blank entry whose data is empty too, so a choice can also be left open.
void fillYesNo(QComboBox *box) {
  box->addItem(QString(), QString());
  const CodeTable &codes = App().CodeArrays;
  // The category serves as an index into the code table. A table too short for it is skipped, and
  // the two fallbacks below then fill the box alone.
  if (kCatYesNo < codes.size())
    for (const TCodeEntry &e : codes[kCatYesNo]) box->addItem(e.Name.str().trimmed(), e.Code.str().trimmed());
  // Looks for the code, not the caption, so an entry from the table keeps its own wording. A table
  // with just "01" gives the blank entry, its own "01" and then "아니오".
  if (box->findData(QStringLiteral("00")) < 0) box->addItem(QStringLiteral("아니오"), QStringLiteral("00"));
  if (box->findData(QStringLiteral("01")) < 0) box->addItem(QStringLiteral("예"), QStringLiteral("01"));
}

}  // namespace

// jobs is kept by reference and has to outlive the panel, while user is copied. The binding needs
// record_, and build() needs the binding because it binds widgets as it creates them.
MemberExtraPanel::MemberExtraPanel(DbJobs &jobs, const EnvSetupUser &user, QWidget *parent)
    : QFrame(parent), jobs_(jobs), user_(user), record_(MemberExtraRecord()) {
  setObjectName(QStringLiteral("pan_AddInfo"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  binding_ = new RecordBinding(record_, this);
  build();
  hide();
}

void MemberExtraPanel::build() {
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(6, 4, 6, 4);
  lb_Title = ui::label("lb_Title", QStringLiteral("기타 추가 정보"), this, v);
  // Binding and fields_ entry belong together: the first carries the value, the second lets
  // applyState enable the widget by its column name. A widget left out of fields_ would escape the
  // check of the user's level.
  const auto edit = [&](QWidget *parent, const char *name, int part, const ColumnDef &col, int width = 70) {
    auto *e = ui::make<QLineEdit>(name, parent);
    e->setFixedWidth(width);
    binding_->bind(e, part, col);
    fields_.append({e, col.name});
    return e;
  };
  // The entries are filled in before the bind, so the codes are there by the time a value has to
  // be selected.
  const auto choice = [&](QWidget *parent, const char *name, int part, const ColumnDef &col) {
    auto *b = ui::make<QComboBox>(name, parent);
    fillYesNo(b);
    binding_->bind(b, part, col);
    fields_.append({b, col.name});
    return b;
  };
  const auto group = [&](const QString &title) {
    auto *g = new QGroupBox(title, this);
    v->addWidget(g);
    return g;
  };
  // Spreads one line over five grid columns: caption, first widget, unit, second widget, second
  // unit. An empty unit leaves its column free, so the second widgets of a group stay aligned in
  // column 3. The grid must already sit on its group box, as parentWidget() supplies the parent of
  // the labels.
  const auto row = [](QGridLayout *g, int r, const QString &caption, QWidget *a, const QString &unit = {},
                      QWidget *b = nullptr, const QString &unit2 = {}) {
    QWidget *p = g->parentWidget();
    g->addWidget(new QLabel(caption, p), r, 0);
    g->addWidget(a, r, 1);
    if (!unit.isEmpty()) g->addWidget(new QLabel(unit, p), r, 2);
    if (b) g->addWidget(b, r, 3);
    if (!unit2.isEmpty()) g->addWidget(new QLabel(unit2, p), r, 4);
  };

  QGroupBox *maint = group(QStringLiteral("유지보수"));
  auto *gm = new QGridLayout(maint);
  row(gm, 0, QStringLiteral("건"), edit(maint, "ed_use_amt_per", kSettingsPart, I::f_use_amt_per), QStringLiteral("원"),
      edit(maint, "ed_use_amt_month", kSettingsPart, I::f_use_amt_month), QStringLiteral("日 원"));
  QComboBox *monthly = choice(maint, "cb_monthly", kCompanyPart, C::f_monthly_YN);
  monthly->setToolTip(QStringLiteral("유지보수(프로그램 사용) 수수료 일일 정액 징수 여부"));
  row(gm, 1, QStringLiteral("유지보수료 日定 징수"), monthly);
  // Shares cell (1, 1) with the box above and, created later, lies over it. showRecord makes it
  // visible for the stored code "02", which is not one of the two codes fillYesNo guarantees.
  lb_NoMonthly = ui::label("lb_NoMonthly", QStringLiteral("안 함"), maint);
  gm->addWidget(lb_NoMonthly, 1, 1);

  // Builds the two sections that differ only in title, names and columns. Each line pairs a field
  // of the default width with a 50-pixel one in "%". The group box is returned so that applyState
  // can hide the section as a whole.
  const auto outside = [&](const QString &title, const char *c1, const ColumnDef &com1, const char *r1,
                           const ColumnDef &rate1, const char *c2, const ColumnDef &com2, const char *r2,
                           const ColumnDef &rate2) {
    QGroupBox *g = group(title);
    auto *gl = new QGridLayout(g);
    row(gl, 0, QStringLiteral("* 그룹 외 이동 1"), edit(g, c1, kSettingsPart, com1), QString(),
        edit(g, r1, kSettingsPart, rate1, 50), QStringLiteral("%"));
    row(gl, 1, QStringLiteral("* 그룹 외 이동 2"), edit(g, c2, kSettingsPart, com2), QString(),
        edit(g, r2, kSettingsPart, rate2, 50), QStringLiteral("%"));
    return g;
  };
  grp_Outside = outside(QStringLiteral("유지보수료 그룹 외 이동"), "ed_use_toComs", I::f_use_amt_fee_toComs,
                        "ed_use_toComR", I::f_use_amt_fee_toComR, "ed_use_toComs_2", I::f_use_amt_fee_toComs_2,
                        "ed_use_toComR_2", I::f_use_amt_fee_toComR_2);

  QGroupBox *fees = group(QStringLiteral("수수료 징수"));
  auto *gf = new QGridLayout(fees);
  row(gf, 0, QStringLiteral("콜쎈터 수수료 징수"), choice(fees, "cb_callcenter", kCompanyPart, C::f_callcenter_YN));
  row(gf, 1, QStringLiteral("콜쎈터 운영비 징수"),
      choice(fees, "cb_callcenter_run", kCompanyPart, C::f_callcenter_run_fee_YN));
  row(gf, 2, QStringLiteral("공유 수수료   징수"),
      choice(fees, "cb_order_share_fee", kCompanyPart, C::f_order_share_fee_YN));

  grp_ShareOutside = outside(QStringLiteral("공유 수수료 그룹 외 이동"), "ed_share_toComs", I::f_order_share_fee_toComs,
                             "ed_share_toComR", I::f_order_share_fee_toComR, "ed_share_toComs_2",
                             I::f_order_share_fee_toComs_2, "ed_share_toComR_2", I::f_order_share_fee_toComR_2);

  QGroupBox *direct = group(QStringLiteral("직권배차"));
  auto *gd = new QGridLayout(direct);
  row(gd, 0, QStringLiteral("직권배차 제한 건수"), edit(direct, "ed_direct_cnt", kCompanyPart, C::f_direct_cnt),
      QStringLiteral("* 제한 건수가 0 이면 무제한"));

  QGroupBox *ops = group(QStringLiteral("운영"));
  auto *go = new QGridLayout(ops);
  row(go, 0, QStringLiteral("小사장 여부"), choice(ops, "cb_small_boss", kCompanyPart, C::f_small_boss), QString(),
      choice(ops, "cb_drv_v_acnt", kCompanyPart, C::f_drv_v_acnt_YN), QStringLiteral("가지급 가능"));
  row(go, 1, QStringLiteral("기사출금요청 허용"), choice(ops, "cb_drv_acc_out", kCompanyPart, C::f_drv_acc_out_YN),
      QString(), choice(ops, "cb_call_center", kCompanyPart, C::f_call_center_YN), QStringLiteral("콜쎈터 운영여부"));
  row(go, 2, QStringLiteral("콜쎈터 위탁여부"), choice(ops, "cb_call_Xfer", kCompanyPart, C::f_call_Xfer_YN),
      QStringLiteral("->"), edit(ops, "ed_call_com_nm", kCompanyPart, C::f_call_com_nm, 140));
  row(go, 3, QStringLiteral("현재 운영여부"), choice(ops, "cb_stat", kCompanyPart, C::f_stat), QString(),
      choice(ops, "cb_multi_open", kCompanyPart, C::f_multi_open_YN), QStringLiteral("동일 오더 동시오픈"));
  row(go, 4, QStringLiteral("충전금 자동 출금"),
      choice(ops, "cb_account_auto_trans", kSettingsPart, I::f_account_auto_trans));

  grp_Card = group(QStringLiteral("카드결재"));
  auto *gc = new QGridLayout(grp_Card);
  // Method, vendor, key and merchant are not bound: the method is derived from three columns and
  // the key appears masked. showRecord fills in the first three, and btn_EditClick hands the four
  // values to SaveMemberExtra.
  cb_CardMethod = ui::make<QComboBox>("cb_CardMethod", grp_Card);
  // The enum value is the item's data, so the code finds a method by value and does not depend on
  // its position.
  for (CardMethod m : {CardMethod::None, CardMethod::Own, CardMethod::Consigned})
    cb_CardMethod->addItem(CardMethodName(m), static_cast<int>(m));
  cb_Vendor = ui::make<QComboBox>("cb_Vendor", grp_Card);
  cb_Vendor->addItems({QStringLiteral("ONOFF"), QStringLiteral("SMARTRO")});
  ed_CardKey = ui::make<QLineEdit>("ed_CardKey", grp_Card);
  ed_CardFee = ui::make<QLineEdit>("ed_CardFee", grp_Card);
  ed_CardFee->setFixedWidth(60);
  // Bound, but left out of fields_: whether the fee can be typed depends on the card method, which
  // layoutCard judges.
  binding_->bind(ed_CardFee, kSettingsPart, I::f_card_app_fee);
  ed_Consignee = ui::make<QLineEdit>("ed_Consignee", grp_Card);
  // Read-only because the text is a composed one, set by openFor or by a double click in the
  // merchant list, and is passed to the save as it stands.
  ed_Consignee->setReadOnly(true);
  lb_Fee = new QLabel(QStringLiteral("결재대행수수료"), grp_Card);
  row(gc, 0, QStringLiteral("카드결재 방법"), cb_CardMethod, QString(), cb_Vendor, QStringLiteral("카드결제사"));
  row(gc, 1, QStringLiteral("카드결재 Key"), ed_CardKey);
  gc->addWidget(lb_Fee, 2, 0);
  gc->addWidget(ed_CardFee, 2, 1);
  gc->addWidget(new QLabel(QStringLiteral("%"), grp_Card), 2, 2);
  row(gc, 3, QStringLiteral("결재대행사코드"), ed_Consignee);
  auto *btn_Consignee = ui::button("btn_Consignee", QStringLiteral("검색"), grp_Card);
  gc->addWidget(btn_Consignee, 3, 3);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btn_Edit = ui::button("btn_AddInfoEdit", QStringLiteral("수정"), this, buttons);
  btn_Close = ui::button("btn_AddInfoClose", QStringLiteral("닫기"), this, buttons);
  v->addLayout(buttons);

  // "회원사 검색": the possible card merchants.
  pan_Consignee = ui::make<QFrame>("pan_Consignee", this);
  // The list lies outside the layout, so chooseConsignee places it by hand over the sections.
  // Without a filled background they would show through.
  pan_Consignee->setFrameShape(QFrame::Panel);
  pan_Consignee->setAutoFillBackground(true);
  auto *pc = new QVBoxLayout(pan_Consignee);
  pc->addWidget(new QLabel(QStringLiteral("회원사 검색"), pan_Consignee));
  lst_Consignee = ui::make<QListWidget>("lst_Consignee", pan_Consignee);
  pc->addWidget(lst_Consignee);
  auto *btn_ConsigneeClose = ui::button("btn_ConsigneeClose", QStringLiteral("닫기"), pan_Consignee, pc);
  pan_Consignee->hide();

  connect(btn_Edit, &QPushButton::clicked, this, &MemberExtraPanel::btn_EditClick);
  connect(btn_Close, &QPushButton::clicked, this, &MemberExtraPanel::btn_CloseClick);
  // activated is emitted for a choice by the user, not for setCurrentIndex, so showRecord can
  // select the method without running layoutCard too early.
  connect(cb_CardMethod, &QComboBox::activated, this, [this] { layoutCard(); });
  // textEdited ignores setText, so the masked key put in by showRecord does not count as typed.
  connect(ed_CardKey, &QLineEdit::textEdited, this, [this] { keyTyped_ = true; });
  connect(btn_Consignee, &QPushButton::clicked, this, &MemberExtraPanel::chooseConsignee);
  connect(btn_ConsigneeClose, &QPushButton::clicked, pan_Consignee, &QWidget::hide);
  connect(lst_Consignee, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    ed_Consignee->setText(item->data(Qt::UserRole).toString());
    ed_CardFee->setText(item->data(Qt::UserRole + 1).toString());
    pan_Consignee->hide();
  });
}

// Reads into a separate RecordEditor, so the record on screen stays intact until the read has
// succeeded. A call during an edit is ignored, which protects unsaved input. The shared pointers
// carry the results from the job to the function that runs after it.
void MemberExtraPanel::openFor(const QString &comNo, const QString &comsNo, const QString &label) {
  if (record_.editing()) return;
  auto read = std::make_shared<RecordEditor>(MemberExtraRecord());
  auto found = std::make_shared<bool>(false);
  auto consignee = std::make_shared<QString>();
  jobs_.run(
      [read, found, consignee, comNo, comsNo](DbConnection &db) {
        *found = read->read(db, QStringLiteral("AddInfo"), MemberKey(comNo, comsNo)) && read->found();
        if (!*found) return;
        const QString appCom = read->text(kSettingsPart, I::f_card_app_com_no).trimmed();
        const QString appComs = read->text(kSettingsPart, I::f_card_app_coms_no).trimmed();
        // Only the consigned method needs the second lookup, for the merchant's label and fee
        // rate.
        if (CardMethodOf(read->text(kSettingsPart, I::f_card_smilepay_id), appCom, appComs) != CardMethod::Consigned)
          return;
        TCom_Info info;
        LoadCompanyEnv(db, appCom, appComs, info, App().FixedCompanyNumbers);
        // The merchant text then stays empty, and the fee from the record is left standing.
        if (!info.Loaded) return;
        // Text and fee travel in one string with a tab between them and are taken apart again
        // below. A rate of 2.5 goes over as "2.5"; without a card service it stays 0 and goes over
        // as "0.0".
        double fee = 0;
        if (CardPayments *cards = Services().cards) fee = cards->vendorOf(db, appCom, appComs).feeRate;
        *consignee = ConsigneeText(info.f_grp_no, appCom, appComs, info.ComLabel) + QLatin1Char('\t') +
                     QString::number(fee, 'f', 1);
      },
      [this, read, found, consignee, comNo, comsNo, label] {
        // A panel still open for an earlier company is closed rather than left beside a failed
        // choice.
        if (!*found) {
          hide();
          return;
        }
        record_ = *read;
        // Both numbers must be set before showRecord: applyState compares them with the user's
        // own, and layoutCard may write them to the record.
        comNo_ = comNo;
        comsNo_ = comsNo;
        lb_Title->setText(comNo + QLatin1Char('-') + comsNo + QLatin1Char(':') + label);
        showRecord();
        // Has to follow showRecord, whose binding_->show() fills the same fee field and would
        // overwrite the merchant's rate.
        ed_Consignee->setText(consignee->section(QLatin1Char('\t'), 0, 0));
        if (!consignee->isEmpty()) ed_CardFee->setText(consignee->section(QLatin1Char('\t'), 1, 1));
        // The size depends on the sections shown, so it is settled before centring. The top is
        // held at 0 to keep the title in view: a panel of 700 in a window of 600 would start at
        // -50.
        adjustSize();
        if (QWidget *w = parentWidget()) move((w->width() - width()) / 2, qMax(0, (w->height() - height()) / 2));
        show();
        raise();
      });
}

void MemberExtraPanel::showRecord() {
  binding_->show();
  // The field is about to show the mask again, so anything typed earlier no longer counts.
  keyTyped_ = false;
  const QString key = record_.text(kSettingsPart, I::f_card_smilepay_id);
  ed_CardKey->setText(MaskedCardKey(key));
  // findText gives -1 for a blank or unlisted vendor, and the first entry is selected instead.
  const int vendor = cb_Vendor->findText(record_.text(kSettingsPart, I::f_vendor).trimmed());
  cb_Vendor->setCurrentIndex(vendor < 0 ? 0 : vendor);
  const CardMethod m = CardMethodOf(key, record_.text(kSettingsPart, I::f_card_app_com_no),
                                    record_.text(kSettingsPart, I::f_card_app_coms_no));
  cb_CardMethod->setCurrentIndex(cb_CardMethod->findData(static_cast<int>(m)));
  lb_NoMonthly->setVisible(record_.text(kCompanyPart, C::f_monthly_YN).trimmed() == QLatin1String("02"));
  applyState();
}

// The order matters: setEditable treats the bound widgets alike, the loop narrows that by column
// and level, and layoutCard comes last to settle the fee field.
void MemberExtraPanel::applyState() {
  const bool editing = record_.editing();
  // Both numbers must match, so another branch under the same company number is not the user's
  // own.
  const bool own = comNo_ == user_.comNo && comsNo_ == user_.comsNo;
  binding_->setEditable(editing);
  for (const auto &[w, column] : fields_) {
    bool on = editing && ExtraColumnEditable(column, user_.level);
    // The running state of the user's own company stays locked, whatever the level allows.
    if (column == C::f_stat.name && own) on = false;
    w->setEnabled(on);
  }
  const bool association = ExtraAssociationSections(user_.level);
  grp_Outside->setVisible(association);
  grp_ShareOutside->setVisible(association);
  grp_Card->setVisible(association);
  // Disabling the group box disables what it contains, so the method, vendor, key and search
  // button need no entry in fields_.
  grp_Card->setEnabled(editing && association);
  btn_Edit->setText(editing ? QStringLiteral("저장") : QStringLiteral("수정"));
  btn_Close->setText(editing ? QStringLiteral("취소") : QStringLiteral("닫기"));
  layoutCard();
}

// Own shows vendor, key and fee; Consigned shows the fee and the merchant; None hides these
// fields.
void MemberExtraPanel::layoutCard() {
  const auto m = static_cast<CardMethod>(cb_CardMethod->currentData().toInt());
  const bool editing = record_.editing();
  const bool own = m == CardMethod::Own;
  const bool consigned = m == CardMethod::Consigned;
  cb_Vendor->setVisible(own);
  ed_CardKey->setVisible(own);
  ed_CardFee->setVisible(own || consigned);
  lb_Fee->setVisible(own || consigned);
  lb_Fee->setText(consigned ? QStringLiteral("결제위탁수수료") : QStringLiteral("결재대행수수료"));
  // With a consigned merchant the fee comes from the chosen entry and cannot be typed.
  ed_CardFee->setEnabled(own && editing);
  ed_Consignee->setVisible(consigned);
  // Own is expressed by the company's own numbers in the merchant columns, which CardMethodOf
  // reads. Outside an edit nothing is written, so merely showing a record does not change it.
  if (own && editing) {
    record_.setValue(kSettingsPart, I::f_card_app_com_no, comNo_);
    record_.setValue(kSettingsPart, I::f_card_app_coms_no, comsNo_);
  }
}

void MemberExtraPanel::chooseConsignee() {
  if (!record_.editing()) return;
  auto list = std::make_shared<QVector<ConsigneeEntry>>();
  const QString comNo = comNo_, comsNo = comsNo_;
  jobs_.run([list, comNo, comsNo](DbConnection &db) { *list = LoadConsignees(db, comNo, comsNo); },
            [this, list] {
              lst_Consignee->clear();
              for (const ConsigneeEntry &e : *list) {
                auto *item = new QListWidgetItem(e.listText(), lst_Consignee);
                // choiceText goes into the merchant field on a double click and the fee into the
                // field beside it; listText is just what the list displays.
                item->setData(Qt::UserRole, e.choiceText());
                item->setData(Qt::UserRole + 1, QString::number(e.fee, 'f', 1));
              }
              // Keeps 10 pixels from the edges and is at most 260 high: a panel height of 400
              // gives 260, one of 200 gives 180.
              pan_Consignee->setGeometry(10, 10, width() - 20, qMin(height() - 20, 260));
              pan_Consignee->show();
              pan_Consignee->raise();
            });
}

// Refused while a job runs, so that no second save starts and no edit begins on a record that a
// pending read is about to replace.
void MemberExtraPanel::btn_EditClick() {
  if (jobs_.busy()) return;
  if (!record_.editing()) {
    if (!record_.startEdit()) return;
    applyState();
    return;
  }
  // The job works on a copy of the record, and the widgets are read here, before it starts.
  auto editing = std::make_shared<RecordEditor>(record_);
  auto result = std::make_shared<ExtraSaved>();
  const auto method = static_cast<CardMethod>(cb_CardMethod->currentData().toInt());
  const QString consignee = ed_Consignee->text();
  const QString vendor = cb_Vendor->currentText();
  // Until the user types, the field holds the mask, which must not be stored as the key; an empty
  // key is passed instead.
  const QString key = keyTyped_ ? ed_CardKey->text() : QString();
  jobs_.run([editing, result, method, consignee, vendor,
             key](DbConnection &db) { *result = SaveMemberExtra(db, *editing, method, consignee, vendor, key); },
            [this, editing, result] {
              // Taken back before the result is looked at, so after a failure the record is in the
              // state the save left it in.
              record_ = *editing;
              if (!result->ok()) {
                // The edits stay on screen to be saved again or cancelled.
                ShowInfo(result->message, QString(), this);
                return;
              }
              // Masks the new key and leaves edit mode on screen before saved() is emitted, so a
              // listener finds record() up to date.
              showRecord();
              emit saved();
            });
}

// During an edit the click only drops the changes and the panel stays open; the next click closes
// it.
void MemberExtraPanel::btn_CloseClick() {
  if (record_.editing()) {
    record_.cancel();
    showRecord();
    return;
  }
  // As a child, the merchant list would reappear with the panel at the next show() if it were not
  // hidden itself.
  pan_Consignee->hide();
  hide();
}

}  // namespace drav
