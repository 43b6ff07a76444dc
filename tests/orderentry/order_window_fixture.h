#pragma once
// What the order-window tests share: a fresh test database with the data module, scripted
// prompts, the order taker of 번개퀵서비스 logged in, its company list and settings, the clock at
// 2026-12-14 09:30:05 and the order-window slot wired; a call request for an order and a call
// host standing in for the main window.
#include "core/clock.h"
#include "core/data/dm.h"
#include "core/app_context.h"
#include "core/orders/order_window.h"
#include "core/services/services.h"
#include "orderentry/order_entry_env.h"
#include "orderentry/order_window.h"
#include "shell/calls/call_order.h"
#include "shell/ini/ini_settings.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "shell/shell_context.h"

#include <QWidget>

#include <memory>

namespace drav::test {

class OrderWindowFixture {
 public:
  std::unique_ptr<TestDatabase> tdb;
  std::unique_ptr<TDRAV2_m_DM> dm;
  std::unique_ptr<PromptGuard> prompts;

  // False when the database or the data module could not be set up.
  bool setUp() {
    App().reset();
    Shell().IniOpts = IniOptions();
    tdb = std::make_unique<TestDatabase>();
    if (!tdb->isValid()) return false;
    dm = std::make_unique<TDRAV2_m_DM>();
    dm->DataModuleCreate();
    if (dm->DBError) return false;
    App().DRAV2_m_DM = dm.get();
    prompts = std::make_unique<PromptGuard>();
    App().CurUser.GrpNo = 1;
    App().CurUser.ComNo = "1001";
    App().CurUser.ComsNo = "100";
    App().CurUser.f_user_no = "102";
    App().CurUser.f_user_ID = "bgorder";
    App().CurUser.f_user_nm = "송접수";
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
    Clock::freeze(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
    RegisterOrderWindow(&CreateOrderWindow);
    EntryEnv().dropDownLists = false;
    return true;
  }

  void tearDown() {
    UnregisterWindow(kOrderWindowClass);
    Services().orderBoard = nullptr;
    Clock::unfreeze();
    prompts.reset();
    App().DRAV2_m_DM = nullptr;
    dm.reset();
    tdb.reset();
    Shell().IniOpts = IniOptions();
    App().reset();
  }
};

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

// A widget of a window or frame by its object name, for the tests that drive the order entry as
// the operator does.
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
  int selectedCompanyIndex() const override { return 0; }
  void selectCompany(int) override {}
  bool autoCallReception() const override { return true; }
  void resetCallListTicks() override {}
};

}  // namespace drav::test
