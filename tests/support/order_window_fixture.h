#pragma once
// What the order-window tests of the order entry and the order panels (and the call-window
// benchmark) share: the demo session (a fresh test database with the data module, scripted
// prompts, the order taker of 번개퀵서비스 logged in, the clock at 2026-12-14 09:30:05) with the own
// company's settings the tests rely on and the order-window slot wired; a call request for an
// order and a call host standing in for the main window.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/data/dm.h"
#include "core/orders/order_window.h"
#include "core/services/services.h"
#include "orderentry/logic/order_entry_env.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_window.h"
#include "shell/logic/calls/call_order.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"
#include "support/demo_session.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace drav::test {

class OrderWindowFixture {
 public:
  std::unique_ptr<DemoSession> session;
  TestDatabase *tdb = nullptr;
  TDRAV2_m_DM *dm = nullptr;
  PromptGuard *prompts = nullptr;

  // False when the database, the data module or the demo login could not be set up.
  bool setUp() {
    session = std::make_unique<DemoSession>();
    if (!session->ready()) return false;
    tdb = &session->tdb();
    dm = &session->dm();
    prompts = &session->promptGuard();
    // The order windows open on the own company alone, as a self-run company, with a banned driver
    // and a boundary limit in its settings row and the other settings at their defaults: the tests
    // of those rules rely on exactly these values rather than on the demo data's.
    TCom_Info own;
    own.f_grp_no = 1;
    own.f_com_no = "1001";
    own.f_coms_no = "100";
    own.ComLabel = "번개퀵서비스-본사";
    own.f_tel = "02-555-1001";
    own.JasaYN = true;
    App().ComInfoList = {own};
    TCom_Init_Val init;
    init.f_ban_drv_list = "7001";
    init.f_boundry_limit = 3;
    App().ComInitVals = {init};
    App().CurComIndex = 0;
    RegisterOrderWindow(&CreateOrderWindow);
    EntryEnv().dropDownLists = false;
    return true;
  }

  void tearDown() {
    UnregisterWindow(kOrderWindowClass);
    Services().orderBoard = nullptr;
    tdb = nullptr;
    dm = nullptr;
    prompts = nullptr;
    session.reset();
  }
};

// The order row as an order ready to be taken: customer, both blocks with their codes, a fee.
inline void FillReadyOrder(OrderRecord &r) {
  r.setValue("f_cust_no", 10001);
  r.setValue("f_cust_nm", "한국전자");
  r.setValue("f_cust_name", "김민수");
  r.setValue("f_cust_tel", "02-555-0101");
  r.setValue("f_s_pos_drv", "역삼동");
  r.setValue("f_s_dong_cd", "09010001");
  r.setValue("f_e_pos_drv", "명동");
  r.setValue("f_e_dong_cd", "09030001");
  r.setValue("f_aply_amt", 12000);
  r.setValue("f_tot_amt", 12000);
}

// A call request of 번개퀵서비스 for an order (0: a new one).
inline OrderWindowRequest OrderRequest(int order) {
  OrderWindowRequest r;
  r.call.OrderNo = order;
  r.call.TableKind = 0;
  r.call.GrpNo = 1;
  r.call.ComNo = "1001";
  r.call.ComsNo = "100";
  r.call.ComLabel = "번개퀵서비스-본사";
  r.call.ComIndex = 0;
  r.call.Mode = 1;
  return r;
}

// The order panels as the order frame sees them, installed for the fake's lifetime: area searches
// and hidden popups counted, the names of the customer cards it was asked to store, each stored
// under `storedAs` (0: the save fails).
class FakeFramePanels : public OrderFramePanels {
 public:
  FakeFramePanels() : previous_(SetFramePanels(this)) {}
  ~FakeFramePanels() override { SetFramePanels(previous_); }
  FakeFramePanels(const FakeFramePanels &) = delete;
  FakeFramePanels &operator=(const FakeFramePanels &) = delete;

  int searches = 0;
  int hidden = 0;
  QStringList cards;
  int storedAs = 0;

  void SearchArea(Tframe_S2A1 &, int, const QString &) override { ++searches; }
  void HideAreaPopup(Tframe_S2A1 &) override { ++hidden; }
  int SaveCustomerCard(OrderRecord &card, int &kept, WriteOutcome &outcome) override {
    cards << card.str(QStringLiteral("f_cust_nm"));
    kept = 0;
    outcome = storedAs ? WriteOutcome::Applied : WriteOutcome::NotApplied;
    return storedAs;
  }

 private:
  OrderFramePanels *previous_;
};

// A widget of a window or frame by its object name, for the tests that drive the order entry as
// the operator does. Unlike Child (support/window_parts.h) it does not stop the run: a missing
// widget is null, which the tests that walk a table of steps check to name the step that failed,
// and a name found twice gives the first.
template <typename T = QWidget>
T *Named(const QObject *parent, const QString &name) {
  return parent->findChild<T *>(name);
}

inline Tfrm_DRAV2_S2A *OpenOrderWindow(QWidget *owner, const OrderWindowRequest &r) {
  return qobject_cast<Tfrm_DRAV2_S2A *>(ShowOrderWindow(owner, r));
}

// The main window's side of an incoming call.
class FakeCallHost : public CallHost {
 public:
  QWidget owner;
  QWidget *callWindowOwner() override { return &owner; }
  // The logged-in session's companies, as the main window hands them.
  CallCompanies callCompanies() const override { return {App().companyScope(), App().ComInitVals}; }
  int selectedCompanyIndex() const override { return 0; }
  void selectCompany(int) override {}
  bool autoCallReception() const override { return true; }
  void resetCallListTicks() override {}
};

}  // namespace drav::test
