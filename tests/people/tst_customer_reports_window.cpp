// The statistics window, the camp fee window and the customer window's report tabs and exports in
// the logged-in demo session: the tree and list of a month (each sub-group once after two
// searches) and the list's export; camps added by the input box (a known name refused, Cancel
// writing nothing) and deleted; the all-companies refusal, "검색" back after its timer, the
// discount boxes; the CSV export refused without the right, written and opened with it, and
// stopped halfway by closing its panel; the "도착지" key while browsing and while editing.
#include "core/app_context.h"
#include "core/db/tables/customer_tables.h"
#include "core/text/cp949.h"
#include "people/camp_cost_window.h"
#include "people/customer_csv_export.h"
#include "people/customer_group_tab.h"
#include "people/customer_record_panel.h"
#include "people/customer_register_window.h"
#include "people/customer_report_tabs.h"
#include "people/group_stats_window.h"
#include "people/logic/customer_record.h"
#include "registers/list_grid.h"
#include "support/demo_session.h"
#include "support/window_parts.h"
#include "ui/grid_export.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

QStringList readCsv(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return FromCp949(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

}  // namespace

class TstCustomerReportsWindow : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void statistics() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    // The demo clock is in December 2026: payment day 15 cuts it at the 15th.
    QVERIFY(s.tdb().exec(QStringLiteral(
        "DELETE FROM q_process_hx WHERE f_icom_no = '1001';"
        "UPDATE q_group SET f_acc_date = '15', f_group_txt = f_group_code WHERE f_com_no = '1001';"
        "INSERT INTO q_group (f_com_no, f_coms_no, f_group_cd, f_group_code, f_group_nm, f_group_level, f_group_txt,"
        " f_acc_date) VALUES ('1001', '100', 1, 'G003', '한국전자 공장', 2, '공장', '15'),"
        " ('1001', '100', 5, 'H001', '다른그룹', 1, '', '31');"
        "INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_in_date, f_status, f_payment, f_tot_amt,"
        " f_cust_group_code) VALUES (7001, '1001', '100', '2026-12-01', '03', '01', 10000, 'G001'),"
        " (7002, '1001', '100', '2026-12-20', '03', '00', 3000, 'G003')")));
    Tfrm_DRAV2_Static w(nullptr, s.dm().DRAVDB, App().ComInfoList[0].ComKey.str());
    w.show();
    QCOMPARE(w.FlatComboBox4->currentText(), QStringLiteral("2026-12"));
    QVERIFY(w.cxGrid6->isHidden());
    for (int round = 0; round < 2; ++round) {
      w.XiButton4->click();
      QTRY_VERIFY(!w.busy() && w.pan_Wait->isHidden());
      QCOMPARE(w.treeModel()->rowCount(), 2);
      QCOMPARE(w.listModel()->rowCount(), 4);  // each sub-group once
    }
    QStandardItem *group = w.treeModel()->item(0, 0);
    QCOMPARE(group->rowCount(), 3);
    QCOMPARE(group->child(2, 0)->text(), QStringLiteral("2"));
    QVERIFY(w.treeModel()->item(0, 3)->text().contains(QStringLiteral("1: 2026-11-16~2026-12-15")));
    // The group's block: credit 1/10,000 in period 1, cash 1/3,000 in period 2; all 2/13,000.
    QCOMPARE(w.treeModel()->item(0, 4 + 1)->text(), QStringLiteral("10,000"));
    QCOMPARE(w.treeModel()->item(0, 4 + 6 + 3)->text(), QStringLiteral("3,000"));
    QCOMPARE(w.treeModel()->item(0, 4 + 17)->text(), QStringLiteral("13,000"));

    w.FlatButton2->click();
    QVERIFY(w.cxGrid5->isHidden() && !w.cxGrid6->isHidden());
    QCOMPARE(w.FlatButton2->text(), QStringLiteral("트리구조 보기"));
    QVERIFY(!w.FlatSpeedButton1->isEnabled());

    // The list exports as CSV.
    QStringList opened;
    const ExportFileOpener previous = SetExportFileOpener([&opened](const QString &p) { opened << p; });
    App().ExportDir = dir_.path() + QLatin1Char('/');
    App().CurUser.f_x8 = true;
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    w.XiButton3->click();
    SetExportFileOpener(previous);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].endsWith(QStringLiteral("그룹별 사용금액 통계.csv")));
    QCOMPARE(readCsv(opened[0]).size(), 5);
  }

  void campFees() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    QVERIFY(s.tdb().exec(QStringLiteral("DELETE FROM q_camp_cost")));
    auto *w = new TfmDRAV2_CampCost(nullptr, s.dm().DRAVDB);
    QPointer<TfmDRAV2_CampCost> guard(w);
    w->show();
    QCOMPARE(w->size(), QSize(258, 423));
    QTRY_VERIFY(!w->busy());
    QCOMPARE(w->cmb_Camp->count(), 0);
    const auto rows = [&s] {
      return s.tdb()
          .scalar(QStringLiteral("SELECT coalesce(string_agg(f_camp_key || '>' || f_camp_to, ' ' ORDER BY"
                                 " f_camp_key, f_camp_to), '') FROM q_camp_cost"))
          .toString();
    };
    s.prompts().texts.enqueue(QStringLiteral("A"));
    w->btn_Add->click();
    QTRY_VERIFY(!w->busy());
    s.prompts().texts.enqueue(QStringLiteral("B"));
    w->btn_Add->click();
    QTRY_VERIFY(!w->busy());
    QCOMPARE(rows(), QStringLiteral("A> A>B B>A"));
    QCOMPARE(w->cmb_Camp->count(), 2);
    QCOMPARE(w->cmb_Camp->currentText(), QStringLiteral("A"));
    QCOMPARE(w->costs()->rowCount(), 2);
    // The caption of the input box, a known name, and Cancel.
    QCOMPARE(s.prompts().shown.last().caption, QStringLiteral("추가 할 캠프명을 입력하세요"));
    s.prompts().texts.enqueue(QStringLiteral("B"));
    w->btn_Add->click();
    QTRY_VERIFY(!w->busy());
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("이미 존재하는 캠프입니다"));
    s.prompts().texts.enqueue(std::nullopt);
    w->btn_Add->click();
    QTRY_VERIFY(!w->busy());
    QCOMPARE(rows(), QStringLiteral("A> A>B B>A"));
    // A fee edited in the grid is written to its row.
    const int toB = w->costs()->item(0, 0)->text() == QStringLiteral("B") ? 0 : 1;
    w->costs()->item(toB, 1)->setData(15000, Qt::EditRole);
    QTRY_VERIFY(!w->busy());
    QCOMPARE(
        s.tdb()
            .scalar(QStringLiteral("SELECT f_camp_cost FROM q_camp_cost WHERE f_camp_key = 'A' AND f_camp_to = 'B'"))
            .toInt(),
        15000);
    QCOMPARE(w->grd_Cost->model()->index(toB, 1).data().toInt(), 15000);
    // Deleted after the question; B stays as A's destination.
    s.prompts().answers.enqueue(PromptAnswer::Ok);
    w->btn_Del->click();
    QTRY_VERIFY(!w->busy());
    QCOMPARE(s.prompts().shown.last().caption, QStringLiteral("삭제확인"));
    QCOMPARE(rows(), QStringLiteral("B>A"));
    QCOMPARE(w->cmb_Camp->currentText(), QStringLiteral("B"));
    w->close();
    QTRY_VERIFY(guard.isNull());
  }

  void reportTabsAndExports() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    App().CurUser.f_x8 = false;
    QVERIFY(s.tdb().exec(QStringLiteral(
        "UPDATE q_customer SET F_dc_rate = 10, F_dc_min_amt = 0, F_dc_amt = 0, f_live = '1', f_group_cd = 0,"
        " f_cust_nm = '=1+1', f_cust_tel = 'it''s' WHERE f_cust_no = (SELECT min(f_cust_no) FROM q_customer"
        " WHERE f_com_no = '1001' AND f_coms_no = '100')")));
    CustomerRegisterSettings settings;
    Tfrm_DRAV2_Customer w(nullptr, settings);
    w.show();
    CustomerDiscountTab *tab = Child<CustomerDiscountTab>(&w);
    Child<QTabWidget>(&w, "PageControl1")->setCurrentWidget(tab);

    // The all-companies entry is refused.
    Child<QComboBox>(&w, "FlatComboBox_Company")->setCurrentIndex(1);
    tab->btn_Search->click();
    QCOMPARE(s.prompts().shown.last().text, kAllCompaniesRefusal);
    QVERIFY(tab->btn_Search->isEnabled());

    Child<QComboBox>(&w, "FlatComboBox_Company")->setCurrentIndex(0);
    QSignalSpy done(tab, &CustomerReportTab::workDone);
    tab->btn_Search->click();
    QVERIFY(!tab->btn_Search->isEnabled());
    QVERIFY(done.wait(10000));
    QVERIFY(tab->pan_Busy->isHidden());
    QVERIFY(!tab->btn_Search->isEnabled());
    QVERIFY(tab->searchTimer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(tab->btn_Search->isEnabled(), 4000);
    QCOMPARE(tab->model().rowCount(), 1);
    QCOMPARE(tab->boxes[0]->text(), QStringLiteral("1"));

    // Export: refused without the right before anything is written.
    QStringList opened;
    const ExportFileOpener previous = SetExportFileOpener([&opened](const QString &p) { opened << p; });
    App().ExportDir = dir_.path() + QLatin1Char('/');
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    tab->btn_Excel->click();
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("엑셀 리포팅을 할 권한이 없습니다."));
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("MV-S6-7.csv"))));
    App().CurUser.f_x8 = true;
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    tab->btn_Excel->click();
    QCOMPARE(opened, QStringList{dir_.filePath(QStringLiteral("MV-S6-7.csv"))});
    // The file written is said with its whole path, never as a failure.
    QCOMPARE(s.prompts().shown.last().text, ExportWrittenText(opened[0], true));
    QVERIFY(s.prompts().shown.last().text.contains(QDir::toNativeSeparators(opened[0])));
    QVERIFY(Child<CustomerCsvExport>(&w)->pan_EXCEL->isHidden());
    const QStringList lines = readCsv(opened[0]);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(QStringLiteral("No.,고객번호,그룹,회사명,")));
    QVERIFY(lines[1].contains(QStringLiteral(",'=1+1,")));
    QVERIFY(lines[1].contains(QStringLiteral(",it's,")));
    // A folder that cannot be made: the failure, nothing opened.
    {
      QFile blocker(dir_.filePath(QStringLiteral("blocker")));
      QVERIFY(blocker.open(QIODevice::WriteOnly));
      App().ExportDir = blocker.fileName() + QStringLiteral("/sub/");
      s.prompts().answers.enqueue(PromptAnswer::Yes);
      tab->btn_Excel->click();
      QCOMPARE(s.prompts().shown.last().text, kExportFailedText);
      QCOMPARE(opened.size(), 1);
      QVERIFY(Child<CustomerCsvExport>(&w)->pan_EXCEL->isHidden());
      App().ExportDir = dir_.path() + QLatin1Char('/');
    }

    // The new-customer list of today is empty.
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    Child<CustomerNewTab>(&w)->btn_Excel->click();
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("엑셀로 전환할 데이터가 없습니다."));

    // The customer list: closing the panel after the first row keeps that row and opens nothing.
    Child<QLineEdit>(Child<QWidget>(&w, "TabSheet_Customer"), "Edit_Search")->clear();
    QTest::keyClick(Child<QLineEdit>(Child<QWidget>(&w, "TabSheet_Customer"), "Edit_Search"), Qt::Key_Return);
    QTRY_VERIFY(!w.busy());
    QVERIFY(w.listModel().rowCount() > 2);
    connect(Child<CustomerCsvExport>(&w), &CustomerCsvExport::rowWritten, this, [&w](int row) {
      if (row == 1) Child<CustomerCsvExport>(&w)->btn_ExcelClose->click();
    });
    opened.clear();
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    QVERIFY(!Child<CustomerCsvExport>(&w)->ExportCustomerListCsv(
        CustomerCsvList::Customers, Child<ListGrid>(Child<QWidget>(&w, "TabSheet_Customer"), "DBAdvGrid5")));
    QVERIFY(opened.isEmpty());
    QCOMPARE(readCsv(dir_.filePath(QStringLiteral("MV-S6-1.csv"))).size(), 2);
    QVERIFY(!Child<ListGrid>(Child<QWidget>(&w, "TabSheet_Customer"), "DBAdvGrid5")->isHidden());
    SetExportFileOpener(previous);

    // A key released on "도착지" writes the arrival-SMS flag only while the record is edited.
    QCheckBox *arrival = Child<QCheckBox>(Child<CustomerRecordPanel>(&w), "chk_SmsArrival");
    const QString before = w.record().text(kCustomerPart, QCustomer::f_e_cust_sms);
    arrival->setChecked(!arrival->isChecked());
    QTest::keyRelease(arrival, Qt::Key_Tab);
    QCOMPARE(w.record().text(kCustomerPart, QCustomer::f_e_cust_sms), before);
    Child<QPushButton>(Child<QWidget>(&w, "TabSheet_Customer"), "btn_Edit")->click();
    QTRY_VERIFY(w.record().editing());
    arrival->setChecked(true);
    QTest::keyRelease(arrival, Qt::Key_Tab);
    QCOMPARE(w.record().text(kCustomerPart, QCustomer::f_e_cust_sms), QStringLiteral("01"));
    arrival->setChecked(false);
    QTest::keyRelease(arrival, Qt::Key_Tab);
    QCOMPARE(w.record().text(kCustomerPart, QCustomer::f_e_cust_sms), QStringLiteral("00"));

    // A double click on a caption selects it for the copy from the group manager (lime); again: off.
    QLabel *name = Child<QLabel>(Child<CustomerRecordPanel>(&w), "lbl_CustNm");
    QTest::mouseDClick(name, Qt::LeftButton);
    QVERIFY(Child<CustomerRecordPanel>(&w)->copyCaptions().contains(CopyCaption::CustNm));
    QCOMPARE(name->palette().color(name->backgroundRole()), QColor(Qt::green));
    QTest::mouseDClick(Child<QLabel>(Child<CustomerRecordPanel>(&w), "lbl_HomePage"), Qt::LeftButton);
    QTest::mouseDClick(name, Qt::LeftButton);
    QCOMPARE(Child<CustomerRecordPanel>(&w)->copyCaptions(), CopyCaptions{CopyCaption::HomePage});
    QCOMPARE(name->palette().color(name->backgroundRole()), QColor(0xD2, 0xFF, 0xD2));

    // The group tab's lists go through the same export: an empty group list is refused.
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    Child<QAction>(Child<CustomerGroupTab>(&w), "act_ExportGroups")->trigger();
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("엑셀로 전환할 데이터가 없습니다."));
  }

  // " 신규고객 ": the boxes under the list are the sums of its rows' uses, by payment kind and in all.
  void newCustomerTotalsAddUpToRows() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    // 10001 (credit) and 10003 (cash) registered on 2026-12-01; 10001 with two completed orders and
    // one cancelled, 10003 with one completed order in the period.
    QVERIFY(s.tdb().exec(QStringLiteral(
        "UPDATE q_customer SET f_in_date = '2026-12-01' WHERE f_cust_no IN (10001, 10003);"
        "INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_in_date, f_status, f_cust_no, f_payment,"
        " f_tot_amt, f_cust_tot_amt) VALUES (7101, '1001', '100', '2026-12-02', '03', 10001, '01', 10000, 10000),"
        " (7102, '1001', '100', '2026-12-03', '03', 10001, '01', 5000, 5000),"
        " (7103, '1001', '100', '2026-12-03', '05', 10001, '01', 7000, 7000),"
        " (7104, '1001', '100', '2026-12-04', '03', 10003, '00', 3000, 3000)")));
    CustomerRegisterSettings settings;
    Tfrm_DRAV2_Customer w(nullptr, settings);
    w.show();
    CustomerNewTab *tab = Child<CustomerNewTab>(&w);
    Child<QTabWidget>(&w, "PageControl1")->setCurrentWidget(tab);
    tab->date_From->setDate(QDate(2026, 12, 1));
    tab->date_To->setDate(QDate(2026, 12, 5));
    QSignalSpy done(tab, &CustomerReportTab::workDone);
    tab->btn_Search->click();
    QVERIFY(done.wait(10000));
    QCOMPARE(tab->model().rowCount(), 2);
    qint64 used = 0;
    for (int i = 0; i < tab->model().rowCount(); ++i) used += tab->model().rows().value(i, "f_01").toLongLong();
    QCOMPARE(used, 3);
    QCOMPARE(tab->Edit_CreditCount->text(), QStringLiteral("2 건"));
    QCOMPARE(tab->Edit_CreditAmount->text(), QStringLiteral("15,000 원"));
    QCOMPARE(tab->Edit_CashCount->text(), QStringLiteral("1 건"));
    QCOMPARE(tab->Edit_CashAmount->text(), QStringLiteral("3,000 원"));
    QCOMPARE(tab->Edit_SumCount->text(), QStringLiteral("3 건"));
    QCOMPARE(tab->Edit_SumAmount->text(), QStringLiteral("18,000 원"));
    // With the cash filter the list and its boxes hold the cash customer alone.
    tab->cmb_Payment->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(tab->btn_Search->isEnabled(), 4000);
    tab->btn_Search->click();
    QVERIFY(done.wait(10000));
    QCOMPARE(tab->model().rowCount(), 1);
    QCOMPARE(tab->Edit_CreditCount->text(), QStringLiteral("0 건"));
    QCOMPARE(tab->Edit_CreditAmount->text(), QStringLiteral("0 원"));
    QCOMPARE(tab->Edit_SumCount->text(), QStringLiteral("1 건"));
    QCOMPARE(tab->Edit_SumAmount->text(), QStringLiteral("3,000 원"));
  }

  // " DC 누락오더 ": "선택고객 할인율 재적용(현재상태)" asks first, Cancel writes nothing; Yes gives the
  // selected customer's orders its current rate behind the progress panel and lists again.
  void missedDiscountRatesReapplied() {
    DemoSession s(QStringLiteral("1001"), QStringLiteral("100"), QStringLiteral("bgadmin"));
    QVERIFY(s.ready());
    QVERIFY(s.tdb().exec(QStringLiteral(
        "UPDATE q_customer SET F_dc_rate = 10 WHERE f_cust_no = 10001;"
        "INSERT INTO q_process_hx (f_no, f_icom_no, f_icoms_no, f_in_date, f_status, f_cust_no, f_payment,"
        " f_tot_amt, f_cust_tot_amt, f_ext_amt) VALUES"
        " (7201, '1001', '100', '2026-12-02', '03', 10001, '01', 12000, 12000, 5),"
        " (7202, '1001', '100', '2026-12-03', '03', 10001, '01', 8000, 8000, 0)")));
    CustomerRegisterSettings settings;
    Tfrm_DRAV2_Customer w(nullptr, settings);
    w.show();
    CustomerMissedDcTab *tab = Child<CustomerMissedDcTab>(&w);
    Child<QTabWidget>(&w, "PageControl1")->setCurrentWidget(tab);
    tab->date_From->setDate(QDate(2026, 12, 1));
    tab->date_To->setDate(QDate(2026, 12, 5));
    QSignalSpy done(tab, &CustomerReportTab::workDone);
    tab->btn_Search->click();
    QVERIFY(done.wait(10000));
    QCOMPARE(tab->customers().rowCount(), 1);
    QCOMPARE(tab->customers().rows().value(0, "cnt01").toInt(), 2);
    const auto orders = [&s] {
      return s.tdb()
          .scalar(QStringLiteral("SELECT string_agg(f_ext_amt || '/' || coalesce(f_halin_amt, -1), ' ' ORDER BY f_no)"
                                 " FROM q_process_hx WHERE f_no IN (7201, 7202)"))
          .toString();
    };
    tab->customers().setSelection(0, 0);
    QAction *reapply = Child<QAction>(tab, "N_DcReapply");
    QCOMPARE(reapply->text(), QStringLiteral("선택고객 할인율 재적용(현재상태)"));
    s.prompts().answers.enqueue(PromptAnswer::Cancel);
    reapply->trigger();
    QCOMPARE(s.prompts().shown.last().text, ReapplyDiscountQuestion(1));
    QVERIFY(tab->pan_DcProgress->isHidden());
    QCOMPARE(orders(), QStringLiteral("5/-1 0/-1"));
    s.prompts().answers.enqueue(PromptAnswer::Yes);
    reapply->trigger();
    QVERIFY(!tab->pan_DcProgress->isHidden());
    QVERIFY(done.wait(10000));
    QTRY_VERIFY(!tab->busy());
    QVERIFY(tab->pan_DcProgress->isHidden());
    QCOMPARE(orders(), QStringLiteral("10/1200 10/800"));
    QCOMPARE(tab->customers().rowCount(), 0);
  }
};

DRAV2_TEST_MAIN(TstCustomerReportsWindow)
#include "tst_customer_reports_window.moc"
