/*
 * Picks the coordinates at which a driver and his orders are drawn, writes the page calls for them
 * and keeps the list of recently shown drivers. For an own driver, DriverPositionLine gives the
 * request, DriverPositionOf turns the reply into two texts, and these feed OwnDriverMarkerCall,
 * MoveMapTextsCall and DriverOrderCalls. For an outside driver, ReadPartnerDriver fills a
 * PartnerDriver from the database and PartnerMarkerCalls draws it, handing back the drawn point in
 * the same text form. No state is kept here: the list and the connection belong to the caller, and
 * page calls are returned as text, not run.
 */
#include "drivercontrol/logic/driver_map.h"

#include "core/codes/code_tables.h"
#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/tables/order_record_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/orders/partner_records.h"
#include "core/text/text_helpers.h"
#include "drivercontrol/logic/control_map.h"
#include "drivercontrol/logic/driver_orders.h"
#include "platform/map_page.h"
#include "shell/logic/dispatch/line_client.h"

namespace drav {

namespace {

// A grid text as a coordinate; 0 when it is none.
double coordinate(const QString &text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok && qIsFinite(v) ? v : 0.0;
}

// Both halves must exceed 1, so the 0 that coordinate() gives for a blank or bad text drops the
// whole point, even if the other half is good.
bool usable(double lat, double lon) { return lat > 1 && lon > 1; }

}  // namespace

// ---- recent drivers ------------------------------------------------------------------------------

RecentPlacement PlaceRecentDriver(QVector<TDriver_Info> &list, int drvNo,
                                  const std::function<TDriver_Info(int)> &load) {
  RecentPlacement placed;
  int found = -1;
  for (int i = 0; i < list.size(); ++i)
    if (list[i].DrvNo == drvNo) {
      found = i;
      break;
    }
  if (found >= 0) {
    // Copied before the removal, since a reference into the vector would no longer name this entry
    // afterwards. The stored data is reused; load is not called again.
    const TDriver_Info entry = list[found];
    list.remove(found);
    list.append(entry);
    // The index from before the append: with drivers 5, 7, 9 and drvNo 7, item 1 is deleted first
    // and the entry then sits at index 2.
    placed.removedItem = found;
  } else {
    // Only a new driver can push out the oldest. At 41 entries the first goes, the append makes 41
    // again, and the index is 40.
    if (list.size() >= kDriverMapRecentMax) {
      list.removeFirst();
      placed.removedItem = 0;
    }
    TDriver_Info entry = load ? load(drvNo) : TDriver_Info{};
    // A driver not found keeps his number, so that the list shows the request and finds it again.
    if (entry.DrvNo == 0) entry.DrvNo = drvNo;
    list.append(entry);
  }
  placed.index = int(list.size()) - 1;
  return placed;
}

QString RecentDriverItem(const TDriver_Info &driver) { return driver.f_user_ID + QLatin1Char('/') + driver.f_user_nm; }

// ---- own driver's position -----------------------------------------------------------------------

QString DriverPositionLine(int posKey) { return BuildRequestLine(QStringLiteral("1"), {QString::number(posKey)}); }

PositionTexts DriverPositionOf(const QString &reply) {
  QStringList fields;
  SplitReplyFields(reply, 6, fields);
  // A text counts only if JsDecimalText leaves it unchanged, so it can later stand unquoted in a
  // page call.
  const auto plain = [](const QString &text) {
    const QString t = text.trimmed();
    return JsDecimalText(t) == t && t.toDouble() >= 2;
  };
  // value() gives an empty text for a missing field. That reads as 0, fails the minimum of 2 and
  // so sends a short reply to the default point.
  const QString lon = fields.value(1).trimmed();
  const QString lat = fields.value(2).trimmed();
  // The reply has longitude first, the result latitude first. One bad half discards both, so a
  // reported value is never paired with a default one.
  if (plain(lon) && plain(lat)) return {lat, lon};
  return {kDefaultLatText, kDefaultLonText};
}

// ---- outside driver ------------------------------------------------------------------------------

PartnerDriver ReadPartnerDriver(DbConnection &db, const QString &orderNo) {
  PartnerDriver p;
  bool isNumber = false;
  const int order = orderNo.trimmed().toInt(&isNumber);
  // Text that is no number, or one too large for an int, becomes 0, and the queries below still
  // run with it.
  const int no = isNumber ? order : 0;
  {
    DbQuery q(db, QStringLiteral("DrvMap 외부기사"));
    // The trimmed f_drv_telnum must be longer than 10 characters. A failed query counts as no
    // outside driver.
    const bool outside =
        q.exec(
            QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ? AND %5 > 10")
                .arg(QProcessH::f_drv_telnum.name, QProcessH::def().table, q.dialect().noLock(), QProcessH::f_no.name,
                     q.dialect().textLength(QStringLiteral("RTRIM(LTRIM(%1))").arg(QProcessH::f_drv_telnum.name))),
            {no}) &&
        q.next();
    if (outside) {
      DbQuery d(db, QStringLiteral("DrvMap 외부기사 위치"));
      // The row limit is offered in both places, after SELECT and at the end, so that each dialect
      // can fill in its own form.
      if (d.exec(QStringLiteral("SELECT %1drv_num, drv_name, drv_tel, drv_lat, drv_lon FROM q_datapass%2"
                                " WHERE f_no = ? ORDER BY s_time DESC%3")
                     .arg(d.dialect().top(1), d.dialect().noLock(), d.dialect().limit(1)),
                 {no}) &&
          d.next()) {
        p.shown = true;
        p.id = d.str(QStringLiteral("drv_num"));
        p.name = d.str(QStringLiteral("drv_name"));
        p.tel = d.str(QStringLiteral("drv_tel"));
        p.lat = d.toDouble(QStringLiteral("drv_lat"));
        p.lon = d.toDouble(QStringLiteral("drv_lon"));
      }
    }
  }
  QString kmcNo;
  bool pickedUp = false;
  // Asked whether or not a hand-over was found. If the picker query then fails or has no row, the
  // hand-over data stays.
  if (GetKmcOrderState(db, no, kmcNo, pickedUp) != kNoKmcRecord) {
    DbQuery k(db, QStringLiteral("DrvMap 픽커"));
    if (k.exec(QStringLiteral("SELECT f_kmc_no, f_picker_id, f_picker_name, f_picker_tel, f_picker_lat, f_picker_lon"
                              " FROM q_kmc_order%1 WHERE f_no = ?")
                   .arg(k.dialect().noLock()),
               {no}) &&
        k.next()) {
      // All the driver's fields are overwritten together, so the result never mixes the two
      // sources.
      p.shown = true;
      p.platformOrderId = k.str(QKmcOrder::f_kmc_no.name);
      p.id = k.str(QKmcOrder::f_picker_id.name);
      p.name = k.str(QKmcOrder::f_picker_name.name);
      p.tel = k.str(QKmcOrder::f_picker_tel.name);
      p.lat = k.toDouble(QKmcOrder::f_picker_lat.name);
      p.lon = k.toDouble(QKmcOrder::f_picker_lon.name);
    }
  }
  return p;
}

// ---- page calls ----------------------------------------------------------------------------------

QString OwnDriverMarkerCall(const PositionTexts &pos, const TDriver_Info &driver) {
  // The position stands unquoted in the call and therefore passes through JsDecimalText; names and
  // icon go in as string literals.
  return PageCall(
      "addPOI",
      {JsDecimalText(pos.lat), JsDecimalText(pos.lon), JsText(driver.f_user_ID + QLatin1Char(' ') + driver.f_user_nm),
       JsText(GetCarIconFile(driver.f_car_cd.str(), driver.f_car_code.str())),
       JsText(QString::number(driver.DrvNo) + QLatin1Char(' ') + driver.f_user_ID), JsInt(driver.DrvNo)});
}

QString MoveMapTextsCall(const PositionTexts &pos) {
  return PageCall("MoveMap", {JsDecimalText(pos.lat), JsDecimalText(pos.lon)});
}

PartnerMarker PartnerMarkerCalls(const PartnerDriver &partner, int drvNo, const QString &listUserId) {
  // Each half is replaced on its own, unlike in DriverPositionOf: latitude 37.5 with longitude 0
  // is drawn at 37.5, 126.9782936.
  const double lat = partner.lat == 0 ? kDefaultLat : partner.lat;
  const double lon = partner.lon == 0 ? kDefaultLon : partner.lon;
  PartnerMarker m;
  m.markerCall = PageCall("addPOI", {JsNumber(lat), JsNumber(lon), JsText(QStringLiteral("외부/") + partner.name),
                                     JsText(QStringLiteral("moto.png")),
                                     JsText(QString::number(drvNo) + QLatin1Char(' ') + listUserId), JsInt(drvNo)});
  m.moveCall = PageCall("MoveMap", {JsNumber(lat), JsNumber(lon)});
  // The same two numbers as in the marker, so lines drawn from this position start at the marker.
  m.pos = {JsNumber(lat), JsNumber(lon)};
  return m;
}

QStringList DriverOrderCalls(const QList<QStringList> &rows, const PositionTexts &pos) {
  QStringList calls;
  const QString dLat = JsDecimalText(pos.lat), dLon = JsDecimalText(pos.lon);
  for (const QStringList &row : rows) {
    // A row too short to have a state gives an empty text, matches no state and draws nothing.
    const QString state = row.value(kDoState).trimmed();
    const bool running = state == QStringLiteral("배차") || state == QStringLiteral("운행");
    const bool pickedUp = state == QStringLiteral("픽업");
    const double sLon = coordinate(row.value(kDoSLon)), sLat = coordinate(row.value(kDoSLat));
    const double eLon = coordinate(row.value(kDoELon)), eLat = coordinate(row.value(kDoELat));
    QString sLabel = row.value(kDoExtra1).trimmed(), eLabel = row.value(kDoExtra2).trimmed();
    if (sLabel.isEmpty()) sLabel = row.value(kDoStart);
    if (eLabel.isEmpty()) eLabel = row.value(kDoEnd);
    // The start point matters only until pickup; after that just the arrival is drawn.
    const bool start = running && usable(sLat, sLon);
    const bool arrival = (running || pickedUp) && usable(eLat, eLon);
    if (start)
      calls << PageCall("addPOI2", {JsNumber(sLat), JsNumber(sLon), JsText(sLabel), JsText(sLabel), QStringLiteral("0"),
                                    QStringLiteral("0")});
    if (arrival)
      calls << PageCall("addPOI2", {JsNumber(eLat), JsNumber(eLon), JsText(eLabel), JsText(eLabel), QStringLiteral("0"),
                                    QStringLiteral("1")});
    // The line's origin is passed as text because it may be the driver's position or an order's
    // start point.
    const auto line = [&calls](const QString &a, const QString &b, double lat, double lon, int kind) {
      calls << PageCall("Draw_Line", {a, b, JsNumber(lat), JsNumber(lon), JsInt(kind)});
    };
    // With both points usable, a running order gets driver to start (1) and start to arrival (2).
    // Without a start it gets driver to arrival (3), and without an arrival only the first line. A
    // picked-up order gets driver to arrival as kind 2.
    if (running) {
      if (start) line(dLat, dLon, sLat, sLon, 1);
      if (start && arrival) line(JsNumber(sLat), JsNumber(sLon), eLat, eLon, 2);
      if (!start && arrival) line(dLat, dLon, eLat, eLon, 3);
    } else if (pickedUp && arrival) {
      line(dLat, dLon, eLat, eLon, 2);
    }
  }
  return calls;
}

}  // namespace drav
