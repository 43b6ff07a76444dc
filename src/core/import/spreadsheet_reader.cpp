/*
 * Reads the rows of one worksheet of an .xlsx or .xls workbook as lists of cell texts. open()
 * chooses a source by the file's first bytes, and nextRows() then pulls rows from it in batches
 * until atEnd(). The xlsx source unpacks the members it needs into memory and parses the sheet as
 * a stream, building rows only as they are asked for; the xls source fetches cell by cell through
 * FreeXL. Damage found while reading drops the source, which also makes atEnd() true, so a caller
 * has to look at error() to tell a damaged file from a finished one.
 */
#include "core/import/spreadsheet_reader.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <freexl.h>
#include <unzip.h>

namespace drav {

// One kind of workbook: hands out the rows of its sheet.
class SpreadsheetReader::Source {
 public:
  // Sources are destroyed through this base, and XlsSource has a library handle to close.
  virtual ~Source() = default;
  // An xlsx source gives -1 when the sheet states no used range.
  virtual int rowCount() const = 0;
  // Appends up to `count` rows; false with `error` when the sheet turns out damaged.
  virtual bool read(int count, QList<QStringList> &rows, QString &error) = 0;
  // An xlsx source learns of its end only by reading past the last row, so this can still be false
  // when a last read adds nothing.
  virtual bool atEnd() const = 0;
};

namespace {

const QString kDamaged = QStringLiteral("엑셀 파일이 손상되었습니다.");

// "BA12" -> 52 (0-based column); -1 when the reference has no letters.
int columnOf(QStringView ref) {
  // Base 26 with A as 1: B gives 2, then A gives 2 * 26 + 1 = 53, and the final minus 1 makes 52.
  // Only capital letters count.
  int col = 0;
  int letters = 0;
  for (QChar c : ref) {
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
      col = col * 26 + (c.unicode() - 'A' + 1);
      ++letters;
    } else {
      break;
    }
  }
  return letters ? col - 1 : -1;
}

// "BA12" -> 12; 0 when there is no row number.
int rowOf(QStringView ref) {
  int i = 0;
  while (i < ref.size() && ref[i].isLetter()) ++i;
  return ref.mid(i).toInt();
}

// The last row of a used range "A1:BA4" (or "A1").
int lastRowOfRange(const QString &range) {
  const qsizetype colon = range.indexOf(QLatin1Char(':'));
  return rowOf(colon < 0 ? QStringView(range) : QStringView(range).mid(colon + 1));
}

// A workbook member read whole; false when it is missing or damaged (a bad checksum, a cut file).
bool readMember(unzFile zip, const QString &name, QByteArray &out) {
  // The 2 makes the name lookup ignore case.
  if (unzLocateFile(zip, name.toUtf8().constData(), 2) != UNZ_OK) return false;
  if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
  out.clear();
  char buf[65536];
  int n = 0;
  while ((n = unzReadCurrentFile(zip, buf, sizeof buf)) > 0) out.append(buf, n);
  // minizip reports a wrong checksum only when the member is closed, so this result counts as much
  // as n, which is negative after a read error.
  const int closed = unzCloseCurrentFile(zip);
  return n == 0 && closed == UNZ_OK;
}

// The text of an <si> or <is> element the reader stands on: its <t>, or the <t> of each of its
// runs (phonetic runs left out); the reader ends on the element's end.
QString stringItem(QXmlStreamReader &xml) {
  QString text;
  // Counts open elements, starting with the one the reader stands on. Reading a text or skipping
  // an element consumes its end tag too, so only wrappers such as a run raise the depth. Two runs
  // "ab" and "c" give "abc".
  int depth = 1;
  while (depth > 0 && !xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == QLatin1String("t"))
        text += xml.readElementText();
      else if (xml.name() == QLatin1String("rPh"))
        xml.skipCurrentElement();
      else
        ++depth;
    } else if (xml.isEndElement()) {
      --depth;
    }
  }
  return text;
}

