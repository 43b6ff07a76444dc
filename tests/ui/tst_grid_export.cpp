// Grid exports: confirmation and export right, the empty list, the workbook and the CSV file read
// back, and a cancelled long export.
#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "core/text/cp949.h"
#include "support/scripted_prompts.h"
#include "ui/grid_export.h"

#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QProgressDialog>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include "support/test_main.h"

#include <QtTest>

#include <unzip.h>

using namespace drav;
using namespace drav::test;

namespace {

// The data tables pass these through an int column and cast back, which spares registering the
// enum as a Qt metatype.
enum class Routine { AdvGridXls, GridXls, GridCsv, DBGridCsv };

bool runExport(Routine routine, QTableView *view, const QString &name) {
  switch (routine) {
    case Routine::AdvGridXls: return ExportAdvGridXls(view, name);
    case Routine::GridXls: return ExportGridXls(view, name);
    case Routine::GridCsv: return ExportGridCsv(view, name);
    case Routine::DBGridCsv: return ExportDBGridCsv(view, name);
  }
  // Reached only by a value outside the enum; each enumerator returns from the switch.
  return false;
}

QString extensionOf(Routine routine) {
  return routine == Routine::AdvGridXls || routine == Routine::GridXls ? QStringLiteral(".xlsx")
                                                                       : QStringLiteral(".csv");
}

const QString kConfirmText = QStringLiteral(
    "엑셀로 전환시 보안시스템에 이력이 기록됩니다.\r관리자의 승인을 반드시 받은 후에 변환 하셔야 "
    "합니다\r계속하시겠습니까?");
const QString kNoRightText = QStringLiteral("엑셀 리포팅을 할 권한이 없습니다.");

// The amount column shows grouped digits and holds the plain number as its value.
class AmountModel : public QStandardItemModel {
 public:
  using QStandardItemModel::QStandardItemModel;
  // The display text is built from the edit value, so 1200000 shows as "1,200,000" while EditRole
  // still gives the number. The two CSV routines differ in which of these they write. The locale
  // is fixed to English so that the grouping does not depend on the machine.
  QVariant data(const QModelIndex &index, int role) const override {
    const QVariant value = QStandardItemModel::data(index, role == Qt::DisplayRole ? Qt::EditRole : role);
    if (role == Qt::DisplayRole && index.column() == kAmount)
      return QLocale(QLocale::English).toString(value.toLongLong());
    return value;
  }
  static constexpr int kAmount = 4;
};

// A list of customers as a window shows it: sorted by number descending through a proxy that also
// filters out one row, the amount column moved to second place, the last column hidden.
struct Fixture {
  // The order of these three matters: members are destroyed in reverse, so the view goes before
  // the proxy it shows and the proxy before its source model.
  AmountModel model{0, 6};
  QSortFilterProxyModel proxy;
  QTableView view;

