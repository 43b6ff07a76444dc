/*
 * Builds the statements, columns and tree of the customer window's group tab and carries out its
 * writes to q_group and q_customer. A search yields a ListStatement with the branch condition
 * first and the optional terms after it, the values in the order of the placeholders.
 * SaveRootGroup and SaveFamilyGroup check a one-part record over GroupRecordTable, then hand
 * PostGroup a step that runs inside its transaction and draws a new group's numbers. The groups of
 * a family share f_group_cd and the root's name, and the root has level 0. A customer outside the
 * groups has f_group_cd 0, which the release and the delete write and the ungrouped lists look
 * for.
 */
#include "people/logic/customer_groups.h"
#include "core/codes/code_tables.h"

#include "core/company/balances.h"
#include "core/db/query.h"
#include "core/db/read_once_more.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/write_action.h"
#include "core/text/cp949.h"
#include "people/logic/driver_search.h"
#include "people/logic/group_manager_copy.h"

#include <QSet>

#include <cmath>

namespace drav {

namespace {

using C = QCustomer;
using G = QGroup;

// Despite its name it is compared with a customer's f_status, in CustomerMarks; any other status,
// an empty one included, gets the background mark.
const QString kNormalGroup = QStringLiteral("00");
// The last order date that marks a customer who never ordered; it is compared as text after
// trimming, not as a date.
const QString kGroupNeverOrdered = QStringLiteral("2008-01-01");

// The percent signs are added after likeLiteral has handled the typed text, so they stay wildcards
// whatever the text holds.
QString Contains(const QString &s) { return QLatin1Char('%') + Dialect::likeLiteral(s) + QLatin1Char('%'); }
QString Begins(const QString &s) { return Dialect::likeLiteral(s) + QLatin1Char('%'); }

// Adds one bracketed OR term. The brackets keep the alternatives from loosening the branch
// condition before them, and the text is bound once per column because each has its own
// placeholder: two columns and "kim" bind "kim%" twice. `columns` must not be empty, or the
// brackets would enclose nothing.
void AddAnyBegins(SqlTerms &t, const Dialect &d, const QStringList &columns, const QString &text) {
  QStringList ors;
  QVariantList values;
  for (const QString &c : columns) {
    ors << d.like(c);
    values << Begins(text);
  }
  t.add(QLatin1Char('(') + ors.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values);
}

// `count` is the number of suffixed columns, so the list is one longer: Numbered("x", 2) gives x,
// x_1, x_2.
QStringList Numbered(const QString &column, int count) {
  QStringList names{column};
  for (int i = 1; i <= count; ++i) names << column + QLatin1Char('_') + QString::number(i);
  return names;
}

// The group columns the list and the editors read: all but the password and the credit limits.
const QStringList &GroupFields() {
  // GroupListStatement takes both the SELECT list and the result's field names from here, so a
  // column added once reaches both.
  static const QStringList fields = {G::f_com_no.name,     G::f_coms_no.name,        G::f_GRP_NO.name,
                                     G::f_group_cd.name,   G::f_group_level.name,    G::f_groups_cd.name,
                                     G::f_group_code.name, G::f_group_nm.name,       G::f_group_txt.name,
                                     G::f_etc.name,        G::f_payment_cd.name,     G::f_mst_no.name,
                                     G::f_mst_nm.name,     G::f_discount_ratio.name, G::f_close_cd.name,
                                     G::f_start_day.name,  G::f_month_term.name,     G::f_acc_date.name,
                                     G::f_company_nm.name, G::f_boss_nm.name,        G::f_ssno.name,
                                     G::f_upjong.name,     G::f_uptae.name,          G::f_zip.name,
                                     G::f_address.name};
  return fields;
}

// The customer fields the group tab's lists read; never the password.
const QStringList &CustomerFields() {
  // CustomerSelect and the field names of each customer statement come from this one list, which
  // keeps them in step.
  static const QStringList fields = {
      C::f_cust_no.name,  C::f_cust_nm.name,    C::f_cust_part.name, C::f_cust_name.name, C::F_payment_cd.name,
      C::f_s_point.name,  C::f_address.name,    C::f_cust_tel.name,  C::f_cust_xtel.name, C::f_cust_hp.name,
      C::f_group_cd.name, C::f_group_code.name, C::f_cust_ID.name,   C::f_status.name,    C::f_last_ord_date.name};
  return fields;
}

// The text ends inside the WHERE clause, so callers append further " AND ..." terms and an ORDER
// BY. They have to bind comNo and comsNo first, in that order.
QString CustomerSelect(const Dialect &d) {
  QStringList cols;
  for (const QString &f : CustomerFields()) cols << QStringLiteral("c.") + f;
  return QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM q_customer c") +
         d.noLock() + QStringLiteral(" WHERE c.f_com_no = ? AND c.f_coms_no = ?");
}

// `values` must stand in the order of the placeholders in `sql`; nothing here checks that the two
// agree.
ListStatement Statement(const QString &label, const QString &sql, const QVariantList &values,
                        const QStringList &fields) {
  ListStatement s;
  s.label = label;
  s.sql = sql;
  s.values = values;
  for (const QString &f : fields) s.fields << f;
  return s;
}

// A customer not normal: grey; never ordered: maroon.
CellColours CustomerMarks(const ListRowView &r) {
  CellColours c;
  // The two tests are independent and set different colours, so a customer can carry both marks at
  // once.
  if (r.text(C::f_status.name).trimmed() != kNormalGroup) c.background = kCustomerNotNormal;
  if (r.text(C::f_last_ord_date.name).trimmed() == kGroupNeverOrdered) c.text = kCustomerNeverOrdered;
  return c;
}

// The base of the other column makers: MaskCol adds a display function to it, HiddenCol takes it
// with width 0 and hides it.
ListColumn GroupCol(const QString &field, const QString &caption, int width) {
  ListColumn c;
  c.field = field;
  c.caption = caption;
  c.width = width;
  return c;
}

// The display function ignores the row and returns a constant, so the column needs no password in
// the statement; "pw_mask" is not among the selected fields.
ListColumn MaskCol(const QString &caption, int width) {
  ListColumn c = GroupCol(QStringLiteral("pw_mask"), caption, width);
  c.display = [](const ListRowView &) { return kGroupPasswordMask; };
  return c;
}

// Used for f_status and f_last_ord_date, the two fields from which CustomerMarks takes its
// colours.
ListColumn HiddenCol(const QString &field) {
  ListColumn c = GroupCol(field, QString(), 0);
  c.hidden = true;
  return c;
}

// Turns a column name into the record's own definition, with its length, type and writeOnly flag.
// The name must exist in GroupRecordTable, since the index is used unchecked; GroupValue and
// SetGroupValue test for that before they call. The reference stays valid because the table is
// static.
const ColumnDef &GroupColumn(const QString &name) {
  const TableDef &t = GroupRecordTable();
  return t.columns[t.columnIndex(name)];
}

// Trimmed here, so the save checks below see a text of blanks as empty.
QString GText(const RecordEditor &r, const ColumnDef &column) { return GroupText(r, column.name).trimmed(); }
// A null or a text that is no number comes out as 0.
int GInt(const RecordEditor &r, const ColumnDef &column) { return GroupValue(r, column.name).toInt(); }

// A refusal with its message and the field that should get the focus. The save functions use it
// before anything is written, PostGroup after an attempt found the name taken.
GroupSaveResult Stop(const QString &message, GroupField focus) {
  GroupSaveResult r;
  r.outcome = SaveOutcome::refused(message);
  r.focus = focus;
  return r;
}

// Used when a name check could not be read and when a post ended unreachable; `unreachable` sets
// both apart from a refusal.
GroupSaveResult UnreadGroupSave() {
  GroupSaveResult r;
  r.outcome = UnreadOutcome();
  r.unreachable = true;
  return r;
}

// The groups of a branch that carry a name (every group of a family carries its root's), or a
// name and description.
const QString kSameName = QStringLiteral("f_group_nm = ?");
// Name and description are each trimmed, a null counts as empty, and they are joined without a
// separator. The bound text must be built the same way, as SaveFamilyGroup does. "AB" with "C"
// therefore equals "A" with "BC".
const QString kSameNameText =
    QStringLiteral("CONCAT(RTRIM(LTRIM(COALESCE(f_group_nm, ''))), RTRIM(LTRIM(COALESCE(f_group_txt, '')))) = ?");

// `condition` goes into the SQL text itself and must hold exactly one placeholder, which takes
// `name` as the third value. Pass one of the two constants above, never typed text.
CheckAnswer IsNamed(DbConnection &db, const QString &label, const QString &comNo, const QString &comsNo,
                    const QString &condition, const QString &name) {
  const Dialect d = db.dialect();
  return AskForRow(db, label,
                   QStringLiteral("SELECT %1f_group_code FROM q_group%2 WHERE f_com_no = ? AND f_coms_no = ? AND %3%4")
                       .arg(d.top(1), d.noLock(), condition, d.limit(1)),
                   {comNo, comsNo, name});
}

// What a post does inside its transaction before the row is written (a new group's numbers set
// into `row`, the values written; a root's rename carried to its family). False stops the action
// (the transaction's failure tells why).
using GroupStep = std::function<bool(WriteTransaction &, QVariantMap &row)>;

// The group a post inserts is guarded by its name: `condition` (kSameName or kSameNameText) with
// the name the record carries, and the refusal when another group of the branch carries it.
struct GroupName {
  // SQL text with a single placeholder, filled with `name`. It is used both for the count before
  // an insert and for finding the inserted row again.
  QString condition;
  QString name;
  QString takenText;
  // Where the focus goes when `takenText` is shown.
  GroupField field = GroupField::None;
};

// The post of the record as one write action (see SaveRootGroup).
GroupSaveResult PostGroup(DbConnection &db, RecordEditor &record, const GroupStep &step, const GroupName &name) {
  // What is to be written is collected once, before the transaction. `body` then makes an attempt
  // from that, `readBack` tells whether a write arrived, and the switch at the end turns the
  // outcome into a result. `name` matters for an insert only; for an edit the caller has checked
  // the name beforehand.
  const QString label = QStringLiteral("frm_DRAV_S6.ADOQuery_GRP");
  const TableDef &def = GroupRecordTable();
  const bool adding = record.state() == RecordState::Insert;
  const QString comNo = GText(record, G::f_com_no), comsNo = GText(record, G::f_coms_no);
  // What the record changed, and for an edit what those columns held as read.
  QVariantMap values, asRead;
  // Cancelling a copy brings back the values as read while `record` keeps the user's changes, so a
  // post that is refused or fails leaves the typed input in the editor.
  RecordEditor read = record;
  read.cancel();
  for (const ColumnDef &c : def.columns) {
    // Unchanged columns stay out of `values`, so an update touches just what the user or the save
    // function set.
    if (!record.isChanged(0, c)) continue;
    values.insert(c.name, record.value(0, c));
    // The password is never read and so has no earlier value to compare; it is written but takes
    // no part in the check against changes made meanwhile.
    if (!adding && !c.writeOnly) asRead.insert(c.name, read.value(0, c));
  }
  QVariantMap key;
  // For an edit the key comes from the values as read, so the stored row is found even if a key
  // column of the record was changed. For an insert the key is not used.
  for (const QString &k : def.keys) key.insert(k, adding ? QVariant() : read.value(0, GroupColumn(k)));
  QString code = adding ? QString() : GroupText(read, G::f_group_code.name).trimmed();
  QStringList drawn;        // the codes of the new group drawn by the attempts
  bool nameTaken = false;   // an attempt found a group carrying the name
  bool unwritable = false;  // the statement could not be made, or a number not drawn

  const auto body = [&](WriteTransaction &t) {
    // A fresh copy per attempt, so numbers drawn by an earlier attempt do not carry over into the
    // next one.
    QVariantMap row = values;
    // The step has to run before the name count below: drawing the number takes the counter's
    // lock, and the count relies on that lock.
    if (step && !step(t, row)) {
      // A step that stops without a database failure did not get its number. Marking this keeps
      // the result at Failed.
      unwritable = t.failure() == DbFailure::None;
      return false;
    }
    const Dialect d = t.dialect();
    if (adding) {
      code = row.value(G::f_group_code.name).toString().trimmed();
      // Noted before the insert is tried, so that `readBack` can look for this code even when the
      // answer to the write is lost.
      drawn << code;
      // Under the counter's lock: a group of an earlier attempt, stored after the client gave up
      // on its COMMIT, is seen here and not stored twice.
      const QVariant named = t.scalar(
          QStringLiteral("SELECT COUNT(*) FROM q_group WHERE f_com_no = ? AND f_coms_no = ? AND ") + name.condition,
          {comNo, comsNo, name.name});
      // An invalid value means the count could not be read, which must not pass for "no such
      // group".
      if (!named.isValid()) return false;
      if (named.toInt() > 0) {
        // Kept outside the attempt so that the refusal can name the field afterwards. `readBack`
        // looks for the codes drawn here as well as the name, which tells an own earlier insert
        // from another group's row.
        nameTaken = true;
        return false;
      }
      // The row holds the changed values of the record plus the numbers the step put in.
      const BoundSql insert = InsertRowSql(def, d, {}, row);
      if (!insert.ok()) {
        unwritable = true;
        return false;
      }
      return t.exec(insert.sql, insert.values);
    }
    if (row.isEmpty()) return true;  // nothing changed: nothing to write
    // The statement looks for the row by its key and by the old values of the changed columns. If
    // another workstation changed one of them or deleted the group, no row matches.
    const BoundSql update = UpdateRowAsReadSql(def, d, {}, key, row, asRead);
    if (!update.ok()) {
      unwritable = true;
      return false;
    }
    int updated = 0;
    // Exactly one row must be hit. With none the action stops, `unwritable` stays false, and the
    // switch below reports the record as changed; a family rename done by the step belongs to the
    // same transaction.
    return t.exec(update.sql, update.values, &updated) && updated == 1;
  };

  // Reads back what the post wrote: a new group by a code an attempt drew and the name; an edit by
  // the values it wrote (the password matched in the statement, never read).
  const auto readBack = [&](DbConnection &c) -> ReadBack {
    const Dialect d = c.dialect();
    QString sql;
    QVariantList args{comNo, comsNo};
    QStringList readable;
    if (adding) {
      // No attempt got as far as drawing a code, so no insert can have been sent.
      if (drawn.isEmpty()) return ReadBack::NotApplied;
      QStringList marks;
      for (const QString &drawnCode : drawn) {
        marks << QStringLiteral("?");
        args << drawnCode;
      }
      // The name's placeholder follows the IN list, so its value goes in after the codes.
      args << name.name;
      sql = QStringLiteral(
                "SELECT %1f_group_code FROM q_group WHERE f_com_no = ? AND f_coms_no = ?"
                " AND f_group_code IN (%2) AND %3%4")
                .arg(d.top(1), marks.join(QStringLiteral(", ")), name.condition, d.limit(1));
    } else {
      // If the edit wrote a new code the row is now found under that one, otherwise under the code
      // as read.
      const QString at = values.value(G::f_group_code.name, key.value(G::f_group_code.name)).toString();
      args << at;
      QString terms;
      for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Readable columns are fetched and compared below; a write-only one can just be tested in
        // the WHERE clause.
        if (!GroupColumn(it.key()).writeOnly) {
          readable << it.key();
        } else if (it.value().isNull()) {
          // A comparison with "= NULL" is never true in SQL, so an emptied value needs its own
          // form.
          terms += QStringLiteral(" AND ") + it.key() + QStringLiteral(" IS NULL");
        } else {
          terms += QStringLiteral(" AND ") + it.key() + QStringLiteral(" = ?");
          args << it.value();
        }
      }
      // When the password was the only change there is no column to fetch, and the group code is
      // selected to show that the row exists.
      sql = QStringLiteral("SELECT %1%2 FROM q_group WHERE f_com_no = ? AND f_coms_no = ? AND f_group_code = ?%3%4")
                .arg(d.top(1), readable.isEmpty() ? G::f_group_code.name : readable.join(QStringLiteral(", ")), terms,
                     d.limit(1));
    }
    bool found = false;
    // The lambda may run a second time. It sets `found` anew from its own answer, so nothing is
    // left over from a first run that broke off.
    const bool answered = ReadOnceMore([&](DbFailure &failure) {
      DbQuery q(c, label);
      bool row = false;
      if (!ReadFirstRow(q, sql, args, failure, row)) return false;
      found = row;
      // Several attempts may have drawn codes; the one found in the table is the one the record is
      // read by afterwards.
      if (row && adding) code = q.str(G::f_group_code.name).trimmed();
      for (int i = 0; row && i < readable.size(); ++i) {
        const ColumnDef &col = GroupColumn(readable[i]);
        // Both sides pass through ColumnValue with the same column, so they are compared in the
        // column's type and not in whatever type the driver returned.
        const QVariant stored = ColumnValue(col, q.value(readable[i]));
        const QVariant written = ColumnValue(col, values.value(readable[i]));
        // A ratio is stored to two decimals.
        const bool same =
            col.type == ColumnType::Double
                ? stored.isNull() == written.isNull() && std::abs(stored.toDouble() - written.toDouble()) < 0.005 + 1e-9
                : stored == written;
        // For a ratio, 12.345 written and 12.35 stored differ by 0.005 and count as the same, the
        // tiny extra term absorbing floating-point error; 12.34 against 12.35 does not. A null
        // never equals 0, because the null state is compared too. One differing column is enough
        // to say the edit is not there.
        if (!same) found = false;
      }
      return true;
    });
    // Without an answer neither outcome can be claimed, so this must not turn into NotApplied.
    if (!answered) return ReadBack::Unknown;
    return found ? ReadBack::Applied : ReadBack::NotApplied;
  };

