// A record over two declared tables on one key: read together, written together in one
// transaction, an update refused when the row changed meanwhile, a password neither read nor
// written unless typed, the steps around the save, and the save under the faults of the database
// and the network: stored once or not at all, and said as it is.
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/record_editor.h"
#include "support/fault_proxy.h"
#include "support/server_faults.h"
#include "support/test_db.h"

#include <QElapsedTimer>

#include "support/test_main.h"

#include <QtTest>

#include <optional>

using namespace drav;
using namespace drav::test;

namespace {

// Drives one RecordEditor over a person row and a driver row that share f_no, and compares each
// reported SaveOutcome with what SQL then finds stored. Fixture creates the tables with two
// records and the editor. A case reads or starts an insert, sets values by part index (0 person, 1
// driver), saves, and looks at the rows through the test database. The fault cases save over a
// separate connection led through a FaultProxy, while their checks bypass the proxy and so still
// work when the editor's link is cut.
struct Person {
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_name{.name = QStringLiteral("f_name"), .maxLength = 20};
  // The column is left out of reads, so its value stays null until something is typed. A value
  // written passes through the named database function, so the row holds the hash.
  static inline const ColumnDef f_pw{.name = QStringLiteral("f_pw"),
                                     .maxLength = 100,
                                     .writeOnly = true,
                                     .writeFunction = QStringLiteral("fnHashUserPw")};
  static inline const ColumnDef f_stamp{.name = QStringLiteral("f_stamp"), .type = ColumnType::Int};
  // The editor keeps a pointer to this definition, so it has to outlive every Fixture; the
  // function-local static is built at the first call and lasts until the program ends.
  static const TableDef &def() {
    static const TableDef t{.table = QStringLiteral("t_rec_person"),
                            .columns = {f_no, f_name, f_pw, f_stamp},
                            .keys = {QStringLiteral("f_no")}};
    return t;
  }
};

struct Driver {
  static inline const ColumnDef f_id{.name = QStringLiteral("f_id"), .type = ColumnType::Int};
  // Not this table's key, but the column both parts are read by: the record's read passes f_no
  // alone and finds the driver row with it.
  static inline const ColumnDef f_no{.name = QStringLiteral("f_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_car{.name = QStringLiteral("f_car"), .maxLength = 10};
  static const TableDef &def() {
    static const TableDef t{
        .table = QStringLiteral("t_rec_driver"), .columns = {f_id, f_no, f_car}, .keys = {QStringLiteral("f_id")}};
    return t;
  }
};

// Members are destroyed in reverse order, so the editor and the connection are gone before the
// test database they work on.
struct Fixture {
  TestDatabase tdb;
  DbConnection db{QStringLiteral("DRAVDB_record")};
  // The list after a table names columns that guard its update even when the edit does not touch
  // them: a changed f_stamp alone makes the save answer Changed.
  RecordEditor record{{{&Person::def(), {QStringLiteral("f_stamp")}}, {&Driver::def()}}};
  Fixture() {
    // The default 'old' marks a password no save has written: as long as the column stays out of
    // the statements, stored() ends in "/old".
    tdb.exec(
        QStringLiteral("CREATE TABLE t_rec_person (f_no integer PRIMARY KEY, f_name varchar(20),"
                       " f_pw varchar(100) DEFAULT 'old', f_stamp integer DEFAULT 0)"));
    // The CHECK lets a test make the second write fail inside the database: a car of 'BAD' is
    // refused after the person row has been written in the same transaction.
    tdb.exec(
        QStringLiteral("CREATE TABLE t_rec_driver (f_id integer PRIMARY KEY, f_no integer,"
                       " f_car varchar(10) CHECK (f_car <> 'BAD'))"));
    tdb.exec(QStringLiteral("INSERT INTO t_rec_person (f_no, f_name) VALUES (7, '김기사'), (8, '이기사')"));
    // The second record is there to show that a save of number 7 leaves other rows alone.
    tdb.exec(QStringLiteral("INSERT INTO t_rec_driver (f_id, f_no, f_car) VALUES (1, 7, '01'), (2, 8, '02')"));
    SetDBConnection(0, db);
  }
  bool read(int no) { return record.read(db, QStringLiteral("test"), {{QStringLiteral("f_no"), no}}); }
  // Gives both rows as one string, name/car/password, so number 7 starts as "김기사/01/old". The
  // inner join yields no row if either part is missing, and the result is then an empty string,
  // which matches no expected value.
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

    // Only the car is corrected. The name typed before the failed save is still pending in the
    // record, so this save stores both.
    f.record.setValue(1, Driver::f_car, QStringLiteral("06"));
    out = f.record.save(f.db, QStringLiteral("test"));
    QVERIFY2(out.ok(), qPrintable(out.message));
    QCOMPARE(f.stored(7), QStringLiteral("김새이름/06/old"));
    QCOMPARE(f.stored(8), QStringLiteral("이기사/02/old"));
    QCOMPARE(f.record.state(), RecordState::Browse);

    // Not found: a part without its row.
    QVERIFY(f.read(99));
    // A true result from read() means the query ran; whether the rows exist is told by found(),
    // and without them no edit can start.
    QVERIFY(!f.record.found());
    QVERIFY(!f.record.startEdit());
  }

  void refusesARowChangedMeanwhile_data() {
    QTest::addColumn<QString>("otherUser");
    QTest::newRow("the column written") << "UPDATE t_rec_person SET f_name = '딴사람' WHERE f_no = 7";
    // The edit never sets this column, so the conflict is found through the guard list in Fixture
    // and not through the values being written.
    QTest::newRow("the stamp") << "UPDATE t_rec_person SET f_stamp = 1 WHERE f_no = 7";
  }
  void refusesARowChangedMeanwhile() {
    QFETCH(QString, otherUser);
    Fixture f;
    QVERIFY(f.read(7));
    QVERIFY(f.record.startEdit());
    f.record.setValue(1, Driver::f_car, QStringLiteral("05"));
    f.record.setValue(0, Person::f_name, QStringLiteral("내이름"));
    // The other user's write falls between the read and the save, so the values the record
    // remembers no longer match the row.
    f.tdb.exec(otherUser);
    const SaveOutcome out = f.record.save(f.db, QStringLiteral("test"));
    QCOMPARE(out.result, SaveResult::Changed);
    QCOMPARE(out.message, RecordEditor::kChangedMessage);
    // Nobody else touched the driver row, yet its car is still 01 and not 05: a conflict in one
    // part stops the writes of both.
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT f_car FROM t_rec_driver WHERE f_no = 7")).toString(),
             QStringLiteral("01"));
    QVERIFY(f.record.editing());
  }