// Turns a relationship target into a member name, which has no leading slash. With base "xl",
// "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml" and "../a.xml" becomes "a.xml"; a
// target starting with a slash ignores the base.
QString resolvePath(const QString &base, const QString &target) {
  if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
  QStringList parts = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString &p : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (p == QLatin1String("..")) {
      if (!parts.isEmpty()) parts.removeLast();
    } else if (p != QLatin1String(".")) {
      parts << p;
    }
  }
  return parts.join(QLatin1Char('/'));
}

// Between calls xml_ rests inside the sheet data, after the last row read, so each read() carries
// on where the previous one stopped. open() has to succeed first, since it brings the reader
// there.
class XlsxSource : public SpreadsheetReader::Source {
 public:
  bool open(const QString &path, QString &error) {
    unzFile zip = unzOpen(QFile::encodeName(path).constData());
    if (!zip) {
      error = kDamaged;
      return false;
    }
    QByteArray workbook, rels, strings;
    // Both parts are needed: the workbook names the sheet only by an id, and the relationships
    // give the member behind that id.
    const bool ok = readMember(zip, QStringLiteral("xl/workbook.xml"), workbook) &&
                    readMember(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), rels);
    QString sheetPath;
    if (ok) sheetPath = activeSheetPath(workbook, rels);
    bool sheetOk = ok && !sheetPath.isEmpty() && readMember(zip, sheetPath, sheet_);
    // Shared strings are optional (a sheet of numbers has none), but a damaged part is not.
    if (sheetOk && unzLocateFile(zip, "xl/sharedStrings.xml", 2) == UNZ_OK)
      sheetOk = readMember(zip, QStringLiteral("xl/sharedStrings.xml"), strings) && readStrings(strings);
    // All that is needed is in memory by now, so the archive is closed here for success and
    // failure alike.
    unzClose(zip);
    if (!sheetOk) {
      error = kDamaged;
      return false;
    }
    xml_.addData(sheet_);
    // Up to <sheetData>, reading the used range on the way.
    while (!xml_.atEnd()) {
      xml_.readNext();
      if (!xml_.isStartElement()) continue;
      if (xml_.name() == QLatin1String("dimension")) {
        // This is the range the file claims, not a count of rows found.
        rowCount_ = lastRowOfRange(xml_.attributes().value(QLatin1String("ref")).toString());
      } else if (xml_.name() == QLatin1String("sheetData")) {
        return true;
      }
    }
    if (xml_.hasError()) {
      error = kDamaged;
      return false;
    }
    done_ = true;  // a sheet without data
    return true;
  }

  int rowCount() const override { return rowCount_; }

  bool read(int count, QList<QStringList> &rows, QString &error) override {
    // The limit applies to the whole list, so rows has to arrive empty, as nextRows() passes it.
    while (rows.size() < count) {
      if (!pending_.isEmpty()) {
        rows << pending_.takeFirst();
        continue;
      }
      if (done_) break;
      // False means either the end of the sheet data or broken XML; only hasError() tells them
      // apart.
      if (!xml_.readNextStartElement()) {
        done_ = true;
        if (xml_.hasError()) {
          error = kDamaged;
          return false;
        }
        continue;
      }
      if (xml_.name() != QLatin1String("row")) {
        xml_.skipCurrentElement();
        continue;
      }
      // Row numbers only move forward. A missing, repeated or smaller number becomes the next one:
      // after row 5, a row marked 3 counts as 6. After row 2, a row marked 5 first queues two
      // empty rows for 3 and 4.
      int number = xml_.attributes().value(QLatin1String("r")).toInt();
      if (number <= lastRow_) number = lastRow_ + 1;
      // A row that the file skips (nothing in it) is handed out empty, so that row numbers hold.
      for (int r = lastRow_ + 1; r < number; ++r) pending_ << QStringList();
      pending_ << readRow();
      lastRow_ = number;
      if (xml_.hasError()) {
        done_ = true;
        // The row just read may be cut short, so it is dropped along with the empty rows queued
        // before it. Rows already moved to the result stay.
        pending_.clear();
        error = kDamaged;
        return false;
      }
    }
    return true;
  }
  bool atEnd() const override { return done_ && pending_.isEmpty(); }

 private:
  // Finds the sheet in two steps: activeTab picks a position among the sheets in workbook order,
  // and that sheet's relationship id leads to its target. Empty when either step fails.
  QString activeSheetPath(const QByteArray &workbook, const QByteArray &rels) {
    QXmlStreamReader wb(workbook);
    int active = 0;
    QStringList ids;
    while (!wb.atEnd()) {
      wb.readNext();
      if (!wb.isStartElement()) continue;
      if (wb.name() == QLatin1String("workbookView")) {
        active = wb.attributes().value(QLatin1String("activeTab")).toInt();
      } else if (wb.name() == QLatin1String("sheet")) {
        // name() is the attribute's name without its prefix, so "r:id" matches whatever prefix the
        // file uses, while "sheetId" does not.
        for (const QXmlStreamAttribute &a : wb.attributes())
          if (a.name() == QLatin1String("id")) ids << a.value().toString();
      }
    }
    if (wb.hasError() || ids.isEmpty()) return {};
    // A missing activeTab reads as 0, and a position past the list falls back to the first sheet.
    const QString id = ids.value(active, ids.first());
    QXmlStreamReader rel(rels);
    while (!rel.atEnd()) {
      rel.readNext();
      if (rel.isStartElement() && rel.name() == QLatin1String("Relationship") &&
          rel.attributes().value(QLatin1String("Id")) == id)
        return resolvePath(QStringLiteral("xl"), rel.attributes().value(QLatin1String("Target")).toString());
    }
    return {};
  }

  // Cells refer to these texts by position, so an empty string has to take its place in the list
  // too.
  bool readStrings(const QByteArray &data) {
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement() && xml.name() == QLatin1String("si")) strings_ << stringItem(xml);
    }
    return !xml.hasError();
  }

  // The cells of the <row> the reader stands on, up to its end element.
  QStringList readRow() {
    QStringList cells;
    while (xml_.readNextStartElement()) {
      if (xml_.name() != QLatin1String("c")) {
        xml_.skipCurrentElement();
        continue;
      }
      const QString ref = xml_.attributes().value(QLatin1String("r")).toString();
      const QString type = xml_.attributes().value(QLatin1String("t")).toString();
      // A cell without a usable reference goes right after the last one read.
      int col = ref.isEmpty() ? int(cells.size()) : columnOf(ref);
      if (col < 0) col = int(cells.size());
      QString text;
      while (xml_.readNextStartElement()) {
        if (xml_.name() == QLatin1String("v")) {
          // The value is taken as stored, with no cell format applied: a date held as a number
          // stays that number.
          text = xml_.readElementText();
        } else if (xml_.name() == QLatin1String("is")) {
          text = stringItem(xml_);
        } else {
          xml_.skipCurrentElement();  // the formula
        }
      }
      // For this type the value is a position in the shared strings; one outside the list gives an
      // empty text.
      if (type == QLatin1String("s")) text = strings_.value(text.toInt());
      while (cells.size() < col) cells << QString();
      // Skipped columns were just filled with empty texts: after A1 alone, D1 adds two of them and
      // lands at index 3. A reference to a column already present overwrites it.
      if (cells.size() == col)
        cells << text;
      else
        cells[col] = text;
    }
    return cells;
  }

  QByteArray sheet_;
  QStringList strings_;
  QXmlStreamReader xml_;
  int rowCount_ = -1;
  // Number of the last row queued, counted from 1 as in the file; 0 before the first.
  int lastRow_ = 0;
  QList<QStringList> pending_;
  bool done_ = false;
};

