/*
 * Builds the SQL for two pop-up lists, one of customer groups and one of customers, runs it and
 * shows the rows for the host to pick from. Each pop-up keeps its result rows beside a table
 * filled in the same order, so a table row number is also the index of its record. The host sets
 * the company and branch numbers first, since every search is limited by them. A group pick leaves
 * as the groupPicked signal with its four values. A customer pick only calls OnPicked with a code,
 * and the host then reads the record through current().
 */
#include "orderpanels/customer_popups.h"

#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/data/dm.h"
#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace drav {

namespace {

using C = QCustomer;

// Reads the query to its end into records detached from it. The inner loop sets every field again
// from the query's own value(), so that value is the one the record ends with. No rows gives an
// empty vector, which is why callers need a separate flag for a failed query.
QVector<OrderRecord> readRows(DbQuery &q) {
  QVector<OrderRecord> rows;
  while (q.next()) {
    OrderRecord r = OrderRecord::fromSqlRecord(q.record());
    for (int i = 0; i < q.fieldCount(); ++i) r.setValue(q.record().fieldName(i), q.value(i));
    rows.append(r);
  }
  return rows;
}

// Clears the old cells but keeps the header, then writes each record's fields as text in the order
// of columns. That order must match the titles given to table(): 7 for groups, 13 for customers.
// The table owns the items it is handed.
void fillTable(QTableWidget *t, const QVector<OrderRecord> &rows, const QStringList &columns) {
  t->clearContents();
  t->setRowCount(int(rows.size()));
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < columns.size(); ++c) t->setItem(r, c, new QTableWidgetItem(rows[r].str(columns[c])));
}

// Starts with no rows and one column per title. Cells are read-only and one whole row is selected
// at a time, so the current row alone identifies the picked record.
QTableWidget *table(QWidget *parent, const char *name, const QStringList &titles) {
  auto *t = new QTableWidget(0, int(titles.size()), parent);
  t->setObjectName(QLatin1String(name));
  t->setHorizontalHeaderLabels(titles);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->verticalHeader()->hide();
  return t;
}

// cnt1, f_25 and f_pw are aliases made by GroupSearchSql, not plain columns of q_group; renaming
// one there empties its column here.
const QStringList &groupColumns() {
  static const QStringList columns = {QGroup::f_group_nm.name,  QGroup::f_group_code.name, QGroup::f_mst_nm.name,
                                      QGroup::f_group_txt.name, QStringLiteral("cnt1"),    QStringLiteral("f_25"),
                                      QStringLiteral("f_pw")};
  return columns;
}
const QStringList &customerColumns() {
  static const QStringList columns = {
      C::f_cust_no.name,   C::f_group_cd.name, QStringLiteral("f_25"), C::f_cust_nm.name, C::f_cust_part.name,
      C::f_cust_name.name, C::f_cust_tel.name, C::f_cust_xtel.name,    C::f_cust_hp.name, C::f_address.name,
      C::f_addr_ext.name,  C::f_etc.name,      C::f_spec.name};
  return columns;
}

}  // namespace

// ---------------------------------------------------------------- groups

void ApplyGroupPick(OrderRecord &customer, const GroupPick &pick) {
  // All four fields change together, so the customer never keeps part of its former group. With
  // NoGroup() they become an empty code and three zeros.
  customer.setValue(C::f_group_code.name, pick.groupCode);
  customer.setValue(C::f_group_cd.name, pick.groupCd);
  customer.setValue(C::f_group_level.name, pick.groupLevel);
  customer.setValue(C::f_groups_cd.name, pick.groupsCd);
}