  // Extra rows get numbers from 100 up and a name the filter lets through, so Fixture(600) shows
  // 603 rows: customers 1 to 3 and the 600 added.
  explicit Fixture(int extraRows = 0) {
    model.setHorizontalHeaderLabels({QStringLiteral("번호"), QStringLiteral("고객명"), QStringLiteral(" "),
                                     QStringLiteral("메모"), QStringLiteral("금액"), QStringLiteral("비고")});
    // The fixed rows carry the awkward content: a comma and a CRLF in row 1, texts that begin like
    // formulas and a negative amount in row 2, quotes and a leading "@" in row 3. Row 4 is the one
    // the filter drops.
    addRow(1, QStringLiteral("홍길동, 주식회사"), QString(), QStringLiteral("첫줄\r\n둘째줄"), 1200000);
    addRow(2, QStringLiteral("=HYPERLINK(\"http://x\")"), QStringLiteral("+1+2"), QStringLiteral("a\nb"), -5000);
    addRow(3, QStringLiteral("김\"따옴표\""), QStringLiteral("@SUM(A1)"), QStringLiteral("메모3"), 0);
    addRow(4, QStringLiteral("걸러진행"), QString(), QStringLiteral("x"), 7);
    for (int i = 0; i < extraRows; ++i) addRow(100 + i, QStringLiteral("고객"), QString(), QString(), i);
    proxy.setSourceModel(&model);
    proxy.setFilterKeyColumn(1);
    // The negative lookahead matches each name that does not begin with the given word, so only
    // customer 4 is hidden.
    proxy.setFilterRegularExpression(QStringLiteral("^(?!걸러진행)"));
    view.setModel(&proxy);
    view.setSortingEnabled(true);
    view.sortByColumn(0, Qt::DescendingOrder);
    // Moves only the visual position; the logical column stays 4. The visible order becomes
    // number, amount, name, blank heading, memo, which are the sheet's columns A to E.
    view.horizontalHeader()->moveSection(AmountModel::kAmount, 1);
    view.setColumnHidden(5, true);
  }
  void addRow(int no, const QString &name, const QString &lead, const QString &memo, qint64 amount) {
    QList<QStandardItem *> items;
    auto *number = new QStandardItem;
    // Stored as an int, not as text, so the proxy sorts by value: as text, 100 would come before
    // 2.
    number->setData(no, Qt::EditRole);
    auto *money = new QStandardItem;
    money->setData(amount, Qt::EditRole);
    // The last item belongs to the hidden column 5; it must not turn up in an export.
    items << number << new QStandardItem(name) << new QStandardItem(lead) << new QStandardItem(memo) << money
          << new QStandardItem(QStringLiteral("숨김값"));
    // The model takes ownership of the items.
    model.appendRow(items);
  }
};

// RFC 4180 reader: records of fields.
QList<QStringList> parseCsv(const QString &text) {
  // A record is added only when its CRLF is met, so the text must end with one. Outside quotes a
  // lone CR or LF is kept as part of the field, which makes a stray line break show up in the
  // comparison.
  QList<QStringList> records;
  QStringList fields;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (quoted) {
      // Inside quotes a doubled quote stands for one. The field "김""따옴표""" reads as 김"따옴표": each
      // inner pair adds one quote and skips a character, and the last single quote closes the
      // field.
      if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
        field += c;
        ++i;
      } else if (c == QLatin1Char('"')) {
        // The field itself ends only at the comma or CRLF that follows.
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == QLatin1Char('"')) {
      quoted = true;
    } else if (c == QLatin1Char(',')) {
      fields << field;
      field.clear();
    } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
      fields << field;
      records << fields;
      fields.clear();
      field.clear();
      // Skips the LF of the pair, which would otherwise begin the next record's first field.
      ++i;
    } else {
      field += c;
    }
  }
  return records;
}

