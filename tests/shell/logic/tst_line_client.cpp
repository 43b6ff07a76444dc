// The dispatch services' line frame: request lines, reply reading, time-outs, and which host a
// service's next request goes to.
#include "core/db/encoder.h"
#include "shell/logic/dispatch/hosts.h"
#include "shell/logic/dispatch/line_client.h"
#include "shell/logic/shell_context.h"
#include "shell/logic/shell_globals.h"
#include "support/line_server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include "support/test_main.h"

#include <QtTest>

#include <algorithm>
#include <functional>

using namespace drav;
using namespace drav::test;

// The data tables below hold ReplyRead columns, and Qt stores table values through its metatype
// system. The macro specialises a Qt template, so it stands at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(drav::ReplyRead)

namespace {

// The port comes from the running server, so the LineServer must exist before the request is
// built. Fields not set here, such as emptyLineLimit, keep their defaults, and tests that need
// other values change them on the returned copy.
LineRequest requestTo(const LineServer &server, const QString &line, ReplyRead read, int readMs = 2000) {
  LineRequest r;
  r.host = QStringLiteral("127.0.0.1");
  r.port = server.port();
  r.line = line;
  r.read = read;
  r.readTimeoutMs = readMs;
  return r;
}

// Runs a request on a thread of its own, as the poll threads do; `watch` runs every few
// milliseconds while it waits.
LineReply runOnThread(const LineRequest &r, QThread **running = nullptr, const std::function<void()> &watch = {}) {
  LineReply reply;
  // The lambda holds reply and r by reference. That works because this function does not return
  // before the thread has finished.
  QThread *t = QThread::create([&] { reply = RunLineRequest(r); });
  // The pointer is handed out before the thread starts, so code run from the wait loop can already
  // use it. It dangles after the delete below.
  if (running) *running = t;
  t->start();
  // wait(5) returns false while the thread is still running, which makes each pass at most about 5
  // ms of waiting plus the work below. Processing events lets timers of the calling thread fire
  // meanwhile; stopRequestEndsTheWait depends on that.
  while (!t->wait(5)) {
    QCoreApplication::processEvents();
    if (watch) watch();
  }
  delete t;
  return reply;
}

// Resident memory of this process in KB.
qint64 residentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray &line : status.readAll().split('\n')) {
    // For "VmRSS:   12345 kB", mid(6) drops the label, trimming leaves "12345 kB" and the first
    // word gives 12345.
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  }
  return 0;
}

}  // namespace

// Tests the request functions against a LineServer on the loopback address, mostly as tables: a
// _data slot fills the rows and the slot of the same name runs once per row. The first tests cover
// replies that succeed and the packing of text, the middle ones cover failures, floods, slow peers
// and interruption, and the last ones cover the choice of host. The host tests work on the global
// Shell() state, so each sets the hosts and indexes it relies on before its first call.
class TstLineClient : public QObject {
  Q_OBJECT

