/*
 * Decides what a viewer may see of an order row, and turns the row into the text and colours of
 * the board's cells. The same ownership rule exists twice, as SQL in ownOrderCondition and as code
 * in IsForeignBoardRow, and the two have to change together. BoardSelectListWithheld uses the SQL
 * form to have private columns come back empty for other companies' orders. SetBoardRow then fills
 * a record from the query row and masks those cells, and BoardCellColour later reads only that
 * record. Column entries count from 0, while the numbers in the switches and the private list are
 * entry + 1.
 */
#include "shell/board/board_rows.h"

#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/text/text_helpers.h"
#include "core/app_context.h"

#include <QRegularExpression>

#include <cmath>

namespace drav {

const QString kBoardMaskText = QStringLiteral("*****");

namespace {

// Fixed fields of the query row, by position (BoardFixedFields).
enum Field {
  // The numbers must match the order of the fixed fields at the start of the select list.
  // SetBoardRow copies these fields to the same positions in the record, so BoardCellColour uses
  // the same numbers on a BoardRecord; one shifted field would make both read wrong values.
  fNo = 0, fInTime = 3, fSTime = 4, fPTime = 5, fIgrpNo = 6, fIcomNo = 7, fIcomsNo = 8, fKcd = 9,
  fStatus = 10, fCustAddAmt = 11, fPayment = 12, fIntYn = 16, fKcomNo = 18, fKcomsNo = 19, fXgrpNo = 20,
  fXcomNo = 21, fReserve = 23, fWaitCd = 24, fCardDrvOnly = 26, fCalcType = 27, fCardApp = 28,
  fSLat = 29, fELat = 30, fBoundary = 31, fInsungSync = 32, fDrvPick = 33, fKmcAuto = 34,
};

QString text(const QVariantList &v, int i) { return v.value(i).toString(); }
QString cell(const BoardRecord &r, int i) { return r.value(i).toString(); }

double number(const QVariant &v) {
  // Text that is empty or not a number counts as 0, so callers can compare or format the result
  // without a check of their own.
  bool ok = false;
  const double d = v.toString().trimmed().toDouble(&ok);
  return ok ? d : 0;
}

// "occurs in AllComKeys": a text search in the comma-separated key list.
bool inKeyList(const QStringList &keys, const QString &key) {
  // The empty key is refused first because contains() finds an empty string in any text, which
  // would make a row without a company number count as the viewer's own.
  return !key.isEmpty() && keys.join(QLatin1Char(',')).contains(key);
}

// Name of the entry indexed by the value in a code category.
QString categoryName(int category, const QString &value) {
  bool ok = false;
  const int index = value.trimmed().toInt(&ok);
  // Text that is not a number counts as index 0 and so gives the name of the first entry. An index
  // past the end, or an unknown category, gives an empty string.
  const int n = ok ? index : 0;
  if (category < 0 || category >= App().CodeArrays.size()) return {};
  const auto &entries = App().CodeArrays[category];
  return n >= 0 && n < entries.size() ? entries[n].Name.str().trimmed() : QString();
}

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);
const QColor kPurple(0x80, 0x00, 0xFF);
const QColor kFuchsia(255, 0, 255);
const QColor kLime(0, 255, 0);

}  // namespace

// Tells SetBoardRow how to turn a stored value into cell text. 0 leaves it as it is, 100 formats
// an amount, 39 looks up a driver group, 102 and 211 to 214 give Yes or No, and 215 is the credit
// check. Any other result is used as an index into App().CodeArrays, so a new special kind also
// needs its own case in SetBoardRow. IsColumnSearchable accepts only kind 0.
int BoardCodeKind(int entry) {
  switch (entry + 1) {
    case 14: case 32: case 33: case 42: case 55: case 59: case 61: case 62: case 65: case 71: case 86: case 87: case 88:
      return 100;
    case 18: return 4;
    case 29: return 8;
    case 30: return 5;
    case 31: return 24;
    case 37: return 13;
    case 54: return 39;
    case 60: return 60;
    case 58: return 102;
    case 40: return 211;
    case 41: return 212;
    case 34: return 213;
    case 46: return 214;
    case 66: return 215;
    default: return 0;
  }
}