  const WriteResult posted = RunWriteAction(db, label, body, readBack);
  GroupSaveResult result;
  switch (posted.outcome) {
    case WriteOutcome::Applied:
      // The record shows the stored row, in browse (empty when it could not be read again).
      record.read(db, label, GroupRecordKey(comNo, comsNo, code));
      // The result of reading the record again is not looked at: the write stands even if the
      // record stays empty.
      result.code = code;
      return result;
    case WriteOutcome::NotApplied:
      // Tested first, so that a taken name gives its own message and focus and not the general
      // failure.
      if (nameTaken) return Stop(name.takenText, name.field);
      // For an edit whose statement could be made, not applied means that the row no longer
      // matched what was read. An insert has no such case and falls through to the general
      // failure.
      if (!adding && !unwritable) {
        result.outcome = {SaveResult::Changed, RecordEditor::kChangedMessage};
        return result;
      }
      break;
    case WriteOutcome::Unreachable: return UnreadGroupSave();
    case WriteOutcome::Refused:
    case WriteOutcome::KeyTaken: break;
  }
  result.outcome = {SaveResult::Failed, ErrorMessage(7, false)};
  return result;
}

}  // namespace

// ---- the group list

bool GroupSearchAllowed(const GroupSearch &s) { return !s.name.trimmed().isEmpty() || !s.text.trimmed().isEmpty(); }

