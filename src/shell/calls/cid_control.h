#pragma once
// Control of the caller-ID link from the main window: ConnectCid for the configured kind, the
// status panel FlatPanel_CIDStatus ("CID On" on lime, "CID Off" on $B3CBFF) and its click that
// switches the link, the link handler that turns announced call lines into order windows, writing a
// line on the open link, and the link's end at shut-down. Main thread only.
#include "core/types/records.h"
#include "shell/logic/calls/cid_discovery.h"
#include "shell/logic/calls/cid_link_thread.h"
#include "shell/logic/calls/cid_state.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVector>

class QLabel;

namespace drav {

class CallHost;

// The local telephony program's call receiver (CID kind 3), as the link control uses it.
struct TelephonyListener {
  virtual ~TelephonyListener() = default;
  virtual bool start(quint16 port) = 0;
  virtual void stop() = 0;
  virtual bool isListening() const = 0;
};

inline const QColor kCidOnColor(0x00, 0xFF, 0x00);   // lime
inline const QColor kCidOffColor(0xFF, 0xCB, 0xB3);  // $B3CBFF
inline const QString kCidOnText = QStringLiteral("CID On");
inline const QString kCidOffText = QStringLiteral("CID Off");
inline const QString kCidConnectingText = QStringLiteral("CID연결중");

class CidControl : public QObject {
  Q_OBJECT
 public:
  // statusPanel: FlatPanel_CIDStatus; its clicks switch the link.
  CidControl(CallHost &host, QLabel *statusPanel, const CidSettings &settings, QObject *parent = nullptr);
  // Ends a running link thread and those still stopping.
  ~CidControl() override;

  // The receiver for CID kind 3; null: kind 3 cannot listen.
  void setTelephonyListener(TelephonyListener *listener) { telephony_ = listener; }
  TelephonyListener *telephonyListener() const { return telephony_; }
  CidLinkTimings linkTimings;
  CidSettings settings;

  // Starts the link for the configured kind (CidServer.TYPE). Kinds 1 and 2 first search for the
  // server and return at once ("CID연결중" meanwhile); the link starts when the search has found
  // it. A call while a search runs does nothing.
  void ConnectCid();
  // A server search started by ConnectCid is running.
  bool discovering() const { return !discovery_.isNull(); }
  // Refreshes the status panel.
  void ShowCidStatus();
  // The status panel's click: switches the link off when it runs, on otherwise. Switching off
  // returns at once: the link's thread ends on its own and opens no window meanwhile.
  void StatusPanelClick();
  // Stops whatever source of calls runs (a server search, the link, the telephony receiver) and
  // shows "CID Off". Returns at once; a stopped link's thread ends on its own.
  void StopCid();
  // The set-up applied a new kind or server: the old link or receiver stops, then the configured
  // kind starts (kind 0 stays off).
  void RestartCid();
  // The link handler: a call line announced while the link is up opens an order window while
  // automatic reception is ticked; otherwise it is dropped.
  void HandleCidLine(const QString &line);
  // Writes one line on the open link (at the thread's next turn). False when no link is up.
  bool WriteCidLine(const QString &line);
  // The shut-down: ends a running search and asks the link thread to stop.
  void Terminate();
  // The status panel shows "CID On".
  bool statusOn() const;

 signals:
  // Discovery found servers of the company but none with the server name this workstation is bound
  // to; nothing was connected. The set-up offers them for the operator to choose.
  void serversOffered(const QVector<drav::TCID_Server> &candidates);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void paint(const QString &text, const QColor &colour);
  void discoveryDone(const CidDiscovery &d);
  void startLink();
  void linkEnded();
  void retireLink();

  CallHost &host_;
  QPointer<QLabel> panel_;
  TelephonyListener *telephony_ = nullptr;
  QPointer<CidDiscoveryRun> discovery_;
  // Links asked to stop whose threads have not ended yet.
  QList<QPointer<TCID_Thread>> retired_;
};

}  // namespace drav