class XlsSource : public SpreadsheetReader::Source {
 public:
  ~XlsSource() override {
    // Also runs when open() failed after the handle was obtained.
    if (handle_) freexl_close(handle_);
  }
  bool open(const QString &path, QString &error) {
    if (freexl_open(QFile::encodeName(path).constData(), &handle_) != FREEXL_OK) {
      error = kDamaged;
      return false;
    }
    unsigned short columns = 0;
    // The dimensions and cell values FreeXL returns are those of the selected sheet, so the
    // selection comes first. Index 0 is the first sheet.
    if (freexl_select_active_worksheet(handle_, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle_, &rows_, &columns) != FREEXL_OK) {
      error = kDamaged;
      return false;
    }
    columns_ = columns;
    return true;
  }
  int rowCount() const override { return int(rows_); }
  bool atEnd() const override { return next_ >= rows_; }
  bool read(int count, QList<QStringList> &rows, QString &error) override {
    for (int n = 0; n < count && next_ < rows_; ++n, ++next_) {
      // Rows are read across the sheet's full width, then the empty tail is cut: "a", "", "b", "",
      // "" keeps three cells. A blank row stays as an empty list, so row positions hold.
      QStringList cells;
      for (unsigned short c = 0; c < columns_; ++c) {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle_, next_, c, &v) != FREEXL_OK) {
          error = kDamaged;
          // Moves to the end, so atEnd() is true after damage; the unfinished row is not handed
          // out.
          next_ = rows_;
          return false;
        }
        cells << text(v);
      }
      while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
      rows << cells;
    }
    return true;
  }

 private:
  static QString text(const FreeXL_CellValue &v) {
    switch (v.type) {
      case FREEXL_CELL_INT: return QString::number(v.value.int_value);
      case FREEXL_CELL_DOUBLE: {
        const double d = v.value.double_value;
        // A whole number such as 12.0 gives "12". Others get up to 15 significant digits, so a sum
        // stored as 0.30000000000000004 gives "0.3".
        if (d == double(qint64(d)) && d < 1e15 && d > -1e15) return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
      }
      case FREEXL_CELL_TEXT:
      case FREEXL_CELL_SST_TEXT:
      case FREEXL_CELL_DATE:
      case FREEXL_CELL_DATETIME:
      case FREEXL_CELL_TIME: return QString::fromUtf8(v.value.text_value);
      default: return {};
    }
  }
  const void *handle_ = nullptr;
  unsigned int rows_ = 0;
  unsigned short columns_ = 0;
  unsigned int next_ = 0;
};

}  // namespace

