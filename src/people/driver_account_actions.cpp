// The driver tab's account actions on the shown driver: the virtual account, the charge-balance
// adjustment, retirement and re-hire, the release of a taken PDA number, the identity-check stamp.
// Each runs its database work on the window's worker, keeps the sub-bar disabled meanwhile and reads
// the driver again when it is done.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/lookups/driver_lookups.h"
#include "core/session/company_scope.h"
#include "core/ui/prompt.h"
#include "people/driver_record_panel.h"
#include "people/driver_register_window.h"
#include "people/driver_search_bar.h"
#include "people/logic/driver_accounts.h"
#include "registers/list_grid.h"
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

QFrame *FloatingPanel(const char *name, const QString &title, QWidget *parent, QGridLayout *&grid) {
  auto *panel = ui::make<QFrame>(name, parent);
  panel->setFrameShape(QFrame::Box);
  panel->setAutoFillBackground(true);
  grid = new QGridLayout(panel);
  auto *caption = ui::label("", title, panel);
  caption->setStyleSheet(QStringLiteral("font-weight: bold"));
  grid->addWidget(caption, 0, 0, 1, 2);
  panel->hide();
  return panel;
}

}  // namespace

void Tfrm_DRAV2_User::buildAccountPanels() {
  QGridLayout *g = nullptr;
  panels.pan_DRV_ACC = FloatingPanel("panels.pan_DRV_ACC", QStringLiteral("기사 충전금 조정(입금/공제)"), TabSheet_Driver, g);
  panels.lbl_AccDriver = ui::label("panels.lbl_AccDriver", QString(), panels.pan_DRV_ACC);
  panels.ed_AccAmount = ui::make<QLineEdit>("panels.ed_AccAmount", panels.pan_DRV_ACC);
  panels.ed_AccAmount->setAlignment(Qt::AlignRight);
  panels.ed_AccMemo = ui::make<QLineEdit>("panels.ed_AccMemo", panels.pan_DRV_ACC);
  panels.ed_AccMemo->setMaxLength(40);
  g->addWidget(new QLabel(QStringLiteral("기사"), panels.pan_DRV_ACC), 1, 0);
  g->addWidget(panels.lbl_AccDriver, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("지급액"), panels.pan_DRV_ACC), 2, 0);
  g->addWidget(panels.ed_AccAmount, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("메모"), panels.pan_DRV_ACC), 3, 0);
  g->addWidget(panels.ed_AccMemo, 3, 1);
  g->addWidget(new QLabel(QStringLiteral("한글40자"), panels.pan_DRV_ACC), 4, 1);
  panels.btn_AccOk = ui::button("panels.btn_AccOk", QStringLiteral("OK"), panels.pan_DRV_ACC);
  panels.btn_AccCancel = ui::button("panels.btn_AccCancel", QStringLiteral("취소"), panels.pan_DRV_ACC);
  g->addWidget(panels.btn_AccOk, 5, 0);
  g->addWidget(panels.btn_AccCancel, 5, 1, Qt::AlignRight);
  panels.pan_DRV_ACC->setGeometry(420, 90, 340, 170);

  panels.pan_DRV_out = FloatingPanel("panels.pan_DRV_out", QStringLiteral("기사 퇴사처리"), TabSheet_Driver, g);
  g->addWidget(new QLabel(QStringLiteral("퇴사처리 하시겠습니까?"), panels.pan_DRV_out), 1, 0, 1, 2);
  int row = 2;
  for (auto [caption, label, name] : {std::tuple{"기사번호", &panels.lbl_OutDrvNo, "panels.lbl_OutDrvNo"},
                                      std::tuple{"성명", &panels.lbl_OutName, "panels.lbl_OutName"},
                                      std::tuple{"C/P", &panels.lbl_OutHp, "panels.lbl_OutHp"},
                                      std::tuple{"PDA", &panels.lbl_OutPda, "panels.lbl_OutPda"}}) {
    g->addWidget(new QLabel(QString::fromUtf8(caption), panels.pan_DRV_out), row, 0);
    *label = ui::label(name, QString(), panels.pan_DRV_out);
    g->addWidget(*label, row++, 1);
  }
  panels.ed_OutReason = ui::make<QLineEdit>("panels.ed_OutReason", panels.pan_DRV_out);
  panels.ed_OutReason->setMaxLength(50);
  g->addWidget(new QLabel(QStringLiteral("사유"), panels.pan_DRV_out), row, 0);
  g->addWidget(panels.ed_OutReason, row++, 1);
  panels.chk_OutForbid = ui::make<QCheckBox>("panels.chk_OutForbid", panels.pan_DRV_out);
  panels.chk_OutForbid->setText(QStringLiteral("타회사 입사 금지"));
  g->addWidget(panels.chk_OutForbid, row++, 1);
  panels.btn_OutOk = ui::button("panels.btn_OutOk", QStringLiteral("확인"), panels.pan_DRV_out);
  panels.btn_OutCancel = ui::button("panels.btn_OutCancel", QStringLiteral("취소"), panels.pan_DRV_out);
  g->addWidget(panels.btn_OutOk, row, 0);
  g->addWidget(panels.btn_OutCancel, row, 1, Qt::AlignRight);
  panels.pan_DRV_out->setGeometry(420, 90, 340, 230);

  panels.btn_DupRelease = ui::button("panels.btn_DupRelease", QStringLiteral("중복해제"), panels.pan_DUP);
  static_cast<QGridLayout *>(panels.pan_DUP->layout())->addWidget(panels.btn_DupRelease, 6, 1, Qt::AlignRight);

  connect(btn_VBankNew, &QPushButton::clicked, this, &Tfrm_DRAV2_User::XiButton1Click);
  connect(btn_VBankDel, &QPushButton::clicked, this, &Tfrm_DRAV2_User::XiButton2Click);
  connect(btn_Charge, &QPushButton::clicked, this, &Tfrm_DRAV2_User::btn_DrvAccClick);
  connect(panels.btn_AccOk, &QPushButton::clicked, this, &Tfrm_DRAV2_User::XiButton6Click);
  connect(panels.btn_AccCancel, &QPushButton::clicked, panels.pan_DRV_ACC, &QWidget::hide);
  connect(btn_Retire, &QPushButton::clicked, this, &Tfrm_DRAV2_User::btn_UserOutClick);
  connect(panels.btn_OutOk, &QPushButton::clicked, this, &Tfrm_DRAV2_User::XiButton18Click);
  connect(panels.btn_OutCancel, &QPushButton::clicked, this, [this] {
    panels.pan_DRV_out->hide();
    cxGrid1DBTableView1->setFocus();
  });
  connect(btn_ReJoin, &QPushButton::clicked, this, &Tfrm_DRAV2_User::btn_RECClick);
  connect(panels.btn_DupRelease, &QPushButton::clicked, this, &Tfrm_DRAV2_User::XiButton20Click);
  connect(recordPanel, &DriverRecordPanel::identityChecked, this, &Tfrm_DRAV2_User::btnJuminCompClick);
  // Leaving the driver-number edit: an ID that is no number is allowed, with a warning.
  connect(recordPanel, &DriverRecordPanel::idEntered, this, [this](const QString &id) {
    if (record_.editing() && !IsNumericDriverId(id)) ShowInfo(kDriverIdNotNumberText, QString(), this);
  });
}

