#pragma once
// TkwStrings: a string list over TkwList (each item a text and an object reference), with
// name/value access, comma text, and text files in code page 949, UTF-8 and UTF-16 with the
// byte-order mark detected on reading.
#include "core/kw/kw_list.h"

namespace drav {

class TkwStrings : public TkwList {
 public:
  // Encoding of the text file: not yet known (detected by the next load), code page 949, UTF-8,
  // UTF-16 little-endian, UTF-16 big-endian. The three Unicode forms are written with their mark.
  enum : quint8 { EncUnknown = 0, EncAnsi = 1, EncUtf8 = 2, EncUtf16LE = 3, EncUtf16BE = 4 };

  TkwStrings();
  ~TkwStrings() override;

  QString NameValueSeparator = QStringLiteral("=");
  QString LineBreak = QStringLiteral("\r\n");
  QChar QuoteChar;  // null: items are written without quotes
  quint8 Encoding = EncUnknown;

  // Appends a text (with its object) and returns its index.
  int AddString(const QString &Text, void *Object = nullptr);
  // The text and object of a used item; an empty text and nullptr for any other index.
  QString Strings(int Index) const;
  void *Objects(int Index) const;

  // The part before / after NameValueSeparator (empty when the item holds none). An index that is
  // not a used item raises "Can't get Name at %d index" / "Can't get Value at %d index".
  QString GetName(int Index) const;
  QString GetValue(int Index) const;

  // The items joined by LineBreak, each enclosed in QuoteChar when one is set.
  QString GetText() const;
  // Appends the lines of Text (a final line break adds no empty item).
  void SetText(const QString &Text);
  // Clears, then appends the parts of Text split at "," with '"' as quote.
  void SetCommaText(const QString &Text);

  void AddFromStringList(const QStringList &List);
  void AddFromList(const TkwStrings &Other);
  void AddArray(const TszString &Texts);

  // From a standard string list, which knows no separator or quote of its own: LineBreak CR LF,
  // NameValueSeparator the list's delimiter (","), QuoteChar its quote ('"'). From another
  // TkwStrings: its LineBreak, NameValueSeparator and QuoteChar. Then the items. Encoding stays.
  void Assign(const QStringList &Source);
  void Assign(const TkwStrings &Source);
  // The items as lines of a standard string list (split again at CR LF).
  void AssignTo(QStringList &Dest) const;

  void SaveToStream(QIODevice &Stream) override;
  void LoadFromStream(QIODevice &Stream) override;

 protected:
  void DoItemsChange(int Op, int From, int To) override;

 private:
  struct Item {
    QString Text;
    void *Object = nullptr;
  };
  Item *item(int index) const { return static_cast<Item *>(Get(index)); }
  void reserveFor(int more);
};

}  // namespace drav
