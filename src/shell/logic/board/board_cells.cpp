/*
 * Packs one order's columns into a single byte block and turns them back into values when asked. A
 * writer collects kinds, eight-byte cells and text separately, and its finish() joins them into
 * the block that a BoardCells then reads. Reading starts from the kind byte, which decides how the
 * cell's 64 bits are understood: as a number, the bits of a double, a category and index, or a
 * position in the text. Changes that can alter text build a new block, while numbers can be
 * overwritten in place.
 */
#include "shell/logic/board/board_cells.h"

#include <cstring>

namespace drav {

namespace {

constexpr int kKindsAt = 4;
// The cells start at the next multiple of eight after the count and the kind bytes: 4 columns give
// 8, 5 columns give 16.
int cellsAt(int count) { return (kKindsAt + count + 7) & ~7; }

// The offset counts from the start of the text part, not of the block, so it stays valid when the
// number of columns changes.
qint64 textCell(qsizetype offset, qsizetype length) { return (qint64(offset) << 32) | quint32(length); }

// The order must match FixedText, whose value is the index here.
const QString &fixedText(int t) {
  static const QString texts[] = {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("no"),
                                  QStringLiteral("-"), QStringLiteral("*****")};
  static const QString none;
  return t >= 0 && t < int(std::size(texts)) ? texts[t] : none;
}

// The name of an entry of a code category (empty outside the category).
QString codeName(const CodeTable &codes, int category, int index) {
  if (category < 0 || category >= codes.size()) return {};
  const auto &entries = codes[category];
  return index >= 0 && index < entries.size() ? entries[index].Name.str().trimmed() : QString();
}

}  // namespace

QString AmountWithSeparators(qint64 n) {
  QString digits = QString::number(n < 0 ? -n : n);
  // Works from the right so that earlier insertions don't shift later positions: 1234567 gets
  // commas at 4, then at 1. Stopping at 0 keeps 123456 from starting with a comma.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return n < 0 ? QLatin1Char('-') + digits : digits;
}

int BoardCells::size() const {
  if (data_.isEmpty()) return 0;
  qint32 n = 0;
  std::memcpy(&n, data_.constData(), sizeof n);
  return n;
}

BoardCells::Kind BoardCells::kind(int c) const {
  if (c < 0 || c >= size()) return Empty;
  return static_cast<Kind>(data_.constData()[kKindsAt + c]);
}

// Does not check the column; callers first make sure it exists, mostly through kind(), which
// reports Empty outside the record.
qint64 BoardCells::raw(int c) const {
  qint64 v = 0;
  std::memcpy(&v, data_.constData() + cellsAt(size()) + 8 * c, sizeof v);
  return v;
}

// The view points into this block, so it must not outlive it or a change to it.
QByteArrayView BoardCells::textAt(qint64 raw) const {
  const int n = size();
  return QByteArrayView(data_.constData() + cellsAt(n) + 8 * n + (raw >> 32), qsizetype(quint32(raw)));
}

QVariant BoardCells::value(int c, const CodeTable &codes) const {
  const Kind k = kind(c);
  if (k == Empty) return {};
  const qint64 v = raw(c);
  switch (k) {
    case Text: {
      const QByteArrayView t = textAt(v);
      // An empty text is still a valid QVariant, unlike an Empty cell.
      return t.isEmpty() ? QString() : QString::fromUtf8(t);
    }
    case IntText: return QString::number(v);
    case DoubleText: {
      double d = 0;
      std::memcpy(&d, &v, sizeof d);
      return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case BoolText: return v ? QStringLiteral("true") : QStringLiteral("false");
    case Bool: return v != 0;
    case Int: return static_cast<int>(v);
    case Amount: return AmountWithSeparators(v);
    // 42 becomes "0000042".
    case Seq: return QStringLiteral("%1").arg(v, 7, 10, QLatin1Char('0'));
    case Fixed: return fixedText(static_cast<int>(v));
    // The cast to qint32 restores a negative index, which codeName answers with an empty name.
    case Code: return codeName(codes, static_cast<int>(v >> 32), static_cast<qint32>(v));
    default: return {};
  }
}

QString BoardCells::text(int c, const CodeTable &codes) const {
  if (kind(c) == Text) return QString::fromUtf8(textAt(raw(c)));
  return value(c, codes).toString();
}

int BoardCells::toInt(int c) const {
  const Kind k = kind(c);
  return k == Int || k == Bool || k == Seq ? static_cast<int>(raw(c)) : 0;
}

// Text is refused because its cell must point into the text part. data() detaches a shared block
// first, so copies of this record keep their old value.
void BoardCells::setNumber(int c, Kind k, qint64 value) {
  if (c < 0 || c >= size() || k == Text) return;
  char *d = data_.data();
  d[kKindsAt + c] = static_cast<char>(k);
  std::memcpy(d + cellsAt(size()) + 8 * c, &value, sizeof value);
}

// A source of {2, 0, -1} gives old column 2, old column 0 and an Empty cell; columns may be
// dropped or repeated.
BoardCells BoardCells::permuted(const QVector<int> &source) const {
  const int n = size();
  const int count = static_cast<int>(source.size());
  QByteArray d(cellsAt(count) + 8 * count + (data_.size() - (cellsAt(n) + 8 * n)), Qt::Uninitialized);
  std::memset(d.data(), 0, cellsAt(count));
  std::memcpy(d.data(), &count, sizeof count);
  for (int c = 0; c < count; ++c) {
    const int from = source[c];
    const bool known = from >= 0 && from < n;
    d[kKindsAt + c] = known ? data_[kKindsAt + from] : char(Empty);
    const qint64 v = known ? raw(from) : 0;
    std::memcpy(d.data() + cellsAt(count) + 8 * c, &v, sizeof v);
  }
  // The whole text part is copied unchanged, which keeps the offsets in the moved cells right.
  std::memcpy(d.data() + cellsAt(count) + 8 * count, data_.constData() + cellsAt(n) + 8 * n,
              data_.size() - (cellsAt(n) + 8 * n));
  return BoardCells(std::move(d));
}

QByteArrayView BoardCells::utf8(int column) const {
  return kind(column) == Text ? textAt(raw(column)) : QByteArrayView();
}

bool BoardCells::sameAs(const BoardCells &other) const {
  if (data_.constData() == other.data_.constData()) return true;
  const int n = size();
  if (n != other.size()) return false;
  for (int c = 0; c < n; ++c) {
    const Kind k = kind(c);
    if (k != other.kind(c)) return false;
    // Texts are compared by content, since equal texts may lie at different offsets. Other kinds
    // are compared by their bits, so a code cell matches by category and index, not by name.
    if (k == Text ? textAt(raw(c)) != other.textAt(other.raw(c)) : (k != Empty && raw(c) != other.raw(c))) return false;
  }
  return true;
}

BoardCells BoardCells::withValues(const QHash<int, QVariant> &values) const {
  const int n = size();
  BoardCellsWriter w(n);
  for (int c = 0; c < n; ++c) {
    const auto v = values.constFind(c);
    if (v != values.cend()) {
      switch (v->typeId()) {
        // An invalid value writes nothing, and the writer's initial Empty stands.
        case QMetaType::UnknownType: break;
        case QMetaType::Bool: w.number(c, Bool, v->toBool()); break;
        // The new value's type sets the kind: an int 5000 put over an Amount cell reads 5000, no
        // longer "5,000".
        case QMetaType::Int: w.number(c, Int, v->toInt()); break;
        default: w.text(c, v->toString().toUtf8()); break;
      }
      continue;
    }
    const Kind k = kind(c);
    if (k == Empty) continue;
    if (k == Text)
      w.text(c, textAt(raw(c)));
    else
      w.number(c, k, raw(c));
  }
  return w.finish();
}

BoardRecord BoardCells::toRecord(const CodeTable &codes) const {
  const int n = size();
  BoardRecord r(n);
  for (int c = 0; c < n; ++c) r[c] = value(c, codes);
  return r;
}

// Does not restore every kind toRecord started from: an Amount of 1234 comes back as the text
// "1,234".
BoardCells BoardCells::fromRecord(const BoardRecord &record) {
  BoardCellsWriter w(static_cast<int>(record.size()));
  for (int c = 0; c < record.size(); ++c) {
    const QVariant &v = record[c];
    switch (v.typeId()) {
      case QMetaType::UnknownType: break;
      case QMetaType::Bool: w.number(c, Bool, v.toBool()); break;
      case QMetaType::Int: w.number(c, Int, v.toInt()); break;
      default: w.text(c, v.toString().toUtf8()); break;
    }
  }
  return w.finish();
}

BoardCellsWriter::BoardCellsWriter(int columns) : kinds_(columns, BoardCells::Empty), cells_(columns, 0) {
  text_.reserve(1024);
}

// The offset is taken before the append. The column must lie within the count given to the
// constructor.
void BoardCellsWriter::text(int c, QByteArrayView utf8) {
  kinds_[c] = BoardCells::Text;
  cells_[c] = textCell(text_.size(), utf8.size());
  text_.append(utf8);
}

void BoardCellsWriter::textWithoutLineBreaks(int c, QByteArrayView utf8) {
  if (!utf8.contains('\r') && !utf8.contains('\n')) return text(c, utf8);
  // The length is known only after filtering: "a\r\nb" is stored as "ab" with length 2.
  const qsizetype start = text_.size();
  for (char ch : utf8)
    if (ch != '\r' && ch != '\n') text_.append(ch);
  kinds_[c] = BoardCells::Text;
  cells_[c] = textCell(start, text_.size() - start);
}

void BoardCellsWriter::number(int c, BoardCells::Kind kind, qint64 value) {
  kinds_[c] = kind;
  cells_[c] = value;
}

void BoardCellsWriter::real(int c, double value) {
  kinds_[c] = BoardCells::DoubleText;
  std::memcpy(&cells_[c], &value, sizeof value);
}

void BoardCellsWriter::code(int c, int category, int index) {
  kinds_[c] = BoardCells::Code;
  // Without the quint32 cast, a negative index would spread its sign bits over the category.
  cells_[c] = (qint64(category) << 32) | quint32(index);
}

void BoardCellsWriter::fixed(int c, BoardCells::FixedText t) { number(c, BoardCells::Fixed, t); }

BoardCells BoardCellsWriter::finish() {
  const int n = static_cast<int>(kinds_.size());
  QByteArray d(cellsAt(n) + 8 * n + text_.size(), Qt::Uninitialized);
  // Also clears the padding between the kinds and the cells, which nothing else writes.
  std::memset(d.data(), 0, cellsAt(n));
  std::memcpy(d.data(), &n, sizeof n);
  std::memcpy(d.data() + kKindsAt, kinds_.data(), n);
  std::memcpy(d.data() + cellsAt(n), cells_.data(), 8 * n);
  std::memcpy(d.data() + cellsAt(n) + 8 * n, text_.constData(), text_.size());
  // ready for the next record
  std::fill(kinds_.begin(), kinds_.end(), BoardCells::Empty);
  // The kinds and cells keep their size, so one writer can build many records with the same number
  // of columns.
  std::fill(cells_.begin(), cells_.end(), 0);
  text_.resize(0);
  return BoardCells(std::move(d));
}

}  // namespace drav
