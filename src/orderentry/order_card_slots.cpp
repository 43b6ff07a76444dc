/*
 * Supplies the order window's two card hooks, which InstallOrderCardSlots puts into
 * WindowPanels(). One fills a TCardPAyInfo from the company's cached settings, asking the card
 * service when the cache lacks the vendor or the fee; the other says whether card payment is
 * offered for the order's company. Vendor data found is written back to App().ComInitVals and fee
 * rates are kept in a hash, so later windows share both.
 */
#include "orderentry/order_card_slots.h"

#include "core/app_context.h"
#include "core/data/dm.h"
#include "core/db/tables/order_tables.h"
#include "core/services/services.h"
#include "orderentry/logic/order_card.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_window.h"

#include <QHash>

namespace drav {

namespace {

// Null while the data module does not exist; both callers test for that.
DbConnection *functionDb() { return App().DRAV2_m_DM ? &App().DRAV2_m_DM->DRAVDB_Func : nullptr; }

// Fee rates of companies with a terminal of their own, read once while the program runs.
QHash<QString, double> &ownTerminalFees() {
  static QHash<QString, double> fees;
  // The static initialiser runs once, on the first call, and registers one reset handler; every
  // later call only returns the hash.
  static const bool resetRegistered = [] {
    OnAppReset([] { fees.clear(); });
    return true;
  }();
  (void)resetRegistered;
  return fees;
}

// A company's card vendor through the card service; none without one.
CardVendor vendorOf(DbConnection &db, const QString &comNo, const QString &comsNo) {
  CardPayments *cards = Services().cards;
  return cards ? cards->vendorOf(db, comNo, comsNo) : CardVendor{};
}

void loadCardVendor(Tfrm_DRAV2_S2A &window, TCardPAyInfo &card) {
  const int index = window.callData().ComIndex;
  // A call with no matching settings row leaves card as it came in.
  if (index < 0 || index >= App().ComInitVals.size()) return;
  TCom_Init_Val &cached = App().ComInitVals[index];
  DbConnection *db = functionDb();
  const QString id = cached.f_card_smilepay_id.trimmed();
  if (id != QLatin1String("*")) {
    // An empty id also leaves card untouched. Ids other than "*" are copied from the cache, and
    // only those other than "-" get a fee rate.
    if (id.isEmpty()) return;
    card.VendorId = id;
    card.VendorKind = cached.CardVendorKind;
    card.CardComGrpNo = cached.CardGrpNo;
    card.CardComNo = cached.CardComNo;
    card.CardComsNo = cached.CardComsNo;
    if (id != QLatin1String("-") && db) {
      const QString key = cached.CardComNo + cached.CardComsNo;
      // Tested with contains(), not by value, so a rate of 0 counts as known and is not looked up
      // again.
      if (!ownTerminalFees().contains(key))
        ownTerminalFees().insert(key, vendorOf(*db, cached.CardComNo, cached.CardComsNo).feeRate);
      card.FeeRate = ownTerminalFees().value(key);
    }
    return;
  }
  // Only the card company is known: its vendor, once for this company while the program runs.
  const CardVendor v = db ? vendorOf(*db, cached.CardComNo, cached.CardComsNo) : CardVendor{};
  card.VendorId = v.terminalId;
  card.VendorKind = v.kind;
  card.FeeRate = v.feeRate;
  card.CardComGrpNo = v.grpNo;
  card.CardComNo = cached.CardComNo;
  card.CardComsNo = cached.CardComsNo;
  // cached refers to the shared settings row, so replacing "*" here sends the next call through
  // the branch above.
  cached.f_card_smilepay_id = v.terminalId;
  cached.CardGrpNo = v.grpNo;
  cached.CardVendorKind = v.kind;
  // Stored under the same key the branch above builds, so the next call finds the rate without
  // another lookup.
  ownTerminalFees().insert(cached.CardComNo + cached.CardComsNo, v.feeRate);
}

CardOffer isCardAvailable(Tfrm_DRAV2_S2A &window) {
  Tframe_S2A1 *frame = window.orderFrame();
  // The order frame's own connection is preferred; without a frame the shared function connection
  // serves, and with neither the answer is Unread.
  DbConnection *db = frame ? &frame->db.DRAVDB_Sub1 : functionDb();
  if (!db) return CardOffer::Unread;
  const QString comNo =
      window.session().RowOpen ? window.session().order.str(QProcessH::f_icom_no.name).trimmed() : QString();
  // The open order's company wins; a blank one, or no open row, falls back to the company of the
  // call. Without a frame the share class is 0.
  return CardPaymentOffer(*db, frame ? ShareClassOfSelected(frame->lookupDb()) : 0,
                          comNo.isEmpty() ? window.callData().ComNo.str().trimmed() : comNo);
}

}  // namespace

// Only sets function pointers, so it must run before the hooks are used, and running it again
// changes nothing.
void InstallOrderCardSlots() {
  WindowPanels().loadCardVendor = &loadCardVendor;
  WindowPanels().isCardAvailable = &isCardAvailable;
}

}  // namespace drav
