#pragma once
// One order of the board as the model keeps it: a typed cell per grid column over one block of
// UTF-8 text, made once at its final size. Numbers stay numbers and codes stay codes; the texts
// the grid shows (amounts with separators, code names, Yes/No, the sequence key) are made when
// the view asks for them, code names from the code tables the caller hands in (the model's). A
// board record (a value per column) is made from it on request.
#include "core/codes/code_tables.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <vector>

namespace drav {

// One board record: a value per grid column of the layout.
using BoardRecord = QVector<QVariant>;

// A whole amount with thousands separators ("-1,234,567").
QString AmountWithSeparators(qint64 amount);

class BoardCells {
 public:
  enum Kind : quint8 {
    Empty,       // no value (an invalid QVariant)
    Text,        // a text
    IntText,     // a whole number, as text
    DoubleText,  // a number, as text
    BoolText,    // a flag, as text ("true", "false")
    Bool,        // a flag
    Int,         // a whole number
    Amount,      // a whole amount, shown with thousands separators
    Seq,         // the sequence key, shown as seven digits
    Fixed,       // one of the fixed texts (FixedText)
    Code,        // an entry of a code category, shown by its name
  };
  enum FixedText : quint8 { Yes, No, LowerNo, Dash, Mask };

  BoardCells() = default;
  int size() const;
  Kind kind(int column) const;
  // The value the board record holds in the column (invalid outside the record); a code cell is
  // named from `codes` (empty without the category or the entry).
  QVariant value(int column, const CodeTable &codes = {}) const;
  QString text(int column, const CodeTable &codes = {}) const;
  int toInt(int column) const;  // Int, Bool and Seq cells; 0 otherwise
  // The UTF-8 text of a Text cell (empty for any other kind).
  QByteArrayView utf8(int column) const;
  // The same kind and value in every column, however the cells were built.
  bool sameAs(const BoardCells &other) const;
  // A number or flag cell rewritten in place (the tick, the sequence key).
  void setNumber(int column, Kind kind, qint64 value);
  // The same cells with some columns written anew (column -> value: a text, a whole number or
  // nothing); every other cell keeps its kind and value.
  BoardCells withValues(const QHash<int, QVariant> &values) const;
  // The same cells in another order: column c of the result is column source[c] of this one.
  BoardCells permuted(const QVector<int> &source) const;

  BoardRecord toRecord(const CodeTable &codes) const;
  static BoardCells fromRecord(const BoardRecord &record);

 private:
  friend class BoardCellsWriter;
  explicit BoardCells(QByteArray data) : data_(std::move(data)) {}
  qint64 raw(int column) const;
  QByteArrayView textAt(qint64 raw) const;

  QByteArray data_;  // count (4 bytes), a kind byte per column, the cells (8 bytes each), the text
};

// Builds one record's cells: each column written once, then the block made at its final size.
class BoardCellsWriter {
 public:
  explicit BoardCellsWriter(int columns);
  void text(int column, QByteArrayView utf8);
  // The text without its carriage returns and line feeds.
  void textWithoutLineBreaks(int column, QByteArrayView utf8);
  void number(int column, BoardCells::Kind kind, qint64 value);
  void real(int column, double value);  // a DoubleText cell
  void code(int column, int category, int index);
  void fixed(int column, BoardCells::FixedText text);
  BoardCells finish();

 private:
  std::vector<quint8> kinds_;
  std::vector<qint64> cells_;
  QByteArray text_;
};

}  // namespace drav
