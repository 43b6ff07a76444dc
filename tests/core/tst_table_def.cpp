// Statements generated from a table declaration: their text on each engine, the order of their
// bound values and the types they are bound as, and what they refuse to generate.
#include "core/db/table_def.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

namespace {

// Numbered rows of one company (the scope), read back after an insert.
TableDef Scoped() {
  // Designated initializers must follow the order in which TableDef declares its members, and
  // members not named keep their defaults. The two scope columns appear in scope but not in
  // columns, so they show up in WHERE and INSERT but never in the select list. f_idx is column,
  // key and identity at once, which the declaration check depends on.
  return TableDef{
      .table = QStringLiteral("q_test_reg"),
      .columns = {{.name = QStringLiteral("f_idx"), .type = ColumnType::Int, .hidden = true},
                  {.name = QStringLiteral("f_code"), .label = QStringLiteral("코드"), .edit = EditKind::Line},
                  {.name = QStringLiteral("f_name"), .label = QStringLiteral("이름"), .edit = EditKind::Line},
                  {.name = QStringLiteral("f_amt"), .type = ColumnType::Int64, .label = QStringLiteral("금액")},
                  {.name = QStringLiteral("f_rate"), .type = ColumnType::Double}},
      .keys = {QStringLiteral("f_idx")},
      .identity = QStringLiteral("f_idx"),
      .scope = {QStringLiteral("f_com_no"), QStringLiteral("f_coms_no")},
      .orderBy = QStringLiteral("f_code, f_idx DESC"),
      .returnsIdentity = true,
  };
}

// A code table keyed by kind and code, no scope, no identity.
TableDef Natural() {
  // No column states a type, yet the rows below expect these values bound as QString, so text is
  // the default. Without orderBy and returnsIdentity the statements end without ORDER BY,
  // RETURNING or OUTPUT.
  return TableDef{
      .table = QStringLiteral("q_code"),
      .columns = {{.name = QStringLiteral("f_kind")},
                  {.name = QStringLiteral("f_code")},
                  {.name = QStringLiteral("f_name")}},
      .keys = {QStringLiteral("f_kind"), QStringLiteral("f_code")},
  };
}

// Values as "type:value" so that a comparison shows the order and the types bound.
QStringList Described(const QVariantList &values) {
  // A typed null keeps its type name, so a null rate reads "double:null". Testing isNull first
  // matters, as toString alone would not tell a null from an empty or default value.
  QStringList d;
  for (const QVariant &v : values)
    d << QString::fromLatin1(v.typeName()) + QLatin1Char(':') + (v.isNull() ? QStringLiteral("null") : v.toString());
  return d;
}

// One value for each scope column of Scoped(), in the same order: f_com_no, then f_coms_no.
const QVariantList kScope{QStringLiteral("1001"), QStringLiteral("100")};

}  // namespace

// Qt Test pairs each function with the one of the same name ending in _data and runs it once per
// row, so a new case is normally only a new row.
class TstTableDef : public QObject {
  Q_OBJECT
 private slots:
  // The sql column has two uses: the complete statement when one is expected, or part of the error
  // text when the call must be refused. In the second case bound stays empty.
  void statements_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("natural");
    QTest::addColumn<bool>("sqlServer");
    QTest::addColumn<QVariantList>("scope");
    QTest::addColumn<QVariantMap>("key");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("bound");

    const QVariantMap noKey, noValues;
    const QVariantMap idx7{{"f_idx", 7}};
    QTest::newRow("select, scope and order")
        << "select" << false << false << kScope << noKey << noValues
        << "SELECT f_idx, f_code, f_name, f_amt, f_rate FROM q_test_reg WHERE f_com_no = ? AND f_coms_no = ?"
           " ORDER BY f_code, f_idx DESC"
        << QStringList{"QString:1001", "QString:100"};
    // The lock hint belongs directly after the table name, before WHERE. The SQL Server rows for
    // update and delete further down expect no hint.
    QTest::newRow("select, SQL Server reads without locks")
        << "select" << false << true << kScope << noKey << noValues
        << "SELECT f_idx, f_code, f_name, f_amt, f_rate FROM q_test_reg WITH(NOLOCK) WHERE f_com_no = ? AND"
           " f_coms_no = ? ORDER BY f_code, f_idx DESC"
        << QStringList{"QString:1001", "QString:100"};
    // With no scope columns the WHERE clause disappears altogether and nothing is bound.
    QTest::newRow("select, no scope") << "select" << true << false << QVariantList() << noKey << noValues
                                      << "SELECT f_kind, f_code, f_name FROM q_code" << QStringList();

