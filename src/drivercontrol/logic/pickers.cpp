/*
 * Supports two jobs around pickers: the vehicle check and messages of a forced dispatch, and the
 * upkeep of the block list. For a dispatch, CheckPickerVehicle reads the order's codes,
 * PickerVehicleQuestion compares them with the picker's vehicle and rack, and a callback lets the
 * operator override a mismatch. For blocks, saving and removing write the block row and a history
 * line in one transaction. That history line, found again by picker, time and text, later shows
 * whether an uncertain write went through, so those three values must be identical in the write
 * and the read-back.
 */
#include "drivercontrol/logic/pickers.h"

#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/orders/order_row.h"

namespace drav {

namespace {

const QString kMotorcycle = QStringLiteral("motorcycle");
const QString kDamas = QStringLiteral("damas");
const QString kRabo = QStringLiteral("rabo");
const QString kTon = QStringLiteral("ton");
const QString kRack = QStringLiteral("jimbaji");

// A car code other than "00" settles the matter alone; the goods count only under "00". There, box
// "01" needs a rack from 3 to 6 pieces and box "03" from 2 to 6, so two pieces need one under "03"
// but not under "01", and seven need none under either.
bool rackNeeded(const OrderVehicle &o) {
  if (o.car != QLatin1String("00")) return o.car == QLatin1String("01");
  if (o.box == QLatin1String("00")) return false;
  if (o.box == QLatin1String("01")) return o.boxCount >= 3 && o.boxCount <= 6;
  if (o.box == QLatin1String("03")) return o.boxCount >= 2 && o.boxCount <= 6;
  return true;  // "02" and any other goods
}

// A larger vehicle may take a smaller one's order, but not the reverse: a damas order suits a
// rabo, a rabo order does not suit a damas. An empty order kind suits nothing and so leads to the
// question.
bool suits(const QString &orderKind, const QString &vehicle) {
  if (orderKind == kMotorcycle) return true;
  if (orderKind == kDamas) return vehicle == kDamas || vehicle == kRabo || vehicle == kTon;
  if (orderKind == kRabo) return vehicle == kRabo || vehicle == kTon;
  if (orderKind == kTon) return vehicle == kTon;
  return false;
}

QString pickerVehicleName(const QString &vehicle) {
  if (vehicle == kMotorcycle) return QStringLiteral("오토바이");
  if (vehicle == QLatin1String("passenger_car")) return QStringLiteral("승용차");
  if (vehicle == kDamas) return QStringLiteral("다마스");
  if (vehicle == kRabo) return QStringLiteral("라보");
  if (vehicle == kTon) return QStringLiteral("1톤");
  // An unknown vehicle gives an empty name, which leaves the brackets in the question empty.
  return {};
}

// Stamps are stored to the whole second, so that reading one back finds it on either engine.
QDateTime wholeSecond(const QDateTime &t) {
  QDateTime out = t;
  // A QTime built from three parts has zero milliseconds: 10:15:30.747 becomes 10:15:30.
  out.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
  return out;
}

QString day(const QDateTime &t) { return t.date().toString(QStringLiteral("yyyy-MM-dd")); }

PickerBlockRow blockRowOf(const DbQuery &q) {
  // Reads by name, so the query must select kBlockColumns. The block status is not among them;
  // ReadPickerBlocks fills it in afterwards.
  PickerBlockRow r;
  r.seq = q.toInt(QStringLiteral("seq"));
  r.pickerId = q.str(QStringLiteral("pickerid")).trimmed();
  r.pickerName = q.str(QStringLiteral("pickername")).trimmed();
  r.pickerTel = q.str(QStringLiteral("pickertelnum")).trimmed();
  r.blockType = q.toInt(QStringLiteral("blocktype"));
  r.startDate = q.toDateTime(QStringLiteral("startdate"));
  r.endDate = q.toDateTime(QStringLiteral("enddate"));
  r.blockDate = q.toDateTime(QStringLiteral("blockdate"));
  r.blockLimit = q.toInt(QStringLiteral("blocklimit"));
  r.blockCount = q.toInt(QStringLiteral("blockcount"));
  r.comName = q.str(QStringLiteral("f_com_nm")).trimmed();
  r.userName = q.str(QStringLiteral("f_usernm")).trimmed();
  r.memo = q.str(QStringLiteral("blockmemo"));
  return r;
}

const QString kBlockColumns = QStringLiteral(
    "seq, pickerid, pickername, pickertelnum, blocktype, startdate, enddate, blocklimit, f_com_nm, f_usernm,"
    " blockdate, blockcount, blockmemo");

// The history line as stored: found means the action that wrote it went through.
ReadBack logLineThere(DbConnection &db, const QString &pickerId, const QDateTime &at, const QString &memo) {
  // A failed query gives Unknown rather than NotApplied, because not being able to look proves
  // nothing about the write.
  DbQuery q(db, QStringLiteral("badDrvReg.readBack"));
  if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_kmc_picker_block_history WHERE pickerid = ? AND logdate = ?"
                             " AND logmemo = ?"),
              {pickerId, at, memo}) ||
      !q.next())
    return ReadBack::Unknown;
  return q.toInt(QStringLiteral("n")) > 0 ? ReadBack::Applied : ReadBack::NotApplied;
}

}  // namespace