// The name matches anywhere in the group name or at the start of the group code; a description
// narrows further. cnt1 counts the customers with exactly this group's code, so a root's count
// leaves out the members of its subgroups. The ORDER BY is needed by BuildGroupTree, which expects
// a family together, its root first and its levels in rising order.
ListStatement GroupListStatement(const QString &comNo, const QString &comsNo, const GroupSearch &s, const Dialect &d) {
  QStringList cols;
  for (const QString &f : GroupFields()) cols << QStringLiteral("g.") + f;
  SqlTerms t;
  const QString name = s.name.trimmed();
  if (!name.isEmpty())
    t.add(QStringLiteral("(%1 OR %2)")
              .arg(d.like(QStringLiteral("g.f_group_nm")), d.like(QStringLiteral("g.f_group_code"))),
          {Contains(name), Begins(name)});
  if (!s.text.trimmed().isEmpty()) t.add(d.like(QStringLiteral("g.f_group_txt")), {Contains(s.text.trimmed())});
  // 1 and 2 pick one payment code each; any other value leaves the payment unfiltered.
  if (s.payment == 1) t.add(QStringLiteral("g.f_payment_cd = '01'"));
  if (s.payment == 2) t.add(QStringLiteral("g.f_payment_cd = '00'"));
  const QString sql =
      QStringLiteral(
          "SELECT %1, (SELECT COUNT(*) FROM q_customer c%2 WHERE c.f_com_no = g.f_com_no"
          " AND c.f_coms_no = g.f_coms_no AND c.f_group_code = g.f_group_code AND c.f_group_cd > 0) AS cnt1"
          " FROM q_group g%2 WHERE g.f_com_no = ? AND g.f_coms_no = ?%3"
          " ORDER BY g.f_group_cd, g.f_group_level, g.f_groups_cd")
          .arg(cols.join(QStringLiteral(", ")), d.noLock(), t.sql);
  // The branch values come first because the optional terms are appended after the branch
  // condition.
  QVariantList values{comNo, comsNo};
  values += t.values;
  return Statement(QStringLiteral("frm_DRAV_S6.set_QRY1"), sql, values,
                   GroupFields() + QStringList{QStringLiteral("cnt1")});
}

