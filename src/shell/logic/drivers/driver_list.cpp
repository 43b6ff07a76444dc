/*
 * Builds the driver-list request from the filters, turns the reply lines into counted and sorted
 * rows, and tells the grid what text, colour and order to show. The request and the counters share
 * one order of vehicle kinds, so a kind's position means the same on the way out and on the way
 * back. A reply line gets its vehicle name first, then its kind, then its sort key, because each
 * is derived from the one before. Rows are plain string lists addressed by DriverListColumn, so
 * reply, headers, colours and sorting all depend on that enum's order.
 */
#include "shell/logic/drivers/driver_list.h"

#include "core/codes/code_tables.h"
#include "core/db/sql_trace.h"
#include "core/text/bgr_color.h"
#include "core/text/text_helpers.h"
#include "shell/logic/dispatch/line_client.h"

#include <algorithm>

namespace drav {

// Must stay in the order of DriverListColumn, because headerData picks the caption by section
// number.
const std::array<QString, kDrvColumnCount> kDriverListHeaders = {
    QStringLiteral("번호"),  QStringLiteral("No."),      QStringLiteral("기사명"),   QStringLiteral("RUN"),
    QStringLiteral("건"),    QStringLiteral("현재위치"), QStringLiteral("차종"),     QStringLiteral("전화번호"),
    QStringLiteral("금액"),  QStringLiteral("충전금"),   QStringLiteral("point"),    QStringLiteral("drvnow"),
    QStringLiteral("fno"),   QStringLiteral("area"),     QStringLiteral("pdano"),    QStringLiteral("소속사"),
    QStringLiteral("comcd"), QStringLiteral("autolock"), QStringLiteral("drvgroup"), QStringLiteral("car"),
    QStringLiteral("lon"),   QStringLiteral("lat"),      QStringLiteral("sortkey")};

// Hidden columns still carry data: the colours read kDrvNow and kDrvComKey, the vehicle name comes
// from kDrvCar, and the initial order from kDrvSortKey.
bool DriverListColumnHidden(int c) {
  switch (c) {
    case kDrvIdx:
    case kDrvPoint:
    case kDrvNow:
    case kDrvFno:
    case kDrvArea:
    case kDrvPdaNo:
    case kDrvComKey:
    case kDrvAutoLock:
    case kDrvGroup:
    case kDrvCar:
    case kDrvLon:
    case kDrvLat:
    case kDrvSortKey: return true;
    default: return false;
  }
}

// The position of an item decides its code in DriverStateCode, so reordering the list changes what
// is requested.
const QStringList kDriverStateItems = {QStringLiteral("전체"), QStringLiteral("출근"), QStringLiteral("미출근"),
                                       QStringLiteral("퇴근"), QStringLiteral("조퇴"), QStringLiteral("강제퇴근")};

QString DriverStateCode(int index) {
  // Item 0 and positions outside the list give an empty code.
  if (index <= 0 || index >= kDriverStateItems.size()) return {};
  // Item 1 becomes "00" and item 5 becomes "04".
  return QStringLiteral("%1").arg(index - 1, 2, 10, QLatin1Char('0'));
}

QString DriverGroupCode(int index) {
  if (index <= 0) return {};
  return QStringLiteral("%1").arg(index - 1, 2, 10, QLatin1Char('0'));
}

// Indexed in step with VehicleKinds. One panel may stand for several codes: panels 0 and 2
// together send "00,01,03".
const std::array<QString, 5> kVehicleKindCodes = {QStringLiteral("00,01"), QStringLiteral("02,06"),
                                                  QStringLiteral("03"), QStringLiteral("04,07,08"),
                                                  QStringLiteral("05")};

DriverSearchFields SplitDriverSearch(const QString &search) {
  const QString s = search.trimmed();
  DriverSearchFields f;
  bool number = false;
  // Empty text, mixed text and numbers too large for 64 bits fail here and end up as a name.
  const qint64 n = s.toLongLong(&number);
  // "//" has to be tested before "/", since it begins with the same character. "//abc" fills third
  // with "abc", "/123" searches for the name "123", "123" for the number, and "0" for the name
  // "0".
  if (s.startsWith(QLatin1String("//")))
    f.third = s.mid(2).trimmed();
  else if (s.startsWith(QLatin1Char('/')))
    f.name = s.mid(1).trimmed();
  else if (number && n != 0)
    f.number = s;
  else
    f.name = s;
  return f;
}

QString DriverListRequest(const DriverListFilter &filter, const DriverListScope &scope, VehicleKinds &kinds) {
  const DriverSearchFields search = SplitDriverSearch(filter.search);
  QString company;
  QString kind = QStringLiteral("2");
  // A single selected entry sends its own key with kind "2". With all selected, the role decides:
  // 0 sends "*", 1 the negated group number, 3 the joined member keys, and other roles leave the
  // company empty.
  if (scope.allSelected) {
    if (scope.ownRole == 0) {
      company = QStringLiteral("*");
      kind = QStringLiteral("0");
    } else if (scope.ownRole == 1) {
      // Group 12 is sent as "-12", which sets it apart from a company key.
      company = QLatin1Char('-') + QString::number(scope.groupNo);
      kind = QStringLiteral("1");
    } else if (scope.ownRole == 3) {
      company = scope.allComKeys.join(QLatin1Char(','));
    }
  } else {
    company = scope.comKey;
  }
  kinds = filter.kinds;
  QStringList vehicles;
  for (size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i]) vehicles << kVehicleKindCodes[i];
  // The fallback is written to kinds as well, so the caller's panels can show what was really
  // requested; filter itself is not changed.
  if (vehicles.isEmpty()) {
    vehicles << kVehicleKindCodes[0];
    kinds[0] = true;
  }
  // The fields are positional, so an unused filter still sends its empty field.
  return BuildRequestLine(QStringLiteral("8"), {search.name, search.number, search.third, company,
                                                DriverStateCode(filter.stateIndex), DriverGroupCode(filter.groupIndex),
                                                QString::number(scope.groupNo), vehicles.join(QLatin1Char(',')),
                                                filter.ownOnly ? QStringLiteral("1") : QStringLiteral("0"), kind});
}

