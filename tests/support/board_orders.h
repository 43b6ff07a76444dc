#pragma once
// Generated orders of one day for the board's tests and benchmark: every column of the order
// table filled (realistic Korean names, addresses and memos, codes, amounts, coordinates), with
// statuses, payments, reservations, handed-over and other companies' orders spread over them.
#include "support/test_db.h"

#include <QString>

namespace drav::test {

// The first order number FillBoardOrders gives; orders are numbered on from it.
constexpr int kGeneratedOrderBase = 900001;

// Adds `count` current orders (q_process_h) entered on `day` ("yyyy-mm-dd") between 08:00 and
// 19:59. The taking company is 1001/100 (group 1) for most; every seventh order is another
// company's (2001/100, group 2), every eleventh of those handed to 1001. False on an error.
bool FillBoardOrders(TestDatabase &db, int count, const QString &day);

}  // namespace drav::test
