// "해외발송": the shipment of an order read with its consignee, stored with "OK" (the carrier
// numbered the same both ways), left as it was by "Cancel", refused without its row; the commercial
// invoice read back from its PDF.
#include "core/app_context.h"
#include "core/openers/order_panels.h"
#include "core/ui/window_registry.h"
#include "orderpanels/logic/overseas_shipment.h"
#include "orderpanels/overseas_shipment_window.h"
#include "support/demo_session.h"
#include "support/print_capture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The second test also uses the next number, kOrder + 1, for an order that gets no shipment row.
constexpr int kOrder = 720001;

// Writes only the order row: start party and consignee. Without seedShipment for the same number,
// the order has no row in q_process_h_global, which is the state the refused "OK" needs.
bool seedOrder(TestDatabase &tdb, int no) {
  return tdb.exec(
      QStringLiteral("INSERT INTO q_process_h (f_no, f_icom_no, f_icoms_no, f_status, f_in_date,"
                     " f_s_cust_nm, f_s_nm, f_s_tel, f_s_address, f_e_cust_nm, f_e_nm, f_e_tel, f_e_xtel,"
                     " f_e_address, f_list_order) VALUES (?, '1001', '100', '03', '2026-12-14', 'Hanbit Trading',"
                     " 'Kim', '02-555-1234', 'Seoul Gangnam', 'Acme Inc', 'John Doe', '+1-555-0100', '',"
                     " '1 Main St, Springfield', '9')"),
      {no});
}

// Needs no order row of its own to succeed, as it only inserts. The item with f_seq 2 goes in
// before the one with f_seq 1, so a reader that relied on insertion order would show the socks
// first. With items false the && ends on the header insert's result and q_process_h_item is left
// alone.
bool seedShipment(TestDatabase &tdb, int no, bool items) {
  return tdb.exec(
             QStringLiteral("INSERT INTO q_process_h_global (f_no, f_country, f_goods_type, f_remark, f_pkg_type,"
                            " f_pkg_qty, f_TotAmount, f_currency, f_invoice_date, f_delivery_type, f_BLCODE,"
                            " f_fee_type, f_vat_type) VALUES (?, 'USA', 2, 'Sample shoes', '박스', 2, 120.5, 'USD',"
                            " '2026-12-15', 3, 'BL-77', 1, 2)"),
             {no}) &&
         (!items ||
          tdb.exec(QStringLiteral("INSERT INTO q_process_h_item (f_no, f_seq, f_pk_num, f_desc, f_qty, f_unit,"
                                  " f_unitprice, f_amount) VALUES (?, 2, 'C/No.2', 'Socks', 10, 'PR', 1.5, 15),"
                                  " (?, 1, 'C/No.1', 'Running shoes', 3, 'EA', 35.17, 105.5)"),
                   {no, no}));
}

// The window must be registered beforehand, as both tests do. The cast gives null for a null
// widget or one of another class, so callers check the result before using it.
TfmDRAV2_Global_Form *open(QWidget *owner, int no) {
  return qobject_cast<TfmDRAV2_Global_Form *>(WidgetOf(OpenOverseasShipment(owner, no)));
}

}  // namespace

