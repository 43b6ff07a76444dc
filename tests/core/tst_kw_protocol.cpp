// The request/reply protocol of the utility library: the scrambler and the frame reader on their
// own, then the socket, the connection and its queries against the loopback road-address double.
#include "core/db/encoder.h"
#include "core/kw/kw_cipher.h"
#include "core/kw/kw_table.h"
#include "core/kw/tr_connection.h"
#include "core/kw/tr_frames.h"
#include "core/kw/tr_protocol_settings.h"
#include "core/text/cp949.h"
#include "support/event_loop_gaps.h"
#include "support/road_address_server.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTcpServer>
#include "support/test_main.h"

#include <QtTest>

#include <memory>

using namespace drav;
using test::RoadAddressServer;
using test::TestTRProtocol;

namespace {

// Client and server double both take their keys, check words and scrambler from this one set. If
// the two sides differed, neither could read the other's frames.
const TRProtocolSettings kTest = TestTRProtocol();

// A connection to the double with the test values, and what its events reported.
struct Client {
  // likeWeb has to match the server's setting, since it decides whether a preamble goes out before
  // the first frame. The handlers hold this, so a Client must stay where it was built.
  explicit Client(quint16 port, bool likeWeb = true) {
    con = std::make_unique<TkwTRConnection>();
    con->SetProtocol(kTest);
    con->SetHost(QStringLiteral("127.0.0.1"));
    con->SetPort(port);
    con->SetLikeWeb(likeWeb);
    con->OnConnect = [this](TkwCustomClientSocket *) { ++connects; };
    con->OnDisconnect = [this](TkwCustomClientSocket *, int code) { codes << code; };
  }
  // Switches the connection on and waits for its OnConnect (false when it ended instead).
  bool open() {
    // Both counts are taken before the switch-on, so a Client that is opened a second time waits
    // for a new event and is not satisfied by an old one.
    const int before = connects;
    const qsizetype ends = codes.size();
    con->SetActive(true);
    // The wait ends on either event, which saves the full five seconds when the connection fails.
    // The second test then tells success from failure.
    return QTest::qWaitFor([&] { return connects > before || codes.size() > ends; }, 5000) && connects > before;
  }
  std::unique_ptr<TkwTRConnection> con;
  int connects = 0;
  QList<int> codes;
};

// A query on a connection that keeps the replies it gets.
struct Asker {
  // With active false the query can still ask, but its replies do not reach OnRead.
  Asker(TkwTRConnection *c, bool active = true) {
    q = std::make_unique<TkwTRQuery>();
    q->SetConnection(c);
    q->SetActive(active);
    q->OnRead = [this](QObject *, const TkwTRReply &r) { replies << r; };
  }
  // Code and text are set for each request because a request uses them up; a second Request
  // without them would go out empty.
  void ask(qint32 code, const QString &text) {
    q->TRCode = code;
    q->TRText = text;
    q->Request();
  }
  std::unique_ptr<TkwTRQuery> q;
  QList<TkwTRReply> replies;
};

// The bound is exclusive, so bytes run from 0 to 255, zeros included. The values differ from run
// to run.
QByteArray randomBytes(int n) {
  QByteArray b(n, '\0');
  for (char &c : b) c = char(QRandomGenerator::global()->bounded(256));
  return b;
}

// Builds a frame as the server would, with the keys of its direction. The check word is a
// parameter so that a caller can choose it. The parts are joined without separators: "one", "p"
// and "list" give lengths 3, 1 and 4 and a body of 8 bytes. The header has room for five parts,
// and more would write past it.
QByteArray serverFrame(qint32 type, qint32 code, qint32 slot, const QList<QByteArray> &parts, qint32 check) {
  TRHeader h;
  h.FrameType = type;
  h.TRCode = code;
  h.Slot = slot;
  QByteArray body;
  for (int p = 0; p < parts.size(); ++p) {
    h.PartLength[size_t(p)] = qint32(parts.at(p).size());
    body += parts.at(p);
  }
  h.BodyLength = qint32(body.size());
  h.CheckWord = check;
  return BuildTRFrame(h, body, TRDirectionKeys(kTest.values.KeyServer, kTest.values), kTest.values.Scrambler);
}

}  // namespace

