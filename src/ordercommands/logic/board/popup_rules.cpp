/*
 * Computes, item by item, whether the board's main and status menus show and enable a command for
 * one order. GatherPopupInputs flattens the board row, the re-read record, some database reads and
 * the session into a PopupInputs, and PopupMenuStates works from that value alone. Its rules run
 * as passes over one map of states: company settings, then status and ownership, then the platform
 * record, then the automatic up-charge. A later pass overwrites an earlier one, so moving a rule
 * to another pass changes its result. FocusedRecordOf picks the board row that belongs to the
 * re-read order.
 */
#include "ordercommands/logic/board/popup_rules.h"

#include "core/company/company_env.h"
#include "core/company/share_agreement.h"
#include "core/db/tables/order_tables.h"
#include "core/orders/partner_records.h"
#include "shell/logic/board/board_columns.h"

#include <initializer_list>

namespace drav {

namespace {

bool in(int s, std::initializer_list<int> set) {
  for (int v : set)
    if (s == v) return true;
  return false;
}

// Items hidden until a rule shows them.
const QStringList kHiddenAtDesign = {QStringLiteral("M_N_005_2"), QStringLiteral("M_N_005_3"),
                                     QStringLiteral("M_N_004"),   QStringLiteral("M_N_102"),
                                     QStringLiteral("MenuItem2"), QStringLiteral("N2")};

// Every item of the two menus.
const QStringList kItems = {QStringLiteral("M_N_Per_Picker"),
                            QStringLiteral("M_N_001"),
                            QStringLiteral("M_N_002"),
                            QStringLiteral("M_N_003"),
                            QStringLiteral("M_N_006"),
                            QStringLiteral("M_N_005"),
                            QStringLiteral("M_N_005_1"),
                            QStringLiteral("nmOpenOrdAutoUp"),
                            QStringLiteral("M_N_005_2"),
                            QStringLiteral("M_N_005_3"),
                            QStringLiteral("M_N_004"),
                            QStringLiteral("N9"),
                            QStringLiteral("M_N_105"),
                            QStringLiteral("M_N_104"),
                            QStringLiteral("M_N_101"),
                            QStringLiteral("M_N_101H"),
                            QStringLiteral("M_N_102"),
                            QStringLiteral("M_N_103"),
                            QStringLiteral("M_N_201"),
                            QStringLiteral("M_N_301"),
                            QStringLiteral("M_N_302"),
                            QStringLiteral("MenuItem1"),
                            QStringLiteral("M_N_303"),
                            QStringLiteral("M_N_000_1"),
                            QStringLiteral("M_N_000"),
                            QStringLiteral("M_N_401"),
                            QStringLiteral("M_N_501"),
                            QStringLiteral("M_N_502"),
                            QStringLiteral("MenuItem2"),
                            QStringLiteral("M_N_202"),
                            QStringLiteral("M_N_603"),
                            QStringLiteral("M_N_402"),
                            QStringLiteral("M_N_403"),
                            QStringLiteral("M_N_503"),
                            QStringLiteral("M_N_504"),
                            QStringLiteral("M_N_505"),
                            QStringLiteral("M_N_602"),
                            QStringLiteral("M_N_701"),
                            QStringLiteral("M_N_704"),
                            QStringLiteral("M_N_706"),
                            QStringLiteral("N2"),
                            QStringLiteral("N16"),
                            QStringLiteral("N15"),
                            QStringLiteral("N3"),
                            QStringLiteral("mnCustAddAmt"),
                            QStringLiteral("mnPelmoraAmt1"),
                            QStringLiteral("miLotteLmsSend2"),
                            kItemOpenOrderCancel,
                            kItemPickerCancel,
                            kItemPickerCancelFee,
                            kItemAutoUpStop};

// The waiting and sharing items, "미배차" to "인성공유(즉시)".
const QStringList kStatusRun = {QStringLiteral("M_N_001"),   QStringLiteral("M_N_002"),  QStringLiteral("M_N_003"),
                                QStringLiteral("M_N_006"),   QStringLiteral("M_N_005"),  QStringLiteral("M_N_005_1"),
                                QStringLiteral("M_N_005_2"), QStringLiteral("M_N_005_3")};

// The map the passes write to. Each id of kItems starts enabled and without a caption, and visible
// unless kHiddenAtDesign names it, so an item no rule touches keeps that state. An id missing from
// kItems is inserted silently on first use, which means a misspelt id raises no error.
class States {
 public:
  States() {
    for (const QString &id : kItems) map_[id] = {!kHiddenAtDesign.contains(id), true, {}};
  }
  BoardItemState &operator[](const QString &id) { return map_[id]; }
  // Leaves visibility alone: a hidden item can be enabled and still not appear.
  void enable(const QString &id, bool on) { map_[id].enabled = on; }
  // Ties both flags to one condition, so a failed rule removes the item from the menu instead of
  // greying it.
  void show(const QString &id, bool on) {
    map_[id].visible = on;
    map_[id].enabled = on;
  }
  void disableAll(std::initializer_list<const char *> ids) {
    for (const char *id : ids) map_[QLatin1String(id)].enabled = false;
  }
  // Moves the map out, so this has to be the last use of the object; states set or read afterwards
  // no longer belong to the result.
  QHash<QString, BoardItemState> take() { return std::move(map_); }

