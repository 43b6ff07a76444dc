#include "ordercommands/logic/board/board_export.h"

#include "core/codes/code_tables.h"
#include "core/export/grid_export.h"
#include "core/session/user_rights.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "ordercommands/logic/board/command_views.h"
#include "ordercommands/logic/board/order_status_items.h"
#include "shell/logic/board/board_model.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <numeric>

namespace drav {

namespace {

constexpr int kNoDataError = 12;         // "엑셀로 전환할 데이터가 없습니다."
constexpr int kPickupMapPartBytes = 30;  // each of the split column's two extra fields
const QString kPlaceholder = QStringLiteral("-");

// Trimmed, commas dropped, every line break one blank, trimmed again; "-" when nothing is left.
// A lone CR or LF would end the file's line as CR LF does, so it goes the same way.
QString cleaned(const QString &value) {
  QString v = value.trimmed();
  v.remove(QLatin1Char(','));
  v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  v.replace(QLatin1Char('\r'), QLatin1Char(' '));
  v.replace(QLatin1Char('\n'), QLatin1Char(' '));
  v = v.trimmed();
  return v.isEmpty() ? kPlaceholder : v;
}

// A spreadsheet runs a cell beginning with =, + or @ as a formula, and one beginning with - unless
// it is a number ("-" alone, the empty cell, stays as it is).
bool runsAsFormula(const QString &cell) {
  if (cell.isEmpty()) return false;
  const QChar c = cell.front();
  if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('@')) return true;
  if (c != QLatin1Char('-') || cell.size() == 1) return false;
  static const QRegularExpression number(QStringLiteral("^-[0-9]+(\\.[0-9]+)?$"));
  return !number.match(cell).hasMatch();
}

// One field as written: a would-be formula behind a "'", a field holding a double quote quoted
// with its quotes doubled (a field beginning with one would otherwise swallow the fields after it).
QString field(const QString &cell) {
  QString f = runsAsFormula(cell) ? QLatin1Char('\'') + cell : cell;
  if (f.contains(QLatin1Char('"')))
    f = QLatin1Char('"') + QString(f).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
  return f;
}

// ="value": a formula that gives the text, so that leading zeros stay; its quotes doubled so that
// the value stays inside the formula's text.
QString formulaText(const QString &value) {
  return QStringLiteral("=\"") + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
         QLatin1Char('"');
}

// The split column's two extra fields: its first 30 bytes, then the 30 bytes after them. A
// double-byte character that does not fit whole in the first goes whole to the second.
QStringList pickupMapParts(const QString &value) {
  const QString first = CopyMbcs(value, 1, kPickupMapPartBytes, false);
  const QString second = CopyMbcs(value, Cp949Length(first) + 1, kPickupMapPartBytes, false);
  return {first, second};
}

}  // namespace

bool IsExportPhoneColumn(int code) { return code == 10 || code == 68 || code == 70 || code == 75 || code == 76; }

QString BoardExportHeader(const QVector<BoardExportColumn> &columns) {
  QStringList fields;
  for (const BoardExportColumn &c : columns) {
    const QString caption = c.caption.trimmed();
    fields << field(caption.isEmpty() ? kPlaceholder : caption);
  }
  return fields.join(QLatin1Char(','));
}

QString BoardExportLine(const QStringList &values, const QVector<BoardExportColumn> &columns,
                        const BoardExportSettings &settings) {
  QStringList fields;
  for (int i = 0; i < columns.size(); ++i) {
    const int code = columns[i].code;
    QString v = cleaned(values.value(i));
    if (IsExportPhoneColumn(code)) {
      v.remove(QLatin1Char('('));
      v.remove(QLatin1Char(' '));
      v.remove(QLatin1Char(')'));
    }
    if (code == kExportGroupCodeColumn) {
      fields << formulaText(v);
    } else if (code == kExportPickupMapColumn && settings.splitPickupMap) {
      fields << field(v);
      for (const QString &part : pickupMapParts(v)) fields << field(part);
    } else {
      fields << field(v);
    }
  }
  return fields.join(QLatin1Char(','));
}

QStringList BoardExportLines(const BoardExportTable &table, const BoardExportSettings &settings) {
  QStringList lines;
  lines.reserve(table.rows.size() + 1);
  lines << BoardExportHeader(table.columns);
  for (const QStringList &row : table.rows) lines << BoardExportLine(row, table.columns, settings);
  return lines;
}

