/*
 * Saves a driver from the register as one guarded sequence. SaveDriver runs the checks in a fixed
 * order, adjusts the open record to fit the chosen state and vehicle, and then hands both rows to
 * the record editor's save. Callbacks given to that save draw a new driver's numbers or write an
 * existing driver's change log. The small query functions answer yes, no or unread, and an unread
 * answer ends the save as an outage instead of passing as "free". The card request goes to the
 * second database only after the save has succeeded.
 */
#include "people/logic/driver_save.h"

#include "people/logic/driver_accounts.h"

#include "core/codes/code_tables.h"
#include "core/db/column_list.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/user_tables.h"
#include "core/lookups/customer_lookups.h"
#include "core/session/company_scope.h"

namespace drav {

namespace {

const QString kSaveLabel = QStringLiteral("frm_DRAV2_User.btn_SVClick");
// The state code that turns a save into a retirement: it triggers the open-order check, requires a
// leaving date and marks the driver's numbers as released.
const QString kRetiredStatus = QStringLiteral("02");

// Takes the result so far by value, so notices or a PDA holder already collected still reach the
// window. Callers that have collected nothing leave it out.
DriverSaveResult Stop(DriverField focus, const QString &message, DriverSaveResult r = {}) {
  r.outcome = SaveOutcome::refused(message);
  r.focus = focus;
  return r;
}

// A check could not read: the save stops as an outage.
DriverSaveResult Unread(DriverSaveResult r) {
  r.outcome = UnreadOutcome();
  r.unreachable = true;
  return r;
}

}  // namespace

// The code is the index into the names and must be exactly two characters from "00" to "08": "03"
// gives "1.4톤", while "3", "09" or an empty code falls back to "02" and "1톤". The order of the
// names therefore must not change.
CarName CarNameOfCode(const QString &carCode) {
  static const char *const kNames[] = {"다마스", "라보", "1톤", "1.4톤", "2.5톤", "5톤", "승합밴", "3.5톤", "8톤"};
  const QString code = carCode.trimmed();
  bool ok = false;
  const int n = code.toInt(&ok);
  if (ok && code.size() == 2 && n >= 0 && n <= 8) return {code, QString::fromUtf8(kNames[n])};
  return {QStringLiteral("02"), QStringLiteral("1톤")};
}

// The user and company rows are inner-joined, so a driver row lacking either is not found as a
// holder. One row is enough for the answer, hence the limit of 1.
CheckAnswer IsPdaTaken(DbConnection &db, const QString &pda, const QString &duty, int drvNo, PdaHolder *holder) {
  const Dialect d = db.dialect();
  using E = QUserExt;
  using U = QUser;
  using C = QCompany;
  QString sql = QStringLiteral("SELECT %1%2, %3, %4 FROM %5 e")
                    .arg(d.top(1), ColumnList({C::f_com_nm, C::f_coms_nm, C::f_tel}, QStringLiteral("c")),
                         ColumnList({U::f_user_ID, U::f_user_nm, U::f_hp}, QStringLiteral("u")),
                         ColumnList({E::f_pda}, QStringLiteral("e")), E::def().table) +
                QStringLiteral(" JOIN %1 u ON u.%2 = e.%2 AND u.%3 = e.%3 AND u.%4 = e.%4")
                    .arg(U::def().table, U::f_com_no.name, U::f_coms_no.name, U::f_user_no.name) +
                QStringLiteral(" JOIN %1 c ON c.%2 = e.%2 AND c.%3 = e.%3")
                    .arg(C::def().table, C::f_com_no.name, C::f_coms_no.name) +
                QStringLiteral(" WHERE e.%1 = ? AND e.%2 = ?").arg(E::f_pda.name, E::f_duty_cd.name);
  QVariantList values{pda.trimmed(), duty};
  // The own row is left out, or an existing driver would collide with his own PDA on every save.
  if (drvNo > 0) {
    sql += QStringLiteral(" AND e.%1 <> ?").arg(E::f_drv_no.name);
    values << drvNo;
  }
  return AskForRow(db, QStringLiteral("frm_DRAV2_User.CheckPdaFree"), sql + d.limit(1), values,
                   [holder](const DbQuery &q) {
                     // The holder is optional; a caller that needs just the answer passes null.
                     if (!holder) return;
                     const auto v = [&](const ColumnDef &c) { return q.value(c.name).toString().trimmed(); };
                     holder->company = v(C::f_com_nm) + QLatin1Char('-') + v(C::f_coms_nm);
                     holder->phone = v(C::f_tel);
                     holder->idName = v(U::f_user_ID) + QStringLiteral(" / ") + v(U::f_user_nm);
                     holder->mobile = v(U::f_hp);
                     holder->pda = v(E::f_pda);
                   });
}

CheckAnswer IsDriverIdTaken(DbConnection &db, const QString &comNo, const QString &comsNo, int drvNo,
                            const QString &id) {
  using U = QUser;
  QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? AND %5 = ?")
                    .arg(U::f_user_no.name, U::def().table, U::f_com_no.name, U::f_coms_no.name, U::f_user_ID.name);
  QVariantList values{comNo, comsNo, id};
  // A user row without a driver number must still count as taking the ID. NULL <> ? is not true in
  // SQL, so such rows need the IS NULL branch.
  if (drvNo >= 100) {
    sql += QStringLiteral(" AND (%1 IS NULL OR %1 <> ?)").arg(U::f_drv_no.name);
    values << drvNo;
  }
  return AskForRow(db, QStringLiteral("frm_DRAV2_User.CheckDriverIdFree"), sql, values);
}

// The search is not limited to a company, so a card held anywhere in the user table counts. Rows
// without a driver number count too, through the IS NULL branch.
CheckAnswer IsCardNoTaken(DbConnection &db, const QString &cardNo, int drvNo) {
  if (cardNo.trimmed().isEmpty()) return CheckAnswer::No;
  return AskForRow(db, QStringLiteral("frm_DRAV2_User.IsCardNoTaken"),
                   QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND (%4 IS NULL OR %4 <> ?)")
                       .arg(QUser::f_user_no.name, QUser::def().table, QUser::f_sh_card_no.name, QUser::f_drv_no.name),
                   {cardNo.trimmed(), drvNo});
}

// Two cases count as open: status '01' or '02' with this driver in f_drv_no, or status '00' and
// wait code '00' with him in f_per_no. That is why the driver number is bound twice after the
// date.
CheckAnswer HasOpenOrder(DbConnection &db, int drvNo, const QDate &today) {
  const Dialect d = db.dialect();
  using H = QProcessH;
  return AskForRow(
      db, QStringLiteral("frm_DRAV2_User.HasOpenOrder"),
      QStringLiteral("SELECT %1%2 FROM %3%4 WHERE %5 = ?")
              .arg(d.top(1), H::f_no.name, H::def().table, d.noLock(), H::f_in_date.name) +
          QStringLiteral(" AND ((%1 = ? AND %2 IN ('01', '02')) OR (%3 = ? AND %2 = '00' AND %4 = '00'))%5")
              .arg(H::f_drv_no.name, H::f_status.name, H::f_per_no.name, H::f_wait_cd.name, d.limit(1)),
      {today.toString(QStringLiteral("yyyy-MM-dd")), drvNo, drvNo});
}

// Success is judged by the text alone: it stays empty unless the draw fills it, and SaveDriver
// tests for that.
QString NextUserNo(DbConnection &db, const QString &comNo, const QString &comsNo) {
  QString userNo;
  GetNewUserNo(db, comNo, comsNo, userNo);
  return userNo;
}

// A failed call, a missing row and a value that is not a number all come out as 0, which
// SaveDriver treats as no number.
int NextDriverNo(DbConnection &db) {
  DbQuery q(db, QStringLiteral("frm_DRAV2_User.NextDriverNo"));
  if (!q.exec(q.dialect().procedureCall(QStringLiteral("svr_get_new_drvno"), 0)) || !q.next()) return 0;
  return q.value(QStringLiteral("no")).toInt();
}

// The result of the insert is dropped, so a failure here neither reaches the operator nor undoes
// the driver's save, which ran before it.
void RequestCardCharge(DbConnection &db2, int grpNo, const QString &comNo, const QString &cardNo, int drvNo,
                       const QString &comsNo, const QDateTime &now) {
  DbQuery q(db2, QStringLiteral("frm_DRAV2_User.RequestCardCharge"));
  q.exec(QStringLiteral("INSERT INTO q_ShinHan_card_chargeRequest (f_in_date, f_in_time, f_gubun, f_card_no, f_stat,"
                        " f_grp_no, f_com_no, f_coms_no, f_drv_no) VALUES (?, ?, '10', ?, '10', ?, ?, ?, ?)"),
         {now.date().toString(QStringLiteral("yyyy-MM-dd")), now.time().toString(QStringLiteral("hh:mm:ss")), cardNo,
          grpNo, comNo, comsNo, drvNo});
}

// Each differing pair adds one entry: a state going from "A" to "B" gives "A -> B, ". Only the PDA
// entry has a prefix; the others are recognised by their values.
QString DriverChangeLogText(const TDrvBackup &b, const QString &pda, const QString &bankAccount,
                            const QStringList &namesNow) {
  QString text;
  const auto part = [&](const QString &prefix, const QString &before, const QString &now) {
    if (before != now) text += prefix + before + QStringLiteral(" -> ") + now + QStringLiteral(", ");
  };
  part(QStringLiteral("PDA번호"), b.pda, pda);
  part(QString(), b.bankAccount, bankAccount);
  // These five must stand in the same order as the list WriteDriverChangeLog passes, since they
  // are compared by position. A shorter list just ends the comparison early.
  const QString before[] = {b.permitText, b.settleText, b.stateText, b.carKindText, b.carSubText};
  for (int i = 0; i < 5 && i < namesNow.size(); ++i) part(QString(), before[i], namesNow[i]);
  return text;
}

// Runs inside the save, after the adjustments, so the PDA compared is the one being stored,
// including the release mark of a retirement. Trimming removes the blank after the last comma.
bool WriteDriverChangeLog(DbConnection &db, const RecordEditor &r, const DriverSaveInput &in) {
  const auto ext = [&](const ColumnDef &c) { return r.text(kDriverPart, c).trimmed(); };
  const QString text = DriverChangeLogText(in.backup, ext(QUserExt::f_pda),
                                           ext(QUserExt::f_bank) + QLatin1Char('/') + ext(QUserExt::f_bank_no),
                                           {in.permitText, in.settleText, in.stateText, in.carKindText, in.carSubText})
                           .trimmed();
  // No change is a success without a memo; returning false here would fail the whole save.
  if (text.isEmpty()) return true;
  return AppendDriverSystemMemo(db, QStringLiteral("frm_DRAV2_User.WriteDriverChangeLog"), r, text, in.userName,
                                in.now);
}

// State, PDA and the other values copied at the top stay as the operator left them, while the
// record itself changes during the adjustments. Later steps depend on which of the two they read.
DriverSaveResult SaveDriver(DbConnection &db, DbConnection &db2, RecordEditor &r, const DriverSaveInput &in) {
  DriverSaveResult result;
  // A record that is not being edited is refused with an empty message and no field to return to.
  if (!r.editing()) return Stop(DriverField::None, QString());
  // Both helpers read the record at the moment of the call, so a call after setValue sees the new
  // value.
  const auto ext = [&](const ColumnDef &c) { return r.text(kDriverPart, c).trimmed(); };
  const auto person = [&](const ColumnDef &c) { return r.text(kPersonPart, c).trimmed(); };
  const bool adding = r.state() == RecordState::Insert;
  const int drvNo = r.value(kDriverPart, QUserExt::f_drv_no).toInt();
  const QString duty = ext(QUserExt::f_duty_cd);
  const QString state = person(QUser::f_stat_cd);
  const QString comNo = ext(QUserExt::f_com_no), comsNo = ext(QUserExt::f_coms_no);
  const bool system = in.ownRole == kRoleSystem;

  // The checks, in their order; the first that fails stops the save.
  const bool typedPassword = !r.text(kPersonPart, QUser::f_user_PW).isEmpty();
  // An empty password field is accepted for an existing driver whose row already holds one. A new
  // driver has no row to ask, so he must type one.
  if (!typedPassword) {
    const CheckAnswer stored =
        adding ? CheckAnswer::No
               : HasStoredPassword(db, person(QUser::f_com_no), person(QUser::f_coms_no), person(QUser::f_user_no));
    if (stored == CheckAnswer::Unread) return Unread(result);
    if (stored == CheckAnswer::No) return Stop(DriverField::Password, QStringLiteral("사용자 비밀번호를 확인하세요."));
  }
  if (person(QUser::f_user_nm).isEmpty()) return Stop(DriverField::Name, QStringLiteral("사용자 성명을 확인하세요."));
  const QString pda = ext(QUserExt::f_pda);
  // The PDA is compulsory for duty "03" only. Once there is a PDA, the start area needs both its
  // name and its code.
  if (pda.isEmpty()) {
    if (duty == QLatin1String("03")) return Stop(DriverField::Pda, QStringLiteral("PDA 번호를 확인하세요."));
  } else {
    if (ext(QUserExt::f_drv_area).isEmpty())
      return Stop(DriverField::StartArea, QStringLiteral("출근지역을 확인하세요."));
    if (person(QUser::f_addr_cd).isEmpty())
      return Stop(
          DriverField::StartArea,
          QStringLiteral("출근지역의 코드가 없습니다.\r\r출근지역 등록시 주소검색창을 통한 입력이 필수적입니다."));
  }
  const QString id = person(QUser::f_user_ID);
  if (id.isEmpty()) return Stop(DriverField::Id, QStringLiteral("기사번호를 입력해 주십시요."));
  // Lease date and amount belong together: an amount above 0 without a date is refused, and so is
  // a date with amount 0.
  const bool leaseDate = !ext(QUserExt::f_Phone_Lease_Date).isEmpty();
  const int leaseAmount = r.value(kDriverPart, QUserExt::f_Phone_Lease_Amt).toInt();
  if ((!leaseDate && leaseAmount > 0) || (leaseDate && leaseAmount == 0))
    return Stop(DriverField::Lease, QStringLiteral("PDA임대정보 금액을 정확히 입력해 주십시요."));
  // A driver holding a leased handset cannot leave; the system company, which may always change
  // the name, is not held by it.
  if (state != QLatin1String("00") && state != QLatin1String("01") && leaseDate && leaseAmount != 0 && !system)
    return Stop(DriverField::State, LeaseRefusalText(in.lessorName, in.lessorTel));
  // Device kind "00" skips the duplicate check; ApplyPdaEntry's header gives that kind to an empty
  // PDA, so drivers without one do not collide with each other.
  if (ext(QUserExt::f_dev_gubun) != QLatin1String("00")) {
    PdaHolder holder;
    const CheckAnswer taken = IsPdaTaken(db, pda, duty, drvNo, &holder);
    if (taken == CheckAnswer::Unread) return Unread(result);
    if (taken == CheckAnswer::Yes) {
      result.pdaHolder = holder;
      return Stop(DriverField::Pda, QStringLiteral("이미 등록된 PDA 번호입니다."), result);
    }
  }
  const CheckAnswer idTaken = IsDriverIdTaken(db, comNo, comsNo, drvNo, id);
  if (idTaken == CheckAnswer::Unread) return Unread(result);
  if (idTaken == CheckAnswer::Yes)
    return Stop(DriverField::Id, QStringLiteral("기사번호가 중복되었습니다.\r\r다른 번호를 사용하십시오."));
  // Checked only for a retirement; the other states may keep open orders.
  if (state == kRetiredStatus) {
    const CheckAnswer open = HasOpenOrder(db, drvNo, in.now.date());
    if (open == CheckAnswer::Unread) return Unread(result);
    if (open == CheckAnswer::Yes)
      return Stop(DriverField::State, QStringLiteral("현재 기사가 오더를 갖고 있으므로 퇴사시킬 수 없습니다."));
  }
  // State and leaving date must agree. A leftover date on a driver who is not retired is cleared
  // with a notice, but a missing date on a retired one cannot be guessed and stops the save.
  const bool outDate = !person(QUser::f_out_date).isEmpty();
  if (state != kRetiredStatus && outDate) {
    result.notices << QStringLiteral("퇴사일자를 삭제하고 저장합니다.");
    r.setValue(kPersonPart, QUser::f_out_date, kNoText);
  } else if (state == kRetiredStatus && !outDate) {
    return Stop(DriverField::OutDate, QStringLiteral("퇴사일자를 확인하십시오."), result);
  }

  // The adjustments.
  if (state != QLatin1String("01")) r.setValue(kPersonPart, QUser::f_ex_date, kNoText);
  if (in.localTicked) r.setValue(kDriverPart, QUserExt::f_grade_cd, QStringLiteral("06"));
  // The three parts are joined without separators: "1980", "05" and "07" become "19800507".
  const QString birth = in.birthYear.trimmed() + in.birthMonth.trimmed() + in.birthDay.trimmed();
  r.setValue(kPersonPart, QUser::f_ssno2, birth);
  // The user row's copy, which the driver search matches, takes this save's birth date.
  r.setValue(kPersonPart, QUser::f_ssno, birth);
  // Must follow the birth date above: the mark is put on the person row's f_ssno, and setting the
  // birth date afterwards would overwrite it. The driver row's f_ssno is a separate value and is
  // marked from its own text.
  if (state == kRetiredStatus) {
    r.setValue(kPersonPart, QUser::f_now_cd, QStringLiteral("02"));
    r.setValue(kPersonPart, QUser::f_hp, ReleaseMarked(person(QUser::f_hp), 30));
    r.setValue(kDriverPart, QUserExt::f_pda, ReleaseMarked(pda, 30));
    r.setValue(kPersonPart, QUser::f_ssno, ReleaseMarked(person(QUser::f_ssno), 15));
    r.setValue(kDriverPart, QUserExt::f_ssno, ReleaseMarked(ext(QUserExt::f_ssno), 15));
    r.setValue(kDriverPart, QUserExt::f_vbank_no, kNoText);
  }
  const QString carCd = ext(QUserExt::f_car_cd);
  // Kind "02" takes code and name from the fixed table, so an unknown code is also replaced in the
  // record. Kind "06" keeps its code and takes the name the panel shows; other kinds are left
  // alone.
  if (carCd == QLatin1String("02")) {
    const CarName car = CarNameOfCode(ext(QUserExt::f_car_code));
    r.setValue(kDriverPart, QUserExt::f_car_code, car.code);
    r.setValue(kDriverPart, QUserExt::f_car_name, car.name);
  } else if (carCd == QLatin1String("06")) {
    r.setValue(kDriverPart, QUserExt::f_car_name, in.carSubText);
  }
  r.setValue(kDriverPart, QUserExt::f_allatcard_no, ext(QUserExt::f_allatcard_no));
  // The points are stored with 100 added: "25" becomes 125, and text that is not a number counts
  // as 0 and becomes 100. For other companies the stored level is not touched.
  if (system) r.setValue(kDriverPart, QUserExt::f_drv_level, in.levelText.trimmed().toInt() + 100);

  // The charge card: a new number is not verified; a number another driver holds is refused.
  const QString card = person(QUser::f_sh_card_no);
  // Compared with the before-edit copy, so an unchanged number keeps its key. Emptying the field
  // also counts as a change and clears the key.
  const bool newCard = card != in.backup.cardNo;
  if (newCard) r.setValue(kDriverPart, QUserExt::f_sh_card_key, kNoText);
  const CheckAnswer cardTaken = IsCardNoTaken(db, card, drvNo);
  if (cardTaken == CheckAnswer::Unread) return Unread(result);
  if (cardTaken == CheckAnswer::Yes)
    return Stop(DriverField::CardNo, QStringLiteral("신한카드 번호가 중복되었습니다. 다시 입력해 주십시요."), result);
  // The cargo management fee: none for subway and same-day drivers; charged again when a driver
  // leaves those kinds.
  if (carCd == QLatin1String("03") || carCd == QLatin1String("04"))
    r.setValue(kDriverPart, QUserExt::f_managementFee_2, QStringLiteral("00"));
  else if (in.backup.carCd == QLatin1String("03") || in.backup.carCd == QLatin1String("04"))
    r.setValue(kDriverPart, QUserExt::f_managementFee_2, QStringLiteral("01"));

  // The writes: a new driver's numbers are drawn once, before the first attempt, so that every
  // attempt (and a save read back after the database did not answer) writes under the same numbers
  // and a driver is never stored twice; a number of a save that fails stays unused. An existing
  // driver's change log is written in the same transaction as his rows.
  SaveOutcome saved;
  if (adding) {
    saved = r.save(db, kSaveLabel, [&](RecordEditor &rec) {
      // A repeated attempt finds both numbers in the record and goes on without touching the
      // counters.
      if (rec.value(kDriverPart, QUserExt::f_drv_no).toInt() >= 100 &&
          !rec.text(kPersonPart, QUser::f_user_no).trimmed().isEmpty())
        return SaveOutcome::saved();
      // The driver number is drawn only once there is a user number, so a failed first draw does
      // not use up the second counter.
      const QString userNo = NextUserNo(db, comNo, comsNo);
      const int newDrvNo = userNo.isEmpty() ? 0 : NextDriverNo(db);
      if (userNo.isEmpty() || newDrvNo < 99)
        return DatabaseUnreachable() ? SaveOutcome{SaveResult::Unreachable, kDbConnectFailText}
                                     : SaveOutcome{SaveResult::Failed, kSaveFailedText};
      // Both rows must carry the same pair of numbers: the queries join them on the user number
      // and exclude the own driver by the driver number.
      for (int part : {kDriverPart, kPersonPart}) {
        rec.setValue(part, part == kDriverPart ? QUserExt::f_user_no : QUser::f_user_no, userNo);
        rec.setValue(part, part == kDriverPart ? QUserExt::f_drv_no : QUser::f_drv_no, newDrvNo);
      }
      return SaveOutcome::saved();
    });
  } else {
    // A memo that cannot be written fails the save, so an existing driver's rows are not changed
    // without their log.
    saved = r.save(db, kSaveLabel, {}, {}, [&](RecordEditor &rec) {
      return WriteDriverChangeLog(db, rec, in) ? SaveOutcome::saved()
                                               : SaveOutcome{SaveResult::Failed, kSaveFailedText};
    });
  }
  if (!saved.ok()) {
    // A plain failure gets the general text for the operator; other results keep the message they
    // came with.
    if (saved.result == SaveResult::Failed) saved.message = kSaveFailedText;
    result.outcome = saved;
    return SaidAsOutage(result);
  }
  // Read again from the record because the local drvNo was taken before a new driver's number was
  // drawn.
  result.drvNo = r.value(kDriverPart, QUserExt::f_drv_no).toInt();
  if (state == kRetiredStatus)
    if (const std::optional<QString> unmarked = UnmarkedNumbersNotice(r)) result.notices << *unmarked;
  // Only a changed number of exactly 16 characters is requested, so saving again with the same
  // card adds no second request. The flag says the request was sent, not that its row was stored.
  if (card.size() == 16 && newCard) {
    RequestCardCharge(db2, r.value(kDriverPart, QUserExt::f_grp_no).toInt(), comNo, card, result.drvNo, comsNo, in.now);
    result.cardRequested = true;
  }
  return result;
}

}  // namespace drav
