// The member-company information check: loading, masking, refusals, saving, moving on to the next
// company, and the base dong through the address-code popup (host mode 9).
#include "core/app_context.h"
#include "core/codes/code_tables.h"
#include "orderpanels/addr_code_host.h"
#include "orderpanels/cust_confirm.h"
#include "orderpanels/select_addr_cd.h"
#include "support/demo_session.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// Fills only the group, company and sub-company numbers; the other fields keep their defaults.
// Latin-1 is enough because the callers pass digits.
TCom_Info company(int grp, const char *com, const char *coms) {
  TCom_Info c;
  c.f_grp_no = grp;
  c.f_com_no = QString::fromLatin1(com);
  c.f_coms_no = QString::fromLatin1(coms);
  return c;
}

// Enters a set of values that SaveCompanyInfo accepts, so a test can spoil one field and know what
// caused the refusal. AreaCD is set directly because no address search runs here, and it has to
// match the base dong typed above it.
void fillValid(Tfrm_DRAV2_CustConfirm &w) {
  w.ed_f_company_name->setText("번개퀵");
  w.ed_f_boss->setText("이번개");
  w.ed_f_ssno->setText("220-81-62517");
  w.ed_f_b_ssno->setText("110111-1234564");
  w.ed_f_tel->setText("02-555-1001");
  w.ed_f_addr_base->setText("서울특별시 역삼동");
  w.AreaCD = "09010001";
  w.ed_f_address->setText("서울특별시 강남구 역삼동 737");
}

}  // namespace

// Each test gets a new demo session and its own connection, so database changes in one test are
// not meant to reach the next. The connection is declared after the session and is therefore also
// destroyed before it.
class TstCustConfirm : public QObject {
  Q_OBJECT

  std::unique_ptr<DemoSession> s_;
  std::unique_ptr<DbConnection> db_;

 private slots:
  // The session must be ready before the company list is replaced and the connection is
  // configured. The list order matters: index 0 is company 1001/100, which the tests load first,
  // and index 1 is the one shown after it.
  void init() {
    s_ = std::make_unique<DemoSession>();
    QVERIFY(s_->ready());
    App().ComInfoList = {company(1, "1001", "100"), company(0, "0000", "000")};
    db_ = std::make_unique<DbConnection>(QStringLiteral("DRAVDB_1"));
    QVERIFY(SetDBConnection(0, *db_));
  }
  // Releases the connection while the session it was configured under still exists.
  void cleanup() {
    db_.reset();
    s_.reset();
  }

  // Walks through both listed companies in one window: the first is loaded explicitly, the second
  // appears after the first save, and the second save ends the window.
  void confirmOneCompanyAfterTheOther() {
    TestDatabase &tdb = s_->tdb();
    // There is no WHERE clause, so both companies lose their check date and the search for an
    // unchecked one starts at index 0. The representative's name and the company name are not set
    // here and are typed below.
    QVERIFY(
        tdb.exec("UPDATE q_company SET f_datacheck_date = NULL, f_b_ssno = '110111-1234564', f_area_cd = '09010001',"
                 " f_area = '서울특별시 역삼동', f_address = '서울특별시 강남구 역삼동 737', f_ssno = '220-81-62517'"));
    QWidget owner;
    // The window goes away by itself after the last company. The QPointer then turns null, which
    // lets the test detect the deletion without touching a dangling pointer.
    QPointer<Tfrm_DRAV2_CustConfirm> w = new Tfrm_DRAV2_CustConfirm(&owner, *db_);
    QCOMPARE(w->FindUncheckedCompany(), 0);
    w->LoadCompanyInfo(0);
    QCOMPARE(w->ed_f_com_nm->text(), QString("번개퀵서비스"));
    QVERIFY(!w->ed_f_com_nm->isEnabled());
    // The resident number is shown masked; left untouched it is stored as it was.
    QCOMPARE(w->ed_f_b_ssno->text(), QString("110111-*******"));
    w->ed_f_boss->setText("이번개");
    w->ed_f_company_name->setText("번개퀵서비스(주)");
    w->show();
    w->XiButton12Click();
    QCOMPARE(s_->promptGuard()->shown.last().text, QString("정상등록 되었습니다"));
    // The stored number must be the full one although the field showed asterisks, so the mask was
    // not written back. The check date is compared to the second and so depends on the session's
    // time being fixed.
    QCOMPARE(tdb.scalar("SELECT CONCAT(f_VAT_com_name, '|', f_b_ssno, '|', f_datacheck_date) FROM q_company"
                        " WHERE f_com_no = '1001'")
                 .toString(),
             QString("번개퀵서비스(주)|110111-1234564|2026-12-14 09:30:05"));
    // The next company is shown at once; confirming it, the last one, closes the window.
    QVERIFY(w);
    QCOMPARE(w->ed_f_com_nm->text(), QString("전국퀵연합회"));
    fillValid(*w);
    w->XiButton12Click();
    // Waits with the event loop running, since the window may be deleted only after the click
    // handler has returned.
    QTRY_VERIFY(w.isNull());
  }

