#pragma once
// "데이타패스" (N2, twin N10): the focused order handed to the sibling programs, with a history row
// once the text reached one of them; with the shared-waiting option an order in shared waiting is
// also marked for the partner network's synchronisation. "데이터패스(New)" (N16, twin N17) opens the
// partner subsystem's hand-over form for the order instead.
#include "ordercommands/logic/board/board_command.h"
#include "ordercommands/logic/datapass/data_pass_text.h"
#include "ordercommands/logic/datapass/sibling_sender.h"

namespace drav {

class Geocoding;

// What the data pass works with besides the command's environment: the geocoder of the two
// addresses and the siblings' endpoints.
struct DataPassEnv {
  Geocoding *geo = nullptr;  // none: the stored coordinates
  SiblingEndpoints endpoints;
  // Runs once every endpoint was tried, with how many the text reached (tests wait on it).
  std::function<void(int reached)> finished;
  // When set, the sends end unfinished, and no history row is written, once it is destroyed (the
  // owner of the connection the row is written on). The board's command writes on the session's
  // connection, which lives as long as the program.
  QObject *context = nullptr;
};

// Reads the order (q_process_h for a reservation or an order of today, else q_process_hx), builds
// its 35 fields and sends them to the siblings in turn without waiting; the history row
// "데이타패스" follows once the text reached at least one of them. False when nothing is sent (the
// order unreadable, its vehicle without a class).
bool SendDataPass(const CommandEnv &env, const CommandSubject &subject, const DataPassEnv &pass);

// Sets f_insung_sync of one order while the board waits: 1 when it was set, 9 when the order is
// missing or the database failed (error 13's box then).
int SetInsungSync(const CommandEnv &env, int value, int tableKind, int orderNo);

CommandOutcome N2Click(const CommandEnv &env, const CommandSubject &subject, const DataPassEnv &pass);
// Asks first when the order is in a state other than waiting with a wait text; the hand-over form
// (TfmDatapass) opens through its opener. Failed when no form opened.
CommandOutcome N16Click(const CommandEnv &env, const CommandSubject &subject);

class DataPassCommand : public FocusedOrderCommand {
 public:
  DataPassCommand()
      : FocusedOrderCommand({QStringLiteral("N2"), QStringLiteral("데이타패스"), false, -1, QStringLiteral("N10")},
                            {BoardMenu::Main, BoardMenu::Status}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override;
};

class DataPassNewCommand : public FocusedOrderCommand {
 public:
  DataPassNewCommand()
      : FocusedOrderCommand(
            {QStringLiteral("N16"), QStringLiteral("데이터패스(New)"), false, -1, QStringLiteral("N17")},
            {BoardMenu::Main, BoardMenu::Status}) {}
  CommandOutcome run(const CommandEnv &env, const CommandSubject &subject) override { return N16Click(env, subject); }
};

}  // namespace drav