QVector<ListColumn> GroupListColumns(const CodeTable &codes) {
  // The lines below address columns 4, 5 and 7 by position, so a column inserted before them
  // shifts those indexes.
  QVector<ListColumn> cols{GroupCol(G::f_group_nm.name, QStringLiteral("그룹명(ID)"), 150),
                           GroupCol(G::f_group_txt.name, QStringLiteral("그룹설명"), 150),
                           GroupCol(G::f_group_code.name, QStringLiteral("그룹코드"), 80),
                           GroupCol(G::f_mst_nm.name, QStringLiteral("관리자"), 90),
                           GroupCol(QStringLiteral("cnt1"), QStringLiteral("사용자"), 50),
                           GroupCol(QStringLiteral("f_25"), QStringLiteral("결제"), 50),
                           MaskCol(QStringLiteral("비밀번호"), 70),
                           GroupCol(G::f_discount_ratio.name, QStringLiteral("할인율(%)"), 70)};
  cols[4].align = Qt::AlignRight | Qt::AlignVCenter;
  // The code table is captured by copy, since the function is called long after this one has
  // returned. "f_25" is not in the statement; the text comes from f_payment_cd.
  cols[5].display = [codes](const ListRowView &r) {
    return CodeName(codes, kCatCustomerPayments, r.text(G::f_payment_cd.name).trimmed());
  };
  cols[7].align = Qt::AlignRight | Qt::AlignVCenter;
  // Up to six significant digits without trailing zeros: 12.5 shows as "12.5" and 10.0 as "10".
  cols[7].display = [](const ListRowView &r) {
    return QString::number(r.value(G::f_discount_ratio.name).toDouble(), 'g', 6);
  };
  return cols;
}

// Joins eight parts with semicolons in a fixed order. The group code must remain the third,
// because NodeGroupCode picks it out by position.
QString GroupNodeText(const ListRows &rows, int row, const CodeTable &codes) {
  const auto t = [&](const QString &f) { return rows.text(row, f).trimmed(); };
  // The node shows whole percents, with halves rounded away from zero: 12.5 becomes "13%", while
  // the list column shows 12.5.
  const qint64 ratio = std::llround(rows.value(row, G::f_discount_ratio.name).toDouble());
  return QStringList{
      t(G::f_group_nm.name),     t(G::f_group_txt.name),
      t(G::f_group_code.name),   t(G::f_mst_nm.name),
      t(QStringLiteral("cnt1")), CodeName(codes, kCatCustomerPayments, t(G::f_payment_cd.name)).trimmed(),
      kGroupPasswordMask,        QString::number(ratio) + QLatin1Char('%')}
      .join(QLatin1Char(';'));
}

// Sections count from 0, so index 2 is the third part: "A;B;12-1-1;C" gives "12-1-1". A text with
// fewer parts gives an empty string.
QString NodeGroupCode(const QString &nodeText) { return nodeText.section(QLatin1Char(';'), 2, 2); }

// One pass over rows sorted as GroupListStatement sorts them. Each row adds one node, so a node's
// index equals its row, and a parent always stands before its children. The codes 5, 5-1-1, 5-1-2,
// 5-2-1 at levels 0, 1, 1, 2 get the parents -1, 0, 1, 0.
QVector<GroupNode> BuildGroupTree(const ListRows &rows, const CodeTable &codes) {
  QVector<GroupNode> nodes;
  int root = -1, rootFamily = 0;
  // levelNode is the first group of the level that lastLevel and lastFamily name; with -1 no level
  // has been met yet.
  int levelNode = -1, lastLevel = -1, lastFamily = -1;
  for (int i = 0; i < rows.size(); ++i) {
    GroupNode node;
    node.text = GroupNodeText(rows, i, codes);
    node.code = rows.text(i, G::f_group_code.name).trimmed();
    const int level = rows.value(i, G::f_group_level.name).toInt();
    const int family = rows.value(i, G::f_group_cd.name).toInt();
    // A search may leave out a family's root. The family is compared so that its groups then go on
    // top and not under the previous family's root.
    const int rootOfFamily = root >= 0 && rootFamily == family ? root : -1;
    const int index = static_cast<int>(nodes.size());
    if (level == 0) {
      node.parent = -1;
      root = index;
      rootFamily = family;
    } else if (node.code.endsWith(QStringLiteral("-1")) && (level != lastLevel || family != lastFamily)) {
      // The first group of a level: under its family's root, and the node of the level.
      lastLevel = level;
      // Level and family are remembered together, since two families can both have a level 1.
      lastFamily = family;
      node.parent = rootOfFamily;
      levelNode = index;
    } else if (levelNode >= 0 && level == lastLevel && family == lastFamily) {
      // A further group of the same level hangs under that level's first group, not under the
      // root.
      node.parent = levelNode;
    } else {
      // A level whose first group is missing: under the family's root, or on top.
      node.parent = rootOfFamily;
    }
    nodes << node;
  }
  return nodes;
}

// Decided from the form of the code alone, without the database. A code without a dash, such as
// "12", is a root's; an empty code takes the same branch.
GroupMenuState GroupMenuFor(const QString &code) {
  const QString c = code.trimmed();
  if (!c.contains(QLatin1Char('-'))) return {false, true};
  if (!c.endsWith(QLatin1Char('1'))) return {false, false};
  return {true, true};
}

StartDayCheck CheckStartDay(const QString &typed) {
  bool ok = false;
  const int day = typed.trimmed().toInt(&ok);
  // Blank input, text that is no number, 0 and 32 are all refused with the same message.
  if (!ok || day < 1 || day > 31) return {false, kGroupStartDayText};
  // Day 1 needs its own text, because its period ends on the last day of the same month and the
  // general form would say day 0.
  if (day == 1) return {true, QStringLiteral("일 부터 말일 까지")};
  // The period ends the day before it starts again: 15 gives the 14th of the next month.
  return {true, QStringLiteral("일 부터 익월 ") + QString::number(day - 1) + QStringLiteral("일 까지")};
}

// ---- the group record

const TableDef &GroupRecordTable() {
  // Built on the first call and kept for the whole run. It must not become a temporary:
  // MakeGroupRecord stores its address and GroupColumn returns references into it.
  static const TableDef table = [] {
    // The group's columns with the lengths the editor allows.
    const auto text = [](const ColumnDef &column, int length) {
      return ColumnDef{.name = column.name, .maxLength = length};
    };
    const auto number = [](const ColumnDef &column) { return ColumnDef{.name = column.name, .type = ColumnType::Int}; };
    // The password: written when given, never read.
    const ColumnDef pw{.name = QStringLiteral("f_pw"), .maxLength = 10, .writeOnly = true};
    TableDef t;
    t.table = G::def().table;
    // The group columns a post can write: PostGroup walks this list, so a column left out here is
    // never saved, and GroupValue returns nothing for it.
    t.columns = {text(G::f_com_no, 4),
                 text(G::f_coms_no, 3),
                 number(G::f_GRP_NO),
                 number(G::f_group_cd),
                 number(G::f_group_level),
                 number(G::f_groups_cd),
                 text(G::f_group_code, 50),
                 text(G::f_group_nm, 50),
                 text(G::f_group_txt, 50),
                 pw,
                 text(G::f_etc, 50),
                 text(G::f_payment_cd, 2),
                 number(G::f_mst_no),
                 text(G::f_mst_nm, 50),
                 ColumnDef{.name = G::f_discount_ratio.name, .type = ColumnType::Double},
                 text(G::f_close_cd, 2),
                 text(G::f_start_day, 2),
                 number(G::f_month_term),
                 text(G::f_acc_date, 2),
                 text(G::f_company_nm, 50),
                 text(G::f_boss_nm, 30),
                 text(G::f_ssno, 20),
                 text(G::f_upjong, 100),
                 text(G::f_uptae, 50),
                 text(G::f_zip, 10),
                 text(G::f_address, 100)};
    // PostGroup finds an edited row by these columns, and GroupRecordKey has to supply the same
    // three.
    t.keys = {G::f_com_no.name, G::f_coms_no.name, G::f_group_code.name};
    return t;
  }();
  return table;
}

