/*
 * Splits the bytes of an INI file into sections of lines, looks keys up in them and puts the text
 * together again for saving. load keeps a line's raw text beside its key and value; a write stores
 * a new value and sets the changed flag, and text() rebuilds flagged lines and copies the others.
 * Encoding, byte order mark and line end found by load stay in members for save, so load comes
 * before the writes when a file's other content is to be kept.
 */
#include "shell/logic/ini/ini_file.h"

#include "core/text/cp949.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace drav {

namespace {

// Blanks inside a name do count: " Server Port " equals "server port" but not "serverport".
bool sameName(const QString &a, const QString &b) {
  return QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Takes off one pair only, so a quoted text inside another pair keeps its inner quotes. A lone
// quote character is too short to be a pair and stays.
QString unquote(const QString &v) {
  if (v.size() >= 2) {
    const QChar first = v.front();
    if ((first == u'"' || first == u'\'') && v.back() == first) return v.mid(1, v.size() - 2);
  }
  return v;
}

// Line breaks go first, "\r\n" ahead of the single characters so that one break gives one blank.
// The quoting tests then see the final text: "abc\n" becomes "abc " and is quoted for its new
// trailing blank.
QString formatValue(QString v) {
  v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  v.replace(u'\r', u' ');
  v.replace(u'\n', u' ');
  const bool blankEnds = !v.isEmpty() && (v.front().isSpace() || v.back().isSpace());
  const bool looksQuoted = v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front();
  if (blankEnds || looksQuoted) return u'"' + v + u'"';
  return v;
}

}  // namespace

// Hexadecimal goes through an unsigned number, so "$FFFFFFFF" is accepted and gives -1; "0x1F"
// gives 31. On failure value is left untouched.
bool IniFile::parseInteger(const QString &text, int &value) {
  const QString t = text.trimmed();
  bool ok = false;
  int n = 0;
  if (t.startsWith(u'$')) {
    const uint u = t.mid(1).toUInt(&ok, 16);
    n = static_cast<int>(u);
  } else if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
    const uint u = t.mid(2).toUInt(&ok, 16);
    n = static_cast<int>(u);
  } else {
    n = t.toInt(&ok, 10);
  }
  if (ok) value = n;
  return ok;
}

bool IniFile::load(const QString &path) {
  sections_.clear();
  utf8_ = true;
  bom_ = false;
  eol_ = QStringLiteral("\n");
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = f.readAll();
  f.close();

  if (bytes.startsWith("\xEF\xBB\xBF")) {
    bom_ = true;
    bytes.remove(0, 3);
  }
  QString text;
  {
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = dec.decode(bytes);
    if (dec.hasError()) {
      utf8_ = false;
      text = FromCp949(bytes);
    }
  }
  // One "\r\n" anywhere decides for the whole file, so mixed line ends are saved as "\r\n"
  // throughout.
  if (text.contains(QStringLiteral("\r\n"))) eol_ = QStringLiteral("\r\n");

  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  QStringList lines = text.split(u'\n');
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();  // the final line end

  // Lines before the first header go into this nameless section, so sections_.back() below is
  // valid from the first line on.
  sections_.append(Section{});
  for (const QString &raw : lines) {
    const QString t = raw.trimmed();
    if (t.startsWith(u'[')) {
      const qsizetype close = t.indexOf(u']');
      Section s;
      // An unclosed "[Abc" still opens section Abc.
      s.name = (close > 0 ? t.mid(1, close - 1) : t.mid(1)).trimmed();
      s.header = true;
      Line header;
      header.raw = raw;
      s.lines.append(header);
      sections_.append(s);
      continue;
    }
    Line l;
    l.raw = raw;
    // The first '=' splits the line: "a=b=c" is key a with value "b=c". With nothing or just
    // blanks before it, the line gets no key and is kept as raw text.
    const qsizetype eq = raw.indexOf(u'=');
    if (eq > 0 && !t.startsWith(u';') && !t.startsWith(u'#')) {
      if (!raw.left(eq).trimmed().isEmpty()) l.key = raw.left(eq);
      l.value = unquote(raw.mid(eq + 1).trimmed());
    }
    sections_.back().lines.append(l);
  }
  return true;
}

