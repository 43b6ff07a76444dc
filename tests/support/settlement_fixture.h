#pragma once
// Companies for the settlement tests, as the seed has them: the association 0000 (level 0), the
// work-group master 1001 (1), the call centre 2001 (3), the member 3001 (4) and 3002, whose calls are
// only transferred to 2001 for a while (5); the company list of a login at one of them, and the
// driver settlement-group names of a settings row; the customers, customer groups and orders of the
// customer settlement.
#include "core/types/records.h"
#include "support/test_db.h"

#include <QStringList>
#include <QVector>

namespace drav::test {

// One company of the seed as the company list holds it, at `role`.
inline TCom_Info SettlementCompanyEntry(const QString &comNo, int role) {
  struct Row {
    const char *comNo;
    int grpNo;
    const char *name;
    const char *tel;
  };
  static const Row rows[] = {{"0000", 0, "전국퀵연합회", "02-1588-0000"},
                             {"1001", 1, "번개퀵서비스", "02-555-1001"},
                             {"2001", 1, "한빛콜센터", "02-777-2001"},
                             {"3001", 1, "다온퀵", "02-333-3001"},
                             {"3002", 1, "신속퀵", "031-700-3002"}};
  TCom_Info c;
  for (const Row &r : rows) {
    if (comNo != QLatin1String(r.comNo)) continue;
    c.f_grp_no = r.grpNo;
    c.f_com_no = comNo;
    c.f_coms_no = comNo == QLatin1String("0000") ? QStringLiteral("000") : QStringLiteral("100");
    c.ComKey = c.f_com_no.str() + c.f_coms_no.str();
    c.f_com_nm = QString::fromUtf8(r.name);
    c.f_coms_nm = comNo == QLatin1String("0000") ? QStringLiteral("본부") : QStringLiteral("본사");
    c.ComLabel = c.f_com_nm + QLatin1Char('-') + c.f_coms_nm;
    c.f_tel = QString::fromUtf8(r.tel);
  }
  c.ComRole = role;
  c.Shown = true;
  return c;
}

// The company list of a login at the company of `role` (0, 1, 3 or 4): the own company, "--전체--",
// then its members (the call centre's are 3001 and 3002, the latter level 5; the work-group
// master's 2001, 3001, 3002).
inline QVector<TCom_Info> SettlementCompanyList(int role) {
  const char *own = role == 0 ? "0000" : role == 1 ? "1001" : role == 3 ? "2001" : "3001";
  QVector<TCom_Info> list{SettlementCompanyEntry(QString::fromLatin1(own), role)};
  if (role == 4) return list;
  TCom_Info all;
  all.f_com_no = QStringLiteral("-");
  all.ComRole = -1;
  list << all;
  if (role == 1) list << SettlementCompanyEntry(QStringLiteral("2001"), 3);
  list << SettlementCompanyEntry(QStringLiteral("3001"), 4) << SettlementCompanyEntry(QStringLiteral("3002"), 5);
  return list;
}

// Writes the driver settlement-group names 1.. of the settings row of `comNo`/"100" (the others
// emptied).
inline bool SetSettleGroupNames(TestDatabase &tdb, const QString &comNo, const QStringList &names) {
  QStringList sets;
  QVariantList values;
  for (int i = 1; i <= 10; ++i) {
    sets << QStringLiteral("f_drv_acc_grp_nm%1 = ?").arg(i);
    values << names.value(i - 1);
  }
  values << comNo;
  return tdb.exec(QStringLiteral("UPDATE q_init_val SET %1 WHERE f_com_no = ? AND f_coms_no = '100'")
                      .arg(sets.join(QStringLiteral(", "))),
                  values);
}

// The customer settlement's data, in place of the seed's customers, groups and orders. Customers of
// 1001/100 (work group 1): 501 "한국전자 본사" manages group 10 (close day "02", credit), 502 is in it;
// 503 "O'Neil 무역" manages group 20 (close day "01"); 504 "50%할인상사", 505 "[특송]센터" and 506
// "50원상사" are in group 30, which has no manager; group 40's manager 601 is a customer of 3001/100,
// who manages 3001's group 50 (close day "04") too.
// Orders (table, status, amount, date, receiving/running company):
//   9001 archive "03" 10000 2016-02-25 1001      9002 older   "07" 20000 2016-03-05 1001
//   9003 current "03" 30000 2016-03-08 3001/1001 9004 current "02"  5000 2016-03-06 1001
//   9005 current "04"  5000 2016-03-06 1001      9006 current "03"     0 2016-03-06 1001
//   9007 current "03"  7000 2016-03-06 4001 (work group 2)
//   9008 current "03"  8000 2016-03-15 1001      9009 archive "07"  9000 2016-02-28 1001
//   9010 archive "03"  4000 2016-03-02 1001      9011 current "03"  6000 2016-03-07 3001 (customer 601)
// Order 9001 rides a cargo-rack motorcycle ("짐받이"), from address code 11110101 at 23:50 to
// 11140102, done at 00:20; 9002 a 1-ton cargo truck ("1톤" "카고").
inline bool SeedCustomerSettlement(TestDatabase &tdb) {
  const QStringList clear{"q_customer", "q_group", "q_process_h", "q_process_hx", "mv002.q_process_hx"};
  for (const QString &t : clear)
    if (!tdb.exec(QStringLiteral("DELETE FROM %1").arg(t))) return false;
  struct Customer {
    int no;
    const char *com;
    const char *name;
    int groupCd;
    const char *code;
    const char *payment;
  };
  const Customer customers[] = {
      {501, "1001", "한국전자 본사", 10, "10-0-0", "01"}, {502, "1001", "한국전자 총무부", 10, "10-1-1", "01"},
      {503, "1001", "O'Neil 무역", 20, "20-0-0", "00"},   {504, "1001", "50%할인상사", 30, "30-0-0", "01"},
      {505, "1001", "[특송]센터", 30, "30-0-0", "01"},    {506, "1001", "50원상사", 30, "30-0-0", "00"},
      {601, "3001", "다온 거래처", 40, "40-0-0", "01"}};
  for (const Customer &c : customers)
    if (!tdb.exec(QStringLiteral("INSERT INTO q_customer (f_grp_no, f_com_no, f_coms_no, f_cust_no, f_cust_nm, "
                                 "f_cust_part, f_cust_name, f_cust_tel, f_group_cd, f_group_level, f_groups_cd, "
                                 "f_group_code, f_payment_cd, f_dc_rate, f_status) "
                                 "VALUES (1, ?, '100', ?, ?, '총무', '김담당', '02-100-0000', ?, 0, 0, ?, ?, 5, '00')"),
                  {QString::fromUtf8(c.com), c.no, QString::fromUtf8(c.name), c.groupCd, QString::fromUtf8(c.code),
                   QString::fromUtf8(c.payment)}))
      return false;
  struct Group {
    int cd;
    const char *code;
    const char *name;
    int manager;
    const char *managerName;
    const char *closeDay;
  };
  const Group groups[] = {{10, "10-0-0", "한국전자", 501, "이과장", "02"},
                          {20, "20-0-0", "오닐무역", 503, "오닐", "01"},
                          {30, "30-0-0", "개별거래처", 0, "", "03"},
                          {40, "40-0-0", "다온연계", 601, "박대리", "02"},
                          {50, "50-0-0", "다온본점", 601, "박대리", "04"}};
  for (const Group &g : groups)
    if (!tdb.exec(QStringLiteral("INSERT INTO q_group (f_com_no, f_coms_no, f_grp_no, f_group_cd, f_group_code, "
                                 "f_group_nm, f_group_level, f_groups_cd, f_mst_no, f_mst_nm, f_group_txt, "
                                 "f_discount_ratio, f_close_cd) VALUES (?, '100', 1, ?, ?, ?, 0, 0, ?, ?, ?, 3, ?)"),
                  {g.cd == 50 ? QStringLiteral("3001") : QStringLiteral("1001"), g.cd, QString::fromUtf8(g.code),
                   QString::fromUtf8(g.name), g.manager, QString::fromUtf8(g.managerName),
                   QString::fromUtf8(g.name) + QStringLiteral(" 설명"), QString::fromUtf8(g.closeDay)}))
      return false;
  struct Order {
    int no;
    const char *table;
    const char *status;
    int amount;
    const char *date;
    const char *icom;
    int igrp;
    const char *xcom;
    int cust;
  };
  const Order orders[] = {{9001, "mv002.q_process_hx", "03", 10000, "2016-02-25", "1001", 1, "1001", 501},
                          {9002, "q_process_hx", "07", 20000, "2016-03-05", "1001", 1, "1001", 502},
                          {9003, "q_process_h", "03", 30000, "2016-03-08", "3001", 1, "1001", 503},
                          {9004, "q_process_h", "02", 5000, "2016-03-06", "1001", 1, "1001", 501},
                          {9005, "q_process_h", "04", 5000, "2016-03-06", "1001", 1, "1001", 501},
                          {9006, "q_process_h", "03", 0, "2016-03-06", "1001", 1, "1001", 501},
                          {9007, "q_process_h", "03", 7000, "2016-03-06", "4001", 2, "4001", 501},
                          {9008, "q_process_h", "03", 8000, "2016-03-15", "1001", 1, "1001", 504},
                          {9009, "mv002.q_process_hx", "07", 9000, "2016-02-28", "1001", 1, "1001", 505},
                          {9010, "mv002.q_process_hx", "03", 4000, "2016-03-02", "1001", 1, "1001", 506},
                          {9011, "q_process_h", "03", 6000, "2016-03-07", "3001", 1, "3001", 601}};
  for (const Order &o : orders) {
    const bool rack = o.no == 9001;
    if (!tdb.exec(
            QStringLiteral("INSERT INTO %1 (f_no, f_igrp_no, f_icom_no, f_icoms_no, f_xgrp_no, f_xcom_no, "
                           "f_xcoms_no, f_cust_no, f_cust_nm, f_cust_part, f_status, f_in_date, f_in_time, "
                           "f_s_time, f_e_time, f_cust_tot_amt, f_tot_amt, f_payment, f_car, f_car_code, "
                           "f_s_dong_cd, f_e_dong_cd, f_s_pos_drv, f_addcost_txt, f_spec, f_memo_ext) "
                           "VALUES (?, ?, ?, '100', ?, ?, '100', ?, '거래처', '총무', ?, ?, ?, ?, ?, ?, ?, '01', ?, ?, "
                           "'11110101', '11140102', '역삼동', ?, '서류', '메모')")
                .arg(QString::fromUtf8(o.table)),
            {o.no, o.igrp, QString::fromUtf8(o.icom), o.igrp, QString::fromUtf8(o.xcom), o.cust,
             QString::fromUtf8(o.status), QString::fromUtf8(o.date), rack ? "23:50" : "10:00", rack ? "23:55" : "10:05",
             rack ? "00:20" : "10:40", o.amount, o.amount, rack ? "01" : "06", rack ? "" : "10", rack ? "할증" : ""}))
      return false;
  }
  return tdb.exec(QStringLiteral("DELETE FROM q_car_code_info WHERE f_car_cd = '01'")) &&
         tdb.exec(QStringLiteral("INSERT INTO q_car_code_info (f_car_cd, f_car_sub_cd, f_car_name, f_car_sub_name) "
                                 "VALUES ('01', '00', '짐받이', '')")) &&
         tdb.exec(QStringLiteral("INSERT INTO q_add_gugun (f_add_code, f_sido, f_gugun, f_upmyun) VALUES "
                                 "('11110101', '서울', '종로구', '청운동'), ('11140102', '서울', '중구', '명동')"));
}

}  // namespace drav::test
