/*
 * Sends ticked orders to other companies, either by copying them to a linked company or by
 * transferring them to a configured one. The button function chooses by LinksOrders: a linking
 * company confirms and runs the copy loop, while another company gets the batch panel. Both loops
 * take the orders one by one, pass over those that do not qualify and return the number of
 * successes. The button reads one shared settings object, which must be loaded before its first
 * use.
 */
#include "ordercommands/logic/board/freight_pass.h"

#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/lookups/customer_lookups.h"
#include "core/orders/order_pass.h"
#include "core/orders/order_row.h"
#include "core/settings.h"
#include "ordercommands/logic/board/command_views.h"

namespace drav {

namespace {

// Positions in a ticked board record, which must follow the board's column order. kColKind is the
// highest, so one size check against it covers all three.
constexpr int kColNo = 0;
constexpr int kColStatus = 10;
constexpr int kColKind = 31;
// The settings name only a company for a transfer, so both targets use this branch number.
const QString kBranch = QStringLiteral("100");

// The size is tested before indexing. A number that cannot be read becomes 0 through toInt() and
// is rejected as well.
bool currentOrder(const BoardRecord &r) {
  return r.size() > kColKind && r[kColKind].toInt() == 0 && r[kColNo].toInt() > 0;
}

// What the link loop reads of an order.
struct LinkSource {
  // docKind holds f_car_code and counts only when car is "07". todayNo and inDate serve to
  // recognise an earlier copy at the receiver.
  QString car, docKind, orderType, todayNo, inDate;
};

bool readSource(DbConnection &db, int orderNo, LinkSource &out) {
  using H = QProcessH;
  // A missing order and a failed query both give false, and the link loop skips either.
  DbQuery q(db, QStringLiteral("XiButton_TransCarClick"));
  if (!q.exec(QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ?")
                  .arg(ColumnList({H::f_car, H::f_car_code, H::f_order_type, H::f_today_no, H::f_in_date}),
                       H::def().table, q.dialect().noLock(), H::f_no.name),
              {orderNo}) ||
      !q.next())
    return false;
  const OrderRow row(q);
  // Filled by position, so this order must match the members of LinkSource.
  out = {row.code(H::f_car), row.code(H::f_car_code), row.code(H::f_order_type), row.code(H::f_today_no),
         row.code(H::f_in_date)};
  return true;
}

// Whether the receiving company holds an order of the same day with the same daily number: the
// copy made before (daily numbers start again every day).
enum class Linked { No, Yes, Unknown };
// Unknown is kept apart from No, so that a failed check does not lead to a second copy of the
// order.
Linked alreadyLinked(DbConnection &db, const QString &comNo, const QString &comsNo, const LinkSource &source) {
  using H = QProcessH;
  DbQuery q(db, QStringLiteral("XiButton_TransCarClick"));
  // %1 serves twice, as the selected column and in the third condition. The bound values follow
  // the order of the conditions, not the marker numbers.
  if (!q.exec(QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ? AND %5 = ? AND %1 = ? AND %6 = ?")
                  .arg(H::f_today_no.name, H::def().table, q.dialect().noLock(), H::f_icom_no.name, H::f_icoms_no.name,
                       H::f_in_date.name),
              {comNo, comsNo, source.todayNo.toInt(), source.inDate}))
    return Linked::Unknown;
  return q.next() ? Linked::Yes : Linked::No;
}

// Where a linking company sends an order: its document-dispatch company, or its first route the
// order matches. False when the order goes nowhere.
struct LinkTarget {
  QString copyKind, comNo, comsNo, name, custNo;
};
bool targetOf(DbConnection &db, const TCom_Info &own, const LinkSource &source, const FreightPassSettings &f,
              LinkTarget &out) {
  const bool documentRun = source.car == QLatin1String("07");
  // A company with this flag never reaches the routes. Its order goes nowhere when the car is not
  // "07", when no company is found for the document kind, or when there is no customer number.
  if (own.MunseoSubal) {
    if (!documentRun) return false;
    const TDocDispatchCompany company =
        FindDocDispatchCompany(db, own.f_com_no.str(), own.f_coms_no.str(), source.docKind);
    if (company.ComNo.trimmed().isEmpty()) return false;
    const QString custNo = GetDocDispatchCustNo(db, company.ComNo, company.ComsNo);
    if (custNo.trimmed().isEmpty()) return false;
    out = {QStringLiteral("13"), company.ComNo, company.ComsNo, company.ComNm, custNo};
    return true;
  }
  // The first match wins, so the order of the rows matters. A route with an empty docKind takes
  // any order of its source company; placed before a route for "03", it also takes the "03"
  // documents.
  for (const LinkRoute &r : f.routes) {
    if (r.sourceKey != own.ComKey.str()) continue;
    if (!r.docKind.isEmpty() && !(documentRun && source.docKind == r.docKind)) continue;
    out = {r.copyKind, r.comNo, r.comsNo, r.label, r.custNo};
    return true;
  }
  return false;
}

}  // namespace

// Trimming makes a blank company number count as not set, which HandOverTickedOrders answers with
// 0.
FreightPassSettings FreightPassSettings::fromSettings(const Settings &s) {
  FreightPassSettings f;
  f.freightComNo = s.text(QStringLiteral("FreightPass/FreightCompany")).trimmed();
  f.freightName = s.text(QStringLiteral("FreightPass/FreightCompanyName")).trimmed();
  f.orderPassComNo = s.text(QStringLiteral("FreightPass/OrderPassCompany")).trimmed();
  f.orderPassName = s.text(QStringLiteral("FreightPass/OrderPassCompanyName")).trimmed();
  f.linkCompanies = s.list(QStringLiteral("FreightPass/LinkCompanies"));
  f.routes = ParseLinkRoutes(s.list(QStringLiteral("FreightPass/LinkRoutes")));
  return f;
}

// Created on the first call and shared by reference. It holds default values until
// LoadFreightPassSettings assigns the loaded ones.
FreightPassSettings &FreightPass() {
  static FreightPassSettings settings;
  return settings;
}

void LoadFreightPassSettings(const Settings &settings) { FreightPass() = FreightPassSettings::fromSettings(settings); }

// A row is seven fields separated by "|", in the order of the LinkRoute members. Empty fields keep
// their place, so a route may leave its docKind blank; a shorter row is dropped and fields past
// the seventh are ignored.
QVector<LinkRoute> ParseLinkRoutes(const QStringList &rows) {
  QVector<LinkRoute> routes;
  for (const QString &row : rows) {
    const QStringList v = row.split(QLatin1Char('|'));
    if (v.size() < 7) continue;
    routes.append({v[0].trimmed(), v[1].trimmed(), v[2].trimmed(), v[3].trimmed(), v[4].trimmed(), v[5].trimmed(),
                   v[6].trimmed()});
  }
  return routes;
}

// Either the company's flag or its key in the list is enough. A listed company without a fitting
// route still counts as linking, but the loop then skips its orders.
bool LinksOrders(const TCom_Info &own, const FreightPassSettings &settings) {
  return own.MunseoSubal || settings.linkCompanies.contains(own.ComKey.str());
}

int LinkTickedOrders(const CommandEnv &env, const CommandSubject &s, const FreightPassSettings &f) {
  const TCom_Info *own = s.companies.own();
  if (!env.db || !own) return 0;
  int copies = 0;
  for (const BoardRecord &r : s.ticked) {
    if (!currentOrder(r)) continue;
    const int orderNo = r[kColNo].toInt();
    // Each order on its own: a failure skips it and the loop goes on.
    LinkSource source;
    if (!readSource(*env.db, orderNo, source)) continue;
    LinkTarget target;
    // The target must be known before the duplicate check, which looks among the receiving
    // company's orders.
    if (!targetOf(*env.db, *own, source, f, target)) continue;
    const Linked linked = alreadyLinked(*env.db, target.comNo, target.comsNo, source);
    if (linked == Linked::Unknown) continue;
    if (linked == Linked::Yes) {
      Tell(env, QStringLiteral("이미 연계된 오더입니다. 오더 No : ") + QString::number(orderNo));
      continue;
    }
    // Only a successful copy is counted, so the result can be lower than the number of ticked
    // orders.
    if (CopyOrder(*env.db, QString::number(orderNo), target.copyKind, target.comNo, target.comsNo, target.name,
                  QString(), target.custNo, source.orderType))
      ++copies;
  }
  return copies;
}

int HandOverTickedOrders(DbConnection &db, const TUser_Info &user, const QList<BoardRecord> &ticked,
                         HandOverTarget target, const FreightPassSettings &f) {
  // The target chooses the company, its name and the last argument of the transfer, which is "06"
  // for freight and a null text otherwise.
  const bool freight = target == HandOverTarget::Freight;
  const QString comNo = freight ? f.freightComNo : f.orderPassComNo;
  const QString name = freight ? f.freightName : f.orderPassName;
  if (comNo.isEmpty()) return 0;
  int count = 0;
  for (const BoardRecord &r : ticked) {
    if (!currentOrder(r)) continue;
    // The status comes from the board record and is also handed to the transfer. Anything but "00"
    // or "05" is passed over without a message.
    const QString status = r[kColStatus].toString().trimmed();
    if (status != QLatin1String("00") && status != QLatin1String("05")) continue;
    if (TransferOrder(db, user, QString::number(r[kColNo].toInt()), QStringLiteral("0"), comNo, kBranch, name, status,
                      freight ? QStringLiteral("06") : QString()))
      ++count;
  }
  return count;
}

CommandOutcome XiButton_TransCarClick(const CommandEnv &env, const CommandSubject &s) {
  const TCom_Info *own = s.companies.own();
  if (!own) return {CommandOutcome::Refused, {}, false, false};
  const int ticked = static_cast<int>(s.ticked.size());
  // The refusal for an empty selection belongs to this branch only; a linking company goes on
  // below.
  if (!LinksOrders(*own, FreightPass())) {
    if (ticked < 1) {
      const QString text = QStringLiteral("직권 인수 인계 하실 오더를 체크하여 선택해 주십시요.");
      Tell(env, text);
      return {CommandOutcome::Refused, text, false, false};
    }
    if (BoardCommandViews *views = CommandViews()) views->OpenBatchHandOverPanel(env, s, FreightPass());
    return {};
  }
  // With nothing ticked the question is left out and the loop has nothing to copy. The count shown
  // is that of the ticked records, including those the loop may skip.
  if (ticked > 0 &&
      !AskYesCancel(env, QStringLiteral("선택하신 %1건의 오더를 퀵서비스로 연계 하시겠습니까?").arg(ticked)))
    return {CommandOutcome::Declined, {}, false, false};
  LinkTickedOrders(env, s, FreightPass());
  return {};
}

}  // namespace drav
