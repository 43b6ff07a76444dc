#pragma once
// The order list of one customer ("Excel 접수"): each row names the start (a customer of the
// company selected in the main window), the destination, a request and a vehicle; a row whose
// start is a known customer is taken in as a not-dispatched order of that company.
// [Imports] StartCustomerBypass (default "8157"): the company code whose rows name their start as
// a place only; such a row is taken in without a customer.
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

namespace drav {

class DbConnection;
class Settings;

inline const QString kKeyStartCustomerBypass = QStringLiteral("Imports/StartCustomerBypass");
QString &StartCustomerBypassCompany();  // read at start; "8157" until then
void LoadStartCustomerBypass(const Settings &settings);

struct ExcelOrderRow {
  QString result;  // "결과"
  int seq = 0;     // "순번"
  QString start, destName, destTel, destHp, destAddress, request, car;
  int save = 0;  // 0 read, 1 taken in, -1 refused
  int custNo = 0;
  int orderNo = 0;
};

// The company the rows go to: the one selected in the main window.
struct ExcelOrderCompany {
  int grpNo = 0;
  QString comNo, comsNo, comNm;
};

// A row from columns A to G, "대기", numbered `seq`.
ExcelOrderRow ExcelOrderRowFromCells(const QStringList &cells, int seq);
// The first data row: 2 with a title row, else 1.
inline int ExcelOrderFirstRow(bool titleRow) { return titleRow ? 2 : 1; }
inline constexpr int kExcelOrderLastRow = 99999;

// "번개퀵서비스 로 접수 됩니다. 진행하시겠습니까?"
QString ExcelOrderQuestion(const QString &comNm);

// The start customer of a row among the customers of the company and branch (the names as for the
// return pickups: the one customer of that name, else the one person in charge); 0 when there is
// not exactly one.
int FindStartCustomer(DbConnection &db, const ExcelOrderCompany &company, const QString &start);

// Checks the row's start: known (or the bypass company's place), true; else "출발지점을 알수없음"
// and save -1.
bool CheckExcelOrderRow(DbConnection &db, const ExcelOrderCompany &company, const QString &bypassCompany,
                        ExcelOrderRow &row);

// Takes the row in as a not-dispatched order ("05", "00", "미배차") of the company, numbered by
// GetNextOrderNo, in one write action: the start customer's data at the start, the destination's
// name, phones and address, the request in f_etc, the vehicle by its name (motorcycle when the name
// is not known). True (save 1) when it is stored.
bool InsertExcelOrder(DbConnection &db, const ExcelOrderCompany &company, ExcelOrderRow &row);

// Checks and takes in every row, first to last, looking at `cancel` between rows.
void SendExcelOrderRows(DbConnection &db, const ExcelOrderCompany &company, const QString &bypassCompany,
                        QVector<ExcelOrderRow> &rows, const std::atomic<bool> &cancel,
                        const std::function<void(int index)> &progress = {});

}  // namespace drav
