/*
 * Keeps texts with object pointers in raw memory blocks that the base list hands out, so the
 * constructors and destructors of the items are run by hand when blocks come and go. Text enters
 * through the split routines or from other lists and ends in AddString; GetText joins it again.
 * Loading decodes bytes and goes through SetText, saving encodes what GetText returns. LineBreak,
 * NameValueSeparator, QuoteChar and Encoding steer these paths, so they must be set before the
 * call that uses them.
 */
#include "core/kw/kw_strings.h"

#include "core/kw/kw_str_utils.h"
#include "core/text/cp949.h"

#include <new>

namespace drav {

TkwStrings::TkwStrings() { SetItemSize(int(sizeof(Item))); }

// Has to happen here: once the base destructor runs, a virtual call no longer reaches this class's
// DoItemsChange and the texts would not be destroyed.
TkwStrings::~TkwStrings() { ReleaseAll(); }

// Op 1 constructs the items From to To (both included); any other Op destroys them.
void TkwStrings::DoItemsChange(int Op, int From, int To) {
  // The blocks hold texts: made when the blocks come, destroyed before they go.
  for (int i = From; i <= To; ++i) {
    void *block = Slot(i);
    if (!block) continue;
    if (Op == 1)
      new (block) Item();
    else
      static_cast<Item *>(block)->~Item();
  }
  TkwList::DoItemsChange(Op, From, To);
}

int TkwStrings::AddString(const QString &Text, void *Object) {
  Item *it = static_cast<Item *>(Add());
  it->Text = Text;
  it->Object = Object;
  return Count() - 1;
}

QString TkwStrings::Strings(int Index) const {
  const Item *it = item(Index);
  return it ? it->Text : QString();
}

void *TkwStrings::Objects(int Index) const {
  const Item *it = item(Index);
  return it ? it->Object : nullptr;
}

QString TkwStrings::GetName(int Index) const {
  const Item *it = item(Index);
  if (!it) throw EkwError(QString::asprintf("Can't get Name at %d index", Index).toStdString());
  // Only the first separator counts: with "=", the item "a=b=c" has the name "a" and the value
  // "b=c".
  const SplitPairResult p = SplitPair(it->Text, NameValueSeparator);
  return p.Pos > 0 ? p.Left : QString();
}

QString TkwStrings::GetValue(int Index) const {
  const Item *it = item(Index);
  if (!it) throw EkwError(QString::asprintf("Can't get Value at %d index", Index).toStdString());
  return SplitPair(it->Text, NameValueSeparator).Right;
}

QString TkwStrings::GetText() const {
  QString out;
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) out += LineBreak;
    if (QuoteChar.isNull())
      out += item(i)->Text;
    else
      out += QuoteChar + item(i)->Text + QuoteChar;
  }
  return out;
}

// Existing items stay, so a caller who wants a replacement empties the list first, as
// LoadFromStream does. "a\r\n\r\nb\r\n" adds "a", "" and "b".
void TkwStrings::SetText(const QString &Text) {
  TszString parts;
  const int n = SplitByString(parts, Text, LineBreak, 1, 0, true);
  reserveFor(n);
  for (int i = 0; i < n; ++i) AddString(parts.at(i));
}

void TkwStrings::SetCommaText(const QString &Text) {
  Clear();
  TszString parts;
  const int n = SplitQuoted(parts, Text, QLatin1Char(','), 1, 0, true, QLatin1Char('"'));
  reserveFor(n);
  for (int i = 0; i < n; ++i) AddString(parts.at(i));
}

// Makes room in one step instead of growing during the loop that follows. With 5 items, 10 more
// and a capacity of 12, the capacity becomes 16: the 15 needed and one spare.
void TkwStrings::reserveFor(int more) {
  const int needed = Count() + more;
  if (Capacity() < needed) SetCapacity(needed + 1);
}

void TkwStrings::AddFromStringList(const QStringList &List) {
  reserveFor(int(List.size()));
  for (const QString &s : List) AddString(s);
}

void TkwStrings::AddFromList(const TkwStrings &Other) {
  // Appending the list to itself would never end, since Count() grows with each pass of the loop.
  if (&Other == this) return;
  reserveFor(Other.Count());
  for (int i = 0; i < Other.Count(); ++i) AddString(Other.Strings(i), Other.Objects(i));
}

