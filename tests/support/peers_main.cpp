// drav2-peers: loopback stand-ins of the dispatch server's text services, of the caller-ID server, of
// the road-address server and of the web geocoders, for trying the program by hand against the demo
// database (scripts/peers.sh starts it).
//
//   drav2-peers --config drav2.conf --ini DRAV2.ini --database drav2_demo
//       writes the hosts, ports and caller-ID keys that point the program at the stand-ins, then
//       serves until Ctrl+C or SIGTERM (or --seconds): the driver list (@8) and the status counts of
//       the board (@2A, @0A, @1A, @3A) read from the database, the duplicate-login check ("@Ok"),
//       a driver's orders (none) and the waiting-order feed (today's waiting orders, "?;" the day's
//       counts); the caller-ID server answers the search and
//       the link's login, and a ring sent to the control port reaches every logged-in program; the
//       road-address server answers its searches from a few demo addresses (with the protocol's
//       test values, which it writes into the configuration too); the web geocoders (the map
//       service's geocoder and the address-to-coordinate service) answer from the addresses of the database
//       that carry coordinates.
//   drav2-peers --ring 02-555-0101
//       sends that ring through the running stand-ins.
//
// Everything listens on 127.0.0.1 only. The database is reached with the PG* variables of the
// environment (scripts/db.sh env); without it the lists come back empty.
#include "core/db/encoder.h"
#include "core/geo/web_geocoders.h"
#include "core/kw/tr_protocol_settings.h"
#include "core/text/cp949.h"
#include "shell/logic/board/board_query.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/ini/ini_file.h"
#include "support/cid_server.h"
#include "support/http_double.h"
#include "support/line_server.h"
#include "support/road_address_server.h"
#include "support/sibling_stand_in.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <array>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>

using drav::test::CidServerDouble;
using drav::test::HttpDouble;
using drav::test::LineServer;

namespace {

std::atomic<bool> gStop{false};
extern "C" void onStopSignal(int) { gStop.store(true); }

const QString kLoopback = QStringLiteral("127.0.0.1");
const QString kCidName = QStringLiteral("DEMO-CID");

void say(const QString &text) {
  std::fprintf(stdout, "drav2-peers: %s\n", qPrintable(text));
  std::fflush(stdout);
}

// A connection to the demo database for one reply, opened and closed on the server thread that
// answers (a connection belongs to the thread that opened it).
class Connection {
 public:
  explicit Connection(const QString &catalog) : name_(QStringLiteral("peers_%1").arg(++counter_)) {
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    d.setDatabaseName(catalog);
    d.setConnectOptions(QStringLiteral("connect_timeout=3"));
    if (!d.open()) say(QStringLiteral("the database %1: %2").arg(catalog, d.lastError().text()));
  }
  ~Connection() { QSqlDatabase::removeDatabase(name_); }
  Connection(const Connection &) = delete;
  Connection &operator=(const Connection &) = delete;
  QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

 private:
  static inline std::atomic<int> counter_{0};
  const QString name_;
};

// A place the geocoders answer with: an address and its coordinates.
struct Place {
  QString title;
  double lat = 0;
  double lng = 0;
};

// The replies read from the demo database.
class DemoData {
 public:
  explicit DemoData(QString catalog) : catalog_(std::move(catalog)) {}

  // The places whose address holds the query, or that the query holds (a full address typed with
  // its floor finds its building), blanks ignored: buildings of the road-address register (also by
  // their parcel-number address and name), then customers' addresses, then neighbourhoods, each
  // address once and only with coordinates; at most `limit`, in a fixed order.
  QList<Place> places(const QString &query, int limit) {
    QString key = query;
    key.remove(QRegularExpression(QStringLiteral("\\s")));
    if (key.isEmpty()) return {};
    const Connection c(catalog_);
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral(
        "SELECT title, lat, lon FROM ("
        " SELECT 1 AS rank, concat_ws(' ', f_sido, f_gugun, f_road_name, f_bldg_no) AS title,"
        "  concat_ws(' ', f_sido, f_gugun, f_dong, f_addr_no, f_bldg) AS alt, f_lat AS lat, f_lon AS lon"
        "  FROM q_AddrCd_NewB"
        " UNION ALL SELECT 2, f_address, '', f_lat, f_lon FROM q_customer"
        " UNION ALL SELECT 3, concat_ws(' ', a.f_add_sido, a.f_add_gugun, d.f_add_dong), '', d.f_lat, d.f_lon"
        "  FROM q_add_code2 d JOIN q_add_code1 a ON a.f_add_code = d.f_add_code) p,"
        " LATERAL (SELECT regexp_replace(COALESCE(title, ''), '\\s', '', 'g') AS t,"
        "  regexp_replace(COALESCE(alt, ''), '\\s', '', 'g') AS a) k"
        " WHERE COALESCE(lat, 0) <> 0 AND COALESCE(lon, 0) <> 0 AND k.t <> ''"
        "  AND (strpos(k.t, :key) > 0 OR (k.a <> '' AND strpos(k.a, :key2) > 0) OR strpos(:key3, k.t) > 0)"
        " ORDER BY rank, title"));
    q.bindValue(QStringLiteral(":key"), key);
    q.bindValue(QStringLiteral(":key2"), key);
    q.bindValue(QStringLiteral(":key3"), key);
    if (!q.exec()) say(QStringLiteral("geocoder: ") + q.lastError().text());
    QList<Place> out;
    QSet<QString> seen;
    while (q.next() && out.size() < limit) {
      const QString title = q.value(0).toString().simplified();
      if (seen.contains(title)) continue;
      seen.insert(title);
      out.append({title, q.value(1).toDouble(), q.value(2).toDouble()});
    }
    return out;
  }