  void passwordOnlyWhenTyped() {
    Fixture f;
    QVERIFY(f.read(7));
    QVERIFY(f.record.value(0, Person::f_pw).isNull());  // never read
    QVERIFY(f.record.startEdit());
    f.record.setValue(0, Person::f_name, QStringLiteral("김기사2"));
    QVERIFY(f.record.save(f.db, QStringLiteral("test")).ok());
    // The name was written and the password is still the default, so an untyped password stays out
    // of the UPDATE and is not overwritten with null.
    QCOMPARE(f.stored(7), QStringLiteral("김기사2/01/old"));

    QVERIFY(f.record.startEdit());
    f.record.setValue(0, Person::f_pw, QStringLiteral("secret1"));
    QVERIFY(f.record.save(f.db, QStringLiteral("test")).ok());
    // Stored hashed, never as typed.
    QVERIFY(f.tdb
                .scalar(QStringLiteral("SELECT dbo.fnChkUserPw(f_pw, 'secret1') = 1 AND f_pw <> 'secret1'"
                                       " FROM t_rec_person WHERE f_no = 7"))
                .toBool());
    // The typed password is dropped from the record once saved, so a later save does not carry it
    // again.
    QVERIFY(f.record.value(0, Person::f_pw).isNull());
  }

  void stepsAroundTheSaveAndInsertAndCancel() {
    Fixture f;
    QVERIFY(f.read(7));
    QVERIFY(f.record.startEdit());
    f.record.setValue(0, Person::f_name, QStringLiteral("바뀜"));
    int after = 0;
    // This step runs before anything is written. Its refusal ends the save and its message reaches
    // the caller unchanged.
    SaveOutcome out = f.record.save(f.db, QStringLiteral("test"),
                                    [](RecordEditor &) { return SaveOutcome::refused(QStringLiteral("안됨")); });
    QCOMPARE(out.result, SaveResult::Refused);
    QCOMPARE(out.message, QStringLiteral("안됨"));
    QCOMPARE(f.stored(7), QStringLiteral("김기사/01/old"));
    // Cancelling puts back the values that were read, so the name typed above is gone from the
    // record as well as absent from the table.
    f.record.cancel();
    QCOMPARE(f.record.text(0, Person::f_name), QStringLiteral("김기사"));

    // An insert takes one set of starting values for each part, in the order of the parts, and
    // needs no read before it.
    f.record.startInsert({{{"f_no", 9}, {"f_name", QStringLiteral("신입")}, {"f_pw", QStringLiteral("pw")}},
                          {{"f_id", 3}, {"f_no", 9}, {"f_car", QStringLiteral("02")}}});
    QCOMPARE(f.record.state(), RecordState::Insert);
    // The step after the save sees the record already back in Browse; were it still in Insert, the
    // step would answer with a refusal. The counter shows that it runs once.
    out = f.record.save(f.db, QStringLiteral("test"), {}, [&](RecordEditor &r) {
      ++after;
      return r.state() == RecordState::Browse ? SaveOutcome::saved() : SaveOutcome::refused(QString());
    });
    QVERIFY2(out.ok(), qPrintable(out.message));
    QCOMPARE(after, 1);
    // Only the start is compared, because the password part is now a hash; the next check verifies
    // it through the database function.
    QVERIFY(f.stored(9).startsWith(QStringLiteral("신입/02/")));
    QVERIFY(f.tdb.scalar(QStringLiteral("SELECT dbo.fnChkUserPw(f_pw, 'pw') = 1 FROM t_rec_person WHERE f_no = 9"))
                .toBool());
  }