// Only the first two characters count. Unknown and empty names fall to 2, so the result stays
// within 1 to 5, which ReadDriverListRows needs for its counter index.
int VehicleKindDigit(const QString &carName) {
  const QString p = carName.left(2);
  if (p == QStringLiteral("오토") || p == QStringLiteral("짐받")) return 1;
  if (p == QStringLiteral("지하")) return 3;
  if (p == QStringLiteral("당일") || p == QStringLiteral("사내") || p == QStringLiteral("심부")) return 4;
  if (p == QStringLiteral("자전")) return 5;
  return 2;
}

QString DriverSortKey(int kind, const QString &drvNo) {
  bool ok = false;
  const qint64 n = drvNo.trimmed().toLongLong(&ok);
  // Padding lets a text comparison order numbers correctly: kind 2 with driver 123 gives
  // "200000123", ahead of "200001000". Eight digits is a minimum width, so longer numbers are not
  // cut.
  return QString::number(kind) + (ok ? QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) : drvNo);
}

int DriverListRows::total() const {
  int t = 0;
  for (int n : kindCounts) t += n;
  return t;
}

DriverListRows ReadDriverListRows(const QStringList &lines, const CodeTable &codes) {
  DriverListRows out;
  out.rows.reserve(lines.size());
  for (const QString &line : lines) {
    SqlTrace(QStringLiteral("->"), line);
    QStringList row;
    // Columns kDrvNo to kDrvLat are the 22 reply fields; the key appended below lands on
    // kDrvSortKey only if the row has exactly that length.
    SplitReplyFields(line, 22, row);
    const QString car = row[kDrvCar];
    // Replaces the reply's own text in this column. A code such as "0203" is looked up as "02" and
    // "03".
    row[kDrvCarName] = CarTypeName(codes, car.left(2), car.mid(2, 2));
    const int kind = VehicleKindDigit(row[kDrvCarName]);
    ++out.kindCounts[kind - 1];
    row << DriverSortKey(kind, row[kDrvNo]);
    out.rows << row;
  }
  // Orders by kind and then by number; rows with equal keys keep the order of the reply.
  std::stable_sort(out.rows.begin(), out.rows.end(),
                   [](const QStringList &a, const QStringList &b) { return a[kDrvSortKey] < b[kDrvSortKey]; });
  return out;
}

std::array<QString, 6> DriverCounterCaptions(const std::array<QString, 6> &current, const DriverListRows &rows,
                                             const QString &sameDayLabel) {
  // The fourth label is empty because the caller supplies it as sameDayLabel.
  static const std::array<QString, 5> labels = {QStringLiteral("오토 "), QStringLiteral("차량 "),
                                                QStringLiteral("지하철 "), QString(), QStringLiteral("자전거 ")};
  std::array<QString, 6> out = current;
  // With counts 3, 0, 0, 2, 0 only captions 0 and 3 are rewritten, and the total reads 5.
  for (int i = 0; i < 5; ++i)
    if (rows.kindCounts[i] > 0) out[i] = (i == 3 ? sameDayLabel : labels[i]) + QString::number(rows.kindCounts[i]);
  out[5] = QStringLiteral("계 ") + QString::number(rows.total());
  return out;
}