  // Every driver of the demo with what the driver services report of him today.
  struct Driver {
    QString drvNo, id, name, now, handset, hp, pda, key, car, carCode, area, comName;
    int group = 0;
    qint64 account = 0, amount = 0;
    int running = 0, today = 0, posKey = 0;
  };
  QList<Driver> drivers(const QString &label) {
    const Connection c(catalog_);
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral(
        "SELECT u.f_drv_no, COALESCE(u.f_user_ID, ''), u.f_user_nm, COALESCE(u.f_now_cd, ''), COALESCE(u.f_hp, ''),"
        " COALESCE(e.f_pda, ''), u.f_com_no || u.f_coms_no, u.f_grp_no, COALESCE(e.f_car_cd, ''),"
        " COALESCE(e.f_car_code, ''), COALESCE(e.f_drv_area, ''), COALESCE(e.f_drv_account, 0),"
        " COALESCE(c.f_com_nm, ''), COALESCE(e.f_no, 0),"
        " (SELECT COUNT(*) FROM q_process_h h WHERE h.f_drv_no = u.f_drv_no AND h.f_status IN ('01', '02')),"
        " (SELECT COUNT(*) FROM q_process_h h WHERE h.f_drv_no = u.f_drv_no AND h.f_in_date = :today),"
        " (SELECT COALESCE(SUM(h.f_tot_amt), 0) FROM q_process_h h"
        "   WHERE h.f_drv_no = u.f_drv_no AND h.f_in_date = :today2)"
        " FROM q_user u"
        " LEFT JOIN q_user_ext e ON e.f_drv_no = u.f_drv_no AND e.f_com_no = u.f_com_no AND e.f_coms_no = u.f_coms_no"
        " LEFT JOIN q_company c ON c.f_com_no = u.f_com_no AND c.f_coms_no = u.f_coms_no"
        " WHERE COALESCE(u.f_drv_no, 0) > 0 ORDER BY u.f_drv_no"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    q.bindValue(QStringLiteral(":today"), today);
    q.bindValue(QStringLiteral(":today2"), today);
    if (!q.exec()) say(label + QStringLiteral(": ") + q.lastError().text());
    QList<Driver> out;
    while (q.next()) {
      Driver d;
      d.drvNo = q.value(0).toString();
      d.id = q.value(1).toString();
      d.name = q.value(2).toString();
      d.now = q.value(3).toString();
      d.hp = q.value(4).toString();
      d.pda = q.value(5).toString();
      d.handset = d.pda.isEmpty() ? d.hp : d.pda;
      d.key = q.value(6).toString();
      d.group = q.value(7).toInt();
      d.car = q.value(8).toString();
      d.carCode = q.value(9).toString();
      d.area = q.value(10).toString();
      d.account = q.value(11).toLongLong();
      d.comName = q.value(12).toString();
      d.posKey = q.value(13).toInt();
      d.running = q.value(14).toInt();
      d.today = q.value(15).toInt();
      d.amount = q.value(16).toLongLong();
      out.append(d);
    }
    return out;
  }

  // The driver list's reply: one line of 22 fields a driver, then "@DataEnd". Filters of the request
  // "@8;name;number;third;company;state;group;groupNo;vehicles;own;kind;" that the demo can answer:
  // name, number, company key(s), state and vehicle codes.
  QString driverList(const QString &request) {
    const QStringList f = request.mid(3).split(QLatin1Char(';'));
    const QString name = f.value(0), number = f.value(1), company = f.value(3), state = f.value(4);
    const QStringList vehicles = f.value(7).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QString out;
    for (const Driver &d : drivers(QStringLiteral("driver list"))) {
      if (!name.isEmpty() && !d.name.contains(name)) continue;
      if (!number.isEmpty() && number != d.drvNo) continue;
      if (!companyMatches(company, d.key, d.group)) continue;
      if (!state.isEmpty() && state != d.now) continue;
      if (!vehicles.isEmpty() && !vehicles.contains(d.car)) continue;
      QStringList row(22);
      row[0] = row[1] = d.drvNo;
      row[2] = d.name;
      row[3] = QString::number(d.running);  // RUN: orders under way
      row[4] = QString::number(d.today);    // 건: today's orders
      row[5] = row[13] = d.area;            // where the driver works
      row[7] = row[14] = d.handset;
      row[8] = QString::number(d.amount);   // today's amount
      row[9] = QString::number(d.account);  // the driver's deposit
      row[10] = QStringLiteral("0");
      row[11] = d.now;
      row[15] = d.comName;
      row[16] = d.key;
      row[17] = QStringLiteral("00");
      row[18] = QString::number(d.group);
      row[19] = d.car + d.carCode;
      row[20] = QStringLiteral("127.0276");  // near Gangnam station
      row[21] = QStringLiteral("37.4979");
      for (const QString &v : row) out += v + QStringLiteral(";t");
      out += QStringLiteral("\r\n");
    }
    return out + QStringLiteral("@DataEnd\r\n");
  }

  // The driver counters' reply to "@4;group;scope;": "@" + the drivers at work ("00") + ";" + the
  // others, of the drivers the list of the same scope shows.
  QString driverListCounts(const QString &request) {
    const QString scope = request.section(QLatin1Char(';'), 2, 2);
    int on = 0, off = 0;
    for (const Driver &d : drivers(QStringLiteral("driver counts"))) {
      if (!companyMatches(scope, d.key, d.group)) continue;
      ++(d.now == QLatin1String("00") ? on : off);
    }
    return QStringLiteral("@%1;%2\r\n").arg(on).arg(off);
  }

  // The control board's driver list: one line of 19 fields a driver, then "@DataEnd". Of the request
  // "@5;01;;vehicle;00;;;groups;order company;;driver company;group;start;destination;" the demo
  // answers the driver company key(s); the drivers stand around Gangnam station.
  QString controlList(const QString &request) {
    const QStringList f = request.mid(3).split(QLatin1Char(';'));
    const QStringList keys = f.value(9).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QString out;
    int n = 0;
    for (const Driver &d : drivers(QStringLiteral("control list"))) {
      if (!keys.isEmpty() && !keys.contains(d.key)) continue;
      QStringList row(19);
      row[0] = d.drvNo;
      row[1] = d.id;
      row[2] = d.name;
      row[3] = QString::number(d.running);
      row[4] = QString::number(d.today);
      row[5] = d.area;
      row[6] = d.hp;
      row[7] = QString::number(d.amount);
      row[8] = QString::number(d.account);
      row[9] = QStringLiteral("00");
      row[10] = d.pda;
      row[11] = d.car;
      row[12] = QString::number(127.0276 + 0.012 * (n % 4 - 1.5), 'f', 6);
      row[13] = QString::number(37.4979 + 0.008 * (n / 4 - 0.5), 'f', 6);
      row[14] = d.comName;
      row[15] = d.key;
      row[16] = QString::number(d.posKey);
      row[18] = QStringLiteral("100");
      ++n;
      for (const QString &v : row) out += v + QStringLiteral(";t");
      out += QStringLiteral("\r\n");
    }
    return out + QStringLiteral("@DataEnd\r\n");
  }

  // One driver's position, "@1;" + his position key (q_user_ext.f_no) + ";": field 1 the longitude,
  // field 2 the latitude, field 3 the place; the drivers stand around Gangnam station, each at his
  // own corner by his key, and drift a little with the clock so that moving markers can be seen. An
  // unknown key: "@NODATA".
  QString driverPosition(const QString &request) {
    bool ok = false;
    const int key = request.section(QLatin1Char(';'), 1, 1).toInt(&ok);
    if (!ok || key <= 0) return QStringLiteral("@NODATA\r\n");
    const double drift = 0.0015 * std::sin(double(QDateTime::currentSecsSinceEpoch() % 60) / 60.0 * 6.2832 + key);
    const double lon = 127.0276 + 0.004 * (key % 5 - 2) + drift;
    const double lat = 37.4979 + 0.003 * (key % 3 - 1) + drift / 2;
    return QStringLiteral("%1;t%2;t%3;t역삼동;t;t;t\r\n")
        .arg(QString::number(key), QString::number(lon, 'f', 6), QString::number(lat, 'f', 6));
  }

  // The drivers near an order's start ("@9;flag;scope;text;vehicles;"): every demo driver, one line
  // of 20 fields each, standing around Gangnam station, then "@DataEnd".
  QString nearbyDrivers() {
    QString out;
    const Connection c(catalog_);
    QSqlQuery q(c.db());
    if (!q.exec(QStringLiteral(
            "SELECT COALESCE(u.f_user_ID, ''), u.f_user_nm, COALESCE(u.f_hp, ''), COALESCE(e.f_drv_level, 100) - 100,"
            " COALESCE(e.f_drv_account, 0), COALESCE(c.f_com_nm, '') || '-' || COALESCE(c.f_coms_nm, ''), u.f_grp_no,"
            " u.f_com_no, u.f_coms_no, u.f_drv_no, COALESCE(u.f_now_cd, ''), COALESCE(e.f_car_cd, ''),"
            " COALESCE(e.f_car_code, ''), COALESCE(e.f_pda, ''),"
            " (SELECT COUNT(*) FROM q_process_h h WHERE h.f_drv_no = u.f_drv_no AND h.f_status IN ('01', '02')),"
            " (SELECT COUNT(*) FROM q_process_h h WHERE h.f_drv_no = u.f_drv_no AND h.f_status IN ('01', '02', '03'))"
            " FROM q_user u JOIN q_user_ext e ON e.f_drv_no = u.f_drv_no AND e.f_com_no = u.f_com_no"
            " AND e.f_coms_no = u.f_coms_no LEFT JOIN q_company c ON c.f_com_no = u.f_com_no AND c.f_coms_no = "
            "u.f_coms_no"
            " WHERE COALESCE(u.f_drv_no, 0) > 0 ORDER BY u.f_drv_no")))
      say(QStringLiteral("nearby drivers: ") + q.lastError().text());
    int n = 0;
    while (q.next()) {
      const QStringList row = {q.value(0).toString(),
                               q.value(1).toString(),
                               QString(),
                               QString(),
                               q.value(14).toString(),
                               q.value(15).toString(),
                               q.value(2).toString(),
                               q.value(3).toString(),
                               q.value(4).toString(),
                               q.value(5).toString(),
                               q.value(6).toString(),
                               q.value(7).toString(),
                               q.value(8).toString(),
                               q.value(9).toString(),
                               q.value(10).toString(),
                               q.value(11).toString(),
                               q.value(12).toString(),
                               QString::number(127.0276 + 0.004 * (n % 5 - 2), 'f', 6),
                               QString::number(37.4979 + 0.003 * (n / 5 - 1), 'f', 6),
                               q.value(13).toString()};
      ++n;
      for (const QString &v : row) out += v + QStringLiteral(";t");
      out += QStringLiteral("\r\n");
    }
    return out + QStringLiteral("@DataEnd\r\n");
  }

  // The board's status counts of today: 대기, 배차, 픽업, 완료, 취소, 미배차, 예약, then the six waiting
  // shares (0 here), as the count service answers "@2A;key;", "@1A;group;", "@3A;keys;" or "@0A;".
  QString statusCounts(const QString &request) {
    const QString kind = request.mid(1, 2);
    const QString arg = request.section(QLatin1Char(';'), 1, 1);
    QString where = QStringLiteral("f_in_date = :today");
    if (kind == QLatin1String("2A") || kind == QLatin1String("3A"))
      where += QStringLiteral(" AND f_icom_no || f_icoms_no = ANY (string_to_array(:keys, ','))");
    else if (kind == QLatin1String("1A"))
      where += QStringLiteral(" AND f_iGRP_NO = :grp");
    const Connection c(catalog_);
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral("SELECT f_status, f_reserve, COUNT(*) FROM q_process_h WHERE %1"
                             " GROUP BY f_status, f_reserve")
                  .arg(where));
    q.bindValue(QStringLiteral(":today"), QDate::currentDate().toString(Qt::ISODate));
    if (where.contains(QLatin1String(":keys"))) q.bindValue(QStringLiteral(":keys"), arg);
    if (where.contains(QLatin1String(":grp"))) q.bindValue(QStringLiteral(":grp"), arg.toInt());
    if (!q.exec()) {
      say(QStringLiteral("status counts: ") + q.lastError().text());
      return QStringLiteral("@NODATA\r\n");
    }
    drav::BoardTally t;
    while (q.next()) t.add(q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toInt());
    const QList<int> counts = {
        t.waiting, t.dispatched, t.pickedUp, t.completed, t.cancelled, t.notDispatched, t.reserved, 0, 0, 0, 0, 0, 0};
    QStringList out;
    for (int c : counts) out << QString::number(c);
    return out.join(QLatin1Char(';')) + QStringLiteral("\r\n");
  }

