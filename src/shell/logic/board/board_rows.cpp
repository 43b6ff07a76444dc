/*
 * Turns query rows into board records and picks the colours of their cells.
 * BoardSelectListWithheld shapes the query so that private fields of other companies' orders come
 * back as NULL; BoardRowContext then works out the chosen columns once, and BuildBoardCells uses
 * it to convert a row, masking the same columns again. SetBoardRow copies such cells into a record
 * that already exists, and BoardCellColour later reads the finished record. Query, context and
 * cells agree by position alone, so the order of the select list, the Field numbers and the
 * layout's columns have to change together.
 */
#include "shell/logic/board/board_rows.h"

#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/db/result_rows.h"
#include "core/db/tables/order_tables.h"
#include "core/text/text_helpers.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace drav {

const QString kBoardMaskText = QStringLiteral("*****");

namespace {

// Fixed fields of the query row, by position (BoardFixedFields).
enum Field {
  // BuildBoardCells copies fields 0 to 28 to the grid columns of the same number, so these names
  // also address a finished record there. From 29 on the two differ: field 29 is fSLat, while
  // column 29 is the flag kBoardColStartCoords.
  fNo = 0,
  fInTime = 3,
  fSTime = 4,
  fPTime = 5,
  fIgrpNo = 6,
  fIcomNo = 7,
  fIcomsNo = 8,
  fKcd = 9,
  fStatus = 10,
  fCustAddAmt = 11,
  fPayment = 12,
  fIntYn = 16,
  fKcomNo = 18,
  fKcomsNo = 19,
  fXgrpNo = 20,
  fXcomNo = 21,
  fReserve = 23,
  fWaitCd = 24,
  fCardDrvOnly = 26,
  fCalcType = 27,
  fCardApp = 28,
  fSLat = 29,
  fELat = 30,
  fBoundary = 31,
  fInsungSync = 32,
  fDrvPick = 33,
  fKmcAuto = 34,
};

QString cell(const BoardRecordView &r, int i) { return r.text(i); }

// Empty or unreadable text counts as 0, so callers need no check of their own.
double number(const QVariant &v) {
  bool ok = false;
  const double d = v.toString().trimmed().toDouble(&ok);
  return ok ? d : 0;
}

// "occurs in AllComKeys": a text search in the comma-separated key list.
bool inKeyList(const QStringList &keys, const QString &key) {
  // The empty key is ruled out first, because a search for an empty text succeeds in any list.
  return !key.isEmpty() && keys.join(QLatin1Char(',')).contains(key);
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

// The case labels count entries from 1 while entry counts from 0: entry 13 becomes label 14 and is
// shown as an amount.
int BoardCodeKind(int entry) {
  switch (entry + 1) {
    case 14:
    case 32:
    case 33:
    case 42:
    case 55:
    case 59:
    case 61:
    case 62:
    case 65:
    case 71:
    case 86:
    case 87:
    case 88: return 100;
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
  // Counted from 1 like the labels of BoardCodeKind, hence the comparison with entry + 1.
  static const int kPrivate[] = {1,  5,  6,  7,  8,  9,  10, 17, 23, 24, 25, 26, 27, 28, 29, 44,
                                 45, 48, 56, 57, 58, 59, 61, 62, 65, 71, 91, 92, 93, 94, 95};
  for (int nn : kPrivate)
    if (nn == entry + 1) return true;
  return false;
}

// Rounds to a whole amount, halves away from zero: "1234.5" becomes 1235 before the separators are
// set.
QString BoardAmountText(const QVariant &value) { return AmountWithSeparators(std::llround(number(value))); }

namespace {

// A field's text as a board record holds it: a number in its text form, a null number "0".
QByteArrayView shown(const ResultRow &row, int i, QByteArray &scratch) {
  // The returned view points into scratch or into the row itself. Both must outlive it, and two
  // views in use at the same time need two scratch buffers.
  switch (row.kind(i)) {
    case FieldKind::Int: scratch = QByteArray::number(row.toInt64(i)); return scratch;
    case FieldKind::Double:
      scratch = QByteArray::number(row.toDouble(i), 'g', QLocale::FloatingPointShortest);
      return scratch;
    case FieldKind::Bool: scratch = row.toBool(i) ? "true" : "false"; return scratch;
    default: return row.text(i);
  }
}

// Plain digits, as most codes and numbers of the rows come.
bool plainDigits(QByteArrayView t) {
  // Nine digits at most, so that digitsValue cannot overflow an int: 999999999 still fits. Longer
  // texts, signs and blanks are left to the slower conversions of the callers.
  if (t.isEmpty() || t.size() > 9) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}
// Expects a text that plainDigits accepted. "042" runs through 0 and 4 to 42.
int digitsValue(QByteArrayView t) {
  int n = 0;
  for (char c : t) n = n * 10 + (c - '0');
  return n;
}

// A text read as the board reads a whole number: trimmed, nothing else but the number.
bool textToInt(QByteArrayView t, int &out) {
  // The common case is read from the bytes directly; texts such as " 7" or "-3" take the way
  // through QString. When that fails, out is 0 and the result false.
  if (plainDigits(t)) {
    out = digitsValue(t);
    return true;
  }
  bool ok = false;
  out = QString::fromUtf8(t).trimmed().toInt(&ok);
  return ok;
}

// A text read as an amount: a number once trimmed, otherwise 0.
double textToNumber(QByteArrayView t) {
  if (plainDigits(t)) return digitsValue(t);
  bool ok = false;
  const double d = QString::fromUtf8(t).trimmed().toDouble(&ok);
  return ok ? d : 0;
}

// The field as a whole number (QVariant::toInt of the field).
int fieldInt(const ResultRow &row, int i) {
  switch (row.kind(i)) {
    case FieldKind::Text: {
      const QByteArrayView t = row.text(i);
      return plainDigits(t) ? digitsValue(t) : QVariant(QString::fromUtf8(t)).toInt();
    }
    case FieldKind::Double: return QVariant(row.toDouble(i)).toInt();
    default: return static_cast<int>(row.toInt64(i));
  }
}

// The field's text read as a number (0 when it is none).
double fieldNumber(const ResultRow &row, int i) {
  switch (row.kind(i)) {
    case FieldKind::Text: return textToNumber(row.text(i));
    case FieldKind::Int: return static_cast<double>(row.toInt64(i));
    case FieldKind::Double: return row.toDouble(i);
    default: return 0;  // "true" and "false" are no numbers
  }
}

// Working on single bytes is sound in UTF-8, where the values of CR and LF do not occur inside a
// longer character.
QByteArray withoutLineBreaks(QByteArrayView t) {
  QByteArray out;
  out.reserve(t.size());
  for (char c : t)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

// "occurs in AllComKeys": a text search in the comma-separated key list.
bool inKeys(const QByteArray &keys, QByteArrayView company, QByteArrayView branch) {
  // With both parts empty the search text would be empty and match any list, so such an order is
  // in no key.
  if (company.isEmpty() && branch.isEmpty()) return false;
  // A key is company and branch written together, "1001" and "01" giving "100101". Joining them on
  // the stack spares an allocation per row; keys over 64 bytes take the allocating way.
  char buffer[64];
  if (company.size() + branch.size() > qsizetype(sizeof buffer))
    return keys.contains(company.toByteArray() + branch.toByteArray());
  std::memcpy(buffer, company.data(), company.size());
  std::memcpy(buffer + company.size(), branch.data(), branch.size());
  return keys.contains(QByteArrayView(buffer, company.size() + branch.size()));
}

}  // namespace

// The codes are converted to UTF-8 once, so that rows can be compared byte by byte without
// decoding. The commas between the keys keep the end of one and the start of the next from forming
// a false match.
BoardRowContext::Viewer::Viewer(const BoardViewer &w)
    : ownRole(w.ownRole),
      ownGroupNo(w.ownGroupNo),
      gridAmtLimit(w.gridAmtLimit),
      ownComNo(w.ownComNo.toUtf8()),
      ownComsNo(w.ownComsNo.toUtf8()),
      allComKeys(w.allComKeys.join(QLatin1Char(',')).toUtf8()),
      viewComNo(w.viewComNo.toUtf8()),
      ownOrdersCompany(w.ownOrdersCompany.toUtf8()) {}

// Decides in three steps, each able to overrule the one before: whose order it is, whom it was
// handed to, and the special company in view. ownOrderCondition states the same rule in SQL, so a
// change here belongs there too.
bool BoardRowContext::Viewer::foreign(const ResultRow &v) const {
  QByteArray s1, s2, s3, s4, s5;
  const QByteArrayView icom = shown(v, fIcomNo, s1);
  const QByteArrayView icoms = shown(v, fIcomsNo, s2);
  bool foreign;
  if (ownRole == 1)
    foreign = fieldInt(v, fIgrpNo) != ownGroupNo;
  else if (ownRole == 3)
    foreign = !inKeys(allComKeys, icom, icoms);
  else
    foreign = icom != ownComNo || icoms != ownComsNo;
  // An order that is foreign by its f_icom_no side can still be the viewer's own through f_kcom_no
  // and f_kcoms_no, unless f_k_cd is "00". Role 1 is compared by company and branch here, not by
  // group.
  if (foreign && shown(v, fKcd, s3) != "00") {
    const QByteArrayView kcom = shown(v, fKcomNo, s4);
    const QByteArrayView kcoms = shown(v, fKcomsNo, s5);
    if (ownRole == 3)
      foreign = !inKeys(allComKeys, kcom, kcoms);
    else
      foreign = kcom != ownComNo || kcoms != ownComsNo;
  }
  // Comes last because it replaces the result in both directions. The check for an empty code
  // matters: viewComNo is empty when all companies are in view, and two empty codes would count as
  // equal.
  if (!ownOrdersCompany.isEmpty() && viewComNo == ownOrdersCompany) foreign = icom != ownOrdersCompany;
  return foreign;
}

// Converts the viewer's codes on every call; for many rows, BoardRowContext holds them ready.
bool IsForeignBoardRow(const BoardViewer &w, const ResultRow &row) { return BoardRowContext::Viewer(w).foreign(row); }

bool IsForeignBoardRow(const BoardViewer &w, const QVariantList &v) { return IsForeignBoardRow(w, ResultRow(v)); }

namespace {

// The condition under which an order is the viewer's own, as IsForeignBoardRow decides it.
SqlFragment ownOrderCondition(const BoardViewer &w) {
  // Tested first here and last in Viewer::foreign, with the same effect: nothing else counts once
  // it applies.
  if (!w.ownOrdersCompany.isEmpty() && w.viewComNo == w.ownOrdersCompany)
    return {QStringLiteral("f_icom_no = ?"), {w.ownOrdersCompany}};
  SqlFragment own;
  SqlFragment handedOwn;
  // COALESCE makes a NULL code an empty text, which differs from "00". A plain comparison with
  // NULL would be unknown and drop the order from this branch.
  const QString handed = QStringLiteral("COALESCE(f_k_cd, '') <> ?");
  if (w.ownRole == 3) {
    QVariantList keys;
    for (const QString &k : w.allComKeys) keys << k;
    // An empty IN list is no valid SQL. Without keys no order is the viewer's own, so the
    // condition is one that is false for all rows.
    if (keys.isEmpty()) return {QStringLiteral("1 = 0"), {}};
    own = {QStringLiteral("CONCAT(f_icom_no, f_icoms_no) IN ") + Dialect::inList(keys.size()), keys};
    // The "00" goes before the keys because its placeholder stands first in the text.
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

// Keeps the fixed beginning of the list and writes the chosen fields anew in the same order, with
// the private ones wrapped in a CASE. The number and order of the fields stay the same, as
// BuildBoardCells finds them by position.
SqlFragment BoardSelectListWithheld(const BoardColumnLayout &layout, const BoardViewer &viewer,
                                    const Dialect &dialect) {
  if (viewer.ownRole == 0) return layout.selectList;
  // The fixed and support fields are the list's beginning, up to f_kmc_auto.
  const QString support = QProcessH::f_kmc_auto.name;
  const qsizetype end = layout.selectList.sql.indexOf(support);
  if (end < 0) return layout.selectList;
  SqlFragment list{layout.selectList.sql.left(end + support.size()), {}};
  const SqlFragment own = ownOrderCondition(viewer);
  // The greedy first group makes the last AS count: "CAST(a AS CHAR) AS b" splits into "CAST(a AS
  // CHAR)" and "b". The dot also matches line breaks, so an expression may span several lines.
  static const QRegularExpression alias(
      QStringLiteral("^(.*)\\s+AS\\s+(\\w+)\\s*$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  // Entry 13 is the fee. If it is not chosen, f_tot_amt has to follow directly after the last
  // chosen field, where the BoardRowContext constructor expects it.
  bool feeChosen = false;
  for (const BoardColumnDef &c : layout.columns) {
    if (c.entry < 0) continue;
    feeChosen = feeChosen || c.entry == 13;
    SqlFragment field = BoardFieldSql(c.entry, dialect);
    list.sql += QLatin1Char(',');
    if (!IsBoardPrivateEntry(c.entry)) {
      list += field;
      continue;
    }
    // An alias cannot stand inside a CASE branch, so it is cut off and set again behind END. A
    // field without one gets its catalogue name, which the bare CASE would lose.
    QString name = BoardCatalogueField(c.entry);
    const QRegularExpressionMatch m = alias.match(field.sql);
    if (m.hasMatch()) {
      field.sql = m.captured(1);
      name = m.captured(2);
    }
    // Without an ELSE the CASE gives NULL for foreign orders. The values of the condition are
    // repeated for each private column, ahead of the field's own, in step with the placeholders.
    list += QStringLiteral("(CASE WHEN ") + own + QStringLiteral(" THEN ") + field + QStringLiteral(" END) AS ") + name;
  }
  // the fee the credit check reads when no fee column is chosen
  if (!feeChosen && layout.selectList.sql.endsWith(QStringLiteral(", f_tot_amt ")))
    list.sql += QStringLiteral(", f_tot_amt ");
  return list;
}

QHash<QByteArray, QByteArray> BoardDriverGroupNames(const CodeTable &codes) {
  QHash<QByteArray, QByteArray> names;
  // Code tables too short to hold this category give an empty map, and group codes are then shown
  // as empty text.
  if (kCatDriverGroups < codes.size())
    for (const TCodeEntry &e : codes[kCatDriverGroups]) {
      const QByteArray code = e.Code.str().toUtf8();
      if (!names.contains(code)) names.insert(code, e.Name.str().toUtf8());  // the first entry of a code
    }
  return names;
}

// Pairs the chosen columns with their query fields: the i-th one lies in grid column
// kBoardFirstChosenColumn + i and in field kBoardFirstChosenField + i. This holds as long as the
// layout keeps its chosen columns together from column 37 on.
BoardRowContext::BoardRowContext(const BoardColumnLayout &layout, const BoardViewer &viewer, QTime now,
                                 QHash<QByteArray, QByteArray> groupNames)
    : columns_(static_cast<int>(layout.columns.size())),
      seqColumn_(layout.seqColumn),
      viewer_(viewer),
      now_(now.isValid() ? now : Clock::time()),
      groupNames_(std::move(groupNames)) {
  int chosen = 0;
  for (const BoardColumnDef &c : layout.columns)
    if (c.entry >= 0) {
      // If the fee is the third chosen entry, chosen is 2 here and the fee is read from
      // kBoardFirstChosenField + 2.
      if (c.entry == 13) feeField_ = kBoardFirstChosenField + chosen;
      ++chosen;
    }
  if (feeField_ < 0) feeField_ = kBoardFirstChosenField + chosen;  // f_tot_amt added after the chosen fields
  for (int i = 0; i < chosen; ++i) {
    const int col = kBoardFirstChosenColumn + i;
    if (col >= columns_) break;
    const int entry = layout.columns[col].entry;
    chosen_ << Chosen{col, entry, BoardCodeKind(entry), viewer.ownRole != 0 && IsBoardPrivateEntry(entry)};
  }
}

namespace {

// The field as the text of its column.
void putField(BoardCellsWriter &w, int column, const ResultRow &v, int field, bool dropLineBreaks) {
  // Numbers are handed over by kind instead of being turned into text here; dropLineBreaks
  // concerns text fields alone.
  switch (v.kind(field)) {
    case FieldKind::Int: w.number(column, BoardCells::IntText, v.toInt64(field)); break;
    case FieldKind::Double: w.real(column, v.toDouble(field)); break;
    case FieldKind::Bool: w.number(column, BoardCells::BoolText, v.toBool(field)); break;
    default:
      if (dropLineBreaks)
        w.textWithoutLineBreaks(column, v.text(field));
      else
        w.text(column, v.text(field));
  }
}

}  // namespace

BoardCells BuildBoardCells(const ResultRow &v, int source, int position, const BoardRowContext &ctx,
                           BoardCellsWriter &w) {
  const int columns = ctx.columns_;
  // The fixed fields keep their line breaks and their position, which BoardCellColour relies on
  // when it reads status, payment and the like.
  for (int i = 0; i < kBoardColStartCoords && i < columns; ++i) putField(w, i, v, i, false);
  // The support columns are written together or not at all; kBoardColKmcAuto is the last of them,
  // so one test covers the group.
  if (kBoardColKmcAuto < columns) {
    // Coordinates count as present above 1, so empty, unreadable and zero values all give false.
    w.number(kBoardColStartCoords, BoardCells::Bool, fieldNumber(v, fSLat) > 1);
    w.number(kBoardColEndCoords, BoardCells::Bool, fieldNumber(v, fELat) > 1);
    w.number(kBoardColSource, BoardCells::Int, source);
    w.number(kBoardColTick, BoardCells::Bool, 0);
    w.number(kBoardColInsungSync, BoardCells::Int, fieldInt(v, fInsungSync));
    w.number(kBoardColDrvPick, BoardCells::Int, fieldInt(v, fDrvPick));
    w.number(kBoardColKmcAuto, BoardCells::Int, fieldInt(v, fKmcAuto));

    QByteArray scratch;
    // Copied at once, because the view may point into scratch, which the time field below
    // overwrites.
    QByteArray distance = shown(v, fBoundary, scratch).toByteArray();
    int since = -1;
    // The status picks the time from which minutes are counted. A distance of "12" in status 1,
    // with fSTime 8 minutes ago, becomes "12K:8"; in status 3 it becomes "12Km".
    switch (fieldInt(v, fStatus)) {
      case 0:
      case 5: since = fInTime; break;
      case 1: since = fSTime; break;
      case 2: since = fPTime; break;
      default: break;
    }
    if (since >= 0) {
      distance += "K:";
      distance += QByteArray::number(MinutesSinceTime(QString::fromUtf8(shown(v, since, scratch)), ctx.now_));
    } else {
      distance += "Km";
    }
    w.text(kBoardColDistance, distance);
  }

  // Ownership matters for chosen columns alone, so the test is skipped when there are none.
  const bool foreign = !ctx.chosen_.isEmpty() && ctx.viewer_.foreign(v);
  // The views status and waitCd stay in use through the whole loop and keep s1 and s2 to
  // themselves; s4 is free for reuse by each column.
  QByteArray s1, s2, s3, s4;
  const QByteArrayView status = shown(v, fStatus, s1);
  const QByteArrayView waitCd = shown(v, fWaitCd, s2);
  const bool reserved = shown(v, fReserve, s3) == "01";
  for (int i = 0; i < ctx.chosen_.size(); ++i) {
    const BoardRowContext::Chosen &c = ctx.chosen_[i];
    const int field = kBoardFirstChosenField + i;
    // Stands before the other rules, so that a withheld column shows the mask even where they
    // would leave it blank.
    if (foreign && c.masked) {
      w.fixed(c.column, BoardCells::Mask);  // whatever came back, it is not kept
      continue;
    }
    // Entry 14 stays blank in status "05", and in "00" while the wait code is "00" or "04".
    // Entries 15 and 49 are blanked in status "05" if the order is reserved; the same order in
    // "01" shows them.
    if ((c.entry == 14 && (status == "05" || (status == "00" && (waitCd == "00" || waitCd == "04")))) ||
        ((c.entry == 15 || c.entry == 49) && reserved && status == "05")) {
      w.text(c.column, {});
      continue;
    }
    if (c.kind == 0) {
      putField(w, c.column, v, field, true);
      continue;
    }
    // The value as its column's text, without line breaks.
    QByteArray text =
        v.kind(field) == FieldKind::Text ? withoutLineBreaks(v.text(field)) : shown(v, field, s4).toByteArray();
    switch (c.kind) {
      case 100:
        // Text is read after its line breaks are gone, and what is no number becomes 0.
        w.number(c.column, BoardCells::Amount,
                 std::llround(v.kind(field) == FieldKind::Text ? textToNumber(text) : fieldNumber(v, field)));
        break;
      case 39: {
        // A code without a group gives an empty text.
        w.text(c.column, ctx.groupNames_.value(text));
        break;
      }
      case 102:
      case 211:
      case 212:
      case 213:
      case 214: w.fixed(c.column, text == "01" ? BoardCells::Yes : BoardCells::No); break;
      case 215:
        // With code "00" the fee decides. For a limit of 50000, a fee of 60000 and payment "03"
        // the cell gets No in status "05" and LowerNo otherwise; a fee of exactly 50000 gives the
        // dash. The fee comes from feeField_, so its column need not be chosen.
        if (text != "00") {
          w.fixed(c.column, BoardCells::Yes);
        } else if (ctx.viewer_.gridAmtLimit < fieldNumber(v, ctx.feeField_)) {
          const QByteArrayView pay = shown(v, fPayment, s4);
          if (pay == "01" || pay == "03" || pay == "04")
            w.fixed(c.column, status == "05" ? BoardCells::No : BoardCells::LowerNo);
          else
            w.fixed(c.column, BoardCells::Dash);
        } else {
          w.fixed(c.column, BoardCells::Dash);
        }
        break;
      default: {
        // The cell keeps category and index, and the name is looked up when the value is read with
        // the code tables. Text that is no whole number falls back to index 0.
        int index = 0;
        if (!textToInt(text, index)) index = 0;
        w.code(c.column, c.kind, index);
      }
    }
  }
  if (position >= 0 && ctx.seqColumn_ >= 0 && ctx.seqColumn_ < columns)
    w.number(ctx.seqColumn_, BoardCells::Seq, position + 1);
  return w.finish();
}

// Sets up a full context, group names included, for a single row; when converting many rows, share
// one context and call BuildBoardCells directly.
void SetBoardRow(BoardRecord &record, int position, bool append, const BoardColumnLayout &layout,
                 const BoardViewer &viewer, const BoardRow &row, const CodeTable &codes, QTime now) {
  const BoardRowContext context(layout, viewer, now, BoardDriverGroupNames(codes));
  const int columns = static_cast<int>(layout.columns.size());
  BoardCellsWriter writer(columns);
  const BoardCells cells = BuildBoardCells(ResultRow(row.values), row.source, append ? position : -1, context, writer);
  if (record.size() < columns) record.resize(columns);
  for (int c = 0; c < columns; ++c) {
    // BuildBoardCells writes the tick as false, so copying it would clear a tick already set. A
    // record without a valid value still gets the false.
    if (c == kBoardColTick && record[c].isValid()) continue;
    // Without append the cells were built with position -1 and hold no sequence key to copy.
    if (c == layout.seqColumn && !append) continue;
    record[c] = cells.value(c, codes);
  }
}

QColor BoardColour(const QString &text, const QColor &fallback) { return HexToColor(text).value_or(fallback); }

std::optional<QColor> BoardDelayColour(const QString &entryTime, const BoardColours &colours) {
  // The entry time has no seconds, so they are added to make a full time. An order entered at
  // 10:00 and looked at 10:12 is 720 seconds old and gets delay[1]. The longest limit is tested
  // first, since a late order passes the shorter ones too.
  const int s = SecondsSinceTime(entryTime + QStringLiteral(":00"));
  if (s >= 901) return BoardColour(colours.delay[2]);
  if (s >= 601) return BoardColour(colours.delay[1]);
  if (s >= 301) return BoardColour(colours.delay[0]);
  return std::nullopt;
}

// Colours are laid over one another and the last assignment wins: first the status of the row,
// then the reservation, then the column's own rule, and the selection on top. Moving a step
// changes which colour is seen.
BoardCellColours BoardCellColour(const BoardRecordView &r, int column, const BoardColumnLayout &layout,
                                 const BoardPaintContext &ctx) {
  BoardCellColours out;
  // With several records selected both colours stay unset, even for the selected ones.
  if (ctx.selectedCount > 1) return out;
  const BoardColours &colours = ctx.colours;
  const QString status = cell(r, fStatus);
  // This case fixes the colours for the whole row and skips the column rules; the selection below
  // still replaces the brush.
  if (r.value(kBoardColDrvPick).toInt() == 1 && status == QLatin1String("05")) {
    out.brush = QColor(0xDB, 0xD9, 0xFF);
    out.font = kBlack;
  } else {
    out.font = cell(r, fIntYn).trimmed() == QLatin1String("01") ? kBlack : QColor(0x00, 0x60, 0x00);
    out.brush = kWhite;
    if (status == QLatin1String("01"))
      out.brush = BoardColour(colours.order[0]);
    else if (status == QLatin1String("04"))
      out.brush = BoardColour(colours.order[3]);
    else if (status == QLatin1String("09"))
      out.font = kRed;
    if (cell(r, fReserve) == QLatin1String("01")) out.brush = QColor(0xFF, 0xE8, 0xE8);

    // A column outside the layout gets -1, which lands in the default branch and keeps the row's
    // colours.
    const int entry = column >= 0 && column < layout.columns.size() ? layout.columns[column].entry : -1;
    const QString value = cell(r, column);
    const QString payment = cell(r, fPayment);
    const bool cardApp = cell(r, fCardApp) == QLatin1String("01");
    switch (entry + 1) {
      case 2:
        // Without a delay colour the brush set for the row stays.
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
          // Entry 3 has code kind 0, so value is the text as the query returned it. A change of
          // wording in that text would silently switch these colours off.
          if (value == QStringLiteral("직권대기"))
            out.font = kRed;
          else if (value == QStringLiteral("배차SMS"))
            out.font = kBlue;
          else if (value == QStringLiteral("공유대기") && ctx.waitAllInsungCheck &&
                   r.value(kBoardColInsungSync).toInt() == 1) {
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
          // The sound is requested through the result, for orders of source 0 with sound switched
          // on; this function plays nothing itself.
          out.beep = r.value(kBoardColSource).toInt() == 0 && ctx.soundOn;
        } else {
          out.brush = kWhite;
        }
        // Placed after the status rules to override their brush; a font colour set there remains.
        if (r.value(kBoardColKmcAuto).toInt() == 1) out.brush = QColor(0x80, 0x80, 0xFF);
        break;
      case 5: {
        if (payment == QLatin1String("01"))
          out.font = kRed;
        else if (payment == QLatin1String("03"))
          out.font = kPurple;
        else if (payment == QLatin1String("04")) {
          // Marks the fCardApp payment by its background and other "04" payments by the font;
          // label 30 below does it the other way round, with red as the background.
          if (cardApp)
            out.brush = QColor(0xFF, 0xA6, 0xD2);
          else
            out.font = kPurple;
        }
        const QString kcd = cell(r, fKcd);
        // For "02" the list of keys separates the viewer's own companies from others; any code
        // besides "00" and "02" gets one common colour.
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
        // Compared as text, so an empty field does not count as zero.
        if (cell(r, fCustAddAmt) == QLatin1String("0")) out.brush = QColor(0xFF, 0xCA, 0xFF);
        break;
      case 15: out.font = kBlue; break;
      case 16:
        if (!value.trimmed().isEmpty()) {
          const int role = ctx.viewer.ownRole;
          const QString xcom = cell(r, fXcomNo);
          // With all companies in view the viewer's role decides what is its own; otherwise the
          // company in view is compared.
          if (ctx.allComSelected) {
            if (role == 1) {
              if (r.value(fXgrpNo).toInt() == ctx.viewer.ownGroupNo) out.font = kBlue;
            } else if (role != 0) {
              // The company code is searched without a branch, which works because the keys begin
              // with it: "1001" is found in "100101".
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
        if (payment == QLatin1String("01"))
          out.font = kRed;
        else if (payment == QLatin1String("03"))
          out.font = kPurple;
        else if (payment == QLatin1String("04")) {
          if (cardApp)
            out.font = kPurple;
          else
            out.brush = kRed;
        }
        break;
      case 47:
        // Both sides are texts, so the column must have the form "yyyy-mm-dd" to match.
        if (value == ctx.today) out.font = kRed;
        break;
      case 50: out.font = kFuchsia; break;
      case 56: out.font = kPurple; break;
      case 62:
        if (cell(r, fCardDrvOnly) == QLatin1String("01")) out.brush = kLime;
        break;
      case 66:
        // The comparison is case-sensitive, so a lower-case "no" is not painted.
        if (value == QLatin1String("No")) out.brush = kRed;
        break;
      default: break;
    }
  }
  // Comes last so that the selection covers any brush chosen above, while font and bold are kept.
  if (ctx.selected) out.brush = QColor(0xB6, 0xCA, 0xEA);
  return out;
}

}  // namespace drav