const ColumnDef &GroupRecordColumn(const QString &name) { return GroupColumn(name); }

// The record has a single part, which is why values are read and set with part 0 throughout.
RecordEditor MakeGroupRecord() { return RecordEditor({RecordPart{&GroupRecordTable()}}); }

// The key for reading one group; its names must match the table's `keys`.
QVariantMap GroupRecordKey(const QString &comNo, const QString &comsNo, const QString &code) {
  return {{G::f_com_no.name, comNo}, {G::f_coms_no.name, comsNo}, {G::f_group_code.name, code}};
}

QString GroupText(const RecordEditor &record, const QString &column) { return GroupValue(record, column).toString(); }

// An unknown column gives an invalid QVariant, and so an empty text from GroupText, before
// GroupColumn could index outside the table.
QVariant GroupValue(const RecordEditor &record, const QString &column) {
  if (GroupRecordTable().columnIndex(column) < 0) return {};
  return record.value(0, GroupColumn(column));
}

// Returns false for an unknown column, otherwise what the record answers.
bool SetGroupValue(RecordEditor &record, const QString &column, const QVariant &value) {
  if (GroupRecordTable().columnIndex(column) < 0) return false;
  return record.setValue(0, GroupColumn(column), value);
}

// The password is tested inside the statement and just the group code is selected, so it does not
// reach the client. A null and an empty password both count as none.
CheckAnswer GroupHasPassword(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &code) {
  const Dialect d = db.dialect();
  return AskForRow(db, QStringLiteral("frm_DRAV_S6.GroupPassword"),
                   QStringLiteral("SELECT %1f_group_code FROM q_group%2 WHERE f_com_no = ? AND f_coms_no = ?"
                                  " AND f_group_code = ? AND COALESCE(f_pw, '') <> ''%3")
                       .arg(d.top(1), d.noLock(), d.limit(1)),
                   {comNo, comsNo, code});
}

// The family number and the group code are left out on purpose: SaveRootGroup draws them inside
// the transaction. NewFamilyGroupValues starts from the same defaults.
QVariantMap NewRootGroupValues(const QString &comNo, const QString &comsNo, int grpNo) {
  return {{G::f_com_no.name, comNo},      {G::f_coms_no.name, comsNo},
          {G::f_GRP_NO.name, grpNo},      {G::f_group_level.name, 0},
          {G::f_groups_cd.name, 0},       {G::f_start_day.name, QStringLiteral("1")},
          {G::f_month_term.name, 0},      {G::f_acc_date.name, QStringLiteral("31")},
          {G::f_mst_no.name, 0},          {G::f_mst_nm.name, QString()},
          {G::f_discount_ratio.name, 0.0}};
}

// A subgroup takes over its family's number, name and payment from `current`.
QVariantMap NewFamilyGroupValues(const RecordEditor &current, int grpNo, int level) {
  QVariantMap v = NewRootGroupValues(GText(current, G::f_com_no), GText(current, G::f_coms_no), grpNo);
  v.insert(G::f_payment_cd.name, GText(current, G::f_payment_cd));
  v.insert(G::f_group_nm.name, GText(current, G::f_group_nm));
  v.insert(G::f_group_cd.name, GInt(current, G::f_group_cd));
  v.insert(G::f_group_level.name, level);
  // A provisional number; SaveFamilyGroup replaces it, and if need be the level, when the group is
  // posted.
  v.insert(G::f_groups_cd.name, -1);
  return v;
}

// An empty name counts as taken without asking the database. The groups of the same family carry
// the name too and would match, so ask only for a new group or a changed name.
CheckAnswer IsGroupNameTaken(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &name) {
  if (name.trimmed().isEmpty()) return CheckAnswer::Yes;
  return IsNamed(db, QStringLiteral("frm_DRAV_S6.GroupNameFree"), comNo, comsNo, kSameName, name.trimmed());
}

// `nameText` is bound as given, so it has to be joined from trimmed parts to match what
// kSameNameText builds.
CheckAnswer IsGroupNameTextTaken(DbConnection &db, const QString &comNo, const QString &comsNo,
                                 const QString &nameText) {
  if (nameText.trimmed().isEmpty()) return CheckAnswer::Yes;
  return IsNamed(db, QStringLiteral("frm_DRAV_S6.GroupNameTextFree"), comNo, comsNo, kSameNameText, nameText);
}

// The checks that need no database come first, then the name check, and the record is changed only
// after they have passed.
GroupSaveResult SaveRootGroup(DbConnection &db, RecordEditor &record, const GroupSaveInput &in) {
  if (!record.editing()) return Stop(QString(), GroupField::None);
  const QString comNo = GText(record, G::f_com_no), comsNo = GText(record, G::f_coms_no);
  const QString name = GText(record, G::f_group_nm);
  if (name.isEmpty()) return Stop(kGroupNoNameText, GroupField::Name);
  // A root needs a password, either typed now or already stored; a subgroup is not held to this in
  // SaveFamilyGroup.
  if (in.typedPassword.trimmed().isEmpty() && !in.passwordStored)
    return Stop(kGroupNoPasswordText, GroupField::Password);
  const bool renamed = !in.adding && name != in.remembered.trimmed();
  if (in.adding || renamed) {
    // An early answer before the transaction starts. For a new group PostGroup counts again under
    // the lock, since the name can be taken in between.
    const CheckAnswer taken = IsGroupNameTaken(db, comNo, comsNo, name);
    if (taken == CheckAnswer::Unread) return UnreadGroupSave();
    if (taken == CheckAnswer::Yes) return Stop(kGroupNameTakenText, GroupField::Name);
  }
  // An empty input leaves the stored password as it is, because the column is then not marked as
  // changed.
  if (!in.typedPassword.trimmed().isEmpty()) SetGroupValue(record, QStringLiteral("f_pw"), in.typedPassword.trimmed());
  // Stores the name trimmed, but sets it only when that makes a difference.
  if (GroupText(record, G::f_group_nm.name) != name) SetGroupValue(record, G::f_group_nm.name, name);
  const int family = GInt(record, G::f_group_cd);
  const QString code = GText(record, G::f_group_code);
  // Inserting draws the family number; a rename is carried to the other groups of the family. The
  // root itself is excluded there, because PostGroup updates it afterwards and expects its name
  // still as read; renaming it here would make that update match no row.
  const auto step = [&](WriteTransaction &t, QVariantMap &row) {
    if (in.adding) {
      const QVariant no = t.scalar(t.dialect().procedureCall(QStringLiteral("svr_next_group_cd"), 2), {comNo, comsNo});
      if (!no.isValid()) return false;
      row.insert(G::f_group_cd.name, ColumnValue(GroupColumn(G::f_group_cd.name), no.toInt()));
      // A root's code is its family number alone, for example "12".
      row.insert(G::f_group_code.name, QString::number(no.toInt()));
      return true;
    }
    // The family carries the root's name: its other groups take the new one with it.
    return !renamed || t.exec(QStringLiteral("UPDATE q_group SET f_group_nm = ? WHERE f_com_no = ? AND f_coms_no = ?"
                                             " AND f_group_cd = ? AND f_group_code <> ?"),
                              {name, comNo, comsNo, family, code});
  };
  return PostGroup(db, record, step, {kSameName, name, kGroupNameTakenText, GroupField::Name});
}

