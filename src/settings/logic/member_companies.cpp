/*
 * Administers member companies: it derives what a user may see and do, builds the company list
 * with its colours and totals, and checks, creates, updates and deletes company records.
 * EnvSetupUser feeds both the view rules and the list query, whose computed fields GrpNo and
 * SGrpNo then drive the colours, balances and selection. SaveMemberCompany checks and completes
 * the record, then updates it or passes it to CreateMemberCompany when it has no number yet. The
 * additional settings edit two record parts together: the company is part 0 and its settings row
 * part 1.
 */
#include "settings/logic/member_companies.h"

#include "core/clock.h"
#include "core/company/balances.h"
#include "core/company/company_env.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/driver_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/openers/settings.h"
#include "core/settings.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "settings/logic/init_set_rows.h"

#include <QRandomGenerator>

namespace drav {

namespace {

using C = QCompany;
const QLatin1String kYes("01");
const QString kAssociationComNo = QStringLiteral("0000");
const QString kAssociationComsNo = QStringLiteral("000");
// The branch number given to a newly created company, and the one branch that ParseConsignee
// accepts.
const QString kHeadOffice = QStringLiteral("100");

bool yes(const QString &v) { return v.trimmed() == kYes; }
// A number the list's sub-selects give, null when there is none.
bool present(const ListRowView &row, const QString &field) { return !row.value(field).isNull(); }
// GrpNo comes from a sub-select on the work-group table in MemberListStatement and is null when no
// group names this company as its manager.
bool isMaster(const ListRowView &row) { return present(row, QStringLiteral("GrpNo")); }
QString trimmedText(const ListRowView &row, const ColumnDef &c) { return row.text(c.name).trimmed(); }

// Items that are not whole numbers are skipped, and the fallback applies only when none remain:
// "5", "x", "7" gives 5 and 7, while "x" alone gives the fallback.
QList<int> numbers(const QStringList &items, const QList<int> &fallback) {
  QList<int> out;
  for (const QString &i : items) {
    bool ok = false;
    const int n = i.toInt(&ok);
    if (ok) out << n;
  }
  return out.isEmpty() ? fallback : out;
}

// TColor $00BBGGRR as a colour.
QColor tcolor(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QString dateText(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

// The struct's initial values serve as the defaults: each is passed as the fallback for its own
// setting.
MemberCompanySettings ReadMemberCompanySettings(const Settings &settings) {
  MemberCompanySettings s;
  s.sharedAccountGroups = numbers(settings.list(kKeySharedAccountGroups), s.sharedAccountGroups);
  s.unionMasterGroup = settings.number(kKeyUnionMasterGroup, s.unionMasterGroup);
  s.unionGroups = numbers(settings.list(kKeyUnionGroups), s.unionGroups);
  s.partnerLinkCompany = settings.text(kKeyPartnerLinkCompany, s.partnerLinkCompany).trimmed();
  return s;
}

EnvSetupUser EnvSetupUser::Of(const CompanyScope &scope, const UserRights &rights) {
  EnvSetupUser u;
  u.dutyCd = rights.dutyCd;
  const TCom_Info *own = scope.own();
  // Without an own company the result keeps its initial values apart from the duty code.
  if (!own) return u;
  u.level = own->ComRole;
  u.smallGroupRole = own->SGrpRole;
  u.grpNo = own->f_grp_no;
  u.smallGroupNo = own->f_sGROUP_NO;
  u.comNo = own->f_com_no.str().trimmed();
  u.comsNo = own->f_coms_no.str().trimmed();
  u.callCentre = own->IsCallCenter;
  // The reach of "--전체--" for the own company, whatever the main window has chosen.
  CompanyScope all = scope;
  // Set on the copy, so the caller's scope keeps its choice. Index 1 is used when there is more
  // than one company, otherwise the single entry at 0.
  all.viewIndex = all.companies.size() > 1 ? 1 : 0;
  u.extent = all.extent();
  return u;
}

// Turns the user's level into switches for the window. Most belong to level 0; the rest depend on
// the small-group role, the call-centre flag or the configured group and company.
EnvSetupView EnvSetupViewOf(const EnvSetupUser &user, const MemberCompanySettings &settings) {
  EnvSetupView v;
  const int l = user.level;
  v.reloadCompanyList = user.callCentre || l == 0 || l == 1;
  v.workGroupFilter = l == 0;
  v.excel = l == 0;
  v.groupChoice = l == 0;
  v.autoWithdraw = l == 0;
  v.clearVirtualAccount = l == 0;
  v.unionFilter = l == 1 && user.grpNo == settings.unionMasterGroup;
  v.balanceLine = l == 0 || l == 1;
  v.smallGroupLeader = user.smallGroupRole == 1;
  v.urlReadOnly = l == 0;
  v.outsideFeesEditable = l == 0;
  // The setting must be filled in, since otherwise a user without a company number would match the
  // empty text.
  v.partnerLink = !settings.partnerLinkCompany.isEmpty() && user.comNo == settings.partnerLinkCompany;
  return v;
}

// One table serves all users: each entry carries a test that is given the user and the view, so
// visibility is decided when the test is called and not when the table is built.
const QVector<EnvSetupCommand> &EnvSetupCommands() {
  const auto all = [](const EnvSetupUser &, const EnvSetupView &) { return true; };
  const auto association = [](const EnvSetupUser &u, const EnvSetupView &) { return u.level == 0; };
  static const QVector<EnvSetupCommand> commands{
      {kCmdNew, QStringLiteral("신규"), EnvSetupBar::Edit, association},
      {kCmdEdit, QStringLiteral("수정"), EnvSetupBar::Edit, all},
      {kCmdCancel, QStringLiteral("취소"), EnvSetupBar::Edit, all, {}, true},
      {kCmdSave, QStringLiteral("저장"), EnvSetupBar::Edit, all, {}, true},
      // Kept out of sight: the delete is for an entry made by mistake.
      {kCmdDelete, QStringLiteral("삭제"), EnvSetupBar::Edit,
       [](const EnvSetupUser &, const EnvSetupView &) { return false; }},
      {kCmdExtra, QStringLiteral("추가설정"), EnvSetupBar::Money, all},
      {kCmdInitSet, QStringLiteral("환경설정"), EnvSetupBar::Money, all},
      {kCmdKmSet, QStringLiteral("KM환경설정"), EnvSetupBar::Money, association, kKmLinkSettingsClass},
      {kCmdInsungSet, QStringLiteral("외부연동설정"), EnvSetupBar::Money,
       [](const EnvSetupUser &, const EnvSetupView &v) { return v.partnerLink; }, kInsungLinkSettingsClass},
  };
  return commands;
}

// Looks at characters rather than converting, so a long number cannot overflow. "010" is accepted;
// "", "000", "-5" and "1 2" are not.
bool IsPositiveWholeNumber(const QString &text) {
  if (text.isEmpty()) return false;
  for (const QChar ch : text)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
  // The text consists of digits by now; one that is not zero makes the number positive.
  for (const QChar ch : text)
    if (ch != QLatin1Char('0')) return true;
  return false;
}

// The placeholders are positional, so st.values must be filled in the order in which the
// conditions appear in the final statement. Add a value together with its condition, and keep the
// select list and st.fields in the same order too.
ListStatement MemberListStatement(const MemberListRequest &request, const MemberCompanySettings &settings,
                                  const Dialect &dialect) {
  ListStatement st;
  st.label = QStringLiteral("MemberCompanyList");
  QStringList select;
  for (const ColumnDef &col : C::def().columns) {
    select << QStringLiteral("c.") + col.name;
    st.fields << col.name;
  }
  // The alias and both column names are filled in later; with alias "w" it ties the company and
  // branch numbers of w to those of the outer row c.
  const QString sameCompany = QStringLiteral("%1.%2 = c.%2 AND %1.%3 = c.%3");
  // MIN yields a single value even when several groups match, so the company stays one row, and
  // null when none does. isMaster() relies on that null.
  select << QStringLiteral("(SELECT MIN(w.%1) FROM %2 w WHERE %3) AS GrpNo")
                .arg(QWorkGroup::f_grp_no.name, QWorkGroup::def().table,
                     sameCompany.arg(QStringLiteral("w"), C::f_com_no.name, C::f_coms_no.name));
  // Counts only active small groups within the company's own work group; a value here marks the
  // company as a small-group manager.
  select << QStringLiteral("(SELECT MIN(s.%1) FROM %2 s WHERE s.%3 = c.%4 AND s.%5 = '01' AND %6) AS SGrpNo")
                .arg(QSWorkGroup::f_sGROUP_NO.name, QSWorkGroup::def().table, QSWorkGroup::f_grp_no.name,
                     C::f_grp_no.name, QSWorkGroup::f_active_YN.name,
                     sameCompany.arg(QStringLiteral("s"), C::f_com_no.name, C::f_coms_no.name));
  select << QStringLiteral("(SELECT MIN(i.%1) FROM %2 i WHERE %3) AS %1")
                .arg(QInitVal::f_limit_drvlevel.name, QInitVal::def().table,
                     sameCompany.arg(QStringLiteral("i"), C::f_com_no.name, C::f_coms_no.name));
  st.fields << QStringLiteral("GrpNo") << QStringLiteral("SGrpNo") << QInitVal::f_limit_drvlevel.name;

  QStringList where;
  const QString text = request.text.trimmed();
  if (!text.isEmpty()) {
    const QString begins = Dialect::likeLiteral(text) + QLatin1Char('%');
    QStringList terms;
    // Digits search the numeric columns by their beginning, so "1001" becomes "1001%". Other text
    // is searched anywhere in the company name, but only at the start of the phones and the
    // representative.
    if (IsPositiveWholeNumber(text)) {
      for (const ColumnDef *col : {&C::f_com_no, &C::f_tel, &C::f_hp, &C::f_b_ssno, &C::f_ssno}) {
        terms << dialect.like(QStringLiteral("c.") + col->name);
        st.values << begins;
      }
    } else {
      terms << dialect.like(QStringLiteral("c.") + C::f_com_nm.name);
      st.values << QLatin1Char('%') + Dialect::likeLiteral(text) + QLatin1Char('%');
      for (const ColumnDef *col : {&C::f_tel, &C::f_hp, &C::f_boss}) {
        terms << dialect.like(QStringLiteral("c.") + col->name);
        st.values << begins;
      }
    }
    where << QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
  }
  // State 1 keeps the active companies and state 2 the stopped ones; other values add no
  // condition.
  if (request.state == 1) where << QStringLiteral("c.%1 = '01'").arg(C::f_stat.name);
  if (request.state == 2) where << QStringLiteral("c.%1 = '00'").arg(C::f_stat.name);

  const EnvSetupUser &u = request.user;
  const QString grp = QStringLiteral("c.") + C::f_grp_no.name;
  // Appends its values as it returns its text, so it must be called exactly where its condition
  // joins the statement. The same holds for smallGroup below.
  const auto ownRow = [&] {
    st.values << u.comNo << u.comsNo;
    return QStringLiteral("(c.%1 = ? AND c.%2 = ?)").arg(C::f_com_no.name, C::f_coms_no.name);
  };
  const auto smallGroup = [&] {
    st.values << u.smallGroupNo << u.grpNo;
    return QStringLiteral("(c.%1 = ? AND %2 = ?)").arg(C::f_sGROUP_NO.name, grp);
  };
  // A level 0 or level 1 user whose reach is narrower than tested here falls through to the last
  // branch and sees the own company.
  if (u.level == 0 && u.extent.reach == ScopeReach::Everything) {
    // A negative work group means that no group has been chosen, and the list then covers all of
    // them.
    if (request.workGroup >= 0) {
      where << grp + QStringLiteral(" = ?");
      st.values << request.workGroup;
    }
  } else if (u.level == 1 && u.extent.reach == ScopeReach::WorkGroup) {
    if (u.grpNo == settings.unionMasterGroup && !settings.unionGroups.isEmpty()) {
      // The choice counts from 1, so choice 2 takes unionGroups[1]. Choices outside the list, such
      // as 0, show all the union's groups.
      if (request.unionChoice >= 1 && request.unionChoice <= settings.unionGroups.size()) {
        where << grp + QStringLiteral(" = ?");
        st.values << settings.unionGroups[request.unionChoice - 1];
      } else {
        where << grp + QStringLiteral(" IN ") + Dialect::inList(static_cast<int>(settings.unionGroups.size()));
        // One value for each placeholder that the IN list was sized for.
        for (int g : settings.unionGroups) st.values << g;
      }
    } else {
      where << QStringLiteral("%1 = ? AND c.%2 <> '0000'").arg(grp, C::f_com_no.name);
      st.values << u.extent.groupNo;
    }
  } else if (u.level == 3) {
    // Level 3 sees the companies whose calls are transferred to it, then its own row, then its
    // small group if it leads one. The values are added in that same order.
    QStringList any;
    any << QStringLiteral("(c.%1 = ? AND c.%2 = ? AND c.%3 = '01')")
               .arg(C::f_call_com_no.name, C::f_call_coms_no.name, C::f_call_Xfer_YN.name);
    st.values << u.comNo << u.comsNo;
    any << ownRow();
    if (u.smallGroupRole == 1) any << smallGroup();
    where << QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
  } else {
    // The own company alone, widened to the small group when the user leads it.
    QStringList any{ownRow()};
    if (u.smallGroupRole == 1) any << smallGroup();
    where << QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
  }

  // Small-group leaders get their list by small group; for others the descending status puts "01"
  // before "00" within a work group.
  const QString order = u.smallGroupRole == 1 ? QStringLiteral("c.%1").arg(C::f_sGROUP_NO.name)
                                              : QStringLiteral("c.%1, c.%2 DESC, c.%3, c.%4, c.%5")
                                                    .arg(C::f_grp_no.name, C::f_stat.name, C::f_in_date.name,
                                                         C::f_com_no.name, C::f_coms_no.name);
  st.sql =
      QStringLiteral("SELECT %1 FROM %2 c%3%4 ORDER BY %5")
          .arg(select.join(QStringLiteral(", ")), C::def().table, dialect.noLock(),
               where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")), order);
  return st;
}

const QVector<QPair<QString, QString>> &MunseoKinds() {
  static const QVector<QPair<QString, QString>> kinds{
      {QStringLiteral("00"), QStringLiteral("택배")}, {QStringLiteral("10"), QStringLiteral("퀵")},
      {QStringLiteral("20"), QStringLiteral("우편")}, {QStringLiteral("30"), QStringLiteral("사내")},
      {QStringLiteral("40"), QStringLiteral("행낭")}, {QStringLiteral("50"), QStringLiteral("해외")},
      {QStringLiteral("60"), QStringLiteral("세탁")}, {QStringLiteral("70"), QStringLiteral("구두")}};
  return kinds;
}

// The balance shown depends on the role: a group manager's virtual account, or another company's
// own amount. MemberAccountSum uses the same choice, so the column and its sum agree.
qint64 MemberAccount(const ListRowView &row) {
  return isMaster(row) ? row.value(C::f_v_account.name).toLongLong() : row.value(C::f_com_amount.name).toLongLong();
}

// Builds the columns with their display and colour rules. The rules are stored in the columns and
// run later for each row, so they capture the shared helpers and the code table by value.
QVector<ListColumn> MemberListColumns(const CodeTable &codes) {
  // Every cell: a stopped company all grey and nothing more; the small group's background.
  const auto base = [](const ListRowView &r) -> std::optional<CellColours> {
    // The status is tested before anything else, because a stopped company's grey overrides the
    // other colours.
    if (r.text(C::f_stat.name).trimmed() != kYes) return CellColours{tcolor(0x00D4D4D4), {}};
    return std::nullopt;
  };
  // The second value says that the colours are final. A column's own rule must then leave them
  // alone, which keeps a stopped row grey throughout.
  const auto rowColours = [base](const ListRowView &r) {
    if (auto stopped = base(r)) return std::make_pair(*stopped, true);
    CellColours c;
    if (r.value(C::f_sGROUP_NO.name).toInt() > 0) c.background = tcolor(0x00E8FEFF);
    return std::make_pair(c, false);
  };
  const auto master = [](const ListRowView &r) { return isMaster(r); };
  const auto plain = [rowColours](const ListRowView &r) { return rowColours(r).first; };
  const auto text = [](const ColumnDef &c, const QString &caption, int width = 0, bool hidden = false) {
    ListColumn col;
    col.field = c.name;
    col.caption = caption;
    col.width = width;
    col.hidden = hidden;
    return col;
  };
  QVector<ListColumn> cols;
  auto add = [&](ListColumn col) {
    // Columns without a rule of their own get the common row colours; a rule set beforehand is
    // kept.
    if (!col.colours) col.colours = plain;
    cols << col;
  };
  ListColumn wg = text(C::f_grp_no, QStringLiteral("W/G"), 40);
  wg.align = Qt::AlignCenter;
  wg.colours = [rowColours, master](const ListRowView &r) {
    auto [c, done] = rowColours(r);
    // tcolor takes the lowest byte as red: 0x0000FF80 means red 0x80, green 0xFF and blue 0.
    if (!done && master(r)) c.background = tcolor(0x0000FF80);
    return c;
  };
  add(wg);
  ListColumn com = text(C::f_com_no, QStringLiteral("COM"), 48);
  com.align = Qt::AlignCenter;
  com.colours = [rowColours, master](const ListRowView &r) {
    auto [c, done] = rowColours(r);
    if (done) return c;
    if (yes(r.text(C::f_small_boss.name))) c.background = tcolor(0x00CEFFFF);
    // Set after the small-boss colour, so the manager's colour wins when both apply.
    if (master(r)) c.background = tcolor(0x0000FF80);
    return c;
  };
  add(com);
  ListColumn coms = text(C::f_coms_no, QStringLiteral("COMS"), 44);
  coms.align = Qt::AlignCenter;
  coms.colours = [rowColours](const ListRowView &r) {
    auto [c, done] = rowColours(r);
    if (!done && yes(r.text(C::f_monthly_YN.name))) c.background = tcolor(0x00BBFFBB);
    return c;
  };
  add(coms);
  ListColumn name = text(C::f_com_nm, QStringLiteral("회사명"), 120);
  name.colours = [rowColours](const ListRowView &r) {
    auto [c, done] = rowColours(r);
    if (done) return c;
    // The first match decides the text colour: a call centre, then a transfer of calls, then a
    // temporary transfer. Both transfers also need a target company to be entered.
    if (yes(r.text(C::f_callcenter_YN.name)))
      c.text = Qt::blue;
    else if (yes(r.text(C::f_call_Xfer_YN.name)) && !r.text(C::f_call_com_no.name).trimmed().isEmpty())
      c.text = QColor(0xFF, 0x00, 0xFF);
    else if (yes(r.text(C::f_tmp_callXfer_YN.name)) && !r.text(C::f_tmp_callXfer_com_cd.name).trimmed().isEmpty())
      c.text = Qt::red;
    return c;
  };
  add(name);
  add(text(C::f_coms_nm, QStringLiteral("지사명"), 70));
  ListColumn boss = text(C::f_boss, QStringLiteral("대표자"), 70);
  boss.colours = [rowColours](const ListRowView &r) {
    auto [c, done] = rowColours(r);
    if (!done && r.text(C::f_sWG_code.name).trimmed() == kYes) c.background = tcolor(0x00D3F3FE);
    return c;
  };
  add(boss);
  add(text(C::f_tel, QStringLiteral("Tel."), 100));
  // "Account" is not a field of the statement; its text is computed from the row by MemberAccount.
  ListColumn account;
  account.field = QStringLiteral("Account");
  account.caption = QStringLiteral("충전금");
  account.width = 90;
  account.align = Qt::AlignRight | Qt::AlignVCenter;
  account.display = [](const ListRowView &r) { return ThousandsText(MemberAccount(r)); };
  add(account);
  add(text(C::f_b_ssno, QStringLiteral("법인번호"), 100));
  add(text(C::f_ssno, QStringLiteral("사업자번호"), 100));
  add(text(C::f_hp, QStringLiteral("휴대전화"), 100));
  add(text(C::f_fax, QStringLiteral("Fax."), 100));
  add(text(C::f_address, QStringLiteral("주소"), 200));
  add(text(C::f_addr_memo, QStringLiteral("회사위치"), 120));
  add(text(C::f_mail, QStringLiteral("e-mail"), 120));
  add(text(C::f_area, QStringLiteral("주오더지역"), 100));
  add(text(C::f_url, QStringLiteral("홈페이지"), 120));
  add(text(C::f_in_date, QStringLiteral("등록일자"), 80));
  add(text(C::f_open_date, QStringLiteral("설립일자"), 80));
  add(text(C::f_bank_nm, QStringLiteral("거래은행"), 80));
  add(text(C::f_bank_acc, QStringLiteral("계좌번호"), 110));
  add(text(C::f_bank_owner, QStringLiteral("계좌명"), 80));
  add(text(C::f_main_area, QStringLiteral("오더지역"), 70));
  ListColumn stat = text(C::f_stat, QStringLiteral("상태"), 70);
  // Holds its own copy of the code table, so the columns stay usable after the caller's table is
  // gone.
  stat.display = [codes](const ListRowView &r) { return CodeName(codes, kCatYesNo, r.text(C::f_stat.name).trimmed()); };
  add(stat);
  add(text(C::f_call_Xfer_YN, QString(), 0, true));
  add(text(C::f_small_boss, QString(), 0, true));
  ListColumn monthly = text(C::f_monthly_YN, QStringLiteral("유지보수료징수"), 90);
  monthly.display = [codes](const ListRowView &r) {
    const QString v = r.text(C::f_monthly_YN.name).trimmed();
    // "02" is shown with a fixed text before the yes/no names are consulted.
    return v == QLatin1String("02") ? QStringLiteral("안함") : CodeName(codes, kCatYesNo, v);
  };
  add(monthly);
  add(text(C::f_sWG_code, QStringLiteral("小그룹생성코드"), 90));
  add(text(C::f_sGROUP_NO, QStringLiteral("小그룹"), 50));
  add(text(C::f_sGROUP_NM, QStringLiteral("小그룹명"), 90));
  ListColumn grpNo;
  grpNo.field = QStringLiteral("GrpNo");
  grpNo.hidden = true;
  add(grpNo);
  add(text(C::f_call_com_no, QString(), 0, true));
  add(text(C::f_callcenter_YN, QString(), 0, true));
  add(text(C::f_tmp_callXfer_YN, QString(), 0, true));
  add(text(C::f_tmp_callXfer_com_cd, QStringLiteral("임시콜센터"), 80));
  ListColumn level;
  level.field = QInitVal::f_limit_drvlevel.name;
  level.caption = QStringLiteral("등급제한");
  level.width = 60;
  add(level);
  return cols;
}

QString MemberCountText(int rows) { return QStringLiteral("count : %1").arg(rows); }

// Level 0 gets the managers' total, the members' total and their difference: 500000 against
// members of 120000 and 30000 gives 500000, 150000 and 350000. Level 1 gets the members' total
// alone, and other levels an empty text.
QString MemberBalanceText(const ListRows &rows, int level) {
  if (level != 0 && level != 1) return {};
  qint64 masters = 0, members = 0;
  for (int i = 0; i < rows.size(); ++i) {
    const ListRowView r{rows, i};
    const bool master = isMaster(r);
    const bool operating = r.text(C::f_stat.name).trimmed() == kYes;
    const bool association = r.text(C::f_com_no.name).trimmed() == kAssociationComNo;
    const qint64 v = r.value(C::f_v_account.name).toLongLong();
    const qint64 a = r.value(C::f_com_amount.name).toLongLong();
    // Level 0 leaves out stopped companies and the association, while level 1 counts every listed
    // company that is not a manager. Negative balances are left out of both, so a debt does not
    // lower a total.
    if (level == 0) {
      if (master && operating && !association && v > 0) masters += v;
      if (!master && operating && !association && a > 0) members += a;
    } else if (!master && a > 0) {
      members += a;
    }
  }
  if (level == 1) return QStringLiteral("충전금계 :") + ThousandsText(members);
  return ThousandsText(masters) + QLatin1Char('/') + ThousandsText(members) + QLatin1Char(':') +
         ThousandsText(masters - members);
}

// Unlike MemberBalanceText, this adds every listed row, negative balances and stopped companies
// included.
QString MemberAccountSum(const ListRows &rows) {
  qint64 sum = 0;
  for (int i = 0; i < rows.size(); ++i) sum += MemberAccount(ListRowView{rows, i});
  return ThousandsText(sum);
}

// Derives from one list row what the window needs on selection: the kind, whether delete and the
// shared balance are offered, and the label of roles.
MemberSelection MemberSelectionOf(const ListRowView &row, const MemberCompanySettings &settings) {
  MemberSelection s;
  const bool master = isMaster(row);
  const bool smallLeader = present(row, QStringLiteral("SGrpNo"));
  const bool callCentre = yes(row.text(C::f_call_center_YN.name));
  const QString comNo = trimmedText(row, C::f_com_no);
  // A call centre that also manages a group counts as kind 3, because that test comes first.
  s.kind = callCentre ? 3 : master ? 1 : 4;
  s.deleteEnabled = !master && comNo != kAssociationComNo;
  s.sharedBalanceShown = master && settings.sharedAccountGroups.contains(row.value(C::f_grp_no.name).toInt());
  QString label;
  if (master) label += QStringLiteral("[그룹관리사]");
  // A small-group manager is not also labelled as a member, although its row can carry a
  // small-group number.
  if (smallLeader)
    label += QStringLiteral(" [소그룹관리사]");
  else if (row.value(C::f_sGROUP_NO.name).toInt() > 0)
    label += QStringLiteral(" [소그룹소속사]");
  if (callCentre) label += QStringLiteral(" [콜센타]");
  const QString callCom = trimmedText(row, C::f_call_com_no);
  if (yes(row.text(C::f_call_Xfer_YN.name)) && !callCom.isEmpty())
    label += QStringLiteral(" [위탁중->") + callCom + QLatin1Char('-') + trimmedText(row, C::f_call_coms_no) +
             QLatin1Char(']');
  const QString tmp = trimmedText(row, C::f_tmp_callXfer_com_cd);
  // The temporary target is one joined code, split for display: "1001100" becomes "1001-100".
  if (yes(row.text(C::f_tmp_callXfer_YN.name)) && !tmp.isEmpty())
    label += QStringLiteral(" [임시위탁중/") + tmp.left(4) + QLatin1Char('-') + tmp.mid(4, 3) + QLatin1Char(']');
  if (yes(row.text(C::f_small_boss.name))) label += QStringLiteral(" [小사장]");
  // Each tag but the first form starts with a blank, so trimming removes it when no manager tag
  // precedes.
  s.groupLabel = label.trimmed();
  return s;
}

QString WorkGroupChoiceText(int grpNo, const QString &name, const QString &comNo, const QString &comsNo) {
  // One-digit groups get an extra blank so that the colons line up: "7  : " above "12 : ".
  return QString::number(grpNo) + (grpNo < 10 ? QStringLiteral("  : ") : QStringLiteral(" : ")) + name.trimmed() +
         QStringLiteral(" (") + comNo.trimmed() + QLatin1Char('-') + comsNo.trimmed() + QLatin1Char(')');
}

QVector<WorkGroupEntry> LoadWorkGroupChoices(DbConnection &db, int level, int ownGrpNo) {
  using W = QWorkGroup;
  QVector<WorkGroupEntry> out;
  DbQuery q(db, QStringLiteral("WorkGroupChoices"));
  QString sql = QStringLiteral("SELECT %1, %2, %3, %4 FROM %5%6")
                    .arg(W::f_grp_no.name, W::f_grp_nm.name, W::f_com_no.name, W::f_coms_no.name, W::def().table,
                         q.dialect().noLock());
  QVariantList values;
  // Level 0 may choose among all work groups; other levels are offered just their own.
  if (level != 0) {
    sql += QStringLiteral(" WHERE %1 = ?").arg(W::f_grp_no.name);
    values << ownGrpNo;
  }
  sql += QStringLiteral(" ORDER BY %1").arg(W::f_grp_no.name);
  if (!q.exec(sql, values)) return out;
  while (q.next()) {
    const int g = q.toInt(W::f_grp_no.name);
    out << WorkGroupEntry{
        g, WorkGroupChoiceText(g, q.str(W::f_grp_nm.name), q.str(W::f_com_no.name), q.str(W::f_coms_no.name))};
  }
  return out;
}

QStringList WorkGroupFilterItems(DbConnection &db) {
  using W = QWorkGroup;
  // The entry for all groups comes first and is returned even when the query fails, so the filter
  // is never empty.
  QStringList items{QStringLiteral("--전체--")};
  DbQuery q(db, QStringLiteral("WorkGroupFilter"));
  if (!q.exec(QStringLiteral("SELECT %1, %2 FROM %3%4 ORDER BY %1")
                  .arg(W::f_grp_no.name, W::f_grp_nm.name, W::def().table, q.dialect().noLock())))
    return items;
  while (q.next())
    items << QString::number(q.toInt(W::f_grp_no.name)) + QStringLiteral(" / ") + q.str(W::f_grp_nm.name).trimmed();
  return items;
}

RecordEditor MemberRecord() { return RecordEditor({RecordPart{&C::def()}}); }

// The where of one company, trimmed so that padded numbers from a list or a record still match.
QVariantMap MemberKey(const QString &comNo, const QString &comsNo) {
  return {{C::f_com_no.name, comNo.trimmed()}, {C::f_coms_no.name, comsNo.trimmed()}};
}

// Gives the starting values of a new entry. Later inserts replace earlier ones, so the defaults
// come first and the small-group leader's values after them.
QVariantMap NewMemberValues(const NewMemberContext &context) {
  QVariantMap v;
  v.insert(C::f_con_com_1.name, context.userGrpComs);
  // A negative filter group means no filter is set; the entry then starts with group 0.
  v.insert(C::f_grp_no.name, context.filterGroup >= 0 ? context.filterGroup : 0);
  v.insert(C::f_call_Xfer_YN.name, QStringLiteral("00"));
  v.insert(C::f_tmp_callXfer_YN.name, QStringLiteral("00"));
  v.insert(C::f_callcenter_YN.name, QStringLiteral("00"));
  // Replaces the work group set above, because a leader enters companies into the own small group
  // whatever the filter shows.
  if (context.leadsSmallGroup) {
    v.insert(C::f_grp_no.name, context.grpNo);
    v.insert(C::f_sGROUP_NO.name, context.smallGroupNo);
    v.insert(C::f_sGROUP_NM.name, context.smallGroupNm);
  }
  v.insert(C::f_stat.name, QStringLiteral("01"));
  v.insert(C::f_cnt.name, 1);
  v.insert(C::f_jasa_YN.name, QStringLiteral("01"));
  v.insert(C::f_coms_nm.name, QStringLiteral("본사"));
  v.insert(C::f_in_date.name, dateText(context.today));
  v.insert(C::f_open_date.name, dateText(context.today));
  // The empty number marks the record as new: SaveMemberCompany creates a company when it finds
  // none and fills the number in then.
  v.insert(C::f_com_no.name, QString());
  v.insert(C::f_coms_no.name, QString());
  return v;
}

// Tidies the entry in place, so the caller has to carry the changed values back into the record.
// The first failed check ends the test and names the column to focus. Accept together with a
// message means that a value was filled in and the user should be told.
MemberCheck CheckMemberCompany(MemberEntry &e, const QDate &today) {
  const auto refuse = [](const QString &message, const ColumnDef &focus) {
    return MemberCheck{MemberCheckVerdict::Refuse, message, focus.name};
  };
  e.exBankAcc = OnlyDigits(e.exBankAcc);
  e.comNm = e.comNm.trimmed();
  e.comsNm = e.comsNm.trimmed();
  e.area = e.area.trimmed();
  e.inDate = e.inDate.trimmed();
  e.tel = e.tel.trimmed();
  if (e.comNm.isEmpty()) return refuse(QStringLiteral("회사명이 입력되지 않았습니다."), C::f_com_nm);
  // Length is counted in CP949 bytes, where a Hangul syllable takes two: "서울" has 4 and passes,
  // "ABC" has 3 and is refused.
  if (Cp949Length(e.comNm) < 4)
    return refuse(QStringLiteral("회사명은 한글 2자(4Bytes) 이상 입력되어야 합니다."), C::f_com_nm);
  if (e.comsNm.isEmpty()) {
    e.comsNm = QStringLiteral("본사");
    return {
        MemberCheckVerdict::Accept, QStringLiteral("지사명이 입력되지 않았으므로 자동으로[본사]로 등록합니다."), {}};
  }
  if (Cp949Length(e.comsNm) < 2)
    return refuse(QStringLiteral("지사명은 한글 1자(2Bytes) 이상 입력되어야 합니다.."), C::f_coms_nm);
  if (Cp949Length(e.area) < 3) return refuse(QStringLiteral("기준동이 입력되지 않았습니다."), C::f_area);
  // A full yyyy-MM-dd text has ten characters; a shorter one is treated as not entered and
  // replaced by today.
  if (e.inDate.size() < 10) {
    e.inDate = dateText(today);
    return {
        MemberCheckVerdict::Accept, QStringLiteral("등록일자가 입력되지 않았으므로 자동으로[오늘]로 등록합니다."), {}};
  }
  bool dayOk = false;
  // In yyyy-MM-dd the day stands at positions 8 and 9, counted from 0.
  const int day = e.inDate.mid(8, 2).toInt(&dayOk);
  if (!dayOk) return refuse(kMemberDateText, C::f_in_date);
  // Day 28 passes and 29 is refused, so the day chosen exists in every month.
  if (day > 28)
    return refuse(QStringLiteral("등록일자는 28일 이내로 정해주십시오\r\r(결산상 필요합니다)"), C::f_in_date);
  if (Cp949Length(e.tel) < 3) return refuse(QStringLiteral("전화번호가 입력되지 않았습니다."), C::f_tel);
  return {};
}

// The upper bound is exclusive, so the codes drawn run from 1000 to 9998. The caller passes the
// draw in and can replace it with another source.
CompanyCodeDraw DefaultCompanyCodeDraw() {
  return [] { return static_cast<int>(QRandomGenerator::global()->bounded(1000, 9999)); };
}

// CreateMemberCompany takes these columns from the group manager's settings row, and the others
// from the association's.
const QStringList &MasterFreightFeeColumns() {
  static const QStringList columns{
      QStringLiteral("f_drv_penalty_amt5"),         QStringLiteral("f_drv_penalty_amt5_1"),
      QStringLiteral("f_drv_penalty_amt5_1_1t"),    QStringLiteral("f_drv_penalty_amt5_1_1etc"),
      QStringLiteral("f_drv_penalty_amt5_2"),       QStringLiteral("f_drv_penalty_amt5_3"),
      QStringLiteral("f_drv_penalty_amt5_4"),       QStringLiteral("f_drv_penalty_amt5r"),
      QStringLiteral("f_drv_penalty_amt5_1r"),      QStringLiteral("f_drv_penalty_amt5_1_1tr"),
      QStringLiteral("f_drv_penalty_amt5_1_1etcr"), QStringLiteral("f_drv_penalty_amt5_2r"),
      QStringLiteral("f_drv_penalty_amt5_3r"),      QStringLiteral("f_drv_penalty_amt5_4r")};
  return columns;
}

namespace {

// Is the code free among every company code (any branch)? Unknown on a database error.
std::optional<bool> CodeFree(DbConnection &db, const QString &code) {
  DbQuery q(db, QStringLiteral("NewCompanyCode"));
  if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM %1%2 WHERE %3 = ?")
                  .arg(C::def().table, q.dialect().noLock(), C::f_com_no.name),
              {code}) ||
      !q.next())
    return std::nullopt;
  // The count covers all branches, so a code is free only when no company row uses it under any
  // branch number.
  return q.toInt(QStringLiteral("n")) == 0;
}

// The copy of the association's SMS texts for the company, kinds it has already left out.
BoundSql SmsTextCopySql(int grpNo, const QString &comNo, const QString &comsNo) {
  using S = QSmsTxtDefine;
  // Both lists are filled in one pass so that target and source columns stay paired; the three key
  // columns take a placeholder instead of the source value.
  QStringList into, from;
  for (const ColumnDef &c : S::def().columns) {
    into << c.name;
    if (c.name == S::f_grp_no.name || c.name == S::f_com_no.name || c.name == S::f_coms_no.name)
      from << QStringLiteral("?");
    else
      from << QStringLiteral("a.") + c.name;
  }
  BoundSql b;
  b.sql = QStringLiteral(
              "INSERT INTO %1 (%2) SELECT %3 FROM %1 a WHERE a.%4 = ? AND a.%5 = ? AND NOT EXISTS "
              "(SELECT 1 FROM %1 n WHERE n.%4 = ? AND n.%5 = ? AND n.%6 = a.%6)")
              .arg(S::def().table, into.join(QStringLiteral(", ")), from.join(QStringLiteral(", ")), S::f_com_no.name,
                   S::f_coms_no.name, S::f_gubun.name);
  // Walks the columns in the same order as above, since the key placeholders stand in the select
  // list in the table's order and not in a fixed one.
  for (const ColumnDef &c : S::def().columns) {
    if (c.name == S::f_grp_no.name) b.values << grpNo;
    if (c.name == S::f_com_no.name) b.values << comNo;
    if (c.name == S::f_coms_no.name) b.values << comsNo;
  }
  // These follow the select list's values: the first pair picks the rows to copy from, the second
  // is for the NOT EXISTS test on the new company.
  b.values << kAssociationComNo << kAssociationComsNo << comNo << comsNo;
  return b;
}

// Only an unreachable database gets its own result and text; every other outcome becomes Failed
// with the general save message.
MemberSaved failedSave(WriteOutcome outcome) {
  MemberSaved s;
  if (outcome == WriteOutcome::Unreachable) {
    s.result = SaveResult::Unreachable;
    s.message = kDbConnectFailText;
  } else {
    s.result = SaveResult::Failed;
    s.message = ErrorMessage(7, false);
  }
  return s;
}

// Draws a free company code and writes the company, its settings row and its SMS texts in one
// write action. The check and the insert are separate steps, so another user can take the code in
// between; the action then reports the key as taken and a new code is drawn.
MemberSaved CreateMemberCompany(DbConnection &db, RecordEditor &record, const CompanyCodeDraw &draw) {
  const int grpNo = record.value(0, C::f_grp_no).toInt();
  // What the new company's settings row is made of, read before its write.
  const QVariantMap association = OpenTemplateRow(db, kAssociationComNo + kAssociationComsNo);
  QString masterKey;
  GetGroupMasterCom(db, QString::number(grpNo), masterKey);
  const QVariantMap master = OpenTemplateRow(db, masterKey.trimmed());
  QVariantMap company;
  for (const ColumnDef &c : C::def().columns) {
    const QVariant v = record.value(0, c);
    // Null columns are left out, so the insert names only the columns that have a value.
    if (!v.isNull()) company.insert(c.name, v);
  }
  int draws = 0;
  // Both loops share one counter: the inner one looks for a free code, the outer one starts again
  // after a taken key. Together they never draw more than kCompanyCodeDraws times.
  while (draws < kCompanyCodeDraws) {
    QString code;
    while (draws < kCompanyCodeDraws) {
      ++draws;
      // Padded with zeros to four characters, so a draw of 42 gives "0042".
      const QString candidate = QStringLiteral("%1").arg(draw(), 4, 10, QLatin1Char('0'));
      const std::optional<bool> free = CodeFree(db, candidate);
      // An unreadable check is not taken as a free code; creation ends as unreachable.
      if (!free) return failedSave(WriteOutcome::Unreachable);
      if (*free) {
        code = candidate;
        break;
      }
    }
    // The draws ran out without a free code, which ends in the failure below the loop.
    if (code.isEmpty()) break;
    company.insert(C::f_com_no.name, code);
    company.insert(C::f_coms_no.name, kHeadOffice);
    TCom_Info info;
    info.f_grp_no = grpNo;
    info.f_com_no = code;
    info.f_coms_no = kHeadOffice;
    // Starts from the association's row, with the card columns blanked and the keys set to the new
    // company's.
    QVariantMap settings = SettingsRowFromTemplate(association, info);
    // Replaces the freight fees with the group manager's. If that row could not be read, `master`
    // is empty and the association's fees stay.
    for (const QString &col : MasterFreightFeeColumns())
      for (auto it = master.cbegin(); it != master.cend(); ++it)
        if (it.key().compare(col, Qt::CaseInsensitive) == 0) settings.insert(it.key(), it.value());
    const WriteBody body = [&](WriteTransaction &tx) {
      const BoundSql row = InsertRowSql(C::def(), tx.dialect(), {}, company);
      const BoundSql init = InsertRowSql(QInitVal::def(), tx.dialect(), {}, settings);
      const BoundSql sms = SmsTextCopySql(grpNo, code, kHeadOffice);
      // The chain stops at the first failure and reports false, so later statements are not sent
      // once one has failed.
      return row.ok() && init.ok() && tx.exec(row.sql, row.values) && tx.exec(init.sql, init.values) &&
             tx.exec(sms.sql, sms.values);
    };
    // Decides a write whose outcome is unknown. The name and entry date are compared as well,
    // because the code alone might belong to a company that another user stored under the same
    // number.
    const WriteReadBack readBack = [&](DbConnection &c) {
      DbQuery q(c, QStringLiteral("NewCompany.readBack"));
      if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2 = ? AND %3 = ? AND %4 = ? AND %5 = ?")
                      .arg(C::def().table, C::f_com_no.name, C::f_coms_no.name, C::f_com_nm.name, C::f_in_date.name),
                  {code, kHeadOffice, company.value(C::f_com_nm.name), company.value(C::f_in_date.name)}) ||
          !q.next())
        return ReadBack::Unknown;
      return q.toInt(QStringLiteral("n")) > 0 ? ReadBack::Applied : ReadBack::NotApplied;
    };
    const WriteResult result = RunWriteAction(db, QStringLiteral("NewMemberCompany"), body, readBack);
    if (result.outcome == WriteOutcome::KeyTaken) continue;  // taken meanwhile: another code
    if (!result.applied()) return failedSave(result.outcome);
    MemberSaved saved;
    saved.comNo = code;
    saved.comsNo = kHeadOffice;
    saved.created = true;
    // The rows were written here and not through the editor, so its pending edits are dropped
    // instead of being saved a second time.
    record.cancel();
    return saved;
  }
  return failedSave(WriteOutcome::Refused);
}

}  // namespace

// Checks the entry, completes dependent columns in the record, and then updates or creates the
// company. A refusal after the first check leaves the completed values in the editor but writes
// nothing to the database.
MemberSaved SaveMemberCompany(DbConnection &db, RecordEditor &record, const MunseoChoice &munseo, const QDate &today,
                              const CompanyCodeDraw &draw) {
  MemberSaved saved;
  MemberEntry entry{record.text(0, C::f_com_nm),  record.text(0, C::f_coms_nm), record.text(0, C::f_area),
                    record.text(0, C::f_in_date), record.text(0, C::f_tel),     record.text(0, C::f_ex_bank_acc)};
  const MemberCheck check = CheckMemberCompany(entry, today);
  if (check.verdict == MemberCheckVerdict::Refuse) {
    saved.result = SaveResult::Refused;
    saved.message = check.message;
    saved.focus = check.focus;
    return saved;
  }
  // An accepted entry can still carry a message about a value filled in for the user; it is passed
  // on as a notice.
  saved.notice = check.message;
  record.setValue(0, C::f_ex_bank_acc, entry.exBankAcc);
  // Written back only when the trimmed texts differ, so surrounding blanks alone do not count as
  // an edit. The entry date is treated alike.
  if (record.text(0, C::f_coms_nm).trimmed() != entry.comsNm) record.setValue(0, C::f_coms_nm, entry.comsNm);
  if (record.text(0, C::f_in_date).trimmed() != entry.inDate) record.setValue(0, C::f_in_date, entry.inDate);
  if (record.text(0, C::f_tel_customer).trimmed().isEmpty())
    record.setValue(0, C::f_tel_customer, record.text(0, C::f_tel));
  // CheckMemberCompany returns as soon as it fills in a branch name, before it looks at the date,
  // so an empty date can still arrive here.
  if (record.text(0, C::f_in_date).trimmed().isEmpty()) record.setValue(0, C::f_in_date, dateText(today));
  // With the transfer off, a call centre left over from earlier must not stay in the record, so
  // its name, numbers and flag are reset. Columns already empty are not touched.
  if (record.text(0, C::f_call_Xfer_YN).trimmed() == QLatin1String("00")) {
    for (const ColumnDef *c : {&C::f_call_com_nm, &C::f_call_com_no, &C::f_call_coms_no})
      if (!record.text(0, *c).isEmpty()) record.setValue(0, *c, QStringLiteral(""));
    if (record.text(0, C::f_callcenter_YN) != QLatin1String("00"))
      record.setValue(0, C::f_callcenter_YN, QStringLiteral("00"));
  }
  const QString comNo = record.text(0, C::f_com_no).trimmed();
  const QString comsNo = record.text(0, C::f_coms_no).trimmed();
  const QString swg = record.text(0, C::f_sWG_code).trimmed();
  // A blank code is not looked up, so several companies may go without one.
  if (!swg.isEmpty() &&
      IsSwgCodeTaken(db, QString::number(record.value(0, C::f_grp_no).toInt()), swg, comNo + comsNo)) {
    saved.result = SaveResult::Refused;
    saved.message = QStringLiteral("小그룹관리코드가 중복되었습니다");
    saved.focus = C::f_sWG_code.name;
    return saved;
  }
  record.setValue(0, C::f_MunseoSubal, munseo.managed ? QStringLiteral("01") : QStringLiteral("00"));
  record.setValue(0, C::f_MunseoSubal_cd,
                  munseo.managed ? QStringLiteral("") : QString(munseo.kindCode + QStringLiteral("")));

  if (comNo.isEmpty()) {
    MemberSaved created = CreateMemberCompany(db, record, draw);
    // CreateMemberCompany starts a fresh result, so the notice from the check has to be carried
    // over.
    created.notice = saved.notice;
    return created;
  }
  const SaveOutcome outcome = record.save(db, QStringLiteral("btn_saveClick"));
  saved.comNo = comNo;
  saved.comsNo = comsNo;
  // Changed and Refused bring their own message from the save; an unreachable database and other
  // failures get the general texts of failedSave.
  switch (outcome.result) {
    case SaveResult::Saved: return saved;
    case SaveResult::Changed:
    case SaveResult::Refused:
      saved.result = outcome.result;
      saved.message = outcome.message;
      return saved;
    case SaveResult::Unreachable: return failedSave(WriteOutcome::Unreachable);
    case SaveResult::Failed: break;
  }
  return failedSave(WriteOutcome::Refused);
}

// Returns the reason why a company may not be deleted, or an empty text when it may. It writes
// nothing; DeleteMemberCompany does not call it, so the caller must ask first.
QString MemberDeleteRefusal(DbConnection &db, const QString &comNo, const QString &comsNo) {
  if (comNo.trimmed().isEmpty()) return kNothingToDeleteText;
  // Both order tables are searched, using the column names of the first for either.
  for (const TableDef *t : {&QProcessH::def(), &QProcessHx::def()}) {
    DbQuery q(db, QStringLiteral("MemberHasOrders"));
    // A read that fails counts as an order: nothing is deleted on a guess.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM %1%2 WHERE %3 = ? AND %4 = ? AND %5 = '03' AND %6 > 499")
                    .arg(t->table, q.dialect().noLock(), QProcessH::f_icom_no.name, QProcessH::f_icoms_no.name,
                         QProcessH::f_status.name, QProcessH::f_tot_amt.name),
                {comNo.trimmed(), comsNo.trimmed()}) ||
        !q.next() || q.toInt(QStringLiteral("n")) > 0)
      return kHasOrdersText;
  }
  if (comNo.trimmed() + comsNo.trimmed() == kAssociationComNo + kAssociationComsNo) return kAssociationDeleteText;
  return {};
}

