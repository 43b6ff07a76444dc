// A record over two declared tables on one key: read together, written together in one
// transaction, an update refused when the row changed meanwhile, a password neither read nor
// written unless typed, and the steps around the save.
#include "core/db/query.h"
#include "core/db/record_editor.h"
#include "support/test_db.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

struct Person {
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_name{.name = QStringLiteral("f_name"), .maxLength = 20};
  static inline const ColumnDef f_pw{.name = QStringLiteral("f_pw"), .maxLength = 100, .writeOnly = true,
                                     .writeFunction = QStringLiteral("fnHashUserPw")};
  static inline const ColumnDef f_stamp{.name = QStringLiteral("f_stamp"), .type = ColumnType::Int};
  static const TableDef &def() {
    static const TableDef t{.table = QStringLiteral("t_rec_person"), .columns = {f_no, f_name, f_pw, f_stamp},
                            .keys = {QStringLiteral("f_no")}};
    return t;
  }
};

struct Driver {
  static inline const ColumnDef f_id{.name = QStringLiteral("f_id"), .type = ColumnType::Int};
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_car{.name = QStringLiteral("f_car"), .maxLength = 10};
  static const TableDef &def() {
    static const TableDef t{.table = QStringLiteral("t_rec_driver"), .columns = {f_id, f_no, f_car},
                            .keys = {QStringLiteral("f_id")}};
    return t;
  }
};

struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_record")};
  RecordEditor record{{{&Person::def(), {QStringLiteral("f_stamp")}}, {&Driver::def()}}};
  Fixture() {
    tdb.exec(QStringLiteral("CREATE TABLE t_rec_person (f_no integer PRIMARY KEY, f_name varchar(20),"
                            " f_pw varchar(100) DEFAULT 'old', f_stamp integer DEFAULT 0)"));
    tdb.exec(QStringLiteral("CREATE TABLE t_rec_driver (f_id integer PRIMARY KEY, f_no integer,"
                            " f_car varchar(10) CHECK (f_car <> 'BAD'))"));
    tdb.exec(QStringLiteral("INSERT INTO t_rec_person (f_no, f_name) VALUES (7, '김기사'), (8, '이기사')"));
    tdb.exec(QStringLiteral("INSERT INTO t_rec_driver (f_id, f_no, f_car) VALUES (1, 7, '01'), (2, 8, '02')"));
    SetDBConnection(0, db);
  }
  bool read(int no) { return record.read(db, QStringLiteral("test"), {{QStringLiteral("f_no"), no}}); }
  QString stored(int no) {
    return tdb
        .scalar(QStringLiteral("SELECT p.f_name || '/' || d.f_car || '/' || p.f_pw FROM t_rec_person p"
                               " JOIN t_rec_driver d ON d.f_no = p.f_no WHERE p.f_no = ?"),
                {no})
        .toString();
  }
};

}  // namespace

class TstRecordEditor : public QObject {
  Q_OBJECT
 private slots:
  void readsBothRowsAndWritesThemTogether() {
    Fixture f;
    QVERIFY(f.read(7));
    QVERIFY(f.record.found());
    QCOMPARE(f.record.text(0, Person::f_name), QStringLiteral("김기사"));
    QCOMPARE(f.record.text(1, Driver::f_car), QStringLiteral("01"));
    QVERIFY(!f.record.setValue(0, Person::f_name, QStringLiteral("x")));  // browse: nothing changes

    QVERIFY(f.record.startEdit());
    f.record.setValue(0, Person::f_name, QStringLiteral("김새이름"));
    f.record.setValue(1, Driver::f_car, QStringLiteral("BAD"));
    SaveOutcome out = f.record.save(f.db, QStringLiteral("test"));
    QCOMPARE(out.result, SaveResult::Failed);
    QCOMPARE(f.stored(7), QStringLiteral("김기사/01/old"));  // the first write rolled back with the second
    QVERIFY(f.record.editing());

    f.record.setValue(1, Driver::f_car, QStringLiteral("06"));
    out = f.record.save(f.db, QStringLiteral("test"));
    QVERIFY2(out.ok(), qPrintable(out.message));
    QCOMPARE(f.stored(7), QStringLiteral("김새이름/06/old"));
    QCOMPARE(f.stored(8), QStringLiteral("이기사/02/old"));
    QCOMPARE(f.record.state(), RecordState::Browse);

    // Not found: a part without its row.
    QVERIFY(f.read(99));
    QVERIFY(!f.record.found());
    QVERIFY(!f.record.startEdit());
  }

  void refusesARowChangedMeanwhile_data() {
    QTest::addColumn<QString>("otherUser");
    QTest::newRow("the column written") << "UPDATE t_rec_person SET f_name = '딴사람' WHERE f_no = 7";
    QTest::newRow("the stamp") << "UPDATE t_rec_person SET f_stamp = 1 WHERE f_no = 7";
  }
  void refusesARowChangedMeanwhile() {
    QFETCH(QString, otherUser);
    Fixture f;
    QVERIFY(f.read(7));
    QVERIFY(f.record.startEdit());
    f.record.setValue(1, Driver::f_car, QStringLiteral("05"));
    f.record.setValue(0, Person::f_name, QStringLiteral("내이름"));
    f.tdb.exec(otherUser);
    const SaveOutcome out = f.record.save(f.db, QStringLiteral("test"));
    QCOMPARE(out.result, SaveResult::Changed);
    QCOMPARE(out.message, RecordEditor::kChangedMessage);
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT f_car FROM t_rec_driver WHERE f_no = 7")).toString(), QStringLiteral("01"));
    QVERIFY(f.record.editing());
  }

