/*
 * Builds the column list of an imported order and stores it as one row of q_process_h. A caller
 * starts with ImportedOrderColumns, adds its own columns, completes them with
 * AppendEmptyOrderColumns and hands the list to InsertNumberedOrder, which puts f_no in front. The
 * list is not checked for repeated names, so a column may come from just one of these sources.
 */
#include "partners/logic/order_insert.h"

#include "core/clock.h"
#include "core/db/query.h"
#include "core/db/write_action.h"
#include "core/orders/order_numbers.h"

#include <QStringList>

namespace drav {

OrderColumns ImportedOrderColumns(int grpNo, const QString &comNo, const QString &comsNo,
                                  const ImportedOrderKind &kind) {
  // Date and time are each read once, so the f_in_ and f_order_ columns of one order agree.
  const QString today = Clock::todayText(), now = Clock::timeText();
  return {
      {"f_iGRP_NO", grpNo},
      {"f_icom_no", comNo},
      {"f_icoms_no", comsNo},
      {"f_xGRP_NO", 0},
      {"f_in_date", today},
      {"f_order_date", today},
      {"f_in_time", now},
      {"f_order_time", now},
      {"f_order_type", kind.orderType},
      {"f_car", kind.car},
      {"f_box", kind.box},
      {"f_payment", kind.payment},
      {"f_status", "05"},
      {"f_wait_cd", "00"},
      {"f_wait_text", QStringLiteral("미배차")},
      {"f_list_order", "0"},
      {"f_reserve", "00"},
      {"f_rapid_YN", "00"},
      {"f_int_YN", "01"},
      {"F_SMS", "01"},
      {"f_sms_b", "00"},
      {"F_SMS_P", "01"},
      {"f_pda_order_permit", "09"},
      {"f_drv_group", "00"},
      {"f_k_cd", "00"},
      {"f_trans_YN", "00"},
      {"f_card_drv_only", "00"},
      {"f_calc_YN1", "00"},
      {"f_calc_YN2", "00"},
      {"f_calc_YN3", "00"},
      {"f_settle_YN2", "01"},
      {"f_checked", "N"},
      {"f_coupon_check", "0"},
      {"f_card_status1", "0"},
      {"f_card_status2", "0"},
      {"f_card_status3", "0"},
  };
}

// A caller that needs another value for one of these columns has to change the entry after this
// call, as InsertExcelOrder does with f_s_no, and not append a second one.
void AppendEmptyOrderColumns(OrderColumns &columns) {
  for (const char *c :
       {"f_s_nm",        "f_s_part",        "f_s_xtel",        "f_s_spec",       "f_s_etc",      "f_secu_memo",
        "f_icom_nm",     "f_cust_ip",       "f_car_code",      "f_drct_user_no", "f_2way_YN",    "f_acpt_com_cd",
        "f_cust_name_1", "f_reserve_alarm", "f_cust_fee_type", "f_cust_tel_1",   "f_cust_tel_2", "f_cust_hp_1",
        "f_cust_hp_2",   "f_car_sub",       "f_car_option"})
    columns.append({QLatin1String(c), QStringLiteral("")});
  for (const char *c : {"f_amount",    "f_ex_pay",          "f_coupone",      "f_add_amt",         "f_tot_amt",
                        "f_aply_amt",  "f_today_no",        "f_cust_add_amt", "f_cust_tot_amt",    "f_s_no",
                        "f_halin_amt", "f_ex_pay_before",   "f_boundary",     "f_susuryoyul",      "f_s_lat",
                        "f_s_lon",     "f_apoint_amt",      "f_DRV_add_amt",  "f_drv_coupone_amt", "f_k_susuryo",
                        "f_calc_cnt",  "f_k_susuryo_drvwo", "f_credit_amt"})
    columns.append({QLatin1String(c), 0});
}

int InsertNumberedOrder(DbConnection &db, const QString &label, const OrderColumns &columns) {
  QStringList names{QStringLiteral("f_no")};
  // The 0 holds the place of f_no. Each attempt overwrites values[0], so the statement and the
  // other values are built once.
  QVariantList values{0};
  for (const auto &[name, value] : columns) {
    names << name;
    values << value;
  }
  const QString insert = QStringLiteral("INSERT INTO q_process_h (") + names.join(QStringLiteral(", ")) +
                         QStringLiteral(") VALUES (") + Dialect::placeholders(int(names.size())) + QLatin1Char(')');
  // Just a number already in use leads to another attempt, three in all. If 501 is taken, the loop
  // asks for a number again and inserts the same values under the new one.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int orderNo = GetNextOrderNo(db).toInt();
    if (orderNo < 1) return 0;
    values[0] = orderNo;
    const WriteResult w = RunWriteAction(
        db, label, [&](WriteTransaction &tx) { return tx.exec(insert, values); },
        [orderNo, &label](DbConnection &rdb) {
          DbQuery q(rdb, label);
          if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_process_h WHERE f_no = ?"), {orderNo}) || !q.next())
            return ReadBack::Unknown;
          // The number identifies the order, so one row under it means that the insert went
          // through. A failed query answers Unknown, because it proves neither case.
          return q.toInt(QStringLiteral("n")) > 0 ? ReadBack::Applied : ReadBack::NotApplied;
        });
    if (w.applied()) return orderNo;
    // Other failures end here with 0. When it is not known whether the order was stored, trying a
    // new number could store it a second time.
    if (w.outcome != WriteOutcome::KeyTaken) return 0;
  }
  return 0;
}

}  // namespace drav