  void refusalKeepsTheData() {
    QWidget owner;
    Tfrm_DRAV2_CustConfirm w(&owner, *db_);
    fillValid(w);
    // Everything else stays valid, so the company name alone causes the refusal.
    w.ed_f_company_name->setText("번A");
    QVERIFY(!w.SaveCompanyInfo());
    QCOMPARE(s_->promptGuard()->shown.last().text, QString("회사명이 잘못되었습니다"));
    QCOMPARE(w.ed_f_company_name->text(), QString("번A"));
  }

  void failedUpdateShowsTheErrorAndKeepsTheData() {
    // The profile has to be redirected before SetDBConnection reads it for the new connection.
    // Profile 1 is used, leaving db_ on profile 0.
    PointProfileAtClosedPort(1);
    DbConnection broken(QStringLiteral("DRAVDB_1b"));
    SetDBConnection(1, broken);
    QWidget owner;
    Tfrm_DRAV2_CustConfirm w(&owner, broken);
    // Loading fails as well and leaves the company name empty; the fields are then filled by hand
    // so that the save gets past its checks and reaches the database.
    w.LoadCompanyInfo(0);
    QVERIFY(w.ed_f_com_nm->text().isEmpty());
    fillValid(w);
    QVERIFY(!w.SaveCompanyInfo());
    QCOMPARE(s_->promptGuard()->shown.last().text, ErrorMessage(7, false));
    QCOMPARE(w.ed_f_boss->text(), QString("이번개"));
  }

  void corporateTickRenamesTheNumber() {
    QWidget owner;
    Tfrm_DRAV2_CustConfirm w(&owner, *db_);
    w.cbJuminNum->setChecked(true);
    QCOMPARE(w.FlatPanel3->text(), QString("법인등록번호"));
    w.cbJuminNum->setChecked(false);
    QCOMPARE(w.FlatPanel3->text(), QString("대표자 주민번호"));
  }

  void baseDongThroughThePopup() {
    QWidget owner;
    Tfrm_DRAV2_CustConfirm w(&owner, *db_);
    // isVisible() is true only if the parents are shown too, so the popup checks below need the
    // window on screen.
    w.show();
    // One hit is taken at once.
    w.ed_f_addr_base->setText("서울 역삼");
    w.SearchBaseDong();
    QCOMPARE(w.ed_f_addr_base->text(), QString("서울특별시 역삼동"));
    QCOMPARE(w.ed_f_address->text(), QString("서울특별시 강남구 역삼동"));
    QCOMPARE(w.AreaCD, QString("09010001"));
    // Several: a pick in the popup writes the same three values (host mode 9).
    w.ed_f_addr_base->setText("장지");
    w.SearchBaseDong();
    Tframe_SelectAddrCD *popup = w.addressPopup();
    QVERIFY(popup && popup->pan_ADD->isVisible());
    QCOMPARE(popup->host()->addrHostMode(), 9);
    QVERIFY(!popup->FlatButton28->isVisibleTo(&w) && !popup->FlatButton1->isVisibleTo(&w));
    // The row is looked up by its code because the search for "장지" has several hits and their
    // order is not assumed. A value still at -1 means the code was not listed.
    int seoul = -1;
    for (int r = 0; r < popup->model->rowCount(); ++r)
      if (popup->model->row(r).code == QLatin1String("09040001")) seoul = r;
    QVERIFY(seoul >= 0);
    popup->pickRow(seoul);
    QCOMPARE(w.ed_f_addr_base->text(), QString("서울특별시 장지동"));
    QCOMPARE(w.ed_f_address->text(), QString("서울특별시 송파구 장지동"));
    QCOMPARE(w.AreaCD, QString("09040001"));
    QVERIFY(!popup->pan_ADD->isVisible());
  }
};

DRAV2_TEST_MAIN(TstCustConfirm)
#include "tst_cust_confirm.moc"