class TstOverseasShipment : public QObject {
  Q_OBJECT
 private slots:
  void readSavedAndPrinted() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedOrder(s.tdb(), kOrder));
    QVERIFY(seedShipment(s.tdb(), kOrder, true));
    RegisterOverseasShipmentWindow();
    PrintCapture prints;
    // Declared after the session and the print capture, so it is destroyed before them, also when
    // a failed QVERIFY returns early.
    QWidget owner;
    QPointer<TfmDRAV2_Global_Form> w = open(&owner, kOrder);
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->ed_f_e_cust_nm->text(), QStringLiteral("Acme Inc"));
    QVERIFY(w->ed_f_e_cust_nm->isReadOnly());
    QCOMPARE(w->ed_f_country->text(), QStringLiteral("USA"));
    QVERIFY(w->rb_f_goods_type02->isChecked() && !w->rb_f_goods_type01->isChecked());
    // The array counts from 0 and the stored carrier from 1, so 3 is index 2.
    QVERIFY(w->rb_f_delivery_type[2]->isChecked());  // stored 3: DHL
    QVERIFY(w->rb_f_fee_type01->isChecked() && w->rb_f_vat_type02->isChecked());
    QCOMPARE(w->cb_f_pkg_type->currentText(), QStringLiteral("박스"));
    QCOMPARE(w->cxGrid1->rowCount(), 2);
    // Row 0 holds the item with f_seq 1, although it was inserted second.
    QCOMPARE(w->cxGrid1->item(0, 1)->text(), QStringLiteral("Running shoes"));

    // The invoice: the shipper is the start party, the quantity with its unit, the carrier ticked.
    w->XiButton1->click();
    QCOMPARE(prints.jobs.size(), 1);
    // simplified() turns each run of whitespace, line breaks included, into one space, so pairs
    // such as "3 EA" and "BL-77 2026-12-15" match however the PDF text is broken up.
    const QString text = prints.text(0).simplified();
    // 105.50 is the stored f_amount with two decimals. Multiplying quantity by price would give 3
    // x 35.17 = 105.51, so this value also shows that the amount is not recalculated.
    for (const QString &expected :
         {QStringLiteral("COMMERCIAL INVOICE"), QStringLiteral("Hanbit Trading"), QStringLiteral("Acme Inc"),
          QStringLiteral("3 EA"), QStringLiteral("10 PR"), QStringLiteral("DHL"), QStringLiteral("BL-77 2026-12-15"),
          QStringLiteral("105.50"), QStringLiteral("Korea"), QStringLiteral("USA"), QStringLiteral("Signed By")})
      QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    QVERIFY(text.indexOf(QStringLiteral("Running shoes")) < text.indexOf(QStringLiteral("Socks")));

    // "Cancel" after edits stores nothing.
    w->ed_f_country->setText(QStringLiteral("Canada"));
    w->XiButton10->click();
    // The QPointer turns null once the window is destroyed; QTRY_VERIFY keeps the event loop
    // running until then, so destruction may come after the click returns.
    QTRY_VERIFY(w.isNull());
    QCOMPARE(
        s.tdb().scalar(QStringLiteral("SELECT f_country FROM q_process_h_global WHERE f_no = ?"), {kOrder}).toString(),
        QStringLiteral("USA"));

    // "OK" stores the window's shipment; opened again the same carrier is ticked.
    w = open(&owner, kOrder);
    QVERIFY(w);
    w->ed_f_country->setText(QStringLiteral("Canada"));
    w->rb_f_goods_type01->setChecked(true);
    w->XiButton9->click();
    QTRY_VERIFY(w.isNull());
    // Country and goods type carry the edits (USA to Canada, 2 to 1), while carrier 3, fee 1 and
    // VAT 2 must come back as seeded. A NULL in one of the columns would make the whole SQL
    // concatenation NULL and fail the comparison.
    QCOMPARE(s.tdb()
                 .scalar(QStringLiteral("SELECT f_country || '/' || f_goods_type || '/' || f_delivery_type || '/' ||"
                                        " f_fee_type || '/' || f_vat_type FROM q_process_h_global WHERE f_no = ?"),
                         {kOrder})
                 .toString(),
             QStringLiteral("Canada/1/3/1/2"));
    // The consignee belongs to the order row and is read-only in the window, so storing the
    // shipment must leave it unchanged.
    QCOMPARE(s.tdb().scalar(QStringLiteral("SELECT f_e_cust_nm FROM q_process_h WHERE f_no = ?"), {kOrder}).toString(),
             QStringLiteral("Acme Inc"));
    w = open(&owner, kOrder);
    QVERIFY(w->rb_f_delivery_type[2]->isChecked());
    delete w;
    // Covers the whole run: neither cancelling with edits pending nor a successful "OK" may raise
    // a prompt.
    QVERIFY(s.prompts().shown.isEmpty());
  }

  // Without items the invoice holds its header alone; without the shipment row "OK" stores nothing
  // and says so, the window staying open.
  void noItemsAndNoShipmentRow() {
    DemoSession s;
    QVERIFY(s.ready());
    QVERIFY(seedOrder(s.tdb(), kOrder));
    QVERIFY(seedOrder(s.tdb(), kOrder + 1));
    QVERIFY(seedShipment(s.tdb(), kOrder, false));
    RegisterOverseasShipmentWindow();
    PrintCapture prints;
    QWidget owner;
    QPointer<TfmDRAV2_Global_Form> w = open(&owner, kOrder);
    QVERIFY(w);
    w->XiButton1->click();
    const QString text = prints.text(0).simplified();
    QVERIFY(text.contains(QStringLiteral("COMMERCIAL INVOICE")));
    QVERIFY(text.contains(QStringLiteral("Marks and numbers of PKGS")));
    // Each item line prints its quantity followed by the unit, as in "3 EA", so the leading space
    // looks for a unit after a number.
    QVERIFY(!text.contains(QStringLiteral(" EA")));
    // Deleting the window directly bypasses both "OK" and "Cancel"; the QPointer clears itself and
    // can take the next window.
    delete w;

    w = open(&owner, kOrder + 1);
    QVERIFY(w);
    // With no stored carrier to read, the window opens without choosing a default one.
    for (QRadioButton *b : w->rb_f_delivery_type) QVERIFY(!b->isChecked());
    w->XiButton9->click();
    QCOMPARE(s.prompts().shown.last().text, QStringLiteral("저장 중 문제발생"));
    QVERIFY(!w.isNull() && w->isVisible());
    delete w;
  }
};

DRAV2_TEST_MAIN(TstOverseasShipment)
#include "tst_overseas_shipment.moc"
