#pragma once
// The partner platform's pickers: forcing an order onto one picker (the order's vehicle against
// the picker's, the picker's latest platform orders, what the operator is told), and the block list
// of bad pickers with its history. Plain values, no widgets.
#include "core/db/write_action.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace drav {

class DbConnection;

// ---- forced dispatch ------------------------------------------------------------------------------

// What the order asks of a vehicle (q_process_h).
struct OrderVehicle {
  QString car;       // f_car
  QString carCode;   // f_car_code
  QString box;       // f_box
  int boxCount = 0;  // f_box_count
  QString permit;    // f_pda_order_permit
};
// The question "배차확인" asks when the picker's vehicle or rack does not suit the order; empty
// when it suits.
QString PickerVehicleQuestion(const OrderVehicle &order, const QString &pickerVehicle, const QString &pickerRack);
inline const QString kPickerCheckCaption = QStringLiteral("배차확인");
// The check before a forced dispatch: reads the order's vehicle and, on a mismatch, asks `ask`.
// 1 go on, 0 declined, -1 when the order could not be read.
int CheckPickerVehicle(DbConnection &db, int orderNo, const QString &pickerVehicle, const QString &pickerRack,
                       const std::function<bool(const QString &question)> &ask);

// What the operator is told after PickerPerOrder; empty for a success.
QString PickerDispatchFailure(int result, const QString &errorCode, const QString &errorMessage);
// After a check that could not read the order.
inline const QString kPickerCheckFailed = QStringLiteral("직권배차에 실패하였습니다\r오더 또는 기사ID를 확인해 주세요");

// The picker's latest five platform orders among the older orders, newest entry date first: the
// columns "오더번호", "접수사", "운행사", "접수일자", "접수시간", "배차시간", "픽업시간", "완료시간",
// "운송수단", "출발지", "도착지", "의뢰자", "지불수단", "오더금액".
QStringList PickerOrderCaptions();
struct PickerOrders {
  bool ok = false;
  QList<QStringList> rows;
};
PickerOrders ReadPickerOrders(DbConnection &db, const QString &pickerId);

// ---- block list -----------------------------------------------------------------------------------

enum PickerBlockType { kBlockPeriod = 1, kBlockCount = 2, kBlockForever = 3 };

struct PickerBlockRow {
  int seq = 0;
  QString pickerId, pickerName, pickerTel;
  int blockType = 0;
  QDateTime startDate, endDate, blockDate;
  int blockLimit = 10;
  int blockCount = 0;
  QString comName, userName, memo;
  QString blockStatus;  // "차단" or "해제", from the database's today
};
struct PickerBlocks {
  bool ok = false;
  QList<PickerBlockRow> rows;
};
// Every block, by picker name, with its status.
PickerBlocks ReadPickerBlocks(DbConnection &db);
// The picker's block row; nullopt when there is none or the read failed (`read` tells which).
std::optional<PickerBlockRow> ReadPickerBlock(DbConnection &db, const QString &pickerId, bool *read = nullptr);
struct PickerLogLine {
  QDateTime logDate;
  QString memo;
};
struct PickerLog {
  bool ok = false;
  QList<PickerLogLine> lines;
};
// The picker's history, newest first.
PickerLog ReadPickerLog(DbConnection &db, const QString &pickerId);

// The count typed as a limit: the number, or 10 when it is none.
int BlockLimitOf(const QString &text);

struct PickerBlockSave {
  bool isNew = true;  // insert, else update the row `seq`
  int seq = 0;
  QString pickerId, pickerName, pickerTel;
  int blockType = kBlockPeriod;
  QDateTime start, end;
  int limit = 10;
  QString memo;
  bool resetCount = false;  // an update also sets blockcount 0
  // the operator
  int grpNo = 0;
  QString comNo, comsNo, userId, userName, comName;
  QDateTime now;
};
// The history line of a save: "신규등록-…" or "수정-…" with the period or the count, the company
// and the user; empty for a permanent block, which writes none.
QString PickerBlockLogText(const PickerBlockSave &save);
// Writes the block row and its history line in one transaction; the line only goes in with the
// row (an update that finds no row stores nothing).
WriteResult SavePickerBlock(DbConnection &db, const PickerBlockSave &save);
// Deletes the block row and logs "차단삭제:" + company + "-" + user, in one transaction.
WriteResult RemovePickerBlock(DbConnection &db, int seq, const QString &pickerId, const QString &comName,
                              const QString &userName, const QDateTime &now);

}  // namespace drav