SqlStatement GroupSearchSql(const QString &comNo, const QString &comsNo, const QString &text, int groupCd,
                            const Dialect &dialect) {
  const QString noLock = dialect.noLock();
  SqlStatement s;
  // f_pw itself is never selected: the list learns only whether a password is set.
  s.sql =
      QStringLiteral(
          "SELECT g.f_group_cd, g.f_group_level, g.f_groups_cd, g.f_group_code, g.f_com_no, g.f_coms_no, g.f_group_nm,"
          " g.f_group_txt, g.f_mst_no, g.f_mst_nm, g.f_payment_cd,"
          " CASE WHEN COALESCE(g.f_pw, '') <> '' THEN '") +
      kPasswordMask +
      QStringLiteral(
          "' ELSE '' END AS f_pw,"
          " g.f_etc, g.f_boss_nm, g.f_company_nm, g.f_ssno, g.f_upjong, g.f_uptae, g.f_zip, g.f_address,"
          " g.f_acc_date, g.f_start_day, g.f_month_term,"
          " (SELECT MAX(m.f_sub_notice) FROM q_common m") +
      noLock +
      QStringLiteral(
          " WHERE m.f_cat_cd = '25' AND m.f_sub_cd = g.f_payment_cd) AS f_25,"
          " (SELECT COUNT(*) FROM q_customer c") +
      noLock +
      QStringLiteral(
          " WHERE c.f_com_no = ? AND c.f_coms_no = ? AND c.f_group_code = g.f_group_code) AS cnt1"
          " FROM q_group g") +
      noLock + QStringLiteral(" WHERE g.f_com_no = ? AND g.f_coms_no = ?");
  // The placeholders are bound in textual order: the first pair belongs to the customer count
  // inside the SELECT list, the second to the outer WHERE. Conditions appended below must add
  // their values after these four.
  s.values << comNo << comsNo << comNo << comsNo;
  const QString t = text.trimmed();
  // Text wins over the group number. "abc" with group 12 searches for "abc%" in all groups of the
  // branch, while blank text with group 12 lists group 12 only. Blank text with group 0 adds no
  // condition and lists every group of the branch.
  if (!t.isEmpty()) {
    s.sql += QStringLiteral(" AND (g.f_group_txt LIKE ? OR g.f_mst_nm LIKE ?)");
    s.values << t + QLatin1Char('%') << t + QLatin1Char('%');
  } else if (groupCd > 0) {
    s.sql += QStringLiteral(" AND g.f_group_cd = ?");
    s.values << groupCd;
  }
  s.sql += QStringLiteral(" ORDER BY g.f_group_cd, g.f_group_level, g.f_groups_cd");
  return s;
}

GroupSearchResult SearchGroups(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &text,
                               int groupCd) {
  GroupSearchResult r;
  DbQuery q(db, QStringLiteral("ADOQuery10"));
  const SqlStatement s = GroupSearchSql(comNo, comsNo, text, groupCd, q.dialect());
  // A failed query returns with ok still false, which lets the caller tell it from a search that
  // found nothing.
  if (!q.exec(s.sql, s.values)) return r;
  r.rows = readRows(q);
  r.ok = true;
  return r;
}

TFframe_GetUserGroup::TFframe_GetUserGroup(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pan_GRP_src"));
  pan_GRP_src = this;
  setAutoFillBackground(true);
  setFixedSize(497, 297);
  auto *v = new QVBoxLayout(this);
  auto *h = new QHBoxLayout;
  h->addWidget(new QLabel(QStringLiteral("그룹설명/사용자"), this));
  Edit5 = new QLineEdit(this);
  Edit5->setObjectName(QStringLiteral("Edit5"));
  h->addWidget(Edit5, 1);
  FlatButton30 = new QPushButton(QStringLiteral("그룹 삭제"), this);
  FlatButton30->setObjectName(QStringLiteral("FlatButton30"));
  h->addWidget(FlatButton30);
  FlatSpeedButton2 = new QPushButton(QStringLiteral("X"), this);
  FlatSpeedButton2->setObjectName(QStringLiteral("FlatSpeedButton2"));
  FlatSpeedButton2->setToolTip(QStringLiteral("닫기"));
  h->addWidget(FlatSpeedButton2);
  v->addLayout(h);
  DBAdvGrid7 =
      table(this, "DBAdvGrid7",
            {QStringLiteral("그룹명(ID)"), QStringLiteral("그룹코드"), QStringLiteral("관리자"),
             QStringLiteral("그룹설명"), QStringLiteral("사용자"), QStringLiteral("결제"), QStringLiteral("비밀번호")});
  v->addWidget(DBAdvGrid7, 1);
  // A child widget would otherwise appear together with its parent; the pop-up stays hidden until
  // OpenPopup().
  hide();
  connect(Edit5, &QLineEdit::returnPressed, this, [this] {
    SearchGroups();
    DBAdvGrid7->setFocus();
  });
  connect(DBAdvGrid7, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { PickRow(row); });
  connect(FlatButton30, &QPushButton::clicked, this, &TFframe_GetUserGroup::FlatButton30Click);
  connect(FlatSpeedButton2, &QPushButton::clicked, this, &TFframe_GetUserGroup::ClosePopup);
  // Enter in the list and a double click in the box are handled in eventFilter(), which sees only
  // the widgets registered here.
  DBAdvGrid7->installEventFilter(this);
  Edit5->installEventFilter(this);
}