BoardExportTable BoardExportTableOf(const BoardModel &board) {
  BoardExportTable t;
  const BoardColumnLayout &layout = board.layout();
  QVector<int> shown;
  for (int c = 0; c < layout.columns.size(); ++c) {
    const BoardColumnDef &column = layout.columns[c];
    if (!column.shown || column.entry < 0) continue;
    shown << c;
    t.columns << BoardExportColumn{column.caption, column.entry + 1};
  }
  // The grid may show its own sorting; the records go in the order the refresh added them (their
  // sequence keys; a record put on top since has the lowest).
  QVector<int> order(board.rowCount());
  std::iota(order.begin(), order.end(), 0);
  if (board.sortColumn() >= 0 && layout.seqColumn >= 0) {
    const int seq = layout.seqColumn;
    std::stable_sort(order.begin(), order.end(),
                     [&board, seq](int a, int b) { return board.cells(a).toInt(seq) < board.cells(b).toInt(seq); });
  }
  t.rows.reserve(order.size());
  for (int r : order) {
    const BoardCells &cells = board.cells(r);
    QStringList values;
    values.reserve(shown.size());
    for (int c : shown) values << cells.text(c, board.codes());
    t.rows << values;
  }
  return t;
}

QString BoardExportPath(const QString &exportDir, const QTime &time) {
  if (!exportDir.isEmpty() && !QDir().mkpath(exportDir)) return {};
  return exportDir + ExportFileName(QStringLiteral("오더 목록_") + time.toString(QStringLiteral("HHmmss"))) +
         QStringLiteral(".csv");
}

bool WriteBoardExport(const QString &path, const QStringList &lines) {
  if (path.isEmpty()) return false;
  // Orders hold customers' names, phones and addresses: the file is the user's alone, and it
  // replaces an older one only once it is whole.
  QSaveFile file(path);
  if (!OpenPrivateExportFile(file)) return false;
  const QString lineEnd = QStringLiteral("\r\n");
  QString chunk;
  for (const QString &line : lines) {
    chunk += line + lineEnd;
    if (chunk.size() >= 64 * 1024) {
      const QByteArray bytes = ToCp949(chunk);
      if (file.write(bytes) != bytes.size()) return false;
      chunk.clear();
    }
  }
  const QByteArray bytes = ToCp949(chunk);
  if (file.write(bytes) != bytes.size()) return false;
  return file.commit();
}

CommandOutcome BoardExportCommand::run(const CommandEnv &env, const CommandSubject &s) {
  if (!ConfirmExcelExport(env.owner)) return {CommandOutcome::Declined, {}, false, false};
  if (!HasExportRight(s.companies, UserRights::Of(s.user))) {
    Tell(env, kExportNoRightText);
    return {CommandOutcome::Refused, kExportNoRightText, false, false};
  }
  if (!s.board || s.board->rowCount() == 0) {
    const QString text = ErrorMessage(kNoDataError, false);
    Tell(env, text);
    return {CommandOutcome::Refused, text, false, false};
  }
  const BoardExportTable table = BoardExportTableOf(*s.board);
  BoardExportSettings settings;
  const QString returnPickup = StatusSettings().menus.returnPickupCompany;
  const TCom_Info *viewed = s.companies.viewed();
  settings.splitPickupMap = !returnPickup.isEmpty() && viewed && viewed->f_com_no.str().trimmed() == returnPickup;

  BoardCommandViews *views = CommandViews();
  BoardExportPanel *panel = views ? views->OpenExportPanel(env) : nullptr;
  const int total = static_cast<int>(table.rows.size());
  QStringList lines;
  lines.reserve(total + 1);
  lines << BoardExportHeader(table.columns);
  for (int i = 0; i < total; ++i) {
    lines << BoardExportLine(table.rows[i], table.columns, settings);
    // Hiding the panel stops the export: nothing is written.
    if (panel && !panel->progress(i + 1, total)) return {CommandOutcome::Declined, {}, false, false};
  }
  const QTime now = (env.now ? env.now() : QDateTime::currentDateTime()).time();
  const QString path = BoardExportPath(env.exportDir, now);
  const bool written = WriteBoardExport(path, lines);
  const bool show = written && (!panel || panel->shown());
  if (panel) panel->finish();
  if (!written) {
    Tell(env, kExportFailedText);
    return {CommandOutcome::Failed, kExportFailedText, false, false};
  }
  if (show) Tell(env, ExportWrittenText(path, views && views->OpenExportFile(path)));
  return {CommandOutcome::Done, {}, false, false};
}

}  // namespace drav
