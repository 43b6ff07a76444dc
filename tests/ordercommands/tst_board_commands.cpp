// The board's commands: each command's enabled-for rule, the menus built from the registered
// commands, and a run that asks the operator and reads the clock through what it is handed.
#include "core/clock.h"
#include "core/system/system_info.h"
#include "ordercommands/logic/board/board_command_registry.h"
#include "ordercommands/logic/board/cust_add_amt.h"
#include "shell/board/board_commands.h"
#include "shell/logic/board/board_columns.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QWidget>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// A board row of the taking company (f_icom_no, f_icoms_no) in a status.
BoardRecord orderRow(const QString &company, const QString &branch, const QString &status) {
  // The record ends at the status field, so the company and branch indexes have to lie below
  // kBoardFieldStatus.
  BoardRecord r(kBoardFieldStatus + 1);
  r[0] = 700001;
  r[7] = company;
  r[8] = branch;
  r[kBoardFieldStatus] = status;
  return r;
}

// A command of these tests: in the given menus, enabled for rows of one status; its run asks the
// operator and, on yes, reports the time it was stamped with.
class StampCommand : public BoardCommand {
 public:
  // The defaults give a built command for status "05" without a separator, so a test spells out
  // only what it varies.
  StampCommand(QString id, QList<BoardMenu> menus, QString status = QStringLiteral("05"), bool separator = false,
               bool built = true)
      : id_(std::move(id)),
        menus_(std::move(menus)),
        status_(std::move(status)),
        separator_(separator),
        built_(built) {}
  BoardMenuItem item() const override {
    // The brackets make the caption differ from the id, so a test can tell which of the two a menu
    // shows.
    return {id_, QStringLiteral("[") + id_ + QStringLiteral("]"), separator_, -1, {}};
  }
  QList<BoardMenu> menus() const override { return menus_; }
  bool built() const override { return built_; }
  bool enabledFor(const CommandSubject &s) const override {
    // Only the first row counts. The emptiness test comes first because first() on an empty list
    // is undefined.
    return !s.rows.isEmpty() && s.rows.first().value(kBoardFieldStatus).toString() == status_;
  }
  CommandOutcome run(const CommandEnv &env, const CommandSubject &s) override {
    // Counted before the question, so a run the operator declines counts too, while one refused by
    // the registry does not.
    ++runs;
    lastUser = s.user.f_user_ID;
    // Sampled during the run, since the flag is expected to be down again by the time the caller
    // can look. The pointer is tested first for an environment that carries no flag.
    busyWhileRunning = env.boardBusy && *env.boardBusy;
    // Any answer but Yes ends the run as declined, with neither the row nor the board to refresh.
    if (env.prompts->ask(PromptKind::YesNo, QStringLiteral("오더를 변경하시겠습니까?"), QString(), env.owner) !=
        PromptAnswer::Yes)
      return {CommandOutcome::Declined, {}, false, false};
    // The message is the time from env.now, which lets a test with a frozen clock compare it
    // exactly. Only the row refresh is requested.
    return {CommandOutcome::Done, env.now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), true, false};
  }
  int runs = 0;
  QString lastUser;
  bool busyWhileRunning = false;

 private:
  QString id_;
  QList<BoardMenu> menus_;
  QString status_;
  bool separator_;
  bool built_;
};

// A source with one state item whose menu state a test sets.
class StatedSource : public BoardCommandSource {
 public:
  // Keyed by item id, not by the object name the menu's action bears. A test changes it between
  // two openings of the menu.
  QHash<QString, BoardItemState> states;
  QList<BoardMenuItem> menuItems(BoardMenu) const override {
    // The first item has the id M_N_005 but the object name MenuItem8, so the test can show that a
    // state stored under the id reaches the action found by its name. The second item never gets a
    // state.
    return {{QStringLiteral("M_N_005"), QStringLiteral("공유대기"), false, 33, QStringLiteral("MenuItem8")},
            {QStringLiteral("M_N_X"), QStringLiteral("[X]"), false, -1, {}}};
  }
  // Every item passes its command's rule here, so a disabled one can only have been disabled by
  // the menu states.
  bool enabledFor(const QString &, const BoardCommandRows &) const override { return true; }
  BoardCommandResult run(const QString &, const BoardCommandRows &, QWidget *) override { return {}; }
  QHash<QString, BoardItemState> menuStates(BoardMenu, const BoardCommandRows &) override { return states; }
};

QStringList itemTexts(const QMenu *menu) {
  QStringList out;
  // A separator is written as "-", which lets one list comparison check the captions, their order
  // and the separators.
  for (const QAction *a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return out;
}

}  // namespace

class TstBoardCommands : public QObject {
  Q_OBJECT

