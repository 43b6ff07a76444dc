#pragma once
// "화물패스" (XiButton_TransCar): the ticked current orders moved to other companies in one step.
// A company running document dispatch, or one listed as a partner-link company, links each ticked
// order by copying it to the company that takes it (CopyOrder); every other company gets the batch
// hand-over panel (FlatPanel40), whose OK hands the ticked undispatched orders over to the freight
// partner or the integrated order-pass company (TransferOrder).
#include "ordercommands/logic/board/board_command.h"

#include <QVector>

namespace drav {

class Settings;

// A partner-link company's destination: where its orders are copied to. With a document kind, only
// document runs (f_car "07") of that kind (f_car_code) take the route; without one, every order.
struct LinkRoute {
  QString sourceKey;  // the linking company's key (company + branch, 7 characters)
  QString docKind;    // f_car_code of a document run; empty: every order
  QString copyKind;   // CopyOrder's copy kind
  QString comNo, comsNo;
  QString label;   // the receiving site's name the copy carries
  QString custNo;  // the receiving customer
};

// Settings FreightPass/...; none shipped: without a freight partner its hand-over row stays away,
// without an order-pass company its row stays hidden, and no company links by routes.
struct FreightPassSettings {
  QString freightComNo, freightName;      // the freight partner, branch "100"
  QString orderPassComNo, orderPassName;  // the integrated order-pass company, branch "100"
  QStringList linkCompanies;              // keys of the partner-link companies
  QVector<LinkRoute> routes;
  static FreightPassSettings fromSettings(const Settings &settings);
};
FreightPassSettings &FreightPass();
void LoadFreightPassSettings(const Settings &settings);

// Routes as the setting lists them (comma-separated), each "source key|document kind|copy kind|
// company|branch|label|customer" (an empty document kind: every order). Rows with fewer fields are
// left out.
QVector<LinkRoute> ParseLinkRoutes(const QStringList &rows);

// Whether the own company links (document dispatch or a partner-link company) rather than hands over.
bool LinksOrders(const TCom_Info &own, const FreightPassSettings &settings);

// The link loop over the ticked rows of the current orders: each order copied to its receiving
// company unless a copy of it is there already ("이미 연계된 오더입니다. 오더 No : "); an order
// without a receiving company is skipped, and so is one whose reading or copy fails. The number of
// copies made.
int LinkTickedOrders(const CommandEnv &env, const CommandSubject &subject, const FreightPassSettings &settings);

enum class HandOverTarget { Freight, OrderPass };
// The batch hand-over: every ticked current order still undispatched or waiting ("00", "05")
// handed over to the target (freight: vehicle orders only, "06"); the number handed over.
int HandOverTickedOrders(DbConnection &db, const TUser_Info &user, const QList<BoardRecord> &ticked,
                         HandOverTarget target, const FreightPassSettings &settings);

// "화물패스".
CommandOutcome XiButton_TransCarClick(const CommandEnv &env, const CommandSubject &subject);

class FreightPassCommand : public BoardCommand {
 public:
  BoardMenuItem item() const override { return {QStringLiteral("XiButton_TransCar"), QStringLiteral("화물패스")}; }
  bool enabledFor(const CommandSubject &) const override { return true; }
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override {
    return XiButton_TransCarClick(env, subject);
  }
};

}  // namespace drav
