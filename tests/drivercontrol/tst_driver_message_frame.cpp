// The driver message panel in a host with the logged-in demo session: a notice to one driver, the
// database refusing it (the failure text, the panel and its text kept), the sender chosen by the
// company index, the SMS balance rule and an SMS sent, the driver search picking its one hit, the
// stored messages.
#include "core/app_context.h"
#include "core/system/run_time_libraries.h"
#include "drivercontrol/driver_message_frame.h"
#include "support/demo_session.h"
#include "support/fake_library.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include "support/test_main.h"
#include "support/window_parts.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

bool SeedDriver(TestDatabase &tdb) {
  return tdb.exec(QStringLiteral(
             "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
             " f_hp, f_drv_no) VALUES (1, '1001', '100', '150', 'D1500', '오기사', '03', '00', '010-7000-1500', "
             "1500)")) &&
         tdb.exec(
             QStringLiteral("INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_user_no, f_drv_no,"
                            " f_pda, f_car_name) VALUES (41, 1, '1001', '100', '150', 1500, '011-700-1500', '오토')"));
}

QString LastPrompt(DemoSession &s) { return s.prompts().shown.isEmpty() ? QString() : s.prompts().shown.last().text; }

}  // namespace

class TstDriverMessageFrame : public QObject {
  Q_OBJECT

 private slots:
  void init() { App().reset(); }

  // Driver 1500 from the driver panel: his line and numbers; a refused insert keeps everything;
  // sent, one row "02" for him and the panel gone.
  void noticeToDriver() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(SeedDriver(s.tdb()));
    QWidget host;
    host.resize(600, 500);
    auto *frame = new Tframe_DrvSendMsg(&host);
    host.show();
    frame->setDriverNo(1500);
    frame->ShowDriverInfo();
    frame->OpenPanel(true, true, false, QString(), App().CurComIndex);
    frame->show();
    QCOMPARE(Child<QLabel>(frame, "lbl_DrvInfo")->text(), QStringLiteral("D1500 / 오기사 (1500)"));
    QCOMPARE(Child<QLineEdit>(frame, "Edit_Receiver")->text(), QStringLiteral("011-700-1500"));
    QVERIFY(Child<QWidget>(frame, "pan_Kind")->isHidden());
    QCOMPARE(frame->height(), std::max(374, frame->layout()->sizeHint().height()));
    Child<QPlainTextEdit>(frame, "Memo_Text")->setPlainText(QStringLiteral("오늘은 비가 많이 오니 안전운행 하십시오"));

    QVERIFY(
        s.tdb().exec(QStringLiteral("CREATE FUNCTION refuse_notice() RETURNS trigger LANGUAGE plpgsql AS"
                                    " $$ BEGIN RAISE EXCEPTION 'refused'; END $$")));
    QVERIFY(
        s.tdb().exec(QStringLiteral("CREATE TRIGGER refuse_notice BEFORE INSERT ON q_vacant_h FOR EACH ROW"
                                    " EXECUTE FUNCTION refuse_notice()")));
    Child<QPushButton>(frame, "btn_Send")->click();
    QCOMPARE(LastPrompt(s), QStringLiteral("처리에 실패 했습니다. 잠시후 다시 실행해 보십시요."));
    QVERIFY(frame->isVisible());
    QCOMPARE(Child<QPlainTextEdit>(frame, "Memo_Text")->toPlainText(),
             QStringLiteral("오늘은 비가 많이 오니 안전운행 하십시오"));
    QCOMPARE(frame->chosenDriverNo(), 1500);

