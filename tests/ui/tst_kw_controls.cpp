// The utility library's painted controls: the edit's mask, number and keys, the check box groups,
// the label's border sides, size and click.
#include "ui/kw/kw_ext_ctrls.h"
#include "ui/kw/kw_std_ctrls.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QVBoxLayout>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

namespace {

// A shown, active window holding the controls under test.
struct Window {
  // Activation is asked for here because the key and focus steps depend on an active window, but
  // it completes later, so a test must still check ready().
  Window() {
    w.resize(400, 300);
    w.show();
    w.activateWindow();
  }
  // Runs the event loop until the window is active and gives false on time-out. Wrapping it in
  // QVERIFY ends the test there, before keys are sent to a window that cannot take focus.
  bool ready() { return QTest::qWaitForWindowActive(&w); }
  QWidget w;
};

// The match is exact and one pixel is enough, so it suits solid lines such as a border, not
// smoothed text.
bool hasColorInRow(const QImage &img, int y, QColor c) {
  for (int x = 0; x < img.width(); ++x)
    if (img.pixelColor(x, y) == c) return true;
  return false;
}

}  // namespace

// QtTest calls the private slots in turn, and each builds its own controls, so no widget state
// carries over between them. Q_OBJECT in a .cpp file is why the .moc is included at the end.
class TstKwControls : public QObject {
  Q_OBJECT
 private slots:
  void maskTakesDigitsOnly() {
    Window win;
    auto *e = new TkwEdit(&win.w);
    e->SetEditMask(QStringLiteral("000-0000"));
    int changes = 0;
    e->OnChange = [&](QWidget *) { ++changes; };
    // Empty cells read as spaces and the "-" is already in place, so the text keeps the mask's
    // eight characters throughout.
    QCOMPARE(e->text(), QStringLiteral("   -    "));
    QVERIFY(win.ready());
    e->setFocus(Qt::TabFocusReason);
    // The letters are refused without a change event, which leaves seven changes for nine keys.
    // "3" fills index 2, the caret passes the "-" at index 3, and "4" lands at index 4.
    QTest::keyClicks(e, QStringLiteral("12ab34567"));
    QCOMPARE(e->text(), QStringLiteral("123-4567"));  // all seven, the last one included
    QCOMPARE(changes, 7);
    // The caret is a one-character selection, and after the last cell is filled it stays there
    // instead of moving past the end.
    QCOMPARE(e->selectedText(), QStringLiteral("7"));
    QTest::keyClick(e, Qt::Key_Backspace);  // blanks the digit at the caret, moves back
    QCOMPARE(e->text(), QStringLiteral("123-456 "));
    QCOMPARE(e->selectedText(), QStringLiteral("6"));
    QTest::keyClick(e, Qt::Key_Delete);  // blanks and stays
    QCOMPARE(e->text(), QStringLiteral("123-45  "));
    QCOMPARE(e->selectionStart(), 6);
    for (int i = 0; i < 3; ++i) QTest::keyClick(e, Qt::Key_Left);  // 5, 4, then over the "-"
    QCOMPARE(e->selectionStart(), 2);
    QTest::keyClick(e, Qt::Key_Right);
    QCOMPARE(e->selectionStart(), 4);
    // Home returns to index 0, where typing overwrites: the "1" becomes "9" and nothing shifts.
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClicks(e, QStringLiteral("9"));
    QCOMPARE(e->text(), QStringLiteral("923-45  "));
    // The clipboard holds only digits, which the mask would accept, so unchanged text shows that
    // the paste itself is refused, as is the cut.
    QApplication::clipboard()->setText(QStringLiteral("55555555"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(e->text(), QStringLiteral("923-45  "));
    // End goes to the last cell, index 7, even though that cell is blank.
    QTest::keyClick(e, Qt::Key_End);
    QCOMPARE(e->selectionStart(), 7);
  }

  // QtTest pairs this with valueAndThousand() by the _data suffix and runs that slot once per row.
  // The column names and types must match its QFETCH lines.
  void valueAndThousand_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::newRow("grouped") << QStringLiteral("1,234,567") << qint64(1234567);
    QTest::newRow("negative") << QStringLiteral("-12,345원") << qint64(-12345);
    // The result is compared as 64-bit, yet a number outside the 32-bit range gives 0 and is not
    // cut down: 3000000000 is above 2147483647, and the next row is one below the minimum.
    QTest::newRow("beyond 32 bits") << QStringLiteral("3000000000") << qint64(0);
    QTest::newRow("below 32 bits") << QStringLiteral("-2147483649") << qint64(0);
    QTest::newRow("no digits") << QStringLiteral("없음") << qint64(0);
    // A minus after a digit spoils the whole text, so the result is 0, not 1 or 12.
    QTest::newRow("two signs") << QStringLiteral("1-2") << qint64(0);
  }
  void valueAndThousand() {
    QFETCH(QString, text);
    QFETCH(qint64, value);
    TkwEdit e;
    e.setText(text);
    QCOMPARE(e.Value(), value);
    TkwLabel l;
    l.SetCaption(text);
    QCOMPARE(l.Value(), value);
  }

  void valueWrites() {
    TkwEdit e;
    e.SetThousand(true);
    e.SetValue(1234567);
    QCOMPARE(e.text(), QStringLiteral("1,234,567"));
    QCOMPARE(e.Value(), qint64(1234567));
    // Switching grouping off rewrites the text already shown, with no new SetValue().
    e.SetThousand(false);
    QCOMPARE(e.text(), QStringLiteral("1234567"));
    TkwLabel l;  // a label groups by default
    l.SetValue(-9876543);
    QCOMPARE(l.Caption(), QStringLiteral("-9,876,543"));
  }

  void checkBoxGroups() {
    Window win;
    auto *holder = new QWidget(&win.w);
    auto *layout = new QVBoxLayout(holder);
    TkwCheckBox *radio[3];
    QList<int> changed;
    for (int i = 0; i < 3; ++i) {
      radio[i] = new TkwCheckBox(holder);
      radio[i]->SetGroupIndex(1);
      // The index is captured by value because the loop variable changes; the list is captured by
      // reference so that all three boxes record into it in order.
      radio[i]->OnChange = [&changed, i](QWidget *) { changed << i; };
      layout->addWidget(radio[i]);
    }
    auto *single = new TkwCheckBox(holder);
    single->SetGroupIndex(-1);
    auto *plain = new TkwCheckBox(holder);
    layout->addWidget(single);
    layout->addWidget(plain);
    auto *other = new TkwCheckBox(&win.w);  // group 1 too, under another parent
    other->SetGroupIndex(1);
    other->SetChecked(true);
    QVERIFY(win.ready());

    QTest::mouseClick(radio[0], Qt::LeftButton);
    QTest::mouseClick(radio[1], Qt::LeftButton);
    QVERIFY(!radio[0]->Checked());
    QVERIFY(radio[1]->Checked());
    QTest::mouseClick(radio[1], Qt::LeftButton);  // a ticked one stays ticked
    QVERIFY(radio[1]->Checked());
    // Ticking from code fires OnChange as a click does, which puts the 2 in the list. The repeated
    // click on the ticked box added nothing.
    radio[2]->SetChecked(true);
    QVERIFY(!radio[1]->Checked());
    QCOMPARE(changed, (QList<int>{0, 1, 2}));  // the unticked ones fire nothing
    QVERIFY(other->Checked());

    // A plain toggle would be unticked after two clicks. With index -1 the box stays ticked, and
    // it leaves group 1 alone.
    QTest::mouseClick(single, Qt::LeftButton);
    QTest::mouseClick(single, Qt::LeftButton);
    QVERIFY(single->Checked());
    QVERIFY(radio[2]->Checked());

    QTest::mouseClick(plain, Qt::LeftButton);
    QVERIFY(plain->Checked());
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_Space);
    QVERIFY(!plain->Checked());
    // An inactive box ignores both the mouse and SetChecked().
    plain->SetActive(false);
    QTest::mouseClick(plain, Qt::LeftButton);
    plain->SetChecked(true);
    QVERIFY(!plain->Checked());

    // A box that joins the group ticked unticks the others.
    auto *late = new TkwCheckBox(holder);
    // The order matters: the box is ticked while outside the group, so it is SetGroupIndex() that
    // has to untick radio[2].
    late->SetChecked(true);
    late->SetGroupIndex(1);
    QVERIFY(!radio[2]->Checked());
  }