  // Numbers drawn inside the save's transaction go into both rows; a failing write rolls back the
  // draw with the rows, and a refusal inside writes nothing either.
  void stepInsideTheTransaction() {
    Fixture f;
    f.tdb.exec(QStringLiteral("CREATE TABLE t_rec_counter (f_last integer)"));
    f.tdb.exec(QStringLiteral("INSERT INTO t_rec_counter VALUES (10)"));
    // The draw has to run on the connection being saved on, since only then is its UPDATE part of
    // the save's transaction. Raising and reading the counter in one statement gives the new
    // number directly: from 10 it returns 11, which becomes the person's key, the driver's key and
    // the link between them.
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
    // No numbers are given here, so the record cannot be stored until the step inside the
    // transaction has filled them in.
    f.record.startInsert({{{"f_name", QStringLiteral("신입")}}, {{"f_car", QStringLiteral("BAD")}}});
    SaveOutcome out = f.record.save(f.db, QStringLiteral("test"), {}, {}, draw);
    QCOMPARE(out.result, SaveResult::Failed);
    QCOMPARE(counter(), 10);
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT count(*) FROM t_rec_person WHERE f_no = 11")).toInt(), 0);
    QVERIFY(f.record.editing());

    // The number is really drawn before the refusal. Should the draw itself fail, the step answers
    // saved, and the check for Refused below fails instead of passing for the wrong reason.
    out = f.record.save(f.db, QStringLiteral("test"), {}, {}, [&](RecordEditor &r) {
      return draw(r).ok() ? SaveOutcome::refused(QStringLiteral("no")) : SaveOutcome::saved();
    });
    QCOMPARE(out.result, SaveResult::Refused);
    QCOMPARE(counter(), 10);

    f.record.setValue(1, Driver::f_car, QStringLiteral("03"));
    // Both earlier draws were rolled back, so the counter stands at 10 again and this one returns
    // 11, with no gap in the numbers.
    out = f.record.save(f.db, QStringLiteral("test"), {}, {}, draw);
    QVERIFY2(out.ok(), qPrintable(out.message));
    QCOMPARE(counter(), 11);
    QCOMPARE(f.stored(11), QStringLiteral("신입/03/old"));
  }