QColor DriverTextColour(const QStringList &row, const DriverListColours &colours) {
  // Drivers not in state "00" get the first colour whatever their run count; the others are split
  // by whether they have runs. A missing or non-numeric count reads as 0.
  if (row.value(kDrvNow).trimmed() != QLatin1String("00")) return colours.text[0];
  return row.value(kDrvRun).trimmed().toInt() > 0 ? colours.text[1] : colours.text[2];
}

QColor DriverCellBackground(const QStringList &row, int column, const QString &viewComKey) {
  switch (column) {
    // White marks a driver of the company in view, light green one of another company.
    case kDrvNo: return row.value(kDrvComKey).trimmed() == viewComKey ? QColor(Qt::white) : BgrColor(0xD7FFD7);
    case kDrvName: return BgrColor(0xA6FFFF);
    case kDrvRun: {
      // Bands: up to 0 white, 1 and 2 light green, 3 and 4 light yellow, 5 and more light orange.
      const int run = row.value(kDrvRun).trimmed().toInt();
      if (run <= 0) return QColor(Qt::white);
      if (run <= 2) return BgrColor(0xBBFFBB);
      if (run <= 4) return BgrColor(0xA6FFFF);
      return BgrColor(0xB0C8FF);
    }
    case kDrvCarName: {
      const QString car = row.value(kDrvCarName).trimmed();
      if (car == QStringLiteral("오토바이") || car == QStringLiteral("짐받이")) return BgrColor(0xC4FFFF);
      if (car == QStringLiteral("지하철")) return BgrColor(0xFFE7B3);
      if (car == QStringLiteral("당일")) return BgrColor(0xD9FFD9);
      if (car == QStringLiteral("자전거")) return BgrColor(0xE0E4E7);
      return BgrColor(0xDACCDD);
    }
    // An invalid colour, which data() turns into "no background".
    default: return {};
  }
}

void DriverListModel::setRows(QVector<QStringList> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

// Changes the first matching row only and returns false when there is none. The rows are not
// sorted again.
bool DriverListModel::setDriverValue(const QString &drvNo, int column, const QString &value) {
  for (int r = 0; r < rows_.size(); ++r) {
    if (rows_[r].value(kDrvIdx).trimmed() != drvNo || column < 0 || column >= rows_[r].size()) continue;
    rows_[r][column] = value;
    // The whole row is announced, since a new state or run count changes the text colour of every
    // cell in it.
    emit dataChanged(index(r, 0), index(r, columnCount() - 1));
    return true;
  }
  return false;
}

int DriverListModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}
int DriverListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : kDrvColumnCount; }

QVariant DriverListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const QStringList &r = rows_[index.row()];
  switch (role) {
    case Qt::DisplayRole: return r.value(index.column());
    case Qt::ForegroundRole: return DriverTextColour(r, colours);
    case Qt::BackgroundRole: {
      const QColor c = DriverCellBackground(r, index.column(), viewComKey);
      // An empty variant leaves the cell to the view's default background.
      return c.isValid() ? QVariant(c) : QVariant();
    }
    default: return {};
  }
}

QVariant DriverListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kDrvColumnCount)
    return kDriverListHeaders[section];
  return QAbstractTableModel::headerData(section, orientation, role);
}

void DriverListModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= kDrvColumnCount) return;
  emit layoutAboutToBeChanged();
  // Numbers compare as numbers, other texts as texts.
  std::stable_sort(rows_.begin(), rows_.end(), [column, order](const QStringList &a, const QStringList &b) {
    bool okA = false, okB = false;
    const double x = a[column].trimmed().toDouble(&okA), y = b[column].trimmed().toDouble(&okB);
    // As numbers 9 comes before 10, as texts after it. The sort key is always compared as text,
    // which matches the order made by ReadDriverListRows.
    const bool less = okA && okB && column != kDrvSortKey ? x < y : a[column] < b[column];
    // Descending swaps the operands instead of negating less: equal values must give false in both
    // directions, or the comparison would not be a valid strict ordering.
    const bool greater = okA && okB && column != kDrvSortKey ? y < x : b[column] < a[column];
    return order == Qt::AscendingOrder ? less : greater;
  });
  emit layoutChanged();
}

bool DriverTakesBoardOrder(const QStringList &row, bool forcedDispatchRight) {
  if (!forcedDispatchRight || row.size() <= kDrvNow) return false;
  bool numeric = false;
  int drvNo = row.value(kDrvIdx).trimmed().toInt(&numeric);
  // 1 lies below the limit of 100, so such a row is refused.
  if (!numeric) drvNo = 1;
  return row.value(kDrvNow).trimmed() == QLatin1String("00") && drvNo >= 100;
}

}  // namespace drav
