#pragma once
// The receiver of the telephony program on this workstation (MasulUDPSvr): the program sends one
// datagram per incoming call; each is turned into a call line for the order window.
//
// Frame (ASCII, fixed width, 77 characters; 82 are accepted too, fields at the same positions):
//   1 "#" | 2-5 message code | 6-9 second code | 10-31 blanks | 32-46 caller | 47-61 dialled
//   number | 62-76 extension | 77 "$"   (positions 1-based; number fields left-aligned, blank-padded)
//
// The socket is bound to the loopback address only: the datagrams come from a program on the same
// workstation, and nobody else on the network may open order windows or write call-log rows.
#include "core/services/services.h"
#include "shell/calls/cid_control.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QUdpSocket;

namespace drav {

class DbConnection;

// The number fields of a call frame, the padding blanks trimmed.
struct TelephonyFrame {
  QString caller;
  QString dialled;
  QString extension;
};

// The fields of a datagram, or nothing when it is not a call frame: length other than 77 or 82,
// not "#" first and "$" last, a caller or dialled number with anything but digits and "-" in it,
// or an extension with a ";" or a control character (the fields go into a ";"-separated line).
std::optional<TelephonyFrame> ParseTelephonyFrame(const QByteArray &datagram);

// Who is calling, as the look-ups found it.
struct TelephonyCaller {
  QString drvNo = QStringLiteral("0");
  QString drvId;
  QString drvName;
  QString custNo = QStringLiteral("0");
  QString custName;
  int orderNo = 0;
};

// Identifies the caller (number without dashes), stopping at the first hit: a registered driver,
// a customer of the company by mobile or telephone number, a customer by an extra number. When a
// driver ID and a customer name are then known, the latest current order of that driver telephone
// supplies driver and order.
TelephonyCaller IdentifyTelephonyCaller(DbConnection &db, CallerLookups *lookups, const QString &callerDigits,
                                        const QString &company);

// The call line: "C" + call number;company;caller;dialled;extension;caller;extension;driver
// number;customer number;order number; (dialled and extension are their last 4 characters). A ";"
// inside a value is left out, so that no value can shift the fields after it.
QString BuildTelephonyCallLine(int callNo, const QString &company, const QString &caller, const QString &dialled4,
                               const QString &extension4, const TelephonyCaller &who);

class TelephonyReceiver : public QObject, public TelephonyListener {
  Q_OBJECT
 public:
  // funcDb serves the look-ups (DRAVDB_Func), logDb the received-call log (the main window's DRAVDB).
  // The look-ups and the log are the services installed at start; tests may replace them.
  TelephonyReceiver(DbConnection &funcDb, DbConnection &logDb, QObject *parent = nullptr);
  ~TelephonyReceiver() override;

  void setServices(CallerLookups *lookups, InboundCallLog *callLog) {
    lookups_ = lookups;
    callLog_ = callLog;
  }
  // The caller-ID company code the dialled numbers are looked up under (the shell's
  // CidServer.COM, which the caller-ID set-up may change), asked for with each call; none: empty.
  void setCidCompany(std::function<QString()> cidCompany) { cidCompany_ = std::move(cidCompany); }

  // Listens on 127.0.0.1 at the port (restarting when it already listened); false when the port
  // cannot be bound.
  bool start(quint16 port) override;
  void stop() override;
  bool isListening() const override;
  QHostAddress boundAddress() const;
  quint16 boundPort() const;

  // Handles one datagram: a call frame is identified, logged and handed on as callLine; anything
  // else is dropped without a word.
  void MasulUDPSvrUDPRead(const QByteArray &datagram);

 signals:
  // The main window opens the order window for it (ShowCallOrder(line, 1)).
  void callLine(QString line);

 private:
  void readPending();

  DbConnection &funcDb_;
  DbConnection &logDb_;
  CallerLookups *lookups_ = nullptr;
  InboundCallLog *callLog_ = nullptr;
  std::function<QString()> cidCompany_;
  QUdpSocket *socket_ = nullptr;
};

}  // namespace drav
