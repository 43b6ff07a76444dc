/*
 * Each database action on a driver follows one path: the click checks the shown record, copies
 * what the work needs into locals, passes a job to the host and handles the outcome in the
 * callback. Job and callback share their results through a shared_ptr, because both can outlive
 * the click handler. Charge and retirement first open a panel and write only on its confirm
 * button, while re-hire starts at once. Checks that need the database run before the write, and an
 * unreadable answer stops the action just as a refusal does. Once a write has been tried, the host
 * reads the driver or the list again, whether or not it succeeded.
 */
#include "people/driver_account_actions.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/lookups/driver_lookups.h"
#include "core/session/company_scope.h"
#include "core/ui/prompt.h"
#include "people/logic/driver_accounts.h"
#include "people/logic/driver_search.h"
#include "shell/logic/db_outage_notice.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace drav {

namespace {

// The caption fills row 0 across both columns, so callers place their own fields from row 1 on, in
// the grid handed back through `grid`. The panel is returned hidden and belongs to its Qt parent.
QFrame *FloatingPanel(const char *name, const QString &title, QWidget *parent, QGridLayout *&grid) {
  auto *panel = ui::make<QFrame>(name, parent);
  panel->setFrameShape(QFrame::Box);
  // The panel floats over other widgets of the tab; without its own background they would show
  // through.
  panel->setAutoFillBackground(true);
  grid = new QGridLayout(panel);
  auto *caption = ui::label("", title, panel);
  caption->setStyleSheet(QStringLiteral("font-weight: bold"));
  grid->addWidget(caption, 0, 0, 1, 2);
  panel->hide();
  return panel;
}

}  // namespace

// The object is a child of the window while the panels are children of the tab. Both build methods
// must run before the connects, which use the buttons they create, and the duplicate panel must
// come first because buildAccountPanels adds the release button to it.
DriverAccountActions::DriverAccountActions(DriverAccountHost &host, QWidget *window, QWidget *tab,
                                           const QString &lessorName, const QString &lessorTel)
    : QObject(window), host_(host), window_(window), lessorName_(lessorName), lessorTel_(lessorTel) {
  buildDuplicatePanel(tab);
  buildAccountPanels(tab);
  connect(btn_AccOk, &QPushButton::clicked, this, &DriverAccountActions::XiButton6Click);
  connect(btn_AccCancel, &QPushButton::clicked, pan_DRV_ACC, &QWidget::hide);
  connect(btn_OutOk, &QPushButton::clicked, this, &DriverAccountActions::XiButton18Click);
  // Unlike the cancel of the charge panel, this one also gives the focus back to the list.
  connect(btn_OutCancel, &QPushButton::clicked, this, [this] {
    pan_DRV_out->hide();
    host_.focusAccountList();
  });
  connect(btn_DupRelease, &QPushButton::clicked, this, &DriverAccountActions::XiButton20Click);
}

// Only hides: the texts stay in the fields until the next opening fills them again.
void DriverAccountActions::hidePanels() {
  for (QWidget *panel : {pan_DUP, pan_DRV_ACC, pan_DRV_out}) panel->hide();
}

void DriverAccountActions::buildDuplicatePanel(QWidget *tab) {
  pan_DUP = ui::make<QFrame>("panels.pan_DUP", tab);
  pan_DUP->setFrameShape(QFrame::Box);
  pan_DUP->setAutoFillBackground(true);
  auto *g = new QGridLayout(pan_DUP);
  auto *title = ui::label("", QStringLiteral("중복 확인"), pan_DUP);
  g->addWidget(title, 0, 0);
  btn_DupClose = ui::button("panels.btn_DupClose", QStringLiteral("닫기"), pan_DUP);
  g->addWidget(btn_DupClose, 0, 1, Qt::AlignRight);
  int row = 1;
  // Each entry carries the address of a label member, so the loop can create the label and store
  // it in one go. The five captions take rows 1 to 5, which leaves row 6 for the release button.
  for (auto [caption, label, name] : {std::tuple{"회사명", &lbl_DupCompany, "panels.lbl_DupCompany"},
                                      std::tuple{"대표전화", &lbl_DupPhone, "panels.lbl_DupPhone"},
                                      std::tuple{"성명", &lbl_DupName, "panels.lbl_DupName"},
                                      std::tuple{"휴대전화", &lbl_DupMobile, "panels.lbl_DupMobile"},
                                      std::tuple{"PDA", &lbl_DupPda, "panels.lbl_DupPda"}}) {
    g->addWidget(new QLabel(QString::fromUtf8(caption), pan_DUP), row, 0);
    *label = ui::label(name, QString(), pan_DUP);
    g->addWidget(*label, row++, 1);
  }
  // The panel is in no layout of the tab, so its place and size are fixed here.
  pan_DUP->setGeometry(300, 120, 320, 170);
  pan_DUP->hide();
  connect(btn_DupClose, &QPushButton::clicked, pan_DUP, &QWidget::hide);
}