void TkwStrings::AddArray(const TszString &Texts) { AddFromStringList(Texts); }

void TkwStrings::Assign(const QStringList &Source) {
  LineBreak = QStringLiteral("\r\n");
  NameValueSeparator = QStringLiteral(",");
  // From here on GetText encloses the items in quotes, whatever was set before.
  QuoteChar = QLatin1Char('"');
  Clear();
  AddFromStringList(Source);
}

void TkwStrings::Assign(const TkwStrings &Source) {
  // Clear would otherwise empty the source before it is copied.
  if (&Source == this) return;
  LineBreak = Source.LineBreak;
  NameValueSeparator = Source.NameValueSeparator;
  QuoteChar = Source.QuoteChar;
  Clear();
  AddFromList(Source);
}

// The items are joined and split again, so one that contains CR LF becomes several lines: "a\r\nb"
// and "c" give three. A list holding a single empty text gives an empty Dest.
void TkwStrings::AssignTo(QStringList &Dest) const {
  Dest.clear();
  QString text;
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) text += QStringLiteral("\r\n");
    text += item(i)->Text;
  }
  if (!text.isEmpty()) Dest = text.split(QStringLiteral("\r\n"));
}

namespace {

// Writes code units one by one, independent of the machine's byte order; U+AC00 becomes AC 00
// big-endian and 00 AC little-endian. Surrogate pairs pass through as two units.
QByteArray utf16Bytes(const QString &text, bool bigEndian) {
  QByteArray out;
  out.reserve(text.size() * 2);
  for (QChar c : text) {
    const char16_t u = c.unicode();
    const char lo = char(u & 0xFF), hi = char(u >> 8);
    if (bigEndian) {
      out.append(hi);
      out.append(lo);
    } else {
      out.append(lo);
      out.append(hi);
    }
  }
  return out;
}

QString fromUtf16Bytes(const QByteArray &bytes, int from, bool bigEndian) {
  QString out;
  out.reserve((bytes.size() - from) / 2);
  // An odd byte at the end is dropped.
  for (int i = from; i + 1 < bytes.size(); i += 2) {
    const auto a = uchar(bytes.at(i)), b = uchar(bytes.at(i + 1));
    out.append(QChar(bigEndian ? char16_t(a << 8 | b) : char16_t(b << 8 | a)));
  }
  return out;
}

}  // namespace

void TkwStrings::SaveToStream(QIODevice &Stream) {
  const QString text = GetText();
  QByteArray out;
  switch (Encoding) {
    case EncUtf8: out = QByteArray("\xEF\xBB\xBF") + text.toUtf8(); break;
    case EncUtf16LE: out = QByteArray("\xFF\xFE") + utf16Bytes(text, false); break;
    case EncUtf16BE: out = QByteArray("\xFE\xFF") + utf16Bytes(text, true); break;
    // EncUnknown also ends here, so a list that never had an encoding is written in code page 949
    // without a mark.
    default: out = ToCp949(text); break;
  }
  if (Stream.write(out) != out.size()) throw EkwError(Stream.errorString().toStdString());
}

void TkwStrings::LoadFromStream(QIODevice &Stream) {
  const QByteArray bytes = Stream.readAll();
  int skip = 0;
  // Detection runs only while the encoding is unknown. Its result stays in Encoding, so a later
  // save writes the same form and a later load no longer looks for another one.
  if (Encoding == EncUnknown) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
      Encoding = EncUtf8;
      skip = 3;
    } else if (bytes.startsWith("\xFF\xFE")) {
      Encoding = EncUtf16LE;
      skip = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
      Encoding = EncUtf16BE;
      skip = 2;
    } else {
      Encoding = EncAnsi;
    }
  }
  QString text;
  switch (Encoding) {
    case EncUtf8: text = QString::fromUtf8(bytes.mid(skip)); break;
    case EncUtf16LE: text = fromUtf16Bytes(bytes, skip, false); break;
    case EncUtf16BE: text = fromUtf16Bytes(bytes, skip, true); break;
    default: text = FromCp949(bytes); break;
  }
  // SetText appends, so the old items have to go first.
  SetCount(0);
  SetText(text);
}

}  // namespace drav
