#pragma once
// The bulk generation of base fees, without widgets: the dongs of the area trees and their ticks,
// the work list's rows and amount rules, generating every origin x destination pair within the
// limits, loading the work list from a fee sheet, the registration's time window on the server's
// clock, and registering the rows through svr_insert_fee_data, stoppable between rows.
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "settings/logic/std_fee_rows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

namespace drav {

class SpreadsheetReader;

// ---- areas ------------------------------------------------------------------------------------------
// One dong with its district and province (TFtoT_List).
struct FeeDong {
  QString code;      // 8 characters: district code + dong code
  QString province;  // f_add_sido
  QString district;  // f_add_gugun
  QString dong;      // f_add_dong
  QString areaText() const { return province + QLatin1Char(' ') + district; }
  FeeArea area() const { return {code, areaText(), dong}; }
};
// The names that are no dongs but order-entry markers, left out of the trees.
bool IsPseudoDong(const QString &name);
// Every dong, in district code and dong code order; ok false on a database error.
QVector<FeeDong> ReadFeeDongs(DbConnection &db, bool &ok);
// The first dong of that province and dong name (exact after trimming); nullptr when none.
const FeeDong *FindFeeDong(const QVector<FeeDong> &dongs, const QString &province, const QString &dong);

// An area tree: provinces, their districts, their dongs (pseudo-dongs left out), with ticks and
// counts. Indexes are positions in provinces() / districts / dongs.
class FeeAreaTree {
 public:
  struct District {
    QString code;  // 5 characters
    QString name;
    QVector<FeeDong> dongs;
    QVector<bool> ticked;
    int tickedCount = 0;
  };
  struct Province {
    QString code;  // 2 characters
    QString name;
    QVector<District> districts;
    int dongCount = 0;
    int tickedCount = 0;
  };
  enum class Check { None, Some, All };

  explicit FeeAreaTree(const QVector<FeeDong> &dongs = {});
  const QVector<Province> &provinces() const { return provinces_; }
  int dongCount() const { return dongCount_; }
  int tickedCount() const { return tickedCount_; }
  // A dong's tick toggles; a district's ticks all its dongs unless all are ticked, then none.
  void toggleDong(int province, int district, int dong);
  void toggleDistrict(int province, int district);
  void clear();
  Check districtCheck(int province, int district) const;
  // What a click on a node shows: its ticked and total dongs, "/" between, and the tree's ticked
  // dongs in brackets. A province node has district -1, a district node dong -1; a dong counts none
  // below it.
  QString nodeCountText(int province, int district, int dong) const;
  // The ticked dongs in tree order.
  QVector<FeeDong> tickedDongs() const;

