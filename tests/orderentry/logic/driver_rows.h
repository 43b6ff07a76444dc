#pragma once
// Drivers of the test database for the order frame's driver list: five of the own company 1001/100
// (one stopped, one not allowed direct orders), one of 3001/100 and one of 3002/100, a company
// without balance.
#include "support/test_db.h"

namespace drav::test {

inline bool seedDrivers(TestDatabase &tdb) {
  return tdb.exec(QStringLiteral(
             "INSERT INTO q_user (f_grp_no, f_com_no, f_coms_no, f_user_no, f_user_ID, f_user_nm, f_duty_cd, f_stat_cd,"
             " f_hp, f_drv_no) VALUES"
             " (1, '1001', '100', '201', '1234', '김철수', '03', '00', '010-1', 8001),"
             " (1, '1001', '100', '202', 'A12345', '박김영', '03', '00', '010-2', 8002),"
             " (1, '1001', '100', '203', 'B999', '이민호', '03', '00', '010-3', 8003),"
             " (1, '1001', '100', '204', 'C1234', '김정지', '03', '01', '010-4', 8004),"
             " (1, '3001', '100', '201', '5678', '김다온', '03', '00', '010-5', 8005),"
             " (1, '3002', '100', '201', '7777', '김신속', '03', '00', '010-6', 8006)")) &&
         tdb.exec(QStringLiteral(
             "INSERT INTO q_user_ext (f_no, f_grp_no, f_com_no, f_coms_no, f_drv_no, f_car_cd, f_drv_account,"
             " f_DirectOrder_Allow, f_drv_level) VALUES"
             " (41, 1, '1001', '100', 8001, '00', 30000, '00', 105), (42, 1, '1001', '100', 8002, '02', 30000, '00', "
             "100),"
             " (43, 1, '1001', '100', 8003, '00', 30000, '09', 100), (44, 1, '1001', '100', 8004, '00', 30000, '00', "
             "100),"
             " (45, 1, '3001', '100', 8005, '00', 30000, '00', 100), (46, 1, '3002', '100', 8006, '00', 30000, '00', "
             "100)")) &&
         tdb.exec(QStringLiteral("UPDATE q_company SET f_com_amount = 0 WHERE f_com_no = '3002'"));
}

}  // namespace drav::test
