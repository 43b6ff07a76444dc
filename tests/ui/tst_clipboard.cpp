// Reading the clipboard's text and regrouping pasted barcodes.
#include "ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

class ClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void formatNumberGroups_data();
  void formatNumberGroups();
  void clipboardTexts();
};

void ClipboardTest::formatNumberGroups_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("expected");

  QTest::newRow("empty") << ""
                         << "";
  // Five digits do not fill a block of twelve and come back unchanged.
  QTest::newRow("short") << "12345"
                         << "12345";
  // Twelve digits form one block, split 4-4-4.
  QTest::newRow("one block") << "880123456789"
                             << "8801-2345-6789";
  QTest::newRow("two blocks") << "880123456789880198765432"
                              << "8801-2345-6789 / 8801-9876-5432";
  // Fifteen digits: the first twelve make a block, and the three left over follow the separator
  // without hyphens.
  QTest::newRow("block and remainder") << "880123456789123"
                                       << "8801-2345-6789 / 123";
}

void ClipboardTest::formatNumberGroups() {
  QFETCH(QString, text);
  QFETCH(QString, expected);
  QCOMPARE(FormatNumberGroups(text), expected);
}

void ClipboardTest::clipboardTexts() {
  QClipboard *clipboard = QGuiApplication::clipboard();
  QVERIFY(clipboard);

  // The text ends at the first NUL: the 999 behind it must show neither in the plain text nor as a
  // remainder in the groups.
  clipboard->setText(QStringLiteral("880123456789") + QChar(u'\0') + QStringLiteral("999"));
  QCOMPARE(GetClipboardWideText(), QStringLiteral("880123456789"));
  QCOMPARE(GetClipboardNumberGroups(), QStringLiteral("8801-2345-6789"));

  clipboard->setText(QStringLiteral("서울특별시 강남구"));
  QCOMPARE(GetClipboardWideText(), QStringLiteral("서울특별시 강남구"));

  // The clipboard takes ownership of the mime data, so it is not deleted here. It carries no text
  // format, and both readers must then give an empty string.
  auto *image = new QMimeData;
  image->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
  clipboard->setMimeData(image);
  QCOMPARE(GetClipboardWideText(), QString());
  QCOMPARE(GetClipboardNumberGroups(), QString());
}

// The clipboard needs a GUI application object, so the guiless variant would not do.
DRAV2_TEST_MAIN(ClipboardTest)
#include "tst_clipboard.moc"