    QVERIFY(s.tdb().exec(QStringLiteral("DROP TRIGGER refuse_notice ON q_vacant_h")));
    const int prompts = int(s.prompts().shown.size());
    Child<QPushButton>(frame, "btn_Send")->click();
    QCOMPARE(int(s.prompts().shown.size()), prompts);  // a single notice sent says nothing
    QVERIFY(!frame->isVisible());
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_vacant_h")).toInt(), 1);
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT f_title FROM q_vacant_h WHERE f_drv_no = 1500 AND f_up_cd = '02'"
                                        " AND f_com_no = '1001'"))
                 .toString(),
             QStringLiteral("오늘은 비가 많이 오"));

    // Driver 99 is nobody: refused while "소속기사전체" is not ticked.
    frame->setDriverNo(99);
    frame->ShowDriverInfo();
    frame->OpenPanel(true, false, false, QString(), App().CurComIndex);
    QVERIFY(Child<QLabel>(frame, "lbl_DrvInfo")->text().isEmpty());
    Child<QPushButton>(frame, "btn_Send")->click();
    QCOMPARE(LastPrompt(s), QStringLiteral("메시지를 전송할 기사가 선택되지 않았습니다."));
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT COUNT(*) FROM q_vacant_h")).toInt(), 1);
  }

  // The sender item of the company index; in SMS mode a sender without balance disables "전송"
  // with its message until PDA mode or another sender is chosen; an SMS sent on the quota.
  void sendersAndSms() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(App().ComInfoList.size() >= 4);
    QWidget host;
    host.resize(600, 500);
    auto *frame = new Tframe_DrvSendMsg(&host);
    host.show();
    for (const auto &[index, item] : {std::pair{0, 0}, {1, 0}, {3, 2}, {99, 0}}) {
      frame->OpenPanel(true, false, false, QString(), index);
      QCOMPARE(Child<QComboBox>(frame, "ComboBox_Sender")->currentIndex(), item);
    }
    QCOMPARE(Child<QComboBox>(frame, "ComboBox_Sender")->count(), App().ComInfoList.size() - 1);

    App().ComInfoList[0].f_sms_cnt = 0;
    frame->OpenPanel(true, false, true, QStringLiteral("010-1234-5678"), 0);
    frame->show();
    QVERIFY(!Child<QPushButton>(frame, "btn_Send")->isEnabled());
    QCOMPARE(LastPrompt(s),
             QStringLiteral("SMS 잔고가 부족합니다.[") + App().ComInfoList[0].ComLabel + QLatin1Char(']'));
    QVERIFY(Child<QWidget>(frame, "pan_SmsInfo")->isVisible());
    QVERIFY(Child<QWidget>(frame, "pan_Title")->isHidden());
    Child<QPlainTextEdit>(frame, "Memo_Text")->setPlainText(QStringLiteral(" 가나A "));
    QCOMPARE(Child<QLabel>(frame, "lbl_Bytes")->text(), QStringLiteral("5"));
    Child<QRadioButton>(frame, "RadioButton_PDA")->click();
    QVERIFY(Child<QPushButton>(frame, "btn_Send")->isEnabled());
    Child<QRadioButton>(frame, "RadioButton_SMS")->click();
    QVERIFY(!Child<QPushButton>(frame, "btn_Send")->isEnabled());
    Child<QComboBox>(frame, "ComboBox_Sender")->setCurrentIndex(1);
    emit Child<QComboBox>(frame, "ComboBox_Sender")->activated(1);
    QVERIFY(Child<QPushButton>(frame, "btn_Send")->isEnabled());

    // Sent from the second sender on its quota.
    FakeLibrary sender(QStringLiteral(DRAV2_FAKE_MSG_SENDER), App().ExeDir, kDefaultMsgSenderLibrary);
    QVERIFY(sender.ready());
    const TCom_Info &from = App().ComInfoList[2];
    const int quota =
        s.tdb()
            .scalar(QStringLiteral("SELECT f_sms_cnt FROM q_company WHERE f_com_no = ? AND f_coms_no = ?"),
                    {from.f_com_no.str(), from.f_coms_no.str()})
            .toInt();
    Child<QPushButton>(frame, "btn_Send")->click();
    QCOMPARE(LastPrompt(s), QStringLiteral("SMS 메시지를 발송 했습니다."));
    QVERIFY(!frame->isVisible());
    QCOMPARE(sender.log().size(), 1);
    QVERIFY(sender.log()[0].contains(QStringLiteral("01012345678")));
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT f_sms_cnt FROM q_company WHERE f_com_no = ? AND f_coms_no = ?"),
                         {from.f_com_no.str(), from.f_coms_no.str()})
                 .toInt(),
             quota - 1);
  }

  // One hit picks the driver at once; several drop the list down; nothing keeps the search line.
  void driverSearch() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(SeedDriver(s.tdb()));
    QWidget host;
    host.resize(600, 500);
    auto *frame = new Tframe_DrvSendMsg(&host);
    host.show();
    frame->OpenPanel(true, false, false, QString(), 0);
    frame->show();
    Child<QLineEdit>(frame, "Edit_DrvSearch")->setText(QStringLiteral("/기사"));
    Child<QPushButton>(frame, "btn_Search")->click();
    QVERIFY(Child<QTableWidget>(frame, "Grid_DrvList")->isHidden());
    QCOMPARE(frame->chosenDriverNo(), 1500);
    QCOMPARE(Child<QLineEdit>(frame, "Edit_Receiver")->text(), QStringLiteral("011-700-1500"));
    QCOMPARE(Child<QLabel>(frame, "lbl_HP")->text(), QStringLiteral("010-7000-1500"));

    Child<QLineEdit>(frame, "Edit_DrvSearch")->setText(QStringLiteral("없는사람"));
    Child<QPushButton>(frame, "btn_Search")->click();
    QVERIFY(Child<QTableWidget>(frame, "Grid_DrvList")->isVisible());
    QCOMPARE(Child<QTableWidget>(frame, "Grid_DrvList")->rowCount(), 0);
    QVERIFY(!Child<QTableWidget>(frame, "Grid_DrvList")->isEnabled());

    // A click on "핸드폰" takes the mobile number as receiver; Enter formats it.
    QTest::mouseClick(Child<QLabel>(frame, "lbl_HP_Caption"), Qt::LeftButton);
    QCOMPARE(Child<QLineEdit>(frame, "Edit_Receiver")->text(), QStringLiteral("010-7000-1500"));
    Child<QLineEdit>(frame, "Edit_Receiver")->setText(QStringLiteral("0212345678"));
    QTest::keyClick(Child<QLineEdit>(frame, "Edit_Receiver"), Qt::Key_Return);
    QCOMPARE(Child<QLineEdit>(frame, "Edit_Receiver")->text(), QStringLiteral("02-1234-5678"));
  }

  // The stored messages of the sending company: "추가" and "확인" store and list a text; a double
  // click takes it into the panel (with its title) and closes the list; "삭제" takes it away again.
  void storedMessages() {
    DemoSession s;
    QVERIFY(s.ready());
    QWidget host;
    host.resize(600, 500);
    auto *frame = new Tframe_DrvSendMsg(&host);
    host.show();
    frame->OpenPanel(true, false, false, QString(), 0);
    frame->show();
    auto *bank = frame->findChild<MessageBankPanel *>();
    auto *grid = Child<QTableWidget>(frame, "Grid_Msg");
    Child<QPushButton>(frame, "btn_Bank")->click();
    QVERIFY(bank->isVisible());
    const int before = grid->rowCount();
    const QString text = QStringLiteral("우천 주의");
    Child<QPushButton>(frame, "btn_Add")->click();
    QVERIFY(!grid->isEnabled());
    Child<QPlainTextEdit>(frame, "Memo_Entry")->setPlainText(text);
    Child<QPushButton>(frame, "btn_Ok")->click();
    QVERIFY(grid->isEnabled());
    QCOMPARE(grid->rowCount(), before + 1);
    int row = -1;
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->item(r, 0)->text() == text) row = r;
    QVERIFY(row >= 0);

    emit grid->cellDoubleClicked(row, 0);
    QVERIFY(!bank->isVisible());
    QCOMPARE(Child<QPlainTextEdit>(frame, "Memo_Text")->toPlainText(), text);
    QCOMPARE(Child<QLineEdit>(frame, "Edit_Title")->text(), text);

    Child<QPushButton>(frame, "btn_Bank")->click();
    grid->setCurrentCell(row, 0);
    Child<QPushButton>(frame, "btn_Delete")->click();
    QCOMPARE(grid->rowCount(), before);
  }
};

DRAV2_TEST_MAIN(TstDriverMessageFrame)
#include "tst_driver_message_frame.moc"
