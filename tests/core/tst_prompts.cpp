// The prompt service of the core without a screen: until the program installs the widget service,
// nothing waits for an answer and every question is declined; an installed service is used and
// handed back.
#include "core/ui/prompt.h"
#include "support/scripted_prompts.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

class TstPrompts : public QObject {
  Q_OBJECT

 private slots:
  // A box that only informs is answered Ok. A question gets Cancel where its kind offers it and No
  // otherwise, so yes/no/cancel gives Cancel, not No.
  void standInDeclines_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("answer");
    QTest::newRow("information") << int(PromptKind::Information) << int(PromptAnswer::Ok);
    QTest::newRow("warning") << int(PromptKind::Warning) << int(PromptAnswer::Ok);
    QTest::newRow("error") << int(PromptKind::Error) << int(PromptAnswer::Ok);
    QTest::newRow("yes/no") << int(PromptKind::YesNo) << int(PromptAnswer::No);
    QTest::newRow("yes/no/cancel") << int(PromptKind::YesNoCancel) << int(PromptAnswer::Cancel);
    QTest::newRow("ok/cancel") << int(PromptKind::OkCancel) << int(PromptAnswer::Cancel);
    QTest::newRow("yes/cancel") << int(PromptKind::YesCancel) << int(PromptAnswer::Cancel);
  }

  void standInDeclines() {
    QFETCH(int, kind);
    QFETCH(int, answer);
    // The text goes in with a bare \r and is expected in the log with \n, the title in brackets
    // before it. The test also fails if this warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("box without a screen: \\[주의\\] 첫줄\\n둘째줄$"));
    QCOMPARE(Prompts().ask(PromptKind(kind), "첫줄\r둘째줄", "주의", nullptr), PromptAnswer(answer));
  }

  void standInChoosesNoFile() {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("file dialog"));
    // Each ignoreMessage covers one message, and the two calls below log one each.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("file dialog"));
    QCOMPARE(Prompts().openFileName("열기", QString(), QString(), nullptr), QString());
    QCOMPARE(Prompts().saveFileName("저장", QString(), QString(), nullptr), QString());
  }

  void installedServiceAnswersAndIsHandedBack() {
    {
      // The inner block ends the guard's life before the second question is asked.
      PromptGuard prompts;
      prompts->answers.enqueue(PromptAnswer::Yes);
      QVERIFY(AskYesNo("계속하시겠습니까?"));
      QCOMPARE(prompts->shown.size(), 1);
      QCOMPARE(prompts->shown[0].kind, PromptKind::YesNo);
    }
    // The stand-in is back.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("box without a screen"));
    QVERIFY(!AskYesNo("계속하시겠습니까?"));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstPrompts)
#include "tst_prompts.moc"
