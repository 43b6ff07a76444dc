// "기사/직원 관리" with a logged-in office user: a search lists the drivers and shows the focused
// one, "수정" and "취소" leave him as he was, a search or a row choice refused while the record is
// edited or added, the arrow keys leave the shown driver, and the head counts.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/data/dm1.h"
#include "core/db/query.h"
#include "people/driver_record_panel.h"
#include "people/driver_register_window.h"
#include "people/driver_search_bar.h"
#include "people/logic/driver_accounts.h"
#include "people/staff_tab.h"
#include "registers/list_grid.h"
#include "support/demo_session.h"
#include "support/window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Drives the driver and staff register window through its real buttons and fields, then checks
// widgets, record state, raised prompts and database rows. The struct supplies a demo session, the
// reference module and the shown window, and each test that runs builds its own. A usual test
// searches, presses a button, waits for idle(), then compares. Saves are awaited through the
// saveDone signal instead, because their result comes later. The order matters: the module is
// registered before the window is built and unregistered only after the window is gone.
struct Fixture {
  DemoSession s{QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin")};
  TDRAV2_m_DM1 dm1;  // the reference lists: vehicle sub-codes, banks
  std::unique_ptr<Tfrm_DRAV2_User> w;
  explicit Fixture(const DriverRegisterSettings &settings = {}) {
    dm1.DataModuleCreate();
    App().DRAV2_m_DM1 = &dm1;
    // Both names begin with 김, so one search finds the two rows. 9201 has status '00' and 9202 has
    // '02', the code that the retirement test later reads back, so the pair covers a serving and a
    // retired driver.
    s.tdb().exec(QStringLiteral(
        "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
        " f_hp, f_ssno2, f_in_date, f_drv_no) VALUES"
        " (1, '1001', '100', '201', 'D201', '김철수', '03', '00', '010-1111-2222', '19750412', '2026-12-01', 9201),"
        " (1, '1001', '100', '202', 'D202', '김영희', '03', '02', '010-3333-4444', '19800101', '2020-01-01', 9202)"));
    // The rows differ on purpose in what buttons and counts depend on: 9202 alone has a virtual
    // account number, 9201 alone has a f_pda_date, and their car codes are '01' and '02'.
    s.tdb().exec(QStringLiteral(
        "INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no, f_car_cd, f_dev_gubun,"
        " f_pda_date, f_vbank_no) VALUES (201, 1, '1001', '100', '201', 9201, '01', '01', '2026-12-14', ''),"
        " (202, 1, '1001', '100', '202', 9202, '02', '00', '', '123-456')"));
    // Gives the car driver a sub-code, which rowsKeysAndAdding expects to see as 라보 in the combo
    // box.
    s.tdb().exec(QStringLiteral("UPDATE q_user_ext SET f_car_code = '01' WHERE f_drv_no = 9202"));
    w = std::make_unique<Tfrm_DRAV2_User>(nullptr, settings);
    w->show();
  }
  // The window goes first, while the module pointer is still valid. The members dm1 and s are
  // destroyed after this body, in that order, so the session outlives both.
  ~Fixture() {
    w.reset();
    App().DRAV2_m_DM1 = nullptr;
  }
  // Runs the event loop until the window has no read under way, and gives false after 10 seconds.
  // The condition is tested before any waiting, so a caller needs reading() to be true already
  // when the triggering click returns.
  bool idle() {
    return QTest::qWaitFor([&] { return !w->reading(); }, 10000);
  }
  // Goes through the search bar's own field and button, as a user would. The result says only that
  // reading ended in time, not that rows were found.
  bool search(const QString &text) {
    Child<DriverSearchBar>(w.get())->Edit_Search->setText(text);
    Child<DriverSearchBar>(w.get())->XiButton11->click();
    return idle();
  }
  // Reads the table and not the window's record, so a test can tell a changed field from a changed
  // row.
  QString storedName() {
    return s.tdb().scalar(QStringLiteral("SELECT f_user_nm FROM q_user WHERE f_drv_no = 9201")).toString();
  }
};

}  // namespace