void DriverAccountActions::buildAccountPanels(QWidget *tab) {
  QGridLayout *g = nullptr;
  pan_DRV_ACC = FloatingPanel("panels.pan_DRV_ACC", QStringLiteral("기사 충전금 조정(입금/공제)"), tab, g);
  lbl_AccDriver = ui::label("panels.lbl_AccDriver", QString(), pan_DRV_ACC);
  ed_AccAmount = ui::make<QLineEdit>("panels.ed_AccAmount", pan_DRV_ACC);
  ed_AccAmount->setAlignment(Qt::AlignRight);
  ed_AccMemo = ui::make<QLineEdit>("panels.ed_AccMemo", pan_DRV_ACC);
  // The limit counts UTF-16 units, so a Hangul syllable counts as one, in line with the hint shown
  // below the field.
  ed_AccMemo->setMaxLength(40);
  g->addWidget(new QLabel(QStringLiteral("기사"), pan_DRV_ACC), 1, 0);
  g->addWidget(lbl_AccDriver, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("지급액"), pan_DRV_ACC), 2, 0);
  g->addWidget(ed_AccAmount, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("메모"), pan_DRV_ACC), 3, 0);
  g->addWidget(ed_AccMemo, 3, 1);
  g->addWidget(new QLabel(QStringLiteral("한글40자"), pan_DRV_ACC), 4, 1);
  btn_AccOk = ui::button("panels.btn_AccOk", QStringLiteral("OK"), pan_DRV_ACC);
  btn_AccCancel = ui::button("panels.btn_AccCancel", QStringLiteral("취소"), pan_DRV_ACC);
  g->addWidget(btn_AccOk, 5, 0);
  g->addWidget(btn_AccCancel, 5, 1, Qt::AlignRight);
  pan_DRV_ACC->setGeometry(420, 90, 340, 170);

  pan_DRV_out = FloatingPanel("panels.pan_DRV_out", QStringLiteral("기사 퇴사처리"), tab, g);
  g->addWidget(new QLabel(QStringLiteral("퇴사처리 하시겠습니까?"), pan_DRV_out), 1, 0, 1, 2);
  int row = 2;
  // The four labels take rows 2 to 5 and `row` runs on from there: the reason lands in row 6, the
  // check box in 7 and the buttons in 8. A further label moves the rest down by itself.
  for (auto [caption, label, name] :
       {std::tuple{"기사번호", &lbl_OutDrvNo, "panels.lbl_OutDrvNo"},
        std::tuple{"성명", &lbl_OutName, "panels.lbl_OutName"}, std::tuple{"C/P", &lbl_OutHp, "panels.lbl_OutHp"},
        std::tuple{"PDA", &lbl_OutPda, "panels.lbl_OutPda"}}) {
    g->addWidget(new QLabel(QString::fromUtf8(caption), pan_DRV_out), row, 0);
    *label = ui::label(name, QString(), pan_DRV_out);
    g->addWidget(*label, row++, 1);
  }
  ed_OutReason = ui::make<QLineEdit>("panels.ed_OutReason", pan_DRV_out);
  ed_OutReason->setMaxLength(50);
  g->addWidget(new QLabel(QStringLiteral("사유"), pan_DRV_out), row, 0);
  g->addWidget(ed_OutReason, row++, 1);
  chk_OutForbid = ui::make<QCheckBox>("panels.chk_OutForbid", pan_DRV_out);
  chk_OutForbid->setText(QStringLiteral("타회사 입사 금지"));
  g->addWidget(chk_OutForbid, row++, 1);
  btn_OutOk = ui::button("panels.btn_OutOk", QStringLiteral("확인"), pan_DRV_out);
  btn_OutCancel = ui::button("panels.btn_OutCancel", QStringLiteral("취소"), pan_DRV_out);
  g->addWidget(btn_OutOk, row, 0);
  g->addWidget(btn_OutCancel, row, 1, Qt::AlignRight);
  // Same top left corner as the charge panel, so one would cover the other; each is raised when it
  // is opened.
  pan_DRV_out->setGeometry(420, 90, 340, 230);

  btn_DupRelease = ui::button("panels.btn_DupRelease", QStringLiteral("중복해제"), pan_DUP);
  // The cast holds because buildDuplicatePanel gave the panel a QGridLayout; another layout type
  // there would break this line.
  static_cast<QGridLayout *>(pan_DUP->layout())->addWidget(btn_DupRelease, 6, 1, Qt::AlignRight);
}