QString MemberDeleteQuestion(const QString &comNo, const QString &comsNo, const QString &comNm, const QString &comsNm,
                             const QString &tel) {
  return QStringLiteral(
             "주의! 이미 등록된 회원사 정보를 삭제하지 마십시오.\r\r삭제 기능은 오직 입력당시의 실수에만 "
             "써야합니다.\r\r"
             "(회원사 정보는 기록으로 남아 있어야합니다.)\r\r----------------------------------------------------\r\r"
             "선택하신 데이터 [") +
         comNo.trimmed() + QLatin1Char('-') + comsNo.trimmed() + QLatin1Char('/') + comNm.trimmed() + QLatin1Char('-') +
         comsNm.trimmed() + QLatin1Char('/') + tel.trimmed() + QStringLiteral("]를") + QStringLiteral("\r\r") +
         QStringLiteral("삭제하시겠습니까?");
}

WriteResult DeleteMemberCompany(DbConnection &db, const QString &comNo, const QString &comsNo) {
  const QVariantMap key = MemberKey(comNo, comsNo);
  // The settings row goes before its company, both in one write action; if either statement cannot
  // be built, neither is sent.
  const WriteBody body = [&](WriteTransaction &tx) {
    const BoundSql init = DeleteRowSql(QInitVal::def(), tx.dialect(), {}, key);
    const BoundSql row = DeleteRowSql(C::def(), tx.dialect(), {}, key);
    return init.ok() && row.ok() && tx.exec(init.sql, init.values) && tx.exec(row.sql, row.values);
  };
  const WriteReadBack readBack = [&](DbConnection &c) {
    DbQuery q(c, QStringLiteral("DeleteMemberCompany.readBack"));
    if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2 = ? AND %3 = ?")
                    .arg(C::def().table, C::f_com_no.name, C::f_coms_no.name),
                {comNo.trimmed(), comsNo.trimmed()}) ||
        !q.next())
      return ReadBack::Unknown;
    // For a delete the test is reversed: no row left means that the write was applied.
    return q.toInt(QStringLiteral("n")) == 0 ? ReadBack::Applied : ReadBack::NotApplied;
  };
  return RunWriteAction(db, QStringLiteral("DeleteMemberCompany"), body, readBack);
}

