// The table catalogue against the schema: every declared column exists, with the declared length
// (the limit its edits take) and a type that holds its values. The SQL Server scripts, which only
// add to the production database, give the columns they add or create the declared length and type.
#include "core/db/tables/account_tables.h"
#include "core/db/tables/call_tables.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/tables/driver_tables.h"
#include "core/db/tables/fee_tables.h"
#include "core/db/tables/order_record_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/db/tables/user_tables.h"
#include "support/sql_scripts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

#include <algorithm>
#include <optional>

using namespace drav;
using namespace drav::test;

// The data columns "def" and "type" hold these types, and QTest::addColumn needs them known to the
// metatype system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(const drav::TableDef *)
Q_DECLARE_METATYPE(drav::ColumnType)

namespace {

// The declared type that holds the values of a SQL Server type; none for a type not known here.
std::optional<ColumnType> DeclaredTypeOf(const QString &sqlServerType) {
  // Built once, on the first call. The keys are lower case and the lookup is exact, so a type name
  // must arrive in lower case. Dates and times count as text and bit as Int; bigint is kept apart
  // from int, so declaring it Int is a mismatch.
  static const QHash<QString, ColumnType> types = {{"char", ColumnType::Text},
                                                   {"varchar", ColumnType::Text},
                                                   {"nchar", ColumnType::Text},
                                                   {"nvarchar", ColumnType::Text},
                                                   {"text", ColumnType::Text},
                                                   {"ntext", ColumnType::Text},
                                                   {"date", ColumnType::Text},
                                                   {"datetime", ColumnType::Text},
                                                   {"datetime2", ColumnType::Text},
                                                   {"time", ColumnType::Text},
                                                   {"smalldatetime", ColumnType::Text},
                                                   {"bit", ColumnType::Int},
                                                   {"tinyint", ColumnType::Int},
                                                   {"smallint", ColumnType::Int},
                                                   {"int", ColumnType::Int},
                                                   {"bigint", ColumnType::Int64},
                                                   {"float", ColumnType::Double},
                                                   {"real", ColumnType::Double},
                                                   {"decimal", ColumnType::Double},
                                                   {"numeric", ColumnType::Double},
                                                   {"money", ColumnType::Double},
                                                   // eight bytes the statements read as a bigint (CAST(... AS bigint))
                                                   {"rowversion", ColumnType::Int64}};
  // constFind tells an unknown type from a known one; value() would return a default ColumnType
  // and hide the difference.
  const auto it = types.constFind(sqlServerType);
  return it == types.constEnd() ? std::nullopt : std::optional<ColumnType>(*it);
}

// Where the columns the scripts give the declaration's table differ from what it declares: the
// length of a character column (none for "max" or another type) and the type. Columns it does not
// declare are not its business; names compare as SQL Server compares them, ignoring case.
QStringList ScriptMismatches(const TableDef &def, const QList<SqlServerColumn> &columns) {
  // One entry per difference, so a column that differs in both length and type adds two. The list
  // is also empty when the scripts do not mention the table at all.
  QStringList out;
  for (const SqlServerColumn &s : columns) {
    // The database name plays no part: mv002.dbo.Q_X is compared with a declaration of q_x.
    if (s.table.compare(def.table, Qt::CaseInsensitive) != 0) continue;
    const auto declared = std::find_if(def.columns.begin(), def.columns.end(), [&s](const ColumnDef &c) {
      return c.name.compare(s.name, Qt::CaseInsensitive) == 0;
    });
    if (declared == def.columns.end()) continue;
    // Start of each message: database mv002, table Q_X and column F_A give "mv002.Q_X.F_A ",
    // followed by a text such as "length 20, declared 10".
    const QString where = (s.database.isEmpty() ? QString() : s.database + QLatin1Char('.')) + s.table +
                          QLatin1Char('.') + s.name + QLatin1Char(' ');
    // A negative length stands for max and becomes 0, the value of a declaration without a limit.
    // nvarchar(max) thus agrees with maxLength 0 and differs from 100.
    const int length = s.length < 0 ? 0 : s.length;
    if (length != declared->maxLength)
      out << where + QStringLiteral("length %1, declared %2").arg(length).arg(declared->maxLength);
    // Checked apart from the length. A type that the map above lacks is reported rather than
    // skipped, so a script that uses a new type for a declared column fails the test until the map
    // has it.
    const std::optional<ColumnType> type = DeclaredTypeOf(s.type);
    if (!type)
      out << where + QStringLiteral("type %1 not known").arg(s.type);
    else if (*type != declared->type)
      out << where + QStringLiteral("type %1, declared %2").arg(s.type).arg(static_cast<int>(declared->type));
  }
  return out;
}

}  // namespace

