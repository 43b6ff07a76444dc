/*
 * Works on a driver's record while it is open in an editor that joins his q_user_ext row with his
 * q_user row. The settlement groups go through three steps: the statement reads a company's row,
 * PackSettlementGroups turns it into a list, and ApplySettlementGroup copies one entry into the
 * record. The Apply functions change the record only, and saving is left to the caller.
 * DriverPanelViewOf derives the panel's colours, locks and texts from the record without changing
 * it. Only the password check and the system memo go to the database.
 */
#include "people/logic/driver_record.h"

#include "core/db/query.h"
#include "core/session/company_scope.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"

namespace drav {

namespace {
const QString kRetired = QStringLiteral("02");
const QColor kLabel(0xD2, 0xFF, 0xD2);
}  // namespace

// The order of the two parts has to agree with kDriverPart and kPersonPart, by which the other
// functions address them.
RecordEditor MakeDriverRecord() { return RecordEditor({{&QUserExt::def()}, {&QUser::def()}}); }

QVariantMap DriverRecordKey(int drvNo, const QString &duty) {
  return {{QUserExt::f_drv_no.name, drvNo}, {QUserExt::f_duty_cd.name, duty}};
}

ListStatement SettlementGroupsStatement(const QString &comNo, const QString &comsNo) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV2_User.LoadSettlementGroups");
  QStringList select;
  // Six kinds times ten numbers give 60 columns, from f_drv_acc_grp_nm1 to
  // f_drv_acc_grp_outdate10. Each name is built once and used for both the SELECT and the fields,
  // so the two cannot drift apart.
  for (const char *kind : {"nm", "month", "cash", "credit", "coupon", "outdate"})
    for (int i = 1; i <= 10; ++i) {
      const QString f = QStringLiteral("f_drv_acc_grp_%1%2").arg(QLatin1String(kind)).arg(i);
      select << f;
      s.fields << f;
    }
  s.sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) +
          QStringLiteral(" FROM q_init_val WHERE f_com_no = ? AND f_coms_no = ?");
  s.values = {comNo, comsNo};
  return s;
}

TDrvSusuryoGrp PackSettlementGroups(const ListRows &rows) {
  TDrvSusuryoGrp g;
  // Set before the test for rows, so a company without a row counts as loaded with no groups.
  g.loaded = true;
  if (rows.isEmpty()) return g;
  const auto field = [&](const char *kind, int i) {
    return rows.value(0, QStringLiteral("f_drv_acc_grp_%1%2").arg(QLatin1String(kind)).arg(i));
  };
  for (int i = 1; i <= 10; ++i) {
    const QString name = field("nm", i).toString().trimmed();
    if (name.isEmpty()) continue;
    // Groups without a name are skipped and the gaps closed: names in columns 1 and 3 become
    // entries 1 and 2. The index used elsewhere is therefore the place in this list, not the
    // number of the column.
    const int k = ++g.count;
    g.names[k] = name;
    g.month[k] = field("month", i).toInt();
    g.cash[k] = field("cash", i).toInt();
    g.credit[k] = field("credit", i).toInt();
    g.coupon[k] = field("coupon", i).toInt();
    g.outdate[k] = field("outdate", i).toInt();
  }
  return g;
}

void ApplySettlementGroup(RecordEditor &r, const TDrvSusuryoGrp &g, int index) {
  // An index outside the list falls back to entry 0, which the packing never fills. With two
  // groups, index 3 stores number 0, no name and the untouched figures of that entry, which takes
  // the driver out of his group.
  const int k = index >= 1 && index <= g.count ? index : 0;
  r.setValue(kDriverPart, QUserExt::f_drv_acc_grp_no, k);
  r.setValue(kDriverPart, QUserExt::f_drv_acc_grp, k ? g.names[k] : kNoText);
  r.setValue(kDriverPart, QUserExt::f_drv_acc_grp_month, g.month[k]);
  r.setValue(kDriverPart, QUserExt::f_drv_acc_grp_cash, g.cash[k]);
  r.setValue(kDriverPart, QUserExt::f_drv_acc_grp_credit, g.credit[k]);
  r.setValue(kDriverPart, QUserExt::f_drv_acc_grp_coupon, g.coupon[k]);
  r.setValue(kDriverPart, QUserExt::f_drv_acc_grp_outdate, g.outdate[k]);
}

