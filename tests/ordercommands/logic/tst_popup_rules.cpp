// The board menus' rule: which items an order offers for its state, owner, table, partner records
// and the company's share class, in PopupMenu_Main and PopupMenu4.
#include "ordercommands/logic/board/popup_rules.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

// Runs PopupMenuStates over a table of cases: each row of rules_data pairs a menu and its
// PopupInputs with a string of expected item states, and rules() hands the result to check(),
// which compares just the ids that string names. Most inputs start from ownOrder() and change a
// few fields. Several blocks go on changing one local PopupInputs from row to row, so a later row
// inherits what the earlier ones set and the order of the statements matters. The metatype
// declarations let both types travel through the test's data columns.
Q_DECLARE_METATYPE(drav::PopupInputs)
Q_DECLARE_METATYPE(drav::BoardMenu)

namespace {

// An order of our own company, current table, own company offering own and shared waiting.
PopupInputs ownOrder(int status, const QString &wait = QString()) {
  // Fields not set below keep the defaults of PopupInputs, so a changed default there can shift
  // the expected states of many rows.
  PopupInputs x;
  x.S = status;
  x.W = wait;
  x.own = true;
  x.jasa = true;
  x.sharePermit = true;
  x.smallGroupNo = 3;
  x.forcedDispatchRight = true;
  return x;
}

// "id=E" enabled and shown, "id=D" disabled, "id=H" hidden, "id:caption" the caption.
void check(const QHash<QString, BoardItemState> &states, const QString &expected) {
  // Space is the only delimiter, so a caption with a space cannot be expected here. Where an
  // expectation spans two literals, the first must end in a space: without it "M_N_501=D" and
  // "M_N_101=E" would join into one part whose wanted state is "DM_N_101=E".
  for (const QString &part : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const int colon = part.indexOf(QLatin1Char(':'));
    // A part that ends in its colon, such as "M_N_005:", expects an empty caption.
    if (colon > 0) {
      const QString id = part.left(colon);
      QVERIFY2(states.contains(id), qPrintable(id));
      QCOMPARE(states[id].caption, part.mid(colon + 1));
      continue;
    }
    const QString id = part.section(QLatin1Char('='), 0, 0);
    const QString want = part.section(QLatin1Char('='), 1);
    // Indexing a const hash with an absent key gives a default state, so an item the rule does not
    // speak of has to fail here by name. The first failure leaves check(), and later parts of the
    // string go unexamined.
    QVERIFY2(states.contains(id), qPrintable(id));
    const BoardItemState &s = states[id];
    // Hidden wins over the enabled flag, so "D" means shown but disabled, and an item expected as
    // "H" may carry either enabled value.
    const QString got = !s.visible ? QStringLiteral("H") : s.enabled ? QStringLiteral("E") : QStringLiteral("D");
    QVERIFY2(got == want, qPrintable(QStringLiteral("%1: %2, expected %3").arg(id, got, want)));
  }
}

}  // namespace

class TstPopupRules : public QObject {
  Q_OBJECT