  bool boardBusy_ = false;
  // The session the commands see: the user kim of 1001/100 with the member 2002/200, and the
  // board's busy flag.
  CommandSession session() {
    CommandSession s;
    s.user.f_user_ID = QStringLiteral("kim");
    // Each key is company and branch run together: "1001" and "100" give "1001100". An order of
    // 1001/200 would give "1001200", which is not in the list.
    s.companies.allComKeys = {QStringLiteral("1001100"), QStringLiteral("2002200")};
    // Points at the fixture's own member, so a test can read the flag after the run that raised
    // it.
    s.boardBusy = &boardBusy_;
    return s;
  }

 private slots:
  void init() {
    // Runs before each test function and each data row, so no busy flag or clock setting carries
    // over.
    boardBusy_ = false;
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
  }
  // Qt calls this after a failed test as well, so a frozen time does not leak into the next one.
  void cleanup() { Clock::unfreeze(); }

  void custAddAmtEnabledFor_data() {
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("own company, waiting") << "1001"
                                          << "100"
                                          << "00" << true;
    QTest::newRow("member company, dispatched") << "2002"
                                                << "200"
                                                << "01" << true;
    QTest::newRow("picked up") << "1001"
                               << "100"
                               << "02" << true;
    QTest::newRow("not dispatched") << "1001"
                                    << "100"
                                    << "05" << true;
    QTest::newRow("completed") << "1001"
                               << "100"
                               << "03" << false;
    QTest::newRow("cancelled") << "1001"
                               << "100"
                               << "04" << false;
    QTest::newRow("another company's order") << "3003"
                                             << "300"
                                             << "00" << false;
    // The company number matches but the branch does not, which proves that both parts decide
    // ownership.
    QTest::newRow("own company, another branch") << "1001"
                                                 << "200"
                                                 << "00" << false;
  }
  void custAddAmtEnabledFor() {
    QFETCH(QString, company);
    QFETCH(QString, branch);
    QFETCH(QString, status);
    CommandSubject s;
    // Only companies and rows are filled in; the rule has to decide from these, without user or
    // environment.
    s.companies = session().companies;
    s.rows << orderRow(company, branch, status);
    // QTEST fetches the expected value from the column itself, which is why "enabled" has no
    // QFETCH above.
    QTEST(CustAddAmtCommand().enabledFor(s), "enabled");
  }

  void custAddAmtWithoutRowsIsDisabled() { QVERIFY(!CustAddAmtCommand().enabledFor(CommandSubject{})); }

  // A command whose routine is not built stays out of the menus and never runs, whatever its rule.
  void unbuiltCommandsStayOutOfTheMenus() {
    BoardCommandRegistry registry;
    RegisterBoardCommands(registry);
    // The registry takes ownership below. The raw pointer is kept to read the run counter and is
    // valid only while the registry lives.
    auto *unbuilt = new StampCommand(QStringLiteral("M_N_X"), {BoardMenu::Main, BoardMenu::Status},
                                     QStringLiteral("00"), false, false);
    registry.add(std::unique_ptr<BoardCommand>(unbuilt));
    registry.setSession([this] { return session(); });
    QVERIFY(registry.find(QStringLiteral("M_N_X")));
    const BoardCommandRows rows{{orderRow(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("00"))}, 0, {}};
    // The command's own rule says yes for status "00", so the two refusals that follow can only
    // come from built() being false.
    QVERIFY(unbuilt->enabledFor(BoardCommandRegistry::subjectOf(rows, session())));
    QVERIFY(!registry.enabledFor(QStringLiteral("M_N_X"), rows));
    QVERIFY(!registry.run(QStringLiteral("M_N_X"), rows, nullptr).ran);
    QCOMPARE(unbuilt->runs, 0);
    // Direct and Pickup are searched too, although the command asks only for Main and Status.
    for (BoardMenu m : {BoardMenu::Main, BoardMenu::Direct, BoardMenu::Status, BoardMenu::Pickup})
      for (const BoardMenuItem &item : registry.menuItems(m)) QVERIFY(item.id != QLatin1String("M_N_X"));
  }

