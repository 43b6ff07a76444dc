/*
 * Puts three kinds of write (order saves, driver saves and order hand-overs) under connection
 * faults, then compares what the callers were told with what the database holds. Each Run function
 * hands its workload to RunUnderFaults, where threads write through a proxy while the calling
 * thread injects faults, paced by the shared counters `running` and `done`. Every thread fills an
 * outcome record of its own, and these are merged after the last thread has ended. The matching
 * Check function takes the merged record and queries `tdb` itself, so it must run after its Run
 * function and on the same database.
 */
#include "support/save_faults.h"

#include "core/db/query.h"
#include "core/orders/order_numbers.h"
#include "core/orders/order_pass.h"
#include "core/session/company_scope.h"
#include "people/logic/driver_record.h"
#include "people/logic/driver_save.h"
#include "support/fault_proxy.h"
#include "support/test_db.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <vector>

namespace drav::test {

namespace {

// The faults: mostly lost replies of the given statements (now and then with the next connect
// refused), sometimes every connection cut, now and then a short silence; one to three for every
// save finished, however fast the machine is, until no workstation runs.
int InjectFaults(FaultProxy &proxy, const QStringList &statements, quint32 seed, const std::atomic<int> &running,
                 const std::atomic<int> &done) {
  QRandomGenerator rng(seed);
  int faults = 0;
  int paced = 0;
  while (running > 0) {
    QThread::msleep(5);
    // Nothing is injected before the first save has finished. Saves that finish within one 5 ms
    // pause share a single round, as `paced` jumps to the current count.
    if (done <= paced) continue;
    paced = done;
    for (int n = 1 + int(rng.bounded(3)); n > 0; --n) {
      // Of 100 picks, 0 to 69 lose a reply, 70 to 89 cut all connections, 90 to 92 bring a silence
      // and 93 to 99 do nothing, uncounted. A round of one pick can therefore pass without a
      // fault.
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
  proxy.setSilent(false);
  return faults;
}

// Runs `stations` threads, each `station(ws, target, outcome, done)` with a connection of its own
// through a fault proxy in front of `tdb` and short bounds, while faults from `seed` among
// `statements` are injected; their outcomes, and the number of faults in `faults`.
template <typename Outcome, typename Station>
std::vector<Outcome> RunUnderFaults(TestDatabase &tdb, int stations, const QStringList &statements, quint32 seed,
                                    const Station &station, int &faults) {
  // DbTimeouts is global, so it is changed before the first thread starts and put back only after
  // the last one has been waited for.
  const TDbTimeouts saved = DbTimeouts;
  // Under the sanitizers every statement takes several times as long: the bound grows with it, or
  // nearly every save of a loaded run would end unknown.
#ifdef __SANITIZE_ADDRESS__
  constexpr int kBound = 2;
#else
  constexpr int kBound = 1;
#endif
  DbTimeouts.connectTimeout = kBound;
  DbTimeouts.readTimeout = kBound;
  FaultProxy proxy(TestServer());
  const ConnectionTarget target = proxy.target(tdb.target());
  // Sized once, before the threads start: each thread writes to its own element by reference, so
  // no lock is needed and the vector must not grow while they run.
  std::vector<Outcome> outcomes(static_cast<size_t>(stations));
  // Starts at the full count instead of being raised by the threads, or InjectFaults could see 0
  // and return before the first of them runs.
  std::atomic<int> running{stations};
  std::atomic<int> done{0};  // saves finished so far: the faults keep pace with them
  QList<QThread *> threads;
  for (int ws = 0; ws < stations; ++ws) {
    threads << QThread::create([ws, &station, &target, &outcomes, &running, &done] {
      station(ws, target, outcomes[static_cast<size_t>(ws)], done);
      --running;
    });
    threads.last()->start();
  }
  faults = InjectFaults(proxy, statements, seed, running, done);
  for (QThread *t : threads) {
    t->wait();
    delete t;
  }
  DbTimeouts = saved;
  return outcomes;
}

// Gives an order every column of q_process_h as null, then sets four of them. The query is there
// for its column names; a failed attempt leaves the record empty and the loop asks again, up to 20
// times.
OrderRecord blankOrder(DbConnection &c) {
  OrderRecord r;
  DbQuery q(c, QStringLiteral("test"));
  for (int tries = 0; tries < 20 && r.count() == 0; ++tries)
    if (q.exec(QStringLiteral("SELECT * FROM q_process_h WHERE f_no = -1")))
      for (const QString &n : q.fieldNames()) r.setValue(n, QVariant());
  // 0 stands for no number yet: workstation() takes a value above 0 after the save as a sign that
  // numbers were drawn.
  r.setValue(QStringLiteral("f_no"), 0);
  r.setValue(QStringLiteral("f_icom_no"), QStringLiteral("1001"));
  r.setValue(QStringLiteral("f_icoms_no"), QStringLiteral("100"));
  r.setValue(QStringLiteral("f_in_date"), QStringLiteral("2026-12-15"));
  return r;
}

// The hour comes from the workstation and the minute from k; every 60 saves add a second, so
// stamp(2, 65, 30) is 02:05:31. New orders pass 0 and stay at seconds 00 to 29, updates pass 30
// and stay at 30 to 59, so the two never share a stamp on one workstation. Stamps repeat after
// 1800 saves.
QString stamp(int ws, int k, int seconds) {
  return QStringLiteral("%1:%2:%3")
      .arg(ws % 24, 2, 10, QLatin1Char('0'))
      .arg(k % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds + (k / 60) % 30, 2, 10, QLatin1Char('0'));
}

// One workstation: new orders, and after every third an update of its last saved order.
void workstation(int ws, int saves, const ConnectionTarget &target, SaveFaultOutcomes &out, std::atomic<int> &done) {
  DbConnection c(QStringLiteral("ws%1").arg(ws));
  c.configure(0, target);
  OrderRecord last;
  // The stamp the database is known to hold for `last`, which the next update hands over as the
  // loaded one.
  QString lastDate, lastTime;
  for (int k = 0; k < saves; ++k) {
    OrderRecord r = blankOrder(c);
    if (r.count() == 0) continue;  // the columns could not be read in twenty tries
    // Unique to the order within a run, such as ws3-7: CheckSaveFaults finds doubled and misplaced
    // rows by this text.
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
      // The record kept the numbers of the first press, and the flag says so to PostOrder. With
      // f_no still 0 there is nothing to keep and no second press.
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
      // The outcome is unknown, so number and text are both kept: the check can then tell this
      // order's row from another's under the same number.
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
      // The row now carries the new time, which the next update must name as loaded. The date
      // stays the same in every update.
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
  // These are regular expressions: ^ ties a pattern to the start of the statement, and the escaped
  // dollar sign matches the one in $1 instead of the end of the text.
  const QStringList statements = {QStringLiteral("INSERT INTO q_process_h"),
                                  QStringLiteral("UPDATE q_process_h"),
                                  QStringLiteral("FROM q_process_h WHERE f_no = \\$1"),
                                  QStringLiteral("SELECT f_last_date, f_last_time"),
                                  QStringLiteral("^DEALLOCATE"),
                                  QStringLiteral("^COMMIT")};
  int faults = 0;
  const std::vector<SaveFaultOutcomes> outcomes = RunUnderFaults<SaveFaultOutcomes>(
      tdb, workstations, statements, seed,
      [saves](int ws, const ConnectionTarget &target, SaveFaultOutcomes &out, std::atomic<int> &done) {
        workstation(ws, saves, target, out, done);
      },
      faults);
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
  // Anything but exactly one row is a miss, so a number stored twice counts here as well as one
  // not stored.
  for (int no : o.posted)
    if (tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM q_process_h WHERE f_no = ?"), {no}).toInt() != 1) ++c.missing;
  // Texts differ between the orders of a run, so a repeated one is the same order stored twice.
  // The count covers the whole table: a second run on the same database would use ws0-0 again and
  // be counted.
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

namespace {

// One register: new drivers of branch 100, each with an ID and a handset of its own.
void driverStation(int ws, int saves, const ConnectionTarget &target, DriverFaultOutcomes &out,
                   std::atomic<int> &done) {
  DbConnection c(QStringLiteral("drv%1").arg(ws));
  c.configure(0, target);
  DriverSaveInput in;
  in.now = QDateTime(QDate(2026, 12, 15), QTime(10, 30, 0));
  in.userName = QStringLiteral("부하시험");
  in.ownRole = kRoleMember;
  in.birthYear = QStringLiteral("1980");
  in.birthMonth = QStringLiteral("01");
  in.birthDay = QStringLiteral("01");
  in.levelText = QStringLiteral("0");
  for (int k = 0; k < saves; ++k) {
    const QString id = QStringLiteral("R%1-%2").arg(ws).arg(k);
    RecordEditor r = MakeDriverRecord();
    // The ID and the handset number both come from ws and k: ws 3 and k 12 give R3-12 and
    // 010-7003-0012. The handset keeps this form up to ws 999 and k 9999.
    r.startInsert(
        {{{"f_grp_no", 1},
          {"f_com_no", "1001"},
          {"f_coms_no", "100"},
          {"f_duty_cd", "03"},
          {"f_car_cd", "01"},
          {"f_dev_gubun", "01"},
          {"f_pda", QStringLiteral("010-7%1-%2").arg(ws, 3, 10, QLatin1Char('0')).arg(k, 4, 10, QLatin1Char('0'))},
          {"f_drv_area", "명동"},
          {"f_drv_level", 100}},
         {{"f_grp_no", 1},
          {"f_com_no", "1001"},
          {"f_coms_no", "100"},
          {"f_duty_cd", "03"},
          {"f_stat_cd", "00"},
          {"f_user_ID", id},
          {"f_user_nm", "부하"},
          {"f_user_PW", "1234"},
          {"f_addr_cd", "11110101"}}});
    DriverSaveResult res;
    // Only an unknown outcome is pressed again. The timer restarts with each press, so longestMs
    // is one press and not the sum of three.
    for (int press = 0; press < 3; ++press) {
      QElapsedTimer t;
      t.start();
      res = SaveDriver(c, c, r, in);
      out.longestMs = std::max(out.longestMs, t.elapsed());
      if (res.outcome.result != SaveResult::Unreachable) break;
      QThread::msleep(50);
    }
    ++done;
    if (res.outcome.ok())
      out.saved << id;
    else if (res.outcome.result == SaveResult::Unreachable)
      out.unknown << id;
    else {
      // Both lists grow together, as the check pairs an ID with its reason by index.
      out.failed << id;
      out.failedWhy << QStringLiteral("%1 %2").arg(int(res.outcome.result)).arg(res.outcome.message);
    }
  }
}

}  // namespace

DriverFaultOutcomes RunDriverSaveFaults(TestDatabase &tdb, int stations, int saves, quint32 seed) {
  // The escaped bracket after q_user keeps the first pattern off the insert into q_user_ext, which
  // has a pattern of its own.
  const QStringList statements = {QStringLiteral("INSERT INTO q_user \\("),
                                  QStringLiteral("INSERT INTO q_user_ext"),
                                  QStringLiteral("svr_get_new"),
                                  QStringLiteral("^DEALLOCATE"),
                                  QStringLiteral("^COMMIT"),
                                  QStringLiteral("^BEGIN")};
  int faults = 0;
  const std::vector<DriverFaultOutcomes> outcomes = RunUnderFaults<DriverFaultOutcomes>(
      tdb, stations, statements, seed,
      [saves](int ws, const ConnectionTarget &target, DriverFaultOutcomes &out, std::atomic<int> &done) {
        driverStation(ws, saves, target, out, done);
      },
      faults);
  DriverFaultOutcomes all;
  for (const DriverFaultOutcomes &o : outcomes) {
    all.saved << o.saved;
    all.failed << o.failed;
    all.failedWhy << o.failedWhy;
    all.unknown << o.unknown;
    all.longestMs = std::max(all.longestMs, o.longestMs);
  }
  all.faults = faults;
  return all;
}

DriverFaultCheck CheckDriverSaveFaults(TestDatabase &tdb, const DriverFaultOutcomes &o) {
  DriverFaultCheck c;
  c.duplicated =
      tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT f_user_ID FROM q_user WHERE f_user_ID LIKE 'R%' "
                                "GROUP BY f_com_no, f_coms_no, f_user_ID HAVING COUNT(*) > 1) d"))
          .toInt();
  // Ten times the q_user rows plus the q_user_ext rows joined to them: 11 is a whole driver, 10 a
  // q_user row without its partner, 22 a driver stored twice in full, 0 nothing found.
  const auto parts = [&tdb](const QString &id) {
    return tdb
        .scalar(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM q_user WHERE f_user_ID = ?) * 10 +"
                           " (SELECT COUNT(*) FROM q_user_ext e JOIN q_user u ON u.f_com_no = e.f_com_no"
                           "  AND u.f_coms_no = e.f_coms_no AND u.f_user_no = e.f_user_no AND u.f_drv_no = e.f_drv_no"
                           "  WHERE u.f_user_ID = ?)"),
            {id, id})
        .toInt();
  };
  for (int i = 0; i < o.failed.size(); ++i)
    if (parts(o.failed[i]) != 0) {
      ++c.failedButStored;
      c.failedButStoredWhy << o.failed[i] + QLatin1Char(' ') + o.failedWhy.value(i);
    }
  // Unknown drivers are not looked up one by one, as stored and not stored are both allowed; a
  // doubled one shows in `duplicated`.
  for (const QString &id : o.saved)
    if (parts(id) != 11) ++c.savedIncomplete;
  c.numbersTwice =
      tdb.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT f_drv_no FROM q_user_ext WHERE f_duty_cd = '03' "
                                "GROUP BY f_drv_no HAVING COUNT(*) > 1) d"))
          .toInt();
  return c;
}

namespace {

constexpr int kPassOrderBase = 880000;

// Order 15 of workstation 2 is 882015. `k` must stay below 1000, or the numbers run into those of
// the next workstation.
int PassOrderNo(int ws, int k) { return kPassOrderBase + ws * 1000 + k; }

void passStation(int ws, int orders, const ConnectionTarget &target, PassFaultOutcomes &out, std::atomic<int> &done) {
  DbConnection c(QStringLiteral("pass%1").arg(ws));
  c.configure(0, target);
  TUser_Info user;
  user.f_user_no = QStringLiteral("102");
  user.f_user_ID = QStringLiteral("bgorder");
  user.f_user_nm = QStringLiteral("부하시험");
  for (int k = 0; k < orders; ++k) {
    PassOrderRequest r;
    r.by = {user, nullptr};
    r.orderNo = PassOrderNo(ws, k);
    r.order.OrderNo = -1;
    r.grpNo = 1;
    r.comNo = QStringLiteral("3001");
    r.comsNo = QStringLiteral("100");
    r.comName = QStringLiteral("다온퀵");
    WriteResult result;
    // One try per order, without a second press, so an unreachable answer stays unknown.
    PassOrderToCompany(
        c, r, [&out](const QString &) { ++out.signalsSent; }, &result);
    ++done;
    if (result.applied())
      out.applied << r.orderNo;
    else if (result.outcome == WriteOutcome::Unreachable)
      out.unknown << r.orderNo;
    else
      out.notStored << r.orderNo;
  }
}

}  // namespace

PassFaultOutcomes RunPassFaults(TestDatabase &tdb, int workstations, int orders, quint32 seed) {
  // The orders are stored before RunUnderFaults starts, so no injected fault touches this step.
  // Both sides compute the numbers with PassOrderNo, and no list has to be handed to the threads.
  for (int ws = 0; ws < workstations; ++ws)
    for (int k = 0; k < orders; ++k)
      tdb.exec(
          QStringLiteral("INSERT INTO q_process_h (f_no, f_iGRP_NO, f_icom_no, f_icoms_no, f_icom_nm, f_status,"
                         " f_wait_cd, f_DRV_add_amt, f_car, f_car_code, f_order_type, f_reserve, f_last_time,"
                         " f_in_date, f_in_time, f_today_no, f_cust_no, f_k_cd) VALUES (?, 1, '1001', '100',"
                         " '번개퀵서비스', '00', '', 15000, '01', '', '00', '00', '09:00:00', '2026-12-13', '09:00',"
                         " 7, 10001, '00')"),
          {PassOrderNo(ws, k)});
  const QStringList statements = {QStringLiteral("UPDATE q_process_h"), QStringLiteral("INSERT INTO q_order_history"),
                                  QStringLiteral("^DEALLOCATE"), QStringLiteral("^COMMIT"),
                                  QStringLiteral("FROM q_order_history")};
  int faults = 0;
  const std::vector<PassFaultOutcomes> outcomes = RunUnderFaults<PassFaultOutcomes>(
      tdb, workstations, statements, seed,
      [orders](int ws, const ConnectionTarget &target, PassFaultOutcomes &out, std::atomic<int> &done) {
        passStation(ws, orders, target, out, done);
      },
      faults);
  PassFaultOutcomes all;
  for (const PassFaultOutcomes &o : outcomes) {
    all.applied << o.applied;
    all.notStored << o.notStored;
    all.unknown << o.unknown;
    all.signalsSent += o.signalsSent;
  }
  all.faults = faults;
  return all;
}

PassFaultCheck CheckPassFaults(TestDatabase &tdb, const PassFaultOutcomes &o) {
  PassFaultCheck c;
  // 10 x hand-over stored (0 or 1) + history rows of the hand-over.
  const auto state = [&tdb](int no) {
    return tdb
        .scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM q_process_h WHERE f_no = ? AND f_kcom_no = '3001') * 10 +"
                               " (SELECT COUNT(*) FROM q_order_history WHERE f_order_no = ? AND f_etc = '인수의뢰')"),
                {no, no})
        .toInt();
  };
  // The lists are told apart by address. A state of 11 is a whole hand-over, 10 or 1 is half of
  // one, and 12 has a doubled history row, which in `applied` also counts as missing. Unknown
  // orders may be 0 or 11, so only the first two tests concern them.
  for (const QList<int> *list : {&o.applied, &o.notStored, &o.unknown})
    for (int no : *list) {
      const int s = state(no);
      if (s % 10 > 1) ++c.twice;
      if ((s / 10 == 1) != (s % 10 >= 1)) ++c.half;
      if (list == &o.applied && s != 11) ++c.appliedMissing;
      if (list == &o.notStored && s != 0) ++c.storedAnyway;
    }
  return c;
}

}  // namespace drav::test