std::optional<bool> ApplyOrderPermit(RecordEditor &r, const QString &permit, bool systemCompany) {
  bool ok = false;
  const int n = permit.trimmed().toInt(&ok);
  // Anything but a whole number from 0 to 3 leaves before the first write, so the record stays as
  // it was.
  if (!ok || n < 0 || n > 3) return std::nullopt;
  const QString flag = n == 0 ? QStringLiteral("00") : QStringLiteral("01");
  r.setValue(kDriverPart, QUserExt::f_ord_select, flag);
  r.setValue(kDriverPart, QUserExt::f_grp_ord_YN, flag);
  r.setValue(kDriverPart, QUserExt::f_settle_YN, QStringLiteral("01"));
  // Permit 2 in an ordinary company sets both order flags to "01" and answers false; permit 0
  // answers true for any company.
  return n == 0 || systemCompany;
}

// The typed text is not trimmed here, so blanks count towards the length; the start area's test
// below trims first.
bool IsPhoneTextToFormat(const QString &typed) { return Cp949Length(typed) > 3; }

bool IsStartAreaSearchable(const QString &typed) { return Cp949Length(typed.trimmed()) >= 4; }

QString FormatPdaText(const QString &typed) {
  if (!IsPhoneTextToFormat(typed)) return typed;
  // The star has to be noted before OnlyDigits drops it, and is put back behind the formatted
  // number.
  const bool star = typed.trimmed().endsWith(QLatin1Char('*'));
  return FormatPhoneNo(OnlyDigits(typed)) + (star ? QStringLiteral("*") : QString());
}

void ApplyPdaEntry(RecordEditor &r, const QString &typed) {
  const QString pda = FormatPdaText(typed);
  r.setValue(kDriverPart, QUserExt::f_pda, pda);
  // Clearing the number also resets the device code. Entering a number does not set the code, so
  // the panel goes on showing no PDA until f_dev_gubun is "01".
  if (pda.trimmed().isEmpty()) r.setValue(kDriverPart, QUserExt::f_dev_gubun, QStringLiteral("00"));
}