bool IsBoardPrivateEntry(int entry) {
  // The list holds entry + 1, so entry 4 is found here as 5. Both the select list and the masking
  // in SetBoardRow follow this one list.
  static const int kPrivate[] = {1,  5,  6,  7,  8,  9,  10, 17, 23, 24, 25, 26, 27, 28, 29, 44,
                                 45, 48, 56, 57, 58, 59, 61, 62, 65, 71, 91, 92, 93, 94, 95};
  for (int nn : kPrivate)
    if (nn == entry + 1) return true;
  return false;
}

QString BoardAmountText(const QVariant &value) {
  // Halves round away from zero, so -1234.5 becomes -1235 and is shown as "-1,235". The sign is
  // taken off before grouping so that no comma can land directly behind it.
  const qint64 n = static_cast<qint64>(std::llround(number(value)));
  QString digits = QString::number(n < 0 ? -n : n);
  // Works from the right so that earlier insertions do not shift the later positions: 1234567 gets
  // a comma at 4, then at 1, and becomes 1,234,567.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return n < 0 ? QLatin1Char('-') + digits : digits;
}

// The viewer's role picks what is compared: the group for role 1, the key list for role 3, and
// both company numbers for all other roles. ownOrderCondition states the same rule in SQL.
bool IsForeignBoardRow(const BoardViewer &w, const QVariantList &v) {
  const QString icom = text(v, fIcomNo);
  const QString icoms = text(v, fIcomsNo);
  bool foreign;
  if (w.ownRole == 1) {
    foreign = v.value(fIgrpNo).toInt() != w.ownGroupNo;
  } else if (w.ownRole == 3) {
    foreign = !inKeyList(w.allComKeys, icom + icoms);
  } else {
    foreign = icom != w.ownComNo || icoms != w.ownComsNo;
  }
  // A row that failed the first test is still the viewer's own when fKcd is not "00" and the
  // fKcomNo and fKcomsNo pair matches. Role 1 is compared by company numbers here, not by group.
  if (foreign && text(v, fKcd) != QLatin1String("00")) {
    const QString kcom = text(v, fKcomNo);
    const QString kcoms = text(v, fKcomsNo);
    if (w.ownRole == 3) foreign = !inKeyList(w.allComKeys, kcom + kcoms);
    else foreign = kcom != w.ownComNo || kcoms != w.ownComsNo;
  }
  // This comes last because it replaces the result of the tests above: while the viewer looks at
  // ownOrdersCompany, only fIcomNo decides.
  if (!w.ownOrdersCompany.isEmpty() && w.viewComNo == w.ownOrdersCompany) foreign = icom != w.ownOrdersCompany;
  return foreign;
}

namespace {

// The condition under which an order is the viewer's own, as IsForeignBoardRow decides it.
SqlFragment ownOrderCondition(const BoardViewer &w) {
  if (!w.ownOrdersCompany.isEmpty() && w.viewComNo == w.ownOrdersCompany)
    return {QStringLiteral("f_icom_no = ?"), {w.ownOrdersCompany}};
  SqlFragment own;
  SqlFragment handedOwn;
  // COALESCE makes a NULL f_k_cd differ from "00", just as IsForeignBoardRow reads a missing value
  // as empty text. A plain comparison with NULL would not be true in SQL.
  const QString handed = QStringLiteral("COALESCE(f_k_cd, '') <> ?");
  if (w.ownRole == 3) {
    QVariantList keys;
    for (const QString &k : w.allComKeys) keys << k;
    // IN with an empty list is not valid SQL, so a viewer without keys gets a condition that
    // matches no order.
    if (keys.isEmpty()) return {QStringLiteral("1 = 0"), {}};
    own = {QStringLiteral("CONCAT(f_icom_no, f_icoms_no) IN ") + Dialect::inList(keys.size()), keys};
    // The values must follow the order of the question marks: first the "00" for f_k_cd, then the
    // keys.
    handedOwn = {handed + QStringLiteral(" AND CONCAT(f_kcom_no, f_kcoms_no) IN ") + Dialect::inList(keys.size()),
                 QVariantList{QStringLiteral("00")} + keys};
  } else {
    own = w.ownRole == 1 ? SqlFragment{QStringLiteral("f_igrp_no = ?"), {w.ownGroupNo}}
                         : SqlFragment{QStringLiteral("f_icom_no = ? AND f_icoms_no = ?"), {w.ownComNo, w.ownComsNo}};
    handedOwn = {handed + QStringLiteral(" AND f_kcom_no = ? AND f_kcoms_no = ?"),
                 {QStringLiteral("00"), w.ownComNo, w.ownComsNo}};
  }
  return QStringLiteral("((") + own + QStringLiteral(") OR (") + handedOwn + QStringLiteral("))");
}

}  // namespace