  // The waiting-order feed: today's waiting orders (status "00", not reserved) as lines of 14 fields
  // separated by ";tN", then "@DataEnd"; the query's company-name text filters the receiving
  // company's name. The subscription's filter is not applied.
  QString waitingOrders(const QString &request) {
    const QString company = request.mid(1).section(QLatin1Char(';'), 0, 0).trimmed();
    const Connection c(catalog_);
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral(
        "SELECT f_no, f_iGRP_NO, f_icom_no, f_icoms_no, COALESCE(f_icom_nm, ''), COALESCE(f_in_time, ''),"
        " COALESCE(f_ord_pda, ''), COALESCE(f_s_pos_drv, ''), COALESCE(f_e_pos_drv, ''), COALESCE(f_DRV_add_amt, 0),"
        " COALESCE(f_wait_cd, ''), COALESCE(f_last_time, '') FROM q_process_h WHERE f_in_date = :today"
        " AND f_status = '00' AND COALESCE(f_reserve, '00') = '00' AND strpos(COALESCE(f_icom_nm, ''), "
        "COALESCE(:company, '')) > 0"
        " ORDER BY f_no"));
    q.bindValue(QStringLiteral(":today"), QDate::currentDate().toString(Qt::ISODate));
    q.bindValue(QStringLiteral(":company"), company);
    if (!q.exec()) {
      say(QStringLiteral("waiting feed: ") + q.lastError().text());
      return QStringLiteral("@DataEnd\r\n");
    }
    QString out;
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < 12; ++i) f << q.value(i).toString().trimmed();
      f << QString() << QStringLiteral("본사");
      out += f.join(QStringLiteral(";tN")) + QStringLiteral(";tN\r\n");
    }
    return out + QStringLiteral("@DataEnd\r\n");
  }

  // A dispatch-board card's orders ("@1;<driver>;<scope>"): a first line ("@YES" for a driver with
  // an order dispatched in the last five minutes, else "@S;") and his dispatched, picked-up,
  // completed and cancelled orders of today in one line, ten fields each, "@NODATA" for none.
  QString boardOrders(const QString &request) {
    const int drvNo = request.section(QLatin1Char(';'), 1, 1).toInt();
    const Connection c(catalog_);
    QSqlQuery q(c.db());
    q.prepare(
        QStringLiteral("SELECT f_no, f_status, f_s_pos_drv, f_e_pos_drv, f_in_time, f_s_time, f_p_time, f_e_time,"
                       " COALESCE(f_tot_amt, 0), f_today_no FROM q_process_h"
                       " WHERE f_status IN ('01', '02', '03', '04') AND f_drv_no = :drv ORDER BY f_in_time"));
    q.bindValue(QStringLiteral(":drv"), drvNo);
    if (!q.exec()) return QStringLiteral("@S;\r\n@NODATA\r\n");
    QString rows;
    bool fresh = false;
    const QTime now = QTime::currentTime();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < 10; ++i) f << q.value(i).toString().trimmed();
      const QTime dispatched = QTime::fromString(f[5].left(5), QStringLiteral("hh:mm"));
      if (f[1] == QLatin1String("01") && dispatched.isValid() && dispatched.secsTo(now) >= 0 &&
          dispatched.secsTo(now) < 300)
        fresh = true;
      rows += f.join(QStringLiteral(";t")) + QStringLiteral(";t;n");
    }
    return (fresh ? QStringLiteral("@YES") : QStringLiteral("@S;")) + QStringLiteral("\r\n") +
           (rows.isEmpty() ? QStringLiteral("@NODATA") : rows) + QStringLiteral("\r\n");
  }

  // A driver's counts of today ("@4;<driver>;"): own and other companies' orders, cash and credit,
  // each a count and an amount.
  QString driverCounts(const QString &request) {
    const int drvNo = request.section(QLatin1Char(';'), 1, 1).toInt();
    const Connection c(catalog_);
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral(
        "SELECT COUNT(*) FILTER (WHERE h.f_icom_no = u.f_com_no),"
        " COALESCE(SUM(h.f_tot_amt) FILTER (WHERE h.f_icom_no = u.f_com_no), 0),"
        " COUNT(*) FILTER (WHERE h.f_icom_no <> u.f_com_no),"
        " COALESCE(SUM(h.f_tot_amt) FILTER (WHERE h.f_icom_no <> u.f_com_no), 0),"
        " COUNT(*) FILTER (WHERE h.f_payment = '00'), COALESCE(SUM(h.f_tot_amt) FILTER (WHERE h.f_payment = '00'), 0),"
        " COUNT(*) FILTER (WHERE h.f_payment <> '00'), COALESCE(SUM(h.f_tot_amt) FILTER (WHERE h.f_payment <> '00'), 0)"
        " FROM q_process_h h JOIN q_user u ON u.f_drv_no = h.f_drv_no"
        " WHERE h.f_status IN ('01', '02', '03') AND h.f_drv_no = :drv"));
    q.bindValue(QStringLiteral(":drv"), drvNo);
    QStringList v;
    if (q.exec() && q.next())
      for (int i = 0; i < 8; ++i) v << q.value(i).toString();
    while (v.size() < 8) v << QStringLiteral("0");
    return QStringLiteral("@S;") + v.join(QLatin1Char(';')) + QStringLiteral("\r\n");
  }

  // One driver's orders of today ("@7;0;<driver>;"): the header of four count and amount pairs
  // (dispatched, picked up, completed as cash and as credit) and his dispatched, picked-up,
  // completed and cancelled orders and direct waits in one line, 22 fields each, "@NODATA" for none.
  QString driverOrders(const QString &request) {
    const int drvNo = request.section(QLatin1Char(';'), 2, 2).toInt();
    const Connection c(catalog_);
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral(
        "SELECT f_no, f_status, f_wait_cd, f_ord_pda, f_in_time, f_s_time, f_p_time, f_e_time, f_s_pos, f_e_pos,"
        " COALESCE(f_DRV_add_amt, 0), f_icom_nm, f_icom_no || f_icoms_no, f_k_cd, f_kcom_no || f_kcoms_no,"
        " f_last_time, f_s_lon, f_s_lat, f_e_lon, f_e_lat, f_payment FROM q_process_h"
        " WHERE (f_status IN ('01', '02', '03', '04') AND f_drv_no = :drv)"
        "  OR (f_status = '00' AND f_wait_cd = '00' AND f_per_no = :per) ORDER BY f_last_time DESC"));
    q.bindValue(QStringLiteral(":drv"), drvNo);
    q.bindValue(QStringLiteral(":per"), drvNo);
    if (!q.exec()) {
      say(QStringLiteral("driver orders: ") + q.lastError().text());
      return QStringLiteral("@S;0;0;0;0;0;0;0;0\r\n@NODATA\r\n");
    }
    std::array<qint64, 8> head{};
    QString rows;
    while (q.next()) {
      const QString status = q.value(1).toString().trimmed();
      const qint64 amount = q.value(10).toLongLong();
      const bool credit = q.value(20).toString().trimmed() == QLatin1String("01");
      const int pair = status == QLatin1String("01")   ? 0
                       : status == QLatin1String("02") ? 1
                       : status == QLatin1String("03") ? (credit ? 3 : 2)
                                                       : -1;
      if (pair >= 0) {
        head[2 * pair] += 1;
        head[2 * pair + 1] += amount;
      }
      const QString state = status == QLatin1String("00")   ? QStringLiteral("직권대기")
                            : status == QLatin1String("01") ? QStringLiteral("배차")
                            : status == QLatin1String("02") ? QStringLiteral("픽업")
                            : status == QLatin1String("03") ? QStringLiteral("완료")
                                                            : QStringLiteral("취소");
      QStringList f = {q.value(0).toString(), state};
      for (int i = 3; i <= 9; ++i) f << q.value(i).toString().trimmed();
      f << QString::number(amount);
      for (int i = 11; i <= 19; ++i) f << q.value(i).toString().trimmed();
      f.insert(12, status);  // the status after the company key, as the grid's columns go
      while (f.size() < 22) f << QString();
      rows += f.mid(0, 22).join(QStringLiteral(";t")) + QStringLiteral(";t;n");
    }
    QStringList h;
    for (qint64 v : head) h << QString::number(v);
    return QStringLiteral("@S;") + h.join(QLatin1Char(';')) + QStringLiteral("\r\n") +
           (rows.isEmpty() ? QStringLiteral("@NODATA") : rows) + QStringLiteral("\r\n");
  }

 private:
  static bool companyMatches(const QString &company, const QString &key, int group) {
    if (company.isEmpty() || company == QLatin1String("*")) return true;
    if (company.startsWith(QLatin1Char('-'))) return company.mid(1).toInt() == group;
    return company.split(QLatin1Char(',')).contains(key);
  }

  const QString catalog_;
};

