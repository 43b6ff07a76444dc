// The order record the order window edits: columns by name without regard to case.
#include "orderentry/logic/order_record.h"

#include <QSqlField>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

// Takes one record through load, read, write, export and clear in a single test. The order
// matters: isModified must be checked before the first setValue, which turns it on.
class TstOrderRecord : public QObject {
  Q_OBJECT

 private slots:
  void columnsByNameAnyCase() {
    QSqlRecord row;
    row.append(QSqlField(QStringLiteral("f_no"), QMetaType(QMetaType::Int)));
    row.append(QSqlField(QStringLiteral("f_kGRP_NO"), QMetaType(QMetaType::Int)));
    row.setValue(0, 500001);
    OrderRecord r = OrderRecord::fromSqlRecord(row);
    QVERIFY(!r.isModified());
    QCOMPARE(r.toInt(QStringLiteral("F_NO")), 500001);
    QVERIFY(r.has(QStringLiteral("f_kgrp_no")));
    QCOMPARE(r.str(QStringLiteral("f_kgrp_no")), QString());  // NULL reads empty
    // The name differs in case from the loaded column, so this fills f_kGRP_NO instead of adding a
    // column: two loaded columns plus f_memo give the count of 3.
    r.setValue(QStringLiteral("F_KGRP_NO"), 3);
    r.setValue(QStringLiteral("f_memo"), QStringLiteral("메모"));  // a column the row did not have
    QVERIFY(r.isModified());
    QCOMPARE(r.count(), 3);
    QCOMPARE(r.columns().at(1), QStringLiteral("f_kGRP_NO"));
    const QSqlRecord back = r.toSqlRecord();
    QCOMPARE(back.value(QStringLiteral("f_kGRP_NO")).toInt(), 3);
    QCOMPARE(back.value(QStringLiteral("f_memo")).toString(), QStringLiteral("메모"));
    // Clearing empties the values but keeps the columns, f_memo included.
    r.clearValues();
    QCOMPARE(r.str(QStringLiteral("f_memo")), QString());
    QCOMPARE(r.count(), 3);
  }
};

DRAV2_TEST_MAIN(TstOrderRecord)
#include "tst_order_record.moc"