// ---- forced dispatch ------------------------------------------------------------------------------

QString PickerVehicleQuestion(const OrderVehicle &order, const QString &pickerVehicle, const QString &pickerRack) {
  // Three separate demands of the order. An empty permit or rack kind means no demand, while an
  // empty order kind counts as a mismatch.
  QString orderKind, permitKind, rackKind;
  if (order.car == QLatin1String("02")) {
    if (order.carCode == QLatin1String("00"))
      orderKind = kDamas;
    else if (order.carCode == QLatin1String("01"))
      orderKind = kRabo;
    else if (order.carCode == QLatin1String("02"))
      orderKind = kTon;
  } else if (order.car == QLatin1String("06")) {
    if (order.carCode == QLatin1String("00")) orderKind = kTon;
  } else {
    orderKind = kMotorcycle;
    // Any vehicle suits a motorcycle order, so these permits add a stricter demand: a damas passes
    // the first test below but fails this one.
    if (order.permit == QLatin1String("00") || order.permit == QLatin1String("01")) permitKind = kMotorcycle;
    if (order.car == QLatin1String("01") || rackNeeded(order)) rackKind = kRack;
  }
  // One unmet demand is enough. For car "00", box "01", 4 pieces and permit "02", a damas passes
  // the vehicle test and no permit applies, but without the rack the question is still asked.
  const bool mismatch = !suits(orderKind, pickerVehicle) || (!permitKind.isEmpty() && permitKind != pickerVehicle) ||
                        (!rackKind.isEmpty() && rackKind != pickerRack);
  if (!mismatch) return {};
  QString orderName;
  if (orderKind == kMotorcycle || permitKind == kMotorcycle)
    orderName = QStringLiteral("오토바이");
  else if (orderKind == kDamas)
    orderName = QStringLiteral("다마스");
  else if (orderKind == kRabo)
    orderName = QStringLiteral("라보");
  else if (orderKind == kTon)
    orderName = QStringLiteral("화물");
  // Replaces the vehicle name chosen above, so an order that needs a rack is described by the
  // rack.
  if (!rackKind.isEmpty()) orderName = QStringLiteral("짐받이");
  return QStringLiteral("오더 배송수단 (") + orderName + QStringLiteral(")") + QStringLiteral("\r") +
         QStringLiteral("픽커기사 운송수단 (") + pickerVehicleName(pickerVehicle) +
         QStringLiteral(") 이 맞지 않습니다.") + QStringLiteral("\r") + QStringLiteral("무시하고 진행 하시겠습니까?");
}

// Returns 1 to go on, 0 when the operator declines and -1 when the order could not be read, so
// callers must not treat the result as a plain boolean.
int CheckPickerVehicle(DbConnection &db, int orderNo, const QString &pickerVehicle, const QString &pickerRack,
                       const std::function<bool(const QString &)> &ask) {
  using H = QProcessH;
  DbQuery q(db, QStringLiteral("OpenOrderPerDrvSearch.ChkCar"));
  if (!q.exec(QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ?")
                  .arg(ColumnList({H::f_car, H::f_car_code, H::f_box, H::f_box_count, H::f_pda_order_permit}),
                       H::def().table, q.dialect().noLock(), H::f_no.name),
              {orderNo}))
    return -1;
  OrderVehicle order;
  if (q.next()) {
    const OrderRow row(q);
    order.car = row.code(H::f_car);
    order.carCode = row.code(H::f_car_code);
    order.box = row.code(H::f_box);
    order.boxCount = row.toInt(H::f_box_count);
    order.permit = row.code(H::f_pda_order_permit);
  } else if (!q.ok()) {
    // next() is false for a failure and for an order that does not exist. Only the failure stops
    // here; otherwise the check goes on with the default values of OrderVehicle.
    return -1;
  }
  const QString question = PickerVehicleQuestion(order, pickerVehicle.trimmed(), pickerRack.trimmed());
  if (question.isEmpty()) return 1;
  // Without a callback nobody can agree to the mismatch, so it counts as a refusal.
  return ask && ask(question) ? 1 : 0;
}