class TstKwProtocol : public QObject {
  Q_OBJECT
 private slots:
  void scramblerKnownBytes() {
    // Worked by hand: key 0x1234, multiplier 3, addend 5. 'A' ^ 0x12 = 0x53; the key becomes
    // (0x1234 + 0x53) * 3 + 5 = 0x379A; 'B' ^ 0x37 = 0x75.
    QByteArray b("AB");
    ScrambleBuf(b, 0x1234, TkwScrambler{3, 5});
    QCOMPARE(b, QByteArray("\x53\x75"));
    // The key moves on by the scrambled byte, 0x53 here, which the reader has in hand, so both
    // directions pass through the same keys.
    UnscrambleBuf(b, 0x1234, TkwScrambler{3, 5});
    QCOMPARE(b, QByteArray("AB"));
  }

  void scramblerRoundTripsAndKeysDiffer() {
    auto *rng = QRandomGenerator::global();
    for (int round = 0; round < 200; ++round) {
      // At least one byte, since the comparison of first bytes below needs one.
      const QByteArray plain = randomBytes(int(rng->bounded(1, 300)));
      const auto key = quint16(rng->bounded(65536));
      const TkwScrambler s{quint16(rng->bounded(65536)), quint16(rng->bounded(65536))};
      QByteArray b = plain;
      ScrambleBuf(b, key, s);
      UnscrambleBuf(b, key, s);
      QCOMPARE(b, plain);
      // Two keys whose high bytes differ scramble the same text differently from the first byte.
      const quint16 other = quint16(key ^ 0x0100 ^ (quint16(rng->bounded(256)) << 8 & 0xFE00));
      QByteArray x = plain, y = plain;
      ScrambleBuf(x, key, s);
      ScrambleBuf(y, other, s);
      QVERIFY(x.at(0) != y.at(0));
    }
  }

  // Three frames cut in two at every byte, and fed one byte at a time: each comes out once, whole.
  void readerCutAtAnyByte() {
    // The three differ in type, slot and number of parts, so a reader that loses its place between
    // frames shows up in the fields checked below.
    const QByteArray stream =
        serverFrame(kTRFrameHello, kTest.values.HandshakeCode, -1, {"0123456789AB"}, kTest.values.CheckServer) +
        serverFrame(kTRFrameRequest, 1000, 0, {"one", "p", "list"}, kTest.values.CheckServer) +
        serverFrame(kTRFramePush, 77, -1, {"two"}, kTest.values.CheckServer);
    // Each piece may complete several frames, so the reader is drained until it asks for more. Any
    // other verdict returns an empty list, which fails the size check of the caller.
    auto readAll = [](const QList<QByteArray> &pieces) {
      TRFrameReader r;
      r.configure(TRDirectionKeys(kTest.values.KeyServer, kTest.values), kTest.values.Scrambler,
                  kTest.values.CheckServer, 4096);
      QList<TRFrame> out;
      for (const QByteArray &piece : pieces) {
        r.append(piece);
        TRFrame f;
        TRFrameReader::Verdict v;
        while ((v = r.next(f)) == TRFrameReader::Verdict::Frame) out << f;
        if (v != TRFrameReader::Verdict::NeedMore) return QList<TRFrame>();
      }
      return out;
    };
    // The first and the last cut make one piece empty, so appending nothing must leave the
    // reader's state as it was.
    for (int cut = 0; cut <= stream.size(); ++cut) {
      const QList<TRFrame> frames = readAll({stream.left(cut), stream.mid(cut)});
      QCOMPARE(frames.size(), 3);
      QCOMPARE(frames[0].header.FrameType, qint32(kTRFrameHello));
      // The body comes out unscrambled with its parts still joined; only the part lengths in the
      // header tell where "list" begins.
      QCOMPARE(frames[1].body, QByteArray("oneplist"));
      QCOMPARE(frames[1].header.PartLength[2], 4);
      QCOMPARE(frames[2].header.TRCode, 77);
    }
    QList<QByteArray> bytes;
    for (char c : stream) bytes << QByteArray(1, c);
    QCOMPARE(readAll(bytes).size(), 3);
  }