// The number label is more than display: XiButton20Click reads the number to release from it, so
// it must hold the bare number with no caption or unit.
void DriverAccountActions::showDuplicate(const PdaHolder &holder) {
  lbl_DupCompany->setText(holder.company);
  lbl_DupPhone->setText(holder.phone);
  lbl_DupName->setText(holder.idName);
  lbl_DupMobile->setText(holder.mobile);
  lbl_DupPda->setText(holder.pda);
  pan_DUP->raise();
  pan_DUP->show();
}

// Creates an account only for a found record that is not being edited and has no account number
// yet. The pop-ups are hidden before these checks, so a refused click closes them too.
void DriverAccountActions::XiButton1Click() {
  const RecordEditor &record = host_.accountRecord();
  host_.hideAccountPopups();
  if (!record.found() || record.editing()) return;
  if (!record.text(kDriverPart, QUserExt::f_vbank_no).trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("현재 등록되어 있는 가상계좌 번호를 먼저 삭제한 후 다시 시도하십시오."), QString(),
             window_);
    return;
  }
  // Copied before the job starts, so the worker touches neither the record nor the widgets.
  const int drvNo = host_.accountDriverNo();
  auto ok = std::make_shared<bool>(false);
  host_.runAccountJob([drvNo, ok](DbConnection &db) { *ok = CreateDriverVirtualAccount(db, drvNo); },
                      [this, ok] {
                        if (!*ok) ShowError(ErrorMessage(7, false), QString(), window_);
                        // Read again after a failure as well, so that the record shows what the
                        // database holds.
                        host_.reloadAccountDriver();
                      });
}

// The counterpart of XiButton1Click with the opposite condition: without an account number there
// is nothing to delete, and the click ends without a message.
void DriverAccountActions::XiButton2Click() {
  const RecordEditor &record = host_.accountRecord();
  host_.hideAccountPopups();
  if (!record.found() || record.editing() || record.text(kDriverPart, QUserExt::f_vbank_no).trimmed().isEmpty()) return;
  const int drvNo = host_.accountDriverNo();
  // The duty code goes to the deletion along with the driver number, so it too is copied before
  // the job.
  const QString duty = record.text(kDriverPart, QUserExt::f_duty_cd).trimmed();
  auto ok = std::make_shared<bool>(false);
  host_.runAccountJob([drvNo, duty, ok](DbConnection &db) { *ok = DeleteDriverVirtualAccount(db, drvNo, duty); },
                      [this, ok] {
                        if (!*ok) ShowError(ErrorMessage(7, false), QString(), window_);
                        host_.reloadAccountDriver();
                      });
}

// Only fills and opens the panel; XiButton6Click does the posting. Here the checks come before the
// pop-ups are hidden, so a refused click leaves the open ones as they are.
void DriverAccountActions::btn_DrvAccClick() {
  const RecordEditor &record = host_.accountRecord();
  if (!record.found() || record.editing()) return;
  if (!host_.chargeAllowed()) return;
  host_.hideAccountPopups();
  lbl_AccDriver->setText(record.text(kPersonPart, QUser::f_user_ID).trimmed() + QLatin1Char(' ') +
                         record.text(kPersonPart, QUser::f_user_nm).trimmed());
  ed_AccAmount->setText(QStringLiteral("0"));
  ed_AccMemo->clear();
  pan_DRV_ACC->raise();
  pan_DRV_ACC->show();
  ed_AccAmount->setFocus();
  // With the 0 selected the first key replaces it: typing 5 gives 5, not 05.
  ed_AccAmount->selectAll();
}