// An empty return means success. Result 3 is answered before the error code is looked at; other
// results use the code, or a general hint when it is blank.
QString PickerDispatchFailure(int result, const QString &errorCode, const QString &errorMessage) {
  const QString head = QStringLiteral("직권배차에 실패하였습니다\r\r");
  if (result == 1) return {};
  if (result == 3) return head + QStringLiteral("오더배송수단과 픽커기사 배송수단이 상이합니다.");
  const QString code = errorCode.trimmed();
  if (code.isEmpty()) return head + QStringLiteral("오더 또는 기사ID를 확인해 주세요");
  // This code gets a fixed text in place of the message passed in.
  if (code == QLatin1String("171003"))
    return head + QStringLiteral("오류코드:") + code + QStringLiteral("\r") +
           QStringLiteral("오류메세지: 의뢰지 전화번호가 없습니다");
  return head + QStringLiteral("오류코드:") + code + QStringLiteral("\r") + QStringLiteral("오류메세지:") +
         errorMessage;
}

QStringList PickerOrderCaptions() {
  // The order must match the `fields` array in ReadPickerOrders, since the rows hold bare texts
  // matched to these captions by position.
  return {QStringLiteral("오더번호"), QStringLiteral("접수사"),   QStringLiteral("운행사"),
          QStringLiteral("접수일자"), QStringLiteral("접수시간"), QStringLiteral("배차시간"),
          QStringLiteral("픽업시간"), QStringLiteral("완료시간"), QStringLiteral("운송수단"),
          QStringLiteral("출발지"),   QStringLiteral("도착지"),   QStringLiteral("의뢰자"),
          QStringLiteral("지불수단"), QStringLiteral("오더금액")};
}

PickerOrders ReadPickerOrders(DbConnection &db, const QString &pickerId) {
  PickerOrders out;
  DbQuery q(db, QStringLiteral("OpenOrderPerDrvSearch.PickerOrders"));
  // The dialect supplies the row limit both before the column list and at the end of the inner
  // query, so one text serves engines that place it differently. The inner query picks the five
  // orders and the outer one sorts them by date for display.
  const Dialect &d = q.dialect();
  // The picker's five latest platform orders by order number.
  const QString sql =
      QStringLiteral(
          "SELECT QH.f_no, QH.f_iGRP_no, QH.f_icom_no, QH.f_icoms_no, QH.f_icom_nm, QH.f_xGRP_NO, QH.f_xcom_no,"
          " QH.f_xcoms_no, QH.f_xcom_nm, QH.f_in_date, QH.f_in_time, QH.f_s_time, QH.f_p_time, QH.f_e_time, QH.f_car,"
          " QH.f_s_pos, QH.f_e_pos, QH.f_s_nm, dbo.fnGetCarName(QH.f_car, QH.f_car_code) AS v_car_name,"
          " dbo.fnCostComma(QH.f_tot_amt) AS f_tot_amt, dbo.fnGetPayment(QH.f_payment) AS f_pay_nm"
          " FROM q_process_hx QH%1 WHERE QH.f_no IN (SELECT %2QK.f_no FROM q_kmc_order QK%1 WHERE QK.f_picker_id = ?"
          " ORDER BY QK.f_no DESC%3) ORDER BY QH.f_in_date DESC, QH.f_no DESC")
          .arg(d.noLock(), d.top(5), d.limit(5));
  if (!q.exec(sql, {pickerId})) return out;
  static const char *const fields[] = {"f_no",     "f_icom_nm", "f_xcom_nm", "f_in_date",  "f_in_time",
                                       "f_s_time", "f_p_time",  "f_e_time",  "v_car_name", "f_s_pos",
                                       "f_e_pos",  "f_s_nm",    "f_pay_nm",  "f_tot_amt"};
  while (q.next()) {
    QStringList row;
    for (const char *f : fields) row << q.str(QString::fromLatin1(f)).trimmed();
    out.rows << row;
  }
  // After a failure midway the rows already read stay in the result, so callers have to look at ok
  // before they trust the list to be complete.
  out.ok = q.ok();
  return out;
}