// --- additional settings

RecordEditor MemberExtraRecord() { return RecordEditor({RecordPart{&C::def()}, RecordPart{&QInitVal::def()}}); }

QString CardMethodName(CardMethod method) {
  switch (method) {
    case CardMethod::Own: return QStringLiteral("자체가맹점");
    case CardMethod::Consigned: return QStringLiteral("결제 위탁");
    case CardMethod::None: break;
  }
  return QStringLiteral("사용안함");
}

// The key is tested first because ApplyCardMethod also fills the approving company for Own, with
// the company's own numbers. Tested the other way round, such a row would read as Consigned.
CardMethod CardMethodOf(const QString &key, const QString &appComNo, const QString &appComsNo) {
  if (!key.trimmed().isEmpty()) return CardMethod::Own;
  if (!appComNo.trimmed().isEmpty() && !appComsNo.trimmed().isEmpty()) return CardMethod::Consigned;
  return CardMethod::None;
}

// Reads the numbers by position after the first colon. In "3:1001-100 ..." the colon is at 1, the
// company number takes 2 to 5, the dash 6 and the branch 7 to 9.
std::optional<ConsigneeKey> ParseConsignee(const QString &text) {
  const int colon = text.indexOf(QLatin1Char(':'));
  if (colon < 0) return std::nullopt;
  const QString comNo = text.mid(colon + 1, 4);
  const QString comsNo = text.mid(colon + 6, 3);
  bool ok = false;
  const int n = comNo.toInt(&ok);
  // Rejects a company number that is not a positive number, and every branch but the head office.
  if (!ok || n <= 0 || comsNo != kHeadOffice) return std::nullopt;
  return ConsigneeKey{comNo, comsNo};
}

