#pragma once
// "할증요금적용" (mnPelmoraAmt1 of the full menu, its twin in the status menu): raises the customer
// charge of the focused order, or of every selected row, by the share of a holiday, early-morning,
// evening or late-night run, and marks the start label with the kind.
//
// "오더복제 (운임지원)" (N15): a new order window filled as a fare-support order, a copy of the
// order first clicked addressed to the installation's fare-support customer, carrying the fares of
// every selected order; the selected orders are queued so that saving the copy hands them to the
// share's pseudo driver.
#include "ordercommands/logic/board/board_command.h"

#include <QVariantMap>

#include <optional>

namespace drav {

class Settings;

// A surcharge kind by the Tag of its menu item (101 to 104).
struct SurchargeKind {
  int tag = 0;
  QString caption;  // "휴일요금"
  QString suffix;   // "/휴일", appended to the start label
  QString rate;     // "0.3", the share of the charge, as written into the statement
};
const QList<SurchargeKind> &BoardSurchargeKinds();
std::optional<SurchargeKind> SurchargeKindOf(int tag);

// Where an order is: 1 among the current orders (q_process_h), 2 among the older ones
// (q_process_hx), 0 in neither, -1 when the look-up failed.
int FindOrderTable(DbConnection &db, int orderNo);

// Adds the surcharge to the order in `table`: the customer charge times the rate, rounded to the
// nearest 1,000 won, is added to f_cust_tot_amt, f_cust_add_amt and f_add_amt; the fare f_tot_amt
// stays. The start label becomes `label` and the change is stamped (f_last_date, f_last_time). A
// second run adds once more. False when the database refused.
bool ApplySurcharge(DbConnection &db, const QString &table, int orderNo, const QString &label,
                    const SurchargeKind &kind, const QDateTime &now);

// One row: the order of the focused row in the table of that row, its label as the menu read it;
// a refusal shows error 9; the row is read again either way. Several rows: each order looked up
// where it is and read there, errors skipped; the board refreshes. Another Tag changes nothing.
CommandOutcome mnAmtAdd1_1Click(const CommandEnv &env, const CommandSubject &subject, int tag);

class SurchargeItem : public BoardCommand {
 public:
  explicit SurchargeItem(int tag) : tag_(tag) {}
  BoardMenuItem item() const override;
  QList<BoardMenu> menus() const override { return {BoardMenu::Main, BoardMenu::Status}; }
  // A focused order the menu re-read, or two selected rows and more.
  bool enabledFor(const CommandSubject &subject) const override;
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return mnAmtAdd1_1Click(env, subject, tag_);
  }

 private:
  int tag_;
};

// The fare-support customer and what the copy is addressed with (settings FareSupport/...; none
// shipped: without a customer number the command stays out of the menu).
struct FareSupportSettings {
  QString customerNo;     // f_cust_no and f_cust_ID
  QString contact;        // f_cust_name
  QString phone;          // f_cust_tel
  QString address;        // f_address
  QString addressDetail;  // f_addr_x
  QString userNo;         // f_acpt_user_no
  bool configured() const { return !customerNo.trimmed().isEmpty(); }
  static FareSupportSettings fromSettings(const Settings &settings);
};
FareSupportSettings &FareSupport();
void LoadFareSupportSettings(const Settings &settings);

// What the copy fills into the new order window.
struct FareSupportCopy {
  QVariantMap values;  // column -> value, for the columns of the new order that have them
  QList<int> queue;    // the orders to queue for the share's pseudo driver, in order
  QString error;       // "복제 중 문제발생!!" when a further order could not be read
};

// The copy of `sourceNo` (read from q_process_h) with the fare-support fields, and with two or
// more `selected` orders their arrival places and fares gathered into it. A read error of a further
// order stops the gathering: the values stay as far as they got, the orders queued so far stay.
FareSupportCopy BuildFareSupportCopy(DbConnection &db, int sourceNo, const QList<int> &selected,
                                     const FareSupportSettings &settings, const TUser_Info &user, const QDateTime &now);

// N15: the copy of the anchor row's order in a new order window (BoardCommandViews).
CommandOutcome N15Click(const CommandEnv &env, const CommandSubject &subject);

class FareSupportCopyCommand : public BoardCommand {
 public:
  BoardMenuItem item() const override;
  QList<BoardMenu> menus() const override { return {BoardMenu::Main}; }
  bool built() const override { return FareSupport().configured(); }
  // An anchor row with an order number.
  bool enabledFor(const CommandSubject &subject) const override;
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override { return N15Click(env, subject); }
};

}  // namespace drav