// Runs two jobs in a row. The first reads the driver's current balance, its callback checks the
// amount against that and the company's limits and asks if needed, and only then does the second
// job post. All inputs are taken before the first job, so the amount checked is the amount posted
// even if the fields change meanwhile.
void DriverAccountActions::XiButton6Click() {
  const RecordEditor &record = host_.accountRecord();
  const std::optional<qint64> amount = ChargeAmount(ed_AccAmount->text());
  if (!amount) {
    ShowInfo(kChargeAmountText, QString(), window_);
    ed_AccAmount->setFocus();
    return;
  }
  // The company's values; a driver of a company outside the user's list is not adjusted.
  const int index = host_.accountCompanyIndex();
  // One index serves both lists, so it must lie inside each: index 3 with lists of 5 and 3 entries
  // stops here, before the second list is read out of range.
  if (index < 0 || index >= App().ComInfoList.size() || index >= App().ComInitVals.size()) return;
  const bool virtualAccounts = App().ComInfoList[index].DrvVAcntYN;
  const qint64 companyLimit = App().ComInitVals[index].f_com_limit;
  const qint64 driverLimit = App().ComInitVals[index].f_drv_limit;
  const int drvNo = host_.accountDriverNo();
  // Filled at the click, so the ledger text carries the day of the click however long the question
  // below stays open.
  DriverChargeText text;
  text.id = record.text(kPersonPart, QUser::f_user_ID);
  text.name = record.text(kPersonPart, QUser::f_user_nm);
  text.amount = *amount;
  text.userName = App().CurUser.f_user_nm;
  text.virtualAccounts = virtualAccounts;
  text.today = Clock::today();
  text.memo = ed_AccMemo->text();
  const QString comNo = record.text(kDriverPart, QUserExt::f_com_no).trimmed();
  const QString comsNo = record.text(kDriverPart, QUserExt::f_coms_no).trimmed();
  auto info = std::make_shared<TDriver_Info>();
  auto read = std::make_shared<bool>(false);
  host_.runAccountJob(
      [drvNo, info, read](DbConnection &db) { *read = LoadDriverInfo(db, drvNo, *info); },
      [=, this] {
        // Worked out even if the read failed; the result is then ignored, because the next
        // condition looks at `read` first.
        const ChargeCheck check = CheckDriverCharge(*amount, info->ComBalance.toWon(), info->f_drv_account,
                                                    virtualAccounts, companyLimit, driverLimit);
        // A failed read takes the same exit as a refusal, with the general error text in place of
        // the check's own, so nothing is posted on an unknown balance.
        if (!*read || check.step == ChargeStep::Refuse) {
          ShowInfo(*read ? check.message : ErrorMessage(7, false), QString(), window_);
          host_.showAccountButtons();
          return;
        }
        // Only this step needs a question. Cancel leaves without posting, and a check that neither
        // refuses nor asks goes straight on.
        if (check.step == ChargeStep::Ask && !AskYesCancel(check.message, QString(), window_)) {
          host_.showAccountButtons();
          return;
        }
        const QString ledger = DriverChargeLedgerText(text);
        auto posted = std::make_shared<bool>(false);
        // Started from the first job's callback, so the prompts run between the two jobs and not
        // on the worker.
        host_.runAccountJob(
            [=](DbConnection &db) { *posted = PostDriverCharge(db, *amount, comNo, comsNo, drvNo, ledger); },
            [this, posted] {
              if (!*posted) ShowError(ErrorMessage(7, false), QString(), window_);
              host_.hideAccountPopups();
              host_.reloadAccountDriver();
            });
      });
}

