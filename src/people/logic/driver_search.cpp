/*
 * Turns the driver search bar and the company selector into bound SELECT statements, then turns
 * the rows they return into head counts and list columns. DriverScopeTerms gives the company
 * condition that the list, the count rows and the panel counts all share; only the list adds the
 * terms of DriverFilterTerms. Markers are positional, so a term's SQL and its values have to be
 * appended together and in the same order. The columns read a row by field name, so a field they
 * use for a text or colour has to be selected by DriverListStatement.
 */
#include "people/logic/driver_search.h"

#include "core/company/company_env.h"

#include <QHash>
#include <QSet>

namespace drav {

namespace {

using E = QUserExt;
using U = QUser;

// The join matches company, branch and user number, and it is an inner join: a driver's row
// without its person's row is missing from the list and from the counts alike. The terms below
// rely on the aliases e and u.
const QString kFrom = QStringLiteral(
    " FROM q_user_ext e JOIN q_user u ON u.f_com_no = e.f_com_no AND u.f_coms_no = e.f_coms_no"
    " AND u.f_user_no = e.f_user_no");

// An invalid date gives an empty text here, not an error.
QString DateText(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// The code categories of the list's names.
constexpr int kCatGrades = 9;
constexpr int kCatYesNo = 21;
constexpr int kCatWorkStates = 20;
constexpr int kCatDevices = 27;
constexpr int kCatPermits = 47;

// The state filter, the head counts and the grey rows share this code, but
// DriverPanelCountsStatement writes '02' straight into its SQL, so a change has to be made there
// too.
const QString kRetiredCode = QStringLiteral("02");

// Companies as "(e.f_com_no = ? AND e.f_coms_no = ?) OR ...", written alike on both engines.
void AddKeys(SqlTerms &terms, const QStringList &keys, const QString &alias) {
  // No keys must mean no rows. Adding nothing would drop the company condition and open the list
  // to every company.
  if (keys.isEmpty()) {
    terms.add(QStringLiteral("1 = 0"));
    return;
  }
  QStringList ors;
  QVariantList values;
  for (const QString &k : keys) {
    ors << QStringLiteral("(%1.f_com_no = ? AND %1.f_coms_no = ?)").arg(alias);
    // A key is the company number in four characters followed by the branch in three: "0012003"
    // binds "0012" and "003".
    values << k.left(4) << k.mid(4, 3);
  }
  // The outer brackets keep the OR terms together. AND binds tighter, so without them the later
  // conditions would apply to the last company alone.
  terms.add(QLatin1Char('(') + ors.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values);
}

// Decides which columns DriverFilterTerms searches. "010" counts as a number, while "0", "000" and
// "010-12" do not and are searched as free text.
bool IsWholeNumber(const QString &text) {
  if (text.isEmpty()) return false;
  // QChar::isDigit also accepts the digits of other scripts, so the bound of 127 narrows the test
  // to 0 to 9.
  for (const QChar c : text)
    if (!c.isDigit() || c.unicode() > 127) return false;
  bool ok = false;
  const qulonglong n = text.toULongLong(&ok);
  // By now the text is digits throughout, so a failed conversion can only be an overflow, as with
  // 18446744073709551616. The test n >= 1 turns away a text made up of zeros.
  return !ok || n >= 1;  // a long run of digits is a number too
}

}  // namespace

SqlTerms DriverScopeTerms(const CompanyScope &companies, const QString &alias) {
  SqlTerms t;
  if (companies.allSelected()) {
    const ScopeExtent extent = companies.extent(TransferredMembers::Left);
    // For Everything no term is added, so the statement runs without a company condition.
    switch (extent.reach) {
      case ScopeReach::Everything: break;
      case ScopeReach::WorkGroup: t.add(alias + QStringLiteral(".f_grp_no = ?"), {extent.groupNo}); break;
      case ScopeReach::Keys: AddKeys(t, extent.keys, alias); break;
    }
    return t;
  }
  const TCom_Info *c = companies.viewed();
  // With no company in view the key list is empty, and AddKeys turns that into a condition that
  // matches nothing.
  AddKeys(t, c ? QStringList{c->f_com_no.str() + c->f_coms_no.str()} : QStringList{}, alias);
  return t;
}

// The text takes one of three routes (slash, number, free text) and the remaining filters are then
// added with AND. In each route the values stand in the order of the columns, one for each LIKE.
SqlTerms DriverFilterTerms(const DriverSearchRequest &r, const Dialect &d) {
  SqlTerms t;
  const QString text = r.text.trimmed();
  const auto contains = [](const QString &s) { return QLatin1Char('%') + Dialect::likeLiteral(s) + QLatin1Char('%'); };
  const auto begins = [](const QString &s) { return Dialect::likeLiteral(s) + QLatin1Char('%'); };
  const auto ends = [](const QString &s) { return QLatin1Char('%') + Dialect::likeLiteral(s); };
  if (text.contains(QLatin1Char('/'))) {
    // The part before the first slash is ignored: "12/Kim" searches for "Kim" in the name and the
    // ID. A later slash stays in the text, so "a/b/c" searches for "b/c".
    const QString part = text.mid(text.indexOf(QLatin1Char('/')) + 1).trimmed();
    t.add(
        QStringLiteral("(%1 OR %2)").arg(d.like(QStringLiteral("u.f_user_nm")), d.like(QStringLiteral("u.f_user_ID"))),
        {contains(part), contains(part)});
  } else if (IsWholeNumber(text)) {
    // Each column is matched at a different place. "1234" finds IDs ending in 1234, phone and PDA
    // numbers containing it, and f_ssno values beginning with it.
    t.add(QStringLiteral("(%1 OR %2 OR %3 OR %4)")
              .arg(d.like(QStringLiteral("u.f_user_ID")), d.like(QStringLiteral("u.f_hp")),
                   d.like(QStringLiteral("e.f_pda")), d.like(QStringLiteral("u.f_ssno"))),
          {ends(text), contains(text), contains(text), begins(text)});
  } else if (!text.isEmpty()) {
    // Free text also searches the name, and the ID may contain it anywhere instead of having to
    // end with it. A phone number typed with hyphens comes here, because the hyphen keeps it from
    // being a whole number.
    t.add(QStringLiteral("(%1 OR %2 OR %3 OR %4 OR %5)")
              .arg(d.like(QStringLiteral("u.f_user_nm")), d.like(QStringLiteral("u.f_hp")),
                   d.like(QStringLiteral("e.f_pda")), d.like(QStringLiteral("u.f_ssno")),
                   d.like(QStringLiteral("u.f_user_ID"))),
          {contains(text), contains(text), contains(text), begins(text), contains(text)});
  }

  // One choice may cover two stored codes. "02" and "06" are the same pair for which
  // DriverVehicleName gives a vehicle name.
  switch (r.vehicle) {
    case DriverVehicleFilter::All: break;
    case DriverVehicleFilter::Motorcycle: t.add(QStringLiteral("e.f_car_cd IN (?, ?)"), {"00", "01"}); break;
    case DriverVehicleFilter::Car: t.add(QStringLiteral("e.f_car_cd IN (?, ?)"), {"02", "06"}); break;
    case DriverVehicleFilter::Subway: t.add(QStringLiteral("e.f_car_cd = ?"), {"03"}); break;
    case DriverVehicleFilter::SameDay: t.add(QStringLiteral("e.f_car_cd = ?"), {"04"}); break;
    case DriverVehicleFilter::Bicycle: t.add(QStringLiteral("e.f_car_cd = ?"), {"05"}); break;
    case DriverVehicleFilter::AllatVerified:
      t.add(QStringLiteral("(e.f_allatcard_key IS NOT NULL AND e.f_allatcard_key <> '')"));
      break;
    // A missing key may be stored as NULL or as an empty text. Testing both makes this the exact
    // complement of the verified case, so each driver falls under one of the two.
    case DriverVehicleFilter::AllatUnverified:
      t.add(QStringLiteral("(e.f_allatcard_key IS NULL OR e.f_allatcard_key = '')"));
      break;
  }

  // "4급", "5급" and "구내" select the grades of their codes; "자사only" has no grade of its own.
  static const char *const kGrades[] = {nullptr, "00", "01", "02", "03", "04", nullptr, "06"};
  // The enum value is the index, so kGrades needs one entry per DriverGradeFilter item in the same
  // order. Grade5 is 5 and gives "04", Local is 7 and gives "06"; a null entry, as for All, adds
  // no term.
  if (const char *grade = kGrades[static_cast<int>(r.grade)])
    t.add(QStringLiteral("e.f_grade_cd = ?"), {QString::fromLatin1(grade)});

  switch (r.state) {
    case DriverStateFilter::All: break;
    case DriverStateFilter::Working: t.add(QStringLiteral("u.f_stat_cd = ?"), {"00"}); break;
    case DriverStateFilter::Leave: t.add(QStringLiteral("u.f_stat_cd = ?"), {"01"}); break;
    // The comparison is strict: with today at 2024-03-31 the limit is 2024-03-01, so people who
    // joined from 2 March on are found. Work state plays no part, so somebody who joined and has
    // already retired is included.
    case DriverStateFilter::New: t.add(QStringLiteral("u.f_in_date > ?"), {DateText(r.today.addDays(-30))}); break;
    case DriverStateFilter::Retired: t.add(QStringLiteral("u.f_stat_cd = ?"), {kRetiredCode}); break;
  }

  // The duty is added whatever the other filters say, because q_user and its extension are not
  // restricted to drivers by the join.
  t.add(QStringLiteral("u.f_duty_cd = ?"), {r.duty});
  if (!r.settlementGroup.isEmpty()) t.add(QStringLiteral("e.f_drv_acc_grp = ?"), {r.settlementGroup});
  return t;
}

ListStatement DriverListStatement(const DriverSearchRequest &r, const Dialect &d) {
  // This one list produces both the selected columns and the result's field names, which keeps the
  // two in step. Add a field here before a column or a colour reads it.
  static const QStringList kFields = {E::f_drv_no.name,
                                      U::f_user_nm.name,
                                      U::f_user_ID.name,
                                      U::f_ssno2.name,
                                      U::f_hp.name,
                                      U::f_duty_cd.name,
                                      E::f_pda.name,
                                      E::f_pda_date.name,
                                      E::f_car_name.name,
                                      E::f_drv_account.name,
                                      E::f_bank_no.name,
                                      E::f_bank_name.name,
                                      E::f_bank.name,
                                      E::f_com_no.name,
                                      E::f_coms_no.name,
                                      E::f_ord_select.name,
                                      E::f_permit_cd.name,
                                      E::f_settle_YN.name,
                                      E::f_car_cd.name,
                                      E::f_grade_cd.name,
                                      U::f_stat_cd.name,
                                      E::f_drv_group.name,
                                      E::f_gps_YN.name,
                                      U::f_in_date.name,
                                      U::f_out_date.name,
                                      U::f_ex_date.name,
                                      E::f_drv_area.name,
                                      U::f_address.name,
                                      E::f_exception.name,
                                      E::f_drv_memo.name,
                                      E::f_auto_location.name,
                                      E::f_drv_acc_grp.name,
                                      E::f_drv_acc_out_YN.name,
                                      E::f_vbank_no.name,
                                      E::f_manFeeEndDate_1.name,
                                      E::f_manFeeEndDate_2.name,
                                      E::f_2JOB_fee.name,
                                      E::f_ssno.name,
                                      E::f_car_code.name,
                                      E::f_spc_no_1.name,
                                      QStringLiteral("drv_level"),
                                      E::f_dev_gubun.name,
                                      E::f_car_no.name,
                                      E::f_grp_no.name};
  // The person's columns come from q_user, the rest from the driver's row.
  static const QSet<QString> kPerson = {U::f_user_nm.name, U::f_user_ID.name, U::f_ssno2.name,   U::f_hp.name,
                                        U::f_duty_cd.name, U::f_stat_cd.name, U::f_in_date.name, U::f_out_date.name,
                                        U::f_ex_date.name, U::f_address.name};
  QStringList select;
  for (const QString &f : kFields) {
    // The level is stored with an offset of 100, so 103 is listed as 3. The alias has to stay
    // equal to the name in kFields, which the level column reads.
    if (f == QLatin1String("drv_level"))
      select << QStringLiteral("e.f_drv_level - 100 AS drv_level");
    else
      select << (kPerson.contains(f) ? QStringLiteral("u.") : QStringLiteral("e.")) + f;
  }
  // Scope, join date and filters are appended in this order to the SQL and to the values, which
  // keeps each marker with its own value.
  SqlTerms where = DriverScopeTerms(r.companies);
  if (r.joinDate) where.add(QStringLiteral("u.f_in_date = ?"), {DateText(*r.joinDate)});
  const SqlTerms filter = DriverFilterTerms(r, d);
  where.sql += filter.sql;
  where.values += filter.values;
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S8.set_QRY1");
  s.fields = kFields;
  s.values = where.values;
  // Each term begins with " AND ", so "WHERE 1 = 1" gives the first one something to follow and
  // stays valid when the scope adds nothing.
  s.sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + kFrom + QStringLiteral(" WHERE 1 = 1") +
          where.sql + QStringLiteral(" ORDER BY e.f_com_no, e.f_coms_no, u.f_stat_cd, e.f_car_cd, e.f_drv_no");
  return s;
}

// Takes scope and duty but none of the search bar's filters, so the head counts do not change with
// a search. Retired drivers are read too, since CountDriverRows counts them.
ListStatement DriverCountRowsStatement(const CompanyScope &companies, const QString &duty) {
  SqlTerms where = DriverScopeTerms(companies);
  where.add(QStringLiteral("u.f_duty_cd = ?"), {duty});
  return {QStringLiteral("frm_DRAV_S8.set_QRY1"),
          QStringLiteral("SELECT e.f_dev_gubun, e.f_pda_date, u.f_stat_cd, u.f_now_cd") + kFrom +
              QStringLiteral(" WHERE 1 = 1") + where.sql,
          where.values,
          {E::f_dev_gubun.name, E::f_pda_date.name, U::f_stat_cd.name, U::f_now_cd.name}};
}

void CountDriverRows(const ListRows &rows, const QDateTime &now, DriverHeadCounts &c) {
  // The four counters are set afresh, so a repeated call does not add up. The panels are left as
  // they are, because they come from a separate statement.
  c.validPda = c.normal = c.retired = 0;
  c.all = rows.size();
  const QDateTime dayAgo = now.addSecs(-24 * 3600);
  for (int i = 0; i < rows.size(); ++i) {
    if (rows.text(i, U::f_stat_cd.name) == kRetiredCode) {
      ++c.retired;
      // A retired driver leaves the loop here, so normal and retired add up to all and a retired
      // driver's PDA is not counted.
      continue;
    }
    ++c.normal;
    if (rows.text(i, E::f_dev_gubun.name) != QLatin1String("01")) continue;
    const QDate pda = QDate::fromString(rows.text(i, E::f_pda_date.name).trimmed(), QStringLiteral("yyyy-MM-dd"));
    // The stored date has no time and is taken as midnight. At 09:00 on 10 May the limit is 09:00
    // on 9 May, so a PDA date of 10 May counts and one of 9 May does not.
    if (pda.isValid() && QDateTime(pda, QTime(0, 0)) > dayAgo) ++c.validPda;
  }
}

// Each panel is a COUNT without GROUP BY, which returns a row even when nothing matches, so the
// result has eight rows whatever the data.
ListStatement DriverPanelCountsStatement(const CompanyScope &companies, const QString &duty, const QDate &today) {
  const SqlTerms scope = DriverScopeTerms(companies);
  // The limit is 31 days back and the comparison strict, a day wider than the 30 days of the New
  // filter. From 2024-03-31 it is 2024-02-29, so dates from 1 March on count.
  const QString monthAgo = DateText(today.addDays(-31));
  const QString notRetired = QStringLiteral("u.f_stat_cd <> '02' AND ");
  // The position in this list becomes k and so the panel number; keep it in the order of
  // DriverHeadCounts::panels. The fourth entry takes the codes that no other vehicle panel names,
  // such as "03" and "04". The first has no state condition and therefore includes retired
  // drivers.
  const QList<std::pair<QString, QVariantList>> parts = {
      {QStringLiteral("1 = 1"), {}},
      {notRetired + QStringLiteral("e.f_car_cd IN ('00', '01')"), {}},
      {notRetired + QStringLiteral("e.f_car_cd IN ('02', '06')"), {}},
      {notRetired + QStringLiteral("e.f_car_cd NOT IN ('00', '01', '02', '05', '06', '08')"), {}},
      {notRetired + QStringLiteral("e.f_car_cd = '08'"), {}},
      {notRetired + QStringLiteral("e.f_car_cd = '05'"), {}},
      {QStringLiteral("u.f_in_date > ?"), {monthAgo}},
      {QStringLiteral("u.f_stat_cd = '02' AND u.f_out_date > ?"), {monthAgo}},
  };
  QStringList selects;
  QVariantList values;
  for (int i = 0; i < parts.size(); ++i) {
    selects << QStringLiteral("SELECT %1 AS k, COUNT(e.f_drv_no) AS n").arg(i) + kFrom + QStringLiteral(" WHERE ") +
                   parts[i].first + scope.sql + QStringLiteral(" AND u.f_duty_cd = ?");
    // The values follow the markers within one SELECT: the panel's own date, then the scope, then
    // the duty. With a single company chosen, panel 6 binds date, company, branch and duty, while
    // panel 1 binds the last three.
    values += parts[i].second;
    values += scope.values;
    values << duty;
  }
  // UNION ALL promises no order, so the outer ORDER BY k is what puts the rows in panel order.
  return {QStringLiteral("frm_DRAV_S8.set_QRY1"),
          QStringLiteral("SELECT k, n FROM (") + selects.join(QStringLiteral(" UNION ALL ")) +
              QStringLiteral(") c ORDER BY k"),
          values,
          {QStringLiteral("k"), QStringLiteral("n")}};
}

// The first character gives the load and the second the body: "21" becomes "2.5톤탑차". Codes
// beginning with D name special vehicles and are settled before the two tables are consulted.
QString TruckName(const QString &code) {
  if (code.startsWith(QLatin1Char('D')))
    return code == QLatin1String("D0") ? QStringLiteral("지게차") : QStringLiteral("사다리차");
  static const QHash<QChar, QString> kTons = {
      {'0', QStringLiteral("1톤")},   {'1', QStringLiteral("1.4톤")},   {'2', QStringLiteral("2.5톤")},
      {'3', QStringLiteral("3.5톤")}, {'4', QStringLiteral("5톤")},     {'5', QStringLiteral("5톤플")},
      {'6', QStringLiteral("5톤축")}, {'7', QStringLiteral("5톤장축")}, {'8', QStringLiteral("8톤")},
      {'9', QStringLiteral("11톤")},  {'A', QStringLiteral("25톤")}};
  static const QHash<QChar, QString> kBodies = {{'0', QStringLiteral("카고")},   {'1', QStringLiteral("탑차")},
                                                {'2', QStringLiteral("윙바디")}, {'3', QStringLiteral("냉탑")},
                                                {'4', QStringLiteral("리프트")}, {'5', QStringLiteral("노브이")}};
  const QChar first = code.isEmpty() ? QChar() : code.at(0);
  const QChar second = code.size() > 1 ? code.at(1) : QChar();
  // An unknown or missing second character falls back to "추레라", whereas an unknown first one adds
  // nothing. "A9" gives "25톤추레라" and an empty code gives just "추레라".
  return kTons.value(first) + kBodies.value(second, QStringLiteral("추레라"));
}

QString DriverVehicleName(const QString &carCd, const QString &carCode, const QString &carName) {
  if (carCd == QLatin1String("02")) return carName;
  if (carCd == QLatin1String("06")) return TruckName(carCode);
  // Other vehicle codes have no name of their own, so their cell stays blank.
  return QString();
}

bool DatePassed(const QString &date, const QDate &today) {
  const QDate d = QDate::fromString(date.trimmed(), QStringLiteral("yyyy-MM-dd"));
  // The day itself has not passed yet: a date of 10 May first counts as passed on 11 May.
  return d.isValid() && d < today;
}

// The functions in the columns outlive this call, so they capture by value. The role and today's
// date are fixed when the columns are built; after midnight or a change of role the columns have
// to be built again.
QVector<ListColumn> DriverListColumns(const DriverListContext &ctx) {
  const auto retired = [](const ListRowView &r) { return r.text(U::f_stat_cd.name) == kRetiredCode; };
  const QColor grey(0xD4, 0xD4, 0xD4);
  const QColor white(Qt::white);
  // The row's grey for a retired driver, else the view's own.
  const auto plain = [=](const ListRowView &r) { return CellColours{retired(r) ? grey : QColor(), QColor()}; };
  // Makes a display function that looks up the name of the code held in the given field. Category
  // and field are captured by value because the function runs later, once for a cell being shown.
  const auto code = [ctx](int category, const QString &field) {
    return [ctx, category, field](const ListRowView &r) { return CodeName(ctx.codes, category, r.text(field)); };
  };
  const bool masters = ctx.ownRole == kRoleSystem || ctx.ownRole == kRoleGroupMaster;
  const QDate today = ctx.today;
  // These two are named because they serve twice: as the text of their own column and as the
  // colour test of a neighbouring one.
  const auto permitText = code(kCatPermits, E::f_permit_cd.name);
  const auto settleText = code(kCatYesNo, E::f_settle_YN.name);
  const auto right = Qt::AlignRight | Qt::AlignVCenter;

  QVector<ListColumn> c = {
      {.field = U::f_user_ID.name, .caption = QStringLiteral("기사ID"), .width = 60},
      {.field = driver_list::kNumber,
       .caption = QStringLiteral("기사번호"),
       .width = 60,
       .colours =
           [=](const ListRowView &r) {
             // For the two master roles this cell shows the f_gps_YN mark or white, in a retired
             // driver's row as well. Other roles see the ordinary row colour.
             if (!masters) return CellColours{retired(r) ? grey : QColor(), QColor()};
             return CellColours{r.text(E::f_gps_YN.name) == QLatin1String("01") ? QColor(0xFF, 0xEC, 0xD9) : white,
                                QColor()};
           }},
      {.field = driver_list::kName,
       .caption = QStringLiteral("성명"),
       .width = 70,
       .colours =
           [=](const ListRowView &r) {
             // Retirement is tested first, so grey wins over the yellow of f_gps_YN "01". The dark
             // blue is kept in both cases.
             if (retired(r)) return CellColours{grey, QColor(Qt::darkBlue)};
             return CellColours{r.text(E::f_gps_YN.name) == QLatin1String("01") ? QColor(0xFF, 0xFF, 0x80) : white,
                                QColor(Qt::darkBlue)};
           }},
      {.field = U::f_ssno2.name, .caption = QStringLiteral("생년월일"), .width = 70},
      {.field = U::f_hp.name,
       .caption = QStringLiteral("휴대전화"),
       .width = 95,
       .colours =
           [=](const ListRowView &r) {
             if (retired(r)) return CellColours{grey, QColor()};
             // Anything other than "01" is marked, so an empty f_auto_location gets the pink too.
             return CellColours{
                 r.text(E::f_auto_location.name) != QLatin1String("01") ? QColor(0xFF, 0xDD, 0xFF) : white, QColor()};
           }},
      {.field = E::f_car_cd.name,
       .caption = QStringLiteral("구분"),
       .width = 60,
       .display = code(kCatVehicleKinds, E::f_car_cd.name),
       .colours =
           [=](const ListRowView &r) {
             return CellColours{retired(r) ? grey : QColor(), QColor(Qt::darkGreen)};
           }},
      {.field = E::f_car_code.name,
       .caption = QStringLiteral("차량"),
       .width = 80,
       .display =
           [](const ListRowView &r) {
             // The field is the truck's sub-code, but the text needs the vehicle code and the
             // stored name as well. f_car_name has no column of its own and is selected for this.
             return DriverVehicleName(r.text(E::f_car_cd.name), r.text(E::f_car_code.name), r.text(E::f_car_name.name));
           }},
      {.field = E::f_pda.name, .caption = QStringLiteral("PDA"), .width = 95},
      {.field = driver_list::kCargoFee, .caption = QStringLiteral("화물비"), .width = 75},
      {.field = E::f_manFeeEndDate_1.name,
       .caption = QStringLiteral("PDA 만료일"),
       .width = 75,
       .colours =
           [=](const ListRowView &r) {
             if (retired(r)) return CellColours{grey, QColor()};
             const QString date = r.text(E::f_manFeeEndDate_1.name).trimmed();
             // An empty date keeps the view's own colours. A malformed one turns white, because
             // DatePassed reports it as not passed.
             if (date.isEmpty()) return CellColours{};
             return CellColours{DatePassed(date, today) ? QColor(0xFF, 0xCB, 0x97) : white, QColor()};
           }},
      {.field = E::f_2JOB_fee.name,
       .caption = QStringLiteral("출근비"),
       .width = 50,
       .display = code(kCatYesNo, E::f_2JOB_fee.name)},
      {.field = E::f_com_no.name,
       .caption = QStringLiteral("소속사"),
       .width = 120,
       .display =
           [ctx](const ListRowView &r) {
             QString label;
             GetCompanyName(ctx.allCompanies, r.text(E::f_com_no.name), r.text(E::f_coms_no.name), label);
             return label;
           }},
      {.field = E::f_grade_cd.name,
       .caption = QStringLiteral("숙련도"),
       .width = 50,
       .display = code(kCatGrades, E::f_grade_cd.name)},
      {.field = U::f_stat_cd.name,
       .caption = QStringLiteral("근태"),
       .width = 60,
       .display = code(kCatWorkStates, U::f_stat_cd.name)},
      {.field = E::f_drv_account.name,
       .caption = QStringLiteral("충전금"),
       .width = 70,
       .align = right,
       .display = [](const ListRowView &r) { return ThousandsText(r.value(E::f_drv_account.name).toLongLong()); },
       .colours =
           [=](const ListRowView &r) {
             return CellColours{retired(r) ? grey : QColor(), QColor(Qt::blue)};
           }},
      {.field = E::f_drv_acc_grp.name,
       .caption = QStringLiteral("정산그룹"),
       .width = 60,
       .colours =
           [=](const ListRowView &r) {
             if (retired(r)) return CellColours{grey, QColor()};
             // The colour depends on the permit and not on the group shown here. It compares the
             // code's name, so renaming "자사" in the code table would end the magenta.
             return CellColours{QColor(),
                                permitText(r) == QStringLiteral("자사") ? QColor(Qt::magenta) : QColor(Qt::black)};
           }},
      {.field = E::f_permit_cd.name,
       .caption = QStringLiteral("오더허용"),
       .width = 60,
       .display = permitText,
       .colours =
           [=](const ListRowView &r) {
             if (retired(r)) return CellColours{grey, QColor()};
             // The cell shows the permit, while red tells that the neighbouring automatic
             // settlement reads "No". This too compares the name from the code table, not the
             // stored code.
             return CellColours{QColor(), settleText(r) == QLatin1String("No") ? QColor(Qt::red) : QColor(Qt::black)};
           }},
      {.field = E::f_settle_YN.name, .caption = QStringLiteral("자동정산"), .width = 60, .display = settleText},
      {.field = U::f_in_date.name, .caption = QStringLiteral("입사일"), .width = 75},
      {.field = U::f_out_date.name, .caption = QStringLiteral("퇴사일"), .width = 75},
      {.field = U::f_ex_date.name, .caption = QStringLiteral("휴직일"), .width = 75},
      {.field = E::f_drv_area.name, .caption = QStringLiteral("출근지"), .width = 70},
      {.field = U::f_address.name, .caption = QStringLiteral("주소"), .width = 150},
      {.field = E::f_drv_group.name,
       .caption = QStringLiteral("기사그룹"),
       .width = 60,
       .display = code(kCatDriverGroups, E::f_drv_group.name)},
      {.field = E::f_gps_YN.name, .hidden = true},
      {.field = E::f_exception.name, .hidden = true},
      {.field = E::f_drv_memo.name, .caption = QStringLiteral("기사특징"), .width = 120},
      {.field = E::f_auto_location.name, .hidden = true},
      {.field = E::f_bank_no.name, .caption = QStringLiteral("계좌번호"), .width = 100},
      {.field = E::f_bank.name, .caption = QStringLiteral("은행"), .width = 60},
      {.field = E::f_bank_name.name, .caption = QStringLiteral("예금주"), .width = 60},
      {.field = E::f_drv_acc_out_YN.name, .caption = QStringLiteral("출금요청"), .width = 50},
      {.field = E::f_vbank_no.name, .caption = QStringLiteral("가상계좌"), .width = 100},
      {.field = E::f_ssno.name, .caption = QStringLiteral("비고"), .width = 100},
      {.field = driver_list::kTerminal, .caption = QStringLiteral("단말기No."), .width = 70, .hidden = true},
      {.field = QString(), .hidden = true},
      {.field = QStringLiteral("drv_level"), .caption = QStringLiteral("등급"), .width = 40, .align = right},
      {.field = E::f_dev_gubun.name,
       .caption = QStringLiteral("인증"),
       .width = 50,
       .display = code(kCatDevices, E::f_dev_gubun.name)},
      {.field = E::f_car_no.name, .caption = QStringLiteral("차량번호"), .width = 80},
      {.field = E::f_grp_no.name, .caption = QStringLiteral("Grp"), .width = 30},
  };
  // Every other column: the retired driver's grey.
  for (ListColumn &col : c)
    if (!col.colours) col.colours = plain;
  return c;
}

}  // namespace drav
