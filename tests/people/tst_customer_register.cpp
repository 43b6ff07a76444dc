// "고객 관리" with a logged-in office user: the button search that needs a text and the Enter search
// that lists every normal customer; the group code's manager box; a customer found, its phone
// changed and saved, then found by the new phone; a new customer with its number, ID and default
// password; a new customer refused on "--전체--"; the delete's refusal and confirmation.
#include "core/app_context.h"
#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "partners/lookups/call_lookups.h"
#include "people/customer_record_panel.h"
#include "people/customer_register_window.h"
#include "registers/list_grid.h"
#include "support/clipped_text.h"
#include "support/demo_session.h"
#include "support/fault_proxy.h"
#include "support/test_db.h"
#include "support/window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include "support/test_main.h"

#include <QtTest>

#include <functional>

using namespace drav;
using namespace drav::test;

namespace {

struct Fixture {
  DemoSession s{QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin")};
  std::unique_ptr<Tfrm_DRAV2_Customer> w;
  explicit Fixture(const std::function<void(Fixture &)> &before = {}) {
    if (before) before(*this);
    // The seed's family 1 numbered as the register numbers families (from 10), as in the demo.
    s.tdb().exec(QStringLiteral("UPDATE q_group SET f_group_cd = 10 WHERE f_group_cd = 1"));
    s.tdb().exec(QStringLiteral("UPDATE q_customer SET f_group_cd = 10 WHERE f_group_cd = 1"));
    CustomerRegisterSettings settings;
    settings.defaultPasswords.insert(QStringLiteral("1001"), QStringLiteral("5678"));
    w = std::make_unique<Tfrm_DRAV2_Customer>(nullptr, settings);
    w->show();
  }
  // The customer tab: its widgets are found there (the group editors reuse their names).
  QWidget *customerTab() const { return Child<QWidget>(w.get(), "TabSheet_Customer"); }
  bool idle() {
    return QTest::qWaitFor([&] { return !w->busy(); }, 10000);
  }
  bool enter(const QString &text, int kind = 0) {
    Child<QComboBox>(customerTab(), "cb_SearchKind")->setCurrentIndex(kind);
    Child<QLineEdit>(customerTab(), "Edit_Search")->setText(text);
    QTest::keyClick(Child<QLineEdit>(customerTab(), "Edit_Search"), Qt::Key_Return);
    return idle();
  }
  QList<int> listed() {
    QList<int> out;
    for (int i = 0; i < w->listModel().rowCount(); ++i)
      out << w->listModel().rows().value(i, QStringLiteral("f_cust_no")).toInt();
    std::sort(out.begin(), out.end());
    return out;
  }
  QString lastPrompt() { return s.prompts().shown.isEmpty() ? QString() : s.prompts().shown.last().text; }
};

}  // namespace

class TstCustomerRegister : public QObject {
  Q_OBJECT
 private slots:
  void searches() {
    Fixture f;
    QVERIFY(f.s.ready());
    QCOMPARE(Child<QTabWidget>(f.w.get(), "PageControl1")->count(), 5);
    // The button with the three texts empty does nothing (the address alone does not count).
    Child<QLineEdit>(f.customerTab(), "Edit_Address")->setText(QStringLiteral("강남"));
    Child<QPushButton>(f.customerTab(), "XiButton13")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.w->listModel().rowCount(), 0);
    QCOMPARE(Child<QLabel>(f.customerTab(), "lbl_Total")->text(), QStringLiteral("0"));
    // Enter lists every normal customer of the company (here those in 강남), and counts them all.
    QVERIFY(f.enter(QString()));
    QCOMPARE(f.listed(), (QList<int>{10001, 10003, 10004, 10005}));  // 10004 in the 강남빌딩
    QCOMPARE(Child<QLabel>(f.customerTab(), "lbl_Total")->text(), QStringLiteral("5"));
    QCOMPARE(Child<QLabel>(f.customerTab(), "lbl_Found")->text(), QStringLiteral("4"));
    Child<QLineEdit>(f.customerTab(), "Edit_Address")->clear();
    // The first row (ordered by group family first: the ungrouped 10003) is shown, in browse.
    QCOMPARE(f.w->listModel().rows().value(0, QStringLiteral("f_cust_no")).toInt(), 10003);
    QCOMPARE(f.w->record().value(kCustomerPart, QCustomer::f_cust_no).toInt(), 10003);
    QVERIFY(!Child<CustomerRecordPanel>(f.w.get())->isEnabled());
    QVERIFY(Child<QPushButton>(f.customerTab(), "btn_Edit")->isEnabled() &&
            Child<QPushButton>(f.customerTab(), "btn_New")->isEnabled() &&
            Child<QPushButton>(f.customerTab(), "btn_Delete")->isEnabled());
    QVERIFY(!Child<QPushButton>(f.customerTab(), "btn_Save")->isEnabled() &&
            !Child<QPushButton>(f.customerTab(), "btn_Cancel")->isEnabled());
    QVERIFY(Child<QLineEdit>(Child<CustomerRecordPanel>(f.w.get()), "Edit_PW")->text().isEmpty());
    // Dormant customers only with their class.
    QVERIFY(f.s.tdb().exec(QStringLiteral("UPDATE q_customer SET f_status = '01' WHERE f_cust_no = 10004")));
    Child<QComboBox>(f.customerTab(), "cb_Class")->setCurrentIndex(5);
    QVERIFY(f.enter(QString()));
    QCOMPARE(f.listed(), QList<int>{10004});
    Child<QComboBox>(f.customerTab(), "cb_Class")->setCurrentIndex(0);
    // A group code: the manager's number and name.
    QVERIFY(f.enter(QStringLiteral("G001"), 5));
    QCOMPARE(f.listed(), QList<int>{10001});
    QVERIFY(Child<QLabel>(f.customerTab(), "lbl_GroupMaster")->isVisible());
    QCOMPARE(Child<QLabel>(f.customerTab(), "lbl_GroupMaster")->text(), QStringLiteral("10001-한국전자"));
  }