// Qt Test runs the private slots as tests, except those ending in _data, which feed rows to the
// test of the same name.
class TstDriverRegister : public QObject {
  Q_OBJECT
 private slots:
  void searchShowsEditAndCancel() {
    Fixture f;
    QVERIFY(f.s.ready());
    QVERIFY(f.idle());
    QCOMPARE(Child<QTabWidget>(f.w.get(), "PageControl1")->count(), 4);
    QVERIFY(f.search(QStringLiteral("/김")));
    QCOMPARE(f.w->listModel().rowCount(), 2);
    // No row was clicked: the search itself shows the driver in the first row.
    QCOMPARE(f.w->shownDriver(), 9201);
    RecordEditor &record = f.w->record();
    QCOMPARE(record.text(kPersonPart, QUser::f_user_nm), QStringLiteral("김철수"));
    DriverRecordPanel &panel = *Child<DriverRecordPanel>(f.w.get());
    // The three boxes are cut from the stored f_ssno2: 19750412 becomes 1975, 04 and 12.
    QCOMPARE(Child<QLineEdit>(&panel, "ed_birth_y")->text() + QLatin1Char('/') +
                 Child<QLineEdit>(&panel, "ed_birth_m")->text() + QLatin1Char('/') +
                 Child<QLineEdit>(&panel, "ed_birth_d")->text(),
             QStringLiteral("1975/04/12"));
    QCOMPARE(Child<QLineEdit>(&panel, "ed_user_nm")->text(), QStringLiteral("김철수"));
    QVERIFY(Child<QLineEdit>(&panel, "ed_user_nm")->maxLength() ==
            QUser::f_user_nm.maxLength);  // the catalogue's length
    QVERIFY(Child<QPushButton>(f.w.get(), "btn_Edit")->isEnabled());
    // Outside an edit, saving is off. Retiring and rejoining exclude each other, and 9201 with
    // status '00' can only be retired.
    QVERIFY(!Child<QPushButton>(f.w.get(), "btn_Del")->isEnabled());
    QVERIFY(!Child<QPushButton>(f.w.get(), "btn_Save")->isEnabled());
    QVERIFY(Child<QPushButton>(f.w.get(), "btn_Retire")->isEnabled() &&
            !Child<QPushButton>(f.w.get(), "btn_ReJoin")->isEnabled());
    // The backup already names the shown driver before any edit has begun.
    QCOMPARE(f.w->backup().drvNo, 9201);

    Child<QPushButton>(f.w.get(), "btn_Edit")->click();
    // The edit may first read the focused driver, so the record's state is checked only after that
    // read has ended.
    QVERIFY(f.idle());
    QVERIFY(record.editing());
    QVERIFY(panel.isEnabled());
    QVERIFY(Child<QPushButton>(f.w.get(), "btn_Save")->isEnabled() &&
            Child<QPushButton>(f.w.get(), "btn_CA")->isEnabled());
    QVERIFY(!Child<QPushButton>(f.w.get(), "btn_Edit")->isEnabled() &&
            !Child<QPushButton>(f.w.get(), "btn_New")->isEnabled() &&
            !Child<QPushButton>(f.w.get(), "btn_Retire")->isEnabled());
    QVERIFY(Child<QPushButton>(&panel, "btn_SsnCheck")->isEnabled());
    Child<QLineEdit>(&panel, "ed_user_nm")->setText(QStringLiteral("김철민"));
    // setText() does not emit editingFinished, which normally needs Return or a loss of focus. The
    // record takes the typed text on this signal, so the tests emit it by hand.
    emit Child<QLineEdit>(&panel, "ed_user_nm")->editingFinished();
    QCOMPARE(record.text(kPersonPart, QUser::f_user_nm), QStringLiteral("김철민"));

    // A search while editing: the message, the edit kept.
    f.w->XiButton11Click();
    // Exactly one prompt also shows that the search, the edit and the typing before it raised
    // none.
    QCOMPARE(f.s.prompts().shown.size(), 1);
    QCOMPARE(f.s.prompts().shown.last().text,
             QStringLiteral("현재 수정 상태입니다.\r\r작업을 취소하거나 저장한 후 선택하십시오."));
    QVERIFY(record.editing());
    QCOMPARE(Child<QLineEdit>(&panel, "ed_user_nm")->text(), QStringLiteral("김철민"));

    Child<QPushButton>(f.w.get(), "btn_CA")->click();
    // No wait stands between the click and this check, so cancelling has to end the edit within
    // the click itself.
    QVERIFY(!record.editing());
    QCOMPARE(Child<QLineEdit>(&panel, "ed_user_nm")->text(), QStringLiteral("김철수"));
    // The field was put back above; this shows that the row was not written in the meantime
    // either.
    QCOMPARE(f.storedName(), QStringLiteral("김철수"));
    QVERIFY(!Child<QPushButton>(f.w.get(), "btn_CA")->isEnabled() &&
            !Child<QPushButton>(f.w.get(), "btn_Save")->isEnabled() &&
            Child<QPushButton>(f.w.get(), "btn_Edit")->isEnabled());
    QVERIFY(!Child<QPushButton>(&panel, "btn_SsnCheck")->isEnabled());
  }

