#include "support/save_faults.h"

#include "core/db/query.h"
#include "core/orders/order_numbers.h"
#include "support/fault_proxy.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <vector>

namespace drav::test {

namespace {

OrderRecord blankOrder(DbConnection &c) {
  OrderRecord r;
  DbQuery q(c, QStringLiteral("test"));
  for (int tries = 0; tries < 20 && r.count() == 0; ++tries)
    if (q.exec(QStringLiteral("SELECT * FROM q_process_h WHERE f_no = -1")))
      for (const QString &n : q.fieldNames()) r.setValue(n, QVariant());
  r.setValue(QStringLiteral("f_no"), 0);
  r.setValue(QStringLiteral("f_icom_no"), QStringLiteral("1001"));
  r.setValue(QStringLiteral("f_icoms_no"), QStringLiteral("100"));
  r.setValue(QStringLiteral("f_in_date"), QStringLiteral("2026-12-15"));
  return r;
}

QString stamp(int ws, int k, int seconds) {
  return QStringLiteral("%1:%2:%3")
      .arg(ws % 24, 2, 10, QLatin1Char('0'))
      .arg(k % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds + (k / 60) % 30, 2, 10, QLatin1Char('0'));
}

// One workstation: new orders, and after every third an update of its last saved order.
void workstation(int ws, int saves, const ConnectionTarget &target, SaveFaultOutcomes &out,
                 std::atomic<int> &done) {
  DbConnection c(QStringLiteral("ws%1").arg(ws));
  c.configure(0, target);
  OrderRecord last;
  QString lastDate, lastTime;
  for (int k = 0; k < saves; ++k) {
    OrderRecord r = blankOrder(c);
    if (r.count() == 0) continue;  // the columns could not be read in twenty tries
    const QString text = QStringLiteral("ws%1-%2").arg(ws).arg(k);
    r.setValue(QStringLiteral("f_etc"), text);
    r.setValue(QStringLiteral("f_last_date"), QStringLiteral("2026-12-15"));
    r.setValue(QStringLiteral("f_last_time"), stamp(ws, k, 0));
    PostInput in;
    in.comNo = QStringLiteral("1001");
    in.comsNo = QStringLiteral("100");
    in.numbers.todayNo = [&c](const QString &com, const QString &coms) { return GetTodayOrderNo(c, com, coms); };
    in.numbers.nextNo = [&c] { return GetNextOrderNo(c); };
    QElapsedTimer t;
    t.start();
    PostResult result = PostOrder(c, r, in);
    // Pressed again after an unknown outcome, as the window lets the operator do.
    if (result == PostResult::Unreachable && r.toInt(QStringLiteral("f_no")) > 0) {
      in.heldNumbers = true;
      result = PostOrder(c, r, in);
    }
    out.longestMs = std::max(out.longestMs, t.elapsed());
    ++done;
    const int no = r.toInt(QStringLiteral("f_no"));
    if (result == PostResult::Posted) {
      out.posted << no;
      last = r;
      lastDate = r.str(QStringLiteral("f_last_date"));
      lastTime = r.str(QStringLiteral("f_last_time"));
    } else if (result == PostResult::Refused) {
      ++out.refused;
    } else if (no > 0) {
      out.held << qMakePair(no, text);
    } else {
      ++out.unreachableWithoutNumbers;
    }
    if (k % 3 != 2 || last.count() == 0) continue;
    // The workstation's own last order, changed with a stamp of its own.
    last.setValue(QStringLiteral("f_etc2"), QStringLiteral("upd%1").arg(k));
    last.setValue(QStringLiteral("f_last_time"), stamp(ws, k, 30));
    PostInput up;
    up.comNo = in.comNo;
    up.comsNo = in.comsNo;
    up.loadedDate = lastDate;
    up.loadedTime = lastTime;
    t.restart();
    const PostResult u = PostOrder(c, last, up);
    out.longestMs = std::max(out.longestMs, t.elapsed());
    if (u == PostResult::Posted) {
      ++out.updates;
      lastTime = last.str(QStringLiteral("f_last_time"));
    } else if (u == PostResult::Changed) {
      ++out.changed;
    } else {
      ++out.updatesUnknown;
      last = OrderRecord();  // its stamp is unknown now: the next update takes the next order
    }
  }
}

}  // namespace

SaveFaultOutcomes RunSaveFaults(TestDatabase &tdb, int workstations, int saves, quint32 seed) {
  const TDbTimeouts saved = DbTimeouts;
  DbTimeouts.connectTimeout = 1;
  DbTimeouts.readTimeout = 1;
  FaultProxy proxy(TestServer());
  const ConnectionTarget target = proxy.target(tdb.target());
  std::vector<SaveFaultOutcomes> outcomes(static_cast<size_t>(workstations));
  std::atomic<int> running{workstations};
  std::atomic<int> done{0};  // saves finished so far: the faults keep pace with them
  QList<QThread *> threads;
  for (int ws = 0; ws < workstations; ++ws) {
    threads << QThread::create([ws, saves, &target, &outcomes, &running, &done] {
      workstation(ws, saves, target, outcomes[static_cast<size_t>(ws)], done);
      --running;
    });
    threads.last()->start();
  }
  // The faults: mostly lost replies of the save's statements, sometimes every connection cut, now
  // and then a short silence; one to three for every save finished, however fast the machine is.
  QRandomGenerator rng(seed);
  const QStringList statements = {QStringLiteral("INSERT INTO q_process_h"), QStringLiteral("UPDATE q_process_h"),
                                  QStringLiteral("FROM q_process_h WHERE f_no = \\$1"),
                                  QStringLiteral("SELECT f_last_date, f_last_time")};
  int faults = 0;
  int paced = 0;
  while (running > 0) {
    QThread::msleep(5);
    if (done <= paced) continue;
    paced = done;
    // One to three faults for each save finished.
    for (int n = 1 + int(rng.bounded(3)); n > 0; --n) {
      const int pick = int(rng.bounded(100));
      if (pick < 70) {
        proxy.dropReply(statements[int(rng.bounded(statements.size()))], 1, rng.bounded(3) == 0 ? 1 : 0);
      } else if (pick < 90) {
        proxy.closeAll();
      } else if (pick < 93) {
        proxy.setSilent(true);
        QThread::msleep(300);
        proxy.setSilent(false);
      } else {
        continue;
      }
      ++faults;
    }
  }
  for (QThread *t : threads) {
    t->wait();
    delete t;
  }
  proxy.setSilent(false);
  DbTimeouts = saved;

  SaveFaultOutcomes all;
  for (const SaveFaultOutcomes &o : outcomes) {
    all.posted << o.posted;
    all.held << o.held;
    all.unreachableWithoutNumbers += o.unreachableWithoutNumbers;
    all.updates += o.updates;
    all.updatesUnknown += o.updatesUnknown;
    all.changed += o.changed;
    all.refused += o.refused;
    all.longestMs = std::max(all.longestMs, o.longestMs);
  }
  all.faults = faults;
  return all;
}

SaveFaultCheck CheckSaveFaults(TestDatabase &tdb, const SaveFaultOutcomes &o) {
  SaveFaultCheck c;
  for (int no : o.posted)
    if (tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h WHERE f_no = ?"), {no}).toInt() != 1) ++c.missing;
  c.duplicated = tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT f_etc FROM q_process_h WHERE f_etc LIKE 'ws%' "
                                           "GROUP BY f_etc HAVING COUNT(*) > 1) d"))
                     .toInt();
  for (const auto &[no, text] : o.held) {
    const QVariant stored = tdb.scalar(QStringLiteral("SELECT f_etc FROM q_process_h WHERE f_no = ?"), {no});
    if (!stored.isValid() || stored.isNull()) continue;
    if (stored.toString() == text)
      ++c.storedAfterAll;
    else
      ++c.wrongRow;
  }
  return c;
}

}  // namespace drav::test
