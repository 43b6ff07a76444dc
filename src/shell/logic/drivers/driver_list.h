#pragma once
// The driver list of the main window's left panel: the request to the dispatch server's driver
// service ("@8;" with the filters), the rows of its reply (one driver a line, 22 fields), their
// vehicle kinds, sort keys and counters, and the model the grid shows with its colours.
#include "core/codes/code_tables.h"
#include "shell/logic/board/board_counters.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace drav {

// Columns of the driver grid (cxGrid_Drv0TableView1).
enum DriverListColumn {
  kDrvNo,
  kDrvIdx,
  kDrvName,
  kDrvRun,
  kDrvCount,
  kDrvPlace,
  kDrvCarName,
  kDrvPhone,
  kDrvAmount,
  kDrvCharge,
  kDrvPoint,
  kDrvNow,
  kDrvFno,
  kDrvArea,
  kDrvPdaNo,
  kDrvCompany,
  kDrvComKey,
  kDrvAutoLock,
  kDrvGroup,
  kDrvCar,
  kDrvLon,
  kDrvLat,
  kDrvSortKey,
  kDrvColumnCount
};
extern const std::array<QString, kDrvColumnCount> kDriverListHeaders;
bool DriverListColumnHidden(int column);

// Items of the driver-state box and what each sends.
extern const QStringList kDriverStateItems;  // 전체, 출근, 미출근, 퇴근, 조퇴, 강제퇴근
QString DriverStateCode(int index);
// Item k >= 1 of the driver-group box sends k - 1 with at least two digits; 전체 sends nothing.
QString DriverGroupCode(int index);
// Vehicle codes of the kind panels 오토, 차량, 지하철, 당일, 자전거.
extern const std::array<QString, 5> kVehicleKindCodes;

// Whether a board order dropped on the driver of a list row is his (direct dispatch by drag and
// drop): only a driver at work (drvnow "00") with a driver number of 100 or more ("No." not a number
// counts as 1), and only for a user with the forced-dispatch right (f_x5).
bool DriverTakesBoardOrder(const QStringList &row, bool forcedDispatchRight);

struct DriverListFilter {
  QString search;
  int stateIndex = 1;  // 출근
  int groupIndex = 0;  // 전체
  bool ownOnly = true;
  VehicleKinds kinds{};
};
// The company in view.
struct DriverListScope {
  bool allSelected = false;
  int ownRole = 0;
  int groupNo = 0;  // work group of the selected entry
  QString comKey;   // key of the selected entry
  QStringList allComKeys;
};
// The three search fields: "/" + name, "//" + text (third field), a non-zero number, anything else.
struct DriverSearchFields {
  QString name, number, third;
};
DriverSearchFields SplitDriverSearch(const QString &search);
// The request line. With no vehicle kind selected the request carries "00,01" and kinds gets
// 오토 selected.
QString DriverListRequest(const DriverListFilter &filter, const DriverListScope &scope, VehicleKinds &kinds);

// Vehicle kind of a vehicle name: 1 motorcycle, 2 car, 3 subway, 4 same-day, 5 bicycle.
int VehicleKindDigit(const QString &carName);
// The sort key: kind digit and the driver number with 8 digits, or the number as it is when it is
// not one.
QString DriverSortKey(int kind, const QString &drvNo);

struct DriverListRows {
  QVector<QStringList> rows;        // kDrvColumnCount columns each, sorted by the sort key
  std::array<int, 5> kindCounts{};  // 오토, 차량, 지하철, 당일/문서, 자전거
  int total() const;
};
// The rows of a reply (the lines before "@DataEnd"), vehicle names from the code tables `codes`;
// every line is traced under "->".
DriverListRows ReadDriverListRows(const QStringList &lines, const CodeTable &codes);

// Counter captions after a list: a kind keeps its caption when none of its drivers came back;
// "계 " is always set. sameDayLabel: "문서 " or "당일 ".
std::array<QString, 6> DriverCounterCaptions(const std::array<QString, 6> &current, const DriverListRows &rows,
                                             const QString &sameDayLabel);

// Colours of the grid (Delphi's $BBGGRR values turned into RGB).
struct DriverListColours {
  std::array<QColor, 3> text = {QColor(0x80, 0x80, 0x80), QColor(0xFF, 0, 0), QColor(0, 0x64, 0)};
};
QColor DriverTextColour(const QStringList &row, const DriverListColours &colours);
// Background of a cell; invalid for none. viewComKey: key of the selected company entry.
QColor DriverCellBackground(const QStringList &row, int column, const QString &viewComKey);

class DriverListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void setRows(QVector<QStringList> rows);
  void clear() { setRows({}); }
  const QStringList &row(int r) const { return rows_[r]; }
  // Writes a value into the row of the driver (its number, kDrvIdx), wherever a reload has put it.
  bool setDriverValue(const QString &drvNo, int column, const QString &value);
  DriverListColours colours;
  QString viewComKey;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

 private:
  QVector<QStringList> rows_;
};

}  // namespace drav