// Gives empty bytes when the archive cannot be opened or lacks the entry, so the caller's checks
// on the content fail instead.
QByteArray readZipEntry(const QString &zipPath, const char *entry) {
  QByteArray data;
  unzFile zip = unzOpen64(QFile::encodeName(zipPath).constData());
  if (!zip) return data;
  if (unzLocateFile(zip, entry, 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
    char buf[8192];
    // Zero means the end of the entry and a negative number an error; both end the loop.
    int n;
    while ((n = unzReadCurrentFile(zip, buf, sizeof buf)) > 0) data.append(buf, n);
    unzCloseCurrentFile(zip);
  }
  unzClose(zip);
  return data;
}

// One cell as the file stores it, before any number format is applied to its text.
struct Cell {
  QString type;  // "n" for a number, "s" for any kind of string
  QString text;
  bool formula = false;
  bool styled = false;
};

// Cells of the first sheet by reference ("A1"), shared and inline strings resolved.
QMap<QString, Cell> readSheet(const QString &path) {
  QStringList shared;
  // This part may be absent when a workbook uses inline strings; the reader then has no data and
  // the list stays empty.
  QXmlStreamReader ss(readZipEntry(path, "xl/sharedStrings.xml"));
  while (!ss.atEnd()) {
    if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == QLatin1String("si")) {
      QString text;
      // A string item can be split into several formatted runs, each with its own "t", so their
      // texts are joined until the item's end tag. The atEnd() test stops the loop on broken XML.
      while (!(ss.readNext() == QXmlStreamReader::EndElement && ss.name() == QLatin1String("si")) && !ss.atEnd()) {
        if (ss.isStartElement() && ss.name() == QLatin1String("t")) text += ss.readElementText();
      }
      // Added even when empty: cells refer to strings by position, so skipping one would shift
      // those after it.
      shared << text;
    }
  }
  QMap<QString, Cell> cells;
  QXmlStreamReader xml(readZipEntry(path, "xl/worksheets/sheet1.xml"));
  // ref and rawType outlive one pass of the loop: they are set at the "c" element and used by the
  // "f", "v" and "t" elements nested in it.
  QString ref;
  QString rawType;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("c")) {
      ref = xml.attributes().value(QLatin1String("r")).toString();
      rawType = xml.attributes().value(QLatin1String("t")).toString();
      Cell &c = cells[ref];
      // A cell without a "t" attribute is a number by the format's default.
      c.type = rawType.isEmpty() || rawType == QLatin1String("n") ? QStringLiteral("n") : QStringLiteral("s");
      // Style 0 is the default one; a missing attribute also converts to 0.
      c.styled = xml.attributes().value(QLatin1String("s")).toInt() != 0;
    } else if (name == QLatin1String("f")) {
      cells[ref].formula = true;
    } else if (name == QLatin1String("v")) {
      const QString v = xml.readElementText();
      // For type "s" the value is an index into the shared strings: 3 means the fourth item. For
      // other types it is the content itself.
      cells[ref].text = rawType == QLatin1String("s") ? shared.value(v.toInt()) : v;
    } else if (name == QLatin1String("t")) {
      // Inline string text; appended because it too may come in several runs.
      cells[ref].text += xml.readElementText();
    }
  }
  return cells;
}

}  // namespace

// Each test exports a Fixture into a temporary folder of its own and checks the prompts shown, the
// files left and the paths handed to the opener. QtTest calls init() and cleanup() around each
// data row as well, so no row sees the files or the user of another.
class TstGridExport : public QObject {
  Q_OBJECT

  QStringList opened_;
  // Put back in cleanupTestCase(), since the installed opener captures this object.
  ExportFileOpener previousOpener_;
  std::unique_ptr<QTemporaryDir> dir_;