    // Scope first, then the given columns in declared order whatever their order in the map; the
    // identity is never written; values bound as their columns' types.
    const QVariantMap entry{
        {"f_name", "다온퀵"}, {"f_idx", 99}, {"f_amt", "12000"}, {"f_code", "A1"}, {"f_rate", QVariant()}};
    // The map iterates as f_amt, f_code, f_idx, f_name, f_rate, while the statement must follow
    // the declaration. The text "12000" becomes a qlonglong, the invalid f_rate becomes a typed
    // null that is still written, and f_idx 99 is dropped.
    QTest::newRow("insert, identity read back")
        << "insert" << false << false << kScope << noKey << entry
        << "INSERT INTO q_test_reg (f_com_no, f_coms_no, f_code, f_name, f_amt, f_rate) VALUES (?, ?, ?, ?, ?, ?)"
           " RETURNING f_idx"
        << QStringList{"QString:1001", "QString:100", "QString:A1", "QString:다온퀵", "qlonglong:12000", "double:null"};
    // OUTPUT stands between the column list and VALUES, whereas RETURNING closes the statement;
    // the bound values are the same for both.
    QTest::newRow("insert, SQL Server reads it back its way")
        << "insert" << false << true << kScope << noKey << entry
        << "INSERT INTO q_test_reg (f_com_no, f_coms_no, f_code, f_name, f_amt, f_rate) OUTPUT INSERTED.f_idx"
           " VALUES (?, ?, ?, ?, ?, ?)"
        << QStringList{"QString:1001", "QString:100", "QString:A1", "QString:다온퀵", "qlonglong:12000", "double:null"};
    // f_name is not in the map, so it is left out rather than written as null. Natural() does not
    // ask for the identity, hence no OUTPUT even on SQL Server.
    QTest::newRow("insert, only the columns given")
        << "insert" << true << true << QVariantList() << noKey << QVariantMap{{"f_code", "01"}, {"f_kind", "A"}}
        << "INSERT INTO q_code (f_kind, f_code) VALUES (?, ?)" << QStringList{"QString:A", "QString:01"};

    // Set values, then the key, then the scope.
    QTest::newRow("update, key and scope")
        << "update" << false << false << kScope << idx7 << QVariantMap{{"f_amt", 5}, {"f_name", "나"}}
        << "UPDATE q_test_reg SET f_name = ?, f_amt = ? WHERE f_idx = ? AND f_com_no = ? AND f_coms_no = ?"
        << QStringList{"QString:나", "qlonglong:5", "int:7", "QString:1001", "QString:100"};
    QTest::newRow("update, same on SQL Server")
        << "update" << false << true << kScope << idx7 << QVariantMap{{"f_name", "나"}}
        << "UPDATE q_test_reg SET f_name = ? WHERE f_idx = ? AND f_com_no = ? AND f_coms_no = ?"
        << QStringList{"QString:나", "int:7", "QString:1001", "QString:100"};
    // f_code is bound twice: the new "02" in SET and the old "01" in WHERE. Key and values are
    // separate maps so that both can be given.
    QTest::newRow("update, a key column changed")
        << "update" << true << false << QVariantList() << QVariantMap{{"f_kind", "A"}, {"f_code", "01"}}
        << QVariantMap{{"f_code", "02"}, {"f_name", "x"}}
        << "UPDATE q_code SET f_code = ?, f_name = ? WHERE f_kind = ? AND f_code = ?"
        << QStringList{"QString:02", "QString:x", "QString:A", "QString:01"};
    // The 8 among the values is skipped without an error, and the 7 from the key still finds the
    // row.
    QTest::newRow("update, identity not set")
        << "update" << false << false << kScope << idx7 << QVariantMap{{"f_idx", 8}, {"f_code", "B"}}
        << "UPDATE q_test_reg SET f_code = ? WHERE f_idx = ? AND f_com_no = ? AND f_coms_no = ?"
        << QStringList{"QString:B", "int:7", "QString:1001", "QString:100"};