  // A database that does not answer: the search returns at once, the window stays usable behind
  // its cover, and the list comes when the database answers again.
  void silentDatabaseNeverHolds() {
    std::unique_ptr<FaultProxy> proxy;
    Fixture f([&](Fixture &fx) {
      proxy = std::make_unique<FaultProxy>(TestServer());
      proxy->useProfiles(fx.s.tdb().target());
    });
    QVERIFY(f.s.ready());
    proxy->setSilent(true);
    QElapsedTimer t;
    t.start();
    Child<QLineEdit>(f.customerTab(), "Edit_Search")->setText(QStringLiteral("한국전자"));
    QTest::keyClick(Child<QLineEdit>(f.customerTab(), "Edit_Search"), Qt::Key_Return);
    QVERIFY(t.elapsed() < 1000);
    QTest::qWait(300);
    QVERIFY(f.w->busy());
    QVERIFY(Child<QLabel>(f.customerTab(), "pan_Busy")->isVisible());
    QVERIFY(!Child<QPushButton>(f.customerTab(), "XiButton13")->isEnabled());
    proxy->setSilent(false);
    QVERIFY(f.idle());
    QCOMPARE(f.listed(), (QList<int>{10001, 10002}));
    QVERIFY(!Child<QLabel>(f.customerTab(), "pan_Busy")->isVisible());
  }

