// "엑셀(EXCEL)로 출력": the lines made from the board (the cleaning of each cell, the telephone and
// group-code columns, the split column, values that a spreadsheet would run as formulas), the
// board's records in the order the refresh added them, the refusals, and the file written in code
// page 949 with CR LF and handed to the opener; hiding the progress panel stops it.
#include "core/text/cp949.h"
#include "ordercommands/logic/board/board_export.h"
#include "ordercommands/logic/board/command_views.h"
#include "ordercommands/logic/board/order_status_items.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_model.h"
#include "shell/logic/board/board_rows.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Views that record what the export asks of them: a panel that is hidden after `stopAfter`
// records, and an opener.
class RecordingViews : public BoardCommandViews, public BoardExportPanel {
 public:
  // These five views do nothing and record nothing, so a test would not notice if the export
  // called one of them.
  bool ShowOrderSignatures(QWidget *, DbConnection &, int) override { return false; }
  void OpenDriverMessage(QWidget *, int) override {}
  void OpenDirectDispatch(QWidget *, const DirectDispatchOrder &, bool, bool) override {}
  void OpenOrderPass(const CommandEnv &, const CommandSubject &) override {}
  void OpenHandOver(const CommandEnv &, const CommandSubject &) override {}
  // The one object plays both the views and the panel. Each opening sets visible again, so a run
  // after a stopped one starts with a shown panel. The object lives on the test's stack, so
  // whoever gets this pointer must not delete it.
  BoardExportPanel *OpenExportPanel(const CommandEnv &) override {
    visible = true;
    return this;
  }
  // The path is recorded before the result is given, so an open that fails still leaves its path
  // in the list.
  bool OpenExportFile(const QString &path) override {
    opened << path;
    return openWorks;
  }
  // With stopAfter at 1, a report of 1 record clears visible and returns false, as if the user had
  // closed the panel at that moment. The count is kept even for the report that stops the run.
  bool progress(int done, int) override {
    lastProgress = done;
    if (stopAfter >= 0 && done >= stopAfter) visible = false;
    return visible;
  }
  bool shown() const override { return visible; }
  void finish() override { visible = false; }

  QStringList opened;
  bool openWorks = true;
  // Negative means the panel is never hidden by progress; 0 would already hide it at a report of
  // no records.
  int stopAfter = -1;
  int lastProgress = 0;
  bool visible = false;
};

// A board with the columns 회사명 (5), 휴대전화 (10), 그룹코드 (51) and 출발지약도 (79), and one record
// per name, numbered in that order.
void fillBoard(BoardModel &model, const QStringList &names) {
  // The entries are the column codes less one: 4, 9, 50 and 78 stand for codes 5, 10, 51 and 79.
  model.setLayout(BuildBoardColumns({4, 9, 50, 78}, {96, 96, 96, 96}, BoardColumnSettings{}));
  const BoardColumnLayout &layout = model.layout();
  QVector<BoardCells> records;
  for (int i = 0; i < names.size(); ++i) {
    BoardRecord r(layout.columns.size());
    r[0] = 700000 + i;
    r[kBoardFirstChosenColumn] = names[i];
    // The row number is padded to four digits, so record 7 holds "(010) 1234-0007", which the
    // export is expected to write as "0101234-0007".
    r[kBoardFirstChosenColumn + 1] = QStringLiteral("(010) 1234-%1").arg(i, 4, 10, QLatin1Char('0'));
    r[kBoardFirstChosenColumn + 2] = QStringLiteral("007");
    // The sequence counts from 1 while the index counts from 0. The fourth chosen column is left
    // unset, which is why the expected lines show "-" for it.
    r[layout.seqColumn] = i + 1;
    records << BoardCells::fromRecord(r);
  }
  model.replaceRecords(records, false);
}

TCom_Info company(const char *comNo, int role) {
  TCom_Info c;
  c.f_com_no = QString::fromLatin1(comNo);
  c.f_coms_no = QStringLiteral("100");
  c.ComRole = role;
  return c;
}

// The company is fixed at 1001, so only the role and the export right differ between cases. The
// subject points at the caller's model, which has to outlive it.
CommandSubject subjectOf(const BoardModel *board, int ownRole, bool mayExport) {
  CommandSubject s;
  s.board = board;
  s.user.f_x8 = mayExport;
  s.companies = CompanyScope::FromCompanies({company("1001", ownRole)});
  return s;
}

}  // namespace

