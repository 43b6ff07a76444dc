// The save buttons of the order-entry frame: the checks and state of the save, the posting with
// fresh numbers, then the lock, the history, the board and closing the window.
#include "core/clock.h"
#include "core/data/dm1.h"
#include "core/db/query.h"
#include "core/globals.h"
#include "core/orders/order_changed.h"
#include "core/orders/order_lock.h"
#include "core/orders/order_numbers.h"
#include "core/ui/prompt.h"
#include "orderentry/order_entry_env.h"
#include "orderentry/order_frame.h"
#include "orderentry/order_history_text.h"
#include "orderentry/order_save.h"
#include "orderentry/order_window.h"
#include "core/services/services.h"
#include "shell/board/board_settings.h"
#include "shell/startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace drav {

namespace {

const char *const kSaveButtons[] = {"XiButton_Save",    "XiButton_WJasa", "XiButton_WAll",  "XiButton_WAllNone",
                                    "XiButton_WSGrp",   "XiButton_OPass", "XiButton_OTrans"};

bool Listed(const QStringList &companies, const QString &a, const QString &b) {
  return (!a.isEmpty() && companies.contains(a)) || (!b.isEmpty() && companies.contains(b));
}

}  // namespace

void Tframe_S2A1::XiButton_SaveClick(QPushButton *sender) {
  if (!RowOpen || !Host || !sender) return;
  const std::optional<SaveSender> s = SaveSenderOf(sender->objectName());
  if (!s) return;
  TCallData &call = Host->callData();
  OrderRecord &r = ADOQuery_A1;
  const bool full = fullLayoutShown();
  QString selected;
  if (CurComIndex >= 0 && CurComIndex < ComInfoList.size()) selected = ComInfoList[CurComIndex].f_com_no.str();
  const QString orderCom = r.str(QStringLiteral("f_icom_no")).trimmed();

  OrderSaveInput in;
  in.sender = *s;
  in.partnerLocked = PartnerLocked;
  if (auto *reason = w<QComboBox>(QStringLiteral("DBComboBox1")))
    in.requestReasonMissing = Listed(EntryEnv().requestReasonCompanies, selected, orderCom) && reason->isVisible() &&
                              reason->currentText().trimmed().isEmpty();
  in.regionalPricing = Listed(EntryEnv().distance.RegionalPricingCompanies, selected, orderCom);
  in.loadedReserved = ClientDataSet_OrdBack.str(QStringLiteral("f_reserve")).trimmed() == QLatin1String("01");
  in.finishSms = w<QCheckBox>(QStringLiteral("chk_FiNiSH"))->isChecked();
  in.dispatchSms = w<QCheckBox>(QStringLiteral("chk_BAECHA"))->isChecked();
  in.pickupSms = w<QCheckBox>(QStringLiteral("chk_PICK"))->isChecked();
  in.cardTerminal = w<QCheckBox>(QStringLiteral("CheckBox_CardDrv"))->isChecked();
  in.pastOrder = w<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked();
  in.pastDate = w<QDateEdit>(QStringLiteral("DateTimePicker1"))->date();
  in.pastTime = w<QTimeEdit>(QStringLiteral("DateTimePicker2"))->time();
  in.tableKind = Host->TableKind;
  in.comNo = call.ComNo.str();
  in.comsNo = call.ComsNo.str();
  in.comIndex = call.ComIndex;
  in.minGroup = CurBoardSettings.all2GrpMin;
  in.minSmallGroup = CurBoardSettings.jasa2AllMin;
  in.minOwn = CurBoardSettings.jasa2SgMin;
  // The association's settings row, read with the reference data.
  if (DRAV2_m_DM1 && DRAV2_m_DM1->ClientDataSet_InitVal_0000.rowCount() > 0)
    in.delayControl =
        DRAV2_m_DM1->ClientDataSet_InitVal_0000.text(0, QStringLiteral("f_drv_delay_controlYN")).trimmed() ==
        QLatin1String("01");
  if (ConsignSnapshot.present) {
    ConsignFields k;
    k.f_k_cd = ConsignSnapshot.f_k_cd;
    k.f_kGRP_NO = ConsignSnapshot.f_kGRP_NO;
    k.f_kcom_no = ConsignSnapshot.f_kcom_no;
    k.f_kcoms_no = ConsignSnapshot.f_kcoms_no;
    k.f_kcom_nm = ConsignSnapshot.f_kcom_nm;
    k.f_k_susuryo = ConsignSnapshot.f_k_susuryo;
    k.f_k_susuryo_drvwo = ConsignSnapshot.f_k_susuryo_drvwo;
    k.f_k_orderFee_TransYN = ConsignSnapshot.f_k_orderFee_TransYN;
    in.consign = k;
  }
  if (call.OrderNo == 0) {
    const QPair<QString, QString> key(orderCom, r.str(QStringLiteral("f_cust_group_cd")).trimmed());
    in.fileNumberNote = EntryEnv().fileNumberGroups.contains(key);
    in.fileNumber = w<QLineEdit>(QStringLiteral("FlatEdit4"))->text();
    const char *const kinds[5][2] = {{"FlatPanel287", "원/부자재"}, {"FlatPanel288", "서류"}, {"FlatPanel289", "샘플"},
                                     {"FlatPanel290", "스와치"},    {"FlatPanel292", "기타"}};
    for (const auto &k : kinds)
      if (w(QLatin1String(k[0]))->property("code").toInt() == 0) in.goodsKinds << QString::fromUtf8(k[1]);
  }
  if (FrameHooks().confirmOrderData) in.confirmOrderData = [this] { return FrameHooks().confirmOrderData(*this); };
  const QString loadedStatus = ClientDataSet_OrdBack.str(QStringLiteral("f_status")).trimmed();
  const QString loadedTime = ClientDataSet_OrdBack.str(QStringLiteral("f_last_time")).trimmed();
  const QString loadedDate = ClientDataSet_OrdBack.str(QStringLiteral("f_last_date")).trimmed();
  const int tableKind = Host->TableKind;
  in.orderChanged = [this, &r, loadedStatus, loadedTime, loadedDate, tableKind] {
    return IsOrderChanged(lookupDb(), r.toInt(QStringLiteral("f_no")), loadedStatus, loadedTime, loadedDate, false,
                          tableKind);
  };
  in.recalcTotals = [this] { CalcOrderTotals(0); };

  QWidget *bar = w(QStringLiteral("Panel1"));
  const auto lockSaveButtons = [this] {
    for (const char *n : kSaveButtons) w(QLatin1String(n))->setEnabled(false);
  };
  const SaveCheck check = PrepareOrderSave(lookupDb(), r, in);
  if (!check.ok) {
    bar->setEnabled(true);
    if (check.lockSaveButtons) lockSaveButtons();
    QString focus;
    switch (check.focus) {
      case SaveFocus::CustomerName: focus = full ? QStringLiteral("DBEdit_A1") : QStringLiteral("DBEdit_A1C"); break;
      case SaveFocus::StartDriverText: focus = full ? QStringLiteral("DBEdit_B7") : QStringLiteral("DBEdit_B7C"); break;
      case SaveFocus::ArrivalDriverText: focus = full ? QStringLiteral("DBEdit_C7") : QStringLiteral("DBEdit_C7C"); break;
      case SaveFocus::Total: focus = QStringLiteral("DBEdit8"); break;
      case SaveFocus::ReservationDate: focus = QStringLiteral("DBEdit_ResvDate"); break;
      case SaveFocus::None: break;
    }
    ShowRecord();
    if (!focus.isEmpty()) w(focus)->setFocus();
    return;
  }
  bar->setEnabled(false);

  PostInput post;
  post.comNo = in.comNo;
  post.comsNo = in.comsNo;
  post.tableKind = tableKind;
  post.pastOrder = in.pastOrder;
  post.pastDate = in.pastDate;
  post.pastTime = in.pastTime;
  if (QWidget *count = w(QStringLiteral("FlatButton19"))) post.callCountShown = !count->isHidden();
  post.realCostKind = w(QStringLiteral("btnRealCost"))->property("tag").toInt();
  post.notCostKind = w(QStringLiteral("btnNotCost"))->property("tag").toInt();
  post.loadedDate = loadedDate;
  post.loadedTime = loadedTime;
  DbConnection &numbersDb = lookupDb();
  post.numbers.todayNo = [&numbersDb](const QString &com, const QString &coms) {
    return GetTodayOrderNo(numbersDb, com, coms);
  };
  post.numbers.nextNo = [&numbersDb] { return GetNextOrderNo(numbersDb); };
  post.numbers.nextTodayNoOfDate = [&numbersDb](const QString &com, const QString &coms, const QString &date) {
    return GetPastDayOrderNo(numbersDb, com, coms, date);
  };
  const PostResult posted = PostOrder(DRAVDB_Sub1, r, post);
  if (posted != PostResult::Posted) {
    if (posted == PostResult::Unreachable)
      ShowDbConnectFailure();  // the database does not answer: nobody else changed anything
    else
      ShowInfo(posted == PostResult::Changed ? kOrderChangedText : kPostFailedText);
    lockSaveButtons();
    bar->setEnabled(true);
    ShowRecord();
    return;
  }
  r.setModified(false);
  const int orderNo = r.toInt(QStringLiteral("f_no"));
  call.OrderNo = orderNo;
  const bool isNew = Host->NewOrder;

  // The partner platform, the lock, the history and the board.
  if (FrameHooks().orderPosted) FrameHooks().orderPosted(*this, *s);
  UnlockOrderOpen(lookupDb(), orderNo, CurUser.ComNo.str(), CurUser.ComsNo.str(), CurUser.f_user_ID);
  Host->LockReleased = true;
  BindVirtualAccount(DRAVDB_Sub1, r);
  OpenVAccountNo = r.str(QStringLiteral("f_vBankNo"));
  if (Host->CardPay.CardProcessed && !Host->CardPay.CardKey.trimmed().isEmpty())
    ExecSql(DRAVDB_Sub1, QStringLiteral("Tframe_S2A1.XiButton_SaveClick"),
            QStringLiteral("UPDATE q_credit_history_new SET f_order_no = ? WHERE f_tmp_key = ? AND f_com_no = ? AND "
                           "f_coms_no = ?"),
            {orderNo, Host->CardPay.CardKey.trimmed(), r.str(QStringLiteral("f_icom_no")).trimmed(),
             r.str(QStringLiteral("f_icoms_no")).trimmed()});
  OrderHistoryInput history;
  history.tableKind = tableKind;
  WriteOrderHistory(DRAVDB_Sub1, DRAVDB2, ClientDataSet_OrdBack, r, history);
  if (OrderBoardSink *board = Services().orderBoard)
    board->OrderSaved(QString::number(orderNo), check.savedStatus, tableKind, isNew);
  auto *additional = w<QCheckBox>(QStringLiteral("CheckBox9"));
  if (additional->isChecked() && additional->isEnabled()) Host->XiButton6Click(true);
  Host->close();
}

}  // namespace drav
