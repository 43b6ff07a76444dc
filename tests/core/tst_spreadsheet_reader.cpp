// The spreadsheet reader on workbooks written by the usual writers: an .xlsx by libxlsxwriter (with
// shared strings, and with inline strings in its constant-memory mode), an .xls by python3-xlwt;
// damaged files give a reason, never a crash.
#include "core/import/spreadsheet_reader.h"
#include "support/test_main.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <xlsxwriter.h>

using namespace drav;

namespace {

// The sheet every writer writes: a header, three rows of texts and numbers, a gap row, one more.
// A row ends at its last cell that holds something.
const QList<QStringList> kSheet = {
    {"출발지(지역)", "출발지(동)", "금액", "소수"},
    {"서울특별시", "역삼동", "12000", "1.5"},
    {"경기도", "정자동", "0", "-3"},
    {"서울특별시", "", "900000"},
    {},
    {"끝"},
};

// The texts as numbers where they read as one, so that each writer stores them as numbers.
bool writeXlsx(const QString &path, bool inlineStrings) {
  lxw_workbook_options options{};
  options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
  lxw_workbook *wb = workbook_new_opt(path.toUtf8().constData(), &options);
  if (!wb) return false;
  workbook_add_worksheet(wb, "first");
  lxw_worksheet *ws = workbook_add_worksheet(wb, "요금");
  worksheet_activate(ws);
  for (int r = 0; r < kSheet.size(); ++r)
    for (int c = 0; c < kSheet[r].size(); ++c) {
      bool number = false;
      const double d = kSheet[r][c].toDouble(&number);
      if (kSheet[r][c].isEmpty()) continue;
      if (number)
        worksheet_write_number(ws, r, c, d, nullptr);
      else
        worksheet_write_string(ws, r, c, kSheet[r][c].toUtf8().constData(), nullptr);
    }
  return workbook_close(wb) == LXW_NO_ERROR;
}

bool writeXls(const QString &path) {
  const QString script = QStringLiteral(
      "import sys, xlwt\n"
      "rows = [r.split('\\t') if r else [] for r in sys.argv[2].split('\\n')]\n"
      "wb = xlwt.Workbook(encoding='utf-8')\n"
      "ws = wb.add_sheet('fees')\n"
      "for r, row in enumerate(rows):\n"
      "  for c, v in enumerate(row):\n"
      "    if v == '': continue\n"
      "    try: ws.write(r, c, float(v))\n"
      "    except ValueError: ws.write(r, c, v)\n"
      "wb.add_sheet('second').write(0, 0, 'x')\n"
      "wb.save(sys.argv[1])\n");
  QStringList lines;
  for (const QStringList &r : kSheet) lines << r.join(QLatin1Char('\t'));
  QProcess p;
  // Debian's interpreter, where python3-xlwt is installed.
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path, lines.join(QLatin1Char('\n'))});
  return p.waitForFinished(20000) && p.exitCode() == 0;
}

}  // namespace

class TstSpreadsheetReader : public QObject {
  Q_OBJECT
 private slots:
  void readsWhatWritersWrite_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("xlsx, shared strings") << "xlsx";
    QTest::newRow("xlsx, inline strings") << "inline";
    QTest::newRow("xls") << "xls";
  }
  // Every cell as written, rows in blocks of two, the gap row empty, the active sheet of an .xlsx.
  void readsWhatWritersWrite() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(kind == QLatin1String("xls") ? "fees.xls" : "fees.xlsx");
    QVERIFY(kind == QLatin1String("xls") ? writeXls(path) : writeXlsx(path, kind == QLatin1String("inline")));
    SpreadsheetReader reader;
    QVERIFY2(reader.open(path), qPrintable(reader.error()));
    QCOMPARE(reader.rowCount(), kSheet.size());
    QList<QStringList> rows;
    int blocks = 0;
    while (!reader.atEnd()) {
      const QList<QStringList> block = reader.nextRows(2);
      QVERIFY(block.size() <= 2);
      rows += block;
      QVERIFY(++blocks < 10);
    }
    QCOMPARE(reader.error(), QString());
    QCOMPARE(rows, kSheet);
  }

  // A cut .xlsx, a text file named .xls, a missing file: a reason each, and nothing read.
  void damagedFilesGiveAReason() {
    QTemporaryDir dir;
    const QString whole = dir.filePath("whole.xlsx");
    QVERIFY(writeXlsx(whole, false));
    QFile in(whole);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    for (const qsizetype cut : {bytes.size() / 2, bytes.size() - 30, qsizetype(10)}) {
      QFile out(dir.filePath("cut.xlsx"));
      QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(bytes.left(cut));
      out.close();
      QList<QStringList> rows;
      QString error;
      QVERIFY(!SpreadsheetReader::ReadAll(out.fileName(), rows, &error));
      QVERIFY2(!error.isEmpty(), qPrintable(QString::number(cut)));
    }
    QFile text(dir.filePath("list.xls"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("출발지,도착지\n역삼동,명동\n");
    text.close();
    SpreadsheetReader reader;
    QVERIFY(!reader.open(text.fileName()));
    QVERIFY(!reader.error().isEmpty());
    QVERIFY(reader.atEnd());
    QVERIFY(reader.nextRows(5).isEmpty());
    QVERIFY(!reader.open(dir.filePath("none.xlsx")));
    QVERIFY(!reader.error().isEmpty());
    // An .xls whose content is cut.
    const QString xls = dir.filePath("fees.xls");
    QVERIFY(writeXls(xls));
    QFile x(xls);
    QVERIFY(x.open(QIODevice::ReadWrite));
    x.resize(x.size() / 3);
    x.close();
    QList<QStringList> rows;
    QString error;
    QVERIFY(!SpreadsheetReader::ReadAll(xls, rows, &error));
    QVERIFY(!error.isEmpty());
  }
};

DRAV2_TEST_GUILESS_MAIN(TstSpreadsheetReader)
#include "tst_spreadsheet_reader.moc"
