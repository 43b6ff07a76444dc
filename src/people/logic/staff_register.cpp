/*
 * Builds the statements and columns of the staff list, works out which right flags and buttons a
 * user gets, and saves, re-hires and deletes staff rows. The search functions only return SQL with
 * its bound values and leave running it to the caller; the list and the counts share one set of
 * role and company terms, so both narrow alike. A save and a re-hire pass the same mobile and ID
 * checks before they write through the RecordEditor, and both report in a StaffSaveResult. The
 * editor carries the record's state between calls: a save needs it already in edit, while a
 * re-hire starts the edit itself.
 */
#include "people/logic/staff_register.h"

#include "core/company/company_env.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/tables/user_tables.h"
#include "people/logic/driver_record.h"
#include "people/logic/driver_save.h"
#include "people/logic/driver_search.h"

namespace drav {

namespace {

using U = QUser;

constexpr int kCatDuties = 19;
constexpr int kCatWorkStates = 20;
const QString kRetired = QStringLiteral("02");

// Year first and zero-padded, so comparing the text orders the values as the dates do.
QString DateText(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// Entry i is flag i + 1, the same order as RightFlags; the save loops index both with one i, so
// the two orders must stay equal.
const ColumnDef *const kRightColumns[8] = {&QUser::f_x1, &QUser::f_x2, &QUser::f_x3, &QUser::f_x4,
                                           &QUser::f_x5, &QUser::f_x6, &QUser::f_x7, &QUser::f_x8};

// The role and company conditions every read of the tab shares.
SqlTerms RoleAndScope(const StaffSearchRequest &r) {
  // The terms name the alias u, so a statement that uses them must read FROM q_user u.
  SqlTerms t = DriverScopeTerms(r.companies, QStringLiteral("u"));
  switch (r.role) {
    // Even without a role filter the roles 03 and 04 stay out; the other cases need no such
    // exclusion because they ask for one role exactly.
    case StaffRoleFilter::All: t.add(QStringLiteral("u.f_duty_cd NOT IN ('03', '04')")); break;
    case StaffRoleFilter::Boss: t.add(QStringLiteral("u.f_duty_cd = '00'")); break;
    case StaffRoleFilter::Manager: t.add(QStringLiteral("u.f_duty_cd = '01'")); break;
    case StaffRoleFilter::Taker: t.add(QStringLiteral("u.f_duty_cd = '02'")); break;
    case StaffRoleFilter::Other: t.add(QStringLiteral("u.f_duty_cd = '05'")); break;
  }
  return t;
}

// Takes the result so far by value, so notices already collected survive the refusal; a caller
// with nothing collected leaves it out.
StaffSaveResult Stop(StaffField focus, const QString &message, StaffSaveResult r = {}) {
  r.outcome = SaveOutcome::refused(message);
  r.focus = focus;
  return r;
}

// Sets the flag as well as the outcome and leaves the message empty, so an unread check can't be
// mistaken for a refusal with a text.
StaffSaveResult Unread(StaffSaveResult r = {}) {
  r.outcome = UnreadOutcome();
  r.unreachable = true;
  return r;
}

const QString kPhoneTakenText = QStringLiteral(
    "핸드폰 번호가 중복되었습니다.\r\r다시한번 확인해 주십시요.\r\r계속해서 문제가 중복될 경우 협회로 문의하십시요.");
const QString kIdTakenText = QStringLiteral("ID가 중복되었습니다.\r\r다른 아이디를 사용하십시오.");

}  // namespace

ListStatement StaffListStatement(const StaffSearchRequest &r) {
  SqlTerms where = RoleAndScope(r);
  const QString text = r.text.trimmed();
  if (!text.isEmpty()) {
    // Typing 12 binds "12%" for number and birth date and "%12%" for the name. The three values
    // must stay in the order of the three question marks.
    const QString begins = Dialect::likeLiteral(text) + QLatin1Char('%');
    where.add(QStringLiteral("(u.f_user_no LIKE ? OR u.f_user_nm LIKE ? OR u.f_ssno LIKE ?)"),
              {begins, QLatin1Char('%') + Dialect::likeLiteral(text) + QLatin1Char('%'), begins});
  }
  switch (r.state) {
    case StaffStateFilter::All: break;
    case StaffStateFilter::Working: where.add(QStringLiteral("u.f_stat_cd = '00'")); break;
    case StaffStateFilter::Accident: where.add(QStringLiteral("u.f_stat_cd = '01'")); break;
    // The comparison is strict: on the 31st of a month the bound is the 1st, so people hired from
    // the 2nd on are listed. A row with a NULL hire date never matches.
    case StaffStateFilter::New: where.add(QStringLiteral("u.f_in_date > ?"), {DateText(r.today.addDays(-30))}); break;
    case StaffStateFilter::Retired: where.add(QStringLiteral("u.f_stat_cd = '02'")); break;
  }
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S8.set_QRY2");
  s.fields = {U::f_grp_no.name,  U::f_com_no.name,  U::f_coms_no.name,  U::f_user_no.name, U::f_user_ID.name,
              U::f_duty_cd.name, U::f_user_nm.name, U::f_ssno.name,     U::f_hp.name,      U::f_stat_cd.name,
              U::f_address.name, U::f_in_date.name, U::f_out_date.name, U::f_accpt_yn.name};
  QStringList select;
  // The field names stay bare in s.fields, where the list columns refer to them by name; only the
  // SQL gets the alias.
  for (const QString &f : s.fields) select << QStringLiteral("u.") + f;
  // WHERE 1 = 1 lets every condition be appended with a leading AND, even when it is the first or
  // there is none.
  s.sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM q_user u WHERE 1 = 1") +
          where.sql + QStringLiteral(" ORDER BY u.f_com_no, u.f_coms_no, u.f_stat_cd, u.f_user_no");
  s.values = where.values;
  return s;
}

ListStatement StaffCountsStatement(const StaffSearchRequest &r) {
  const SqlTerms scope = RoleAndScope(r);
  // On the 31st of a month this gives the last day of the month before, so with the strict > the
  // counts start at the 1st.
  const QString since = DateText(r.today.addDays(-31));
  const QString from = QStringLiteral(" FROM q_user u WHERE 1 = 1") + scope.sql;
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S8.set_QRY2");
  s.fields = {QStringLiteral("n")};
  // UNION ALL promises no row order, so each count carries a constant k and the outer query sorts
  // by it: everyone first, then recently hired, then recently retired. The caller can tell the
  // three rows apart only by that position.
  s.sql = QStringLiteral("SELECT n FROM (SELECT 1 AS k, COUNT(*) AS n") + from +
          QStringLiteral(" UNION ALL SELECT 2, COUNT(*)") + from + QStringLiteral(" AND u.f_in_date > ?") +
          QStringLiteral(" UNION ALL SELECT 3, COUNT(*)") + from +
          QStringLiteral(" AND u.f_stat_cd = '02' AND u.f_out_date > ?) c ORDER BY k");
  // The scope conditions appear three times in the SQL, so their values are bound three times,
  // with the date after the second and third. A scope of two values gives 2 + 2 + 1 + 2 + 1 = 8; a
  // changed sub-select needs the same change here.
  s.values = scope.values;
  s.values += scope.values;
  s.values << since;
  s.values += scope.values;
  s.values << since;
  return s;
}

// The lambdas capture by value because the columns outlive this call. They therefore work on
// copies of the code table and company list, and later changes to those show only once the columns
// are built again.
QVector<ListColumn> StaffListColumns(const CodeTable &codes, const QVector<TAllComInfo> &allCompanies) {
  const QColor grey(0xD4, 0xD4, 0xD4);
  const auto plain = [=](const ListRowView &r) {
    // An invalid QColor stands for no colour of its own, so only retired rows are tinted.
    return CellColours{r.text(U::f_stat_cd.name).trimmed() == kRetired ? grey : QColor(), QColor()};
  };
  // The password, role, state and company columns name fields the list statement does not select.
  // Each has a display function that computes its text from selected fields or returns a constant,
  // and the password mask is the same whether or not one is stored.
  return {
      {.field = U::f_user_no.name, .caption = QStringLiteral("사원번호"), .width = 60, .colours = plain},
      {.field = U::f_user_ID.name, .caption = QStringLiteral("ID"), .width = 80, .colours = plain},
      {.field = U::f_user_PW.name,
       .caption = QStringLiteral("Password"),
       .width = 70,
       .display = [](const ListRowView &) { return QStringLiteral("********"); },
       .colours = plain},
      {.field = QStringLiteral("f_19"),
       .caption = QStringLiteral("업무타입"),
       .width = 70,
       .display =
           [codes](const ListRowView &r) { return CodeName(codes, kCatDuties, r.text(U::f_duty_cd.name).trimmed()); },
       .colours = plain},
      {.field = U::f_user_nm.name, .caption = QStringLiteral("성명"), .width = 80, .colours = plain},
      {.field = U::f_ssno.name, .caption = QStringLiteral("생년월일"), .width = 80, .colours = plain},
      {.field = U::f_hp.name, .caption = QStringLiteral("휴대전화"), .width = 100, .colours = plain},
      {.field = QStringLiteral("f_20"),
       .caption = QStringLiteral("근태"),
       .width = 60,
       .display =
           [codes](const ListRowView &r) {
             return CodeName(codes, kCatWorkStates, r.text(U::f_stat_cd.name).trimmed());
           },
       .colours = plain},
      {.field = U::f_address.name, .caption = QStringLiteral("주소"), .width = 200, .colours = plain},
      {.field = U::f_in_date.name, .caption = QStringLiteral("입사일"), .width = 80, .colours = plain},
      {.field = U::f_out_date.name, .caption = QStringLiteral("퇴사일"), .width = 80, .colours = plain},
      {.field = QStringLiteral("f_company"),
       .caption = QStringLiteral("소속"),
       .width = 150,
       .display =
           [allCompanies](const ListRowView &r) {
             QString name;
             GetCompanyName(allCompanies, r.text(U::f_com_no.name).trimmed(), r.text(U::f_coms_no.name).trimmed(),
                            name);
             return name;
           },
       .colours = plain},
  };
}

RecordEditor MakeStaffRecord() { return RecordEditor({{&QUser::def()}}); }

QVariantMap StaffRecordKey(const QString &comNo, const QString &comsNo, const QString &userNo, const QString &duty) {
  return {
      {U::f_com_no.name, comNo}, {U::f_coms_no.name, comsNo}, {U::f_user_no.name, userNo}, {U::f_duty_cd.name, duty}};
}

// Compares the trimmed name exactly, so a blank or unknown name gives no preset and the caller
// must handle the empty optional. The values run f_x1 to f_x8: the third preset, for example,
// lacks only f_x6.
std::optional<RightFlags> RightsPreset(const QString &roleName) {
  const QString y = QStringLiteral("01"), n = QStringLiteral("00");
  const QString name = roleName.trimmed();
  if (name == QStringLiteral("대표") || name == QStringLiteral("슈퍼관리자")) return RightFlags{y, y, y, y, y, y, y, y};
  if (name == QStringLiteral("관리자")) return RightFlags{y, y, y, y, y, n, y, y};
  if (name == QStringLiteral("접수자")) return RightFlags{y, n, n, n, y, n, y, n};
  return std::nullopt;
}

// Turns on f_x1, f_x4 and f_x7, which equals none of the role presets. It is only a proposal:
// SaveStaff still passes the flags through GrantableRights, so one the saving user lacks is
// written as "00".
RightFlags NewStaffRights() {
  const QString y = QStringLiteral("01"), n = QStringLiteral("00");
  return {y, n, n, y, n, n, y, n};
}

bool HoldsRight(const TUser_Info &user, int n) {
  const bool flags[8] = {user.f_x1, user.f_x2, user.f_x3, user.f_x4, user.f_x5, user.f_x6, user.f_x7, user.f_x8};
  // The range test comes first and short-circuits, so 0 or 9 gives false instead of reading
  // outside the array.
  return n >= 1 && n <= 8 && flags[n - 1];
}

RightFlags GrantableRights(const RightFlags &wanted, const RightFlags &stored, const TUser_Info &user) {
  RightFlags out;
  // The array counts from 0 and the flags from 1, hence i + 1. If f_x6 is wanted as "01" but
  // stored as "00", a user without f_x6 leaves it "00"; the same rule keeps him from taking away a
  // flag he lacks.
  for (int i = 0; i < 8; ++i) out[i] = HoldsRight(user, i + 1) ? wanted[i] : stored[i];
  return out;
}

bool IsRefusedStaffRole(const QString &roleName) {
  const QString name = roleName.trimmed();
  return name == QStringLiteral("기사") || name == QStringLiteral("영업사원");
}

QColor RightsBoxColour(const QString &shownValue) {
  // Case and outer blanks don't matter, so " yes " is cyan; the stored form "01" is not recognised
  // and comes out orange.
  return shownValue.trimmed().compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0 ? QColor(0xB0, 0xFF, 0xFF)
                                                                                      : QColor(0xFF, 0xB8, 0x71);
}

// Being on the own row opens ID and password only, not the buttons. Role 01 without f_x4 gets the
// rights box but no edit buttons; with f_x4 it gets both.
StaffPermissions StaffPermissionsFor(const TUser_Info &user, int ownRole, bool ownRow) {
  const QString duty = user.f_duty_cd.str().trimmed();
  const bool boss = duty == QLatin1String("00") || duty == QLatin1String("05") || ownRole == kRoleSystem;
  StaffPermissions p;
  p.idAndPassword = ownRow || boss;
  p.editButtons = boss || HoldsRight(user, 4);
  p.rightsBox = p.editButtons || duty == QLatin1String("01");
  return p;
}

CheckAnswer IsStaffPhoneTaken(DbConnection &db, const QString &phone, const QString &comNo, const QString &userNo,
                              const QString &comsNo) {
  // Blank mobiles are answered without a query; otherwise two users without a number would block
  // each other.
  if (phone.trimmed().isEmpty()) return CheckAnswer::No;
  QString sql = QStringLiteral("SELECT f_user_no FROM q_user WHERE f_hp = ? AND f_duty_cd <> '03'");
  QVariantList values{phone.trimmed()};
  if (!userNo.trimmed().isEmpty()) {
    // Leaves out the user's own row, or an unchanged mobile would be refused at each save. All
    // three parts are compared because the same user number in another company or branch is a
    // different person and must still count. A new user has no number yet, so nothing is left out.
    sql += QStringLiteral(" AND NOT (f_user_no = ? AND f_com_no = ? AND f_coms_no = ?)");
    values << userNo.trimmed() << comNo << comsNo;
  }
  return AskForRow(db, QStringLiteral("frm_DRAV2_User.IsStaffPhoneFree"), sql, values);
}

CheckAnswer IsUserIdTaken(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &userNo,
                          const QString &id) {
  // Unlike the mobile, an ID need only be unique within one company and branch, and rows of every
  // role count, drivers included.
  QString sql = QStringLiteral("SELECT f_user_no FROM q_user WHERE f_com_no = ? AND f_coms_no = ? AND f_user_ID = ?");
  QVariantList values{comNo, comsNo, id.trimmed()};
  if (!userNo.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND f_user_no <> ?");
    values << userNo.trimmed();
  }
  return AskForRow(db, QStringLiteral("frm_DRAV2_User.CheckUserIdFree"), sql, values);
}

namespace {

// The mobile and ID checks of a save and a re-hire, in that order; the record stays as it is.
std::optional<StaffSaveResult> PhoneOrIdRefusal(DbConnection &db, const QString &phone, const QString &comNo,
                                                const QString &comsNo, const QString &userNo, const QString &id,
                                                const StaffSaveResult &result) {
  // Unread is tested before Yes for each check, and the first answer other than No ends the
  // sequence, so the ID is not queried once the mobile has stopped the save.
  const CheckAnswer phoneTaken = IsStaffPhoneTaken(db, phone, comNo, userNo, comsNo);
  if (phoneTaken == CheckAnswer::Unread) return Unread(result);
  if (phoneTaken == CheckAnswer::Yes) return Stop(StaffField::Id, kPhoneTakenText, result);
  const CheckAnswer idTaken = IsUserIdTaken(db, comNo, comsNo, userNo, id);
  if (idTaken == CheckAnswer::Unread) return Unread(result);
  if (idTaken == CheckAnswer::Yes) return Stop(StaffField::Id, kIdTakenText, result);
  return std::nullopt;
}

}  // namespace

// Runs the checks that need no database before those that do wherever the order allows, then
// settles the rights, and only then writes. The first failing check returns, with the field to
// focus, and leaves the record in edit. A record that is not in edit is refused with an empty
// message.
StaffSaveResult SaveStaff(DbConnection &db, RecordEditor &r, const StaffSaveInput &in) {
  StaffSaveResult result;
  if (!r.editing()) return Stop(StaffField::None, QString());
  const auto text = [&](const ColumnDef &c) { return r.text(0, c).trimmed(); };
  const bool adding = r.state() == RecordState::Insert;
  const QString comNo = text(QUser::f_com_no), comsNo = text(QUser::f_coms_no);
  const QString userNo = text(QUser::f_user_no);
  const QString id = text(QUser::f_user_ID);
  if (id.isEmpty()) return Stop(StaffField::Id, QStringLiteral("사용자 ID를 확인하세요."));
  // Not trimmed, unlike the other fields, so a password made of blanks counts as typed.
  const bool typedPassword = !r.text(0, QUser::f_user_PW).isEmpty();
  if (!typedPassword) {
    // A new record or one without a number can have no stored password, so the answer is No
    // without a query. For an existing user a blank box passes when a password is stored.
    const CheckAnswer stored =
        adding || userNo.isEmpty() ? CheckAnswer::No : HasStoredPassword(db, comNo, comsNo, userNo);
    if (stored == CheckAnswer::Unread) return Unread();
    if (stored == CheckAnswer::No) return Stop(StaffField::Password, QStringLiteral("사용자 비밀번호를 확인하세요."));
  }
  if (text(QUser::f_user_nm).isEmpty()) return Stop(StaffField::Name, QStringLiteral("사용자 성명을 확인하세요."));
  const QString state = text(QUser::f_stat_cd);
  const bool outDate = !text(QUser::f_out_date).isEmpty();
  if (state != kRetired && outDate) {
    // The date is cleared in the record at once, before the mobile and ID checks. The notice
    // travels in result, so it is reported even if one of those checks then stops the save.
    result.notices << QStringLiteral("퇴사일자를 삭제하고 저장합니다.");
    r.setValue(0, QUser::f_out_date, kNoText);
  } else if (state == kRetired && !outDate) {
    return Stop(StaffField::OutDate, QStringLiteral("퇴사일자를 확인하십시오."), result);
  }
  // Passes result along so that the notice above is not lost in a refusal.
  if (auto refused = PhoneOrIdRefusal(db, text(QUser::f_hp), comNo, comsNo, userNo, id, result)) return *refused;

  // The rights: a flag the saving user does not hold stays as it was stored ("00" for a new user).
  RightFlags stored;
  stored.fill(QStringLiteral("00"));
  if (!adding) {
    // As the record read them, whatever the editor changed since.
    RecordEditor asRead = r;
    // Cancels the edit on a copy, which brings back the values as read while r keeps what the
    // operator entered.
    asRead.cancel();
    for (int i = 0; i < 8; ++i) stored[i] = asRead.text(0, *kRightColumns[i]).trimmed();
  }
  const RightFlags rights = GrantableRights(in.rightsShown, stored, in.user);
  // Writes all eight flags, so whatever the record held for them before is replaced by the granted
  // values.
  for (int i = 0; i < 8; ++i) r.setValue(0, *kRightColumns[i], rights[i]);

  // A new user's number is drawn once, before the first attempt: every attempt writes under it.
  const SaveOutcome saved = r.save(db, QStringLiteral("frm_DRAV2_User.btn_SV2Click"), [&](RecordEditor &rec) {
    // An existing user, or a repeated attempt that already drew its number, goes straight on to
    // the write without drawing another.
    if (!rec.text(0, QUser::f_user_no).trimmed().isEmpty()) return SaveOutcome::saved();
    const QString next = NextUserNo(db, comNo, comsNo);
    // An empty number means none could be drawn. Whether the database is unreachable decides
    // between an outage and an ordinary failure, and nothing is written under a blank number.
    if (next.isEmpty())
      return DatabaseUnreachable() ? SaveOutcome{SaveResult::Unreachable, kDbConnectFailText}
                                   : SaveOutcome{SaveResult::Failed, kSaveFailedText};
    rec.setValue(0, QUser::f_user_no, next);
    return SaveOutcome::saved();
  });
  result.outcome = saved;
  // Only a plain failure gets the general text. Other outcomes keep their own message, except an
  // outage, whose text SaidAsOutage clears.
  if (saved.result == SaveResult::Failed) result.outcome.message = kSaveFailedText;
  return SaidAsOutage(result);
}

StaffSaveResult RehireStaff(DbConnection &db, RecordEditor &r, const QDate &today) {
  const auto text = [&](const ColumnDef &c) { return r.text(0, c).trimmed(); };
  const QString comNo = text(QUser::f_com_no), comsNo = text(QUser::f_coms_no), userNo = text(QUser::f_user_no);
  // Checked before the edit starts, so a refusal leaves the record as it was and there is nothing
  // to cancel. The user's own number is passed so that his retired row doesn't count against him.
  if (auto refused = PhoneOrIdRefusal(db, text(QUser::f_hp), comNo, comsNo, userNo, text(QUser::f_user_ID), {}))
    return *refused;
  StaffSaveResult result;
  if (!r.startEdit()) return Stop(StaffField::None, QString());
  r.setValue(0, QUser::f_stat_cd, QStringLiteral("00"));
  r.setValue(0, QUser::f_in_date, DateText(today));
  r.setValue(0, QUser::f_out_date, kNoText);
  r.setValue(0, QUser::f_now_cd, QStringLiteral("02"));
  result.outcome = r.save(db, QStringLiteral("frm_DRAV2_User.btn_REC2Click"));
  if (!result.outcome.ok()) {
    if (result.outcome.result == SaveResult::Failed) result.outcome.message = kSaveFailedText;
    // Unlike SaveStaff, a failed re-hire drops its edit: the values were set here, not typed, so
    // the operator has nothing to correct. The result was taken beforehand and is unaffected.
    r.cancel();
  }
  return SaidAsOutage(result);
}

// The conditions sit in the DELETE itself, so a login between a separate check and the delete
// can't slip through. A NULL f_accpt_yn needs its own test because NULL <> '01' is not true in
// SQL. False covers a failed statement, a missing row and a row the conditions protect; the caller
// can't tell them apart.
bool DeleteStaff(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &userNo) {
  DbQuery q(db, QStringLiteral("frm_DRAV2_User.btn_DEL2Click"));
  return q.exec(QStringLiteral("DELETE FROM q_user WHERE f_com_no = ? AND f_coms_no = ? AND f_user_no = ?"
                               " AND f_duty_cd <> '03' AND (f_accpt_yn IS NULL OR f_accpt_yn <> '01')"),
                {comNo, comsNo, userNo}) &&
         q.numRowsAffected() == 1;
}

}  // namespace drav