void Tfrm_DRAV2_User::setSubBar(bool enabled) {
  for (QPushButton *b : {btn_ReJoin, btn_Retire, btn_Charge, btn_VBankNew, btn_VBankDel}) b->setEnabled(enabled);
}

void Tfrm_DRAV2_User::runAction(std::function<void(DbConnection &)> job, std::function<void()> done) {
  setSubBar(false);
  ++workerJobs_;
  worker_->run({DbTarget::of(db_)}, [job = std::move(job)](const QList<DbConnection *> &c) { job(*c.first()); }, this,
               [this, done = std::move(done)] {
                 --workerJobs_;
                 done();
                 emit actionDone();
               });
}

void Tfrm_DRAV2_User::reloadShown() {
  int row = cxGrid1DBTableView1->focusedRow();
  for (int i = 0; i < model_->rowCount(); ++i)
    if (model_->rows().value(i, driver_list::kNumber).toInt() == shownDrvNo_) row = i;
  loadRecord(row, false);
}

void Tfrm_DRAV2_User::showDuplicate(const PdaHolder &holder) {
  panels.lbl_DupCompany->setText(holder.company);
  panels.lbl_DupPhone->setText(holder.phone);
  panels.lbl_DupName->setText(holder.idName);
  panels.lbl_DupMobile->setText(holder.mobile);
  panels.lbl_DupPda->setText(holder.pda);
  panels.pan_DUP->raise();
  panels.pan_DUP->show();
}