// The leading group, colon and numbers must keep this layout, because ParseConsignee reads them
// back by position.
QString ConsigneeText(int grpNo, const QString &comNo, const QString &comsNo, const QString &label) {
  return QString::number(grpNo) + QLatin1Char(':') + comNo.trimmed() + QLatin1Char('-') + comsNo.trimmed() +
         QLatin1Char(' ') + label;
}

QString ConsigneeEntry::listText() const {
  // Has the same beginning as ConsigneeText, with the fee placed before the name. The 'g' format
  // drops trailing zeros, so 2.50 shows as "2.5% " and 3.0 as "3% ".
  return QString::number(grpNo) + QLatin1Char(':') + comNo + QLatin1Char('-') + comsNo + QLatin1Char(' ') +
         QString::number(fee, 'g', 6) + QStringLiteral("% ") + label;
}

// Sets the card columns in the settings part of the record and returns the method really applied,
// which can differ from the one asked for. Nothing is stored until the caller saves the record.
CardMethod ApplyCardMethod(RecordEditor &record, CardMethod method, const QString &consigneeText,
                           const QString &vendorText, const QString &comNo, const QString &comsNo,
                           const QString &typedKey) {
  using I = QInitVal;
  const auto set = [&](const ColumnDef &c, const QVariant &v) {
    // Equal values are not set again, which keeps unchanged columns from being written as edits.
    if (record.value(1, c) != v) record.setValue(1, c, v);
  };
  if (method == CardMethod::Consigned) {
    // A chosen consignee clears the company's own key, so that CardMethodOf reads the row back as
    // Consigned.
    if (const std::optional<ConsigneeKey> k = ParseConsignee(consigneeText)) {
      set(I::f_card_smilepay_id, QStringLiteral(""));
      set(I::f_card_app_com_no, k->comNo);
      set(I::f_card_app_coms_no, k->comsNo);
      set(I::f_card_app_fee, 0.0);
      return CardMethod::Consigned;
    }
    // No consignee could be read from the text, so the choice falls back to None and the card
    // columns are cleared below.
    method = CardMethod::None;
  }
  // A null typedKey means the key was not edited and keeps the stored one; an empty but non-null
  // text replaces it. The caller must keep the two apart.
  if (method == CardMethod::Own) {
    set(I::f_vendor, vendorText);
    set(I::f_card_app_com_no, comNo);
    set(I::f_card_app_coms_no, comsNo);
    // A key left as the panel showed it (masked) stays as stored.
    if (!typedKey.isNull()) set(I::f_card_smilepay_id, typedKey.trimmed());
    return CardMethod::Own;
  }
  set(I::f_card_smilepay_id, QStringLiteral(""));
  set(I::f_card_app_com_no, QStringLiteral(""));
  set(I::f_card_app_coms_no, QStringLiteral(""));
  set(I::f_card_app_fee, 0.0);
  return CardMethod::None;
}