  // Sets the two things the export right depends on: with role 3 the flag decides, while role 0
  // may export without it.
  void setUser(int comRole, bool excelRight) {
    TCom_Info own;
    own.ComRole = comRole;
    App().ComInfoList = {own};
    App().CurUser.f_x8 = excelRight;
  }
  // Hidden files are listed too, so that a temporary file under a dotted name would be noticed.
  QStringList filesInExportDir() const { return QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden); }

 private slots:
  void initTestCase() {
    // Replaces the real opener, so no program is started and the paths can be compared.
    previousOpener_ = SetExportFileOpener([this](const QString &path) { opened_ << path; });
  }
  void cleanupTestCase() { SetExportFileOpener(previousOpener_); }
  void init() {
    App().reset();
    opened_.clear();
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder and the
    // files in it.
    dir_ = std::make_unique<QTemporaryDir>();
    // The closing slash is needed: the tests build paths by appending the file name directly to
    // ExportDir.
    App().ExportDir = dir_->path() + QLatin1Char('/');
    // Starts as a user who may not export; tests that need a file written set role 0 or the flag.
    setUser(3, false);
  }
  void cleanup() { App().reset(); }

  void confirmationAndRight_data() {
    QTest::addColumn<int>("routine");
    QTest::addColumn<int>("comRole");
    QTest::addColumn<bool>("excelRight");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message");
    // Each routine gets the same four cases, sixteen rows in all, so the rule is shown to hold for
    // each of them.
    const QList<std::pair<Routine, const char *>> routines = {{Routine::AdvGridXls, "adv xls"},
                                                              {Routine::GridXls, "xls"},
                                                              {Routine::GridCsv, "csv"},
                                                              {Routine::DBGridCsv, "db csv"}};
    for (const auto &[routine, label] : routines) {
      const int r = int(routine);
      // The confirmation is answered Yes here, and the refusal comes after it as a second prompt.
      QTest::addRow("%s: member without right", label) << r << 3 << false << true << false << kNoRightText;
      QTest::addRow("%s: member with right", label) << r << 3 << true << true << true << QString();
      QTest::addRow("%s: association without right", label) << r << 0 << false << true << true << QString();
      // This user has the right, so only the answer No can stop the export.
      QTest::addRow("%s: declined", label) << r << 0 << true << false << false << QString();
    }
  }
  void confirmationAndRight() {
    QFETCH(int, routine);
    QFETCH(int, comRole);
    QFETCH(bool, excelRight);
    QFETCH(bool, confirm);
    QFETCH(bool, written);
    QFETCH(QString, message);
    setUser(comRole, excelRight);
    Fixture f;
    PromptGuard prompts;
    // The one answer queued is for the confirmation, the first prompt.
    prompts->answers << (confirm ? PromptAnswer::Yes : PromptAnswer::No);

    QCOMPARE(runExport(Routine(routine), &f.view, QStringLiteral("목록")), written);

    QVERIFY(!prompts->shown.isEmpty());
    QCOMPARE(prompts->shown[0].kind, PromptKind::YesNo);
    QCOMPARE(prompts->shown[0].caption, QStringLiteral("주의"));
    QCOMPARE(prompts->shown[0].text, kConfirmText);
    const QString path = App().ExportDir + QStringLiteral("목록") + extensionOf(Routine(routine));
    // A written file is said with its whole path.
    if (written) message = ExportWrittenText(path, true);
    // A declined export shows only the confirmation. A refused or written one adds its message, so
    // two prompts are expected.
    QCOMPARE(prompts->shown.size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty()) QCOMPARE(prompts->shown[1].text, message);
    if (written) QVERIFY(prompts->shown[1].text.contains(QDir::toNativeSeparators(path)));
    // Also proves that a refusal or a No leaves no file behind.
    QCOMPARE(QFile::exists(path), written);
    // The opener is called exactly once with the written path, and not at all otherwise.
    QCOMPARE(opened_, written ? QStringList{path} : QStringList{});
    // Customer data: the file is its user's alone.
    if (written)
      QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                           QFileDevice::WriteOther),
               QFileDevice::Permissions());
  }

  void emptyListIsRefused() {
    // The text is pinned here first, so that the comparison below does not pass on a changed
    // message.
    const QString noData = ErrorMessage(12, false);
    QCOMPARE(noData, QStringLiteral("엑셀로 전환할 데이터가 없습니다."));
    setUser(0, false);
    for (Routine routine : {Routine::AdvGridXls, Routine::GridXls, Routine::GridCsv, Routine::DBGridCsv}) {
      Fixture f;
      // The source model keeps its four rows, so emptiness has to be judged by what the view's
      // model shows.
      f.proxy.setFilterRegularExpression(QStringLiteral("^없는고객$"));  // rows exist, none is shown
      PromptGuard prompts;
      QVERIFY(!runExport(routine, &f.view, QStringLiteral("빈목록")));
      // The confirmation still comes first; the refusal is the second prompt.
      QCOMPARE(prompts->shown.size(), 2);
      QCOMPARE(prompts->shown[1].text, noData);
    }
    // Checked after the loop, so it covers all four routines at once.
    QVERIFY(filesInExportDir().isEmpty());
    QVERIFY(opened_.isEmpty());
  }

  void workbookHoldsWhatTheViewShows() {
    setUser(0, false);
    Fixture f;
    PromptGuard prompts;
    QVERIFY(ExportGridXls(&f.view, QStringLiteral("고객목록")));
    const QString path = App().ExportDir + QStringLiteral("고객목록.xlsx");
    // Read back from the file's own XML rather than through the exporting code.
    const QMap<QString, Cell> cells = readSheet(path);

    // value() gives an empty Cell for a reference that is missing, so a lost cell fails the
    // comparison instead of crashing.
    auto text = [&](const char *ref) { return cells.value(QLatin1String(ref)).text; };
    auto type = [&](const char *ref) { return cells.value(QLatin1String(ref)).type; };
    // Visible columns in visual order; the hidden last column is not there.
    QCOMPARE(text("A1"), QStringLiteral("번호"));
    QCOMPARE(text("B1"), QStringLiteral("금액"));
    QCOMPARE(text("C1"), QStringLiteral("고객명"));
    QCOMPARE(text("E1"), QStringLiteral("메모"));
    // Five visible columns end at E; a sixth, the hidden one, would be F.
    for (const QString &ref : cells.keys()) QVERIFY2(!ref.startsWith(QLatin1Char('F')), qPrintable(ref));
    // Rows in the view's order (number descending), the filtered row left out.
    QCOMPARE(text("A2"), QStringLiteral("3"));
    QCOMPARE(text("A3"), QStringLiteral("2"));
    QCOMPARE(text("A4"), QStringLiteral("1"));
    // One heading and three customers fill rows 1 to 4.
    QVERIFY(!cells.contains(QStringLiteral("A5")));
    // Numbers stay numbers, the grouped one keeps its grouping; texts that look like formulas are
    // plain strings.
    QCOMPARE(type("B3"), QStringLiteral("n"));
    // The stored value is the plain number, not the "-5,000" the view displays.
    QCOMPARE(text("B3"), QStringLiteral("-5000"));
    QCOMPARE(type("B4"), QStringLiteral("n"));
    QCOMPARE(text("B4"), QStringLiteral("1200000"));
    // The grouping must come from a number format: the cell has a style other than the default,
    // and the workbook's styles include the grouped format.
    QVERIFY(cells.value(QStringLiteral("B4")).styled);
    QVERIFY(readZipEntry(path, "xl/styles.xml").contains("formatCode=\"#,##0\""));
    QCOMPARE(type("C3"), QStringLiteral("s"));
    // Row 3 holds customer 2. The text is kept as it is, without the apostrophe that the CSV files
    // put in front, because a string cell is not evaluated.
    QCOMPARE(text("C3"), QStringLiteral("=HYPERLINK(\"http://x\")"));
    QCOMPARE(text("D3"), QStringLiteral("+1+2"));
    QCOMPARE(text("D2"), QStringLiteral("@SUM(A1)"));
    QCOMPARE(text("C4"), QStringLiteral("홍길동, 주식회사"));
    // No cell at all may carry a formula element, whatever its text looks like.
    for (const Cell &c : cells) QVERIFY(!c.formula);
    QCOMPARE(opened_, QStringList{path});
  }

  void csvReadsBackIntactAndInert_data() {
    QTest::addColumn<int>("routine");
    QTest::addColumn<QString>("bigAmount");
    QTest::addColumn<QString>("negativeAmount");  // a number, so no "'" in front
    // GridCsv writes the edit value and DBGridCsv the display text. The grouped text contains
    // commas, so it has to be quoted to read back as one field.
    QTest::addRow("value text") << int(Routine::GridCsv) << QStringLiteral("1200000") << QStringLiteral("-5000");
    QTest::addRow("display text") << int(Routine::DBGridCsv) << QStringLiteral("1,200,000") << QStringLiteral("-5,000");
  }
  void csvReadsBackIntactAndInert() {
    QFETCH(int, routine);
    QFETCH(QString, bigAmount);
    QFETCH(QString, negativeAmount);
    setUser(0, false);
    Fixture f;
    PromptGuard prompts;
    QVERIFY(runExport(Routine(routine), &f.view, QStringLiteral("고객목록")));
    QFile file(App().ExportDir + QStringLiteral("고객목록.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Hangul syllables take two bytes each in this code page, so three give 6. In UTF-8 they would
    // take 9.
    QCOMPARE(ToCp949(QStringLiteral("홍길동")).size(), 6);
    QVERIFY(bytes.contains(ToCp949(QStringLiteral("홍길동"))));  // code page 949
    // Equal counts of LF and CRLF show that no line break from a memo got through on its own.
    QCOMPARE(bytes.count('\n'), 4);                              // header + 3 rows, CRLF each,
    QCOMPARE(bytes.count("\r\n"), 4);                            // memos on one line

    // Decoded before parsing, so the parser works on characters, not on single bytes of a pair.
    const QList<QStringList> records = parseCsv(FromCp949(bytes));
    // The blank heading is written as "-". Texts starting with "=", "+" or "@" get an apostrophe
    // in front, and each line break in a memo, CRLF or LF, becomes one space.
    const QList<QStringList> expected = {
        {QStringLiteral("번호"), QStringLiteral("금액"), QStringLiteral("고객명"), QStringLiteral("-"),
         QStringLiteral("메모")},
        {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("김\"따옴표\""), QStringLiteral("'@SUM(A1)"),
         QStringLiteral("메모3")},
        {QStringLiteral("2"), negativeAmount, QStringLiteral("'=HYPERLINK(\"http://x\")"), QStringLiteral("'+1+2"),
         QStringLiteral("a b")},
        {QStringLiteral("1"), bigAmount, QStringLiteral("홍길동, 주식회사"), QString(), QStringLiteral("첫줄 둘째줄")},
    };
    QCOMPARE(records, expected);
    // No comma after the last visible field.
    for (const QByteArray &line : bytes.split('\n')) QVERIFY(!line.endsWith(",\r"));
  }

  void workbookCellFit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    const QString full(kWorkbookCellMax, QLatin1Char('a'));
    // The marker counts towards the limit, so the text kept is shorter than the limit by the
    // marker's length.
    const QString kept = full.left(kWorkbookCellMax - kWorkbookCutMarker.size());
    const QString pair = QStringLiteral("\U0001F600");  // two UTF-16 units
    // Exactly at the limit nothing is cut and no marker is added.
    QTest::newRow("at the limit") << full << full;
    QTest::newRow("one over") << full + "b" << kept + kWorkbookCutMarker;
    // The pair's first unit falls on the last place that is kept and its second just past it. A
    // plain cut would leave half a character, so the whole pair goes and the cell ends one unit
    // below the limit.
    QTest::newRow("pair across the cut") << kept.chopped(1) + pair + QString(20, QLatin1Char('t'))
                                         << kept.chopped(1) + kWorkbookCutMarker;
  }
  void workbookCellFit() {
    QFETCH(QString, text);
    const QString cell = FitWorkbookCell(text);
    QTEST(cell, "cell");
    // Holds for each row, also where the result is shorter than the limit.
    QVERIFY(cell.size() <= kWorkbookCellMax);
  }

  // A cell longer than a workbook holds is written cut, with the marker, instead of being left out.
  void longCellIsCutWithTheMarker() {
    setUser(0, false);
    Fixture f;
    QString memo;
    while (memo.size() < 40000) memo += QStringLiteral("긴메모 text ");
    // The piece is 9 characters long, so 4445 of them make 40005; this trims the memo to exactly
    // 40000.
    memo.truncate(40000);
    // Source row 0 is customer 1. Sorted descending it is the third row shown, so its memo lands
    // in E4, below the heading.
    f.model.item(0, 3)->setText(memo);  // customer 1, the last row shown
    PromptGuard prompts;
    QVERIFY(ExportGridXls(&f.view, QStringLiteral("긴셀")));
    QCOMPARE(prompts->shown.size(), 2);  // the confirmation and the file written
    const QMap<QString, Cell> cells = readSheet(App().ExportDir + QStringLiteral("긴셀.xlsx"));
    const QString cell = cells.value(QStringLiteral("E4")).text;
    QCOMPARE(cell.size(), kWorkbookCellMax);
    QVERIFY(cell.endsWith(kWorkbookCutMarker));
    // What stands before the marker must be the unchanged start of the memo.
    QCOMPARE(cell.chopped(kWorkbookCutMarker.size()), memo.left(kWorkbookCellMax - kWorkbookCutMarker.size()));
    QCOMPARE(cells.value(QStringLiteral("C4")).text,
             QStringLiteral("홍길동, 주식회사"));  // the rest of the row is there
  }

  // A place that cannot be written, or a grid past the sheet's limits, fails the export: false, no
  // file, nothing opened, the failure shown (for a workbook with the folder and the reason) and no
  // word of a file written.
  void failuresAreReported_data() {
    QTest::addColumn<int>("routine");
    QTest::addColumn<QString>("place");  // "file as folder" or "too many columns"
    QTest::addRow("xlsx: folder is a file") << int(Routine::GridXls) << "file as folder";
    QTest::addRow("csv: folder is a file") << int(Routine::GridCsv) << "file as folder";
    QTest::addRow("xlsx: past the last column") << int(Routine::GridXls) << "too many columns";
  }
  void failuresAreReported() {
    QFETCH(int, routine);
    QFETCH(QString, place);
    setUser(0, false);
    Fixture f;
    // A sheet's columns run from A to XFD, which is 16384.
    QStandardItemModel wide(1, 16385);  // one column more than a sheet has
    wide.setItem(0, 0, new QStandardItem(QStringLiteral("x")));
    QTableView wideView;
    wideView.setModel(&wide);
    QTableView *view = &f.view;
    if (place == QLatin1String("file as folder")) {
      // Not even root can create a folder where a file is.
      QFile blocker(dir_->filePath(QStringLiteral("blocker")));
      // The empty file stays on disk when the QFile closes at the end of this block. ExportDir
      // then names a folder beneath a file, which cannot be created.
      QVERIFY(blocker.open(QIODevice::WriteOnly));
      App().ExportDir = blocker.fileName() + QStringLiteral("/sub/");
    } else {
      view = &wideView;
    }
    PromptGuard prompts;
    QVERIFY(!runExport(Routine(routine), view, QStringLiteral("목록")));
    QVERIFY(opened_.isEmpty());
    const bool workbook = Routine(routine) == Routine::GridXls;
    // The confirmation and the failure; a third prompt would mean that a file was also reported as
    // written.
    QCOMPARE(prompts->shown.size(), 2);
    if (workbook)
      QCOMPARE(prompts->shown[1].kind, PromptKind::Error);
    else
      QCOMPARE(prompts->shown[1].text, kExportFailedText);
    QStringList left = filesInExportDir();
    // The blocker is the test's own file; in the row that has none this removes nothing.
    left.removeAll(QStringLiteral("blocker"));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
  }

  // Whatever a name holds, the file is one plain name inside the export folder.
  void namesStayInTheFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "고객목록"
                           << "고객목록";
    // The parts that climb up are dropped, not turned into underscores.
    QTest::newRow("parent folder") << "../escaped"
                                   << "escaped";
    QTest::newRow("parents, Windows style") << "..\\..\\escaped"
                                            << "escaped";
    QTest::newRow("absolute") << "/tmp/escaped"
                              << "tmp_escaped";
    // The colon and each backslash become an underscore: "C:\Users\x" gives C, two underscores,
    // Users, one underscore, x.
    QTest::newRow("drive path") << "C:\\Users\\x"
                                << "C__Users_x";
    // The "." and ".." parts vanish and the remaining three are joined by underscores.
    QTest::newRow("folder in between") << "a/../b/./c"
                                       << "a_b_c";
    // Control characters are removed without a replacement, unlike the reserved ones below.
    QTest::newRow("control characters") << "줄\r\n바꿈\t\x01끝"
                                        << "줄바꿈끝";
    // U+202E makes the text after it display from right to left, so the name would look different
    // from what it is. The character is removed and the rest kept.
    QTest::newRow("direction override") << QStringLiteral("목록\u202Excsl.exe") << QStringLiteral("목록xcsl.exe");
    QTest::newRow("hidden and trailing dots") << " ..목록. "
                                              << "목록";
    // Each reserved character becomes one underscore, so "<a>?" turns into "_a__"; spaces inside
    // the name stay.
    QTest::newRow("reserved characters") << "거래처 2024:01 <a>?"
                                         << "거래처 2024_01 _a__";
    // A name that comes out empty falls back to a fixed one, so the file is never called just
    // ".csv".
    QTest::newRow("nothing left") << "../.."
                                  << "export";
    // This syllable takes three bytes in UTF-8: 300 of them are 900 bytes, while the 66 expected
    // are 198. File systems commonly allow 255 bytes for a name.
    QTest::newRow("long name cut") << QString(300, QChar(0xAC00)) << QString(66, QChar(0xAC00));
  }
  void namesStayInTheFolder() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(ExportFileName(name), file);
    setUser(0, false);
    Fixture f;
    // The folder does not exist yet; the export has to create it.
    const QString folder = dir_->filePath(QStringLiteral("exports"));
    App().ExportDir = folder + QLatin1Char('/');
    PromptGuard prompts;
    QVERIFY(ExportGridCsv(&f.view, name));
    // Lists the folder instead of testing one path, so an additional file would fail too.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{file + QStringLiteral(".csv")});
    // Looks one level up: a name that climbed out of the folder would appear here beside
    // "exports".
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("exports")});
    QCOMPARE(opened_, QStringList{App().ExportDir + file + QStringLiteral(".csv")});
  }

  void cancelledLongExportLeavesNothing_data() {
    QTest::addColumn<int>("routine");
    QTest::addRow("xlsx") << int(Routine::GridXls);
    QTest::addRow("csv") << int(Routine::DBGridCsv);
  }
  void cancelledLongExportLeavesNothing() {
    QFETCH(int, routine);
    setUser(0, false);
    // Enough rows for the export to show its progress dialog, which sawProgress confirms.
    Fixture f(600);
    const QString path = App().ExportDir + QStringLiteral("긴목록") + extensionOf(Routine(routine));
    {
      // A file from an earlier export stands at the target path. It is closed at the end of this
      // block, so its content is on disk before the export starts.
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old");
    }
    PromptGuard prompts;
    bool sawProgress = false;
    // The timer fires only when events are processed, which here happens inside the export call,
    // while its progress dialog is up.
    QTimer::singleShot(0, &f.view, [&] {
      // The dialog is looked for among the view's children, so the export must give it the view as
      // parent.
      if (auto *progress = f.view.findChild<QProgressDialog *>()) {
        sawProgress = true;
        progress->cancel();
      }
    });
    QVERIFY(!runExport(Routine(routine), &f.view, QStringLiteral("긴목록")));
    // Without this the test could pass on an export that failed for another reason, before it was
    // ever cancelled.
    QVERIFY(sawProgress);
    QVERIFY(opened_.isEmpty());
    // Only the earlier file may be there: no partial output and no temporary file.
    QCOMPARE(filesInExportDir(), QStringList{QFileInfo(path).fileName()});
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The old content must survive, so an export may replace the target only once it is complete.
    QCOMPARE(old.readAll(), QByteArray("old"));
  }
};

// Registers the class under this file's name, tst_grid_export, which is the argument the folder's
// executable expects.
DRAV2_TEST_MAIN(TstGridExport)
#include "tst_grid_export.moc"