  void menusAreBuiltFromTheRegisteredCommands() {
    BoardCommandRegistry registry;
    // M_N_A is in two menus, M_N_B brings a separator and another status, M_N_C is unbuilt and
    // M_N_D belongs to Pickup alone. Together they cover how a command finds its place in a menu.
    auto *a = new StampCommand(QStringLiteral("M_N_A"), {BoardMenu::Main, BoardMenu::Status});
    registry.add(std::unique_ptr<BoardCommand>(a));
    registry.add(std::make_unique<StampCommand>(QStringLiteral("M_N_B"), QList<BoardMenu>{BoardMenu::Main},
                                                QStringLiteral("03"), true));
    registry.add(std::make_unique<StampCommand>(QStringLiteral("M_N_C"), QList<BoardMenu>{BoardMenu::Main},
                                                QStringLiteral("05"), false, false));
    registry.add(std::make_unique<StampCommand>(QStringLiteral("M_N_D"), QList<BoardMenu>{BoardMenu::Pickup}));
    QWidget owner;
    // Created after all the commands are added, since the expectations below look at the menus
    // without any further call to build them.
    BoardMenus menus(&registry, &owner);

    QCOMPARE(menus.PopupMenu_Main->objectName(), QStringLiteral("PopupMenu_Main"));
    // The separator stands before the item that asks for it, and the unbuilt M_N_C leaves no
    // trace.
    QCOMPARE(itemTexts(menus.PopupMenu_Main), (QStringList{"[M_N_A]", "-", "[M_N_B]"}));
    QCOMPARE(itemTexts(menus.PopupMenu4), QStringList{"[M_N_A]"});
    QCOMPARE(itemTexts(menus.PopupMenu5), QStringList{"[M_N_D]"});
    QVERIFY(!menus.hasItems(BoardMenu::Direct));
    // A menu without items is not opened, and popup reports that with false, so the test does not
    // block on an empty menu.
    QVERIFY(!menus.popup(BoardMenu::Direct, QPoint(10, 10), {}));

    // Each item is enabled for the rows the menu opens on.
    const auto enabled = [&](const QString &status) {
      // The same actions are reused for each status, so every call must also switch off what the
      // previous one enabled: "05" leaves only M_N_A on, then "03" only M_N_B.
      menus.enableFor(BoardMenu::Main, {{orderRow(QStringLiteral("1001"), QStringLiteral("100"), status)}, 3, {}});
      QStringList on;
      for (const QAction *item : menus.PopupMenu_Main->actions())
        if (!item->isSeparator() && item->isEnabled()) on << item->text();
      return on;
    };
    QCOMPARE(enabled(QStringLiteral("05")), QStringList{"[M_N_A]"});
    QCOMPARE(enabled(QStringLiteral("03")), QStringList{"[M_N_B]"});
    // With no rows under the menu even M_N_A, the first action, is off.
    menus.enableFor(BoardMenu::Main, {});
    QVERIFY(!menus.PopupMenu_Main->actions().first()->isEnabled());

    // An item runs its command on those rows and reports what the board does next.
    QSignalSpy ran(&menus, &BoardMenus::commandRan);
    PromptGuard prompts;
    // Queued before the trigger, because the command asks its question while the trigger is still
    // running.
    prompts->answers << PromptAnswer::Yes;
    // The previous call left the item disabled, and triggering a disabled action does nothing.
    // This call also supplies the rows the command will run on.
    menus.enableFor(BoardMenu::Main,
                    {{orderRow(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("05"))}, 3, {}});
    menus.PopupMenu_Main->actions().first()->trigger();
    QCOMPARE(a->runs, 1);
    QCOMPARE(ran.size(), 1);
    QCOMPARE(ran[0][0].toString(), QStringLiteral("M_N_A"));
    const auto result = ran[0][1].value<BoardCommandResult>();
    // The flags of the command's outcome arrive unchanged in the signal: refresh the row, not the
    // whole board.
    QVERIFY(result.ran && result.refreshRow && !result.refreshBoard);
  }

  void runAsksThroughThePromptsAndReadsTheClock() {
    BoardCommandRegistry registry;
    registry.setSession([this] { return session(); });
    auto *stamp = new StampCommand(QStringLiteral("M_N_A"), {BoardMenu::Main});
    registry.add(std::unique_ptr<BoardCommand>(stamp));
    const BoardCommandRows open{{orderRow(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("05"))}, 0, {}};
    PromptGuard prompts;
    // One answer for each of the two runs that reach the question, used in this order.
    prompts->answers << PromptAnswer::Yes << PromptAnswer::No;

    CommandOutcome o = registry.runCommand(QStringLiteral("M_N_A"), open, nullptr);
    QCOMPARE(o.kind, CommandOutcome::Done);
    // The time frozen in init(), which shows that the command's clock is the application's Clock
    // and not the system time.
    QCOMPARE(o.message, QStringLiteral("2026-12-14 09:30:05"));
    QVERIFY(o.refreshRow);
    QCOMPARE(stamp->lastUser, QStringLiteral("kim"));
    // The flag was up inside run() and is down again once runCommand returns.
    QVERIFY(stamp->busyWhileRunning && !boardBusy_);  // the board does not refresh under the command
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].kind, PromptKind::YesNo);
    QCOMPARE(prompts->shown[0].text, QStringLiteral("오더를 변경하시겠습니까?"));

    // Takes the queued No; the outcome is a decline, which is distinct from the refusals below.
    o = registry.runCommand(QStringLiteral("M_N_A"), open, nullptr);
    QCOMPARE(o.kind, CommandOutcome::Declined);
    QVERIFY(!o.refreshRow);

    // The rule is asked again at the run: rows that changed meanwhile are refused without a box,
    // and so is a command that is not there.
    const BoardCommandRows done{{orderRow(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("03"))}, 0, {}};
    QCOMPARE(registry.runCommand(QStringLiteral("M_N_A"), done, nullptr).kind, CommandOutcome::Refused);
    QCOMPARE(registry.runCommand(QStringLiteral("M_N_X"), open, nullptr).kind, CommandOutcome::Refused);
    // Four calls were made but only two reached the command, and only two boxes were shown, so
    // both refusals happen before the command or the operator is involved.
    QCOMPARE(stamp->runs, 2);
    QCOMPARE(prompts->shown.size(), 2);
  }

  void stateItemsCarryTheirNamesAndTags();
  void menuStatesApplyWhenTheMenuOpens();
};