// Shows the last four characters behind a fixed mask: "abcd1234" becomes "****1234". The result is
// for display; saved as a typed key it would overwrite the real one.
QString MaskedCardKey(const QString &key) {
  const QString k = key.trimmed();
  if (k.isEmpty()) return {};
  return QStringLiteral("****") + k.right(4);
}

// Three tiers: some columns are open to every level, the call-centre ones to levels 0 and 3, and
// the fees and status to level 0. A column not named here is read-only, so a new one has to be
// added to become editable.
bool ExtraColumnEditable(const QString &column, int level) {
  const auto is = [&](const ColumnDef &c) { return column.compare(c.name, Qt::CaseInsensitive) == 0; };
  using I = QInitVal;
  if (is(C::f_drv_acc_out_YN) || is(C::f_multi_open_YN) || is(C::f_call_com_nm)) return true;
  if (is(C::f_callcenter_YN) || is(C::f_callcenter_run_fee_YN) || is(C::f_call_center_YN) || is(C::f_call_Xfer_YN))
    return level == 0 || level == 3;
  return level == 0 &&
         (is(I::f_use_amt_per) || is(I::f_use_amt_month) || is(C::f_monthly_YN) || is(C::f_order_share_fee_YN) ||
          is(C::f_direct_cnt) || is(C::f_small_boss) || is(C::f_drv_v_acnt_YN) || is(I::f_account_auto_trans) ||
          is(C::f_stat) || is(I::f_use_amt_fee_toComs) || is(I::f_use_amt_fee_toComR) ||
          is(I::f_use_amt_fee_toComs_2) || is(I::f_use_amt_fee_toComR_2) || is(I::f_order_share_fee_toComs) ||
          is(I::f_order_share_fee_toComR) || is(I::f_order_share_fee_toComs_2) || is(I::f_order_share_fee_toComR_2));
}

