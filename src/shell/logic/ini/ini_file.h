#pragma once
// A classic INI file held in memory: "[Section]" headers and "Key=Value" lines, read and
// written the way the workstation's settings files have always been.
//
// - Section and key names are compared without regard to case; blanks around a name and
//   around a value do not count ("Server Port =1" and "server port=1" are the same key).
// - A value in matching single or double quotes is read without them.
// - Writing changes a key's line in place (keeping the name as the file spells it) or appends
//   the key at the end of its section; a new section goes at the end of the file. Every other
//   line (comments, unknown keys, other sections) is written back unchanged.
// - The file is read as UTF-8 when its bytes are valid UTF-8, otherwise as code page 949 (files
//   written by older installations); it is written back in the encoding and with the line ends
//   it was read in. A new file is UTF-8 with "\n" line ends.
// - Values are written without quotes, except a value that would not read back as written
//   (leading or trailing blanks, or quotes around it), which is put in double quotes. Line
//   breaks inside a value are written as blanks: one key is one line.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

// Writes a file whole, readable and writable by its user alone (mode 0600) from its first byte on,
// whether it is new or replaces a file of another mode: the settings files hold encoded values that
// anyone who can read them can decode. False when it could not be written.
bool WriteUserOnlyFile(const QString &path, const QByteArray &bytes);

class IniFile {
 public:
  IniFile() = default;

  // Reads the file; a missing or unreadable file leaves an empty one and returns false.
  bool load(const QString &path);
  // Writes the whole file at once (a new file replaces the old one only when it was written in
  // full), readable by its user alone (WriteUserOnlyFile). False when it could not be written.
  bool save(const QString &path) const;

  bool hasSection(const QString &section) const;
  bool hasKey(const QString &section, const QString &key) const;

  QString readString(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
  // A decimal number (optional sign) or "$" followed by hexadecimal digits; anything else gives
  // the default.
  int readInteger(const QString &section, const QString &key, int defaultValue) const;
  // A number other than 0 is true; a value that is not a number gives the default.
  bool readBool(const QString &section, const QString &key, bool defaultValue) const;

  void writeString(const QString &section, const QString &key, const QString &value);
  void writeInteger(const QString &section, const QString &key, int value);
  void writeBool(const QString &section, const QString &key, bool value);  // "1" or "0"

  // The text of the file as save() writes it (before the encoding).
  QString text() const;

  // The number rule of readInteger, for texts that come from elsewhere.
  static bool parseInteger(const QString &text, int &value);

 private:
  struct Line {
    QString raw;    // the line as read, for lines that are not changed
    QString key;    // key name as the file spells it; empty for a line that is not a key line
    QString value;  // the value as read (trimmed, quotes removed)
    bool changed = false;
  };
  struct Section {
    QString name;  // empty for the lines before the first header
    bool header = false;
    QVector<Line> lines;
  };

  static bool isBlank(const Line &l);
  const Line *findLine(const QString &section, const QString &key) const;
  Section *findSection(const QString &section);
  const Section *findSection(const QString &section) const;

  QVector<Section> sections_;
  bool utf8_ = true;
  bool bom_ = false;
  QString eol_ = QStringLiteral("\n");
};

}  // namespace drav