 private slots:
  // Each row here must end in ok(), including those with no data. One-line and up-to-star replies
  // come back in text, lists in lines, and the other member stays empty.
  void readsReplies_data() {
    QTest::addColumn<ReplyRead>("read");
    QTest::addColumn<int>("emptyLimit");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("noData");

    // Only the first line belongs to the reply; "next" must not show up in it.
    QTest::newRow("one line") << ReplyRead::OneLine << 0 << "@Ok\r\nnext\r\n"
                              << "@Ok" << QStringList() << false;
    QTest::newRow("line end without CR") << ReplyRead::OneLine << 0 << "@S;1;2;\n"
                                         << "@S;1;2;" << QStringList() << false;
    // With a limit of 0 no empty line is skipped, so the first line is the reply even though "@Ok"
    // follows.
    QTest::newRow("empty line taken as it is") << ReplyRead::OneLine << 0 << "\r\n@Ok\r\n"
                                               << "" << QStringList() << false;
    // A line of blanks counts as empty too: two lines are skipped, within the limit of 5, and the
    // third is the reply.
    QTest::newRow("empty lines skipped") << ReplyRead::OneLine << 5 << "\r\n  \r\n@Ok\r\n"
                                         << "@Ok" << QStringList() << false;
    // The two empty lines use up the limit of 2, so the reply ends there as a success with empty
    // text and "@Ok" is not reached.
    QTest::newRow("empty-line limit: empty reply") << ReplyRead::OneLine << 2 << "\r\n\r\n@Ok\r\n"
                                                   << "" << QStringList() << false;
    // The marker sets noData but also stays in text. In the list row below, it is kept in neither
    // text nor lines.
    QTest::newRow("one line, no data") << ReplyRead::OneLine << 0 << "@NODATA\r\n"
                                       << "@NODATA" << QStringList() << true;
    QTest::newRow("Korean in cp949") << ReplyRead::OneLine << 0 << "@김기사;t서울;t\r\n"
                                     << "@김기사;t서울;t" << QStringList() << false;
    // "@DataEnd" closes the list without becoming an entry, and "z" after it is ignored.
    QTest::newRow("list") << ReplyRead::Lines << 0 << "a;t1;t\r\nb;t2;t\r\n@DataEnd\r\nz\r\n"
                          << "" << QStringList{"a;t1;t", "b;t2;t"} << false;
    QTest::newRow("list, empty lines skipped") << ReplyRead::Lines << 5000 << "\r\na\r\n\r\nb\r\n@DataEnd\r\n"
                                               << "" << QStringList{"a", "b"} << false;
    QTest::newRow("list, no data") << ReplyRead::Lines << 0 << "@NODATA\r\n"
                                   << "" << QStringList() << true;
    // The star ends the reply and is left out of the text, as is everything after it.
    QTest::newRow("up to the star") << ReplyRead::UpToStar << 0 << "1234100-0-3;*\r\n"
                                    << "1234100-0-3;" << QStringList() << false;
    // 65536 characters is the longest line accepted, not counting the line end. failuresAreBounded
    // has the matching row with one character more, which must fail.
    QTest::newRow("longest line taken") << ReplyRead::OneLine << 0 << QString(65536, QLatin1Char('x')) + "\r\n"
                                        << QString(65536, QLatin1Char('x')) << QStringList() << false;
    // In this mode a line end is ordinary text, so the CR LF between the two parts is kept.
    QTest::newRow("up to the star over lines") << ReplyRead::UpToStar << 0 << "1234100-0-3;\r\n3001100-1-1;*"
                                               << "1234100-0-3;\r\n3001100-1-1;" << QStringList() << false;
  }
  void readsReplies() {
    QFETCH(ReplyRead, read);
    QFETCH(int, emptyLimit);
    QFETCH(QString, answer);
    LineServer server;
    server.answerAll(answer);
    // Korean text in the request checks the encoding on the way out as well; the comparison with
    // received() below expects it unchanged.
    LineRequest r = requestTo(server, QStringLiteral("@8;1;한글;"), read);
    r.emptyLineLimit = emptyLimit;
    const LineReply reply = RunLineRequest(r);
    QVERIFY2(reply.ok(), qPrintable(reply.error));
    QTEST(reply.text, "text");
    QTEST(reply.lines, "lines");
    QTEST(reply.noData, "noData");
    // Comparing the whole list also shows that the request was sent exactly once.
    QCOMPARE(server.received(), QStringList{QStringLiteral("@8;1;한글;")});
  }

  void sendsWithoutReading() {
    LineServer server;
    server.setMode(LineServer::Mode::Silent);
    // With ReplyRead::None the request succeeds although this server never answers.
    const LineReply reply = RunLineRequest(requestTo(server, QStringLiteral("@3001100"), ReplyRead::None));
    QVERIFY(reply.ok());
    // A successful return does not show that the server has read the line yet. Waiting for it also
    // makes sure the list is not empty when at(0) is called.
    QVERIFY(server.waitForLines(1));
    QCOMPARE(server.received().at(0), QStringLiteral("@3001100"));
  }