// Opens the panel and writes nothing; the retirement itself is XiButton18Click. A driver for whom
// LeaseRefusal gives a text gets that text and no panel.
void DriverAccountActions::btn_UserOutClick() {
  const RecordEditor &record = host_.accountRecord();
  host_.hideAccountPopups();
  if (!record.found() || record.editing()) return;
  if (const std::optional<QString> refusal = LeaseRefusal(record, lessorName_, lessorTel_)) {
    ShowInfo(*refusal, QString(), window_);
    return;
  }
  lbl_OutDrvNo->setText(QString::number(host_.accountDriverNo()));
  lbl_OutName->setText(record.text(kPersonPart, QUser::f_user_nm).trimmed());
  lbl_OutHp->setText(record.text(kPersonPart, QUser::f_hp).trimmed());
  lbl_OutPda->setText(record.text(kDriverPart, QUserExt::f_pda).trimmed());
  // Cleared at each opening, so that the reason and the ban entered for one driver do not carry
  // over to the next.
  ed_OutReason->clear();
  chk_OutForbid->setChecked(false);
  pan_DRV_out->raise();
  pan_DRV_out->show();
  ed_OutReason->setFocus();
}

// The record is checked again, since its state may have changed while the panel was open. The job
// then works in a fixed order: open order, changes, save, memo.
void DriverAccountActions::XiButton18Click() {
  const RecordEditor &record = host_.accountRecord();
  if (!record.found() || record.editing()) return;
  // Holds its own copy of the record, so the shown one is neither changed nor put into editing by
  // the job. `openOrder` starts as Unread, so without an answer the driver stays.
  struct Retire {
    RecordEditor record;
    CheckAnswer openOrder = CheckAnswer::Unread;
    SaveOutcome saved;
    std::optional<QString> unmarked;
  };
  auto job = std::make_shared<Retire>(Retire{record, CheckAnswer::Unread, {}, {}});
  const QString reason = ed_OutReason->text();
  const bool forbid = chk_OutForbid->isChecked();
  const QDateTime now = Clock::now();
  const QString user = App().CurUser.f_user_nm;
  const int drvNo = host_.accountDriverNo();
  host_.runAccountJob(
      [job, reason, forbid, now, user, drvNo](DbConnection &db) {
        // A driver who still holds an order of today cannot leave, as at the save.
        job->openOrder = HasOpenOrder(db, drvNo, now.date());
        // Yes and Unread both stop here; only a definite No lets the retirement go on.
        if (job->openOrder != CheckAnswer::No) return;
        job->record.startEdit();
        ApplyRetirement(job->record, reason, forbid, now.date());
        // Worked out from the changed copy, and only without the ban; with the box ticked it stays
        // empty and no notice is shown.
        if (!forbid) job->unmarked = UnmarkedNumbersNotice(job->record);
        job->saved = job->record.save(db, QStringLiteral("frm_DRAV2_User.XiButton18Click"));
        // The memo tells of a retirement that happened.
        if (job->saved.ok()) AddJoinLeaveMemo(db, job->record, false, user, now);
      },
      [this, job] {
        if (job->openOrder == CheckAnswer::Unread) {
          ShowDbConnectFailure();  // not known whether he holds an order: he stays
          host_.showAccountButtons();
          return;
        }
        if (job->openOrder == CheckAnswer::Yes) {
          ShowInfo(QStringLiteral("현재 기사가 오더를 갖고 있으므로 퇴사시킬 수 없습니다."), QString(), window_);
          host_.showAccountButtons();
          return;
        }
        // Both refusals return above, so this handler closes the panel only after a save was
        // tried.
        pan_DRV_out->hide();
        // The error comes first: the notice belongs to a retirement that was written and would
        // mislead after a failed save.
        if (!job->saved.ok())
          ShowError(ErrorMessage(7, false), QString(), window_);
        else if (job->unmarked)
          ShowInfo(*job->unmarked, QString(), window_);
        host_.searchAccountList();
      });
}

