// The fees between camps without widgets: the rows a new camp gets beside none, one and three
// camps, the refusals (known name, blank name), a deleted camp's rows towards it kept until the
// name comes back, the fee of each direction written alone, and a name with a quote kept as typed.
#include "core/db/result_rows.h"
#include "people/logic/camp_costs.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

// Runs the camp fee functions against a test database and compares the whole q_camp_cost table, as
// one text, with what each step should leave. init() gives every test function an empty table and
// a fresh connection, and cleanup() drops both. add() loads the known names from the database
// before each insert, so the outcome depends on the rows earlier steps left behind. In the
// expected texts "A>=0" is the row of a camp towards the empty name.
class TestCampCosts : public QObject {
  Q_OBJECT

  std::unique_ptr<TestDatabase> tdb_;
  std::unique_ptr<DbConnection> db_;

  // Every row as "key>to=cost", ordered.
  QString rows() {
    // string_agg over an empty table gives NULL, which the outer coalesce turns into ''. The inner
    // one matters too: a NULL f_camp_to would make the row's whole text NULL, and string_agg would
    // silently skip that row.
    return tdb_
        ->scalar(QStringLiteral("SELECT coalesce(string_agg(f_camp_key || '>' || coalesce(f_camp_to, 'NULL') || '='"
                                " || f_camp_cost, ' ' ORDER BY f_camp_key, f_camp_to), '') FROM q_camp_cost"))
        .toString();
  }
  CampAddResult add(const QString &name) { return AddCampRows(*db_, name, LoadCampNames(*db_)); }

 private slots:
  void init() {
    tdb_ = std::make_unique<TestDatabase>();
    QVERIFY(tdb_->isValid());
    db_ = std::make_unique<DbConnection>(QStringLiteral("DRAVDB_camp"));
    QVERIFY(SetDBConnection(0, *db_));
    QVERIFY(tdb_->exec(QStringLiteral("DELETE FROM q_camp_cost")));
  }
  void cleanup() {
    db_.reset();
    tdb_.reset();
  }

  void addingCamps() {
    QCOMPARE(add(QStringLiteral("A")), CampAddResult::Added);
    QCOMPARE(rows(), QStringLiteral("A>=0"));
    QCOMPARE(add(QStringLiteral("B")), CampAddResult::Added);
    QCOMPARE(rows(), QStringLiteral("A>=0 A>B=0 B>A=0"));
    QCOMPARE(add(QStringLiteral("C")), CampAddResult::Added);
    const int before = tdb_->scalar(QStringLiteral("SELECT count(*) FROM q_camp_cost")).toInt();
    QCOMPARE(add(QStringLiteral("D")), CampAddResult::Added);
    // D adds three rows towards A, B and C and three back from them, 3 + 3 = 6. The row towards
    // the empty name came with the first camp only.
    QCOMPARE(tdb_->scalar(QStringLiteral("SELECT count(*) FROM q_camp_cost")).toInt() - before, 6);
    QCOMPARE(tdb_->scalar(QStringLiteral("SELECT count(*) FROM q_camp_cost WHERE (f_camp_key = 'D' OR f_camp_to = 'D')"
                                         " AND f_camp_cost = 0"))
                 .toInt(),
             6);
    QCOMPARE(LoadCampNames(*db_), (QStringList{"A", "B", "C", "D"}));
  }

  void refusals() {
    QCOMPARE(add(QStringLiteral("A")), CampAddResult::Added);
    QCOMPARE(add(QStringLiteral(" A ")), CampAddResult::Exists);
    QCOMPARE(CampAddMessage(CampAddResult::Exists), QStringLiteral("이미 존재하는 캠프입니다"));
    QCOMPARE(add(QStringLiteral("   ")), CampAddResult::Blank);
    QCOMPARE(CampAddMessage(CampAddResult::Blank), QString());
    QCOMPARE(rows(), QStringLiteral("A>=0"));
  }

  void deleteKeepsRowsTowardsTheCampUntilItComesBack() {
    for (const char *c : {"A", "B", "C"}) QCOMPARE(add(QString::fromLatin1(c)), CampAddResult::Added);
    QVERIFY(DeleteCampRows(*db_, QStringLiteral("B")));
    // Three camps make 1 + 2 + 4 = 7 rows. The delete takes B>A and B>C, where B is the key, and
    // leaves five.
    QCOMPARE(rows(), QStringLiteral("A>=0 A>B=0 A>C=0 C>A=0 C>B=0"));
    QVERIFY(SaveCampCost(*db_, QStringLiteral("A"), QStringLiteral("B"), 9000));
    QCOMPARE(add(QStringLiteral("B")), CampAddResult::Added);
    // The 9000 saved on A>B while B was gone is back to 0, and the kept rows are not doubled:
    // seven rows again.
    QCOMPARE(rows(), QStringLiteral("A>=0 A>B=0 A>C=0 B>A=0 B>C=0 C>A=0 C>B=0"));
  }

  void eachDirectionHasItsOwnFee() {
    QCOMPARE(add(QStringLiteral("A")), CampAddResult::Added);
    QCOMPARE(add(QStringLiteral("O'Neil")), CampAddResult::Added);
    QVERIFY(SaveCampCost(*db_, QStringLiteral("A"), QStringLiteral("O'Neil"), 15000));
    QVERIFY(SaveCampCost(*db_, QStringLiteral("O'Neil"), QStringLiteral("A"), 12000));
    QCOMPARE(rows(), QStringLiteral("A>=0 A>O'Neil=15000 O'Neil>A=12000"));
    const ListStatement s = CampCostsStatement(QStringLiteral("O'Neil"), db_->dialect());
    QCOMPARE(s.values, QVariantList{QStringLiteral("O'Neil")});
    int n = 0;
    QCOMPARE(ReadResultRows(*db_, s.label, s.sql, s.values, [&n](const ResultRow &) { return ++n, true; }), 1);
  }
};

DRAV2_TEST_GUILESS_MAIN(TestCampCosts)
#include "tst_camp_costs.moc"