// ---- block list -----------------------------------------------------------------------------------

PickerBlocks ReadPickerBlocks(DbConnection &db) {
  PickerBlocks out;
  DbQuery q(db, QStringLiteral("badDrvReg.list"));
  // The day comes from the database function rather than this computer's clock, so every
  // workstation sees the same status.
  const QString today =
      QStringLiteral("CAST(%1 AS date)").arg(q.dialect().scalarFunction(QStringLiteral("fnGetDate"), 0));
  // The status is worked out on reading, not stored. Type 1 blocks through its whole last day,
  // because both ends are compared as dates. Type 2 blocks once the count reaches the limit: with
  // limit 10, a count of 9 is free and 10 is blocked. Type 3 blocks without a condition.
  const QString sql =
      QStringLiteral(
          "SELECT %1, CASE WHEN blocktype = 1 AND %2 BETWEEN CAST(startdate AS date) AND CAST(enddate AS date)"
          " THEN '차단' WHEN blocktype = 2 AND blocklimit <= blockcount THEN '차단'"
          " WHEN blocktype = 3 THEN '차단' ELSE '해제' END AS blockStatus"
          " FROM q_kmc_picker_block%3 ORDER BY pickername")
          .arg(kBlockColumns, today, q.dialect().noLock());
  if (!q.exec(sql)) return out;
  while (q.next()) {
    PickerBlockRow r = blockRowOf(q);
    r.blockStatus = q.str(QStringLiteral("blockStatus"));
    out.rows << r;
  }
  out.ok = q.ok();
  return out;
}

std::optional<PickerBlockRow> ReadPickerBlock(DbConnection &db, const QString &pickerId, bool *read) {
  DbQuery q(db, QStringLiteral("badDrvReg.row"));
  const bool ran =
      q.exec(QStringLiteral("SELECT %1 FROM q_kmc_picker_block WHERE pickerid = ?").arg(kBlockColumns), {pickerId});
  const bool found = ran && q.next();
  // Lets the caller tell a picker without a block from a failed read, as both return nullopt.
  if (read) *read = ran && q.ok();
  if (!found) return std::nullopt;
  return blockRowOf(q);
}

PickerLog ReadPickerLog(DbConnection &db, const QString &pickerId) {
  PickerLog out;
  DbQuery q(db, QStringLiteral("badDrvReg.history"));
  if (!q.exec(QStringLiteral("SELECT logdate, logmemo FROM q_kmc_picker_block_history%1 WHERE pickerid = ?"
                             " ORDER BY logdate DESC")
                  .arg(q.dialect().noLock()),
              {pickerId}))
    return out;
  while (q.next())
    out.lines << PickerLogLine{q.toDateTime(QStringLiteral("logdate")), q.str(QStringLiteral("logmemo"))};
  out.ok = q.ok();
  return out;
}

int BlockLimitOf(const QString &text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  // Empty text, letters or a number too large for an int give 10. " 7 " gives 7, and zero or a
  // negative number is passed on unchanged.
  return ok ? n : 10;
}

// A count block with limit 10 that is corrected reads "수정-횟수:10회 까지 / " followed by company and
// user.
QString PickerBlockLogText(const PickerBlockSave &save) {
  const QString head = save.isNew ? QStringLiteral("신규등록-") : QStringLiteral("수정-");
  const QString who = QStringLiteral(" / ") + save.comName + QLatin1Char('-') + save.userName;
  if (save.blockType == kBlockPeriod)
    return head + QStringLiteral("기간:") + day(save.start) + QLatin1Char('~') + day(save.end) + who;
  if (save.blockType == kBlockCount)
    return head + QStringLiteral("횟수:") + QString::number(save.limit) + QStringLiteral("회 까지") + who;
  // Other block types have no history text. SavePickerBlock takes the empty text as a sign to
  // write no line and to read back in another way.
  return {};
}