  void passwordOnlyWhenTyped() {
    Fixture f;
    QVERIFY(f.read(7));
    QVERIFY(f.record.value(0, Person::f_pw).isNull());  // never read
    QVERIFY(f.record.startEdit());
    f.record.setValue(0, Person::f_name, QStringLiteral("김기사2"));
    QVERIFY(f.record.save(f.db, QStringLiteral("test")).ok());
    QCOMPARE(f.stored(7), QStringLiteral("김기사2/01/old"));

    QVERIFY(f.record.startEdit());
    f.record.setValue(0, Person::f_pw, QStringLiteral("secret1"));
    QVERIFY(f.record.save(f.db, QStringLiteral("test")).ok());
    // Stored hashed, never as typed.
    QVERIFY(f.tdb.scalar(QStringLiteral("SELECT dbo.fnChkUserPw(f_pw, 'secret1') = 1 AND f_pw <> 'secret1'"
                                        " FROM t_rec_person WHERE f_no = 7")).toBool());
    QVERIFY(f.record.value(0, Person::f_pw).isNull());
  }

  void stepsAroundTheSaveAndInsertAndCancel() {
    Fixture f;
    QVERIFY(f.read(7));
    QVERIFY(f.record.startEdit());
    f.record.setValue(0, Person::f_name, QStringLiteral("바뀜"));
    int after = 0;
    SaveOutcome out = f.record.save(f.db, QStringLiteral("test"),
                                    [](RecordEditor &) { return SaveOutcome::refused(QStringLiteral("안됨")); });
    QCOMPARE(out.result, SaveResult::Refused);
    QCOMPARE(out.message, QStringLiteral("안됨"));
    QCOMPARE(f.stored(7), QStringLiteral("김기사/01/old"));
    f.record.cancel();
    QCOMPARE(f.record.text(0, Person::f_name), QStringLiteral("김기사"));

    f.record.startInsert({{{"f_no", 9}, {"f_name", QStringLiteral("신입")}, {"f_pw", QStringLiteral("pw")}},
                          {{"f_id", 3}, {"f_no", 9}, {"f_car", QStringLiteral("02")}}});
    QCOMPARE(f.record.state(), RecordState::Insert);
    out = f.record.save(f.db, QStringLiteral("test"), {}, [&](RecordEditor &r) {
      ++after;
      return r.state() == RecordState::Browse ? SaveOutcome::saved() : SaveOutcome::refused(QString());
    });
    QVERIFY2(out.ok(), qPrintable(out.message));
    QCOMPARE(after, 1);
    QVERIFY(f.stored(9).startsWith(QStringLiteral("신입/02/")));
    QVERIFY(f.tdb.scalar(QStringLiteral("SELECT dbo.fnChkUserPw(f_pw, 'pw') = 1 FROM t_rec_person WHERE f_no = 9")).toBool());
  }

  // Numbers drawn inside the save's transaction go into both rows; a failing write rolls back the
  // draw with the rows, and a refusal inside writes nothing either.
  void stepInsideTheTransaction() {
    Fixture f;
    f.tdb.exec(QStringLiteral("CREATE TABLE t_rec_counter (f_last integer)"));
    f.tdb.exec(QStringLiteral("INSERT INTO t_rec_counter VALUES (10)"));
    const RecordEditor::Step draw = [&](RecordEditor &r) {
      DbQuery q(f.db, QStringLiteral("test.draw"));
      if (!q.exec(QStringLiteral("UPDATE t_rec_counter SET f_last = f_last + 1 RETURNING f_last")) || !q.next())
        return SaveOutcome{SaveResult::Failed, q.errorText()};
      const int no = q.value(0).toInt();
      r.setValue(0, Person::f_no, no);
      r.setValue(1, Driver::f_no, no);
      r.setValue(1, Driver::f_id, no);
      return SaveOutcome::saved();
    };
    const auto counter = [&] { return f.tdb.scalar(QStringLiteral("SELECT f_last FROM t_rec_counter")).toInt(); };
    f.record.startInsert({{{"f_name", QStringLiteral("신입")}}, {{"f_car", QStringLiteral("BAD")}}});
    SaveOutcome out = f.record.save(f.db, QStringLiteral("test"), {}, {}, draw);
    QCOMPARE(out.result, SaveResult::Failed);
    QCOMPARE(counter(), 10);
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT count(*) FROM t_rec_person WHERE f_no = 11")).toInt(), 0);
    QVERIFY(f.record.editing());

    out = f.record.save(f.db, QStringLiteral("test"), {}, {},
                        [&](RecordEditor &r) { return draw(r).ok() ? SaveOutcome::refused(QStringLiteral("no")) : SaveOutcome::saved(); });
    QCOMPARE(out.result, SaveResult::Refused);
    QCOMPARE(counter(), 10);

    f.record.setValue(1, Driver::f_car, QStringLiteral("03"));
    out = f.record.save(f.db, QStringLiteral("test"), {}, {}, draw);
    QVERIFY2(out.ok(), qPrintable(out.message));
    QCOMPARE(counter(), 11);
    QCOMPARE(f.stored(11), QStringLiteral("신입/03/old"));
  }
};

QTEST_GUILESS_MAIN(TstRecordEditor)
#include "tst_record_editor.moc"