// Lists the active companies that can take card payments for this one: they hold a card key of
// their own and are neither the association nor the company itself.
QVector<ConsigneeEntry> LoadConsignees(DbConnection &db, const QString &comNo, const QString &comsNo) {
  using I = QInitVal;
  QVector<ConsigneeEntry> out;
  DbQuery q(db, QStringLiteral("CardConsignees"));
  // The numbered markers are reused: %2 and %3 name the key columns in both tables, and %8 adds
  // the lock hint to each.
  const QString sql =
      QStringLiteral(
          "SELECT c.%1, c.%2, c.%3, c.%4, c.%5, i.%6 FROM %7 c%8 JOIN %9 i%8 ON i.%2 = c.%2 AND i.%3 = c.%3 "
          "WHERE c.%10 = '01' AND c.%2 <> '0000' AND NOT (c.%2 = ? AND c.%3 = ?) AND i.%11 IS NOT NULL AND i.%11 <> '' "
          "ORDER BY c.%1, c.%2, c.%3")
          .arg(C::f_grp_no.name, C::f_com_no.name, C::f_coms_no.name, C::f_com_nm.name, C::f_coms_nm.name,
               I::f_card_app_fee.name, C::def().table, q.dialect().noLock(), I::def().table, C::f_stat.name,
               I::f_card_smilepay_id.name);
  if (!q.exec(sql, {comNo.trimmed(), comsNo.trimmed()})) return out;
  while (q.next()) {
    ConsigneeEntry e;
    e.grpNo = q.toInt(C::f_grp_no.name);
    e.comNo = q.str(C::f_com_no.name).trimmed();
    e.comsNo = q.str(C::f_coms_no.name).trimmed();
    e.label = q.str(C::f_com_nm.name).trimmed() + QLatin1Char('-') + q.str(C::f_coms_nm.name).trimmed();
    e.fee = q.toDouble(I::f_card_app_fee.name);
    out << e;
  }
  return out;
}

ExtraSaved SaveMemberExtra(DbConnection &db, RecordEditor &record, CardMethod method, const QString &consigneeText,
                           const QString &vendorText, const QString &typedKey) {
  ExtraSaved saved;
  // Must run before the save, as it puts the card choice into the record. The method returned is
  // the one applied, so the caller can show None when the consignee could not be read.
  saved.method = ApplyCardMethod(record, method, consigneeText, vendorText, record.text(0, C::f_com_no).trimmed(),
                                 record.text(0, C::f_coms_no).trimmed(), typedKey);
  const SaveOutcome outcome = record.save(db, QStringLiteral("btn_AddInfoSave"));
  saved.result = outcome.result;
  // Only a plain failure gets the general text; other results keep the message of the save itself.
  if (outcome.result == SaveResult::Failed)
    saved.message = ErrorMessage(7, false);
  else
    saved.message = outcome.message;
  return saved;
}

}  // namespace drav
