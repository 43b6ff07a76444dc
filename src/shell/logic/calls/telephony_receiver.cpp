/*
 * Turns datagrams from the local telephony program into call lines. readPending drains the socket
 * and hands each valid datagram to MasulUDPSvrUDPRead, which parses the frame, finds company and
 * caller, logs the call and emits the line. Logging comes before the line because the line carries
 * the call number the log returns. Parsing, identification and line building are free functions
 * that need no socket.
 */
#include "shell/logic/calls/telephony_receiver.h"

#include "core/text/text_helpers.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace drav {

namespace {
constexpr int kFrameLength = 77;
constexpr int kLongFrameLength = 82;

// A field without the blanks that pad it.
QString field(const QString &frame, int position, int width) { return frame.mid(position - 1, width).trimmed(); }

// A telephone number as the program reports it: digits and "-" only (or nothing at all).
bool isPhoneNumber(const QString &value) {
  // An empty value passes, so a frame whose caller field is blank still counts as a call.
  for (const QChar c : value)
    if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('-')) return false;
  return true;
}

// Text that can stand in a ";"-separated line as one field.
bool isPlainText(const QString &value) {
  for (const QChar c : value)
    if (c == QLatin1Char(';') || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
  return true;
}

QString withoutSeparators(QString value) { return value.remove(QLatin1Char(';')); }
}  // namespace

std::optional<TelephonyFrame> ParseTelephonyFrame(const QByteArray &datagram) {
  // Latin-1 gives one character per byte, so the length and the fixed positions count bytes.
  // Position 32 with width 15 is read as mid(31, 15), which covers columns 32 to 46.
  const QString frame = QString::fromLatin1(datagram);
  if (frame.size() != kFrameLength && frame.size() != kLongFrameLength) return std::nullopt;
  if (!frame.startsWith(QLatin1Char('#')) || !frame.endsWith(QLatin1Char('$'))) return std::nullopt;
  TelephonyFrame f{field(frame, 32, 15), field(frame, 47, 15), field(frame, 62, 15)};
  if (!isPhoneNumber(f.caller) || !isPhoneNumber(f.dialled) || !isPlainText(f.extension)) return std::nullopt;
  // Blanks inside the extension are taken out here; inside a caller or dialled number they have
  // already made the frame invalid.
  f.extension.remove(QLatin1Char(' '));
  return f;
}

TelephonyCaller IdentifyTelephonyCaller(DbConnection &db, CallerLookups *lookups, const QString &callerDigits,
                                        const QString &company) {
  TelephonyCaller who;
  // Without look-ups the defaults go on, numbers "0" and names empty, and the call is still
  // reported.
  if (!lookups) return who;
  bool found = lookups->FindDriverByCid(db, who.drvNo, who.drvId, who.drvName, callerDigits);
  if (!found) found = lookups->FindCustomerByPhone(db, who.custNo, who.custName, callerDigits, company);
  if (!found) {
    QString marker;
    lookups->FindCustomerByExtraTel(db, who.custNo, who.custName, marker, callerDigits, company);
  }
  if (!who.drvId.trimmed().isEmpty() && !who.custName.trimmed().isEmpty()) {
    // The order look-up fills locals, so a miss leaves the driver found earlier as it was.
    QString drvNo, drvId, drvName;
    int orderNo = 0;
    if (lookups->FindLastOrderByDriverTel(db, callerDigits, drvNo, drvId, drvName, orderNo)) {
      who.drvNo = drvNo;
      who.drvId = drvId;
      who.drvName = drvName;
      who.orderNo = orderNo;
    }
  }
  return who;
}