// Builds the select list again so that the database itself holds back private columns of foreign
// orders. The number and order of fields stay the same, because SetBoardRow finds the chosen
// fields by position.
SqlFragment BoardSelectListWithheld(const BoardColumnLayout &layout, const BoardViewer &viewer, const Dialect &dialect) {
  if (viewer.ownRole == 0) return layout.selectList;
  // The fixed and support fields are the list's beginning, up to f_kmc_auto.
  const QString support = QStringLiteral("f_kmc_auto");
  const qsizetype end = layout.selectList.sql.indexOf(support);
  if (end < 0) return layout.selectList;
  // The copied beginning starts with no bound values; each field added below brings its own along,
  // in the order of its question marks.
  SqlFragment list{layout.selectList.sql.left(end + support.size()), {}};
  const SqlFragment own = ownOrderCondition(viewer);
  // Splits "expression AS name", since the alias has to stand outside the CASE. The first group is
  // greedy, so the last AS is taken and one inside a CAST stays part of the expression.
  static const QRegularExpression alias(QStringLiteral("^(.*)\\s+AS\\s+(\\w+)\\s*$"),
                                        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  bool feeChosen = false;
  for (const BoardColumnSpec &c : layout.columns) {
    if (c.entry < 0) continue;
    feeChosen = feeChosen || c.entry == 13;
    SqlFragment field = BoardFieldSql(c.entry, dialect);
    list.sql += QLatin1Char(',');
    if (!IsBoardPrivateEntry(c.entry)) {
      list += field;
      continue;
    }
    QString name = BoardCatalogueField(c.entry);
    const QRegularExpressionMatch m = alias.match(field.sql);
    if (m.hasMatch()) {
      field.sql = m.captured(1);
      name = m.captured(2);
    }
    // CASE without ELSE gives NULL, so a foreign order's value never leaves the database. The
    // values of own are bound again for each private column, ahead of those of the field itself.
    list += QStringLiteral("(CASE WHEN ") + own + QStringLiteral(" THEN ") + field + QStringLiteral(" END) AS ") + name;
  }
  // the fee the credit check reads when no fee column is chosen
  if (!feeChosen && layout.selectList.sql.endsWith(QStringLiteral(", f_tot_amt "))) list.sql += QStringLiteral(", f_tot_amt ");
  return list;
}

// Fills or refreshes one record from a query row. Fixed fields go to the leading columns and
// chosen fields to the columns from kBoardFirstChosenColumn on; the tick and, unless append is
// set, the sequence number are left as they were.
void SetBoardRow(BoardRecord &record, int position, bool append, const BoardColumnLayout &layout,
                 const BoardViewer &viewer, const BoardRow &row, QTime now) {
  if (!now.isValid()) now = Clock::time();
  const QVariantList &v = row.values;
  const int columns = static_cast<int>(layout.columns.size());
  // The record only grows here, so values already in it, such as the tick, survive a refresh.
  if (record.size() < columns) record.resize(columns);

  record[kBoardColSource] = row.source;
  for (int i = 0; i <= kBoardColEndCoords && i < columns; ++i) record[i] = text(v, i);
  // Replaces the copied coordinate text with a flag that tells whether there is a position at all.
  // Missing or zero coordinates give false, and BoardCellColour tints the cells of columns 12 and
  // 13 by these flags.
  record[kBoardColStartCoords] = number(v.value(fSLat)) > 1;
  record[kBoardColEndCoords] = number(v.value(fELat)) > 1;
  record[kBoardColInsungSync] = v.value(fInsungSync).toInt();
  record[kBoardColDrvPick] = v.value(fDrvPick).toInt();
  record[kBoardColKmcAuto] = v.value(fKmcAuto).toInt();

  const QString boundary = text(v, fBoundary);
  // The status picks the time from which the minutes are counted. With a boundary of 3 and 12
  // minutes passed the cell reads "3K:12"; a status without a running time gives "3Km".
  switch (v.value(fStatus).toInt()) {
    case 0:
    case 5: record[kBoardColDistance] = boundary + QStringLiteral("K:") + QString::number(MinutesSinceTime(text(v, fInTime), now)); break;
    case 1: record[kBoardColDistance] = boundary + QStringLiteral("K:") + QString::number(MinutesSinceTime(text(v, fSTime), now)); break;
    case 2: record[kBoardColDistance] = boundary + QStringLiteral("K:") + QString::number(MinutesSinceTime(text(v, fPTime), now)); break;
    default: record[kBoardColDistance] = boundary + QStringLiteral("Km"); break;
  }
  if (!record[kBoardColTick].isValid()) record[kBoardColTick] = false;

  const bool foreign = IsForeignBoardRow(viewer, v);
  const QString status = text(v, fStatus);
  const QString waitCd = text(v, fWaitCd);
  const bool reserved = text(v, fReserve) == QLatin1String("01");
  int chosen = 0;
  int feeField = -1;
  // Counts the chosen columns and notes where the fee lies in the query row. Columns with a
  // negative entry have no field in the query and are skipped, as in BoardSelectListWithheld. If
  // entry 13 is the third chosen column, the fee is at kBoardFirstChosenField + 2.
  for (const BoardColumnSpec &c : layout.columns)
    if (c.entry >= 0) {
      if (c.entry == 13) feeField = kBoardFirstChosenField + chosen;
      ++chosen;
    }
  if (feeField < 0) feeField = kBoardFirstChosenField + chosen;  // f_tot_amt added after the chosen fields

  // The same i counts columns and query fields, so the chosen columns must stand together in the
  // layout, in the order of the select list.
  for (int i = 0; i < chosen; ++i) {
    const int col = kBoardFirstChosenColumn + i;
    if (col >= columns) break;
    const int entry = layout.columns[col].entry;
    if (foreign && viewer.ownRole != 0 && IsBoardPrivateEntry(entry)) {
      record[col] = kBoardMaskText;  // whatever came back, it is not kept
      continue;
    }
    QString value = text(v, kBoardFirstChosenField + i);
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));
    const int kind = BoardCodeKind(entry);
    switch (kind) {
      case 0: break;
      case 100: value = BoardAmountText(value); break;
      case 39: value = GetCodeName(kCatDriverGroups, value); break;
      case 102: case 211: case 212: case 213: case 214:
        value = value == QLatin1String("01") ? QStringLiteral("Yes") : QStringLiteral("No");
        break;
      case 215:
        // A code other than "00" gives Yes. Otherwise the fee has to exceed the limit and the
        // payment has to be 01, 03 or 04 to give a refusal: with a limit of 30000, a fee of 50000
        // and payment 03, status 05 gives "No" and other statuses give "no". The case matters,
        // because BoardCellColour paints only "No" red.
        if (value != QLatin1String("00")) {
          value = QStringLiteral("Yes");
        } else if (viewer.gridAmtLimit < number(v.value(feeField))) {
          const QString pay = text(v, fPayment);
          if (pay == QLatin1String("01") || pay == QLatin1String("03") || pay == QLatin1String("04"))
            value = status == QLatin1String("05") ? QStringLiteral("No") : QStringLiteral("no");
          else
            value = QStringLiteral("-");
        } else {
          value = QStringLiteral("-");
        }
        break;
      default: value = categoryName(kind, value); break;
    }
    if (entry == 14 && (status == QLatin1String("05") ||
                        (status == QLatin1String("00") && (waitCd == QLatin1String("00") || waitCd == QLatin1String("04")))))
      value.clear();
    // An emptied cell in column 16 also loses its company colours, since BoardCellColour skips
    // blank text there.
    if ((entry == 15 || entry == 49) && reserved && status == QLatin1String("05")) value.clear();
    record[col] = value;
  }
  // Positions count from 0 and the shown number from 1, so position 0 becomes "0000001". The zeros
  // keep the numbers in order when they are sorted as text.
  if (append && layout.seqColumn >= 0) record[layout.seqColumn] = QStringLiteral("%1").arg(position + 1, 7, 10, QLatin1Char('0'));
}