// Defined below Source because code that destroys one needs its complete type.
SpreadsheetReader::SpreadsheetReader() = default;
SpreadsheetReader::~SpreadsheetReader() = default;

bool SpreadsheetReader::open(const QString &path) {
  // A failed open leaves the reader empty, even if another file was open before: rowCount() is 0
  // and atEnd() is true.
  source_.reset();
  error_.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error_ = QStringLiteral("파일을 열 수 없습니다.");
    return false;
  }
  const QByteArray head = file.read(8);
  file.close();
  // The signature decides, not the extension: a zip archive goes to the xlsx source, a compound
  // document to the xls source. A file shorter than four bytes matches neither.
  if (head.startsWith("PK\x03\x04")) {
    auto x = std::make_unique<XlsxSource>();
    // The source is handed over only once it has opened, so source_ never holds a half-opened one.
    if (!x->open(path, error_)) return false;
    source_ = std::move(x);
  } else if (head.startsWith("\xD0\xCF\x11\xE0")) {
    auto x = std::make_unique<XlsSource>();
    if (!x->open(path, error_)) return false;
    source_ = std::move(x);
  } else {
    error_ = QStringLiteral("엑셀 파일 형식이 아닙니다.");
    return false;
  }
  return true;
}

int SpreadsheetReader::rowCount() const { return source_ ? source_->rowCount() : 0; }

bool SpreadsheetReader::atEnd() const { return !source_ || source_->atEnd(); }

QList<QStringList> SpreadsheetReader::nextRows(int count) {
  QList<QStringList> rows;
  if (!source_ || count <= 0) return rows;
  // Rows read before the damage are still returned, so a filled list alone is no sign of success.
  if (!source_->read(count, rows, error_)) source_.reset();
  return rows;
}

QString SpreadsheetReader::error() const { return error_; }

bool SpreadsheetReader::ReadAll(const QString &path, QList<QStringList> &rows, QString *error) {
  SpreadsheetReader reader;
  rows.clear();
  bool ok = reader.open(path);
  while (ok && !reader.atEnd()) {
    rows += reader.nextRows(500);
    // An empty error text is the only sign of success here, so a source that returns false from
    // read() has to set one. On failure, rows keeps what was read up to then.
    ok = reader.error().isEmpty();
  }
  if (error) *error = reader.error();
  return ok;
}

}  // namespace drav