// A ring as the caller-ID server announces it: the call number, the company called, the caller's
// number (twice, as the server sends it) and no driver, customer or order.
QString CallLine(int callNo, const QString &company, const QString &number) {
  return QStringLiteral("C%1;%2;%3;;;%3;0;0;0;;").arg(callNo).arg(company, number);
}

bool validNumber(const QString &number) {
  static const QRegularExpression digits(QStringLiteral("^[0-9][0-9-]{0,19}$"));
  return digits.match(number).hasMatch();
}

// The control port's client: sends "RING number" and prints the answer; every wait is bounded.
int sendRing(quint16 port, const QString &number) {
  if (!validNumber(number)) {
    std::fprintf(stderr, "drav2-peers: a ring takes a number of digits and dashes\n");
    return 2;
  }
  QTcpSocket s;
  s.connectToHost(kLoopback, port);
  if (!s.waitForConnected(1000)) {
    std::fprintf(stderr, "drav2-peers: no stand-ins answer on 127.0.0.1:%u (start them with scripts/peers.sh)\n",
                 unsigned(port));
    return 1;
  }
  s.write(QStringLiteral("RING %1\r\n").arg(number).toLatin1());
  if (!s.waitForBytesWritten(1000)) return 1;
  while (!s.canReadLine() && s.bytesAvailable() < 256 && s.waitForReadyRead(2000)) {
  }
  const QString answer = QString::fromLatin1(s.readLine(256)).trimmed();
  if (!answer.startsWith(QLatin1String("OK"))) {
    std::fprintf(stderr, "drav2-peers: the ring was not sent (%s)\n", qPrintable(answer));
    return 1;
  }
  const int links = answer.section(QLatin1Char(' '), 1, 1).toInt();
  say(links > 0 ? QStringLiteral("ring %1 sent").arg(number)
                : QStringLiteral("ring %1 sent, but no program has logged in to the caller-ID server yet").arg(number));
  return 0;
}