  void readerRefusesBadHeaders_data() {
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("verdict");
    TRHeader h;
    h.FrameType = kTRFrameRequest;
    h.CheckWord = kTest.values.CheckServer;
    const TRKeys keys = TRDirectionKeys(kTest.values.KeyServer, kTest.values);
    // The body is left empty, so the lengths in these headers are mere claims. A refusal can then
    // come only from the header.
    auto head = [&](TRHeader x) { return BuildTRFrame(x, {}, keys, kTest.values.Scrambler); };
    TRHeader wrong = h;
    // Each direction has its own check word, and the client's word in a frame from the server is
    // refused.
    wrong.CheckWord = kTest.values.CheckClient;
    TRHeader big = h;
    // One byte above the 4096 given to configure.
    big.BodyLength = 4097;
    TRHeader parts = h;
    parts.BodyLength = 10;
    // 6 + 5 = 11, one more than the body's 10 bytes.
    parts.PartLength = {6, 5, 0, 0, 0};
    TRHeader negative = h;
    negative.BodyLength = 10;
    // A sum of -1 stays below the body length, so a check of the sum alone would let this pass;
    // each part has to be tested for its sign.
    negative.PartLength = {-1, 0, 0, 0, 0};
    QTest::newRow("wrong check word") << head(wrong) << int(TRFrameReader::Verdict::WrongCheck);
    QTest::newRow("body above the limit") << head(big) << int(TRFrameReader::Verdict::BadFrame);
    QTest::newRow("parts beyond the body") << head(parts) << int(TRFrameReader::Verdict::BadFrame);
    QTest::newRow("negative part") << head(negative) << int(TRFrameReader::Verdict::BadFrame);
  }
  void readerRefusesBadHeaders() {
    QFETCH(QByteArray, frame);
    QFETCH(int, verdict);
    TRFrameReader r;
    r.configure(TRDirectionKeys(kTest.values.KeyServer, kTest.values), kTest.values.Scrambler, kTest.values.CheckServer,
                4096);
    r.append(frame);  // the header alone: judged before any body arrives
    TRFrame f;
    QCOMPARE(int(r.next(f)), verdict);
    // A refusal also empties the buffer, so no bytes of the bad frame are left to be read as the
    // next header.
    QCOMPARE(r.buffered(), 0);
  }

  void preambleAndHello() {
    RoadAddressServer server(kTest.values);
    // Set before the client connects, so that its hello carries both. The body is 16 bytes long,
    // more than the client echoes, which shows that the echo is cut at 10.
    server.setStartSequence(5000);
    server.setHelloBody("ABCDEFGHIJKLMNOP");
    Client c(server.port());
    QVERIFY(c.open());
    // The first text, byte for byte.
    const QByteArray expected =
        "GET / HTTP/1.1\r\nAccept: text/html, application/xhtml+xml, */*\r\nAccept-Language: ko-KR\r\n"
        "User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; rv:11.0) like Gecko\r\n"
        "Accept-Encoding: gzip, deflate\r\nHost: localhost\r\nDNT: 1\r\nConnection: Keep-Alive\r\n\r\n";
    QCOMPARE(server.firstBytes().size(), 252);
    QCOMPARE(server.firstBytes(), expected);
    // The hello answer: the first 10 bytes echoed, slot -1, sequence S + 13, the client's word.
    QVERIFY(server.waitForFrames(1));
    const RoadAddressServer::Received hello = server.frames().at(0);
    QCOMPARE(hello.type, qint32(kTRFrameHello));
    QCOMPARE(hello.trCode, kTest.values.HandshakeCode);
    QCOMPARE(hello.slot, -1);
    QCOMPARE(hello.body, QByteArray("ABCDEFGHIJ"));
    QCOMPARE(hello.sequence, 5013);
    QCOMPARE(hello.checkWord, kTest.values.CheckClient);
    QVERIFY(c.con->Ready());
    // The next frame carries S + 26.
    Asker a(c.con.get());
    // The client's sequence moves by 13 with each frame: 5000, then 5013 for the hello answer and
    // 5026 here. The slot in the header is the query's own, and the reply finds its way back by
    // it.
    a.ask(1000, QStringLiteral("x"));
    QVERIFY(server.waitForFrames(2));
    QCOMPARE(server.frames().at(1).sequence, 5026);
    QCOMPARE(server.frames().at(1).slot, a.q->Slot);
    QVERIFY(c.codes.isEmpty());
  }

