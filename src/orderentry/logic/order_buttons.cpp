/*
 * Decides by rule which controls of the order frame are on or off, and which notice is shown,
 * without touching a widget. The caller's input picks one branch by view kind and pass kind, and
 * each branch fills a map from object name to state. A name missing from the map means the table
 * makes no statement about it, which differs from false. The lock lists are separate and hold only
 * names.
 */
#include "orderentry/logic/order_buttons.h"

namespace drav {

namespace {

// Writes into the shared map, so a later call for the same name replaces the earlier state.
void set(OrderButtonStates &s, std::initializer_list<const char *> names, bool on) {
  for (const char *n : names) s.enabled[QLatin1String(n)] = on;
}

// The save button and the share buttons as the operator's permissions allow them.
void saveAndShare(OrderButtonStates &s, const OrderButtonInput &in, bool statusNew) {
  set(s, {"XiButton_Save"}, in.editable);
  set(s, {"XiButton_WJasa"}, in.jasaPermitted && in.editable);
  set(s, {"XiButton_WAll"}, in.sharePermitted && in.editable);
  set(s, {"XiButton_WAllNone"}, in.sharePermitted && in.editable && in.shareClass);
  set(s, {"XiButton_WSGrp"}, in.wsGrpVisible && statusNew);
}

void alert(OrderButtonStates &s, const QString &text) {
  s.alertSet = true;
  s.alertVisible = true;
  s.alertText = text;
}

}  // namespace

// View kinds 0 and 3 share a branch and differ only in the notice; kinds 1 and 4 also need pass
// kind 1 or 2. With pass kind 0, for instance, they get an empty map and alertSet stays false.
OrderButtonStates OrderButtonTable(const OrderButtonInput &in) {
  OrderButtonStates s;
  // This flag only affects XiButton_WSGrp, which needs the status as well as being shown.
  const bool statusNew = in.status.trimmed() == QLatin1String("05");
  if (in.viewKind == 0 || in.viewKind == 3) {
    // With a driver attached only the cancel and SaveD buttons get a state; the save, share and
    // passing buttons are left out of the map.
    if (in.driverAttached) {
      set(s, {"XiButton_OCancel", "XiButton_SaveD"}, in.kmcAuto != 1);
    } else {
      saveAndShare(s, in, statusNew);
      set(s, {"XiButton_OPass", "XiButton_OTrans"}, in.editable);
    }
    if (in.viewKind == 3) {
      alert(s, QStringLiteral("콜센타내위탁오더: ") + in.icomNm.trimmed() + QStringLiteral("->") + in.kcomNm.trimmed());
    } else {
      // alertSet with alertVisible false asks for the notice to be hidden, while alertSet false
      // leaves it alone.
      s.alertSet = true;
      s.alertVisible = false;
    }
  } else if (in.viewKind == 2) {
    set(s, {"XiButton_OCancel", "XiButton_SaveD"}, in.kmcAuto != 1 && !in.foreign);
  } else if ((in.viewKind == 1 || in.viewKind == 4) && in.passKind == 1) {
    // Here cancelling is off with a driver attached, and without one only the plain save can be
    // on, since the share and passing buttons are all switched off.
    if (in.driverAttached) {
      set(s, {"XiButton_OCancel"}, false);
      set(s, {"XiButton_SaveD"}, true);
    } else {
      set(s, {"XiButton_Save"}, in.editable);
      set(s,
          {"XiButton_WJasa", "XiButton_WAll", "XiButton_WAllNone", "XiButton_WSGrp", "XiButton_OPass",
           "XiButton_OTrans"},
          false);
    }
    set(s, {"pan_ACPT1xx", "pan_ACPT2xx", "pan_ACPT3xx", "pan_Choice", "FlatPanel_comment", "pan_amt_choice"}, true);
    set(s, {"pan_opt_ord", "pan_ext_choice", "pan_SMS_option", "CheckBox_Reserve"}, false);
    // Names the receiving side, in the form "phone(name/company-branch)".
    alert(s, QStringLiteral("위탁오더:") + in.receivingTel + QStringLiteral("(") + in.kcomNm.trimmed() +
                 QStringLiteral("/") + in.kcomNo + QStringLiteral("-") + in.kcomsNo + QStringLiteral(")"));
  } else if ((in.viewKind == 1 || in.viewKind == 4) && in.passKind == 2) {
    // The driver case matches pass kind 1, but without a driver the share buttons follow the
    // permissions instead of being switched off.
    if (in.driverAttached) {
      set(s, {"XiButton_OCancel"}, false);
      set(s, {"XiButton_SaveD"}, true);
    } else {
      saveAndShare(s, in, statusNew);
      set(s, {"XiButton_OPass", "XiButton_OTrans"}, false);
    }
    set(s, {"pan_ACPT1xx", "pan_ACPT2xx", "pan_ACPT3xx", "pan_Choice"}, false);
    set(s, {"pan_opt_ord", "pan_ext_choice", "FlatPanel_comment", "pan_amt_choice"}, true);
    set(s, {"CheckBox9", "pan_SMS_option", "XiButton21", "XiButton6", "CheckBox_Reserve"}, false);
    // Same form as for pass kind 1, but built from the taking company's phone, name and numbers.
    alert(s, QStringLiteral("위탁받은오더:") + in.takingTel + QStringLiteral("(") + in.icomNm.trimmed() +
                 QStringLiteral("/") + in.icomNo + QStringLiteral("-") + in.icomsNo + QStringLiteral(")"));
  }
  return s;
}

// Any value other than 1 gives the second, wider list, which also locks the new and save buttons
// and whole panels. The three static lists are built once and shared by both results.
QStringList PartnerLockList(int list) {
  static const QStringList common = {"XiButton_WJasa",  "XiButton_WAll",  "XiButton_WAllNone", "XiButton_OPass",
                                     "XiButton_OTrans", "XiButton_WSGrp", "FlatButton3"};
  static const QStringList orderer = {
      "btnOrderJuso", "DBEdit_A1",    "DBEdit_A2",         "DBEdit_A3",    "DBEdit_A4",    "DBEdit_A5",
      "DBEdit_A6",    "DBEdit_A7",    "DBLookupComboBox1", "DBMemo_A1",    "DBMemo_A2",    "DBMemo_A4",
      "FlatButton10", "FlatButton32", "FlatButton36",      "FlatButton37", "FlatButton77", "FlatPanel_A11",
      "FlatPanel_A8", "FlatPanel_A9", "FlatPanel43"};
  static const QStringList options = {
      "FlatButton7",        "FB203",     "FB207",   "DBEdit6",  "btn_DRV", "Edit1",  "XiButton3", "FlatButton33",
      "DBLookupComboBox12", "XiButton1", "DBEdit4", "DBEdit87", "FC_101",  "FB207A", "FB206",     "FB103",
      "CheckBox9"};
  // A copy, so the names added below do not end up in the shared static list.
  QStringList names = common;
  if (list == 1) {
    names << orderer << options << QStringLiteral("DBEdit9") << QStringLiteral("DBEdit10")
          << QStringLiteral("FlatButton24");
  } else {
    names << QStringLiteral("XiButton_New") << QStringLiteral("Panel1xx") << QStringLiteral("XiButton_NewD")
          << QStringLiteral("XiButton_Save") << QStringLiteral("XiButton_SaveD") << orderer
          << QStringLiteral("pan_opt_ord") << QStringLiteral("pan_ext_choice") << options
          << QStringLiteral("pan_DRV_name_disp") << QStringLiteral("FlatButton24");
  }
  return names;
}

}  // namespace drav