// As for a root, but the description is required and the name and description together must be
// unique in the branch.
GroupSaveResult SaveFamilyGroup(DbConnection &db, RecordEditor &record, const GroupSaveInput &in) {
  if (!record.editing()) return Stop(QString(), GroupField::None);
  const QString comNo = GText(record, G::f_com_no), comsNo = GText(record, G::f_coms_no);
  const QString text = GText(record, G::f_group_txt);
  if (text.isEmpty()) return Stop(kGroupNoTextText, GroupField::Text);
  const QString nameText = GText(record, G::f_group_nm) + text;
  // `remembered` is here the joined name and description as it was before the edit, not the name
  // alone.
  if (in.adding || nameText != in.remembered.trimmed()) {
    const CheckAnswer taken = IsGroupNameTextTaken(db, comNo, comsNo, nameText);
    if (taken == CheckAnswer::Unread) return UnreadGroupSave();
    if (taken == CheckAnswer::Yes) return Stop(kGroupNameTextTakenText, GroupField::Text);
  }
  if (!in.typedPassword.trimmed().isEmpty()) SetGroupValue(record, QStringLiteral("f_pw"), in.typedPassword.trimmed());
  const int family = GInt(record, G::f_group_cd);
  const int startLevel = GInt(record, G::f_group_level);
  const auto step = [&](WriteTransaction &t, QVariantMap &row) {
    if (!in.adding) return true;
    // A local copy, because the step may run once per attempt and each has to start from the level
    // the record asked for.
    int level = startLevel;
    const auto next = [&](int lv) {
      return t.scalar(t.dialect().procedureCall(QStringLiteral("svr_next_groups_cd"), 4), {comNo, comsNo, family, lv});
    };
    // Drawn before the level is checked, because this call takes the lock that the check relies
    // on.
    QVariant no = next(level);
    if (!no.isValid()) return false;
    if (in.newLevel && level > 0) {
      // Under the lock: another workstation may have opened this level meanwhile.
      const QVariant top = t.scalar(QStringLiteral("SELECT MAX(f_group_level) FROM q_group%1"
                                                   " WHERE f_com_no = ? AND f_coms_no = ? AND f_group_cd = ?")
                                        .arg(t.dialect().noLock()),
                                    {comNo, comsNo, family});
      // MAX over no rows is null without being an error, so the failure is tested and not the
      // value; a null then counts as 0.
      if (t.failure() != DbFailure::None) return false;
      // If the record asks for new level 3 and another workstation has stored level 3, MAX is 3,
      // `fresh` is 4, and a number is drawn again for level 4. If MAX is still 2, `fresh` is 3 and
      // the first number stands.
      const int fresh = top.toInt() + 1;
      if (fresh > level) {
        level = fresh;
        no = next(level);
        if (!no.isValid()) return false;
      }
    }
    row.insert(G::f_group_level.name, ColumnValue(GroupColumn(G::f_group_level.name), level));
    row.insert(G::f_groups_cd.name, ColumnValue(GroupColumn(G::f_groups_cd.name), no.toInt()));
    // Family 12, level 3 and number 1 give "12-3-1". BuildGroupTree depends on this form when it
    // looks for the ending "-1".
    row.insert(G::f_group_code.name, level == 0 ? QString::number(family)
                                                : QStringLiteral("%1-%2-%3").arg(family).arg(level).arg(no.toInt()));
    return true;
  };
  return PostGroup(db, record, step, {kSameNameText, nameText, kGroupNameTextTakenText, GroupField::Text});
}

// Deletes the group and releases its customers in one transaction, so no customer keeps the code
// of a deleted group. Both statements match this exact code; other groups of the family are not
// touched.
bool DeleteGroup(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &code) {
  const QString label = QStringLiteral("frm_DRAV_S6.DeleteGroup");
  const WriteResult r = RunWriteAction(
      db, label,
      [&](WriteTransaction &t) {
        // When no row was deleted the action stops and the customers stay as they are.
        int deleted = 0;
        return t.exec(QStringLiteral("DELETE FROM q_group WHERE f_com_no = ? AND f_coms_no = ? AND f_group_code = ?"),
                      {comNo, comsNo, code}, &deleted) &&
               deleted > 0 &&
               t.exec(QStringLiteral("UPDATE q_customer SET f_group_cd = 0, f_group_level = 0, f_groups_cd = 0,"
                                     " f_group_code = '' WHERE f_com_no = ? AND f_coms_no = ? AND f_group_code = ?"),
                      {comNo, comsNo, code});
      },
      [&](DbConnection &c) {
        DbQuery q(c, label);
        if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_group WHERE f_com_no = ? AND f_coms_no = ?"
                                   " AND f_group_code = ?"),
                    {comNo, comsNo, code}) ||
            !q.next())
          return ReadBack::Unknown;
        // Looking at the group is enough: the customers were released in the same transaction, so
        // the two stand or fall together.
        return q.toInt(QStringLiteral("n")) == 0 ? ReadBack::Applied : ReadBack::NotApplied;
      });
  return r.applied();
}

// The minimum is measured in code page 949 and not in QString characters; a Hangul syllable takes
// two bytes there.
bool PostcodeSearchAllowed(const QString &text) { return Cp949Length(text.trimmed()) >= 4; }

// The field names are those PostcodeAddress reads, plus the postcode itself.
ListStatement PostcodeStatement(const QString &text, const Dialect &dialect) {
  return Statement(QStringLiteral("frm_DRAV_S6.svr_addr_find"),
                   dialect.procedureCall(QStringLiteral("svr_addr_find"), 1), {text.trimmed()},
                   {QStringLiteral("zip"), QStringLiteral("add_sido"), QStringLiteral("add_gugun"),
                    QStringLiteral("add_dong"), QStringLiteral("add_ext")});
}

// Joins the four address parts with single blanks and leaves the postcode out: "A", "", "C", "7"
// becomes "A C 7".
QString PostcodeAddress(const ListRows &rows, int row) {
  QStringList parts;
  for (const char *f : {"add_sido", "add_gugun", "add_dong", "add_ext"}) {
    const QString part = rows.text(row, QString::fromLatin1(f)).trimmed();
    if (!part.isEmpty()) parts << part;  // an empty part leaves no double or trailing blank
  }
  return parts.join(QLatin1Char(' '));
}

// ---- members and the manager

bool GroupCustomerSearchAllowed(const GroupCustomerSearch &s) {
  return !s.name.trimmed().isEmpty() || !s.user.trimmed().isEmpty() || !s.part.trimmed().isEmpty();
}