  void withoutPreambleTheHelloAnswerComesFirst() {
    RoadAddressServer server(kTest.values);
    // Both ends are told, since a server that still waited for the text would not understand the
    // first frame.
    server.setLikeWeb(false);
    Client c(server.port(), false);
    QVERIFY(c.open());
    QVERIFY(server.waitForFrames(1));
    QVERIFY(!server.firstBytes().startsWith("GET"));
    // A header of 56 bytes and the 10 echoed bytes of the hello, with nothing in front.
    QCOMPARE(server.firstBytes().size(), 56 + 10);
    QCOMPARE(server.frames().at(0).type, qint32(kTRFrameHello));
  }

  // Replies cut into one-byte pieces and answered in reverse order reach the query that asked;
  // a reply to slot -1 goes to OnQuery, a push to OnReal and does not end a query's wait.
  void repliesReachTheirQuery() {
    RoadAddressServer server(kTest.values);
    server.setPieceSize(1);
    // The double holds its answers until two requests are in, which makes the reverse order
    // possible.
    server.setBatch(2);
    Client c(server.port());
    QList<TkwTRReply> noQuery;
    QList<QString> pushes;
    c.con->OnQuery = [&](QObject *sender, const TkwTRReply &r) {
      // A failed comparison leaves only this handler, not the test. The reply is then not
      // recorded, and the count below fails as well.
      QCOMPARE(sender, c.con.get());
      noQuery << r;
    };
    c.con->OnReal = [&](QObject *, qint32 code, qint32, const QString &text, const TkwTRPos &params) {
      pushes << QStringLiteral("%1:%2:%3,%4").arg(code).arg(text).arg(params.Start).arg(params.Length);
    };
    QVERIFY(c.open());
    Asker first(c.con.get()), second(c.con.get());
    // Replies are told apart by slot, so two queries on one connection must not share one.
    QVERIFY(first.q->Slot != second.q->Slot);
    first.ask(1000, QStringLiteral("첫째"));
    second.ask(1000, QStringLiteral("둘째"));
    QVERIFY(!first.q->Ready && !second.q->Ready);
    QVERIFY(QTest::qWaitFor([&] { return first.replies.size() == 1 && second.replies.size() == 1; }, 5000));
    QCOMPARE(first.replies[0].ATRText, QStringLiteral("첫째"));
    QCOMPARE(second.replies[0].ATRText, QStringLiteral("둘째"));
    QVERIFY(first.q->Ready);
    QCOMPARE(first.q->TRCode, 0);  // the request's values are spent
    QVERIFY(first.q->TRText.isEmpty());

    // Back to whole, immediate answers for the second half.
    server.setPieceSize(0);
    server.setBatch(0);
    first.ask(1000, QStringLiteral("wait"));
    RoadAddressServer::Outgoing toNoQuery;
    toNoQuery.trCode = 55;
    toNoQuery.replyCode = 9;
    toNoQuery.parts = {ToCp949(QStringLiteral("무소속")), "pp"};
    // Sent while the first query is waiting for its own reply. That query must end with exactly
    // one more reply, and neither frame may count as it.
    server.send(toNoQuery);
    server.push(88, QStringLiteral("알림"), QStringLiteral("prm"));
    QVERIFY(QTest::qWaitFor([&] { return first.replies.size() == 2; }, 5000));
    QCOMPARE(noQuery.size(), 1);
    QCOMPARE(noQuery[0].ATRCode, 55);
    QCOMPARE(noQuery[0].AReply, 9);
    QCOMPARE(noQuery[0].ATRText, QStringLiteral("무소속"));
    // A reply keeps its whole body, and part cuts a piece from it by start and length. The second
    // part sent is the one found as ATRParams.
    QCOMPARE(noQuery[0].part(noQuery[0].ATRParams), QByteArray("pp"));
    // 알림 takes four bytes in code page 949, so the parameters start at byte 5, counted from 1, and
    // are 3 long.
    QCOMPARE(pushes, QList<QString>{QStringLiteral("88:알림:5,3")});
    QCOMPARE(second.replies.size(), 1);
  }

  void pushDoesNotEndTheWait() {
    RoadAddressServer server(kTest.values);
    // One request never fills a batch of two, so the push is the only frame that arrives after the
    // hello.
    server.setBatch(2);  // the request's reply is held back
    Client c(server.port());
    int pushes = 0;
    c.con->OnReal = [&](QObject *, qint32, qint32, const QString &, const TkwTRPos &) { ++pushes; };
    QVERIFY(c.open());
    Asker a(c.con.get());
    a.q->SerialRequest = false;
    a.ask(1000, QStringLiteral("x"));
    // The hello answer and the request. Waiting for both makes sure the server has the request
    // before it pushes.
    QVERIFY(server.waitForFrames(2));
    server.push(kTRFramePush, QStringLiteral("p"));
    QVERIFY(QTest::qWaitFor([&] { return pushes == 1; }, 5000));
    QVERIFY(!a.q->Ready);
    QVERIFY(a.replies.isEmpty());
  }