  // The list shows as soon as it is read: the first customer's record and what loads with it (the
  // group's manager) come after it on the window's worker; while those reads are held the window
  // answers and the list is there.
  void listShownBeforeItsFirstRecord() {
    Fixture f;
    QVERIFY(f.s.ready());
    DbConnection locker(QStringLiteral("locker"));
    locker.configure(0, f.s.tdb().target());
    QVERIFY(ExecSql(locker, QStringLiteral("test"), QStringLiteral("BEGIN")) >= 0);
    QVERIFY(ExecSql(locker, QStringLiteral("test"), QStringLiteral("LOCK TABLE q_group IN ACCESS EXCLUSIVE MODE")) >=
            0);
    Child<QComboBox>(f.customerTab(), "cb_SearchKind")->setCurrentIndex(5);
    Child<QLineEdit>(f.customerTab(), "Edit_Search")->setText(QStringLiteral("G001"));
    QTest::keyClick(Child<QLineEdit>(f.customerTab(), "Edit_Search"), Qt::Key_Return);
    QTRY_COMPARE(Child<QLabel>(f.customerTab(), "lbl_Found")->text(), QStringLiteral("1"));
    QCOMPARE(f.listed(), QList<int>{10001});
    QVERIFY(Child<ListGrid>(f.customerTab(), "DBAdvGrid5")->isEnabled());
    QVERIFY(!Child<QLabel>(f.customerTab(), "pan_Busy")->isVisible());
    QElapsedTimer t;
    t.start();
    QTest::qWait(300);
    QVERIFY(t.elapsed() < 1000);
    QVERIFY(f.w->busy());  // the record's reads are held
    QVERIFY(f.w->record().value(kCustomerPart, QCustomer::f_cust_no).toInt() != 10001);
    QVERIFY(!Child<QLabel>(f.customerTab(), "lbl_GroupMaster")->isVisible());
    QVERIFY(ExecSql(locker, QStringLiteral("test"), QStringLiteral("ROLLBACK")) >= 0);
    QVERIFY(f.idle());
    QCOMPARE(f.w->record().value(kCustomerPart, QCustomer::f_cust_no).toInt(), 10001);
    QCOMPARE(Child<QLabel>(f.customerTab(), "lbl_GroupMaster")->text(), QStringLiteral("10001-한국전자"));
  }