// Call 12 for company A1 from 555-0100 to 5000 at extension 0101, with driver 7 and no customer or
// order, gives "C12;A1;555-0100;5000;0101;555-0100;0101;7;0;0;". Caller and extension stand in it
// twice, and the last field is closed by ";" too.
QString BuildTelephonyCallLine(int callNo, const QString &company, const QString &caller, const QString &dialled4,
                               const QString &extension4, const TelephonyCaller &who) {
  const QChar sep = QLatin1Char(';');
  const QString c = withoutSeparators(caller);
  const QString e = withoutSeparators(extension4);
  return QLatin1Char('C') + QString::number(callNo) + sep + withoutSeparators(company) + sep + c + sep +
         withoutSeparators(dialled4) + sep + e + sep + c + sep + e + sep + withoutSeparators(who.drvNo) + sep +
         withoutSeparators(who.custNo) + sep + QString::number(who.orderNo) + sep;
}

// The service pointers are copied here, so services installed later reach this object only through
// setServices. Both connections are held by reference and must outlive it.
TelephonyReceiver::TelephonyReceiver(DbConnection &funcDb, DbConnection &logDb, QObject *parent)
    : QObject(parent), funcDb_(funcDb), logDb_(logDb), lookups_(Services().callers), callLog_(Services().callLog) {
  setObjectName(QStringLiteral("MasulUDPSvr"));
}

TelephonyReceiver::~TelephonyReceiver() { stop(); }

bool TelephonyReceiver::start(quint16 port) {
  // The old socket goes first, since the port is bound unshared and could not be taken again. When
  // the new bind fails, nothing is listening any more.
  stop();
  socket_ = new QUdpSocket(this);
  if (!socket_->bind(QHostAddress(QHostAddress::LocalHost), port, QAbstractSocket::DontShareAddress)) {
    delete socket_;
    socket_ = nullptr;
    return false;
  }
  connect(socket_, &QUdpSocket::readyRead, this, &TelephonyReceiver::readPending);
  return true;
}

void TelephonyReceiver::stop() {
  if (!socket_) return;
  socket_->close();
  // stop() may be called from a slot of callLine while this socket's readyRead is still being
  // handled, so the deletion waits for the event loop.
  socket_->deleteLater();
  socket_ = nullptr;
}

bool TelephonyReceiver::isListening() const { return socket_ && socket_->state() == QAbstractSocket::BoundState; }

QHostAddress TelephonyReceiver::boundAddress() const { return socket_ ? socket_->localAddress() : QHostAddress(); }

quint16 TelephonyReceiver::boundPort() const { return socket_ ? socket_->localPort() : 0; }

void TelephonyReceiver::readPending() {
  // socket_ is tested again on each round because handling a datagram can lead to stop(), which
  // sets it to null.
  while (socket_ && socket_->hasPendingDatagrams()) {
    const QNetworkDatagram datagram = socket_->receiveDatagram();
    if (datagram.isValid()) MasulUDPSvrUDPRead(datagram.data());
  }
}

void TelephonyReceiver::MasulUDPSvrUDPRead(const QByteArray &datagram) {
  const std::optional<TelephonyFrame> frame = ParseTelephonyFrame(datagram);
  if (!frame) return;

  const QString cidCompany = cidCompany_ ? cidCompany_() : QString();
  const QString company = lookups_ ? lookups_->DnisCompany(funcDb_, cidCompany, frame->dialled) : QString();
  // The look-ups get bare digits, while the log and the call line get the number as
  // FormatPhoneDash writes it.
  QString digits = frame->caller;
  digits.remove(QLatin1Char('-'));
  const QString caller = FormatPhoneDash(digits);
  const TelephonyCaller who = IdentifyTelephonyCaller(funcDb_, lookups_, digits, company);

  const QString dialled4 = frame->dialled.right(4);
  const QString extension4 = frame->extension.right(4);
  int callNo = 0;
  if (callLog_) {
    callNo = callLog_->AppendInboundCall(logDb_, company, dialled4, caller, extension4, extension4, who.custNo.toInt(),
                                         who.custName, who.drvNo.toInt(), who.drvId, who.drvName);
    // A negative result from the log is sent as call number 0, the same as with no log, so the
    // order window still gets its line.
    if (callNo < 0) callNo = 0;
  }
  emit callLine(BuildTelephonyCallLine(callNo, company, caller, dialled4, extension4, who));
}

}  // namespace drav