class TstTableCatalogue : public QObject {
  Q_OBJECT
 private slots:
  // The rows hold the address of what def() returns, not a copy. The script comparison uses the
  // same rows, so a table added here is checked in both places.
  void declarationsMatchTheSchema_data() {
    QTest::addColumn<const TableDef *>("def");
    QTest::newRow("q_user") << &QUser::def();
    QTest::newRow("q_user_ext") << &QUserExt::def();
    QTest::newRow("q_customer") << &QCustomer::def();
    QTest::newRow("q_group") << &QGroup::def();
    QTest::newRow("q_tel_h") << &QTelH::def();
    QTest::newRow("q_cid_dnis") << &QCidDnis::def();
    QTest::newRow("q_process_h") << &QProcessH::def();
    QTest::newRow("q_process_hx") << &QProcessHx::def();
    QTest::newRow("q_com_acc_h") << &QComAccH::def();
    QTest::newRow("q_user_acc_h") << &QUserAccH::def();
    QTest::newRow("q_company") << &QCompany::def();
    QTest::newRow("q_init_val") << &QInitVal::def();
    QTest::newRow("q_common") << &QCommon::def();
    QTest::newRow("q_car_code_info") << &QCarCodeInfo::def();
    QTest::newRow("q_add_code1") << &QAddCode1::def();
    QTest::newRow("q_add_code2") << &QAddCode2::def();
    QTest::newRow("q_addrcd_newb") << &QAddrCdNewB::def();
    QTest::newRow("q_addr_map") << &QAddrMap::def();
    QTest::newRow("q_work_group") << &QWorkGroup::def();
    QTest::newRow("q_swork_group") << &QSWorkGroup::def();
    QTest::newRow("q_std_fee_2") << &QStdFee2::def();
    QTest::newRow("q_std_fee_1") << &QStdFee1::def();
    QTest::newRow("q_std_fee") << &QStdFee::def();
    QTest::newRow("q_ex_fee") << &QExFee::def();
    QTest::newRow("q_camp_cost") << &QCampCost::def();
    QTest::newRow("q_order_history") << &QOrderHistory::def();
    QTest::newRow("q_credit_history_new") << &QCreditHistoryNew::def();
    QTest::newRow("q_kmc_order") << &QKmcOrder::def();
    QTest::newRow("q_datapass") << &QDatapass::def();
    QTest::newRow("q_copy_order") << &QCopyOrder::def();
    QTest::newRow("q_drv_memo") << &QDrvMemo::def();
    QTest::newRow("q_deny_drv") << &QDenyDrv::def();
    QTest::newRow("q_vacant_h") << &QVacantH::def();
    QTest::newRow("q_user_log") << &QUserLog::def();
    QTest::newRow("q_sms_txt_define") << &QSmsTxtDefine::def();
    QTest::newRow("q_in_tel_ht") << &QInTelHT::def();
    QTest::newRow("q_vbank_no") << &QVBankNo::def();
  }
  void declarationsMatchTheSchema() {
    QFETCH(const TableDef *, def);
    QVERIFY2(def->check().isEmpty(), qPrintable(def->check()));
    TestDatabase tdb;
    for (const ColumnDef &c : def->columns) {
      // The query lowers the names, so a declared f_user_PW is looked up as f_user_pw.
      const QString where =
          QStringLiteral(" FROM information_schema.columns WHERE table_name = lower(?) AND column_name = lower(?)");
      // COALESCE gives 0 for a column without a character length, the same value as a declaration
      // without a limit. An invalid result is then left to mean that the column was not found.
      const QVariant length =
          tdb.scalar(QStringLiteral("SELECT COALESCE(character_maximum_length, 0)") + where, {def->table, c.name});
      QVERIFY2(length.isValid(), qPrintable(def->table + QLatin1Char('.') + c.name + QStringLiteral(" missing")));
      QCOMPARE(length.toInt(), c.maxLength);
      const QString type = tdb.scalar(QStringLiteral("SELECT data_type") + where, {def->table, c.name}).toString();
      // Only text and not text are told apart here: "character varying" contains "char", and a
      // timestamp has to be declared Text. Int against Int64 goes unnoticed in this test; the
      // script comparison does tell them apart, for the columns the scripts give.
      const bool text = type.contains(QLatin1String("char")) || type.contains(QLatin1String("timestamp")) ||
                        type == QLatin1String("text");
      QVERIFY2(text == (c.type == ColumnType::Text), qPrintable(c.name + QLatin1Char(' ') + type));
    }
  }