// The value of a query parameter ("+" a blank, the rest percent-decoded as UTF-8).
QString queryValue(const QByteArray &query, const QByteArray &name) {
  for (const QByteArray &pair : query.split('&')) {
    const int eq = pair.indexOf('=');
    if (eq < 0 || pair.left(eq) != name) continue;
    QByteArray value = pair.mid(eq + 1);
    value.replace('+', ' ');
    return QUrl::fromPercentEncoding(value);
  }
  return {};
}

// The web geocoders' answers: the address-to-coordinate service ("/local/geo/addr2coord?apikey=&q=",
// any key but none) lists every place found in channel.item; the map service's geocoder
// ("/maps/api/geocode/json?address=") gives them as results, status "OK" or "ZERO_RESULTS".
HttpDouble::Reply geocoderReply(DemoData &data, const QByteArray &target) {
  constexpr int kMaxPlaces = 10;
  const int mark = target.indexOf('?');
  const QByteArray path = mark < 0 ? target : target.left(mark);
  const QByteArray query = mark < 0 ? QByteArray() : target.mid(mark + 1);
  const auto json = [](const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); };
  if (path == "/local/geo/addr2coord") {
    if (queryValue(query, "apikey").trimmed().isEmpty())
      return {401, json({{QStringLiteral("error"), QStringLiteral("an apikey is required")}}), false};
    QJsonArray items;
    for (const Place &p : data.places(queryValue(query, "q"), kMaxPlaces))
      items.append(QJsonObject{
          {QStringLiteral("title"), p.title}, {QStringLiteral("lat"), p.lat}, {QStringLiteral("lng"), p.lng}});
    const QJsonObject channel{{QStringLiteral("result"), items.size()}, {QStringLiteral("item"), items}};
    return {200, json({{QStringLiteral("channel"), channel}}), false};
  }
  if (path == "/maps/api/geocode/json") {
    QJsonArray results;
    for (const Place &p : data.places(queryValue(query, "address"), kMaxPlaces)) {
      const QJsonObject location{{QStringLiteral("lat"), p.lat}, {QStringLiteral("lng"), p.lng}};
      results.append(QJsonObject{{QStringLiteral("formatted_address"), p.title},
                                 {QStringLiteral("geometry"), QJsonObject{{QStringLiteral("location"), location}}}});
    }
    return {200,
            json({{QStringLiteral("status"), results.isEmpty() ? QStringLiteral("ZERO_RESULTS") : QStringLiteral("OK")},
                  {QStringLiteral("results"), results}}),
            false};
  }
  // The weather service's 10-day forecast ("/api/<key>/forecast10day/lang:KR/q/<lat>,<lon>.json"):
  // the same two days for every point.
  if (path.startsWith("/api/") && path.contains("/forecast10day/")) {
    const auto day = [](const QString &low, const QString &high, const QString &conditions) {
      return QJsonObject{{QStringLiteral("low"), QJsonObject{{QStringLiteral("celsius"), low}}},
                         {QStringLiteral("high"), QJsonObject{{QStringLiteral("celsius"), high}}},
                         {QStringLiteral("conditions"), conditions},
                         {QStringLiteral("icon_url"), QString()}};
    };
    const QJsonArray days{day(QStringLiteral("-2"), QStringLiteral("5"), QStringLiteral("맑음")),
                          day(QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("흐림"))};
    const QJsonObject simple{{QStringLiteral("forecastday"), days}};
    return {200, json({{QStringLiteral("forecast"), QJsonObject{{QStringLiteral("simpleforecast"), simple}}}}), false};
  }
  return {404, json({{QStringLiteral("error"), QStringLiteral("no such service")}}), false};
}

