// The table catalogue against the schema: every declared column exists, with the declared length
// (the limit its edits take) and a type that holds its values.
#include "core/db/tables/account_tables.h"
#include "core/db/tables/call_tables.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/tables/driver_tables.h"
#include "core/db/tables/order_record_tables.h"
#include "core/db/tables/order_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/db/tables/user_tables.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QtTest>

using namespace drav;
using namespace drav::test;

Q_DECLARE_METATYPE(const drav::TableDef *)

class TstTableCatalogue : public QObject {
  Q_OBJECT
 private slots:
  void declarationsMatchTheSchema_data() {
    QTest::addColumn<const TableDef *>("def");
    QTest::newRow("q_user") << &QUser::def();
    QTest::newRow("q_user_ext") << &QUserExt::def();
    QTest::newRow("q_customer") << &QCustomer::def();
    QTest::newRow("q_group") << &QGroup::def();
    QTest::newRow("q_tel_h") << &QTelH::def();
    QTest::newRow("q_cid_dnis") << &QCidDnis::def();
    QTest::newRow("q_process_h") << &QProcessH::def();
    QTest::newRow("q_process_hx") << &QProcessHx::def();
    QTest::newRow("q_com_acc_h") << &QComAccH::def();
    QTest::newRow("q_user_acc_h") << &QUserAccH::def();
    QTest::newRow("q_company") << &QCompany::def();
    QTest::newRow("q_init_val") << &QInitVal::def();
    QTest::newRow("q_common") << &QCommon::def();
    QTest::newRow("q_car_code_info") << &QCarCodeInfo::def();
    QTest::newRow("q_add_code1") << &QAddCode1::def();
    QTest::newRow("q_add_code2") << &QAddCode2::def();
    QTest::newRow("q_addrcd_newb") << &QAddrCdNewB::def();
    QTest::newRow("q_addr_map") << &QAddrMap::def();
    QTest::newRow("q_work_group") << &QWorkGroup::def();
    QTest::newRow("q_std_fee_2") << &QStdFee2::def();
    QTest::newRow("q_camp_cost") << &QCampCost::def();
    QTest::newRow("q_order_history") << &QOrderHistory::def();
    QTest::newRow("q_credit_history_new") << &QCreditHistoryNew::def();
    QTest::newRow("q_kmc_order") << &QKmcOrder::def();
    QTest::newRow("q_datapass") << &QDatapass::def();
    QTest::newRow("q_copy_order") << &QCopyOrder::def();
    QTest::newRow("q_drv_memo") << &QDrvMemo::def();
    QTest::newRow("q_deny_drv") << &QDenyDrv::def();
    QTest::newRow("q_vacant_h") << &QVacantH::def();
    QTest::newRow("q_user_log") << &QUserLog::def();
    QTest::newRow("q_sms_txt_define") << &QSmsTxtDefine::def();
    QTest::newRow("q_in_tel_ht") << &QInTelHT::def();
    QTest::newRow("q_vbank_no") << &QVBankNo::def();
  }
  void declarationsMatchTheSchema() {
    QFETCH(const TableDef *, def);
    QVERIFY2(def->check().isEmpty(), qPrintable(def->check()));
    TestDatabase tdb;
    for (const ColumnDef &c : def->columns) {
      const QString where =
          QStringLiteral(" FROM information_schema.columns WHERE table_name = lower(?) AND column_name = lower(?)");
      const QVariant length =
          tdb.scalar(QStringLiteral("SELECT COALESCE(character_maximum_length, 0)") + where, {def->table, c.name});
      QVERIFY2(length.isValid(), qPrintable(def->table + QLatin1Char('.') + c.name + QStringLiteral(" missing")));
      QCOMPARE(length.toInt(), c.maxLength);
      const QString type = tdb.scalar(QStringLiteral("SELECT data_type") + where, {def->table, c.name}).toString();
      const bool text = type.contains(QLatin1String("char")) || type.contains(QLatin1String("timestamp")) ||
                        type == QLatin1String("text");
      QVERIFY2(text == (c.type == ColumnType::Text), qPrintable(c.name + QLatin1Char(' ') + type));
    }
  }

  void aPasswordIsNeverSelected() {
    const TableDef &user = QUser::def();
    const BoundSql select = SelectRowsSql(user, Dialect(), {});
    QVERIFY(select.sql.contains(QLatin1String("NULL AS f_user_PW")));
    const BoundSql update = UpdateRowSql(
        user, Dialect(), {}, {{"f_com_no", "1001"}, {"f_coms_no", "100"}, {"f_user_no", "100"}}, {{"f_user_PW", "x"}});
    QVERIFY2(update.sql.contains(QLatin1String("f_user_PW = dbo.fnHashUserPw(?)")), qPrintable(update.sql));
  }
};

DRAV2_TEST_GUILESS_MAIN(TstTableCatalogue)
#include "tst_table_catalogue.moc"