// Re-hires without a panel. The PDA number and then the driver ID are checked on the worker, in
// the same job as the save, and the first answer other than No ends the job unwritten.
void DriverAccountActions::btn_RECClick() {
  const RecordEditor &record = host_.accountRecord();
  host_.hideAccountPopups();
  if (!record.found() || record.editing()) return;
  const QString pda = record.text(kDriverPart, QUserExt::f_pda).trimmed();
  const QString duty = record.text(kDriverPart, QUserExt::f_duty_cd).trimmed();
  // A blank number stops only this duty; a record with another duty code goes on without one.
  if (pda.isEmpty() && duty == kDriverDuty) {
    ShowInfo(QStringLiteral("PDA 번호를 확인하세요."), QString(), window_);
    host_.focusAccountPda();
    return;
  }
  struct Rehire {
    RecordEditor record;
    std::optional<PdaHolder> holder;
    bool idTaken = false;
    bool unread = false;  // a check could not read
    SaveOutcome saved;
  };
  auto job = std::make_shared<Rehire>(Rehire{record, std::nullopt, false, false, {}});
  // For device code 00 the PDA check is skipped and counts as No.
  const bool checkPda = record.text(kDriverPart, QUserExt::f_dev_gubun).trimmed() != QLatin1String("00");
  const QDateTime now = Clock::now();
  const QString user = App().CurUser.f_user_nm;
  const int drvNo = host_.accountDriverNo();
  const QString comNo = record.text(kPersonPart, QUser::f_com_no).trimmed();
  const QString comsNo = record.text(kPersonPart, QUser::f_coms_no).trimmed();
  const QString id = record.text(kPersonPart, QUser::f_user_ID).trimmed();
  host_.runAccountJob(
      [=](DbConnection &db) {
        PdaHolder holder;
        // Colons are taken out for the lookup only, so 12:34 is searched as 1234 while the record
        // keeps its text.
        const CheckAnswer pdaTaken =
            checkPda ? IsPdaTaken(db, QString(pda).remove(QLatin1Char(':')), duty, drvNo, &holder) : CheckAnswer::No;
        // Yes fills `holder` and Unread sets `unread`, never both, and the ID check is not run.
        // The callback can therefore tell the reason from which field is set.
        if (pdaTaken != CheckAnswer::No) {
          job->unread = pdaTaken == CheckAnswer::Unread;
          if (!job->unread) job->holder = holder;
          return;
        }
        const CheckAnswer idTaken = IsDriverIdTaken(db, comNo, comsNo, drvNo, id);
        if (idTaken != CheckAnswer::No) {
          job->unread = idTaken == CheckAnswer::Unread;
          job->idTaken = !job->unread;
          return;
        }
        job->record.startEdit();
        // One moment, taken at the click, dates both the record and the memo, so they agree even
        // if the job runs past midnight.
        ApplyRehire(job->record, now.date());
        job->saved = job->record.save(db, QStringLiteral("frm_DRAV2_User.btn_RECClick"));
        if (job->saved.ok()) AddJoinLeaveMemo(db, job->record, true, user, now);
      },
      [this, job] {
        // The three stops are tested before the save's outcome, because a job ended by a check
        // never reached the save and its `saved` says nothing.
        if (job->unread) {
          ShowDbConnectFailure();  // nothing checked, nothing written
          host_.showAccountButtons();
          return;
        }
        if (job->holder) {
          // Shown before the message, so the holder can be read while the message is open.
          showDuplicate(*job->holder);
          ShowInfo(QStringLiteral("이미 등록된 PDA 번호입니다."), QString(), window_);
          host_.showAccountButtons();
          return;
        }
        if (job->idTaken) {
          ShowInfo(QStringLiteral("기사번호가 중복되었습니다.\r\r다른 번호를 사용하십시오."), QString(), window_);
          host_.showAccountButtons();
          return;
        }
        if (!job->saved.ok()) ShowError(ErrorMessage(7, false), QString(), window_);
        host_.searchAccountList();
        host_.focusAccountList();
      });
}

// Releases the number shown in the panel, not the one in the record. Before showDuplicate has
// filled the label it is empty and the click does nothing. The re-hire or save that met the number
// is not repeated here.
void DriverAccountActions::XiButton20Click() {
  const QString number = lbl_DupPda->text().trimmed();
  if (number.isEmpty()) return;
  auto released = std::make_shared<bool>(false);
  host_.runAccountJob([number, released](DbConnection &db) { *released = ReleaseDuplicateNumber(db, number); },
                      [this, released] {
                        host_.showAccountButtons();
                        // On failure the panel stays open with the holder; only a release that
                        // worked closes it.
                        if (!*released) {
                          ShowInfo(kReleaseNoRoomText, QString(), window_);
                          return;
                        }
                        pan_DUP->hide();
                      });
}

}  // namespace drav