// The state items in the menus under their names, with their Tags.
void TstBoardCommands::stateItemsCarryTheirNamesAndTags() {
  BoardCommandRegistry registry;
  // Uses the real commands, so the names and tags below pin what the application itself registers.
  RegisterBoardCommands(registry);
  QWidget owner;
  BoardMenus menus(&registry, &owner);
  const auto tagOf = [](const QMenu *m, const char *name) {
    for (const QAction *a : m->actions())
      if (a->objectName() == QLatin1String(name)) return a->property("Tag").toInt();
    // A value for "no such item" that cannot be mistaken for a tag in use, 0 and -1 included.
    return -100;
  };
  QCOMPARE(tagOf(menus.PopupMenu_Main, "M_N_001"), 0);
  QCOMPARE(tagOf(menus.PopupMenu_Main, "M_N_006"), 44);
  QCOMPARE(tagOf(menus.PopupMenu_Main, "nmOpenOrdAutoUp"), 371);
  QCOMPARE(tagOf(menus.PopupMenu_Main, "M_N_005_3"), 381);
  QCOMPARE(tagOf(menus.PopupMenu_Main, "M_N_401"), 4);
  // The short menu has its own object names, so its items are looked up as MenuItem8 and
  // MenuItem8_1.
  QCOMPARE(tagOf(menus.PopupMenu4, "MenuItem8"), 33);
  QCOMPARE(tagOf(menus.PopupMenu4, "MenuItem8_1"), 37);
  QCOMPARE(tagOf(menus.PopupMenu4, "M_N_006"), -100);  // 小그룹대기 is no item of the short menu
  QCOMPARE(itemTexts(menus.PopupMenu5), QStringList{QStringLiteral("수거완료")});
  QCOMPARE(tagOf(menus.PopupMenu5, "N_PickupDone"), 0);
  QVERIFY(!menus.hasItems(BoardMenu::Direct));
}

// The menu's rule shows, hides, enables and captions the items it speaks of; the others follow
// their command's rule.
void TstBoardCommands::menuStatesApplyWhenTheMenuOpens() {
  StatedSource source;
  QWidget owner;
  BoardMenus menus(&source, &owner);
  const BoardCommandRows rows{{orderRow(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("00"))}, 0, {}};
  // Looked up once and kept, since enableFor is expected to change the existing action and not to
  // replace it.
  QAction *share = nullptr;
  for (QAction *a : menus.PopupMenu4->actions())
    if (a->objectName() == QLatin1String("MenuItem8")) share = a;
  QVERIFY(share);
  // Visible, enabled and a caption that replaces the item's own.
  source.states[QStringLiteral("M_N_005")] = {true, true, QStringLiteral("미렐공유")};
  menus.enableFor(BoardMenu::Status, rows);
  QVERIFY(share->isVisible() && share->isEnabled());
  QCOMPARE(share->text(), QStringLiteral("미렐공유"));
  // The empty caption matters as much as the two flags: the item must return to its own text and
  // not keep the one from the previous opening.
  source.states[QStringLiteral("M_N_005")] = {false, false, {}};
  menus.enableFor(BoardMenu::Status, rows);
  QVERIFY(!share->isVisible() && !share->isEnabled());
  QCOMPARE(share->text(), QStringLiteral("공유대기"));
  // M_N_X has no entry in the states, so hiding its neighbour leaves it in place, and it stays
  // enabled through the source's enabledFor.
  QCOMPARE(itemTexts(menus.PopupMenu4).last(), QStringLiteral("[X]"));
  QVERIFY(menus.PopupMenu4->actions().last()->isEnabled());
}

// The menus are widgets and need a QApplication, so the guiless main of the logic tests would not
// do here.
DRAV2_TEST_MAIN(TstBoardCommands)
#include "tst_board_commands.moc"