void Tfrm_DRAV2_User::XiButton1Click() {
  HidePopups(1);
  if (!record_.found() || record_.editing()) return;
  if (!record_.text(kDriverPart, QUserExt::f_vbank_no).trimmed().isEmpty()) {
    ShowInfo(QStringLiteral("현재 등록되어 있는 가상계좌 번호를 먼저 삭제한 후 다시 시도하십시오."), QString(), this);
    return;
  }
  const int drvNo = shownDrvNo_;
  auto ok = std::make_shared<bool>(false);
  runAction([drvNo, ok](DbConnection &db) { *ok = CreateDriverVirtualAccount(db, drvNo); },
            [this, ok] {
              if (!*ok) ShowError(ErrorMessage(7, false), QString(), this);
              reloadShown();
            });
}

void Tfrm_DRAV2_User::XiButton2Click() {
  HidePopups(1);
  if (!record_.found() || record_.editing() || record_.text(kDriverPart, QUserExt::f_vbank_no).trimmed().isEmpty()) return;
  const int drvNo = shownDrvNo_;
  const QString duty = record_.text(kDriverPart, QUserExt::f_duty_cd).trimmed();
  auto ok = std::make_shared<bool>(false);
  runAction([drvNo, duty, ok](DbConnection &db) { *ok = DeleteDriverVirtualAccount(db, drvNo, duty); },
            [this, ok] {
              if (!*ok) ShowError(ErrorMessage(7, false), QString(), this);
              reloadShown();
            });
}

void Tfrm_DRAV2_User::btn_DrvAccClick() {
  if (!record_.found() || record_.editing()) return;
  if (!systemCompany() && !right(6)) return;
  HidePopups(1);
  panels.lbl_AccDriver->setText(record_.text(kPersonPart, QUser::f_user_ID).trimmed() + QLatin1Char(' ') +
                         record_.text(kPersonPart, QUser::f_user_nm).trimmed());
  panels.ed_AccAmount->setText(QStringLiteral("0"));
  panels.ed_AccMemo->clear();
  panels.pan_DRV_ACC->raise();
  panels.pan_DRV_ACC->show();
  panels.ed_AccAmount->setFocus();
  panels.ed_AccAmount->selectAll();
}