// Finds ungrouped customers. The filled inputs must all match, while within one input any of its
// columns may match at the start.
ListStatement GroupCustomerStatement(const QString &comNo, const QString &comsNo, const GroupCustomerSearch &s,
                                     const Dialect &d) {
  SqlTerms t;
  if (!s.name.trimmed().isEmpty()) {
    // The customer number is cast to text so that it can be matched by its beginning: "12" finds
    // 12, 120 and 1234.
    QStringList cols{QStringLiteral("CAST(c.f_cust_no AS VARCHAR(12))"), QStringLiteral("c.f_cust_ID")};
    for (const QString &c : Numbered(C::f_cust_nm.name, 9)) cols << QStringLiteral("c.") + c;
    for (const QString &c : Numbered(C::f_cust_tel.name, 2)) cols << QStringLiteral("c.") + c;
    AddAnyBegins(t, d, cols, s.name.trimmed());
  }
  if (!s.user.trimmed().isEmpty())
    AddAnyBegins(t, d, {QStringLiteral("c.f_cust_name"), QStringLiteral("c.f_cust_name_1")}, s.user.trimmed());
  if (!s.part.trimmed().isEmpty()) {
    QStringList cols;
    for (const QString &c : Numbered(C::f_cust_part.name, 4)) cols << QStringLiteral("c.") + c;
    AddAnyBegins(t, d, cols, s.part.trimmed());
  }
  QVariantList values{comNo, comsNo};
  values += t.values;
  // The condition after the optional terms has no placeholder, so the order of the values holds.
  return Statement(QStringLiteral("frm_DRAV_S6.set_QRY2"),
                   CustomerSelect(d) + t.sql + QStringLiteral(" AND c.f_group_cd = 0 ORDER BY c.f_cust_nm"), values,
                   CustomerFields());
}

// Lists the ungrouped customers with exactly this name, and with `withPart` exactly this
// department. It uses equality, where the search above matches beginnings.
ListStatement ReleasedCustomerStatement(const QString &comNo, const QString &comsNo, const QString &custNm,
                                        const QString &part, const Dialect &d, bool withPart) {
  QVariantList values{comNo, comsNo};
  QString sql = CustomerSelect(d) + QStringLiteral(" AND c.f_group_cd = 0");
  if (withPart) {
    // An empty department has to find rows holding null as well as those holding an empty text.
    sql += QStringLiteral(" AND COALESCE(c.f_cust_part, '') = ?");
    values << part.trimmed();
  }
  sql += QStringLiteral(" AND c.f_cust_nm = ? ORDER BY c.f_cust_nm");
  // Appended last because its placeholder follows the optional one for the department.
  values << custNm.trimmed();
  return Statement(QStringLiteral("frm_DRAV_S6.set_QRY21"), sql, values, CustomerFields());
}

ListStatement GroupMemberStatement(const QString &comNo, const QString &comsNo, const GroupRef &g, const QString &user,
                                   const QString &part, const Dialect &d) {
  SqlTerms t;
  if (!user.trimmed().isEmpty()) t.add(d.like(QStringLiteral("c.f_cust_name")), {Begins(user.trimmed())});
  if (!part.trimmed().isEmpty()) t.add(d.like(QStringLiteral("c.f_cust_part")), {Begins(part.trimmed())});
  // A root shows the members of its whole family, found by the family number; another group shows
  // those with its own code.
  if (g.isRoot())
    t.add(QStringLiteral("c.f_group_cd = ?"), {g.groupCd});
  else
    t.add(QStringLiteral("c.f_group_code = ?"), {g.code.trimmed()});
  QVariantList values{comNo, comsNo};
  values += t.values;
  return Statement(QStringLiteral("frm_DRAV_S6.set_QRY3"),
                   CustomerSelect(d) + t.sql + QStringLiteral(" ORDER BY c.f_group_code, c.f_cust_part, c.f_cust_name"),
                   values, CustomerFields());
}

// Candidates come from the whole family, whichever of its groups they belong to.
ListStatement ManagerCandidateStatement(const QString &comNo, const QString &comsNo, int groupCd, const QString &user,
                                        const Dialect &d) {
  SqlTerms t;
  t.add(QStringLiteral("c.f_group_cd = ?"), {groupCd});
  if (!user.trimmed().isEmpty()) t.add(d.like(QStringLiteral("c.f_cust_name")), {Begins(user.trimmed())});
  QVariantList values{comNo, comsNo};
  values += t.values;
  return Statement(QStringLiteral("frm_DRAV_S6.set_QRY_MST_chg"),
                   CustomerSelect(d) + t.sql + QStringLiteral(" ORDER BY c.f_cust_part, c.f_cust_nm"), values,
                   CustomerFields());
}

// Texts are compared exactly as delivered, and an empty department counts as one of them; no rows
// give 0.
int DistinctParts(const ListRows &rows) {
  QSet<QString> parts;
  for (int i = 0; i < rows.size(); ++i) parts.insert(rows.text(i, C::f_cust_part.name));
  return static_cast<int>(parts.size());
}

QVector<ListColumn> GroupCustomerColumns(const CodeTable &codes) {
  QVector<ListColumn> cols{GroupCol(C::f_cust_no.name, QStringLiteral("고객번호"), 60),
                           GroupCol(C::f_cust_nm.name, QStringLiteral("상호"), 110),
                           GroupCol(C::f_cust_part.name, QStringLiteral("부서"), 80),
                           GroupCol(C::f_cust_name.name, QStringLiteral("사용자"), 70),
                           GroupCol(QStringLiteral("f_25"), QStringLiteral("결제"), 40),
                           GroupCol(C::f_s_point.name, QStringLiteral("기준동"), 60),
                           GroupCol(C::f_address.name, QStringLiteral("주소"), 140),
                           GroupCol(C::f_cust_tel.name, QStringLiteral("전화"), 90),
                           GroupCol(C::f_cust_xtel.name, QStringLiteral("내선"), 40),
                           GroupCol(C::f_cust_hp.name, QStringLiteral("휴대폰"), 90),
                           GroupCol(C::f_group_cd.name, QStringLiteral("그룹번호"), 50),
                           GroupCol(C::f_cust_ID.name, QStringLiteral("고객 ID"), 60),
                           MaskCol(QStringLiteral("비밀번호"), 60),
                           HiddenCol(C::f_status.name),
                           HiddenCol(C::f_last_ord_date.name)};
  // Position 4 is the payment column, whose "f_25" is not selected; its text is looked up from the
  // customer's payment code.
  cols[4].display = [codes](const ListRowView &r) {
    return CodeName(codes, kCatCustomerPayments, r.text(C::F_payment_cd.name).trimmed());
  };
  // The marks cover the whole row here, while the member and candidate lists put them on the first
  // column only.
  for (ListColumn &c : cols) c.colours = CustomerMarks;
  return cols;
}

namespace {

// A group's customers as the member list and the manager's candidates show them: number, names,
// address, phones, password mask and ID; `hpCaption` heads the mobile number.
QVector<ListColumn> GroupPersonColumns(const QString &hpCaption) {
  // GroupMemberColumns and ManagerCandidateColumns colour columns 0 and 1 by position, so number
  // and name have to stay in front.
  return {GroupCol(C::f_cust_no.name, QStringLiteral("고객번호"), 60),
          GroupCol(C::f_cust_nm.name, QStringLiteral("상호"), 110),
          GroupCol(C::f_cust_part.name, QStringLiteral("부서"), 80),
          GroupCol(C::f_cust_name.name, QStringLiteral("사용자"), 70),
          GroupCol(C::f_address.name, QStringLiteral("주소"), 140),
          GroupCol(C::f_cust_tel.name, QStringLiteral("전화"), 90),
          GroupCol(C::f_cust_xtel.name, QStringLiteral("내선"), 40),
          GroupCol(C::f_cust_hp.name, hpCaption, 90),
          MaskCol(QStringLiteral("고객PW"), 60),
          GroupCol(C::f_cust_ID.name, QStringLiteral("고객ID"), 60)};
}

}  // namespace