  void declarationsMatchTheSqlServerScripts_data() { declarationsMatchTheSchema_data(); }
  void declarationsMatchTheSqlServerScripts() {
    QFETCH(const TableDef *, def);
    // Static, so the scripts are read and parsed for the first row only.
    static const QList<SqlServerColumn> columns = SqlServerColumns(ReadSqlScripts(QStringLiteral("sqlserver")));
    // With no columns read, ScriptMismatches would find nothing to compare and each row would
    // pass.
    QVERIFY2(!columns.isEmpty(), "db/sqlserver not read: DRAV2_SOURCE_DIR");
    const QStringList mismatches = ScriptMismatches(*def, columns);
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));
  }

  // The comparison with the scripts on one declared column of q_x: added, several in one clause,
  // or created with a table (of this database or another), against the declared type and length.
  void scriptMismatchesFound_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("column");
    QTest::addColumn<ColumnType>("type");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("mismatches");
    // Tries the parsing of added columns: the comma in 'a,b' and the parentheses of (0) must not
    // split a column, and ADD CONSTRAINT adds none. q_y has an f_a too, whose char(2) must not
    // count for q_x.
    const QString added = QStringLiteral(
        "IF COL_LENGTH(N'dbo.q_x', N'f_a') IS NULL\n"
        "  ALTER TABLE dbo.q_x ADD f_a varchar(6) NULL CONSTRAINT DF_q_x_f_a DEFAULT 'a,b' WITH VALUES,\n"
        "    f_n int NULL, f_big bigint NULL, f_lat float NULL CONSTRAINT DF_q_x_f_lat DEFAULT (0);\n"
        "ALTER TABLE dbo.q_x ADD CONSTRAINT PK_q_x PRIMARY KEY (f_n);\n"
        "ALTER TABLE dbo.q_y ADD f_a char(2) NULL\n"
        "GO\n");
    // Tries the parsing of a created table: a lone parenthesis inside the string N'(', a computed
    // column, and a UNIQUE constraint with a comma in its list. Q_X and F_A differ in case from
    // the declaration.
    const QString created = QStringLiteral(
        "IF OBJECT_ID(N'mv002.dbo.q_x', N'U') IS NULL\n"
        "  CREATE TABLE mv002.dbo.Q_X (\n"
        "    f_no int NOT NULL CONSTRAINT PK_q_x PRIMARY KEY,\n"
        "    f_memo nvarchar(max) NULL DEFAULT '',\n"
        "    F_A nvarchar(20) NULL CONSTRAINT DF_q_x_a DEFAULT (N'('),\n"
        "    f_sum AS (f_no + 1),\n"
        "    CONSTRAINT UQ_q_x UNIQUE (f_no, f_a)\n"
        "  );\n");
    QTest::newRow("added, agreeing") << added << "f_a" << ColumnType::Text << 6 << 0;
    // varchar(6) against a declared 8 is one length mismatch; the type agrees.
    QTest::newRow("added, longer") << added << "f_a" << ColumnType::Text << 8 << 1;
    // The script has varchar and the declaration Int; the length 6 agrees, so only the type
    // counts.
    QTest::newRow("added, a number declared text") << added << "f_a" << ColumnType::Int << 6 << 1;
    QTest::newRow("second of a clause") << added << "f_n" << ColumnType::Int << 0 << 0;
    QTest::newRow("second of a clause, text") << added << "f_n" << ColumnType::Text << 0 << 1;
    QTest::newRow("bigint") << added << "f_big" << ColumnType::Int64 << 0 << 0;
    QTest::newRow("bigint declared int") << added << "f_big" << ColumnType::Int << 0 << 1;
    QTest::newRow("float, default in parentheses") << added << "f_lat" << ColumnType::Double << 0 << 0;
    // No script column has this name, so the declared 3 is compared with nothing and no mismatch
    // arises.
    QTest::newRow("not among the scripts'") << added << "f_other" << ColumnType::Int << 3 << 0;
    QTest::newRow("created, max") << created << "f_memo" << ColumnType::Text << 0 << 0;
    QTest::newRow("created, max with a limit") << created << "f_memo" << ColumnType::Text << 100 << 1;
    // F_A is found for f_a, and its 20 against 10 is the one mismatch; a search that minds case
    // would find none.
    QTest::newRow("created, case of names") << created << "f_a" << ColumnType::Text << 10 << 1;
    QTest::newRow("created key") << created << "f_no" << ColumnType::Double << 0 << 1;
  }
  void scriptMismatchesFound() {
    QFETCH(QString, script);
    QFETCH(QString, column);
    QFETCH(ColumnType, type);
    QFETCH(int, maxLength);
    QFETCH(int, mismatches);
    // With a single declared column, the script's other columns are skipped as undeclared, so the
    // count belongs to this one alone.
    const TableDef def{.table = QStringLiteral("q_x"),
                       .columns = {{.name = column, .type = type, .maxLength = maxLength}}};
    const QStringList found = ScriptMismatches(def, SqlServerColumns(script));
    QVERIFY2(found.size() == mismatches, qPrintable(found.join(QStringLiteral("; "))));
  }

  void aPasswordIsNeverSelected() {
    const TableDef &user = QUser::def();
    const BoundSql select = SelectRowsSql(user, Dialect(), {});
    // The column keeps its name in the result, but the statement itself puts NULL in place of the
    // stored password.
    QVERIFY(select.sql.contains(QLatin1String("NULL AS f_user_PW")));
    const BoundSql update = UpdateRowSql(
        user, Dialect(), {}, {{"f_com_no", "1001"}, {"f_coms_no", "100"}, {"f_user_no", "100"}}, {{"f_user_PW", "x"}});
    // The new value is bound to the ? and hashed by the database function, so the plain password
    // does not appear in the SQL text.
    QVERIFY2(update.sql.contains(QLatin1String("f_user_PW = dbo.fnHashUserPw(?)")), qPrintable(update.sql));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstTableCatalogue)
#include "tst_table_catalogue.moc"