class TstBoardExport : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after each data row, also when a check failed and left the test early. The
  // installed views are a local of the test, so the global pointer must be cleared before it
  // dangles, and the company setting would otherwise carry over into later runs of the command.
  void cleanup() {
    InstallCommandViews(nullptr);
    StatusSettings().menus.returnPickupCompany.clear();
  }

  // Here "written" is the expected text of the first cell alone; line() adds the second cell.
  void line_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("written");
    const QString ga15 = QString(15, QChar(0xAC00));  // 가 x 15: 30 bytes
    const QString ga5 = QString(5, QChar(0xAC00));
    // The brackets and the blank go, the hyphen stays. The same text under code 5 below is kept
    // whole, so the column code decides and not the look of the value.
    QTest::newRow("phone column") << 10 << "(02) 123-4567" << false << "02123-4567";
    QTest::newRow("other phone columns") << 76 << " ( 031 ) 555 " << false << "031555";
    QTest::newRow("name keeps brackets") << 5 << "(02) 123-4567" << false << "(02) 123-4567";
    // The comma is dropped and CR LF becomes a single blank, not two.
    QTest::newRow("commas and line break") << 26 << "a,b\r\nc" << false << "ab c";
    QTest::newRow("lone line feed") << 26 << "a\nb" << false << "a b";
    QTest::newRow("empty") << 26 << "  " << false << "-";
    // The ="..." form makes a spreadsheet show the text 007 instead of the number 7.
    QTest::newRow("group code") << 51 << "007" << false << "=\"007\"";
    QTest::newRow("group code with a quote") << 51 << "0\"7" << false << "=\"0\"\"7\"";
    QTest::newRow("empty group code") << 51 << "" << false << "=\"-\"";
    QTest::newRow("formula name") << 5 << "=1+1" << false << "'=1+1";
    QTest::newRow("plus") << 5 << "+82" << false << "'+82";
    QTest::newRow("at") << 5 << "@SUM(A1)" << false << "'@SUM(A1)";
    QTest::newRow("minus and a letter") << 5 << "-cmd" << false << "'-cmd";
    QTest::newRow("minus sum") << 5 << "-3-2" << false << "'-3-2";
    // Once the comma is gone this is a plain negative number, so it gets no apostrophe, unlike
    // "-3-2" above.
    QTest::newRow("negative amount") << 14 << "-1,500" << false << "-1500";
    QTest::newRow("quote") << 5 << "\"ABC 상사" << false << "\"\"\"ABC 상사\"";
    QTest::newRow("not split") << 79 << "1층 로비" << false << "1층 로비";
    // A split cell becomes three fields: the whole value, its first 30 bytes and the rest. Here 20
    // characters of 2 bytes make 40, cut into 30 and 10.
    QTest::newRow("split") << 79 << ga15 + ga5 << true << ga15 + ga5 + "," + ga15 + "," + ga5;
    // The 4 bytes fit in the first part, so the second is left empty and does not become "-".
    QTest::newRow("split short") << 79 << "로비" << true << "로비,로비,";
    // a character across the 30th byte goes whole to the second part
    QTest::newRow("split across a character")
        << 79 << "a" + ga15 << true << "a" + ga15 + ",a" + QString(14, QChar(0xAC00)) + "," + QChar(0xAC00);
    // The cut after 30 bytes leaves "=1" at the start of the second part, so the formula check
    // must run on each part after the cut; the whole value starts with x and needs no apostrophe.
    QTest::newRow("split part as formula")
        << 79 << QString(30, QLatin1Char('x')) + "=1" << true
        << QString(30, QLatin1Char('x')) + "=1," + QString(30, QLatin1Char('x')) + ",'=1";
  }
  // A plain second cell follows the tested one, so a missing or extra separator shows in the
  // comparison.
  void line() {
    QFETCH(int, code);
    QFETCH(QString, value);
    QFETCH(bool, split);
    QFETCH(QString, written);
    const QVector<BoardExportColumn> columns = {{QStringLiteral("A"), code}, {QStringLiteral("B"), 27}};
    BoardExportSettings settings;
    settings.splitPickupMap = split;
    QCOMPARE(BoardExportLine({value, QStringLiteral("12")}, columns, settings), written + QStringLiteral(",12"));
  }

  void boardInRecordOrder() {
    BoardModel model;
    QStringList names;
    // Padding to three digits makes the text order equal the number order, so 249 comes first when
    // sorted downwards.
    for (int i = 0; i < 250; ++i) names << QStringLiteral("회사%1").arg(i, 3, 10, QLatin1Char('0'));
    fillBoard(model, names);
    model.sort(kBoardFirstChosenColumn, Qt::DescendingOrder);  // the grid shows its own sorting
    // Proves that the sorting took effect; without it the record order checked below would prove
    // little.
    QCOMPARE(model.cells(0).text(kBoardFirstChosenColumn), QStringLiteral("회사249"));
    const BoardExportTable table = BoardExportTableOf(model);
    const QStringList lines = BoardExportLines(table, {});
    // One heading and 250 records.
    QCOMPARE(lines.size(), 251);
    QCOMPARE(lines[0], QStringLiteral("회사명,휴대전화,그룹코드,출발지약도"));
    QCOMPARE(lines[1], QStringLiteral("회사000,0101234-0000,=\"007\",-"));
    QCOMPARE(lines[250], QStringLiteral("회사249,0101234-0249,=\"007\",-"));
  }

  // Each row leaves one reason to refuse. "no right" has records, so only the right can stop it;
  // the association row lacks the right and must still get as far as the message about missing
  // data.
  void refusals_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("ownRole");
    QTest::addColumn<bool>("mayExport");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("told");  // after the confirmation; empty: nothing
    const QString noRight = QStringLiteral("엑셀 리포팅을 할 권한이 없습니다.");
    const QString noData = QStringLiteral("엑셀로 전환할 데이터가 없습니다.");
    QTest::newRow("declined") << false << 3 << true << 2 << "";
    QTest::newRow("no right") << true << 3 << false << 2 << noRight;
    QTest::newRow("association needs no right") << true << 0 << false << 0 << noData;
    QTest::newRow("empty board") << true << 3 << true << 0 << noData;
  }
  void refusals() {
    QFETCH(bool, confirmed);
    QFETCH(int, ownRole);
    QFETCH(bool, mayExport);
    QFETCH(int, rows);
    QFETCH(QString, told);
    PromptGuard prompts;
    prompts->answers << (confirmed ? PromptAnswer::Yes : PromptAnswer::No);
    RecordingViews views;
    InstallCommandViews(&views);
    BoardModel model;
    fillBoard(model, QStringList(rows, QStringLiteral("회사")));
    CommandEnv env;
    env.prompts = &prompts.prompts();
    QTemporaryDir dir;
    env.exportDir = dir.path() + QLatin1Char('/');
    const CommandOutcome o = BoardExportCommand().run(env, subjectOf(&model, ownRole, mayExport));
    QVERIFY(o.kind != CommandOutcome::Done);
    // The confirmation always comes first, so a refusal with a message makes two prompts and a
    // declined one stays at one.
    QCOMPARE(prompts->shown.size(), told.isEmpty() ? 1 : 2);
    if (!told.isEmpty()) QCOMPARE(prompts->shown.last().text, told);
    QVERIFY(views.opened.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
  }

  void writesAndOpens() {
    PromptGuard prompts;
    prompts->defaultAnswer = PromptAnswer::Yes;
    RecordingViews views;
    InstallCommandViews(&views);
    // This is the company subjectOf() puts in scope, and it turns on the split column: each record
    // below ends in "-,-," instead of "-".
    StatusSettings().menus.returnPickupCompany = QStringLiteral("1001");  // the company in view
    BoardModel model;
    fillBoard(model, {QStringLiteral("번개, 상사"), QStringLiteral("=HYPERLINK(\"x\")")});
    QTemporaryDir dir;
    CommandEnv env;
    env.prompts = &prompts.prompts();
    // A fixed clock makes the file name predictable: 09:30:05 gives "_093005".
    env.now = [] { return QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)); };
    env.exportDir = dir.path() + QLatin1Char('/');
    const CommandSubject subject = subjectOf(&model, 3, true);

    // hiding the panel stops it: no file
    views.stopAfter = 1;
    QCOMPARE(BoardExportCommand().run(env, subject).kind, CommandOutcome::Declined);
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(views.opened.isEmpty());

    views.stopAfter = -1;
    QCOMPARE(BoardExportCommand().run(env, subject).kind, CommandOutcome::Done);
    const QString path = dir.path() + QStringLiteral("/오더 목록_093005.csv");
    // The list was not cleared after the stopped run, so a single path also shows that only the
    // second run opened a file.
    QCOMPARE(views.opened, QStringList{path});
    QCOMPARE(views.lastProgress, 2);
    // With stopAfter negative only finish() can clear this, so the command must have closed the
    // panel itself.
    QVERIFY(!views.visible);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The apostrophe is added before the quoting, so it stands inside the quotes. An empty map
    // becomes "-" before the split, which gives "-", "-" and an empty field.
    QCOMPARE(file.readAll(), ToCp949(QStringLiteral("회사명,휴대전화,그룹코드,출발지약도\r\n"
                                                    "번개 상사,0101234-0000,=\"007\",-,-,\r\n"
                                                    "\"'=HYPERLINK(\"\"x\"\")\",0101234-0001,=\"007\",-,-,\r\n")));

    // the file written is said with its path
    QCOMPARE(prompts->shown.last().text, ExportWrittenText(path, true));
    QVERIFY(prompts->shown.last().text.contains(QDir::toNativeSeparators(path)));

    // a file the desktop cannot open is written all the same: said with its path, not as a failure
    views.openWorks = false;
    prompts->shown.clear();
    // The clock stands still, so this run writes to the same path again.
    QCOMPARE(BoardExportCommand().run(env, subject).kind, CommandOutcome::Done);
    QCOMPARE(prompts->shown.last().text, ExportWrittenText(path, false));
    QVERIFY(prompts->shown.last().text.contains(QDir::toNativeSeparators(path)));

    // a folder that cannot be written: the failure, nothing written
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    // A plain file in the place of a folder makes "blocker/sub/" impossible to create, whatever
    // rights the user has.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    env.exportDir = blocker.fileName() + QStringLiteral("/sub/");
    prompts->shown.clear();
    QCOMPARE(BoardExportCommand().run(env, subject).kind, CommandOutcome::Failed);
    QCOMPARE(prompts->shown.last().text, kExportFailedText);
  }
};

DRAV2_TEST_MAIN(TstBoardExport)
#include "tst_board_export.moc"
