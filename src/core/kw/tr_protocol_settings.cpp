/*
 * Loads, checks, saves and parses the nine protocol values, all driven by the kFields table, which
 * ties a name to its width and its place in the values. Stored text is decoded, parsed within the
 * field's width and put into the member; saving takes the reverse path through get and the
 * encoder. Loading is all or nothing, and so is parsing typed lines. TRProtocolInstallation holds
 * the one shared copy for the process.
 */
#include "core/kw/tr_protocol_settings.h"

#include "core/db/encoder.h"

#include <QFile>
#include <QSet>
#include <QSettings>

#include <optional>

namespace drav {

namespace {

enum class Width { Int32, Word16 };

// Exactly one of the three member pointers is set in a row of kFields. put and get test them to
// find the target, and get takes scr when the other two are null.
struct Field {
  const char *name;
  Width width;
  qint32 TRProtocolValues::*i32 = nullptr;
  quint16 TRProtocolValues::*u16 = nullptr;
  quint16 TkwScrambler::*scr = nullptr;
};

const Field kFields[] = {
    {"KeyClient", Width::Int32, &TRProtocolValues::KeyClient},
    {"KeyServer", Width::Int32, &TRProtocolValues::KeyServer},
    {"CheckClient", Width::Int32, &TRProtocolValues::CheckClient},
    {"CheckServer", Width::Int32, &TRProtocolValues::CheckServer},
    {"HandshakeCode", Width::Int32, &TRProtocolValues::HandshakeCode},
    {"HeaderFactor", Width::Word16, nullptr, &TRProtocolValues::HeaderFactor},
    {"BodyFactor", Width::Word16, nullptr, &TRProtocolValues::BodyFactor},
    {"ScrambleMultiplier", Width::Word16, nullptr, nullptr, &TkwScrambler::Multiplier},
    {"ScrambleAddend", Width::Word16, nullptr, nullptr, &TkwScrambler::Addend},
};

// A 32-bit value may be written signed or unsigned; a 16-bit one from 0 to 65535.
std::optional<qint64> parse(const QString &text, Width width) {
  bool ok = false;
  const qint64 n = text.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  if (width == Width::Word16) return n >= 0 && n <= 0xFFFF ? std::optional<qint64>(n) : std::nullopt;
  // The range joins signed and unsigned 32-bit numbers. 4294967295 is accepted and put stores it
  // as -1; get then returns -1, which is saved as "-1" and loads as the same bits.
  return n >= -2147483648LL && n <= 0xFFFFFFFFLL ? std::optional<qint64>(n) : std::nullopt;
}

void put(TRProtocolValues &v, const Field &f, qint64 n) {
  if (f.i32) v.*(f.i32) = qint32(quint32(n));
  if (f.u16) v.*(f.u16) = quint16(n);
  if (f.scr) v.Scrambler.*(f.scr) = quint16(n);
}

qint64 get(const TRProtocolValues &v, const Field &f) {
  if (f.i32) return v.*(f.i32);
  if (f.u16) return v.*(f.u16);
  return v.Scrambler.*(f.scr);
}

QString key(const Field &f) { return kTRSettingsGroup + u'/' + QLatin1String(f.name); }

std::optional<qint64> readStored(const Settings &settings, const Field &f) {
  const QVariant raw = settings.value(key(f));
  // An INI value with unquoted commas can arrive as a string list, so the pieces are joined again
  // before decoding.
  const QString stored = raw.typeId() == QMetaType::QStringList ? raw.toStringList().join(u',') : raw.toString();
  if (stored.isEmpty()) return std::nullopt;
  const std::optional<QString> text = DecodeStoredStr(stored);
  if (!text) return std::nullopt;
  return parse(*text, f.width);
}

}  // namespace

TRProtocolSettings LoadTRProtocolSettings(const Settings &settings) {
  TRProtocolSettings s;
  s.configured = true;
  for (const Field &f : kFields) {
    const std::optional<qint64> n = readStored(settings, f);
    if (!n) {
      s.configured = false;
      continue;
    }
    put(s.values, f, *n);
  }
  // One unreadable value discards the others too, so callers never see a half-filled set;
  // configured tells them the values are defaults.
  if (!s.configured) s.values = TRProtocolValues();
  // Both limits are read even when the values are not configured, and have a floor: a timeout of
  // 50 becomes 100.
  s.connectTimeoutMs =
      qMax(100, settings.number(kTRSettingsGroup + QStringLiteral("/ConnectTimeoutMs"), s.connectTimeoutMs));
  s.maxBodyBytes = qMax(1024, settings.number(kTRSettingsGroup + QStringLiteral("/MaxBodyBytes"), s.maxBodyBytes));
  return s;
}

QStringList DamagedTRProtocolKeys(const Settings &settings) {
  QStringList out;
  // This uses the same readStored as loading, so for the same settings the list is empty exactly
  // when configured comes out true.
  for (const Field &f : kFields)
    if (!readStored(settings, f)) out << QStringLiteral("[%1] %2").arg(kTRSettingsGroup, QLatin1String(f.name));
  return out;
}

bool SaveTRProtocolValues(const QString &configPath, const TRProtocolValues &values) {
  constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  {
    QFile f(configPath);
    if (!f.exists()) {
      // The file is created empty and private before any value goes in. NewOnly makes the open
      // fail if another process has created the file since the check.
      if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, kUserOnly)) return false;
      f.close();
    }
    if (!f.setPermissions(kUserOnly)) return false;
  }
  QSettings s(configPath, QSettings::IniFormat);
  for (const Field &f : kFields) s.setValue(key(f), EncodeStr(QString::number(get(values, f))));
  s.sync();
  // The sync above brings write errors into status(). The permissions are set again because
  // QSettings may replace the file when it writes.
  return s.status() == QSettings::NoError && QFile::setPermissions(configPath, kUserOnly);
}

bool ParseTRProtocolValues(const QStringList &lines, TRProtocolValues &values, QString *why) {
  auto fail = [why](const QString &reason) {
    if (why) *why = reason;
    return false;
  };
  // Values gather in a local copy, so a failure leaves the caller's values as they were.
  TRProtocolValues v;
  QSet<QString> seen;
  for (const QString &line : lines) {
    const QString t = line.trimmed();
    if (t.isEmpty()) continue;
    const int eq = int(t.indexOf(u'='));
    // The split is at the first '=', with spaces around the name and value allowed. A known name
    // without '=' is reported as not a number. A repeated name is accepted and its last value
    // wins.
    const QString name = eq < 0 ? t : t.left(eq).trimmed();
    const Field *field = nullptr;
    for (const Field &f : kFields)
      if (name == QLatin1String(f.name)) field = &f;
    if (!field) return fail(QStringLiteral("unknown name %1").arg(name));
    const std::optional<qint64> n = eq < 0 ? std::nullopt : parse(t.mid(eq + 1), field->width);
    if (!n) return fail(QStringLiteral("%1 is not a number of its width").arg(name));
    put(v, *field, *n);
    seen.insert(name);
  }
  for (const Field &f : kFields)
    if (!seen.contains(QLatin1String(f.name))) return fail(QStringLiteral("%1 is missing").arg(QLatin1String(f.name)));
  values = v;
  return true;
}

TRProtocolSettings &TRProtocolInstallation() {
  // Created with defaults on the first call, so configured is false until loaded settings are
  // assigned. Changes through the reference are not synchronised between threads.
  static TRProtocolSettings installation;
  return installation;
}

}  // namespace drav
