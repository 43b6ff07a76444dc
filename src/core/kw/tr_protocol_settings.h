#pragma once
// The installation's values of the request/reply protocol: the keys and check words of both
// directions, the handshake code, the key factors and the scrambler's constants. The server holds
// the same ones. They are settings of the installation, never written into the program, and are
// stored in the stored-value encoding like the connection profiles:
//   [RequestReply] KeyClient, KeyServer, CheckClient, CheckServer, HandshakeCode, HeaderFactor,
//                  BodyFactor, ScrambleMultiplier, ScrambleAddend (encoded decimal numbers)
//   [RequestReply] ConnectTimeoutMs (default 3000), MaxBodyBytes (default 16 MB; plain numbers)
// The encoding and the scrambler hide nothing from a reader of the file or of the wire; the file is
// kept readable by its user alone all the same.
#include "core/kw/kw_cipher.h"
#include "core/settings.h"

#include <QString>
#include <QStringList>

namespace drav {

struct TRProtocolValues {
  qint32 KeyClient = 0;      // used as 16 bits
  qint32 KeyServer = 0;      // used as 16 bits
  qint32 CheckClient = 0;    // written at offset 52 of every frame the client sends
  qint32 CheckServer = 0;    // expected at offset 52 of every server frame
  qint32 HandshakeCode = 0;  // request code of hello frames
  quint16 HeaderFactor = 0;  // direction key * factor = the direction's header / body key
  quint16 BodyFactor = 0;
  TkwScrambler Scrambler;
};

struct TRProtocolSettings {
  bool configured = false;  // all nine values present and readable
  TRProtocolValues values;
  int connectTimeoutMs = 3000;             // TCP connect and the server's hello, together
  qint32 maxBodyBytes = 16 * 1024 * 1024;  // a frame announcing more closes the link
};

inline const QString kTRSettingsGroup = QStringLiteral("RequestReply");

TRProtocolSettings LoadTRProtocolSettings(const Settings &settings);
// The encoded keys that are missing or do not decode to a number of their width, named as the file
// names them ("[RequestReply] KeyServer").
QStringList DamagedTRProtocolKeys(const Settings &settings);
// Writes the nine values, encoded, the file made readable by its user alone first. False when it
// could not be written.
bool SaveTRProtocolValues(const QString &configPath, const TRProtocolValues &values);
// Reads "Name=value" lines (the nine names above) into values; false, with the reason, when a name
// is unknown, a value is not a number of its width, or a name is missing.
bool ParseTRProtocolValues(const QStringList &lines, TRProtocolValues &values, QString *why = nullptr);

// The values every new connection starts with; loaded once at start (LoadTRProtocolSettings).
TRProtocolSettings &TRProtocolInstallation();

}  // namespace drav
