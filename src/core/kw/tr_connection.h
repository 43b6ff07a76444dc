#pragma once
// The request/reply protocol at a window's disposal: TkwTRConnection, one connection to a server,
// and TkwTRQuery, a request bound to a connection whose replies come back through its own OnRead.
// A window sets the connection's Host and Port, switches it on (Active), and once OnConnect has
// come fills a query's TRCode and texts and calls Request; the reply arrives later, on the main
// thread, in the query's OnRead. Nothing waits: every step is driven by the event loop.
//
// The connection opens with the web-like preamble (LikeWeb) and the server's hello; only then is
// it ready (OnConnect) and are requests sent. A server that does not get that far within the
// connect time-out is dropped with OnDisconnect(TkwSocketCode::TimedOut). Replies carry the slot of
// the query they answer; slot -1 goes to the connection's OnQuery, pushes to its OnReal.
//
// A frame whose check word is not the server's closes the link without OnDisconnect; a frame that
// announces a body above the installation's limit (or parts outside its body) closes it with
// OnDisconnect(TkwSocketCode::BadFrame). Either way no query is left waiting.
#include "core/kw/kw_client_socket.h"
#include "core/kw/kw_list.h"
#include "core/kw/tr_frames.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace drav {

class TkwTRQuery;

// Where a body part lies inside the whole body: its 1-based start and its length.
struct TkwTRPos {
  int Start = 0;
  int Length = 0;
};

// A reply (or a reply to no query) as receivers get it.
struct TkwTRReply {
  qint32 ATRCode = 0;  // request code of the frame
  qint32 AReply = 0;   // reply code
  QString ATRText;     // body part 1 (code page 949 on the wire)
  QByteArray ABuffer;  // the whole body
  TkwTRPos ATRParams;  // parts 2 to 5
  TkwTRPos ATRList1;
  TkwTRPos ATRList2;
  TkwTRPos AList3;
  // The bytes of a part inside ABuffer.
  QByteArray part(const TkwTRPos &p) const { return ABuffer.mid(p.Start - 1, p.Length); }
};

// Sender: the query, or the connection for OnQuery.
using TkwTRQueryEvent = std::function<void(QObject *Sender, const TkwTRReply &Reply)>;
using TkwTRRealEvent = std::function<void(QObject *Sender, qint32 ATRCode, qint32 AReply, const QString &ATRText,
                                          const TkwTRPos &ATRParams)>;
using TkwTRNotifyEvent = std::function<void(QObject *Sender)>;

// The query slots of a connection: items that never move, so a slot number stays valid while its
// query lives; the lowest free slot is taken first.
class TTRQueryList : public TkwList {
 public:
  struct Item {
    bool InUse = false;
    qint32 Slot = 0;  // its own position, for good
    TkwTRQuery *Query = nullptr;
    bool Active = false;
  };
  TTRQueryList();
  ~TTRQueryList() override;
  // The first item not in use, marked in use (the list grows by 100 items when all are).
  void *Add() override;
  // Gives the item of Slot back.
  void Delete(int Slot) override;
  Item *At(int Slot) const { return static_cast<Item *>(this->Slot(Slot)); }

 protected:
  void DoItemsChange(int Op, int From, int To) override;
};

class TkwTRConnection : public TkwCustomClientSocket {
  Q_OBJECT
 public:
  // Starts with the installation's protocol values and limits (TRProtocolInstallation()).
  explicit TkwTRConnection(QObject *Owner = nullptr);
  // Every registered query loses its connection; closes without an event.
  ~TkwTRConnection() override;

  bool LikeWeb() const { return likeWeb_; }
  qint32 KeyServer() const { return values_.KeyServer; }
  qint32 KeyClient() const { return values_.KeyClient; }
  qint32 CheckServer() const { return values_.CheckServer; }
  qint32 CheckClient() const { return values_.CheckClient; }
  // Ignored while active.
  void SetLikeWeb(bool Value);
  void SetKeyServer(qint32 Value);
  void SetKeyClient(qint32 Value);
  void SetCheckServer(qint32 Value);
  void SetCheckClient(qint32 Value);
  // All protocol values and limits at once (ignored while active).
  void SetProtocol(const TRProtocolSettings &Settings);
  bool Configured() const { return configured_; }
  // True from the hello exchange until the link ends.
  bool Ready() const { return helloDone_; }

  TkwTRQueryEvent OnQuery;
  TkwTRRealEvent OnReal;
  TkwTRNotifyEvent OnRequest;
  TkwTRNotifyEvent OnReply;

  // Refuses (TkwSocketCode::NotConfigured, nothing opened) without the installation's values.
  int Connect() override;
  // Closes without an event; no query stays waiting on the closed link.
  void Close() override;

  qint32 AllocSlot(TkwTRQuery *Query, bool Active);
  void ReleaseSlot(qint32 Slot);
  void SetSlotActive(qint32 Slot, bool Active);
  // Fires OnRequest, then sends the request frame; nothing is sent before the hello exchange.
  void SendQuery(qint32 Slot, qint32 TRCode, const QString &Text, const QString &Params, const QString &List);

 protected:
  void DoConnect() override;
  void DoDisconnect(int Code) override;
  void DoRead() override;

 private:
  enum class Phase { PreambleWait, Frames };
  void sendFrame(qint32 type, qint32 trCode, qint32 slot, const QList<QByteArray> &parts, const QByteArray &raw = {});
  // False when the connection went away or closed while handling it.
  bool handleFrame(const TRFrame &frame);
  TkwTRReply replyOf(const TRFrame &frame) const;
  void readyAllQueries();
  void onHandshakeTimeout();

  bool likeWeb_ = true;
  bool configured_ = false;
  TRProtocolValues values_;
  qint32 maxBodyBytes_ = 0;
  Phase phase_ = Phase::Frames;
  QByteArray preamble_;
  TRFrameReader reader_;
  qint32 sequence_ = 0;
  bool helloDone_ = false;
  QTimer handshakeTimer_;
  TTRQueryList slots_;
};

class TkwTRQuery : public QObject {
  Q_OBJECT
 public:
  explicit TkwTRQuery(QObject *Owner = nullptr);
  // Gives its slot back.
  ~TkwTRQuery() override;

  bool Active() const { return active_; }
  // Without a connection nothing happens; with one the slot follows and the query is ready again.
  void SetActive(bool Value);
  TkwTRConnection *Connection() const { return connection_; }
  // Leaves the slot on the previous connection and registers on the new one.
  void SetConnection(TkwTRConnection *Value);
  // True: a request may go while an earlier reply is outstanding; false: only once it has come.
  bool SerialRequest = true;
  TkwTRQueryEvent OnRead;

  qint32 Slot = -1;
  bool Ready = true;  // no reply outstanding
  qint32 TRCode = 0;
  QString TRText;    // body part 1
  QString TRParams;  // part 2
  QString TRList;    // part 3

  // Sends TRCode and the three texts when there is a connection and SerialRequest or Ready;
  // otherwise does nothing.
  void Request();

 private:
  friend class TkwTRConnection;
  bool active_ = false;
  TkwTRConnection *connection_ = nullptr;
};

}  // namespace drav
