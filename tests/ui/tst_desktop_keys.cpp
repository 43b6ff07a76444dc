// The desktop the operators know: the prompt boxes' buttons in Korean with Yes (or OK) the
// default, Enter pressing the focused push button but never ticking a check box, and the Enter
// chain of a form stepping over the buttons between its fields.
#include "ui/desktop_keys.h"
#include "ui/widget_prompts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

class TstDesktopKeys : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallDesktopKeys(); }

  void promptButtonsSpeakKorean_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("defaultCaption");
    QTest::newRow("information") << int(PromptKind::Information) << QStringList{"확인"} << "확인";
    QTest::newRow("error") << int(PromptKind::Error) << QStringList{"확인"} << "확인";
    QTest::newRow("yes/no") << int(PromptKind::YesNo) << QStringList{"아니오", "예"} << "예";
    QTest::newRow("yes/no/cancel") << int(PromptKind::YesNoCancel) << QStringList{"아니오", "예", "취소"} << "예";
    QTest::newRow("yes/cancel") << int(PromptKind::YesCancel) << QStringList{"예", "취소"} << "예";
    QTest::newRow("ok/cancel") << int(PromptKind::OkCancel) << QStringList{"취소", "확인"} << "확인";
    QTest::newRow("yes/no, no the default")
        << int(PromptKind::YesNoDefaultNo) << QStringList{"아니오", "예"} << "아니오";
  }
  void promptButtonsSpeakKorean() {
    QFETCH(int, kind);
    QFETCH(QStringList, captions);
    QFETCH(QString, defaultCaption);
    const auto box =
        MakePromptBox(PromptKind(kind), QStringLiteral("선택하신 오더를 취소하시겠습니까?"), QString(), nullptr);
    QStringList shown;
    for (QAbstractButton *b : box->buttons()) shown << b->text();
    shown.sort();
    captions.sort();
    QCOMPARE(shown, captions);
    QVERIFY(box->defaultButton());
    QCOMPARE(box->defaultButton()->text(), defaultCaption);
  }

  // Enter on the default button of a prompt answers it.
  void enterAnswersThePrompt() {
    const auto box =
        MakePromptBox(PromptKind::YesNo, QStringLiteral("신규 고객\r\r등록하시겠습니까?"), QString(), nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QAbstractButton *yes = box->button(QMessageBox::Yes);
    yes->setFocus();
    QTest::keyClick(yes, Qt::Key_Return);
    QCOMPARE(box->clickedButton(), yes);
  }

  void enterPressesTheFocusedButtonAndSkipsItInChains() {
    QWidget form;
    auto *lay = new QVBoxLayout(&form);
    auto *first = new QLineEdit(&form);
    auto *clear = new QPushButton(QStringLiteral("지움"), &form);
    auto *tick = new QCheckBox(QStringLiteral("완료"), &form);
    auto *second = new QLineEdit(&form);
    auto *save = new QPushButton(QStringLiteral("접수"), &form);
    for (QWidget *w : std::initializer_list<QWidget *>{first, clear, tick, second, save}) lay->addWidget(w);
    int cleared = 0, saved = 0;
    connect(clear, &QPushButton::clicked, [&cleared] { ++cleared; });
    connect(save, &QPushButton::clicked, [&saved] { ++saved; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The chain steps over the button and the check box to the next field; none is pressed.
    first->setFocus();
    FocusNextField(first);
    QVERIFY(second->hasFocus());
    QCOMPARE(cleared, 0);
    // The last field: nothing but buttons after it, so the chain comes round to the first field.
    FocusNextField(second);
    QVERIFY(first->hasFocus());

    save->setFocus();
    QTest::keyClick(save, Qt::Key_Return);
    QTest::keyClick(save, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(saved, 2);
    tick->setFocus();
    QTest::keyClick(tick, Qt::Key_Return);
    QVERIFY(!tick->isChecked());  // Enter ticks no box
    save->setEnabled(false);
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Return);
    QCOMPARE(saved, 2);
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Return, Qt::ControlModifier);  // Ctrl+Enter is no press
    QCOMPARE(cleared, 0);

    // Another window active: the keys that still reach this one press its focused button, and
    // only that one.
    save->setEnabled(true);
    save->setFocus();
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!form.isActiveWindow());
    QTest::keyClick(save, Qt::Key_Return);
    QCOMPARE(saved, 3);
    QTest::keyClick(clear, Qt::Key_Return);
    QCOMPARE(cleared, 0);
  }
};

DRAV2_TEST_MAIN(TstDesktopKeys)
#include "tst_desktop_keys.moc"