QColor BoardColour(const QString &text, const QColor &fallback) { return HexToColor(text).value_or(fallback); }

std::optional<QColor> BoardDelayColour(const QString &entryTime, const BoardColours &colours) {
  // SecondsSinceTime is given hours, minutes and seconds, so entryTime must come without seconds.
  const int s = SecondsSinceTime(entryTime + QStringLiteral(":00"));
  // The longest delay is tested first, as it would also pass the shorter limits. 300 seconds give
  // no colour, 301 the first, 700 the second and 901 the third.
  if (s >= 901) return BoardColour(colours.delay[2]);
  if (s >= 601) return BoardColour(colours.delay[1]);
  if (s >= 301) return BoardColour(colours.delay[0]);
  return std::nullopt;
}

// Later assignments win: the status sets the row colour, a reservation replaces it, the column's
// own rule replaces that, and the selection comes last. Moving a step changes which mark the
// operator sees.
BoardCellColours BoardCellColour(const BoardRecord &r, int column, const BoardColumnLayout &layout,
                                 const BoardPaintContext &ctx) {
  BoardCellColours out;
  if (ctx.selectedCount > 1) return out;
  const BoardColours &colours = ctx.colours;
  const QString status = cell(r, fStatus);
  if (r.value(kBoardColDrvPick).toInt() == 1 && status == QLatin1String("05")) {
    out.brush = QColor(0xDB, 0xD9, 0xFF);
    out.font = kBlack;
  } else {
    out.font = cell(r, fIntYn).trimmed() == QLatin1String("01") ? kBlack : QColor(0x00, 0x60, 0x00);
    out.brush = kWhite;
    if (status == QLatin1String("01")) out.brush = BoardColour(colours.order[0]);
    else if (status == QLatin1String("04")) out.brush = BoardColour(colours.order[3]);
    else if (status == QLatin1String("09")) out.font = kRed;
    if (cell(r, fReserve) == QLatin1String("01")) out.brush = QColor(0xFF, 0xE8, 0xE8);

    const int entry = column >= 0 && column < layout.columns.size() ? layout.columns[column].entry : -1;
    const QString value = cell(r, column);
    const QString payment = cell(r, fPayment);
    const bool cardApp = cell(r, fCardApp) == QLatin1String("01");
    switch (entry + 1) {
      case 2:
        if (status == QLatin1String("00"))
          if (const auto c = BoardDelayColour(value, colours)) out.brush = *c;
        break;
      case 3:
        if (cell(r, fCalcType) == QLatin1String("01")) {
          out.font = kRed;
          out.bold = true;
        } else if (cell(r, fCalcType) == QLatin1String("02")) {
          out.font = kBlue;
          out.bold = true;
        } else {
          out.font = kBlack;
        }
        break;
      case 4:
        if (status == QLatin1String("00")) {
          out.brush = BoardColour(colours.etcOrder);
          if (value == QStringLiteral("직권대기")) out.font = kRed;
          else if (value == QStringLiteral("배차SMS")) out.font = kBlue;
          else if (value == QStringLiteral("공유대기") && ctx.waitAllInsungCheck && r.value(kBoardColInsungSync).toInt() == 1) {
            out.font = kWhite;
            out.brush = kRed;
          }
        } else if (status == QLatin1String("01")) {
          out.brush = value == QStringLiteral("운행") ? QColor(0xC8, 0xC8, 0xFF) : kWhite;
        } else if (status == QLatin1String("02")) {
          out.brush = BoardColour(colours.order[1]);
        } else if (status == QLatin1String("03")) {
          out.brush = BoardColour(colours.order[2]);
        } else if (status == QLatin1String("06")) {
          out.brush = BoardColour(colours.order[4]);
          // Asks the caller for a sound, and only for rows whose source is 0.
          out.beep = r.value(kBoardColSource).toInt() == 0 && ctx.soundOn;
        } else {
          out.brush = kWhite;
        }
        // Stands after the status rules so that it replaces whichever brush they chose.
        if (r.value(kBoardColKmcAuto).toInt() == 1) out.brush = QColor(0x80, 0x80, 0xFF);
        break;
      case 5: {
        if (payment == QLatin1String("01")) out.font = kRed;
        else if (payment == QLatin1String("03")) out.font = kPurple;
        else if (payment == QLatin1String("04")) {
          if (cardApp) out.brush = QColor(0xFF, 0xA6, 0xD2);
          else out.font = kPurple;
        }
        const QString kcd = cell(r, fKcd);
        if (kcd == QLatin1String("02"))
          out.brush = inKeyList(ctx.viewer.allComKeys, cell(r, fIcomNo) + cell(r, fIcomsNo)) ? QColor(0xFF, 0xFF, 0xB3)
                                                                                              : QColor(0xCE, 0xEF, 0xFF);
        else if (kcd != QLatin1String("00"))
          out.brush = QColor(0xDD, 0xCC, 0xDA);
        break;
      }
      case 12:
        if (r.value(kBoardColStartCoords).toBool()) out.brush = QColor(0xFE, 0xF3, 0xD3);
        break;
      case 13:
        if (r.value(kBoardColEndCoords).toBool()) out.brush = QColor(0xFE, 0xF3, 0xD3);
        break;
      case 14:
        if (cell(r, fCustAddAmt) == QLatin1String("0")) out.brush = QColor(0xFF, 0xCA, 0xFF);
        break;
      case 15: out.font = kBlue; break;
      case 16:
        if (!value.trimmed().isEmpty()) {
          const int role = ctx.viewer.ownRole;
          const QString xcom = cell(r, fXcomNo);
          if (ctx.allComSelected) {
            if (role == 1) {
              if (r.value(fXgrpNo).toInt() == ctx.viewer.ownGroupNo) out.font = kBlue;
            } else if (role != 0) {
              // Only the first part of a key is passed here. It still matches because inKeyList
              // looks for text inside the joined list and not for a whole key.
              if (inKeyList(ctx.viewer.allComKeys, xcom)) out.font = kBlue;
            } else {
              out.brush = QColor(0xFF, 0xCB, 0xB3);
              out.font = kNavy;
            }
          } else if (xcom == ctx.viewer.viewComNo) {
            out.font = kBlue;
          } else {
            out.brush = QColor(0xFF, 0xCB, 0xB3);
            out.font = kNavy;
          }
        }
        break;
      case 30:
        if (payment == QLatin1String("01")) out.font = kRed;
        else if (payment == QLatin1String("03")) out.font = kPurple;
        else if (payment == QLatin1String("04")) {
          if (cardApp) out.font = kPurple;
          else out.brush = kRed;
        }
        break;
      case 47:
        if (value == ctx.today) out.font = kRed;
        break;
      case 50: out.font = kFuchsia; break;
      case 56: out.font = kPurple; break;
      case 62:
        if (cell(r, fCardDrvOnly) == QLatin1String("01")) out.brush = kLime;
        break;
      case 66:
        if (value == QLatin1String("No")) out.brush = kRed;
        break;
      default: break;
    }
  }
  // Replaces only the brush, so a selected row keeps the font colours that carry a meaning.
  if (ctx.selected) out.brush = QColor(0xB6, 0xCA, 0xEA);
  return out;
}

}  // namespace drav