  // Records are divided by ";n" and fields by the separator in the sep column. "a;t1;t;nb;t2;t;n"
  // splits into "a;t1;t" and "b;t2;t", then into a, 1 and b, 2; a closing separator adds no empty
  // field or record.
  void packedLists_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::newRow("records and fields") << "a;t1;t;nb;t2;t;n"
                                        << ";t" << QList<QStringList>{{"a", "1"}, {"b", "2"}};
    // Only the separator at the very end is dropped. The empty text between the first two is a
    // real field and keeps "3" in third place.
    QTest::newRow("empty field kept") << "a;t;t3;t"
                                      << ";t" << QList<QStringList>{{"a", "", "3"}};
    QTest::newRow("without closing separators") << "a;t1;nb;t2"
                                                << ";t" << QList<QStringList>{{"a", "1"}, {"b", "2"}};
    // The field separator here is the three characters ";tN", while records still end in ";n".
    QTest::newRow("waiting feed") << "12;tN서울;tN;n"
                                  << ";tN" << QList<QStringList>{{"12", "서울"}};
    // The marker gives no records at all, not one record whose only field is "@NODATA".
    QTest::newRow("no data") << "@NODATA"
                             << ";t" << QList<QStringList>{};
    QTest::newRow("empty") << ""
                           << ";t" << QList<QStringList>{};
  }
  void packedLists() {
    QFETCH(QString, line);
    QFETCH(QString, sep);
    QTEST(SplitPackedList(line, sep), "records");
  }

  // Typed text cannot add or shift fields, nor end the line early.
  void requestArgumentsAreCleaned() {
    // Semicolons, CR and LF are removed from each argument before it gets its own closing
    // semicolon, so "a;b" becomes "ab" and stays one field.
    QCOMPARE(BuildRequestLine(QStringLiteral("8"), {QStringLiteral("1"), QStringLiteral("a;b"),
                                                    QStringLiteral("x\r\ny"), QStringLiteral("김;기\n사")}),
             QStringLiteral("@8;1;ab;xy;김기사;"));
    QCOMPARE(BuildRequestLine(QStringLiteral("2"), {}), QStringLiteral("@2;"));
    // A null string and a lone semicolon both end up empty but still hold their places: "@1;" plus
    // two empty fields is "@1;;;".
    QCOMPARE(BuildRequestLine(QStringLiteral("1"), {QString(), QStringLiteral(";")}), QStringLiteral("@1;;;"));

    // A line that still holds a line break is not sent at all.
    LineServer server;
    server.answerAll(QStringLiteral("@Ok\r\n"));
    // This line is written by hand, past BuildRequestLine, to show that RunLineRequest makes its
    // own check.
    const LineReply reply = RunLineRequest(requestTo(server, QStringLiteral("@1;a\r\n@9;"), ReplyRead::OneLine));
    QCOMPARE(reply.status, LineReply::Status::Refused);
    // The pause gives a connection, had one been opened, time to reach the server before the count
    // is read.
    QTest::qWait(50);
    QCOMPARE(server.connectionCount(), 0);
  }

  // A peer that is down, silent, slow or closes fails the request within its time-outs.
  void failuresAreBounded_data() {
    QTest::addColumn<int>("mode");  // LineServer::Mode, or -1 for nobody listening
    QTest::addColumn<QString>("answer");
    QTest::addColumn<ReplyRead>("read");
    QTest::addColumn<QStringList>("linesKept");
    QTest::newRow("nobody listening") << -1 << "" << ReplyRead::OneLine << QStringList();
    QTest::newRow("accepts, never answers")
        << int(LineServer::Mode::Silent) << "" << ReplyRead::OneLine << QStringList();
    QTest::newRow("closes at once") << int(LineServer::Mode::CloseAtOnce) << "" << ReplyRead::OneLine << QStringList();
    // The peer's text looks complete, but without a line end it does not count as a reply.
    QTest::newRow("no line end") << int(LineServer::Mode::Script) << "@Ok" << ReplyRead::OneLine << QStringList();
    QTest::newRow("no star") << int(LineServer::Mode::Script) << "1234100-0-3;\r\n"
                             << ReplyRead::UpToStar << QStringList();
    // Entries read before the failure stay in lines, so a caller has to look at failed() before
    // treating a list as whole.
    QTest::newRow("no end of list") << int(LineServer::Mode::Script) << "a\r\nb\r\n"
                                    << ReplyRead::Lines << QStringList{"a", "b"};
    QTest::newRow("line over 64 KB") << int(LineServer::Mode::Script) << QString(65537, QLatin1Char('x')) + "\r\n"
                                     << ReplyRead::OneLine << QStringList();
    // The bound applies to a single line of the list; the entry "a" before the long line is kept.
    QTest::newRow("list line over 64 KB")
        << int(LineServer::Mode::Script) << "a\r\n" + QString(65537, QLatin1Char('x')) + "\r\n@DataEnd\r\n"
        << ReplyRead::Lines << QStringList{"a"};
    QTest::newRow("star over 64 KB away") << int(LineServer::Mode::Script) << QString(65537, QLatin1Char('x')) + "*"
                                          << ReplyRead::UpToStar << QStringList();
  }
  void failuresAreBounded() {
    QFETCH(int, mode);
    QFETCH(QString, answer);
    QFETCH(ReplyRead, read);
    LineServer server;
    if (mode >= 0) server.setMode(LineServer::Mode(mode));
    if (!answer.isEmpty()) server.answerAll(answer);
    LineRequest r = requestTo(server, QStringLiteral("@1;"), read, 300);
    // The port stays the same and only the address changes, so the connection finds no listener.
    if (mode < 0) r.host = QStringLiteral("127.0.0.2");  // nothing listens there
    QElapsedTimer t;
    t.start();
    const LineReply reply = RunLineRequest(r);
    QVERIFY(reply.failed());
    // The read time-out is 300 ms; the rest of the 1500 ms is slack for connecting and for a busy
    // machine.
    QVERIFY2(t.elapsed() < 1500, qPrintable(QString::number(t.elapsed())));
    QTEST(reply.lines, "linesKept");
  }

  // A peer streaming 10 MB without the reply's end: the request fails as soon as the bound is
  // passed, long before its time-out, and the flood is held off instead of buffered.
  void floodWithoutLineEndFailsWithBoundedMemory_data() {
    QTest::addColumn<ReplyRead>("read");
    QTest::newRow("one line") << ReplyRead::OneLine;
    QTest::newRow("list") << ReplyRead::Lines;
    QTest::newRow("up to the star") << ReplyRead::UpToStar;
  }
  void floodWithoutLineEndFailsWithBoundedMemory() {
    QFETCH(ReplyRead, read);
    LineServer server;
    server.setMode(LineServer::Mode::Stream);
    // 160 chunks of 64 KB with no pause make the 10 MB.
    server.setStream(QByteArray(64 * 1024, 'x'), 160, 0);
    const qint64 before = residentKb();
    qint64 peak = before;
    QElapsedTimer t;
    t.start();
    // The request runs on its own thread so that this one can sample memory while the flood
    // arrives. The server lives in the same process, so its memory is counted too.
    const LineReply reply = runOnThread(requestTo(server, QStringLiteral("@1;"), read, 10000), nullptr,
                                        [&] { peak = std::max(peak, residentKb()); });
    QVERIFY(reply.failed());
    // Growth must stay under 4 MB, which holding the whole 10 MB stream would exceed.
    QVERIFY2(peak - before < 4096, qPrintable(QStringLiteral("%1 KB more resident").arg(peak - before)));
    // The error text tells the size bound apart from a time-out, which would also make the request
    // fail.
    QVERIFY2(reply.error.contains(QLatin1String("too long")), qPrintable(reply.error));
    QVERIFY2(t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
    QVERIFY(server.streamedBytes() < 10 * 1024 * 1024);  // the rest was never taken from the peer
  }

  // A peer that keeps the reply coming a little at a time cannot extend the request: the reply has
  // one deadline, however many bytes or lines arrive before it.
  void tricklingPeerFailsAtTheDeadline_data() {
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<ReplyRead>("read");
    QTest::addColumn<int>("emptyLimit");
    QTest::newRow("a line, byte by byte") << QByteArray("x") << ReplyRead::OneLine << 0;
    // The server sends at most 200 blank lines, so a limit of a million cannot end the request and
    // only the deadline can.
    QTest::newRow("blank lines before the line") << QByteArray("\r\n") << ReplyRead::OneLine << 1000000;
    QTest::newRow("a list without its end") << QByteArray("a;t1;t\r\n") << ReplyRead::Lines << 0;
    QTest::newRow("text without the star") << QByteArray("1234100-0-3;\r\n") << ReplyRead::UpToStar << 0;
  }
  void tricklingPeerFailsAtTheDeadline() {
    QFETCH(QByteArray, chunk);
    QFETCH(ReplyRead, read);
    QFETCH(int, emptyLimit);
    LineServer server;
    server.setMode(LineServer::Mode::Stream);
    // The 20 ms gaps are far shorter than the 400 ms time-out. If each arrival restarted the
    // clock, the request would last as long as the stream and break the upper bound below.
    server.setStream(chunk, 200, 20);  // four seconds of it
    LineRequest r = requestTo(server, QStringLiteral("@1;"), read, 400);
    r.emptyLineLimit = emptyLimit;
    QElapsedTimer t;
    t.start();
    const LineReply reply = RunLineRequest(r);
    const qint64 elapsed = t.elapsed();
    QVERIFY(reply.failed());
    QVERIFY2(reply.error.contains(QLatin1String("timed out")), qPrintable(reply.error));
    // The lower bound shows that the request really waited for its deadline, with 50 ms allowed
    // for timer inaccuracy.
    QVERIFY2(elapsed >= 350 && elapsed < 2000, qPrintable(QString::number(elapsed)));
    // Bytes did arrive, so this was a slow peer and not a silent one.
    QVERIFY(server.streamedBytes() > 0);
  }

  // A poll thread asked to stop gives up its wait long before the read time-out.
  void stopRequestEndsTheWait() {
    LineServer server;
    server.setMode(LineServer::Mode::Silent);
    QThread *thread = nullptr;
    QElapsedTimer t;
    t.start();
    // The timer fires from processEvents in runOnThread, which has filled in the thread pointer
    // before its wait loop begins. At 100 ms the request is still waiting, as its read time-out is
    // 10 seconds.
    QTimer::singleShot(100, [&] { thread->requestInterruption(); });
    const LineReply reply = runOnThread(requestTo(server, QStringLiteral("@1;"), ReplyRead::OneLine, 10000), &thread);
    QVERIFY(reply.failed());
    QVERIFY(t.elapsed() < 2000);
  }

  // Host pairs: each service has its own index; a failure sends its next request to the other host.
  void hostFailover_data() {
    QTest::addColumn<QString>("host0");  // "up", "nodata" (a server on 127.0.0.1) or "down"
    QTest::addColumn<QString>("host1");
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<QString>("results");  // per request: o ok, n no data, f failed
    QTest::addColumn<QString>("indexes");  // the account service's index after each request
    // The first request fails on host 0 and moves the index to 1; the second succeeds there and
    // leaves it at 1.
    QTest::newRow("host 0 down: host 1 next") << "down"
                                              << "up" << 0 << "fo"
                                              << "11";
    QTest::newRow("host 1 down: host 0 next") << "up"
                                              << "down" << 1 << "foo"
                                              << "000";
    // Each failure flips the index, so from 0 it goes 1, 0, 1, 0.
    QTest::newRow("both down: alternating") << "down"
                                            << "down" << 0 << "ffff"
                                            << "1010";
    // The host did answer, so the index stays at 0. A switch would send the second request to the
    // host that is down and give "f".
    QTest::newRow("no data is no failure") << "nodata"
                                           << "down" << 0 << "nn"
                                           << "00";
  }
  void hostFailover() {
    QFETCH(QString, host0);
    QFETCH(QString, host1);
    QFETCH(int, startIndex);
    QFETCH(QString, results);
    QFETCH(QString, indexes);
    LineServer server;
    // The request line decides the answer: "@1;" gets the no-data marker and anything else a
    // normal reply, which is why the line is picked per row further down.
    server.setResponder([](const QString &line) {
      return LineServer::Reply{line.startsWith(QLatin1String("@1;")) ? QStringLiteral("@NODATA\r\n")
                                                                     : QStringLiteral("@5000;0;3\r\n")};
    });
    // Both hosts listen on the same port; a host that is down is an address nobody listens on.
    auto address = [](const QString &kind, const QString &down) {
      return kind == QLatin1String("down") ? down : QStringLiteral("127.0.0.1");
    };
    // The configuration holds host names in encoded form. The two fallback addresses differ, so
    // the hosts stay distinct even when both are down.
    Shell().DispatchHostsCfg.DispatchHosts[0] = EncodeStr(address(host0, QStringLiteral("127.0.0.2")));
    Shell().DispatchHostsCfg.DispatchHosts[1] = EncodeStr(address(host1, QStringLiteral("127.0.0.3")));
    Shell().DispatchHostsCfg.Ports[int(DispatchPort::Account)] = server.port();
    // Entry 4 belongs to the account service. The others get a mixed pattern, so that a change to
    // one of them shows in the comparison at the end.
    Shell().DispatchIdx = {0, 1, 0, 1, startIndex};
    const QString line = host0 == QLatin1String("nodata") ? QStringLiteral("@1;1;1001;100;") : QStringLiteral("@2;");

    for (int i = 0; i < results.size(); ++i) {
      const LineReply reply = RequestDispatchService(DispatchPort::Account, line, ReplyRead::OneLine, 200);
      const QChar expected = results.at(i);
      QCOMPARE(reply.failed(), expected == QLatin1Char('f'));
      QCOMPARE(reply.noData, expected == QLatin1Char('n'));
      // The index is checked after each request, not just at the end, because an even number of
      // wrong switches would cancel out.
      QCOMPARE(Shell().DispatchIdx[4], indexes.mid(i, 1).toInt());
    }
    // The other services kept their hosts.
    QCOMPARE((std::array<int, 4>{Shell().DispatchIdx[0], Shell().DispatchIdx[1], Shell().DispatchIdx[2],
                                 Shell().DispatchIdx[3]}),
             (std::array<int, 4>{0, 1, 0, 1}));
  }

  // With every index at 1, login still gets the first dispatch host and the new-order service its
  // own entry in ServiceHosts. Only the account service follows its index, to the second host.
  void fixedHostsIgnoreTheIndexes() {
    Shell().DispatchHostsCfg.DispatchHosts = {EncodeStr(QStringLiteral("10.0.0.1")),
                                              EncodeStr(QStringLiteral("10.0.0.2"))};
    Shell().DispatchHostsCfg.ServiceHosts[1] = EncodeStr(QStringLiteral("10.0.1.1"));
    Shell().DispatchIdx = {1, 1, 1, 1, 1};
    QCOMPARE(ServiceEndpoint(DispatchPort::Login).host, QStringLiteral("10.0.0.1"));
    QCOMPARE(ServiceEndpoint(DispatchPort::Account).host, QStringLiteral("10.0.0.2"));
    QCOMPARE(ServiceEndpoint(DispatchPort::NewOrder).host, QStringLiteral("10.0.1.1"));
    QCOMPARE(ServiceEndpoint(DispatchPort::NewOrder).port, PortOf(DispatchPort::NewOrder));
    // A failure of a service with a fixed host must change no index, neither its own nor another
    // service's.
    SwitchHostAfterFailure(DispatchPort::Login);
    SwitchHostAfterFailure(DispatchPort::NewOrder);
    QCOMPARE(Shell().DispatchIdx, (std::array<int, 5>{1, 1, 1, 1, 1}));
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included at the
// end, after the class definition it refers to.
DRAV2_TEST_MAIN(TstLineClient)
#include "tst_line_client.moc"