 private:
  void setDong(int p, int d, int n, bool on);
  QVector<Province> provinces_;
  int dongCount_ = 0;
  int tickedCount_ = 0;
};

// ---- work list ----------------------------------------------------------------------------------------------
// A row of the work list: the route, the result ("", "OK", "Update", "Dupl", "Fail") and the 49
// amounts as texts (StdFee2AmountColumns order).
struct FeeWorkRow {
  FeeArea from;
  FeeArea to;
  QString result;
  QStringList amounts;
};
inline const QString kFeeResultOk = QStringLiteral("OK");
inline const QString kFeeResultUpdate = QStringLiteral("Update");
inline const QString kFeeResultDupl = QStringLiteral("Dupl");
inline const QString kFeeResultFail = QStringLiteral("Fail");
// The headers of the amounts: "오토", ..., "1톤초과", "오토(A)", ..., "1톤초과(F)".
QStringList FeeAmountHeaders();
// Seven cells take any amount and stay blank when empty (grade 0 van, grade F damas to etc); the
// other 42 take 0 to 900,000 and show "0" when empty.
bool FeeAmountCellFree(int index);
inline constexpr int kFeeAmountCellMax = 900000;
// The amount template's fields take 0 to 100,000.
inline constexpr int kFeeTemplateMax = 100000;
// A text as a whole number of won: commas dropped, anything else not a number gives 0.
int FeeAmountOf(const QString &text);

// ---- generation ------------------------------------------------------------------------------------------
enum class FeeDirection { Forward, Reverse, Both };
// Ticked origins x ticked destinations, doubled both ways.
qint64 FeePairCount(int origins, int destinations, FeeDirection direction);
// Why a generation of `pairs` onto a list of `listRows` is refused; "" when it may run.
QString FeeGenerationRefusal(qint64 pairs, int listRows);
inline const QString kFeeClearListQuestion = QStringLiteral("임시테이블을 초기화 하시겠습니까?");
// Appends every pair to `rows`, origins outer; the reverse pass swaps the lists. `stopAfterOrigin`
// is asked after each origin: true ends the generation (the rows so far stay).
void GenerateFeeRows(const QVector<FeeDong> &origins, const QVector<FeeDong> &destinations, FeeDirection direction,
                     const QStringList &amountTemplate, QVector<FeeWorkRow> &rows,
                     const std::function<bool()> &stopAfterOrigin = {});

// ---- fee sheet ----------------------------------------------------------------------------------------------
// A sheet row: origin province, origin dong, destination province, destination dong, 49 amounts.
// False when either end is not found.
bool FeeSheetRow(const QStringList &cells, const QVector<FeeDong> &dongs, FeeWorkRow &row);
struct FeeSheetCounts {
  int read = 0;
  int errors = 0;
};
QString FeeSheetCountText(const FeeSheetCounts &c);  // "Count : 3"
QString FeeSheetErrorText(const FeeSheetCounts &c);  // "Error : 0"
// Reads the next block of the sheet (the header row skipped) into `rows`; false at the end.
bool LoadFeeSheetBlock(SpreadsheetReader &reader, const QVector<FeeDong> &dongs, QVector<FeeWorkRow> &rows,
                       FeeSheetCounts &counts, bool &headerSkipped, int blockRows = 200);
// The message of a workbook that could not be read (the rows read so far stay).
QString FeeSheetUnreadableText(const QString &reason);

// ---- registration ----------------------------------------------------------------------------------------------
// 18:00 to 23:00 and 00:20 to 04:00 allowed; 23:01 to 00:19 refused for everyone; 04:01 to 17:59
// refused except on a developer workstation. `hhmm` as hour x 100 + minute.
bool FeeRegistrationAllowed(int hhmm, bool developerWorkstation);
inline const QString kFeeTimeNoticeCaption = QStringLiteral("요금생성 작업 시간 안내");
QString FeeTimeNoticeText();
QString FeeRegistrationQuestion(const QString &comNm, const QString &comsNm);
QString FeeRegistrationNote();
// "12건".
QString FeeCounterText(int n);
struct FeeRegistrationCounts {
  int added = 0;
  int updated = 0;
  int kept = 0;
  int failed = 0;
};
// Registers one row: svr_insert_fee_data opens the route, the amounts are written in the same
// transaction. The result: "OK" (new route), "Update" (existing route, replace), "Dupl" (existing
// route kept), "Fail" (any failure, nothing stored).
QString RegisterFeeRow(DbConnection &db, const FeeCompany &company, const FeeWorkRow &row, bool replace);
// Every row whose result is "" or "Fail", in order, until `stop` is set (tested between rows);
// `progress` gets the row index just done and the counts. Returns the counts.
FeeRegistrationCounts RunFeeRegistration(DbConnection &db, const FeeCompany &company, QVector<FeeWorkRow> &rows,
                                         bool replace, const std::atomic<bool> &stop,
                                         const std::function<void(int, const FeeRegistrationCounts &)> &progress = {});

// ---- look-up panel -----------------------------------------------------------------------------------------------
// The company's base fees whose origin code begins with `fromPrefix` and destination code with
// `toPrefix` (a district or province code), by origin and destination code.
ListStatement FeeLookupStatement(const FeeCompany &company, const QString &fromPrefix, const QString &toPrefix,
                                 const Dialect &dialect);

}  // namespace drav