bool TFframe_GetUserGroup::eventFilter(QObject *watched, QEvent *event) {
  if (watched == DBAdvGrid7 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // With no current row this passes -1, which PickRow() ignores. The key is consumed so the
      // table does not handle it as well.
      PickRow(DBAdvGrid7->currentRow());
      return true;
    }
  }
  // The event still goes on to the box after the clearing, since the base filter does not consume
  // it.
  if (watched == Edit5 && event->type() == QEvent::MouseButtonDblClick) Edit5->clear();
  return QWidget::eventFilter(watched, event);
}

void TFframe_GetUserGroup::OpenPopup() {
  raise();
  show();
  // Without a group number nothing is queried, because a search with an empty box would load every
  // group of the branch; the user types a filter first.
  if (FGroupCd <= 0) {
    groups.clear();
    DBAdvGrid7->setRowCount(0);
    Edit5->setFocus();
  } else {
    // The box must be emptied before the search: text left from an earlier use would take
    // precedence over FGroupCd in GroupSearchSql.
    Edit5->clear();
    SearchGroups();
  }
}

void TFframe_GetUserGroup::SearchGroups() {
  // The drav:: prefix is needed because the member function of the same name hides the free one.
  const GroupSearchResult r = drav::SearchGroups(DRAVDB, FComNo, FComsNo, Edit5->text(), FGroupCd);
  if (!r.ok) return;  // the list stays as it was; the connection reconnects on the next use
  groups = r.rows;
  fillTable(DBAdvGrid7, groups, groupColumns());
  // An empty list is disabled and so cannot take the focus that Enter in the box tries to give it;
  // the next search with results enables it again.
  DBAdvGrid7->setEnabled(!groups.isEmpty());
}

void TFframe_GetUserGroup::PickRow(int row) {
  if (row < 0 || row >= groups.size()) return;
  // g refers into groups, which ClosePopup() empties, so the pick has to be built and emitted
  // before the pop-up closes. For other target kinds the pop-up closes without a signal.
  const OrderRecord &g = groups[row];
  if (FTargetKind == 0 || FTargetKind == 1)
    emit groupPicked({g.str(QGroup::f_group_code.name), g.toInt(QGroup::f_group_cd.name),
                      g.toInt(QGroup::f_group_level.name), g.toInt(QGroup::f_groups_cd.name)});
  ClosePopup();
}

void TFframe_GetUserGroup::FlatButton30Click() {
  if (FTargetKind != 0 && FTargetKind != 1) return;
  // No group is deleted from the database here: the host receives an empty pick and takes the
  // customer out of its group.
  emit groupPicked(NoGroup());
  groups.clear();
  DBAdvGrid7->setRowCount(0);
  hide();
}

void TFframe_GetUserGroup::ClosePopup() {
  groups.clear();
  DBAdvGrid7->setRowCount(0);
  hide();
  DRAVDB.close();
}

// ---------------------------------------------------------------- customers