DriverPanelView DriverPanelViewOf(const RecordEditor &r, int ownRole, const QDate &today) {
  DriverPanelView v;
  const auto ext = [&](const ColumnDef &c) { return r.text(kDriverPart, c).trimmed(); };
  const auto person = [&](const ColumnDef &c) { return r.text(kPersonPart, c).trimmed(); };
  const bool system = ownRole == kRoleSystem;
  const QString state = person(QUser::f_stat_cd);
  const bool retired = state == kRetired;
  v.rehire = retired;
  v.retire = !retired;
  const bool vbank = !ext(QUserExt::f_vbank_no).isEmpty();
  v.vbankDelete = vbank;
  v.vbankCreate = !vbank;
  // Only a valid date before today changes the colour: a fee ending today still has the normal
  // label, as has an empty or unreadable date.
  const auto feeColour = [&](const QString &date) {
    const QDate d = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() && d < today ? QColor(0xFF, 0xCB, 0x97) : kLabel;
  };
  v.pdaFeeLabel = feeColour(ext(QUserExt::f_manFeeEndDate_1));
  v.cargoFeeLabel = feeColour(ext(QUserExt::f_manFeeEndDate_2));
  v.nameLabel = ext(QUserExt::f_gps_YN) == QLatin1String("01") ? QColor(0xFF, 0xFF, 0x80) : kLabel;
  v.exceptionLookup = ext(QUserExt::f_exception) == QLatin1String("01") ? QColor(0xFF, 0xAC, 0xAC) : QColor(Qt::white);
  v.autoSettle = ext(QUserExt::f_permit_cd) == QLatin1String("00") || system;
  v.settlementIndex = r.value(kDriverPart, QUserExt::f_drv_acc_grp_no).toInt();
  const QString birth = person(QUser::f_ssno2);
  // The text is cut by position, so "19800517" gives "1980", "05" and "17"; a shorter text leaves
  // the later parts empty.
  v.birthYear = birth.mid(0, 4);
  v.birthMonth = birth.mid(4, 2);
  v.birthDay = birth.mid(6, 2);
  // A lease needs both a date and an amount other than 0.
  const bool leased =
      !ext(QUserExt::f_Phone_Lease_Date).isEmpty() && r.value(kDriverPart, QUserExt::f_Phone_Lease_Amt).toInt() != 0;
  // Retirement is tested before the lease, so a retired driver with a leased handset keeps his
  // leave date locked but his name open. States other than "00", "01" and "02" lock both.
  if (retired) {
    v.outDateLocked = true;
    v.nameLocked = false;
  } else if (leased || (state != QLatin1String("00") && state != QLatin1String("01"))) {
    v.outDateLocked = v.nameLocked = true;
  }
  // Has to follow the tests above, because it reopens a name they may have locked.
  if (system) v.nameLocked = false;
  v.branchLabel = retired && (system || ownRole == kRoleGroupMaster);
  v.local = ext(QUserExt::f_grade_cd) == QLatin1String("06");
  const QString car = ext(QUserExt::f_car_cd);
  v.subKinds = car == QLatin1String("02") || car == QLatin1String("06") ? car : QString();
  // The level is stored 100 higher than it is shown: 103 appears as "3".
  v.levelText = QString::number(r.value(kDriverPart, QUserExt::f_drv_level).toInt() - 100);
  v.levelEditable = system;
  const QString penalty = ext(QUserExt::f_penalty_date);
  v.gradeLabel = penalty.isEmpty() ? kLabel : QColor(Qt::red);
  v.gradeHint = penalty;
  v.noPda = ext(QUserExt::f_dev_gubun) != QLatin1String("01");
  const bool verified = !ext(QUserExt::f_sh_card_key).isEmpty();
  // Red needs a card number without a key. With no card at all the field stays white, though the
  // hint still reads as not verified.
  v.cardColour = !verified && !person(QUser::f_sh_card_no).isEmpty() ? QColor(Qt::red) : QColor(Qt::white);
  v.cardHint = verified ? QStringLiteral("카드번호 인증완료") : QStringLiteral("카드번호 미인증");
  return v;
}

CheckAnswer HasStoredPassword(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &userNo) {
  // The query selects a constant, so the answer is whether a password exists and the password
  // itself is not fetched.
  return AskForRow(db, QStringLiteral("frm_DRAV2_User.CheckPassword"),
                   QStringLiteral("SELECT 1 FROM q_user WHERE f_com_no = ? AND f_coms_no = ? AND f_user_no = ?"
                                  " AND f_user_PW IS NOT NULL AND f_user_PW <> ''"),
                   {comNo.trimmed(), comsNo.trimmed(), userNo.trimmed()});
}

bool AppendDriverSystemMemo(DbConnection &db, const QString &label, const RecordEditor &r, const QString &text,
                            const QString &userName, const QDateTime &now) {
  DbQuery q(db, label);
  // The closing 1 is f_R_Only, which keeps UpdateDriverMemo from changing the memo later. Company
  // and driver number are read from the record, so a new driver must have his number there before
  // this is called.
  return q.exec(
      QStringLiteral("INSERT INTO q_drv_memo (f_GRP_NO, f_com_no, f_coms_no, f_drv_no, f_date, f_time, f_memo,"
                     " f_user, f_R_Only) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)"),
      {r.value(kDriverPart, QUserExt::f_grp_no).toInt(), r.text(kDriverPart, QUserExt::f_com_no).trimmed(),
       r.text(kDriverPart, QUserExt::f_coms_no).trimmed(), r.value(kDriverPart, QUserExt::f_drv_no).toInt(),
       now.date().toString(QStringLiteral("yyyy-MM-dd")), now.time().toString(QStringLiteral("hh:mm:ss")), text,
       userName});
}

}  // namespace drav
