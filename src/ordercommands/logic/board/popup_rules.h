#pragma once
// Which items of the board's menus an order offers: one rule over what the menu's opening read of
// the order (its board row, its re-read record, its partner-platform record) and of who looks at it
// (the companies, the user's rights, the settings). PopupMenuStates is a plain function of those
// inputs; GatherPopupInputs reads them.
#include "ordercommands/logic/board/board_command.h"
#include "shell/logic/board/board_command_source.h"

#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace drav {

class DbConnection;

// Per-installation lists of the menus, kept as settings (none by default).
struct BoardMenuSettings {
  QStringList surchargeCompanies;      // [Board] SurchargeMenuCompanies: companies with "할증요금적용"
  QString returnPickupCompany;         // [Board] ReturnPickupCompany: the company with "반품 문자보내기"
  QStringList groupWaitingWorkGroups;  // [Board] GroupWaitingWorkGroups: work groups offered "그룹대기"
  QStringList insungLinkCompanies;     // [Board] InsungLinkCompanies: companies linked to the Insung network
};

// What the rule looks at.
struct PopupInputs {
  int S = -1;           // f_status as a number, -1 when it is none
  QString W;            // f_wait_cd
  int K = 0;            // table kind: 0 current orders, 1 older, 2 archive
  bool own = false;     // the intake company's key is one of AllComKeys
  bool passed = false;  // f_k_cd is not "00"
  bool toUs = false;    // passed, and the receiving company's key is one of AllComKeys
  QString reserve;      // f_reserve of the row
  QString car;          // f_car as re-read (empty when the re-read failed)
  int kmcAuto = 0;      // f_kmc_auto as re-read
  int kmcState = 9;     // GetKmcOrderState: 9 no platform record
  bool kmcPickedUp = false;
  int kmcProcess = 9;                // GetKmcProcess
  int shareClass = 0;                // the own company's partner-share class
  bool permitted = true;             // P: the partner permission of the order
  bool jasa = false;                 // C's f_jasa_YN
  int smallGroupNo = 0;              // C's f_sGROUP_NO
  bool groupWaitingGroup = false;    // C's work group is configured for group waiting
  bool sharePermit = false;          // V's f_share_permit_YN
  bool forcedDispatchRight = false;  // the user's f_x5
  bool orderTransfer = false;        // the board settings' order transfer (f_order_trans_YN "01")
  bool surchargeCompany = false;     // the selected company is a surcharge-menu company
  bool returnPickupCompany = false;  // the selected company is the return-pickup company
  bool insungLinked = false;         // the selected company is linked to the Insung network
  bool waitAllInsungCheck = false;   // IniWaitAllInsungCheck
};

// The state of every item the rule speaks of, by item id (the PopupMenu_Main names; PopupMenu4's
// twins carry the same ids). Status and Main have rules; the other menus get none.
QHash<QString, BoardItemState> PopupMenuStates(BoardMenu menu, const PopupInputs &in);

// Reads the inputs for a board record and its re-read order (focused may be empty: a failed
// re-read; the vehicle then counts as none), for the session's user and companies; the order's
// company's settings row is read into the session's rows when it has not been read yet.
PopupInputs GatherPopupInputs(DbConnection &db, const BoardRecord &row, const QSqlRecord &focused,
                              const BoardMenuSettings &settings, const CommandSession &session);

// Every item of the board's menus in the order PopupMenu_Main shows them.
const QStringList &BoardMenuOrder();

// The board record of the focused order among the rows a menu was opened for: the one of the
// re-read order's number, else the first.
const BoardRecord &FocusedRecordOf(const QList<BoardRecord> &rows, const QSqlRecord &focused);

// Item ids of the partner-platform items without a name of their own in the menus.
inline const QString kItemOpenOrderCancel = QStringLiteral("mnOpenOrdCancel");  // 오픈오더 연동취소
inline const QString kItemPickerCancel = QStringLiteral("mnPickerCancel");  // 픽커오더취소(수수료미지급)
inline const QString kItemPickerCancelFee = QStringLiteral("mnPickerCancelFee");  // 픽커오더취소(수수료지급)
inline const QString kItemAutoUpStop = QStringLiteral("mnOpenOrdAutoUpStop");     // 픽커공유(자동업차징)중단

}  // namespace drav