SqlStatement SelectCustomerSql(const QString &comNo, const QString &comsNo, const QString &name, const QString &user,
                               const Dialect &dialect) {
  // Name and user are trimmed and each adds its own AND condition, so a customer must match both
  // when both are given. If both are blank, only company and branch limit the result.
  const QString n = name.trimmed();
  const QString u = user.trimmed();
  const QString noLock = dialect.noLock();
  SqlStatement s;
  s.sql = QStringLiteral(
              "SELECT f_cust_no, f_group_cd, f_cust_nm, f_cust_part, f_cust_name, f_cust_tel, f_cust_xtel, f_cust_hp,"
              " f_address, f_addr_ext, f_etc, f_spec, f_payment_cd FROM q_customer") +
          noLock + QStringLiteral(" WHERE f_com_no = ? AND f_coms_no = ?");
  s.values << comNo << comsNo;
  // The star is cut off and the rest is searched anywhere in f_cust_nm: "abc*" becomes "%abc%".
  // This test comes before the phone test, so a number ending in a star is searched as a name.
  if (!n.isEmpty() && n.endsWith(QLatin1Char('*'))) {
    s.sql += QStringLiteral(" AND (f_cust_nm LIKE ?)");
    s.values << QLatin1Char('%') + n.chopped(1) + QLatin1Char('%');
  } else if (!n.isEmpty() && ClassifySearchText(n) == CustomerSearchKind::Phone) {
    // A number searches the phones as the customer panel does, the extra phones of this company.
    const QString digits = OnlyDigits(n);
    const QString contains = QLatin1Char('%') + FormatPhoneNo(digits) + QLatin1Char('%');
    bool fits = false;
    // Up to 9 digits are also tried as a customer number; the largest, 999999999, still fits a
    // 32-bit integer. Longer input, or input without digits, binds -1 instead, so the placeholder
    // always has a value.
    const qint64 number = digits.size() <= 9 ? digits.toLongLong(&fits) : -1;
    s.sql += QStringLiteral(
                 " AND ((f_cust_tel LIKE ?) OR (f_cust_hp LIKE ?) OR f_cust_no = ? OR f_cust_no IN"
                 " (SELECT t.f_cust_no FROM q_tel_h t") +
             noLock + QStringLiteral(" WHERE t.f_com_no = ? AND t.f_coms_no = ? AND t.f_tel LIKE ?))");
    // Six values for six placeholders, in the order of the SQL: two phones, the customer number,
    // then company, branch and phone of the subquery.
    s.values << contains << contains << (fits ? number : qint64(-1)) << comNo << comsNo << contains;
  } else if (!n.isEmpty()) {
    QString cond = QStringLiteral("f_cust_nm LIKE ?");
    s.values << n + QLatin1Char('%');
    // Adds f_cust_nm_1 to f_cust_nm_9 to the plain name, giving ten conditions and ten values. The
    // loop must push one value for each condition it appends.
    for (int i = 1; i <= 9; ++i) {
      cond += QStringLiteral(" OR f_cust_nm_%1 LIKE ?").arg(i);
      s.values << n + QLatin1Char('%');
    }
    s.sql += QStringLiteral(" AND (") + cond + QLatin1Char(')');
  }
  if (!u.isEmpty()) {
    // The second parenthesis is left open on purpose: the loop adds f_cust_part_1 to f_cust_part_4
    // inside it, and the "))" below closes both it and the outer AND group. Seven values are bound
    // in all.
    QString cond = QStringLiteral("(f_cust_name LIKE ? OR f_cust_name_1 LIKE ?) OR (f_cust_part LIKE ?");
    s.values << u + QLatin1Char('%') << u + QLatin1Char('%') << u + QLatin1Char('%');
    for (int i = 1; i <= 4; ++i) {
      cond += QStringLiteral(" OR f_cust_part_%1 LIKE ?").arg(i);
      s.values << u + QLatin1Char('%');
    }
    s.sql += QStringLiteral(" AND (") + cond + QStringLiteral("))");
  }
  s.sql += QStringLiteral(" ORDER BY f_cust_nm, f_cust_part, f_cust_name");
  return s;
}

SelectCustomerResult FindCustomers(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &name,
                                   const QString &user) {
  SelectCustomerResult r;
  DbQuery q(db, QStringLiteral("고객찾기  SelectCustomer"));
  const SqlStatement s = SelectCustomerSql(comNo, comsNo, name, user, q.dialect());
  if (!q.exec(s.sql, s.values)) return r;
  r.rows = readRows(q);
  // f_25 is not selected by the query; the payment name is looked up from the code tables and
  // added to each row for the list's third column.
  for (OrderRecord &row : r.rows) row.setValue(QStringLiteral("f_25"), GetCodeName(25, row.str(C::F_payment_cd.name)));
  r.ok = true;
  return r;
}