void Tfrm_DRAV2_User::XiButton6Click() {
  const std::optional<qint64> amount = ChargeAmount(panels.ed_AccAmount->text());
  if (!amount) {
    ShowInfo(kChargeAmountText, QString(), this);
    panels.ed_AccAmount->setFocus();
    return;
  }
  // The company's values; a driver of a company outside the user's list is not adjusted.
  const int index = shownCompanyIndex_;
  if (index < 0 || index >= App().ComInfoList.size() || index >= App().ComInitVals.size()) return;
  const bool virtualAccounts = App().ComInfoList[index].DrvVAcntYN;
  const qint64 companyLimit = App().ComInitVals[index].f_com_limit;
  const qint64 driverLimit = App().ComInitVals[index].f_drv_limit;
  const int drvNo = shownDrvNo_;
  DriverChargeText text;
  text.id = record_.text(kPersonPart, QUser::f_user_ID);
  text.name = record_.text(kPersonPart, QUser::f_user_nm);
  text.amount = *amount;
  text.userName = App().CurUser.f_user_nm;
  text.virtualAccounts = virtualAccounts;
  text.today = Clock::today();
  text.memo = panels.ed_AccMemo->text();
  const QString comNo = record_.text(kDriverPart, QUserExt::f_com_no).trimmed();
  const QString comsNo = record_.text(kDriverPart, QUserExt::f_coms_no).trimmed();
  auto info = std::make_shared<TDriver_Info>();
  auto read = std::make_shared<bool>(false);
  runAction([drvNo, info, read](DbConnection &db) { *read = LoadDriverInfo(db, drvNo, *info); },
            [=, this] {
              const ChargeCheck check = CheckDriverCharge(*amount, info->ComBalance.toWon(), info->f_drv_account,
                                                          virtualAccounts, companyLimit, driverLimit);
              if (!*read || check.step == ChargeStep::Refuse) {
                ShowInfo(*read ? check.message : ErrorMessage(7, false), QString(), this);
                showRecordButtons();
                return;
              }
              if (check.step == ChargeStep::Ask && !AskYesCancel(check.message, QString(), this)) {
                showRecordButtons();
                return;
              }
              const QString ledger = DriverChargeLedgerText(text);
              auto posted = std::make_shared<bool>(false);
              runAction([=](DbConnection &db) { *posted = PostDriverCharge(db, *amount, comNo, comsNo, drvNo, ledger); },
                        [this, posted] {
                          if (!*posted) ShowError(ErrorMessage(7, false), QString(), this);
                          HidePopups(1);
                          reloadShown();
                        });
            });
}

void Tfrm_DRAV2_User::btn_UserOutClick() {
  HidePopups(1);
  if (!record_.found() || record_.editing()) return;
  if (const std::optional<QString> refusal =
          LeaseRefusal(record_, settings_.phoneLessorName, settings_.phoneLessorTel)) {
    ShowInfo(*refusal, QString(), this);
    return;
  }
  panels.lbl_OutDrvNo->setText(QString::number(shownDrvNo_));
  panels.lbl_OutName->setText(record_.text(kPersonPart, QUser::f_user_nm).trimmed());
  panels.lbl_OutHp->setText(record_.text(kPersonPart, QUser::f_hp).trimmed());
  panels.lbl_OutPda->setText(record_.text(kDriverPart, QUserExt::f_pda).trimmed());
  panels.ed_OutReason->clear();
  panels.chk_OutForbid->setChecked(false);
  panels.pan_DRV_out->raise();
  panels.pan_DRV_out->show();
  panels.ed_OutReason->setFocus();
}

void Tfrm_DRAV2_User::XiButton18Click() {
  if (!record_.found() || record_.editing()) return;
  struct Retire {
    RecordEditor record;
    CheckAnswer openOrder = CheckAnswer::Unread;
    SaveOutcome saved;
  };
  auto job = std::make_shared<Retire>(Retire{record_, CheckAnswer::Unread, {}});
  const QString reason = panels.ed_OutReason->text();
  const bool forbid = panels.chk_OutForbid->isChecked();
  const QDateTime now = Clock::now();
  const QString user = App().CurUser.f_user_nm;
  const int drvNo = shownDrvNo_;
  runAction(
      [job, reason, forbid, now, user, drvNo](DbConnection &db) {
        // A driver who still holds an order of today cannot leave, as at the save.
        job->openOrder = HasOpenOrder(db, drvNo, now.date());
        if (job->openOrder != CheckAnswer::No) return;
        job->record.startEdit();
        ApplyRetirement(job->record, reason, forbid, now.date());
        job->saved = job->record.save(db, QStringLiteral("frm_DRAV2_User.XiButton18Click"));
        // The memo tells of a retirement that happened.
        if (job->saved.ok()) AddJoinLeaveMemo(db, job->record, false, user, now);
      },
      [this, job] {
        if (job->openOrder == CheckAnswer::Unread) {
          ShowDbConnectFailure();  // not known whether he holds an order: he stays
          showRecordButtons();
          return;
        }
        if (job->openOrder == CheckAnswer::Yes) {
          ShowInfo(QStringLiteral("현재 기사가 오더를 갖고 있으므로 퇴사시킬 수 없습니다."), QString(), this);
          showRecordButtons();
          return;
        }
        panels.pan_DRV_out->hide();
        if (!job->saved.ok()) ShowError(ErrorMessage(7, false), QString(), this);
        XiButton11Click();
      });
}