QString IniFile::text() const {
  QString out;
  for (const Section &s : sections_) {
    for (const Line &l : s.lines) {
      if (l.changed)
        out += l.key + u'=' + formatValue(l.value);
      else
        out += l.raw;
      // The last line gets a line end too, even if the file read had none there.
      out += eol_;
    }
  }
  return out;
}

bool WriteUserOnlyFile(const QString &path, const QByteArray &bytes) {
  constexpr QFileDevice::Permissions userOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  // Before anything is written: the file under construction is the user's alone.
  if (!f.setPermissions(userOnly) || f.write(bytes) != bytes.size()) {
    f.cancelWriting();
    return false;
  }
  if (!f.commit()) return false;
  // Sets the mode again on the final path after the replacement. False here means the mode could
  // not be set, although the new content is already in place.
  return QFile::setPermissions(path, userOnly);
}

bool IniFile::save(const QString &path) const {
  const QString t = text();
  QByteArray bytes = utf8_ ? t.toUtf8() : ToCp949(t);
  if (bom_ && utf8_) bytes.prepend("\xEF\xBB\xBF");
  return WriteUserOnlyFile(path, bytes);
}

// The header test keeps the nameless opening section from matching an empty name. Of two sections
// with one name, the first is used.
const IniFile::Section *IniFile::findSection(const QString &section) const {
  for (const Section &s : sections_)
    if (s.header && sameName(s.name, section)) return &s;
  return nullptr;
}

IniFile::Section *IniFile::findSection(const QString &section) {
  for (Section &s : sections_)
    if (s.header && sameName(s.name, section)) return &s;
  return nullptr;
}

const IniFile::Line *IniFile::findLine(const QString &section, const QString &key) const {
  const Section *s = findSection(section);
  if (!s) return nullptr;
  for (const Line &l : s->lines)
    if (!l.key.isEmpty() && sameName(l.key, key)) return &l;
  return nullptr;
}

// A line added by writeString has empty raw text, so without the flag test it would count as
// blank.
bool IniFile::isBlank(const Line &l) { return !l.changed && l.raw.trimmed().isEmpty(); }

bool IniFile::hasSection(const QString &section) const { return findSection(section) != nullptr; }

bool IniFile::hasKey(const QString &section, const QString &key) const { return findLine(section, key) != nullptr; }

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const {
  const Line *l = findLine(section, key);
  return l ? l->value : defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const {
  const Line *l = findLine(section, key);
  int n = defaultValue;
  if (l && parseInteger(l->value, n)) return n;
  return defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const {
  return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) {
  Section *s = findSection(section);
  if (!s) {
    // Without a successful load there is no section yet, and back() needs one.
    if (sections_.isEmpty()) sections_.append(Section{});
    // A blank line between the last section and the new one, as such files are laid out.
    Section &last = sections_.back();
    if (!last.lines.isEmpty() && !isBlank(last.lines.back())) last.lines.append(Line{});
    Section n;
    n.name = section;
    n.header = true;
    Line header;
    header.raw = u'[' + section + u']';
    n.lines.append(header);
    sections_.append(n);
    // Taken after the append, which can move the sections in memory.
    s = &sections_.back();
  }
  for (Line &l : s->lines) {
    if (!l.key.isEmpty() && sameName(l.key, key)) {
      l.value = value;
      l.changed = true;
      return;
    }
  }
  // After the section's last non-blank line, so that the blank line before the next section stays.
  qsizetype at = s->lines.size();
  while (at > 1 && isBlank(s->lines[at - 1])) --at;
  // The search stops at 1 to stay behind the header: a header followed by two blank lines takes at
  // from 3 to 1.
  Line l;
  l.key = key;
  l.value = value;
  l.changed = true;
  s->lines.insert(at, l);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value) {
  writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value) {
  writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace drav