    // The key arrives as the text "7" and is bound as int, because keys are converted to their
    // column's type just as values are.
    QTest::newRow("delete, key and scope")
        << "delete" << false << true << kScope << QVariantMap{{"f_idx", "7"}} << noValues
        << "DELETE FROM q_test_reg WHERE f_idx = ? AND f_com_no = ? AND f_coms_no = ?"
        << QStringList{"int:7", "QString:1001", "QString:100"};
    // Only declared key columns reach the WHERE clause, in the order of keys and not of the map;
    // f_name is ignored here, not refused.
    QTest::newRow("delete, two key columns, others ignored")
        << "delete" << true << false << QVariantList()
        << QVariantMap{{"f_code", "01"}, {"f_name", "x"}, {"f_kind", "A"}} << noValues
        << "DELETE FROM q_code WHERE f_kind = ? AND f_code = ?" << QStringList{"QString:A", "QString:01"};

    // Refused: nothing generated, the reason given.
    QTest::newRow("delete, a key column missing")
        << "delete" << true << false << QVariantList() << QVariantMap{{"f_kind", "A"}} << noValues
        << "key column f_code has no value" << QStringList();
    // A null key counts as missing. In SQL a comparison with NULL matches no row, so the statement
    // would quietly change nothing.
    QTest::newRow("update, a null key") << "update" << false << false << kScope << QVariantMap{{"f_idx", QVariant()}}
                                        << QVariantMap{{"f_name", "x"}} << "key column f_idx has no value"
                                        << QStringList();
    // The only value given is the identity, which an update skips, so the SET list would be empty
    // and the SQL invalid.
    QTest::newRow("update, nothing to set") << "update" << false << false << kScope << idx7 << QVariantMap{{"f_idx", 8}}
                                            << "nothing to update" << QStringList();
    // An unknown name is an error, unlike the identity, which is dropped silently; otherwise a
    // typing mistake would lose the value unnoticed.
    QTest::newRow("insert, misspelt column") << "insert" << false << false << kScope << noKey
                                             << QVariantMap{{"f_nmae", "x"}} << "no column f_nmae" << QStringList();
    QTest::newRow("update, misspelt column") << "update" << false << false << kScope << idx7
                                             << QVariantMap{{"f_nmae", "x"}} << "no column f_nmae" << QStringList();
    QTest::newRow("select, scope values missing") << "select" << false << false << QVariantList{"1001"} << noKey
                                                  << noValues << "1 scope values for 2 scope columns" << QStringList();
    // Without this refusal the delete would have two placeholders more than bound values.
    QTest::newRow("delete, scope values missing") << "delete" << false << false << QVariantList() << idx7 << noValues
                                                  << "0 scope values for 2 scope columns" << QStringList();
  }
  // Runs the builder named by the row, then compares either the whole result or the reason for
  // refusing.
  void statements() {
    QFETCH(QString, statement);
    QFETCH(bool, natural);
    QFETCH(bool, sqlServer);
    QFETCH(QVariantList, scope);
    QFETCH(QVariantMap, key);
    QFETCH(QVariantMap, values);
    QFETCH(QString, sql);
    QFETCH(QStringList, bound);
    const TableDef def = natural ? Natural() : Scoped();
    // The declaration itself must be sound first, so that an error found later comes from the
    // arguments of the row.
    QCOMPARE(def.check(), QString());
    const Dialect dialect(sqlServer ? SqlEngine::SqlServer : SqlEngine::PostgreSQL);
    BoundSql s;
    if (statement == "select") s = SelectRowsSql(def, dialect, scope);
    if (statement == "insert") s = InsertRowSql(def, dialect, scope, values);
    if (statement == "update") s = UpdateRowSql(def, dialect, scope, key, values);
    if (statement == "delete") s = DeleteRowSql(def, dialect, scope, key);
    // An expected text beginning with the statement's own name, ignoring case, marks a success
    // row: "SELECT f_idx..." starts with "select", "key column f_code has no value" does not start
    // with "delete". A refusal reason must therefore not begin with its statement's name.
    if (sql.startsWith(statement, Qt::CaseInsensitive)) {
      QCOMPARE(s.error, QString());
      QCOMPARE(s.sql, sql);
      QCOMPARE(Described(s.values), bound);
      // Placeholders are positional, so one too many or too few would shift or break the binding.
      QCOMPARE(int(s.sql.count(QLatin1Char('?'))), int(s.values.size()));
    } else {
      QVERIFY(!s.ok());
      QVERIFY2(s.error.contains(sql), qPrintable(s.error));
      QVERIFY(s.sql.isEmpty());
    }
  }

  // Names enter SQL unquoted, so a declaration whose names are not plain identifiers, or that would
  // let an UPDATE or DELETE reach rows without a key, generates nothing.
  void declarationChecks_data() {
    // fault picks the change made in declarationChecks(); an empty reason means the declaration
    // must still be accepted.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("usable") << 0 << "";
    QTest::newRow("schema-qualified table") << 1 << "";
    QTest::newRow("table name with a statement") << 2 << "table name";
    QTest::newRow("column name with a blank") << 3 << "column name";
    QTest::newRow("column declared twice") << 4 << "declared twice";
    QTest::newRow("no key") << 5 << "no key";
    QTest::newRow("key not a column") << 6 << "is not a column";
    QTest::newRow("identity not a key") << 7 << "is not a key";
    QTest::newRow("scope column also a column") << 8 << "is also a column";
    QTest::newRow("order with a statement") << 9 << "order";
    QTest::newRow("identity read back without identity") << 10 << "no identity";
  }
  void declarationChecks() {
    QFETCH(int, fault);
    QFETCH(QString, reason);
    TableDef def = Scoped();
    // Fault 0 has no case and leaves the declaration as it is. Every other case makes one change
    // to a fresh copy.
    switch (fault) {
      case 1: def.table = QStringLiteral("mv002.q_test_reg"); break;
      case 2: def.table = QStringLiteral("q_test_reg; DROP TABLE q_order"); break;
      case 3: def.columns[2].name = QStringLiteral("f_name, f_pw"); break;
      // columns[2] is f_name; renaming it repeats the name of columns[1].
      case 4: def.columns[2].name = QStringLiteral("f_code"); break;
      // The identity and its read-back go too, so that the missing key is the only thing left to
      // complain about.
      case 5:
        def.keys.clear();
        def.identity.clear();
        def.returnsIdentity = false;
        break;
      // f_com_no is a scope column and is not listed in columns, which makes it unusable as a key.
      case 6: def.keys << QStringLiteral("f_com_no"); break;
      case 7: def.identity = QStringLiteral("f_code"); break;
      case 8: def.scope << QStringLiteral("f_name"); break;
      case 9: def.orderBy = QStringLiteral("f_idx; DELETE FROM q_test_reg"); break;
      case 10: def.identity.clear(); break;
    }
    const QString wrong = def.check();
    QVERIFY2(reason.isEmpty() ? wrong.isEmpty() : wrong.contains(reason), qPrintable(wrong));
    // The builder has to refuse a bad declaration by itself, without relying on the caller to run
    // check() first. In case 8 the scope also has three columns for two values, but the reason
    // compared above comes from check().
    const BoundSql s = SelectRowsSql(def, Dialect(), kScope);
    QCOMPARE(s.ok(), reason.isEmpty());
    QCOMPARE(s.sql.isEmpty(), !reason.isEmpty());
  }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
DRAV2_TEST_MAIN(TstTableDef)
#include "tst_table_def.moc"