  void editKeys() {
    Window win;
    auto *layout = new QVBoxLayout(&win.w);
    auto *first = new TkwEdit(&win.w);
    auto *second = new TkwEdit(&win.w);
    layout->addWidget(first);
    layout->addWidget(second);
    // The handler gets the character by reference and may change it: a null QChar drops the key,
    // another value replaces it. "axc" therefore gives "bc" with two changes.
    first->OnChar = [](QWidget *, QChar &c) {
      if (c == u'x') c = QChar();
      if (c == u'a') c = u'b';
    };
    int changes = 0;
    first->OnChange = [&](QWidget *) { ++changes; };
    QString left;
    first->OnKillFocus = [&](QWidget *) { left = QStringLiteral("left"); };
    QVERIFY(win.ready());
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("axc"));
    QCOMPARE(first->text(), QStringLiteral("bc"));
    QCOMPARE(changes, 2);
    QTest::keyClick(first, Qt::Key_Backspace);
    QCOMPARE(changes, 3);
    first->setText(QStringLiteral("set"));  // not typed: no change event
    QCOMPARE(changes, 3);
    // Return moves the focus on to the next edit, which fires OnKillFocus on the first.
    QTest::keyClick(first, Qt::Key_Return);
    QVERIFY(second->hasFocus());
    QCOMPARE(left, QStringLiteral("left"));
    QTest::keyClick(second, Qt::Key_Tab, Qt::ShiftModifier);  // back by the keyboard: all selected
    QVERIFY(first->hasFocus());
    QCOMPARE(first->selectedText(), QStringLiteral("set"));
    first->SetCharCase(TkwCharCase::ecUpperCase);
    // Placing the cursor clears the selection left by Shift+Tab; otherwise "q" would replace
    // "set". Upper case applies to the typed letter, while the existing text keeps its case.
    first->setCursorPosition(3);
    QTest::keyClicks(first, QStringLiteral("q"));
    QCOMPARE(first->text(), QStringLiteral("setQ"));
  }

  // The border only on the sides asked for; an empty caption sizes to one line; the prompt shows
  // while the edit is empty.
  void looks() {
    TkwLabel l;
    l.SetTransparent(false);
    l.SetColor(Qt::white);
    l.SetBorderStyle(TkwBorderStyle::bsSingle);
    l.SetColorBorder(Qt::red);
    l.SetDirects(dDown);
    l.resize(60, 20);
    // grab() paints the label without a window being shown. Row 10 lies between the top and bottom
    // edges, so its end pixels tell whether the left and right sides were drawn.
    const QImage img = l.grab().toImage();
    QVERIFY(hasColorInRow(img, img.height() - 1, Qt::red));
    QVERIFY(!hasColorInRow(img, 0, Qt::red));
    QCOMPARE(img.pixelColor(0, 10), QColor(Qt::white));
    QCOMPARE(img.pixelColor(img.width() - 1, 10), QColor(Qt::white));

    TkwLabel sized;
    sized.SetAutoSize(true);
    QCOMPARE(sized.height(), QFontMetrics(sized.font()).height() + 4);
    // The spacing counts above and below, so 3 adds 6, and the label resizes at once.
    sized.SetSpaceY(3);
    QCOMPARE(sized.height(), QFontMetrics(sized.font()).height() + 4 + 6);

    TkwEdit e;
    e.resize(160, 24);
    e.SetTextPrompt(QStringLiteral("검색어"));
    e.SetColorPrompt(Qt::blue);
    // Smoothed text blends blue into the background, so this counts mostly blue pixels instead of
    // exact matches. White is left out by its high red and green.
    auto bluePixels = [](const QImage &i) {
      int n = 0;
      for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) {
          const QColor c = i.pixelColor(x, y);
          n += c.blue() > 150 && c.red() < 120 && c.green() < 120;
        }
      return n;
    };
    QVERIFY(bluePixels(e.grab().toImage()) > 0);
    e.setText(QStringLiteral("x"));
    QCOMPARE(bluePixels(e.grab().toImage()), 0);
  }

  void labelClick() {
    Window win;
    auto *l = new TkwLabel(&win.w);
    l->SetCaption(QStringLiteral("검색"));
    int clicks = 0;
    l->OnClick = [&](QWidget *) { ++clicks; };
    QVERIFY(win.ready());
    QTest::mouseClick(l, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    // The count must stay at 1, since a disabled label does not report the second click.
    l->setEnabled(false);
    QTest::mouseClick(l, Qt::LeftButton);
    QCOMPARE(clicks, 1);
  }
};

DRAV2_TEST_MAIN(TstKwControls)
#include "tst_kw_controls.moc"