  // SerialRequest off: one request per reply; an inactive query still asks, its replies are dropped.
  void serialAndInactiveQueries() {
    RoadAddressServer server(kTest.values);
    Client c(server.port());
    QVERIFY(c.open());
    Asker serial(c.con.get());
    serial.q->SerialRequest = false;
    serial.ask(1000, QStringLiteral("a"));
    serial.ask(1000, QStringLiteral("b"));  // refused: a reply is outstanding
    QVERIFY(QTest::qWaitFor([&] { return serial.replies.size() == 1; }, 5000));
    serial.ask(1000, QStringLiteral("c"));
    QVERIFY(QTest::qWaitFor([&] { return serial.replies.size() == 2; }, 5000));
    QCOMPARE(serial.replies[1].ATRText, QStringLiteral("c"));
    // The refused request never reached the server; otherwise there would be four frames.
    QCOMPARE(server.frames().size(), 3);  // hello answer and two requests

    Asker inactive(c.con.get(), false);
    inactive.ask(1000, QStringLiteral("d"));
    QVERIFY(server.waitForFrames(4));
    // Replies come in order here, so once this one is in, the inactive query's reply has been
    // through the client too, and its empty list means dropped and not late.
    serial.ask(1000, QStringLiteral("e"));  // its reply comes after the dropped one
    QVERIFY(QTest::qWaitFor([&] { return serial.replies.size() == 3; }, 5000));
    QVERIFY(inactive.replies.isEmpty());
    // A dropped reply does not set Ready either, so this query still counts as waiting.
    QVERIFY(!inactive.q->Ready);
  }

  // Big requests queued back to back all arrive whole: a block the network cannot take at once
  // waits, it is never dropped.
  void sendNeverDropsABlock() {
    RoadAddressServer server(kTest.values);
    Client c(server.port());
    QVERIFY(c.open());
    Asker a(c.con.get());
    // 300 * 1024 characters of two bytes are 614400 bytes. The replies echo the text, so the
    // limits for a body must stay above that for this test to work.
    const QString big(300 * 1024, u'가');  // 600 KB in code page 949
    // SerialRequest keeps its default, which lets requests go out while earlier ones are
    // unanswered. The number at the end shows that no block was lost or swapped.
    for (int i = 0; i < 3; ++i) a.ask(1000, big + QString::number(i));
    QVERIFY(QTest::qWaitFor([&] { return a.replies.size() == 3; }, 10000));
    for (int i = 0; i < 3; ++i) QCOMPARE(a.replies[i].ATRText, big + QString::number(i));
  }

  void wrongCheckWordClosesQuietly() {
    RoadAddressServer server(kTest.values);
    server.setMode(RoadAddressServer::Mode::WrongCheck);
    Client c(server.port());
    Asker a(c.con.get());
    a.q->SerialRequest = false;
    // Even without a connection the query is marked as waiting, which gives the close below
    // something to release.
    a.ask(1000, QStringLiteral("before"));  // not sent: no connection yet
    QVERIFY(!a.q->Ready);
    c.con->SetActive(true);
    QVERIFY(QTest::qWaitFor([&] { return server.connectionCount() == 1 && !c.con->IsOpen(); }, 5000));
    // Leaves time for a late event, so that the empty results below mean none came.
    QTest::qWait(50);
    // OnConnect is tied to an accepted hello, not to the TCP connection, and a link refused before
    // that point reports no disconnect either.
    QCOMPARE(c.connects, 0);
    QVERIFY(c.codes.isEmpty());
    QVERIFY(!c.con->Active());
    QVERIFY(a.q->Ready);  // nothing stays waiting on the closed link
  }