 private:
  QHash<QString, BoardItemState> map_;
};

}  // namespace

QHash<QString, BoardItemState> PopupMenuStates(BoardMenu menu, const PopupInputs &x) {
  if (menu != BoardMenu::Main && menu != BoardMenu::Status) return {};
  const bool main = menu == BoardMenu::Main;
  const int S = x.S;
  const bool current = x.K == 0;
  // The right to act: our own order that was not passed on, or one passed to us. An own order
  // passed to an outside company gives act false but any true, so only the rules built on any or
  // own still offer something for it.
  const bool act = (x.own && !x.passed) || x.toUs;
  const bool any = x.own || x.toUs;
  const bool ownNotPassed = x.own && !x.passed;
  const bool reservedNotDispatched = S == 5 && x.reserve == QLatin1String("01");
  const bool platformRow = x.kmcState != kNoKmcRecord;
  const bool sharer = x.shareClass > 0;
  // Statuses 1, 2, 5, 6 and 9 may go to any waiting kind. Status 0 is already waiting, so it may
  // only change to a different kind: with S 0 and W "03", waitRule("03") is false and
  // waitRule("01") is true. Statuses 3, 4 and 7 fail for every code.
  auto waitRule = [&](const char *code) { return in(S, {1, 2, 5, 6, 9}) || (S == 0 && x.W != QLatin1String(code)); };
  States st;

  // What the company and its settings show.
  for (const QString &id : {QStringLiteral("M_N_Per_Picker"), kItemOpenOrderCancel, kItemPickerCancel,
                            kItemPickerCancelFee, kItemAutoUpStop})
    st[id].visible = sharer;
  st[QStringLiteral("mnPelmoraAmt1")].visible = x.surchargeCompany;
  st[QStringLiteral("miLotteLmsSend2")].visible = x.returnPickupCompany;
  st[QStringLiteral("M_N_005")].caption = sharer ? QStringLiteral("미렐공유") : QString();
  st[QStringLiteral("M_N_005_1")].caption = QStringLiteral("픽커공유");
  st[QStringLiteral("M_N_005_1")].visible = sharer;
  st[QStringLiteral("nmOpenOrdAutoUp")].visible = sharer;
  // Without the link both items keep their hidden start state, even if a later rule enables them.
  if (x.insungLinked) {
    st[QStringLiteral("M_N_005_2")].visible = x.waitAllInsungCheck;
    st[QStringLiteral("M_N_005_3")].visible = x.waitAllInsungCheck;
  }
  st[QStringLiteral("M_N_004")].visible = false;
  st.enable(QStringLiteral("M_N_004"), false);

  // The rules of the order's state and owner.
  const bool share = waitRule("03") && act && x.sharePermit;
  const bool direct = in(S, {0, 5, 6}) && act && x.forcedDispatchRight;
  // The second condition ignores status and table kind, and the platform pass does not list this
  // item, so an order with platform state 1 keeps it until the up-charge pass clears it.
  st.enable(QStringLiteral("M_N_Per_Picker"), (current && S == 5) || x.kmcProcess == 1);
  // Status 5 is left out of the list on purpose of the reserve test: S 5 with reserve "01" passes,
  // S 5 with reserve "00" does not. For the older tables that reserved case is the only one left,
  // and there act is not asked.
  st.enable(QStringLiteral("M_N_001"),
            current ? (in(S, {0, 1, 2, 4, 6, 9}) || reservedNotDispatched) && act : reservedNotDispatched);
  const bool group = current && waitRule("01") && act && x.groupWaitingGroup;
  // Uses show, so the item disappears when the rule fails, while its neighbours below merely turn
  // grey.
  st.show(QStringLiteral("M_N_002"), group);
  st.enable(QStringLiteral("M_N_003"), current && x.jasa && waitRule("02") && act);
  st.show(QStringLiteral("M_N_006"), current && waitRule("05") && act && x.smallGroupNo > 0);
  st.enable(QStringLiteral("M_N_005"), current && share);
  // The sharing items start from the same share rule and add their own condition: a partner-share
  // class here, the partner permission for the two that follow.
  st.enable(QStringLiteral("M_N_005_1"), current && share && sharer);
  st.enable(QStringLiteral("M_N_005_2"), current && share && x.permitted);
  st.enable(QStringLiteral("M_N_005_3"), current && share && x.permitted);
  st.enable(QStringLiteral("M_N_101"), current && direct);
  st.enable(QStringLiteral("M_N_101H"), current && direct);
  st.enable(QStringLiteral("M_N_201"), current && in(S, {1, 2, 3, 6}));
  st.enable(QStringLiteral("M_N_301"), S == 0 && x.W == QLatin1String("00") && act);
  st.enable(QStringLiteral("M_N_302"), current && S == 1 && any);
  // Current orders need only any, older ones need act. An own order passed to an outside company
  // with S 1 is therefore offered this item on the current table and refused it on the others.
  st.enable(QStringLiteral("M_N_303"), in(S, {1, 2}) && (current ? any : act));
  st.enable(QStringLiteral("M_N_401"), current && in(S, {0, 1, 2, 5, 6, 9}) && ownNotPassed);
  st.enable(QStringLiteral("N2"), x.permitted);
  st.enable(QStringLiteral("N16"), x.permitted);
  if (main) {
    // N2 starts hidden and only the main menu reveals it; its enabled flag was already set from
    // the permission above.
    st[QStringLiteral("N2")].visible = true;
    st.enable(QStringLiteral("N9"), false);
    st.enable(QStringLiteral("M_N_105"), current && in(S, {0, 4, 5, 6, 9}) && act);
    st.enable(QStringLiteral("M_N_104"), current && in(S, {0, 4, 5, 6, 9}) && act);
    st.show(QStringLiteral("M_N_102"), false);
    st.enable(QStringLiteral("M_N_103"), current && in(S, {0, 1, 2, 3, 5, 6, 7, 9}) && act);
    // The conditional binds as current ? (any && car "06") : act. The vehicle counts for current
    // orders only, and a failed re-read leaves car empty, which turns the item off there.
    st.enable(QStringLiteral("MenuItem1"), in(S, {1, 2}) && (current ? any && x.car == QLatin1String("06") : act));
    st.enable(QStringLiteral("M_N_000_1"), current && in(S, {0, 5}) && ownNotPassed);
    st.enable(QStringLiteral("M_N_000"), current && in(S, {0, 5}) && ownNotPassed);
    st.enable(QStringLiteral("M_N_501"), current && S == 5 && ownNotPassed);
    st.enable(QStringLiteral("M_N_502"), x.own);
    // For an older order the item is only disabled and so stays hidden as it started.
    if (current)
      st.show(QStringLiteral("MenuItem2"), true);
    else
      st.enable(QStringLiteral("MenuItem2"), false);
    st.enable(QStringLiteral("M_N_202"), any);
    st.enable(QStringLiteral("M_N_603"), any);
    st.enable(QStringLiteral("M_N_402"), current && S == 1 && any);
    st.enable(QStringLiteral("M_N_403"), current && in(S, {0, 1, 2, 3, 6, 7}) && any);
    st.enable(QStringLiteral("M_N_503"), true);
    st.enable(QStringLiteral("M_N_504"), in(S, {2, 3, 4, 6, 7}) && any);
    st.enable(QStringLiteral("M_N_505"), any);
    st.enable(QStringLiteral("M_N_602"), any);
    st.enable(QStringLiteral("M_N_701"), in(S, {0, 1, 2, 3, 5, 6, 7}) && x.own);
    st.enable(QStringLiteral("M_N_704"), x.passed && in(S, {0, 5}));
    st.enable(QStringLiteral("M_N_706"), current && x.orderTransfer && in(S, {0, 5}) && any);
    // On a platform order the pass below sets these four again, and mnCustAddAmt can come back on
    // there.
    for (const char *id : {"N15", "N3", "mnCustAddAmt", "mnPelmoraAmt1"}) st.enable(QLatin1String(id), !platformRow);
  } else {
    st.enable(QStringLiteral("mnPelmoraAmt1"), !platformRow);
  }

  // The order is on the partner platform.
  if (platformRow) {
    // This pass has to follow the status rules, because it takes back what they granted; the order
    // is now steered through the platform items instead.
    if (main) {
      for (const QString &id : kStatusRun) st.enable(id, false);
      st.disableAll({"M_N_004", "N9",      "N16",     "M_N_105", "M_N_104",   "M_N_101",       "M_N_101H",
                     "M_N_102", "M_N_103", "M_N_301", "M_N_302", "MenuItem1", "M_N_303",       "M_N_000_1",
                     "M_N_000", "M_N_501", "M_N_502", "N15",     "MenuItem2", "M_N_603",       "M_N_402",
                     "M_N_403", "N3",      "M_N_701", "M_N_704", "M_N_706",   "mnPelmoraAmt1", "N2"});
      // The small-group rule may have made this item visible, so disabling it with the rest of
      // kStatusRun would still leave it in the menu.
      st.show(QStringLiteral("M_N_006"), false);
      // Turned on without the ownership test used above: M_N_202 needed any, here the platform
      // record is enough.
      for (const char *id : {"M_N_202", "M_N_503", "M_N_505", "M_N_602"}) st.enable(QLatin1String(id), true);
      // Overrides the earlier disable: platform state 1 brings the item back, state 4 keeps it
      // off.
      st.enable(QStringLiteral("mnCustAddAmt"), x.kmcState != 4);
    } else {
      for (const QString &id : kStatusRun) st.enable(id, false);
      st.disableAll({"N16", "M_N_101", "M_N_301", "M_N_302", "M_N_303", "mnPelmoraAmt1", "N2"});
    }
    // Replaces the earlier answers whatever the status, table kind or owner: M_N_201 is off for S
    // 5 after the status rules and on after this. The two cancel items remain visible to sharing
    // companies only, since enable does not touch visibility.
    for (const QString &id :
         {QStringLiteral("M_N_201"), QStringLiteral("M_N_401"), kItemOpenOrderCancel, kItemPickerCancel})
      st.enable(id, true);
    // The cancel that pays the fee is offered only once the platform record says picked up.
    st.enable(kItemPickerCancelFee, x.kmcPickedUp);
  } else {
    for (const QString &id : {kItemOpenOrderCancel, kItemPickerCancel, kItemPickerCancelFee}) st.enable(id, false);
  }

  // The platform raises the fare by itself: only looking at the order and stopping that are left.
  if (x.kmcAuto == 1) {
    // Works on the finished map and returns it directly, since st is emptied here and the two
    // rules after this block must not run for such an order.
    QHash<QString, BoardItemState> all = st.take();
    const QStringList kept = main ? QStringList{QStringLiteral("M_N_201"), QStringLiteral("M_N_202"),
                                                QStringLiteral("M_N_503"), QStringLiteral("M_N_504")}
                                  : QStringList{QStringLiteral("M_N_201")};
    // Items in kept are not forced on, they just keep their earlier answer: with S 5, M_N_504
    // stays off because its rule did not pass.
    for (auto it = all.begin(); it != all.end(); ++it)
      if (!kept.contains(it.key())) it->enabled = false;
    // Has to come after the loop, which has just disabled this item along with the others.
    all[kItemAutoUpStop].enabled = true;
    if (main) all[QStringLiteral("M_N_006")].visible = false;
    return all;
  }
  // Reached only when no automatic up-charge runs, so there is nothing to stop; starting one needs
  // status 5 and no platform record yet.
  st.enable(kItemAutoUpStop, false);
  st.enable(QStringLiteral("nmOpenOrdAutoUp"), S == 5 && !platformRow);
  return st.take();
}

const QStringList &BoardMenuOrder() { return kItems; }

// Returns a reference into rows, so the list must outlive its use, and it must hold at least one
// record because the fallback takes the first. Numbers are compared as text. An empty focused
// record has no such field and goes straight to the fallback.
const BoardRecord &FocusedRecordOf(const QList<BoardRecord> &rows, const QSqlRecord &focused) {
  const int at = focused.indexOf(QProcessH::f_no.name);
  if (at >= 0) {
    const QString no = focused.value(at).toString();
    for (const BoardRecord &r : rows)
      if (r.value(0).toString() == no) return r;
  }
  return rows.first();
}

// Mixes two moments: status, wait code, owner and reserve come from the board row as displayed,
// the vehicle and the up-charge flag from the re-read. It queries the database for the platform
// record and share class, and may load a settings row, so it is not free to call repeatedly.
PopupInputs GatherPopupInputs(DbConnection &db, const BoardRecord &row, const QSqlRecord &focused,
                              const BoardMenuSettings &settings, const CommandSession &session) {
  PopupInputs x;
  const CompanyScope &companies = session.companies;
  bool numeric = false;
  x.S = row.value(kBoardFieldStatus).toString().trimmed().toInt(&numeric);
  // "05" becomes 5; blank or non-numeric text becomes -1, which no status list contains, so the
  // rules that need a status stay off.
  if (!numeric) x.S = -1;
  x.W = row.value(24).toString().trimmed();
  x.K = row.value(31).toInt();
  const QString icom = row.value(7).toString().trimmed();
  const QString icoms = row.value(8).toString().trimmed();
  x.own = companies.isMember(icom, icoms);
  // Only exactly "00" means not passed; an empty cell counts as passed.
  x.passed = row.value(9).toString().trimmed() != QLatin1String("00");
  // The two parts are joined before trimming, so only outer blanks go. The empty check below keeps
  // an order without a receiving company from matching a blank key.
  const QString kkey = (row.value(18).toString() + row.value(19).toString()).trimmed();
  x.toUs = x.passed && !kkey.isEmpty() && companies.allComKeys.contains(kkey);
  x.reserve = row.value(23).toString().trimmed();
  // A missing column yields an invalid QVariant, which reads as "" or 0, so an empty focused
  // record needs no special handling.
  const auto field = [&focused](const char *name) {
    const int i = focused.indexOf(QLatin1String(name));
    return i < 0 ? QVariant() : focused.value(i);
  };
  x.car = field("f_car").toString().trimmed();
  // When the re-read failed, the board's own cell decides, so the up-charge restrictions are not
  // lost with it.
  x.kmcAuto = focused.isEmpty() ? row.value(36).toInt() : field("f_kmc_auto").toInt();

  const int orderNo = row.value(0).toInt();
  QString kmOrderId;
  x.kmcState = GetKmcOrderState(db, orderNo, kmOrderId, x.kmcPickedUp);
  x.kmcProcess = x.kmcState;  // f_process of the same record
  if (const TCom_Info *own = companies.own()) x.shareClass = GetShareClass(db, own->f_com_no.str());
  x.permitted = true;
  // Without a share class the order counts as permitted. With one, the session's callback must
  // exist and agree; a missing callback means no.
  if (x.shareClass > 0)
    x.permitted = session.partnerPermitted &&
                  session.partnerPermitted(field("f_icom_no").toString().trimmed(),
                                           field("f_icoms_no").toString().trimmed(), x.car, session.user.f_user_ID);

  // The order's company (the "--전체--" entry when it is none of the list).
  int index = companies.indexOf(icom, icoms);
  if (index < 0 || index >= companies.companies.size()) index = 1;
  // Without an entry these inputs keep their false and 0 defaults, which keeps M_N_002, M_N_003
  // and M_N_006 off.
  if (const TCom_Info *c = companies.entry(index)) {
    x.jasa = c->JasaYN;
    x.smallGroupNo = c->f_sGROUP_NO;
    x.groupWaitingGroup = settings.groupWaitingWorkGroups.contains(QString::number(c->f_grp_no));
  }
  if (session.settings && index < session.settings->size()) {
    TCom_Init_Val &v = (*session.settings)[index];
    // Loads on first need into the session's own rows, so later menus can reuse it. The second
    // bound check matters because the fallback index 1 can lie past a list of fewer than two
    // companies.
    if (!v.Loaded && index < companies.companies.size()) LoadCompanyLimits(db, companies.companies[index], v);
    x.sharePermit = v.SharePermitYN;
  }
  x.forcedDispatchRight = session.user.f_x5;
  x.orderTransfer = session.boardSettings.orderTransYN;
  x.waitAllInsungCheck = session.waitAllInsungCheck;
  // From here on the company selected in the view counts, not the order's company used above.
  if (const TCom_Info *c = companies.entry(companies.viewIndex)) {
    const QString selected = c->f_com_no.str();
    x.surchargeCompany = settings.surchargeCompanies.contains(selected);
    // The empty test keeps an unset setting from matching a company whose number is blank.
    x.returnPickupCompany = !settings.returnPickupCompany.isEmpty() && settings.returnPickupCompany == selected;
    x.insungLinked = settings.insungLinkCompanies.contains(selected);
  }
  return x;
}

}  // namespace drav