Tframe_SelectCustomer::Tframe_SelectCustomer(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FlatPanel1"));
  FlatPanel1 = this;
  setAutoFillBackground(true);
  auto *v = new QVBoxLayout(this);
  auto *h = new QHBoxLayout;
  h->addWidget(new QLabel(QStringLiteral("고객(사명,번호)\n전화 / 휴대전화"), this));
  Edit4 = new QLineEdit(this);
  Edit4->setObjectName(QStringLiteral("Edit4"));
  h->addWidget(Edit4, 2);
  h->addWidget(new QLabel(QStringLiteral("부서/사용자"), this));
  Edit3 = new QLineEdit(this);
  Edit3->setObjectName(QStringLiteral("Edit3"));
  h->addWidget(Edit3, 1);
  FlatButton_CustSearch = new QPushButton(QStringLiteral("검색"), this);
  FlatButton_CustSearch->setObjectName(QStringLiteral("FlatButton_CustSearch"));
  h->addWidget(FlatButton_CustSearch);
  FlatSpeedButton7 = new QPushButton(QStringLiteral("X"), this);
  FlatSpeedButton7->setObjectName(QStringLiteral("FlatSpeedButton7"));
  FlatSpeedButton7->setToolTip(QStringLiteral("닫기"));
  h->addWidget(FlatSpeedButton7);
  v->addLayout(h);
  cxGrid4 = table(this, "cxGrid4",
                  {QStringLiteral("고객번호"), QStringLiteral("그룹번호"), QStringLiteral("결재구분"),
                   QStringLiteral("회사명"), QStringLiteral("부서명"), QStringLiteral("사용자"), QStringLiteral("전화"),
                   QStringLiteral("내선"), QStringLiteral("휴대전화"), QStringLiteral("주소"),
                   QStringLiteral("고객약도"), QStringLiteral("전달내용"), QStringLiteral("고객특징")});
  v->addWidget(cxGrid4, 1);
  hide();
  connect(FlatButton_CustSearch, &QPushButton::clicked, this, &Tframe_SelectCustomer::Search);
  for (QLineEdit *e : {Edit4, Edit3}) {
    connect(e, &QLineEdit::returnPressed, this, &Tframe_SelectCustomer::Search);
    e->installEventFilter(this);
  }
  cxGrid4->installEventFilter(this);
  // The row argument is not needed, as the host gets the record from current(). The pop-up stays
  // open until the host hides it.
  connect(cxGrid4, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
    if (OnPicked) OnPicked(0);
  });
  // Closing with the button only hides the pop-up: the rows stay and OnPicked is not called,
  // unlike with Esc.
  connect(FlatSpeedButton7, &QPushButton::clicked, this, &QWidget::hide);
}

void Tframe_SelectCustomer::Search() {
  if ((Edit4->text() + Edit3->text()).isEmpty()) {
    ShowInfo(QStringLiteral("검색할 문자가 최소한 한 자 이상 입력되어야 합니다."), QString(), this);
    return;
  }
  // The connection belongs to the application's data module; while that does not exist, the search
  // ends without a message.
  DbConnection *db = App().DRAV2_m_DM ? &App().DRAV2_m_DM->DRAVDB_Func : nullptr;
  if (!db) return;
  const SelectCustomerResult r = FindCustomers(*db, FComNo, FComsNo, Edit4->text(), Edit3->text());
  // On failure the previous rows and the table are both left alone, so they still match each
  // other.
  if (!r.ok) {
    ErrorMessage(7, true);
    return;
  }
  rows = r.rows;
  fillTable(cxGrid4, rows, customerColumns());
  if (rows.isEmpty()) {
    Edit4->setFocus();
  } else {
    // Making the first row current means Enter picks it at once and current() returns it.
    cxGrid4->selectRow(0);
    cxGrid4->setFocus();
  }
}

OrderRecord Tframe_SelectCustomer::current() const {
  const int row = cxGrid4->currentRow();
  // The table reports -1 when it has no current row; the host then gets an empty record, so it
  // should check for one before using the pick.
  return row >= 0 && row < rows.size() ? rows[row] : OrderRecord();
}

bool Tframe_SelectCustomer::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Esc works from both boxes and the list. The rows are cleared before OnPicked(9), so
    // current() is already empty when the host is called.
    if (key == Qt::Key_Escape) {
      hide();
      rows.clear();
      cxGrid4->setRowCount(0);
      if (OnPicked) OnPicked(9);
      return true;
    }
    if (watched == cxGrid4 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      if (OnPicked) OnPicked(0);
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonDblClick && (watched == Edit4 || watched == Edit3))
    static_cast<QLineEdit *>(watched)->clear();
  return QWidget::eventFilter(watched, event);
}

}  // namespace drav