  void phoneChangedAndFound() {
    Fixture f;
    QVERIFY(f.s.ready());
    QVERIFY(f.enter(QStringLiteral("한국전자")));
    QCOMPARE(f.listed(), (QList<int>{10001, 10002}));
    const int row = f.w->listModel().rows().value(0, QStringLiteral("f_cust_no")).toInt() == 10001 ? 0 : 1;
    f.w->DBAdvGrid5ClickCell(row);
    QVERIFY(f.idle());
    QCOMPARE(f.w->record().value(kCustomerPart, QCustomer::f_cust_no).toInt(), 10001);
    const QString password =
        f.s.tdb().scalar(QStringLiteral("SELECT f_cust_PW FROM q_customer WHERE f_cust_no = 10001")).toString();
    Child<QPushButton>(f.customerTab(), "btn_Edit")->click();
    QVERIFY(Child<CustomerRecordPanel>(f.w.get())->isEnabled());
    QVERIFY(!Child<QPushButton>(f.customerTab(), "btn_New")->isEnabled() &&
            Child<QPushButton>(f.customerTab(), "btn_Save")->isEnabled());
    QLineEdit *tel = Child<QLineEdit>(Child<CustomerRecordPanel>(f.w.get()), "DBEdit_Tel");
    tel->setText(QStringLiteral("0212345678"));
    emit tel->editingFinished();
    QCOMPARE(tel->text(), QStringLiteral("02-1234-5678"));
    // Two syllables typed by mistake are four bytes: the phone keeps only its digits.
    tel->setText(QStringLiteral("가나"));
    emit tel->editingFinished();
    QVERIFY(tel->text().isEmpty());
    tel->setText(QStringLiteral("0212345678"));
    emit tel->editingFinished();
    // In the work area of a 1280x800 screen the list shows the phone numbers whole.
    f.w->resize(1280, 640);
    QCoreApplication::processEvents();
    const QStringList phones = ClippedData(Child<QWidget>(f.w.get(), "DBAdvGrid5"))
                                   .filter(QRegularExpression(QStringLiteral("\\.(전화|휴대전화) ")));
    QVERIFY2(phones.isEmpty(), qPrintable(phones.join(QStringLiteral("; "))));
    // The record's phone edits show a whole mobile number there and at the register's least width
    // (the work area of the main window's opening size).
    auto *panel = Child<CustomerRecordPanel>(f.w.get());
    QStringList before;
    for (const char *name : {"DBEdit_Tel", "DBEdit_Hp", "DBEdit_Fax"}) {
      before << Child<QLineEdit>(panel, name)->text();
      Child<QLineEdit>(panel, name)->setText(QStringLiteral("010-0000-0000"));
    }
    for (const int width : {1280, f.w->minimumSizeHint().width()}) {
      f.w->resize(width, 640);
      QCoreApplication::processEvents();
      const QStringList cut = ClippedData(panel).filter(QRegularExpression(QStringLiteral("^DBEdit_(Tel|Hp|Fax) ")));
      QVERIFY2(cut.isEmpty(),
               qPrintable(QString::number(width) + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
    }
    QVERIFY(f.w->minimumSizeHint().width() <= 1020);
    for (const char *name : {"DBEdit_Tel", "DBEdit_Hp", "DBEdit_Fax"})
      Child<QLineEdit>(panel, name)->setText(before.takeFirst());
    Child<QPushButton>(f.customerTab(), "btn_Save")->click();
    QVERIFY(f.idle());
    QVERIFY2(!f.w->record().editing(), qPrintable(f.lastPrompt()));
    // The password untouched stays as stored.
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT f_cust_PW FROM q_customer WHERE f_cust_no = 10001")).toString(),
             password);
    QVERIFY(f.enter(QStringLiteral("12345678"), 2));
    QCOMPARE(f.listed(), QList<int>{10001});
    QVERIFY(f.enter(QStringLiteral("5678"), 2));
    QCOMPARE(f.listed(), QList<int>{10001});
  }

  // "소득공제" (row "CARD 관련") reads blue for a customer registered for the deduction (1 or 2).
  void deductionCaption() {
    Fixture f;
    QVERIFY(f.s.ready());
    const QList<std::pair<QString, QColor>> cases = {{QStringLiteral("NULL"), QColor(0x80, 0x80, 0x80)},
                                                     {QStringLiteral("0"), QColor(0x80, 0x80, 0x80)},
                                                     {QStringLiteral("1"), QColor(Qt::blue)},
                                                     {QStringLiteral("2"), QColor(Qt::blue)},
                                                     {QStringLiteral("3"), QColor(0x80, 0x80, 0x80)}};
    QPushButton *button = Child<QPushButton>(Child<CustomerRecordPanel>(f.w.get()), "btn_Deduction");
    QCOMPARE(button->text(), QStringLiteral("소득공제"));
    for (const auto &[code, colour] : cases) {
      QVERIFY(f.s.tdb().exec(
          QStringLiteral("UPDATE q_customer SET f_deduction_cd = %1 WHERE f_cust_no = 10001").arg(code)));
      QVERIFY(f.enter(QStringLiteral("한국전자")));
      const int row = f.w->listModel().rows().value(0, QStringLiteral("f_cust_no")).toInt() == 10001 ? 0 : 1;
      f.w->DBAdvGrid5ClickCell(row);
      QVERIFY(f.idle());
      QCOMPARE(f.w->record().value(kCustomerPart, QCustomer::f_cust_no).toInt(), 10001);
      QCOMPARE(button->palette().color(QPalette::ButtonText), colour);
    }
  }

  void newCustomer() {
    Fixture f;
    QVERIFY(f.s.ready());
    // Not on "--전체--".
    Child<QComboBox>(f.w.get(), "FlatComboBox_Company")->setCurrentIndex(1);
    Child<QPushButton>(f.customerTab(), "btn_New")->click();
    QCOMPARE(f.lastPrompt(), QStringLiteral("관리사 전체코드(-)로 인해 이 동작 불가"));
    QVERIFY(!f.w->record().editing());
    Child<QComboBox>(f.w.get(), "FlatComboBox_Company")->setCurrentIndex(0);
    Child<QPushButton>(f.customerTab(), "btn_New")->click();
    QVERIFY(f.w->record().state() == RecordState::Insert);
    QVERIFY(Child<CustomerRecordPanel>(f.w.get())->isEnabled());
    Child<QLineEdit>(Child<CustomerRecordPanel>(f.w.get()), "DBEdit_CustNm")->setText(QStringLiteral("새고객상사"));
    emit Child<QLineEdit>(Child<CustomerRecordPanel>(f.w.get()), "DBEdit_CustNm")->editingFinished();
    // No base dong yet: refused, the record stays open.
    Child<QPushButton>(f.customerTab(), "btn_Save")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(), QStringLiteral("기준동을 입력하세요."));
    QVERIFY(f.w->record().state() == RecordState::Insert);
    f.w->record().setValue(kCustomerPart, QCustomer::f_s_point, QStringLiteral("역삼동"));
    f.w->record().setValue(kCustomerPart, QCustomer::f_s_point_cd, QStringLiteral("09010001"));
    Child<QPushButton>(f.customerTab(), "btn_Save")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(), QStringLiteral("비밀번호를 '5678'으로 자동 부여했습니다."));
    QVERIFY(!f.w->record().editing());
    const int custNo = f.w->record().value(kCustomerPart, QCustomer::f_cust_no).toInt();
    QVERIFY(custNo >= 10000);
    QCOMPARE(
        f.s.tdb().scalar(QStringLiteral("SELECT f_cust_ID FROM q_customer WHERE f_cust_nm = '새고객상사'")).toString(),
        QString::number(custNo));
    // The default grade is the ordinary one.
    QCOMPARE(f.s.tdb()
                 .scalar(QStringLiteral("SELECT F_cust_grade FROM q_customer WHERE f_cust_no = %1").arg(custNo))
                 .toString(),
             QStringLiteral("02"));
    QCOMPARE(Child<QComboBox>(Child<CustomerRecordPanel>(f.w.get()), "cb_Grade")->currentText(),
             QStringLiteral("일반"));
  }

  // "전체 등록 고객 수" follows a customer added and one deleted without a new search.
  void totalFollowsSaveAndDelete() {
    Fixture f;
    QVERIFY(f.s.ready());
    QLabel *total = Child<QLabel>(f.customerTab(), "lbl_Total");
    QVERIFY(f.enter(QString()));
    QCOMPARE(total->text(), QStringLiteral("5"));
    Child<QPushButton>(f.customerTab(), "btn_New")->click();
    QLineEdit *name = Child<QLineEdit>(Child<CustomerRecordPanel>(f.w.get()), "DBEdit_CustNm");
    name->setText(QStringLiteral("카운트상사"));
    emit name->editingFinished();
    f.w->record().setValue(kCustomerPart, QCustomer::f_s_point, QStringLiteral("역삼동"));
    f.w->record().setValue(kCustomerPart, QCustomer::f_s_point_cd, QStringLiteral("09010001"));
    Child<QPushButton>(f.customerTab(), "btn_Save")->click();
    QVERIFY(f.idle());
    QVERIFY2(!f.w->record().editing(), qPrintable(f.lastPrompt()));
    QCOMPARE(total->text(), QStringLiteral("6"));
    // A failed save leaves the count as it is.
    Child<QPushButton>(f.customerTab(), "btn_New")->click();
    Child<QPushButton>(f.customerTab(), "btn_Save")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(), QStringLiteral("회사명(고객명)을 입력하세요."));
    QCOMPARE(total->text(), QStringLiteral("6"));
    Child<QPushButton>(f.customerTab(), "btn_Cancel")->click();
    QVERIFY(f.idle());
    QVERIFY(f.enter(QStringLiteral("카운트상사")));
    QCOMPARE(f.w->listModel().rowCount(), 1);
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    Child<QPushButton>(f.customerTab(), "btn_Delete")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT count(*) FROM q_customer WHERE f_cust_nm = '카운트상사'")).toInt(),
             0);
    QCOMPARE(total->text(), QStringLiteral("5"));
  }

  void deleteRefusedAndDone() {
    Fixture f;
    QVERIFY(f.s.ready());
    QVERIFY(f.enter(QStringLiteral("G001"), 5));
    Child<QPushButton>(f.customerTab(), "btn_Delete")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(), QStringLiteral("그룹 관리자로 등록된 고객은 삭제할 수 없습니다."));
    // A customer with orders.
    QVERIFY(f.enter(QStringLiteral("서초법무")));
    QCOMPARE(f.listed(), QList<int>{10004});
    Child<QPushButton>(f.customerTab(), "btn_Delete")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.lastPrompt(), QStringLiteral("이미 오더를 발생시킨 고객은 삭제할 수 없습니다."));
    // A customer without orders, with an extra phone number and a main contact.
    QVERIFY(f.s.tdb().exec(QStringLiteral(
        "INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_ID, f_cust_nm, f_cust_nm_1)"
        " VALUES (1, '1001', '100', 19999, '19999', '삭제상사', '제상사')")));
    QVERIFY(f.s.tdb().exec(QStringLiteral(
        "INSERT INTO q_tel_h (f_GRP_NO, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_tel, f_tel_1, f_tel_2)"
        " VALUES (1, '1001', '100', 19999, '삭제상사', '02-999-1234', '9991234', '1234')")));
    QVERIFY(f.s.tdb().exec(QStringLiteral("UPDATE q_customer SET f_c_cust_no = 19999 WHERE f_cust_no = 10003")));
    QVERIFY(f.enter(QStringLiteral("삭제상사")));
    QCOMPARE(f.listed(), QList<int>{19999});
    QString custNo, custName, marker;
    QVERIFY(FindCustomerByExtraTel(f.s.tdb().db(), custNo, custName, marker, QStringLiteral("029991234"),
                                   QStringLiteral("1001")));
    QCOMPARE(custNo, QStringLiteral("19999"));
    // Asked first: Cancel keeps the customer, Yes deletes it.
    f.s.prompts().answers.enqueue(PromptAnswer::Cancel);
    Child<QPushButton>(f.customerTab(), "btn_Delete")->click();
    QVERIFY(f.idle());
    QVERIFY(f.lastPrompt().startsWith(QStringLiteral("현재 선택된 고객을 삭제하시겠습니까?")));
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT count(*) FROM q_customer WHERE f_cust_no = 19999")).toInt(), 1);
    const int before = f.s.prompts().shown.size();
    f.s.prompts().answers.enqueue(PromptAnswer::Yes);
    Child<QPushButton>(f.customerTab(), "btn_Delete")->click();
    QVERIFY(f.idle());
    QCOMPARE(f.s.prompts().shown.size(), before + 1);
    QVERIFY(f.s.prompts().shown.last().text.startsWith(QStringLiteral("현재 선택된 고객을 삭제하시겠습니까?")));
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT count(*) FROM q_customer WHERE f_cust_no = 19999")).toInt(), 0);
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT count(*) FROM q_tel_h WHERE f_cust_no = 19999")).toInt(), 0);
    QCOMPARE(f.s.tdb().scalar(QStringLiteral("SELECT f_c_cust_no FROM q_customer WHERE f_cust_no = 10003")).toInt(), 0);
    QCOMPARE(f.listed(), QList<int>{});
    QVERIFY(!FindCustomerByExtraTel(f.s.tdb().db(), custNo, custName, marker, QStringLiteral("029991234"),
                                    QStringLiteral("1001")));
  }
};

DRAV2_TEST_MAIN(TstCustomerRegister)
#include "tst_customer_register.moc"
