#pragma once
// Reads the cell texts of a workbook for the imports: the active sheet of an .xlsx workbook, the
// first sheet of an .xls workbook (the kind is told by the file's content, not its name). Texts are
// as the sheet holds them: shared and inline strings, numbers as written in the file (.xls: whole
// numbers without a fraction). Rows come in blocks, so that a caller can show progress and stop
// between blocks; row n of the sheet is the n-th row handed out (empty rows included), each row a
// list of its cells from column A, empty cells as "".
//   SpreadsheetReader r;
//   if (!r.open(path)) show(r.error());
//   while (!r.atEnd()) { const auto rows = r.nextRows(200); ... }
//   if (!r.error().isEmpty()) show(r.error());   // a damaged sheet: the rows so far stand
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace drav {

class SpreadsheetReader {
 public:
  SpreadsheetReader();
  ~SpreadsheetReader();
  SpreadsheetReader(const SpreadsheetReader &) = delete;
  SpreadsheetReader &operator=(const SpreadsheetReader &) = delete;

  // Opens the workbook and its sheet; false with the reason in error() when the file is missing,
  // not a workbook or damaged.
  bool open(const QString &path);
  // The sheet's rows as its used range gives them; -1 when the sheet does not say.
  int rowCount() const;
  // The next rows, at most `count`; none at the end. A sheet found damaged on the way ends the
  // reading with the reason in error().
  QList<QStringList> nextRows(int count);
  bool atEnd() const;
  // Why the workbook could not be read; "" while all is well.
  QString error() const;

  // The whole sheet at once (tests, small sheets); false with the reason when it fails.
  static bool ReadAll(const QString &path, QList<QStringList> &rows, QString *error = nullptr);

  class Source;

 private:
  std::unique_ptr<Source> source_;
  QString error_;
};

}  // namespace drav