 private slots:
  void rules_data() {
    // The columns must keep the order in which each row streams its values, with the same names
    // and types that rules() fetches.
    QTest::addColumn<BoardMenu>("menu");
    QTest::addColumn<PopupInputs>("inputs");
    QTest::addColumn<QString>("expected");

    QTest::newRow("own waiting order")
        << BoardMenu::Main << ownOrder(0, QStringLiteral("02"))
        << "M_N_001=E M_N_003=D M_N_005=E M_N_006=E M_N_301=D M_N_302=D M_N_303=D M_N_401=E M_N_000=E M_N_501=D "
           "M_N_101=E M_N_502=E M_N_704=D M_N_005_1=H M_N_005:";
    // Only the wait code differs from the row above: "00" in place of "02" turns M_N_301 and
    // M_N_003 from disabled to enabled.
    QTest::newRow("own direct wait") << BoardMenu::Main << ownOrder(0, QStringLiteral("00"))
                                     << "M_N_301=E M_N_003=E M_N_001=E";
    QTest::newRow("own dispatched") << BoardMenu::Main << ownOrder(1)
                                    << "M_N_302=E M_N_303=E M_N_201=E M_N_001=E M_N_003=E M_N_101=D M_N_402=E";
    {
      PopupInputs x = ownOrder(0, QStringLiteral("01"));
      x.passed = true;  // passed to a company that is not ours
      QTest::newRow("passed to another company")
          << BoardMenu::Main << x
          << "M_N_001=D M_N_003=D M_N_005=D M_N_401=D M_N_000=D M_N_301=D M_N_502=E M_N_701=E M_N_704=E M_N_202=E";
    }
    {
      PopupInputs x = ownOrder(0, QStringLiteral("02"));
      x.own = false;
      x.passed = true;
      x.toUs = true;  // received from another company
      QTest::newRow("received from another company")
          << BoardMenu::Main << x
          << "M_N_001=E M_N_005=E M_N_104=E M_N_401=D M_N_501=D M_N_000=D M_N_000_1=D M_N_502=D M_N_202=E";
      // Still the received order with wait code "02". Only the status moves from 0 to 5, and the
      // three items stay disabled as before.
      x.S = 5;
      QTest::newRow("received, not dispatched") << BoardMenu::Main << x << "M_N_501=D M_N_401=D M_N_000=D";
    }
    {
      PopupInputs x = ownOrder(5);
      x.K = 1;
      x.reserve = QStringLiteral("01");
      QTest::newRow("older table, reserved not dispatched")
          << BoardMenu::Main << x << "M_N_001=E M_N_003=D M_N_005=D M_N_006=H M_N_401=D M_N_201=D M_N_502=E";
      QTest::newRow("older table, status menu") << BoardMenu::Status << x << "M_N_001=E M_N_003=D M_N_401=D M_N_201=D";
      // The reserve code alone decides here: "01" gave M_N_001 enabled, "00" disables it with all
      // else equal.
      x.reserve = QStringLiteral("00");
      QTest::newRow("older table, not reserved") << BoardMenu::Main << x << "M_N_001=D";
    }
    {
      PopupInputs x = ownOrder(5);
      x.shareClass = 1;
      x.kmcState = 1;  // the order is on the partner platform
      x.kmcProcess = 1;
      QTest::newRow("platform row")
          << BoardMenu::Main << x
          << "M_N_001=D M_N_003=D M_N_005=D M_N_006=H M_N_401=E M_N_201=E M_N_503=E M_N_502=D mnOpenOrdCancel=E "
             "mnPickerCancel=E mnPickerCancelFee=D mnCustAddAmt=E nmOpenOrdAutoUp=D M_N_Per_Picker=E";
      // Both fields change before the next row, so it pins their joint effect: mnPickerCancelFee
      // goes from disabled to enabled and mnCustAddAmt the other way.
      x.kmcPickedUp = true;
      x.kmcState = 4;
      QTest::newRow("platform row, picker started") << BoardMenu::Main << x << "mnPickerCancelFee=E mnCustAddAmt=D";
      QTest::newRow("platform row, status menu")
          << BoardMenu::Status << x << "M_N_001=D M_N_005=D M_N_401=E M_N_201=E mnPickerCancelFee=E M_N_301=D";
    }
    {
      PopupInputs x = ownOrder(5);
      x.shareClass = 1;
      x.kmcAuto = 1;  // the platform raises the fare by itself
      QTest::newRow("automatic up-charge")
          << BoardMenu::Main << x
          << "M_N_001=D M_N_401=D M_N_502=D M_N_505=D M_N_602=D M_N_503=E M_N_202=E mnOpenOrdAutoUpStop=E "
             "nmOpenOrdAutoUp=D M_N_006=H";
      QTest::newRow("automatic up-charge, status menu")
          << BoardMenu::Status << x << "M_N_001=D M_N_401=D mnOpenOrdAutoUpStop=E";
      // With kmcAuto back at 0 the pair swaps: nmOpenOrdAutoUp becomes enabled and
      // mnOpenOrdAutoUpStop disabled.
      x.kmcAuto = 0;
      QTest::newRow("picker share with up-charge offered")
          << BoardMenu::Main << x << "nmOpenOrdAutoUp=E mnOpenOrdAutoUpStop=D";
    }
    {
      PopupInputs x = ownOrder(-1);  // f_status not a number
      QTest::newRow("status not numeric")
          << BoardMenu::Main << x
          << "M_N_001=D M_N_003=D M_N_005=D M_N_301=D M_N_302=D M_N_303=D M_N_401=D M_N_501=D M_N_503=E M_N_502=E";
    }
    {
      PopupInputs x = ownOrder(0, QStringLiteral("02"));
      x.shareClass = 2;
      QTest::newRow("share class on")
          << BoardMenu::Main << x
          << "M_N_005:미렐공유 M_N_005_1:픽커공유 M_N_005_1=E mnOpenOrdCancel=D M_N_Per_Picker=D nmOpenOrdAutoUp=D";
      // Class 0 hides the share items, where class 2 showed three of them disabled. It stays 0 for
      // the rest of this block.
      x.shareClass = 0;
      QTest::newRow("share class off") << BoardMenu::Main << x
                                       << "M_N_005: M_N_005_1=H mnOpenOrdCancel=H M_N_Per_Picker=H nmOpenOrdAutoUp=H";
      // A missing permission disables the Insung items but leaves them visible; hiding them is the
      // work of insungLinked, cleared further down.
      x.permitted = false;
      x.insungLinked = true;
      x.waitAllInsungCheck = true;
      QTest::newRow("Insung items shown, not permitted") << BoardMenu::Main << x << "M_N_005_2=D M_N_005_3=D N2=D";
      x.permitted = true;
      QTest::newRow("Insung items shown and permitted") << BoardMenu::Main << x << "M_N_005_2=E M_N_005_3=E N2=E";
      x.insungLinked = false;
      QTest::newRow("Insung items hidden") << BoardMenu::Main << x << "M_N_005_2=H M_N_005_3=H";
      x.groupWaitingGroup = true;
      x.surchargeCompany = true;
      QTest::newRow("configured group waiting and surcharge") << BoardMenu::Main << x << "M_N_002=E mnPelmoraAmt1=E";
      // Takes a fresh ownOrder, because x by now carries both flags whose absence this row tests.
      QTest::newRow("group waiting by default") << BoardMenu::Main << ownOrder(0) << "M_N_002=H mnPelmoraAmt1=H";
    }
    QTest::newRow("SMS waiting never") << BoardMenu::Main << ownOrder(5) << "M_N_004=H";
  }

  void rules() {
    QFETCH(BoardMenu, menu);
    QFETCH(PopupInputs, inputs);
    QFETCH(QString, expected);
    check(PopupMenuStates(menu, inputs), expected);
  }

  void otherMenusHaveNoRule() {
    // An empty hash means the menu has no rule of its own, which differs from a rule that hides or
    // disables its items.
    QVERIFY(PopupMenuStates(BoardMenu::Pickup, ownOrder(0)).isEmpty());
    QVERIFY(PopupMenuStates(BoardMenu::Direct, ownOrder(0)).isEmpty());
  }
};

DRAV2_TEST_GUILESS_MAIN(TstPopupRules)
#include "tst_popup_rules.moc"