  void disconnectAndOversizeFreeWaitingQueries() {
    // Held by pointer because the test ends the server midway.
    auto server = std::make_unique<RoadAddressServer>(kTest.values);
    // A batch that is never filled, so the query stays waiting until the link ends.
    server->setBatch(5);
    Client c(server->port());
    QVERIFY(c.open());
    Asker a(c.con.get());
    a.q->SerialRequest = false;
    a.ask(1000, QStringLiteral("x"));
    QVERIFY(server->waitForFrames(2));
    QVERIFY(!a.q->Ready);
    RoadAddressServer::Outgoing huge;
    huge.type = kTRFrameRequest;
    // One byte above the limit, as a claim in the header. The client has to close on that and not
    // wait for the body.
    huge.bodyLength = kTest.maxBodyBytes + 1;
    server->send(huge);
    QVERIFY(QTest::qWaitFor([&] { return !c.codes.isEmpty(); }, 5000));
    QCOMPARE(c.codes, QList<int>{TkwSocketCode::BadFrame});
    QVERIFY(a.q->Ready);

    // Back on: the query may ask again; the server going away frees it once more (code 0).
    c.codes.clear();
    // The server's end state does not carry over: the same connection can be switched on again
    // after it closed on a bad frame.
    QVERIFY(c.open());
    a.ask(1000, QStringLiteral("y"));
    QVERIFY(!a.q->Ready);
    // The server's list runs on across connections: hello answer and "x" from the first, hello
    // answer and "y" from the second.
    QVERIFY(server->waitForFrames(4));
    server.reset();
    QVERIFY(QTest::qWaitFor([&] { return !c.codes.isEmpty(); }, 5000));
    QCOMPARE(c.codes, QList<int>{0});
    QVERIFY(a.q->Ready);
    QVERIFY(!c.con->Active());
  }

  // A server that accepts and never answers: the connection gives up at the time-out, and the
  // event loop runs freely the whole time.
  void silentServerLeavesTheLoopFree() {
    RoadAddressServer server(kTest.values);
    server.setMode(RoadAddressServer::Mode::Silent);
    Client c(server.port());
    TRProtocolSettings quick = kTest;
    // Short enough for a test, yet twice the longest gap allowed below, so a blocking wait could
    // not go unnoticed. It has to be set before the connection is switched on.
    quick.connectTimeoutMs = 400;
    c.con->SetProtocol(quick);
    test::EventLoopGaps gaps;
    QElapsedTimer t;
    t.start();
    c.con->SetActive(true);
    QVERIFY(QTest::qWaitFor([&] { return !c.codes.isEmpty(); }, 5000));
    QCOMPARE(c.codes, QList<int>{TkwSocketCode::TimedOut});
    // The lower bound leaves some room for a coarse timer, the upper one for a busy machine.
    QVERIFY(t.elapsed() >= 350 && t.elapsed() < 2000);
    QVERIFY2(gaps.longest() < 200, qPrintable(QString::number(gaps.longest())));  // a wait would hold it ~400 ms
    // The server did accept, so this shows that a TCP connection without a hello is not reported
    // as connected.
    QCOMPARE(c.connects, 0);
  }

  void refusedAndUnconfigured() {
    // Listening for a moment gets a port number from the system; after the close nothing answers
    // there, so connecting is refused.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    Client c(closedPort);
    c.con->SetActive(true);
    QVERIFY(QTest::qWaitFor([&] { return !c.codes.isEmpty(); }, 5000));
    QCOMPARE(c.codes, QList<int>{TkwSocketCode::Refused});
    QVERIFY(!c.con->IsOpen());

    TkwTRConnection bare;  // the installation has no values in this test
    bare.SetProtocol(TRProtocolSettings());
    // Missing values are reported by the return value at once, before any socket is opened, while
    // a refusal by the other side comes later through OnDisconnect.
    QCOMPARE(bare.Connect(), TkwSocketCode::NotConfigured);
    QVERIFY(!bare.IsOpen());
  }

