#pragma once
// What the direct/SMS dispatch frame of the main window is given of a board order.
#include <QString>

namespace drav {

// The order handed to the direct/SMS dispatch frame from the board: its number and board row,
// where it comes from (1: the board), the intake company's telephone, the start and arrival labels,
// areas, customers and persons, and the start and arrival points in degrees x 10000 (0: none).
struct DirectDispatchOrder {
  int orderNo = 0;
  int boardRow = -1;
  int origin = 1;
  QString companyTel;
  QString startLabel, arrivalLabel;      // f_s_pos_drv, f_e_pos_drv
  QString startArea, arrivalArea;        // f_s_pos, f_e_pos
  QString startCustomer, startPerson;    // f_s_cust_nm, f_s_nm
  QString arrivalCustomer, arrivalPerson;  // f_e_cust_nm, f_e_nm
  int startLon = 0, startLat = 0;
  int arrivalLon = 0, arrivalLat = 0;
};

}  // namespace drav