WriteResult SavePickerBlock(DbConnection &db, const PickerBlockSave &s) {
  // Built once and shared by the write and the read-back, which searches for exactly this text.
  const QString log = PickerBlockLogText(s);
  const QVariant start(s.start), end(s.end);
  // The same stamp goes into the block row, the history line and the read-back query.
  const QDateTime now = wholeSecond(s.now);
  const auto body = [&](WriteTransaction &tx) {
    int rows = 0;
    if (s.isNew) {
      if (!tx.exec(QStringLiteral("INSERT INTO q_kmc_picker_block (pickerid, pickername, pickertelnum, blocktype,"
                                  " startdate, enddate, blocklimit, f_grp_no, f_com_no, f_coms_no, f_userid, f_usernm,"
                                  " f_com_nm, blockdate, blockcount, blockmemo)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                   {s.pickerId, s.pickerName, s.pickerTel, s.blockType, start, end, s.limit, s.grpNo, s.comNo, s.comsNo,
                    s.userId, s.userName, s.comName, now, s.memo},
                   &rows))
        return false;
    } else {
      // The picker's name and phone, the registering company and blockdate stay as first stored; a
      // correction shows up in the history instead.
      QString sql = QStringLiteral(
          "UPDATE q_kmc_picker_block SET blocktype = ?, startdate = ?, enddate = ?, blocklimit = ?, blockmemo = ?");
      // Without the reset the old count goes on against the new limit: a count of 10 stays blocked
      // when the limit is set to 8, but is free again at 12.
      if (s.resetCount) sql += QStringLiteral(", blockcount = 0");
      sql += QStringLiteral(" WHERE seq = ?");
      if (!tx.exec(sql, {s.blockType, start, end, s.limit, s.memo, s.seq}, &rows)) return false;
    }
    if (rows < 1) return false;  // the row is gone: no history of a block that does not exist
    if (log.isEmpty()) return true;
    // Part of the same transaction body, so a failed history insert makes the whole save fail.
    return tx.exec(
        QStringLiteral("INSERT INTO q_kmc_picker_block_history (logdate, pickerid, logmemo) VALUES (?, ?, ?)"),
        {now, s.pickerId, log});
  };
  const auto readBack = [&](DbConnection &c) -> ReadBack {
    // The history line is the best evidence, since it carries the time and text of this very save.
    // The cases below apply when no line was written.
    if (!log.isEmpty()) return logLineThere(c, s.pickerId, now, log);
    if (!s.isNew) return ReadBack::NotApplied;  // the same update again does no harm
    // A new block without a history line is recognised by its picker and the registration stamp
    // written above.
    DbQuery q(c, QStringLiteral("badDrvReg.readBack"));
    if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_kmc_picker_block WHERE pickerid = ? AND blockdate = ?"),
                {s.pickerId, now}) ||
        !q.next())
      return ReadBack::Unknown;
    return q.toInt(QStringLiteral("n")) > 0 ? ReadBack::Applied : ReadBack::NotApplied;
  };
  return RunWriteAction(db, QStringLiteral("badDrvReg.save"), body, readBack);
}

WriteResult RemovePickerBlock(DbConnection &db, int seq, const QString &pickerId, const QString &comName,
                              const QString &userName, const QDateTime &now) {
  // Text and time are fixed before the write, so that the read-back can look for the same line.
  const QString log = QStringLiteral("차단삭제:") + comName + QLatin1Char('-') + userName;
  const QDateTime at = wholeSecond(now);
  return RunWriteAction(
      db, QStringLiteral("badDrvReg.delete"),
      [&](WriteTransaction &tx) {
        int rows = 0;
        // The order of the two statements matters: the history line is written only after the
        // delete has removed a row, so a block that is already gone leaves no false entry. The row
        // is found by seq alone; the picker id serves the history.
        return tx.exec(QStringLiteral("DELETE FROM q_kmc_picker_block WHERE seq = ?"), {seq}, &rows) && rows > 0 &&
               tx.exec(QStringLiteral("INSERT INTO q_kmc_picker_block_history (logdate, pickerid, logmemo)"
                                      " VALUES (?, ?, ?)"),
                       {at, pickerId, log});
      },
      [&](DbConnection &c) { return logLineThere(c, pickerId, at, log); });
}

}  // namespace drav