  void ownCloseAndSettersWhileActive() {
    RoadAddressServer server(kTest.values);
    Client c(server.port());
    QVERIFY(c.open());
    QCOMPARE(c.con->Connect(), -1);  // a socket is open already
    // Setters called on an active connection are ignored without an error; a new value takes
    // effect only if it is set while the connection is off.
    c.con->SetPort(1);
    c.con->SetHost(QStringLiteral("elsewhere"));
    c.con->SetKeyClient(1);
    QCOMPARE(c.con->Port(), int(server.port()));
    QCOMPARE(c.con->Host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(c.con->KeyClient(), kTest.values.KeyClient);
    c.con->SetActive(false);
    // A close of one's own raises no OnDisconnect. The wait gives a late one the chance to show.
    QTest::qWait(50);
    QVERIFY(c.codes.isEmpty());
    // Closed and opened again: a fresh preamble and hello.
    QVERIFY(c.open());
    QCOMPARE(c.connects, 2);
    QCOMPARE(server.connectionCount(), 2);
  }

  // A handler may destroy the connection: on its disconnect, or inside a query's reply.
  void handlersMayDestroyTheConnection() {
    RoadAddressServer server(kTest.values);
    // A plain pointer, because the handler below deletes it; an owner here would delete it a
    // second time.
    auto *c = new Client(server.port());
    QVERIFY(c->open());
    Asker a(c->con.get());
    bool read = false;
    // Replaces the handler that Asker installed, so this reply is not recorded in replies.
    a.q->OnRead = [&](QObject *, const TkwTRReply &) {
      read = true;
      delete c;  // the connection goes with it, mid-frame
    };
    a.ask(1000, QStringLiteral("x"));
    // Puts a further frame right behind the reply. After the handler returns, the reading loop
    // must not go on to it with a connection that is gone.
    server.push(1, QStringLiteral("after"));
    QVERIFY(QTest::qWaitFor([&] { return read; }, 5000));
    QTest::qWait(50);
    // A connection that ends detaches its queries: pointer null, slot -1. That is what makes the
    // request below a harmless no-op and not a call through a dead pointer.
    QCOMPARE(a.q->Connection(), nullptr);
    QCOMPARE(a.q->Slot, -1);
    a.ask(1000, QStringLiteral("nothing happens"));
  }

  void slotsAreReused() {
    TkwTRConnection con;
    auto a = std::make_unique<TkwTRQuery>();
    auto b = std::make_unique<TkwTRQuery>();
    auto d = std::make_unique<TkwTRQuery>();
    // Slots are given out on joining a connection, so no server is needed here.
    a->SetConnection(&con);
    b->SetConnection(&con);
    d->SetConnection(&con);
    QCOMPARE(a->Slot, 0);
    QCOMPARE(b->Slot, 1);
    QCOMPARE(d->Slot, 2);
    // Destroying a query gives its slot back. Slots 0 and 2 stay taken, so the next query gets 1
    // and not 3.
    b.reset();
    TkwTRQuery e;
    e.SetConnection(&con);
    QCOMPARE(e.Slot, 1);  // the lowest free slot
    e.SetConnection(nullptr);
    QCOMPARE(e.Slot, -1);
    e.SetActive(true);  // without a connection: nothing
    QVERIFY(!e.Active());
  }

  // Request 1010 as the road-address window sends it, read back as its table.
  void addressSearch() {
    RoadAddressServer server(kTest.values);
    server.setAddresses(
        {{QStringLiteral("서울특별시 중구 세종대로 110"), QStringLiteral("서울특별시 중구 태평로1가 31"),
          QStringLiteral("태평로1가"), QStringLiteral("11")},
         {QStringLiteral("경기도 수원시 팔달구 효원로 241"), QStringLiteral("경기도 수원시 팔달구 인계동 1111"),
          QStringLiteral("인계동"), QStringLiteral("41")}});
    Client c(server.port());
    QVERIFY(c.open());
    Asker a(c.con.get());
    const QChar end(kwRowEnd);
    // Each of the three fields is closed by the row end mark, the last one included. Both
    // addresses carry one of the listed codes, but only the first contains the word, so one row
    // comes back.
    a.ask(1010, QStringLiteral("0") + end + QStringLiteral("'11','41'") + end + QStringLiteral("세종대로") + end);
    // The same request with an empty list and a blank word. It is answered with 9001 and a message
    // instead of a table.
    a.ask(1010, QStringLiteral("0") + end + end + QStringLiteral("  ") + end);
    QVERIFY(QTest::qWaitFor([&] { return a.replies.size() == 2; }, 5000));
    // A reference into the list of replies, valid as long as no further reply is appended to it.
    const TkwTRReply &found = a.replies[0];
    QCOMPARE(found.AReply, 1010);
    TkwTable table;
    // ParseText takes an inclusive end, hence the -1: a start of 5 with length 3 covers 5 to 7.
    table.ParseText(found.ABuffer, found.ATRList1.Start, found.ATRList1.Start + found.ATRList1.Length - 1);
    QCOMPARE(table.RowCount(), 1);
    QCOMPARE(table.GetCell(0, QStringLiteral("newname")), QStringLiteral("서울특별시 중구 세종대로 110"));
    QCOMPARE(table.GetCell(0, QStringLiteral("OLDNAME")), QStringLiteral("서울특별시 중구 태평로1가 31"));
    QCOMPARE(table.GetCell(0, QStringLiteral("LawDongName")), QStringLiteral("태평로1가"));
    QCOMPARE(a.replies[1].AReply, 9001);
    QVERIFY(!a.replies[1].ATRText.isEmpty());
  }

  void settingsStoredEncoded() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drav2.conf"));
    Settings settings(path);
    // With no file yet, all nine values are missing, and a missing value is listed in the same way
    // as a damaged one.
    QVERIFY(!LoadTRProtocolSettings(settings).configured);
    QCOMPARE(DamagedTRProtocolKeys(settings).size(), 9);

    QVERIFY(SaveTRProtocolValues(path, kTest.values));
    // The file holds keys, so neither the group nor others may read it.
    QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    // settings was created before the file existed, so loading has to pick up what was written to
    // the path since.
    const TRProtocolSettings back = LoadTRProtocolSettings(settings);
    QVERIFY(back.configured);
    QCOMPARE(back.values.KeyServer, kTest.values.KeyServer);
    QCOMPARE(back.values.CheckClient, kTest.values.CheckClient);
    QCOMPARE(back.values.Scrambler.Multiplier, kTest.values.Scrambler.Multiplier);
    QVERIFY(DamagedTRProtocolKeys(settings).isEmpty());
    // Not in clear in the file.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The number must not appear as digits, while its encoded form must, which shows that the
    // value was stored and not left out.
    QVERIFY(!text.contains(QByteArray::number(kTest.values.CheckServer)));
    QVERIFY(text.contains(EncodeStr(QString::number(kTest.values.CheckServer)).toLatin1()));
    f.close();

    // One value not a number of its width: not configured, and named.
    QSettings raw(path, QSettings::IniFormat);
    // 70000 is encoded properly but does not fit into 16 bits, whose top is 65535, so the range
    // check is what refuses it.
    raw.setValue(QStringLiteral("RequestReply/BodyFactor"), EncodeStr(QStringLiteral("70000")));
    // Stored as a plain number, and read even though the protocol values as a whole are not
    // usable.
    raw.setValue(QStringLiteral("RequestReply/ConnectTimeoutMs"), 1500);
    // Writes the changes out before settings, a separate object, reads the same file.
    raw.sync();
    const TRProtocolSettings damaged = LoadTRProtocolSettings(settings);
    QVERIFY(!damaged.configured);
    QCOMPARE(damaged.connectTimeoutMs, 1500);
    QCOMPARE(DamagedTRProtocolKeys(settings), QStringList{QStringLiteral("[RequestReply] BodyFactor")});

    TRProtocolValues parsed;
    QString why;
    // Check words may be written as signed or unsigned 32-bit numbers: 4294967295 keeps its bits
    // and becomes -1. The factors are unsigned 16-bit, with 65535 as the highest one accepted.
    const QStringList lines = {"KeyClient=1",      "KeyServer=2",          "CheckClient=4294967295",
                               "CheckServer=-5",   "HandshakeCode=7",      "HeaderFactor=3",
                               "BodyFactor=65535", "ScrambleMultiplier=9", "ScrambleAddend=0"};
    QVERIFY(ParseTRProtocolValues(lines, parsed, &why));
    QCOMPARE(parsed.CheckClient, qint32(-1));
    QCOMPARE(parsed.BodyFactor, quint16(65535));
    // Without its first line the set lacks KeyClient. All nine values are required, and the
    // message names the one that is missing.
    QVERIFY(!ParseTRProtocolValues(lines.mid(1), parsed, &why));
    QVERIFY(why.contains(QStringLiteral("KeyClient")));
    // 65536 is one too high. The valid HeaderFactor earlier in the list does not make up for it.
    QVERIFY(!ParseTRProtocolValues(lines + QStringList{"HeaderFactor=65536"}, parsed, &why));
  }
};

// Sockets and the waits above need a running application object, but no window system.
DRAV2_TEST_GUILESS_MAIN(TstKwProtocol)
#include "tst_kw_protocol.moc"