void Tfrm_DRAV2_User::btn_RECClick() {
  HidePopups(1);
  if (!record_.found() || record_.editing()) return;
  const QString pda = record_.text(kDriverPart, QUserExt::f_pda).trimmed();
  const QString duty = record_.text(kDriverPart, QUserExt::f_duty_cd).trimmed();
  if (pda.isEmpty() && duty == kDriverDuty) {
    ShowInfo(QStringLiteral("PDA 번호를 확인하세요."), QString(), this);
    recordPanel->field(DriverField::Pda)->setFocus();
    return;
  }
  struct Rehire {
    RecordEditor record;
    std::optional<PdaHolder> holder;
    bool idTaken = false;
    bool unread = false;  // a check could not read
    SaveOutcome saved;
  };
  auto job = std::make_shared<Rehire>(Rehire{record_, std::nullopt, false, false, {}});
  const bool checkPda = record_.text(kDriverPart, QUserExt::f_dev_gubun).trimmed() != QLatin1String("00");
  const QDateTime now = Clock::now();
  const QString user = App().CurUser.f_user_nm;
  const int drvNo = shownDrvNo_;
  const QString comNo = record_.text(kPersonPart, QUser::f_com_no).trimmed();
  const QString comsNo = record_.text(kPersonPart, QUser::f_coms_no).trimmed();
  const QString id = record_.text(kPersonPart, QUser::f_user_ID).trimmed();
  runAction(
      [=](DbConnection &db) {
        PdaHolder holder;
        const CheckAnswer pdaTaken =
            checkPda ? IsPdaTaken(db, QString(pda).remove(QLatin1Char(':')), duty, drvNo, &holder) : CheckAnswer::No;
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
        ApplyRehire(job->record, now.date());
        job->saved = job->record.save(db, QStringLiteral("frm_DRAV2_User.btn_RECClick"));
        if (job->saved.ok()) AddJoinLeaveMemo(db, job->record, true, user, now);
      },
      [this, job] {
        if (job->unread) {
          ShowDbConnectFailure();  // nothing checked, nothing written
          showRecordButtons();
          return;
        }
        if (job->holder) {
          showDuplicate(*job->holder);
          ShowInfo(QStringLiteral("이미 등록된 PDA 번호입니다."), QString(), this);
          showRecordButtons();
          return;
        }
        if (job->idTaken) {
          ShowInfo(QStringLiteral("기사번호가 중복되었습니다.\r\r다른 번호를 사용하십시오."), QString(), this);
          showRecordButtons();
          return;
        }
        if (!job->saved.ok()) ShowError(ErrorMessage(7, false), QString(), this);
        XiButton11Click();
        cxGrid1DBTableView1->setFocus();
      });
}

void Tfrm_DRAV2_User::XiButton20Click() {
  const QString number = panels.lbl_DupPda->text().trimmed();
  if (number.isEmpty()) return;
  runAction([number](DbConnection &db) { ReleaseDuplicateNumber(db, number); },
            [this] {
              panels.pan_DUP->hide();
              showRecordButtons();
            });
}

void Tfrm_DRAV2_User::btnJuminCompClick() {
  if (!record_.editing()) return;
  record_.setValue(kDriverPart, QUserExt::f_ssno_chk_date, Clock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

}  // namespace drav