QVector<ListColumn> GroupMemberColumns(const GroupRef &group) {
  QVector<ListColumn> cols = GroupPersonColumns(QStringLiteral("휴대폰"));
  cols << GroupCol(C::f_group_code.name, QStringLiteral("그룹코드"), 70) << HiddenCol(C::f_status.name)
       << HiddenCol(C::f_last_ord_date.name);
  cols[0].colours = CustomerMarks;
  // A root's list mixes members of several groups, so its own are highlighted in the name column.
  // Another group's list holds a single code, and there is nothing to tell apart.
  if (group.isRoot()) {
    const QString code = group.code.trimmed();
    // The code is captured by copy, as the GroupRef may be gone by the time a cell is painted.
    cols[1].colours = [code](const ListRowView &r) {
      CellColours c;
      c.background = r.text(C::f_group_code.name).trimmed() == code ? kGroupOwnMember : QColor(Qt::white);
      return c;
    };
  }
  return cols;
}

QVector<ListColumn> ManagerCandidateColumns() {
  QVector<ListColumn> cols = GroupPersonColumns(QStringLiteral("휴대전화"));
  cols << HiddenCol(C::f_status.name) << HiddenCol(C::f_last_ord_date.name);
  cols[0].colours = CustomerMarks;
  return cols;
}

// A joining member takes what a bulk copy hands on from the manager.
const QStringList &ManagerTermColumns() { return BulkCopyColumns(); }

// The manager must be a customer with this group's code whose number is entered as manager in a
// group row of the family. If several qualify, the lowest customer number is taken.
QVariantMap ReadManagerTerms(DbConnection &db, const QString &comNo, const QString &comsNo, const GroupRef &g) {
  DbQuery q(db, QStringLiteral("-------------"));
  const Dialect &d = q.dialect();
  QStringList cols;
  for (const QString &c : ManagerTermColumns()) cols << QStringLiteral("c.") + c;
  const QString sql = QStringLiteral(
                          "SELECT %1%2 FROM q_customer c%3 WHERE c.f_com_no = ? AND c.f_coms_no = ?"
                          " AND c.f_group_code = ? AND EXISTS (SELECT 1 FROM q_group g%3 WHERE g.f_com_no = c.f_com_no"
                          " AND g.f_coms_no = c.f_coms_no AND g.f_group_cd = ? AND g.f_mst_no = c.f_cust_no)"
                          " ORDER BY c.f_cust_no%4")
                          .arg(d.top(1), cols.join(QStringLiteral(", ")), d.noLock(), d.limit(1));
  QVariantMap terms;
  // The map is empty when no manager was found and also when the query failed; AddToGroup then
  // sets just the group's own four columns.
  if (!q.exec(sql, {comNo, comsNo, g.code.trimmed(), g.groupCd}) || !q.next()) return terms;
  // Read by position, which works because the SELECT was built from the same list in the same
  // order.
  for (int i = 0; i < ManagerTermColumns().size(); ++i) terms.insert(ManagerTermColumns()[i], q.value(i));
  return terms;
}

// The manager's terms are read once and shared. Each customer then gets an UPDATE of its own, so
// one that fails does not hold back the others; the result counts those changed.
int AddToGroup(DbConnection &db, const QString &comNo, const QString &comsNo, const GroupRef &g,
               const QVector<int> &custNos) {
  const QVariantMap terms = ReadManagerTerms(db, comNo, comsNo, g);
  QString set = QStringLiteral("f_group_cd = ?, f_group_code = ?, f_group_level = ?, f_groups_cd = ?");
  QVariantList setValues{g.groupCd, g.code.trimmed(), g.level, g.groupsCd};
  for (auto it = terms.cbegin(); it != terms.cend(); ++it) {
    // Column names cannot be bound, so they go into the SQL text; they come from
    // ManagerTermColumns, and just the values are bound.
    set += QStringLiteral(", ") + it.key() + QStringLiteral(" = ?");
    setValues << it.value();
  }
  int added = 0;
  for (int custNo : custNos) {
    DbQuery q(db, QStringLiteral("frm_DRAV_S6.AddToGroup"));
    // A copy per customer, since the values of the WHERE clause are appended to it.
    QVariantList values = setValues;
    values << comNo << comsNo << custNo;
    if (q.exec(QStringLiteral("UPDATE q_customer SET ") + set +
                   QStringLiteral(" WHERE f_com_no = ? AND f_coms_no = ? AND f_cust_no = ?"),
               values) &&
        q.numRowsAffected() == 1)
      ++added;
  }
  return added;
}

// Handles the members one by one without a common transaction. Each ends up in exactly one of the
// three counts, so together they equal the number of members.
ReleaseResult ReleaseFromGroup(DbConnection &db, const QString &comNo, const QString &comsNo,
                               const QVector<GroupMember> &members) {
  ReleaseResult r;
  for (const GroupMember &m : members) {
    // A group's manager is not released but counted, so that the caller can report it.
    if (IsGroupMaster(db, comNo, comsNo, m.custNo, m.groupCode.trimmed())) {
      ++r.managers;
      continue;
    }
    DbQuery q(db, QStringLiteral("frm_DRAV_S6.ReleaseFromGroup"));
    if (q.exec(QStringLiteral("UPDATE q_customer SET f_group_cd = 0, f_group_level = 0, f_groups_cd = 0,"
                              " f_group_code = '' WHERE f_com_no = ? AND f_coms_no = ? AND f_cust_no = ?"),
               {comNo, comsNo, m.custNo}) &&
        q.numRowsAffected() == 1)
      ++r.released;
    else
      ++r.failed;
  }
  return r;
}

// A group has a manager when its manager name is filled; the number is not looked at. A failed
// read also answers false.
bool HasGroupManager(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &code) {
  DbQuery q(db, QStringLiteral("-------------"));
  return q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_group%1 WHERE f_com_no = ? AND f_coms_no = ?"
                               " AND f_group_code = ? AND COALESCE(f_mst_nm, '') <> ''")
                    .arg(q.dialect().noLock()),
                {comNo, comsNo, code.trimmed()}) &&
         q.next() && q.toInt(QStringLiteral("n")) > 0;
}

// The condition on the empty name sits in the UPDATE itself, so of two workstations setting a
// manager the second changes no row and gets false. An existing manager is never overwritten here.
bool WriteGroupManager(DbConnection &db, const QString &comNo, const QString &comsNo, const QString &code, int custNo,
                       const QString &custName) {
  DbQuery q(db, QStringLiteral("frm_DRAV_S6.SetGroupManager"));
  return q.exec(QStringLiteral("UPDATE q_group SET f_mst_no = ?, f_mst_nm = ? WHERE f_com_no = ? AND f_coms_no = ?"
                               " AND f_group_code = ? AND COALESCE(f_mst_nm, '') = ''"),
                {custNo, custName.trimmed(), comNo, comsNo, code.trimmed()}) &&
         q.numRowsAffected() >= 1;
}

}  // namespace drav