  // A new record, its number drawn before the save, and an edit, each under one fault; then a
  // second press as the operator would make it once the database answers again. What the save
  // reports agrees with what is stored, nothing is stored twice and the number is drawn once.
  void underFaults_data() {
    QTest::addColumn<bool>("insert");
    // A plain word names a state of the server or the network. Other text is a pattern for the
    // statement whose reply the proxy drops; "refuse:" in front has reconnects refused as well,
    // and "#n" behind it goes to dropReply as its last argument.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("result");  // of the first press
    // A lost reply is still expected as Saved where the save can reconnect and learn what
    // happened. Unreachable is expected where no connection answers or the COMMIT is still held
    // when the save gives up.
    const int saved = int(SaveResult::Saved), unreachable = int(SaveResult::Unreachable);
    for (const bool insert : {true, false}) {
      const QByteArray kind = insert ? "new: " : "edit: ";
      const QString statement =
          insert ? QStringLiteral("^INSERT INTO t_rec_driver") : QStringLiteral("^UPDATE t_rec_driver");
      QTest::newRow(kind + "no fault") << insert << QString() << saved;
      QTest::newRow(kind + "statement reply lost") << insert << statement << saved;
      QTest::newRow(kind + "first release lost") << insert << QStringLiteral("^DEALLOCATE#0") << saved;
      QTest::newRow(kind + "second release lost") << insert << QStringLiteral("^DEALLOCATE#1") << saved;
      QTest::newRow(kind + "commit reply lost") << insert << QStringLiteral("^COMMIT") << saved;
      QTest::newRow(kind + "commit reply lost, no reconnect")
          << insert << QStringLiteral("refuse:^COMMIT") << unreachable;
      QTest::newRow(kind + "commit slow past the bound") << insert << QStringLiteral("slow") << saved;
      QTest::newRow(kind + "commit held") << insert << QStringLiteral("held") << unreachable;
      QTest::newRow(kind + "silent") << insert << QStringLiteral("silent") << unreachable;
      QTest::newRow(kind + "connects refused") << insert << QStringLiteral("refused") << unreachable;
    }
  }
  void underFaults() {
    QFETCH(bool, insert);
    QFETCH(QString, fault);
    QFETCH(int, result);
    Fixture f;
    FaultTimeouts timeouts(fault == QLatin1String("slow") ? WriteFault::SlowCommit : WriteFault::None);
    f.tdb.exec(QStringLiteral("CREATE TABLE t_rec_counter (f_last integer)"));
    f.tdb.exec(QStringLiteral("INSERT INTO t_rec_counter VALUES (10)"));
    FaultProxy proxy(TestServer());
    DbConnection db(QStringLiteral("DRAVDB_record"));
    // Only the save goes through the proxy. The checks use f.tdb, which keeps its direct route and
    // so can look at the rows while the proxy is silent or refusing.
    db.configure(0, proxy.target(f.tdb.target()));
    // Here the draw is the step before the save, outside its transaction, so a rollback does not
    // give the number back. The test for a number already present keeps a second press from
    // drawing another, and makes the step do nothing for an edit, whose f_no is 7.
    const RecordEditor::Step draw = [&](RecordEditor &r) {
      if (r.value(0, Person::f_no).toInt() > 0) return SaveOutcome::saved();
      DbQuery q(db, QStringLiteral("test.draw"));
      if (!q.exec(QStringLiteral("UPDATE t_rec_counter SET f_last = f_last + 1 RETURNING f_last")) || !q.next())
        return SaveOutcome{SaveResult::Unreachable, kDbConnectFailText};
      const int no = q.value(0).toInt();
      r.setValue(0, Person::f_no, no);
      r.setValue(1, Driver::f_no, no);
      r.setValue(1, Driver::f_id, no);
      return SaveOutcome::saved();
    };
    // The counter starts at 10, so the first number drawn is 11.
    const int no = insert ? 11 : 7;
    if (insert) {
      f.record.startInsert({{{"f_name", QStringLiteral("신입")}}, {{"f_car", QStringLiteral("03")}}});
    } else {
      // The read comes before any fault is set, so the fault strikes the save alone.
      QVERIFY(f.record.read(db, QStringLiteral("test"), {{QStringLiteral("f_no"), 7}}));
      QVERIFY(f.record.startEdit());
      f.record.setValue(0, Person::f_name, QStringLiteral("새이름"));
      f.record.setValue(1, Driver::f_car, QStringLiteral("03"));
    }
    const QString expected = insert ? QStringLiteral("신입/03/old") : QStringLiteral("새이름/03/old");
    // Filled only for the "held" rows, and kept outside the branch so that the hold lasts through
    // the first two presses until it is released.
    std::optional<HeldCommit> held;
    if (fault == QLatin1String("slow")) {
      QVERIFY(SlowCommitOnce(f.tdb, QStringLiteral("t_rec_driver"), kSlowCommitSeconds,
                             QStringLiteral("INSERT OR UPDATE")));
    } else if (fault == QLatin1String("held")) {
      held.emplace(f.tdb, QStringLiteral("t_rec_driver"), QStringLiteral("INSERT OR UPDATE"));
      QVERIFY(held->armed());
    } else if (fault == QLatin1String("silent"))
      proxy.setSilent(true);
    else if (fault == QLatin1String("refused"))
      proxy.refuseConnects(1000);
    else if (fault.startsWith(QLatin1String("refuse:")))
      proxy.dropReply(fault.mid(7), 1, 1000);
    else if (!fault.isEmpty())
      proxy.dropReply(fault.section(QLatin1Char('#'), 0, 0), 1, 0, fault.section(QLatin1Char('#'), 1, 1).toInt());
    // Refusing connects does not touch a connection already open, such as the one the edit was
    // read over, so that one is closed to force a reconnect.
    if (fault == QLatin1String("refused")) proxy.closeAll();

    QElapsedTimer t;
    t.start();
    SaveOutcome out = f.record.save(db, QStringLiteral("test"), draw);
    const qint64 took = t.elapsed();
    QCOMPARE(int(out.result), result);
    // Packs two counts into one number: 11 is one person and one driver, 10 a person without a
    // driver, 12 a person with two.
    const auto rows = [&] {
      return f.tdb
          .scalar(QStringLiteral("SELECT (SELECT count(*) FROM t_rec_person WHERE f_no = ?) * 10 +"
                                 " (SELECT count(*) FROM t_rec_driver WHERE f_no = ?)"),
                  {no, no})
          .toInt();
    };
    if (out.ok()) {
      QCOMPARE(f.stored(no), expected);
      QCOMPARE(f.record.state(), RecordState::Browse);
    } else {
      QCOMPARE(out.message, kDbConnectFailText);  // said as an outage, never as a refusal
      // The record stays open with what was typed, which is what lets the operator simply press
      // save again.
      QVERIFY(f.record.editing());
      // Within the read bound and a moment for each silent step, not the whole of the server's delay.
      QVERIFY2(took < 2 * (DbTimeouts.readTimeout + DbTimeouts.connectTimeout) * 1000 + 1500,
               qPrintable(QString::number(took)));
    }

    // The second press, once the database answers: stored once, the number drawn once. While the
    // server still holds the first COMMIT, a press says so again and writes nothing.
    proxy.setSilent(false);
    // Lifts whatever refusals are left; for the rows that set none it changes nothing.
    proxy.refuseConnects(0);
    if (fault == QLatin1String("held")) {
      QCOMPARE(f.record.save(db, QStringLiteral("test"), draw).result, SaveResult::Unreachable);
      held->release();
      // Once released, the server finishes the first COMMIT by itself, some time after the client
      // gave up on it, so the row is polled for and not read once.
      QTRY_COMPARE_WITH_TIMEOUT(f.stored(no), expected, 10000);
    }
    // Only a record whose first press did not end in Saved is still being edited. In the "held"
    // rows its data is stored by now, so this press has to recognise it instead of inserting
    // again.
    if (f.record.editing()) {
      out = f.record.save(db, QStringLiteral("test"), draw);
      QVERIFY2(out.ok(), qPrintable(out.message));
    }
    QCOMPARE(rows(), 11);
    QCOMPARE(f.stored(no), expected);
    QCOMPARE(f.record.state(), RecordState::Browse);
    // One draw takes the counter from 10 to 11 however many presses were made; an edit leaves it
    // at 10.
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT f_last FROM t_rec_counter")).toInt(), insert ? 11 : 10);
    // A press more changes nothing.
    QCOMPARE(f.record.save(db, QStringLiteral("test"), draw).result, SaveResult::Refused);
    QCOMPARE(rows(), 11);
  }