  // "신규" in the selected company, the new driver typed and saved: his numbers drawn, the list read
  // again on him.
  void addAndSaveANewDriver() {
    DriverRegisterSettings settings;
    // No test here types a password, so the ones that save a new driver or staff member configure
    // a default.
    settings.defaultUserPassword = QStringLiteral("1234");
    Fixture f(settings);
    QVERIFY(f.search(QStringLiteral("/김")));
    Child<QPushButton>(f.w.get(), "btn_New")->click();
    QVERIFY(f.idle());
    RecordEditor &record = f.w->record();
    QCOMPARE(record.state(), RecordState::Insert);
    QVERIFY(Child<QPushButton>(f.w.get(), "btn_Save")->isEnabled() &&
            !Child<QPushButton>(f.w.get(), "btn_New")->isEnabled());
    DriverRecordPanel &panel = *Child<DriverRecordPanel>(f.w.get());
    QVERIFY(Child<QPushButton>(&panel, "btn_SsnCheck")->isEnabled());
    // Nothing has been typed yet, so this value comes from the defaults of a new record.
    QCOMPARE(record.text(kDriverPart, QUserExt::f_permit_cd), QStringLiteral("02"));
    Child<QLineEdit>(&panel, "ed_user_ID")->setText(QStringLiteral("7777"));
    emit Child<QLineEdit>(&panel, "ed_user_ID")->editingFinished();
    Child<QLineEdit>(&panel, "ed_user_nm")->setText(QStringLiteral("김신입"));
    emit Child<QLineEdit>(&panel, "ed_user_nm")->editingFinished();
    // Without a PDA the save stops at it.
    QSignalSpy ended(f.w.get(), &Tfrm_DRAV2_User::saveDone);
    Child<QPushButton>(f.w.get(), "btn_Save")->click();
    QVERIFY(ended.wait(10000));
    QCOMPARE(f.s.prompts().shown.last().text, QStringLiteral("PDA 번호를 확인하세요."));
    // A refused save keeps the record in Insert with what was typed, so the same record can be
    // completed and saved again below.
    QCOMPARE(record.state(), RecordState::Insert);
    Child<QLineEdit>(&panel, "ed_PDA")->setText(QStringLiteral("010 7777 8888"));
    emit Child<QLineEdit>(&panel, "ed_PDA")->editingFinished();
    // Area and address code are set directly in the record, bypassing the lookup on Enter that
    // startAreaOfAnyLengthSaves tests.
    record.setValue(kDriverPart, QUserExt::f_drv_area, QStringLiteral("명동"));
    record.setValue(kPersonPart, QUser::f_addr_cd, QStringLiteral("11110101"));
    // The earlier refusal is still the last prompt, so a clean save can be recognised only by the
    // number of prompts staying the same.
    const qsizetype prompts = f.s.prompts().shown.size();
    Child<QPushButton>(f.w.get(), "btn_Save")->click();
    QVERIFY(ended.wait(10000));
    QVERIFY(f.idle());
    QCOMPARE(f.s.prompts().shown.size(), prompts);
    QVERIFY(!record.editing());
    const int drvNo = f.s.tdb().scalar(QStringLiteral("SELECT f_drv_no FROM q_user WHERE f_user_ID = '7777'")).toInt();
    // With no matching row the scalar converts to 0, so this check also catches a save that stored
    // nothing.
    QVERIFY(drvNo >= 100);
    // The number typed with spaces is stored with hyphens: 010 7777 8888 becomes 010-7777-8888.
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT f_pda FROM q_user_ext WHERE f_drv_no = ?"), {drvNo}).toString(),
             QStringLiteral("010-7777-8888"));
    QCOMPARE(f.w->shownDriver(), drvNo);
    // The new name 김신입 meets the search that is still in force, so the list grows from two rows to
    // three.
    QCOMPARE(f.w->listModel().rowCount(), 3);
    QVERIFY(!Child<QPushButton>(f.w.get(), "btn_Save")->isEnabled() &&
            Child<QPushButton>(f.w.get(), "btn_New")->isEnabled());
  }

  // Enter in "출근동" counts the typed text in cp949 bytes: areas of two, three and four syllables
  // are searched, resolved and saved with the new driver; three ASCII letters stay unsearched.
  void startAreaOfAnyLengthSaves_data() {
    // A Hangul syllable takes two bytes in cp949, so the areas count 4, 6 and 8 bytes while abc
    // counts 3. An empty code marks the row whose text must not be looked up.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::newRow("two syllables") << QStringLiteral("명동") << QStringLiteral("09030001");
    QTest::newRow("three syllables") << QStringLiteral("역삼동") << QStringLiteral("09010001");
    QTest::newRow("four syllables") << QStringLiteral("을지로동") << QStringLiteral("09030003");
    QTest::newRow("three ASCII letters") << QStringLiteral("abc") << QString();
  }
  void startAreaOfAnyLengthSaves() {
    QFETCH(QString, typed);
    QFETCH(QString, code);
    DriverRegisterSettings settings;
    settings.defaultUserPassword = QStringLiteral("1234");
    Fixture f(settings);
    QVERIFY(f.search(QStringLiteral("/김")));
    Child<QPushButton>(f.w.get(), "btn_New")->click();
    QVERIFY(f.idle());
    RecordEditor &record = f.w->record();
    DriverRecordPanel &panel = *Child<DriverRecordPanel>(f.w.get());
    // These fields are filled first so that the save is not stopped by a missing PDA before it
    // reaches the start area.
    for (auto [name, text] :
         {std::pair{"ed_user_ID", "7777"}, std::pair{"ed_user_nm", "김신입"}, std::pair{"ed_PDA", "010 7777 8888"}}) {
      Child<QLineEdit>(&panel, name)->setText(QString::fromUtf8(text));
      emit Child<QLineEdit>(&panel, name)->editingFinished();
    }
    // A widget reports hasFocus() only inside the active window, so the focus checks below would
    // fail without this activation.
    f.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    QLineEdit *area = Child<QLineEdit>(&panel, "ed_drv_area");
    area->setFocus();
    area->setText(typed);
    // A real key press makes the field emit its own signals, so none is emitted by hand here.
    QTest::keyClick(area, Qt::Key_Return);
    QSignalSpy ended(f.w.get(), &Tfrm_DRAV2_User::saveDone);
    if (code.isEmpty()) {
      // With too few bytes the cursor stays in the field and no address code is set.
      QVERIFY(area->hasFocus());
      QCOMPARE(record.text(kPersonPart, QUser::f_addr_cd).trimmed(), QString());
      Child<QPushButton>(f.w.get(), "btn_Save")->click();
      QVERIFY(ended.wait(10000));
      // The typed text alone is not enough: without a resolved code the save stops at the area and
      // the record stays in Insert.
      QVERIFY(f.s.prompts().shown.last().text.startsWith(QStringLiteral("출근지역")));
      QCOMPARE(record.state(), RecordState::Insert);
      return;
    }
    // The lookup answers later, so the code is polled for. The area text and the focus are checked
    // only once it has arrived.
    QTRY_COMPARE(record.text(kPersonPart, QUser::f_addr_cd).trimmed(), code);
    QCOMPARE(record.text(kDriverPart, QUserExt::f_drv_area).trimmed(), typed);
    QVERIFY(Child<QLineEdit>(&panel, "ed_address")->hasFocus());
    const qsizetype prompts = f.s.prompts().shown.size();
    Child<QPushButton>(f.w.get(), "btn_Save")->click();
    QVERIFY(ended.wait(10000));
    QVERIFY(f.idle());
    QCOMPARE(f.s.prompts().shown.size(), prompts);
    // Joins both stored values to compare them at once, as in 명동|09030001. The trims keep column
    // padding out of the comparison.
    QCOMPARE(f.s.tdb()
                 .scalar(QStringLiteral("SELECT trim(e.f_drv_area) || '|' || trim(u.f_addr_cd) FROM q_user u"
                                        " JOIN q_user_ext e ON e.f_drv_no = u.f_drv_no WHERE u.f_user_ID = '7777'"))
                 .toString(),
             typed + QLatin1Char('|') + code);
  }

  // The PDA another driver holds fills its 30 characters: "중복해제" says it has no room for the
  // marker, the panel stays and the number stays his.
  void releaseOfAFullNumberIsRefused() {
    Fixture f;
    const QString full30 = QStringLiteral("010123456789012345678901234567");
    f.s.tdb().exec(QStringLiteral("UPDATE q_user_ext SET f_pda = ? WHERE f_drv_no = 9202"), {full30});
    // 9201 lacks an area, a password and an address code. They are filled before the search reads
    // him, so that the save gets as far as the duplicate number.
    f.s.tdb().exec(QStringLiteral("UPDATE q_user_ext SET f_drv_area = '명동' WHERE f_drv_no = 9201"));
    f.s.tdb().exec(
        QStringLiteral("UPDATE q_user SET f_user_PW = '1234', f_addr_cd = '09030001' WHERE f_drv_no = 9201"));
    QVERIFY(f.search(QStringLiteral("/김")));
    QCOMPARE(f.w->shownDriver(), 9201);
    Child<QPushButton>(f.w.get(), "btn_Edit")->click();
    QVERIFY(f.idle());
    QLineEdit *pda = Child<QLineEdit>(Child<DriverRecordPanel>(f.w.get()), "ed_PDA");
    pda->setText(full30);
    emit pda->editingFinished();
    QSignalSpy ended(f.w.get(), &Tfrm_DRAV2_User::saveDone);
    Child<QPushButton>(f.w.get(), "btn_Save")->click();
    QVERIFY(ended.wait(10000));
    QCOMPARE(f.s.prompts().shown.last().text, QStringLiteral("이미 등록된 PDA 번호입니다."));
    QFrame *panel = Child<QFrame>(f.w.get(), "panels.pan_DUP");
    QVERIFY(panel->isVisible());
    Child<QPushButton>(f.w.get(), "panels.btn_DupRelease")->click();
    QVERIFY(f.idle());
    // Until the release has answered, the last prompt is still the duplicate message, so the new
    // text is polled for.
    QTRY_COMPARE(f.s.prompts().shown.last().text, kReleaseNoRoomText);
    QVERIFY(panel->isVisible());
    // The other driver's number must be unchanged, neither cut short nor cleared to make room for
    // the marker.
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT f_pda FROM q_user_ext WHERE f_drv_no = 9202")).toString(), full30);
  }

  // "충전금입금" moves both balances; "퇴사처리" is refused while the driver holds an order of today,
  // then retires him with the memo.
  void chargeAndRetire() {
    Fixture f;
    QVERIFY(f.search(QStringLiteral("/김")));
    QCOMPARE(f.w->shownDriver(), 9201);
    // Returns the company's balance at index 0 and the driver's at index 1, read in one query and
    // split at the slash.
    const auto balances = [&] {
      return f.s.tdb()
          .scalar(QStringLiteral("SELECT c.f_com_amount || '/' || e.f_drv_account FROM q_company c, q_user_ext e"
                                 " WHERE c.f_com_no = '1001' AND c.f_coms_no = '100' AND e.f_drv_no = 9201"))
          .toString()
          .split(QLatin1Char('/'));
    };
    const QStringList before = balances();
    QVERIFY(Child<QPushButton>(f.w.get(), "btn_Charge")->isEnabled());
    Child<QPushButton>(f.w.get(), "btn_Charge")->click();
    QVERIFY(Child<QFrame>(f.w.get(), "panels.pan_DRV_ACC")->isVisible());
    // The amount starts at 0, and confirming it unchanged is refused, so no empty charge can be
    // booked.
    QCOMPARE(Child<QLineEdit>(f.w.get(), "panels.ed_AccAmount")->text(), QStringLiteral("0"));
    Child<QPushButton>(f.w.get(), "panels.btn_AccOk")->click();
    QCOMPARE(f.s.prompts().shown.last().text, QStringLiteral("금액 란에 정확한 금액을 입력해 주십시요."));
    Child<QLineEdit>(f.w.get(), "panels.ed_AccAmount")->setText(QStringLiteral("5000"));
    Child<QPushButton>(f.w.get(), "panels.btn_AccOk")->click();
    QVERIFY(f.idle());
    const QStringList after = balances();
    // The charge moves money and creates none: 5000 leaves the company's balance and the same 5000
    // reaches the driver's. Differences are compared, so the starting balances do not matter.
    QCOMPARE(after[0].toLongLong(), before[0].toLongLong() - 5000);
    QCOMPARE(after[1].toLongLong(), before[1].toLongLong() + 5000);
    QVERIFY(!Child<QFrame>(f.w.get(), "panels.pan_DRV_ACC")->isVisible());

    // The date comes from the program's Clock and not the system date, so the order counts as
    // today's even if the two differ.
    f.s.tdb().exec(
        QStringLiteral("INSERT INTO q_process_h (f_no, f_in_date, f_status, f_drv_no) VALUES (880002, ?, '01', 9201)"),
        {Clock::today().toString(QStringLiteral("yyyy-MM-dd"))});
    Child<QPushButton>(f.w.get(), "btn_Retire")->click();
    QVERIFY(Child<QFrame>(f.w.get(), "panels.pan_DRV_out")->isVisible());
    Child<QLineEdit>(f.w.get(), "panels.ed_OutReason")->setText(QStringLiteral("개인사정"));
    Child<QPushButton>(f.w.get(), "panels.btn_OutOk")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.s.prompts().shown.last().text, QStringLiteral("현재 기사가 오더를 갖고 있으므로 퇴사시킬 수 없습니다."));
    f.s.tdb().exec(QStringLiteral("DELETE FROM q_process_h WHERE f_no = 880002"));
    // The reason is not typed again: it has to survive the refusal, and the query below finds it
    // in f_etc.
    Child<QPushButton>(f.w.get(), "panels.btn_OutOk")->click();
    QVERIFY(f.idle());
    // One string covers the whole retirement: status 02, the typed reason, and the fixed memo text
    // in q_drv_memo.
    QCOMPARE(f.s.tdb()
                 .scalar(QStringLiteral("SELECT u.f_stat_cd || '/' || u.f_etc || '/' || m.f_memo FROM q_user u"
                                        " JOIN q_drv_memo m ON m.f_drv_no = u.f_drv_no WHERE u.f_drv_no = 9201"))
                 .toString(),
             QStringLiteral("02/개인사정/[기사 퇴사처리]"));
    QVERIFY(!Child<QFrame>(f.w.get(), "panels.pan_DRV_out")->isVisible());
    QVERIFY(Child<QPushButton>(f.w.get(), "btn_ReJoin")->isEnabled());
  }

  // The staff tab: the company's staff listed without drivers, a new order taker added and saved
  // with the next number.
  void staffTabAddsAnOrderTaker() {
    DriverRegisterSettings settings;
    settings.defaultUserPassword = QStringLiteral("1234");
    Fixture f(settings);
    QVERIFY(f.idle());
    StaffTab &tab = *Child<StaffTab>(f.w.get());
    // The tab reports its own work through busy(), so the fixture's idle(), which asks the window,
    // would not cover it.
    const auto wait = [&] { return QTest::qWaitFor([&] { return !tab.busy(); }, 10000); };
    tab.XiButton10Click();
    QVERIFY(wait());
    const int listed = tab.listModel().rowCount();
    QVERIFY(listed >= 3);
    // Duty code 03 is the one the fixture gives its drivers, and none of them may appear among the
    // staff.
    for (int i = 0; i < listed; ++i)
      QVERIFY(tab.listModel().rows().text(i, QStringLiteral("f_duty_cd")) != QLatin1String("03"));
    QCOMPARE(tab.record().state(), RecordState::Browse);
    Child<QPushButton>(&tab, "btn_APP2")->click();
    // Adding staff enters Insert within the click, so there is no wait here, unlike for a new
    // driver.
    QCOMPARE(tab.record().state(), RecordState::Insert);
    QLineEdit *id = Child<QLineEdit>(&tab, "ed_staff_user_ID");
    id->setText(QStringLiteral("new77"));
    emit id->editingFinished();
    QLineEdit *name = Child<QLineEdit>(&tab, "ed_staff_user_nm");
    name->setText(QStringLiteral("새접수"));
    emit name->editingFinished();
    Child<QPushButton>(&tab, "btn_SV2")->click();
    QVERIFY(wait());
    // On failure the last prompt is printed as the reason. The empty case is handled first because
    // last() needs at least one element.
    QVERIFY2(!tab.record().editing(),
             qPrintable(f.s.prompts().shown.isEmpty() ? QString() : f.s.prompts().shown.last().text));
    // The number only has to be above 103, so the query turns that comparison into the text true.
    // The three rights f_x1, f_x4 and f_x7 are 01 each and join to 010101.
    QCOMPARE(f.s.tdb()
                 .scalar(QStringLiteral(
                     "SELECT f_duty_cd || '/' || (f_user_no::int > 103)::text || '/' || f_x1 || f_x4 || f_x7"
                     " FROM q_user WHERE f_user_ID = 'new77'"))
                 .toString(),
             QStringLiteral("02/true/010101"));
    QCOMPARE(tab.listModel().rowCount(), listed + 1);
  }

  // Covers the difference between the focused row and the shown driver, which a click changes
  // together but the arrow keys do not.
  void rowsKeysAndAdding() {
    Fixture f;
    QVERIFY(f.search(QStringLiteral("김")));
    // The retired driver: "재입사처리" on, "퇴사처리" off, the grey row.
    f.w->cxGrid1DBTableView1CellClick(1);
    QVERIFY(f.idle());
    QCOMPARE(f.w->shownDriver(), 9202);
    QVERIFY(Child<QPushButton>(f.w.get(), "btn_ReJoin")->isEnabled() &&
            !Child<QPushButton>(f.w.get(), "btn_Retire")->isEnabled());
    // 9202 already has a virtual account number, so it can be deleted but no second one can be
    // issued.
    QVERIFY(Child<QPushButton>(f.w.get(), "btn_VBankDel")->isEnabled() &&
            !Child<QPushButton>(f.w.get(), "btn_VBankNew")->isEnabled());
    // A car: its sub-kinds offered, the driver's chosen.
    QCOMPARE(Child<QComboBox>(Child<DriverRecordPanel>(f.w.get()), "cb_car_code")->currentText(),
             QStringLiteral("라보"));

    // The arrow keys move the focus, not the shown driver; "수정" takes the focused row.
    Child<ListGrid>(f.w.get(), "cxGrid1DBTableView1")->setFocus();
    // Row 1 is focused explicitly so that the Up key has a row to move to, from 1 to 0.
    Child<ListGrid>(f.w.get(), "cxGrid1DBTableView1")->focusRow(1);
    QTest::keyClick(Child<ListGrid>(f.w.get(), "cxGrid1DBTableView1"), Qt::Key_Up);
    QCOMPARE(Child<ListGrid>(f.w.get(), "cxGrid1DBTableView1")->focusedRow(), 0);
    // Waiting first gives a read wrongly started by the key time to finish, so the next check
    // would notice it.
    QVERIFY(f.idle());
    QCOMPARE(f.w->shownDriver(), 9202);
    Child<QPushButton>(f.w.get(), "btn_Edit")->click();
    QVERIFY(f.idle());
    // The focus was on row 0 while 9202 was still shown, so the edit had to switch to 9201 before
    // it began.
    QCOMPARE(f.w->shownDriver(), 9201);
    QVERIFY(f.w->record().editing());
    Child<QPushButton>(f.w.get(), "btn_CA")->click();

    // A row chosen while a new driver is being added.
    f.w->record().startInsert({});
    // The record was put into Insert directly, without the button. The refusal names the adding of
    // a new entry, a different message from the one given during an edit.
    f.w->cxGrid1DBTableView1CellClick(1);
    QCOMPARE(f.s.prompts().shown.last().text,
             QStringLiteral("현재 신규 사원 입력중에 있습니다.\r\r작업을 취소하거나 저장한 후 선택하십시오."));
    // The refused click must not have started a read, which could replace the record being added.
    QVERIFY(!f.w->reading());
  }

  void headCounts() {
    Fixture f;
    QVERIFY(f.idle());
    // Opening the window does not count anything; the labels stay at 0 until asked for.
    QCOMPARE(Child<QLabel>(f.w.get(), "lbl_All")->text(), QStringLiteral("0"));
    Child<QPushButton>(f.w.get(), "btn_Count")->click();
    QVERIFY(f.idle());
    // The seed's driver (bgdriver) has no driver row; the two above have.
    QCOMPARE(Child<QLabel>(f.w.get(), "lbl_All")->text(), QStringLiteral("2"));
    // This is 9202 with status '02'. The motorcycle count of 1 below is 9201, since 9202 drives a
    // car.
    QCOMPARE(Child<QLabel>(f.w.get(), "lbl_Retired")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLabel>(f.w.get(), "lbl_ValidPda")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLabel>(f.w.get(), "lbl_CntAll")->text(), QStringLiteral("2 명"));
    QCOMPARE(Child<QLabel>(f.w.get(), "lbl_CntMoto")->text(), QStringLiteral("1 명"));
    // A search reads them again.
    f.s.tdb().exec(QStringLiteral("UPDATE q_user SET f_stat_cd = '00' WHERE f_drv_no = 9202"));
    // The row was changed behind the window's back and btn_Count is not pressed again, so only the
    // search can have refreshed the label.
    QVERIFY(f.search(QString()));
    QCOMPARE(Child<QLabel>(f.w.get(), "lbl_Retired")->text(), QStringLiteral("0"));
  }

  // "전체" counts the drivers the unfiltered list shows: after the search, after a new driver's save
  // and after a retirement.
  void headCountsFollowTheList() {
    DriverRegisterSettings settings;
    settings.defaultUserPassword = QStringLiteral("1234");
    Fixture f(settings);
    QVERIFY(f.idle());
    QCOMPARE(f.w->listModel().rowCount(), 0);
    QCOMPARE(Child<QLabel>(f.w.get(), "lbl_CntAll")->text(), QStringLiteral("0 명"));
    // Compares the list's row count with both total labels and the retired label, so it fails as
    // soon as one of them lags behind the others.
    const auto shows = [&](int all, const char *retired) {
      return f.w->listModel().rowCount() == all &&
             Child<QLabel>(f.w.get(), "lbl_CntAll")->text() == QString::number(all) + QStringLiteral(" 명") &&
             Child<QLabel>(f.w.get(), "lbl_All")->text() == QString::number(all) &&
             Child<QLabel>(f.w.get(), "lbl_Retired")->text() == QLatin1String(retired);
    };
    QVERIFY(f.search(QString()));
    QVERIFY(shows(2, "1"));

    Child<QPushButton>(f.w.get(), "btn_New")->click();
    QVERIFY(f.idle());
    // The record gets its area and code directly, as these tests are not about the lookup.
    f.w->record().setValue(kDriverPart, QUserExt::f_drv_area, QStringLiteral("명동"));
    f.w->record().setValue(kPersonPart, QUser::f_addr_cd, QStringLiteral("09030001"));
    DriverRecordPanel &panel = *Child<DriverRecordPanel>(f.w.get());
    for (auto [name, text] :
         {std::pair{"ed_user_ID", "7777"}, std::pair{"ed_user_nm", "박신입"}, std::pair{"ed_PDA", "010 7777 8888"}}) {
      Child<QLineEdit>(&panel, name)->setText(QString::fromUtf8(text));
      emit Child<QLineEdit>(&panel, name)->editingFinished();
    }
    QSignalSpy ended(f.w.get(), &Tfrm_DRAV2_User::saveDone);
    Child<QPushButton>(f.w.get(), "btn_Save")->click();
    QVERIFY(ended.wait(10000));
    QVERIFY(f.idle());
    // The new driver is not retired, so the total rises from 2 to 3 while the retired count stays
    // at 1.
    QVERIFY(shows(3, "1"));

    // Retired through "퇴사처리": the list and the counts read again.
    for (int row = 0; row < f.w->listModel().rowCount(); ++row)
      if (f.w->listModel().rows().value(row, QStringLiteral("f_drv_no")).toInt() == 9201)
        f.w->cxGrid1DBTableView1CellClick(row);
    QVERIFY(f.idle());
    QCOMPARE(f.w->shownDriver(), 9201);
    Child<QPushButton>(f.w.get(), "btn_Retire")->click();
    // The reason is left as it is: a retirement goes through without one being typed.
    Child<QPushButton>(f.w.get(), "panels.btn_OutOk")->click();
    QVERIFY(f.idle());
    // A retired driver stays in the unfiltered list, so the total remains 3 and only the retired
    // count rises, from 1 to 2. It is polled for because the list and the counts are read again
    // after the retirement.
    QTRY_VERIFY(shows(3, "2"));
  }

  // A new driver saved while the list's conditions leave him out stays shown; a phone typed with
  // letters keeps its digits.
  void savedDriverStaysShown() {
    DriverRegisterSettings settings;
    settings.defaultUserPassword = QStringLiteral("1234");
    Fixture f(settings);
    QVERIFY(f.search(QStringLiteral("/김")));
    QCOMPARE(f.w->shownDriver(), 9201);
    Child<QPushButton>(f.w.get(), "btn_New")->click();
    QVERIFY(f.idle());
    f.w->record().setValue(kDriverPart, QUserExt::f_drv_area, QStringLiteral("명동"));
    f.w->record().setValue(kPersonPart, QUser::f_addr_cd, QStringLiteral("09030001"));
    DriverRecordPanel &panel = *Child<DriverRecordPanel>(f.w.get());
    for (auto [name, text] : {std::pair{"ed_user_ID", "7777"}, std::pair{"ed_user_nm", "박신입"},
                              std::pair{"ed_PDA", "010 7777 8888"}, std::pair{"ed_hp", "010 7777 9999"}}) {
      Child<QLineEdit>(&panel, name)->setText(QString::fromUtf8(text));
      emit Child<QLineEdit>(&panel, name)->editingFinished();
    }
    // The field itself is rewritten as soon as editing ends: 010 7777 9999 turns into
    // 010-7777-9999 before any save.
    QCOMPARE(Child<QLineEdit>(&panel, "ed_hp")->text(), QStringLiteral("010-7777-9999"));
    QSignalSpy ended(f.w.get(), &Tfrm_DRAV2_User::saveDone);
    Child<QPushButton>(f.w.get(), "btn_Save")->click();
    QVERIFY(ended.wait(10000));
    QVERIFY(f.idle());
    const int drvNo = f.s.tdb().scalar(QStringLiteral("SELECT f_drv_no FROM q_user WHERE f_user_ID = '7777'")).toInt();
    QVERIFY(drvNo >= 100);
    // 박신입 does not match the search for 김, so the list keeps its two rows while the panel shows a
    // driver who is in neither of them.
    QCOMPARE(f.w->listModel().rowCount(), 2);
    QCOMPARE(f.w->shownDriver(), drvNo);
    QCOMPARE(Child<QLineEdit>(&panel, "ed_user_nm")->text(), QStringLiteral("박신입"));
    QCOMPARE(f.w->record().text(kPersonPart, QUser::f_hp), QStringLiteral("010-7777-9999"));
    QVERIFY(!f.w->record().editing());
  }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included below;
// without it the test slots would have no meta-object code to link.
DRAV2_TEST_MAIN(TstDriverRegister)
#include "tst_driver_register.moc"