bool writeConfig(const QString &path, const QList<QPair<QString, quint16>> &ports, quint16 discoveryPort,
                 quint16 roadPort, quint16 geocoderPort) {
  if (!drav::SaveDispatchHosts(path, kLoopback, kLoopback)) return false;
  if (roadPort && !drav::SaveTRProtocolValues(path, drav::test::TestTRProtocol().values)) return false;
  QSettings s(path, QSettings::IniFormat);
  for (const auto &[key, port] : ports) s.setValue(QStringLiteral("Ports/") + key, port);
  s.setValue(QStringLiteral("CallerId/DiscoveryPorts"), QString::number(discoveryPort));
  if (roadPort) {
    s.setValue(QStringLiteral("RoadAddress/Host"), drav::EncodeStr(kLoopback));
    s.setValue(QStringLiteral("RoadAddress/Port"), roadPort);
  }
  if (geocoderPort) {
    const QString url = QStringLiteral("http://%1:%2").arg(kLoopback).arg(geocoderPort);
    s.setValue(drav::kKeyMapServiceUrl, url);
    s.setValue(drav::kKeyLocalSearchUrl, url);
    // The address-to-coordinate service is asked only with a key; a key already set is kept (the
    // stand-in takes any).
    bool keyed = false;
    for (int i = 1; i <= 4; ++i)
      keyed = keyed || !s.value(drav::kKeyAddr2CoordKeyPrefix + QString::number(i)).toString().trimmed().isEmpty();
    if (!keyed) s.setValue(drav::kKeyAddr2CoordKeyPrefix + QStringLiteral("1"), QStringLiteral("peers-demo-key"));
    // The control board's weather asks the same stand-in.
    s.setValue(QStringLiteral("Weather/Host"), url);
    if (s.value(QStringLiteral("Weather/AccessKey")).toString().trimmed().isEmpty())
      s.setValue(QStringLiteral("Weather/AccessKey"), QStringLiteral("0123456789abcdef"));
  }
  s.sync();
  return s.status() == QSettings::NoError && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

bool writeIni(const QString &path, const QString &company) {
  drav::IniFile ini;
  ini.load(path);
  const QString cid = QStringLiteral("CID");
  ini.writeInteger(cid, QStringLiteral("TYPE"), 2);  // a server at a typed address
  ini.writeString(cid, QStringLiteral("SERVER IP"), kLoopback);
  ini.writeString(cid, QStringLiteral("COM"), company);
  ini.writeString(cid, QStringLiteral("CidNo"), kCidName);
  ini.writeBool(cid, QStringLiteral("Stat"), true);
  return ini.save(path);
}

}  // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  QCommandLineParser p;
  p.setApplicationDescription(
      QStringLiteral("Loopback stand-ins of the dispatch, caller-ID and road-address servers and the web geocoders."));
  p.addHelpOption();
  const auto option = [&p](const char *name, const char *help, const char *value = nullptr, const char *def = nullptr) {
    QCommandLineOption o(QString::fromLatin1(name), QString::fromLatin1(help));
    if (value) o.setValueName(QString::fromLatin1(value));
    if (def) o.setDefaultValue(QString::fromLatin1(def));
    p.addOption(o);
    return o;
  };
  const auto config = option("config", "configuration file to point at the stand-ins (drav2.conf)", "file");
  const auto iniFile = option("ini", "workstation settings file to point at the caller-ID server (DRAV2.ini)", "file");
  const auto database = option("database", "the demo database (PG* variables for the rest)", "name", "drav2_demo");
  const auto company = option("company", "the call-centre company the caller-ID server answers for", "code", "1001");
  const auto basePort = option(
      "base-port", "the dispatch services listen on this port and the next ones (0: free ports)", "port", "2536");
  const auto discovery =
      option("discovery-port", "UDP port of the caller-ID server search (0: a free one)", "port", "2550");
  const auto control = option("control-port", "TCP port that takes the rings (0: a free one)", "port", "2549");
  const auto road = option("road-port", "TCP port of the road-address server (0: a free one)", "port", "2048");
  const auto geocoder = option("geocoder-port", "HTTP port of the web geocoders (0: a free one)", "port", "2090");
  const auto seconds = option("seconds", "end after this many seconds (0: at Ctrl+C or SIGTERM)", "n", "0");
  QCommandLineOption siblingsOption(QStringLiteral("siblings"),
                                    QStringLiteral("also stand in for the sibling programs of the data pass (ordrelay, "
                                                   "ordrelay_kn in the runtime folder) and print each text received"));
  p.addOption(siblingsOption);
  const auto ring = option("ring", "send a ring with this caller number to the running stand-ins", "number");
  p.process(app);

  bool portsOk = true;
  auto port = [&p, &portsOk](const QCommandLineOption &o) {
    bool ok = false;
    const uint n = p.value(o).toUInt(&ok);
    portsOk = portsOk && ok && n < 65530;
    return static_cast<quint16>(portsOk ? n : 0);
  };
  const quint16 controlPort = port(control), base = port(basePort), discoveryPort = port(discovery),
                roadAt = port(road), geocoderAt = port(geocoder);
  if (!portsOk || (p.isSet(ring) && !controlPort)) {
    std::fprintf(stderr, "drav2-peers: ports are numbers up to 65529 (0: a free one, not for a ring)\n");
    return 2;
  }
  if (p.isSet(ring)) return sendRing(controlPort, p.value(ring).trimmed());
  const QString com = p.value(company).trimmed();
  if (!QRegularExpression(QStringLiteral("^[0-9]{4}$")).match(com).hasMatch()) {
    std::fprintf(stderr, "drav2-peers: --company takes a four-digit company code\n");
    return 2;
  }

  // The dispatch services on consecutive ports from the base: drivers, a driver's orders, the
  // status counts, the waiting-order feed and the login check. The account check is not served: its
  // requests fail as they do without a server, and the company's balance stays the database's.
  auto data = std::make_shared<DemoData>(p.value(database));
  struct Service {
    const char *key;
    int offset;
    LineServer::Responder responder;
  };
  const Service services[] = {
      {"Drivers", 0,
       [data](const QString &line) -> LineServer::Reply {
         if (line.startsWith(QLatin1String("@8;"))) return {data->driverList(line)};
         if (line.startsWith(QLatin1String("@5;"))) return {data->controlList(line)};
         if (line.startsWith(QLatin1String("@1;"))) return {data->driverPosition(line)};
         if (line.startsWith(QLatin1String("@9;"))) return {data->nearbyDrivers()};
         if (line.startsWith(QLatin1String("@4;"))) return {data->driverListCounts(line)};
         return {QStringLiteral("@DataEnd\r\n")};  // drivers near a point: none
       }},
      {"DriverOrders", 1,
       [data](const QString &line) -> LineServer::Reply {
         if (line.startsWith(QLatin1String("@7;"))) return {data->driverOrders(line)};
         if (line.startsWith(QLatin1String("@1;"))) return {data->boardOrders(line)};
         if (line.startsWith(QLatin1String("@4;"))) return {data->driverCounts(line)};
         return {QStringLiteral("@S;0;0;0;0;0;0;0;0\r\n")};
       }},
      {"StatusCounts", 2, [data](const QString &line) -> LineServer::Reply { return {data->statusCounts(line)}; }},
      // The waiting-order feed keeps its connection: "@Ok" to a subscription, the list to a query,
      // and the day's counts to "?;".
      {"WaitingFeed", 3,
       [data](const QString &line) -> LineServer::Reply {
         if (line.startsWith(QLatin1Char('*'))) return {data->waitingOrders(line)};
         if (line.startsWith(QLatin1String("?;"))) {
           const QStringList c = data->statusCounts(QStringLiteral("@0A;")).trimmed().split(QLatin1Char(';'));
           const int total = c.value(1).toInt() + c.value(2).toInt() + c.value(3).toInt();
           return {QStringLiteral("@S;%1;%2;%3;%4;\r\n").arg(c.value(1), c.value(2), c.value(3)).arg(total)};
         }
         return {QStringLiteral("@Ok\r\n")};
       }},
      {"Login", 5, [](const QString &) -> LineServer::Reply { return {QStringLiteral("@Ok\r\n")}; }},
  };
  std::vector<std::unique_ptr<LineServer>> servers;
  QList<QPair<QString, quint16>> ports;
  for (const Service &s : services) {
    const quint16 at = base ? static_cast<quint16>(base + s.offset) : quint16(0);
    auto server = std::make_unique<LineServer>(at);
    if (!server->isListening()) {
      std::fprintf(stderr, "drav2-peers: 127.0.0.1:%u is taken (another --base-port?)\n", unsigned(at));
      return 1;
    }
    server->setResponder(s.responder);
    ports << qMakePair(QString::fromLatin1(s.key), server->port());
    servers.push_back(std::move(server));
  }

  CidServerDouble cid(kLoopback);
  const quint16 searchPort =
      cid.tcpPort() ? cid.answerDiscovery(QStringLiteral("MCID:%1;%2;%3;").arg(com).arg(cid.tcpPort()).arg(kCidName),
                                          discoveryPort)
                    : quint16(0);
  if (!searchPort) {
    std::fprintf(stderr, "drav2-peers: the caller-ID server cannot listen (UDP 127.0.0.1:%u taken?)\n",
                 unsigned(discoveryPort));
    return 1;
  }
  // The caller-ID server's operator service (its link's port plus one): one operator of the company
  // to hand a call to, and every hand-over printed.
  LineServer handOver(static_cast<quint16>(cid.tcpPort() + 1));
  handOver.setResponder([](const QString &line) -> LineServer::Reply {
    if (line.startsWith(QLatin1String("USER:"))) return {QStringLiteral("58;t김접수;t내선 201;n\r\n"), true};
    if (line.startsWith(QLatin1String("ORDER:"))) say(QStringLiteral("hand-over: ") + line);
    return {QString(), true};
  });
  LineServer rings(controlPort);
  if (!rings.isListening()) {
    std::fprintf(stderr, "drav2-peers: the control port 127.0.0.1:%u is taken\n", unsigned(controlPort));
    return 1;
  }
  auto callNo = std::make_shared<std::atomic<int>>(0);
  rings.setResponder([&cid, callNo, com](const QString &line) -> LineServer::Reply {
    const QString number = line.section(QLatin1Char(' '), 1).trimmed();
    if (!line.startsWith(QLatin1String("RING ")) || !validNumber(number)) return {QStringLiteral("ERR\r\n"), true};
    cid.pushLine(CallLine(++*callNo, com, number));
    return {QStringLiteral("OK %1\r\n").arg(cid.loginCount()), true};
  });

  // The road-address server with a few addresses of the demo's areas.
  drav::test::RoadAddressServer roadAddresses(drav::test::TestTRProtocol().values, roadAt);
  roadAddresses.setAddresses(
      {{QStringLiteral("서울특별시 강남구 테헤란로 152"), QStringLiteral("서울특별시 강남구 역삼동 737"),
        QStringLiteral("역삼동"), QStringLiteral("11")},
       {QStringLiteral("서울특별시 강남구 역삼로 180"), QStringLiteral("서울특별시 강남구 역삼동 736-1"),
        QStringLiteral("역삼동"), QStringLiteral("11")},
       {QStringLiteral("서울특별시 강남구 테헤란로 521"), QStringLiteral("서울특별시 강남구 삼성동 159"),
        QStringLiteral("삼성동"), QStringLiteral("11")},
       {QStringLiteral("서울특별시 중구 명동길 74"), QStringLiteral("서울특별시 중구 명동2가 1-1"),
        QStringLiteral("명동"), QStringLiteral("11")}});
  if (!roadAddresses.port()) {
    std::fprintf(stderr, "drav2-peers: the road-address server cannot listen (127.0.0.1:%u taken?)\n",
                 unsigned(roadAt));
    return 1;
  }

  // The web geocoders, answered from the database on this thread (each answer is one short query).
  HttpDouble geocoders(geocoderAt);
  if (!geocoders.isListening()) {
    std::fprintf(stderr, "drav2-peers: the geocoders cannot listen (127.0.0.1:%u taken?)\n", unsigned(geocoderAt));
    return 1;
  }
  geocoders.setResponder([data](const QByteArray &target) { return geocoderReply(*data, target); });

  if (p.isSet(config) && !writeConfig(p.value(config), ports, searchPort, roadAddresses.port(), geocoders.port())) {
    std::fprintf(stderr, "drav2-peers: %s could not be written\n", qPrintable(p.value(config)));
    return 1;
  }
  if (p.isSet(iniFile) && !writeIni(p.value(iniFile), com)) {
    std::fprintf(stderr, "drav2-peers: %s could not be written\n", qPrintable(p.value(iniFile)));
    return 1;
  }

  QStringList listening;
  for (const auto &[key, at] : ports) listening << QStringLiteral("%1 %2").arg(key).arg(at);
  say(QStringLiteral("dispatch services on 127.0.0.1: %1; caller-ID search on UDP %2, link on TCP %3; rings on %4; "
                     "road addresses on %5; geocoders on %6")
          .arg(listening.join(QStringLiteral(", ")))
          .arg(searchPort)
          .arg(cid.tcpPort())
          .arg(rings.port())
          .arg(roadAddresses.port())
          .arg(geocoders.baseUrl()));
  say(QStringLiteral("database %1; Ctrl+C ends").arg(p.value(database)));
  std::vector<std::unique_ptr<drav::test::SiblingStandIn>> siblings;
  if (p.isSet(siblingsOption)) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    for (const char *name : {"ordrelay", "ordrelay_kn"}) {
      const QString path = folder + QLatin1Char('/') + QLatin1String(name);
      auto sibling = std::make_unique<drav::test::SiblingStandIn>(path);
      QObject::connect(sibling.get(), &drav::test::SiblingStandIn::frameReceived, &app, [name](const QByteArray &text) {
        say(QStringLiteral("%1 received: %2")
                .arg(QLatin1String(name),
                     drav::FromCp949(text.chopped(1)).replace(QLatin1Char('\t'), QLatin1Char('|'))));
      });
      say(QStringLiteral("sibling %1 %2")
              .arg(QLatin1String(name), sibling->listening() ? path : QStringLiteral("not listening")));
      siblings.push_back(std::move(sibling));
    }
  }

  std::signal(SIGINT, onStopSignal);
  std::signal(SIGTERM, onStopSignal);
  std::signal(SIGHUP, onStopSignal);
  const int lifetimeMs = p.value(seconds).toInt() * 1000;
  QElapsedTimer running;
  running.start();
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &app, [&] {
    // The request logs of the doubles are kept for tests; here they are only let go.
    for (auto &s : servers) s->clear();
    rings.clear();
    geocoders.clear();
    if (gStop.load() || (lifetimeMs > 0 && running.hasExpired(lifetimeMs))) app.quit();
  });
  tick.start(100);
  app.exec();
  say(QStringLiteral("stopped"));
  return 0;
}