  // A save whose outcome was not known, read back on the next press: found stored, what was
  // changed since is saved as an edit of it; not found, the save runs again under its numbers.
  void unknownOutcomeReadBackOnTheNextPress() {
    Fixture f;
    FaultTimeouts timeouts(WriteFault::Silent);
    FaultProxy proxy(TestServer());
    DbConnection db(QStringLiteral("DRAVDB_record"));
    db.configure(0, proxy.target(f.tdb.target()));
    // The numbers are given outright, so no step has to draw them and the next press can look for
    // 12.
    f.record.startInsert({{{"f_no", 12}, {"f_name", QStringLiteral("신입")}},
                          {{"f_id", 12}, {"f_no", 12}, {"f_car", QStringLiteral("03")}}});
    // The COMMIT reaches the server and only its reply is lost. With reconnects refused as well,
    // the save cannot find out within the same press.
    proxy.dropReply(QStringLiteral("^COMMIT"), 1, 1000);
    QCOMPARE(f.record.save(db, QStringLiteral("test")).result, SaveResult::Unreachable);
    QVERIFY(f.record.outcomeUnknown());
    // Changed after the first press, so the record now differs from the row already stored with
    // car 03.
    f.record.setValue(1, Driver::f_car, QStringLiteral("04"));
    proxy.refuseConnects(0);
    // Finds number 12 stored with 03 and writes 04 to it as an edit. Running the insert again
    // would collide with the primary key.
    const SaveOutcome out = f.record.save(db, QStringLiteral("test"));
    QVERIFY2(out.ok(), qPrintable(out.message));
    QVERIFY(!f.record.outcomeUnknown());
    QCOMPARE(f.stored(12), QStringLiteral("신입/04/old"));
    QCOMPARE(f.tdb.scalar(QStringLiteral("SELECT count(*) FROM t_rec_person WHERE f_no = 12")).toInt(), 1);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstRecordEditor)
#include "tst_record_editor.moc"
