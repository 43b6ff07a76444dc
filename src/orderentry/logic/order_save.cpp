#include "orderentry/logic/order_save.h"

#include "core/clock.h"
#include "core/codes/code_tables.h"
#include "core/company/balances.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/server_session.h"
#include "core/db/tables/order_tables.h"
#include "core/db/write_action.h"
#include "core/orders/order_numbers.h"
#include "core/text/text_helpers.h"
#include "core/ui/prompt.h"
#include "orderentry/logic/order_distance.h"
#include "orderentry/logic/order_row_rules.h"

#include <QHash>
#include <QLocale>

namespace drav {

namespace {

// Cleared text columns are stored empty, not NULL.
const QString kEmpty = QStringLiteral("");

void Set(OrderRecord &r, const char *column, const QVariant &v) { r.setValue(QLatin1String(column), v); }
bool IsReserved(const OrderRecord &r) { return r.code("f_reserve") == QLatin1String("01"); }
QString Won(qint64 v) { return QLocale(QLocale::English).toString(v); }
QString NowTime() { return Clock::time().toString(QStringLiteral("hh:mm:ss")); }

bool IsAcceptSender(SaveSender s) { return s == SaveSender::Save || s == SaveSender::OPass || s == SaveSender::OTrans; }

SaveCheck Stop(SaveCheck c, const QString &message, SaveFocus focus = SaveFocus::None) {
  if (!message.isEmpty()) ShowInfo(message);
  c.ok = false;
  c.focus = focus;
  return c;
}

}  // namespace

std::optional<SaveSender> SaveSenderOf(const QString &buttonName) {
  static const QHash<QString, SaveSender> senders = {{QStringLiteral("XiButton_Save"), SaveSender::Save},
                                                     {QStringLiteral("XiButton_WJasa"), SaveSender::WJasa},
                                                     {QStringLiteral("XiButton_WGrp"), SaveSender::WGrp},
                                                     {QStringLiteral("XiButton_WAll"), SaveSender::WAll},
                                                     {QStringLiteral("XiButton_WAllNone"), SaveSender::WAllNone},
                                                     {QStringLiteral("XiButton_WSGrp"), SaveSender::WSGrp},
                                                     {QStringLiteral("XiButton_OPass"), SaveSender::OPass},
                                                     {QStringLiteral("XiButton_OTrans"), SaveSender::OTrans}};
  const auto it = senders.find(buttonName);
  if (it == senders.end()) return std::nullopt;
  return *it;
}

void SetListOrder(OrderRecord &r) {
  static const QHash<QString, QString> byStatus = {
      {QStringLiteral("05"), QStringLiteral("0")}, {QStringLiteral("00"), QStringLiteral("1")},
      {QStringLiteral("01"), QStringLiteral("2")}, {QStringLiteral("02"), QStringLiteral("3")},
      {QStringLiteral("03"), QStringLiteral("4")}, {QStringLiteral("07"), QStringLiteral("4")},
      {QStringLiteral("04"), QStringLiteral("6")}};
  const auto it = byStatus.find(r.code("f_status"));
  if (it != byStatus.end()) Set(r, "f_list_order", *it);
  if (IsReserved(r)) Set(r, "f_list_order", QStringLiteral("5"));
}

void QuoteFormulaTexts(OrderRecord &r) {
  for (const char *col : {"f_address", "f_addr_x", "f_etc", "f_spec"})
    if (r.has(QLatin1String(col)) && !r.value(QLatin1String(col)).isNull())
      Set(r, col, QuoteFormulaLead(r.str(QLatin1String(col))));
}

void BuildCustomerSearchKeys(OrderRecord &r) {
  const NameSearchKeys names = MakeNameSearchKeys(r.str(QProcessH::f_cust_nm.name));
  for (int i = 0; i < 9; ++i) r.setValue(QStringLiteral("f_cust_nm_%1").arg(i + 1), names[i]);
  Set(r, "f_cust_name_1", DropFirstChar(r.str(QProcessH::f_cust_name.name)));
  const PhoneSearchKeys tel = SplitPhoneSearchKeys(r.str(QProcessH::f_cust_tel.name));
  Set(r, "f_cust_tel_1", tel.key1);
  Set(r, "f_cust_tel_2", tel.key2);
  const PhoneSearchKeys hp = SplitPhoneSearchKeys(r.str(QProcessH::f_cust_hp.name));
  Set(r, "f_cust_hp_1", hp.key1);
  Set(r, "f_cust_hp_2", hp.key2);
}

SaveCheck CheckOrderContents(DbConnection &db, const OrderRecord &r, const std::function<OrderChange()> &orderChanged) {
  SaveCheck c;
  if (r.toInt(QProcessH::f_cust_no.name) == 0)
    return Stop(c, QStringLiteral("고객 정보가 없습니다."), SaveFocus::CustomerName);
  if (r.code("f_s_dong_cd").isEmpty())
    return Stop(c, QStringLiteral("출발지 코드정보가 없습니다."), SaveFocus::StartDriverText);
  if (r.code("f_e_pos_drv").isEmpty())
    return Stop(c, QStringLiteral("도착지 정보가 없습니다."), SaveFocus::ArrivalDriverText);
  if (r.code("f_e_dong_cd").isEmpty())
    return Stop(c, QStringLiteral("도착지 코드정보가 없습니다."), SaveFocus::ArrivalDriverText);
  if (r.toInt64(QProcessH::f_tot_amt.name) > kMaxOrderTotal)
    return Stop(c, QStringLiteral("오더 금액을 확인하십시오."), SaveFocus::Total);
  if (r.toInt(QProcessH::f_no.name) > 0 && orderChanged) {
    const OrderChange change = orderChanged();
    if (change == OrderChange::Changed) {
      c.lockSaveButtons = true;
      return Stop(c, kOrderChangedText);
    }
    // Not read: nothing is known of a change, and the save buttons stay usable for another try.
    if (change == OrderChange::Unknown) {
      c.unreachable = DatabaseUnreachable();
      return Stop(c, c.unreachable ? QString() : ErrorMessage(7, false));
    }
  }
  if (r.toInt(QProcessH::f_cust_group_cd.name) > 0) {
    const QString pay = r.code("f_payment");
    if (pay == QLatin1String("01") || pay == QLatin1String("03")) {
      bool hasLimit = false;
      const int left =
          GetGroupPayLimit(db, r.code("f_icom_no"), r.code("f_icoms_no"), r.code("f_cust_group_code"), hasLimit);
      if (hasLimit && left - r.toInt64(QProcessH::f_tot_amt.name) < 0 &&
          !AskYesCancel(QStringLiteral("현재 주문은 설정된 신용한도를 초과합니다.\r\r그래도 접수하시겠습니까?")))
        return Stop(c, {});
    }
  }
  c.ok = true;
  return c;
}

SaveCheck PrepareOrderSave(DbConnection &db, OrderRecord &r, const OrderSaveInput &in) {
  SaveCheck c;
  const SaveSender s = in.sender;
  // Checks that need no confirmation.
  if (s == SaveSender::WSGrp && !QStringList{"01", "03", "04"}.contains(r.code("f_payment")))
    return Stop(c, QStringLiteral("픽커 자동업차징은 신용/송금/카드만 가능합니다."));
  if (in.confirmOrderData && in.confirmOrderData()) return Stop(c, {});
  if (in.requestReasonMissing) return Stop(c, QStringLiteral("요청사유를 선택해 주세요"));
  if (in.regionalPricing) {
    if (!(r.toInt64(QProcessH::f_aply_amt.name) > 0 && r.toInt64(QProcessH::f_cust_tot_amt.name) > 0))
      return Stop(c, QStringLiteral("금액을 입력해 주세요"));
    if (!(r.toDouble(QProcessH::f_distans.name) > 0)) return Stop(c, QStringLiteral("거리를 입력해 주세요"));
  }
  if (in.partnerLocked) {
    const QString car = r.code("f_car");
    const QString sub = r.code("f_car_code");
    const bool suits = car == QLatin1String("00") || car == QLatin1String("01") ||
                       (car == QLatin1String("02") && sub >= QLatin1String("00") && sub <= QLatin1String("02")) ||
                       (car == QLatin1String("06") && sub == QLatin1String("00"));
    if (!suits)
      return Stop(
          c, QStringLiteral("픽커공유는 오토바이(짐), 라보,다마스, 1톤만 가능합니다\r운송수단을 다시 선택해 주세요"));
  }
  // Putting a reservation to waiting releases it.
  const bool reserved = IsReserved(r);
  const bool reservedAccept = s == SaveSender::Save && reserved;
  if (s != SaveSender::Save && s != SaveSender::WSGrp && reserved &&
      !AskYesCancel(QStringLiteral("예약된 오더를 배차하면 예약이 해제 됩니다.")))
    return Stop(c, {});
  c.barDisabled = true;

  // The order itself.
  if (r.value(QProcessH::f_add_amt.name).isNull()) Set(r, "f_add_amt", 0);
  if (s != SaveSender::OPass && s != SaveSender::OTrans) {
    const SaveCheck own = CheckOrderContents(db, r, in.orderChanged);
    if (!own.ok) {
      c.lockSaveButtons = own.lockSaveButtons;
      c.unreachable = own.unreachable;
      return Stop(c, {}, own.focus);
    }
  }

  // Search keys, the driver and the direct assignment.
  BuildCustomerSearchKeys(r);
  if (r.code("f_status") == QLatin1String("04")) {
    Set(r, "f_drv_no", QVariant());
    Set(r, "f_drv_ID", kEmpty);
  }
  const bool perIdBlank = r.code("f_per_ID").isEmpty();
  const bool lowDriver = r.toInt(QProcessH::f_drv_no.name) < 100;
  const bool plainSender =
      IsAcceptSender(s) ||
      ((s == SaveSender::WJasa || s == SaveSender::WGrp || s == SaveSender::WAll || s == SaveSender::WAllNone) &&
       perIdBlank);
  if (plainSender) {
    if (!reservedAccept) {
      Set(r, "f_per_no", QVariant());
      Set(r, "f_per_ID", kEmpty);
    }
    Set(r, "f_e_per_set", QVariant());
    if (lowDriver) {
      Set(r, "f_drv_ID", kEmpty);
      if (!reservedAccept) Set(r, "f_drv_nm", kEmpty);
    }
    Set(r, "f_e_per_no", QVariant());
    Set(r, "f_e_per_no_charge", QStringLiteral("0"));
  } else if (lowDriver && perIdBlank) {
    Set(r, "f_e_per_set", QVariant());
    Set(r, "f_drv_no", QVariant());
    Set(r, "f_drv_ID", kEmpty);
    Set(r, "f_e_per_no", QVariant());
    Set(r, "f_e_per_no_charge", QStringLiteral("0"));
  }
  const bool perSet = !r.code("f_per_no").isEmpty() && r.toInt(QProcessH::f_per_no.name) != 0;
  if (perSet && !IsReserved(r)) {
    Set(r, "f_wait_text", QStringLiteral("직권대기"));
    Set(r, "f_wait_cd", QStringLiteral("00"));
    Set(r, "f_status", QStringLiteral("00"));
  } else if (r.code("f_drv_no").isEmpty() || r.toInt(QProcessH::f_drv_no.name) == 0) {
    Set(r, "f_e_per_set", QVariant());
    Set(r, "f_drv_ID", kEmpty);
    Set(r, "f_e_per_no_charge", QStringLiteral("0"));
    if (!reservedAccept) {
      Set(r, "f_xGRP_NO", 0);
      Set(r, "f_xcom_no", kEmpty);
      Set(r, "f_xcoms_no", kEmpty);
    }
    if (QStringList{"00", "01", "02", "03", "07", "06"}.contains(r.code("f_status")))
      Set(r, "f_status", QStringLiteral("05"));
  }

  // Notice flags and reservations.
  Set(r, "F_SMS", in.finishSms ? QStringLiteral("01") : QStringLiteral("00"));
  Set(r, "F_SMS_B", in.dispatchSms ? QStringLiteral("01") : QStringLiteral("00"));
  Set(r, "F_SMS_P", in.pickupSms ? QStringLiteral("01") : QStringLiteral("00"));
  if (IsReserved(r) && (r.code("f_resv_date").isEmpty() || r.code("f_resv_time").isEmpty()))
    return Stop(c, QStringLiteral("예약 날짜와 시간을 확인하십시오."), SaveFocus::ReservationDate);
  if (in.loadedReserved && !IsReserved(r) &&
      !AskYesCancel(QStringLiteral(
          "[알림-서버 프로그램에 의한 정상적인 예약 후 처리가 아닙니다]\r\r선택하신 오더는 예약 오더입니다.\r\r예약 "
          "오더를 "
          "임의 변경하시겠습니까?\r\r-------------------------------------------------------------------\r\r ** 예약 "
          "오더를 임의 변경하면 오더의 날짜가 [오늘/현재시각]으로 변경됩니다.\r\r ** Note / 자동 접수 프로그램이 "
          "처리하지 "
          "못한 예약 오더는\r               서버에 의해 예약 시간 30분 전에 [미배차]상태로\r               자동 "
          "전환됩니다. ")))
    return Stop(c, {});

  // The state by sender.
  if (IsAcceptSender(s)) {
    if (!in.partnerLocked) {
      Set(r, "f_status", QStringLiteral("05"));
      Set(r, "f_wait_cd", kEmpty);
      Set(r, "f_wait_text", QStringLiteral("미배차"));
    }
  } else {
    // The balance of whoever carries the order must exceed the company's limit.
    QString comNo = r.code("f_icom_no"), comsNo = r.code("f_icoms_no");
    const QString kcd = r.code("f_k_cd");
    const bool kcom = !r.code("f_kcom_no").isEmpty();
    if (kcd == QLatin1String("03") && kcom) {
    } else if (kcd != QLatin1String("00") && !kcd.isEmpty() && kcom) {
      comNo = r.code("f_kcom_no");
      comsNo = r.code("f_kcoms_no");
    } else {
      comNo = in.comNo;
      comsNo = in.comsNo;
    }
    const TCom_Init_Val &init = in.companySettings;
    const qint64 balance = GetCompanyBalance(db, comNo, comsNo).toWon();
    if (balance <= init.f_com_limit)
      return Stop(
          c, QStringLiteral("회원사 충전금 부족으로 배차할 수 없습니다.\r\r--- 현재 충전금 시재 : ") + Won(balance));
    const int perNo = r.toInt(QProcessH::f_per_no.name);
    const bool shareCheck = s == SaveSender::WAll || s == SaveSender::WAllNone ||
                            (perNo >= 100 && r.toInt(QProcessH::f_xgrp_no.name) != r.toInt(QProcessH::f_drv_no.name));
    if (shareCheck && init.f_share_limit_amt > 0) {
      const int vaccount = GetGroupVAccount(db, r.str(QProcessH::f_igrp_no.name).trimmed());
      if (vaccount < init.f_share_limit_amt)
        return Stop(c, QStringLiteral("워크그룹 관리사의 결제 잔액(") + Won(vaccount) + QStringLiteral("원)이") +
                           QStringLiteral("\r\r") + QStringLiteral("공유 제한금액 ") + Won(init.f_share_limit_amt) +
                           QStringLiteral("원에 미달되어 공유대기가 불가능합니다.") + QStringLiteral("\r\r") +
                           QStringLiteral("-----------------------------------------------") + QStringLiteral("\r\r") +
                           QStringLiteral("그룹 관리사에 문의 바랍니다."));
    }
    if (r.code("f_status") != QLatin1String("00")) Set(r, "f_w_time", NowTime());
    for (const char *col : {"f_e_time", "f_p_time", "f_s_time", "f_resv_date", "f_resv_time"}) Set(r, col, kEmpty);
    Set(r, "f_reserve", QStringLiteral("00"));
    const bool direct = s != SaveSender::WSGrp;
    if (perNo >= 100 && direct) {
      Set(r, "f_wait_cd", QStringLiteral("00"));
      Set(r, "f_wait_text", QStringLiteral("직권대기"));
      Set(r, "f_status", QStringLiteral("00"));
      Set(r, "f_insung_sync", -1);
    } else {
      Set(r, "f_status", QStringLiteral("00"));
      switch (s) {
        case SaveSender::WJasa:
          Set(r, "f_wait_cd", QStringLiteral("02"));
          Set(r, "f_wait_text", QStringLiteral("자사대기"));
          Set(r, "f_insung_sync", -1);
          break;
        case SaveSender::WGrp:
          Set(r, "f_wait_cd", QStringLiteral("01"));
          Set(r, "f_wait_text", QStringLiteral("그룹대기"));
          Set(r, "f_insung_sync", -1);
          break;
        case SaveSender::WAll: Set(r, "f_insung_sync", -1); [[fallthrough]];
        case SaveSender::WAllNone:
        case SaveSender::WSGrp:
          Set(r, "f_wait_cd", QStringLiteral("03"));
          Set(r, "f_wait_text", QStringLiteral("공유대기"));
          Set(r, "f_share_time", NowTime());
          if (s != SaveSender::WAll) Set(r, "f_share_none", 1);
          if (s == SaveSender::WSGrp) Set(r, "f_kmc_auto", 1);
          break;
        default: break;
      }
    }
    const QString wait = r.code("f_wait_cd");
    if (wait == QLatin1String("01") || wait == QLatin1String("02") || wait == QLatin1String("05")) {
      const QString t = CalcWillChangeTime(wait, in.minGroup, in.minSmallGroup, in.minOwn);
      if (t != QLatin1String("0")) Set(r, "f_will_changetime", t);
    } else if (!r.code("f_will_changetime").isEmpty()) {
      Set(r, "f_will_changetime", QStringLiteral("0"));
    }
    Set(r, "f_cNc_time", NowTime());
    Set(r, "f_time_delay_YN", in.delayControl ? QStringLiteral("01") : QStringLiteral("00"));
  }

  // The pass or transfer target.
  if ((s == SaveSender::OPass || s == SaveSender::OTrans) && in.consign) {
    const ConsignFields &k = *in.consign;
    Set(r, "f_k_cd", k.f_k_cd);
    Set(r, "f_kGRP_NO", k.f_kGRP_NO);
    Set(r, "f_kcom_no", k.f_kcom_no);
    Set(r, "f_kcoms_no", k.f_kcoms_no);
    Set(r, "f_kcom_nm", k.f_kcom_nm);
    Set(r, "f_k_orderFee_TransYN", k.f_k_orderFee_TransYN);
    Set(r, "f_k_susuryo", k.f_k_susuryo);
    Set(r, "f_k_susuryo_drvwo", k.f_k_susuryo_drvwo);
  }

  // Totals, dates and stamps.
  if (in.recalcTotals) in.recalcTotals();
  if (in.tableKind == 0 && !IsReserved(r) && !in.pastOrder) {
    Set(r, "f_in_date", Clock::todayText());
    Set(r, "f_disp_date", Clock::today().toString(QStringLiteral("MM-dd")));
  }
  Set(r, "f_card_drv_only", in.cardTerminal ? QStringLiteral("01") : QStringLiteral("00"));
  RefreshOrderMethod(r);
  SetListOrder(r);
  if (IsReserved(r)) Set(r, "f_wait_text", QStringLiteral("예약"));
  Set(r, "f_last_time", NowTime());
  Set(r, "f_last_date", Clock::todayText());
  if (r.code("f_in_time").isEmpty()) Set(r, "f_in_time", Clock::time().toString(QStringLiteral("hh:mm")));
  if (r.code("f_in_date").isEmpty()) {
    Set(r, "f_in_date", Clock::todayText());
    Set(r, "f_disp_date", Clock::today().toString(QStringLiteral("MM-dd")));
  }
  if (r.code("f_order_time").isEmpty()) Set(r, "f_order_time", NowTime());
  Set(r, "f_cancel_cd", kEmpty);
  Set(r, "f_cancel_txt", kEmpty);

  // The file-number note of a new order.
  if (in.fileNumberNote) {
    Set(r, "f_etc",
        r.str(QProcessH::f_etc.name).trimmed() + QStringLiteral("[파일넘버:") + in.fileNumber.trimmed() +
            QStringLiteral("]") + QStringLiteral("[") + in.goodsKinds.join(QLatin1Char(',')) + QStringLiteral("]"));
  }

  QuoteFormulaTexts(r);

  // A saved order counts as not yet settled.
  Set(r, "f_calc_YN1", QStringLiteral("00"));
  c.savedStatus = r.code("f_status");
  c.ok = true;
  return c;
}

void BindVirtualAccount(DbConnection &db, const OrderRecord &r) {
  const int orderNo = r.toInt(QProcessH::f_no.name);
  if (orderNo <= 0) return;
  const QString account = r.code("f_vBankNo");
  const QString label = QStringLiteral("Tframe_S2A1.BindVirtualAccount");
  if (!account.isEmpty()) {
    if (r.toInt64(QProcessH::f_Bank_in_amt.name) != 0) return;
    ExecSql(db, label,
            QStringLiteral("UPDATE q_vBank_No SET f_OrderNO = ?, f_GRP_NO = ?, f_com_no = ?, f_coms_no = ?, "
                           "f_use_YN = '01' WHERE f_gubun = '02' AND f_new = 1 AND f_acc_no = ? AND "
                           "(f_OrderNO IS NULL OR f_OrderNO = ?)"),
            {orderNo, r.code("f_iGRP_NO"), r.code("f_icom_no"), r.code("f_icoms_no"), account, orderNo});
    return;
  }
  ExecSql(db, label,
          QStringLiteral("UPDATE q_vBank_No SET f_OrderNO = NULL, f_use_YN = '00' WHERE f_gubun = '02' AND f_new = 1 "
                         "AND f_OrderNO = ?"),
          {orderNo});
}

// ---------------------------------------------------------------- posting

namespace {

// The columns written: every column of the record that the order table has, but the key.
QStringList WritableColumns(const OrderRecord &r, const QStringList &tableColumns) {
  QStringList cols;
  for (const QString &c : r.columns())
    if (c.compare(QLatin1String("f_no"), Qt::CaseInsensitive) != 0 && tableColumns.contains(c, Qt::CaseInsensitive))
      cols << c;
  return cols;
}

QString Trimmed(const OrderRecord &r, const char *column) { return r.str(QLatin1String(column)).trimmed(); }

// What a failed INSERT left under the order's number.
enum class StoredOrder {
  Unknown,  // the row could not be read: the INSERT may or may not have been stored
  Absent,   // no row has the number
  Ours,     // the row is this order: same daily number, company, branch and date
  Other,    // the number belongs to another order
};

StoredOrder FindStoredOrder(DbConnection &db, const QString &table, const OrderRecord &r) {
  DbQuery q(db, QStringLiteral("Tframe_S2A1.XiButton_SaveClick"));
  if (!q.exec(QStringLiteral("SELECT f_today_no, f_icom_no, f_icoms_no, f_in_date FROM %1 WHERE f_no = ?").arg(table),
              {r.value(QProcessH::f_no.name)}))
    return StoredOrder::Unknown;
  if (!q.next()) return q.ok() ? StoredOrder::Absent : StoredOrder::Unknown;
  const bool ours = q.toInt(QProcessH::f_today_no.name) == r.toInt(QProcessH::f_today_no.name) &&
                    q.str(QProcessH::f_icom_no.name).trimmed() == Trimmed(r, "f_icom_no") &&
                    q.str(QProcessH::f_icoms_no.name).trimmed() == Trimmed(r, "f_icoms_no") &&
                    q.str(QProcessH::f_in_date.name).trimmed() == Trimmed(r, "f_in_date");
  return ours ? StoredOrder::Ours : StoredOrder::Other;
}

// The change stamp an existing order carries after an UPDATE whose outcome is unknown.
enum class StoredStamp {
  Unknown,  // the row could not be read
  Loaded,   // still the stamp it was opened with: the UPDATE was not stored
  Ours,     // the stamp this save wrote: the UPDATE was stored
  Other,    // someone else changed the order
};

StoredStamp ReadStoredStamp(DbConnection &db, const QString &table, const OrderRecord &r, const PostInput &in) {
  DbQuery q(db, QStringLiteral("Tframe_S2A1.XiButton_SaveClick"));
  if (!q.exec(QStringLiteral("SELECT f_last_date, f_last_time FROM %1 WHERE f_no = ?").arg(table),
              {r.value(QProcessH::f_no.name)}))
    return StoredStamp::Unknown;
  if (!q.next()) return q.ok() ? StoredStamp::Other : StoredStamp::Unknown;
  const QString date = q.str(QProcessH::f_last_date.name).trimmed();
  const QString time = q.str(QProcessH::f_last_time.name).trimmed();
  if (date == in.loadedDate.trimmed() && time == in.loadedTime.trimmed()) return StoredStamp::Loaded;
  // The database stamps its own date when a statement writes the date the row already had.
  const QString ourDate = Trimmed(r, "f_last_date");
  if (time == Trimmed(r, "f_last_time") && (date == ourDate || ourDate == in.loadedDate.trimmed()))
    return StoredStamp::Ours;
  return StoredStamp::Other;
}

// What writing the order row came to.
struct RowWrite {
  bool ok = false;
  int rows = 0;                         // rows the row's statement changed
  DbFailure failure = DbFailure::None;  // of the statement that failed
  QString reason;
};

// Writes the order row, and with statements to go along, the row and those in one transaction:
// a row statement that changes nothing (an UPDATE whose stamp no longer matches) stores nothing
// of them either. A failed statement, the COMMIT included, leaves the outcome to the row's
// read-back, which then tells for all of them.
RowWrite WriteOrderRow(DbConnection &db, const QString &sql, const QVariantList &values,
                       const QList<BoundSql> &alongside) {
  const QString label = QStringLiteral("Tframe_S2A1.XiButton_SaveClick");
  WriteTransaction tx(db, label);
  const bool grouped = !alongside.isEmpty();
  const auto failed = [&] {
    if (grouped) RollBackTransaction(db, label);
    return RowWrite{false, 0, tx.failure(), tx.reason()};
  };
  if (grouped && !tx.exec(db.dialect().beginTransaction())) return failed();
  RowWrite w;
  if (!tx.exec(sql, values, &w.rows)) return failed();
  w.ok = true;
  if (!grouped) return w;
  if (w.rows != 1) {
    RollBackTransaction(db, label);
    return w;
  }
  for (const BoundSql &s : alongside)
    if (!tx.exec(s.sql, s.values)) return failed();
  if (!tx.exec(db.dialect().commitTransaction())) return failed();
  return w;
}

}  // namespace

namespace {
PostResult PostOrderOnce(DbConnection &db, OrderRecord &r, const PostInput &in, QString *refusal);
}  // namespace

HeldOrder LookUpHeldOrder(DbConnection &db, int tableKind, const OrderRecord &r, const QList<qint64> &sessions) {
  if (r.toInt(QProcessH::f_no.name) < 1) return HeldOrder::Absent;
  // The sessions are asked first: a statement carried out before its session ended is seen by the
  // read of the row that follows.
  bool pending = false;
  for (const qint64 session : sessions) {
    if (pending) break;
    switch (ServerSessionState(db, session)) {
      case ServerSession::Gone: break;
      case ServerSession::Present: pending = true; break;
      case ServerSession::Unknown: return HeldOrder::Unknown;
    }
  }
  const QString table = ProcessTableName(tableKind, false, db.dialect()).trimmed();
  switch (FindStoredOrder(db, table, r)) {
    case StoredOrder::Ours: return HeldOrder::Stored;
    case StoredOrder::Absent: return pending ? HeldOrder::Pending : HeldOrder::Absent;
    case StoredOrder::Other: return HeldOrder::Other;
    case StoredOrder::Unknown: break;
  }
  return HeldOrder::Unknown;
}

PostResult PostOrder(DbConnection &db, OrderRecord &r, const PostInput &in, QString *refusal) {
  const bool isNew = in.heldNumbers || r.toInt(QProcessH::f_no.name) < 1;
  const PostResult result = PostOrderOnce(db, r, in, refusal);
  // A refused new order was not stored: the next save takes fresh numbers. (After an outcome left
  // unknown the order keeps them, as its row may be stored under them.)
  if (isNew && result == PostResult::Refused) {
    r.setValue(QProcessH::f_no.name, 0);
    r.setValue(QProcessH::f_today_no.name, 0);
  }
  return result;
}

namespace {

PostResult PostOrderOnce(DbConnection &db, OrderRecord &r, const PostInput &in, QString *refusal) {
  const bool isNew = in.heldNumbers || r.toInt(QProcessH::f_no.name) < 1;
  // The database refused the statement for a reason of its own.
  const auto refused = [refusal](DbFailure failure, const QString &reason) {
    if (failure != DbFailure::Refused) return false;
    if (refusal) *refusal = reason;
    return true;
  };
  QStringList tableColumns;
  // An earlier UPDATE failed without telling whether it was stored.
  bool updateUnknown = false;
  // Failed steps in a row that found the database not answering (no connection, or no reply within
  // the read bound). Two: the save stops, as further attempts would only hold the window longer.
  // Each failed step is counted once; a step that ends the attempt early (no numbers) is counted
  // when the next attempt begins.
  int silentSteps = 0;
  bool counted = false;
  const auto databaseDown = [&silentSteps, &counted] {
    silentSteps = DatabaseUnreachable() ? silentSteps + 1 : 0;
    counted = true;
    return silentSteps >= 2;
  };
  for (int attempt = 0; attempt < in.attempts; ++attempt) {
    if (attempt > 0 && !counted && databaseDown()) return PostResult::Unreachable;
    counted = false;
    if (tableColumns.isEmpty()) {
      DbQuery probe(db, QStringLiteral("Tframe_S2A1.XiButton_SaveClick"));
      if (!probe.exec(QStringLiteral("SELECT * FROM") + ProcessTableName(in.tableKind, true, probe.dialect()) +
                      QStringLiteral("WHERE f_no = -1"))) {
        if (refused(probe.failure(), probe.serverReason().isEmpty() ? probe.errorText() : probe.serverReason()))
          return PostResult::Refused;
        if (databaseDown()) return PostResult::Unreachable;
        continue;
      }
      tableColumns = probe.fieldNames();
    }
    if (isNew && r.toInt(QProcessH::f_no.name) < 1) {
      bool ok = false;
      if (in.pastOrder) {
        // The day's highest daily number plus 2, taken by the server under the day's counter lock.
        const QString date = in.pastDate.toString(Qt::ISODate);
        const int todayNo = in.numbers.nextTodayNoOfDate ? in.numbers.nextTodayNoOfDate(in.comNo, in.comsNo, date) : 0;
        r.setValue(QProcessH::f_today_no.name, todayNo);
        r.setValue(QProcessH::f_in_date.name, date);
        r.setValue(QProcessH::f_in_time.name, in.pastTime.toString(QStringLiteral("hh:mm")));
        ok = todayNo > 0;
      } else {
        const QString today = in.numbers.todayNo ? in.numbers.todayNo(in.comNo, in.comsNo) : QString();
        r.setValue(QProcessH::f_today_no.name, today.toInt(&ok));
      }
      const QString next = in.numbers.nextNo ? in.numbers.nextNo() : QString();
      bool nextOk = false;
      const int no = next.toInt(&nextOk);
      if (!ok || !nextOk || no < 1) continue;  // no numbers: the next attempt takes fresh ones
      r.setValue(QProcessH::f_no.name, no);
    }
    if (in.callCountShown) {
      bool ok = false;
      const int count = r.str(QProcessH::f_call_cnt.name).trimmed().toInt(&ok);
      r.setValue(QProcessH::f_order_memo.name, QStringLiteral("[") + QString::number(ok ? count : 0) +
                                                   QStringLiteral("]") +
                                                   StripCountTag(r.str(QProcessH::f_order_memo.name)));
    }
    r.setValue(QProcessH::f_actual_expenses_type.name, in.realCostKind);
    r.setValue(QProcessH::f_extra_fares_type.name, in.notCostKind);

    const QString table = ProcessTableName(in.tableKind, false, db.dialect()).trimmed();
    const QStringList cols = WritableColumns(r, tableColumns);
    QVariantList values;
    for (const QString &c : cols) values << r.value(c);
    if (isNew) {
      QStringList marks;
      for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
      values.prepend(r.value(QProcessH::f_no.name));
      const QString insert = QStringLiteral("INSERT INTO %1 (f_no, %2) VALUES (?, %3)")
                                 .arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
      // A failed INSERT may have been stored all the same (the reply lost with the connection). Until
      // the row under this number is known to be another order's, the order keeps its numbers: the
      // order number is the table's key, so posting them again can never store the order twice, and
      // a duplicate key on them is this order already stored.
      for (;;) {
        const RowWrite w = WriteOrderRow(db, insert, values, in.alongside ? in.alongside(r) : QList<BoundSql>());
        if (w.ok) return PostResult::Posted;
        if (refused(w.failure, w.reason)) return PostResult::Refused;
        if (w.failure == DbFailure::Connection && in.unanswered) in.unanswered(db.serverSessionId());
        if (databaseDown()) return PostResult::Unreachable;
        const StoredOrder stored = FindStoredOrder(db, table, r);
        if (databaseDown()) return PostResult::Unreachable;
        if (stored == StoredOrder::Ours) return PostResult::Posted;
        if (stored == StoredOrder::Other) break;
        if (++attempt >= in.attempts) return PostResult::Exhausted;
      }
      r.setValue(QProcessH::f_no.name, 0);  // the number is another order's: fresh numbers
      continue;
    }
    // After an UPDATE whose outcome is unknown the row tells: its stamp is still the one the order
    // was opened with (write again), the one this save wrote (stored), or someone else's.
    if (updateUnknown) {
      const StoredStamp stamp = ReadStoredStamp(db, table, r, in);
      if (stamp == StoredStamp::Unknown) {
        if (databaseDown()) return PostResult::Unreachable;
        continue;
      }
      if (stamp == StoredStamp::Ours) return PostResult::Posted;
      if (stamp == StoredStamp::Other) return PostResult::Changed;
    }
    // An existing order is written only while it still carries the stamp it was opened with.
    QStringList sets;
    for (const QString &c : cols) sets << c + QStringLiteral(" = ?");
    values << r.value(QProcessH::f_no.name) << in.loadedDate << in.loadedTime;
    const RowWrite w = WriteOrderRow(db,
                                     QStringLiteral("UPDATE %1 SET %2 WHERE f_no = ? AND COALESCE(f_last_date, '') = ? "
                                                    "AND COALESCE(f_last_time, '') = ?")
                                         .arg(table, sets.join(QStringLiteral(", "))),
                                     values, in.alongside ? in.alongside(r) : QList<BoundSql>());
    if (w.ok) {
      if (w.rows == 1) return PostResult::Posted;
      // An earlier UPDATE whose outcome was unknown may have been carried out only now: the
      // server still ran it while this one waited for the row. Its stamp tells.
      if (updateUnknown && ReadStoredStamp(db, table, r, in) == StoredStamp::Ours) return PostResult::Posted;
      return PostResult::Changed;
    }
    if (refused(w.failure, w.reason)) return PostResult::Refused;
    if (w.failure == DbFailure::Connection && in.unanswered) in.unanswered(db.serverSessionId());
    if (databaseDown()) return PostResult::Unreachable;
    updateUnknown = true;
  }
  return PostResult::Exhausted;
}

}  // namespace

}  // namespace drav
