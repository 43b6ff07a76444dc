/*
 * Builds the record of a new order, either from defaults or from a copied order, and opens a
 * stored order into the session. A copy takes two steps: OrderCopySource filters the order on
 * screen, and CopiedOrderRecord lays the result over empty columns and resets what a new order
 * must not inherit. ApplyCompanyLimits, FillAccepter and LocateOrderPoints then change a finished
 * record in place. OpenOrderForEdit reads the row, takes the lock and fills the session, using
 * OrderEditable and ConsignOf on the way.
 */
#include "orderentry/logic/order_open.h"

#include "core/address/address_helpers.h"
#include "core/db/query.h"
#include "core/db/tables/order_tables.h"
#include "core/orders/order_lock.h"

namespace drav {

namespace {

// Columns kept of the opened order.
const char *const kSnapshotColumns[] = {
    "f_wait_text", "f_status", "f_per_no", "f_kcom_no", "f_kcoms_no", "f_reserve", "f_drv_no", "f_ex_pay_before",
    "f_money_trans", "f_e_pos", "f_cust_name", "f_s_pos", "f_cust_nm", "f_tot_amt", "f_ex_pay", "f_payment",
    "f_drv_coupone_amt", "f_car_code", "f_car", "f_order_type", "f_s_cust_nm", "f_s_nm", "f_s_addr", "f_s_tel",
    "f_e_cust_nm", "f_e_nm", "f_e_addr", "f_e_tel", "f_s_pos_drv", "f_e_pos_drv", "f_etc", "f_no", "f_calc_type",
    "f_s_address", "f_s_addr_x", "f_e_address", "f_e_addr_x", "f_aply_amt", "f_add_amt", "f_cust_add_amt",
    "f_cust_tot_amt", "f_actual_expenses_type", "f_extra_fares_type",
    // The change stamp the order was opened with: the save writes only over that.
    "f_last_time", "f_last_date"};

// Columns of the order row that the copy buffer does not carry (they start empty in the copy).
const QStringList &ColumnsNotCopied() {
  // A column missing from this list is carried into copies. One that must not be inherited has to
  // be named here or reset in CopiedOrderRecord, as f_coupone is.
  static const QStringList cols = {
      "f_no", "f_xGRP_NO", "f_xcom_no", "f_xcoms_no", "f_in_time", "f_s_time", "f_p_time", "f_e_time", "f_drv_no",
      "f_drv_nm", "f_status", "f_accepter", "f_per_no", "f_cancel_drv_no", "f_today_no", "f_per_drv_reason",
      "f_xcom_nm", "f_drct_user_no", "f_kGRP_NO", "f_kcom_no", "f_kcoms_no", "f_kcom_nm", "f_card_status1",
      "f_card_status2", "f_card_status3", "f_drv_ID", "f_per_ID", "f_sign_p", "f_calc_cnt", "f_drvno_eval",
      "f_e_per_no", "f_e_per_no_charge", "f_e_per_set", "f_credit_amt", "f_card_drv_only", "f_receipt_drv",
      "f_amt_limit_check", "f_calc_type", "f_card_app", "F_SMS_P", "f_insung_sync", "f_share_time", "f_share_none",
      "f_Bank_in_amt", "f_vBankNo", "f_order_memo", "f_track_no", "f_mallName", "f_mallOrdNo", "f_rtnOrdDate",
      "f_call_cnt", "f_track_memo", "f_reason", "f_e_rev_nm", "f_distans", "f_wds_cancel", "f_drv_telnum",
      "f_addcost_txt", "f_extra_amt", "f_e_cust_sms", "f_box_count", "f_kmc_auto", "f_actual_expenses_type",
      "f_extra_fares_type", "f_msg_send_cnt",
      // The change stamp the order was opened with: the save writes only over that.
      "f_last_time", "f_last_date"};
  return cols;
}

// Columns the copy buffer carries empty: the copy gets its own dates and stamp.
const char *const kCopyClearedColumns[] = {"f_last_time", "f_in_date", "f_disp_date", "f_order_time", "f_order_date"};

// Empty or NULL counts as no, since only "01" is a yes.
bool yn01(const OrderRecord &r, const char *col) { return r.str(QLatin1String(col)).trimmed() == QLatin1String("01"); }

// Gives each column an entry with a null value, so the record has the full set of the table's
// columns before any of them is filled.
OrderRecord EmptyRecord(const QStringList &columns) {
  OrderRecord r;
  for (const QString &name : columns) r.setValue(name, QVariant());
  return r;
}

}  // namespace

// Starts from null columns and overwrites them step by step; a column not named below stays null.
// The company's ban list and driver level are not set here but by ApplyCompanyLimits.
OrderRecord NewOrderRecord(const QStringList &columns, const NewOrderContext &c) {
  OrderRecord r = EmptyRecord(columns);
  auto set = [&r](const char *col, const QVariant &v) { r.setValue(QLatin1String(col), v); };
  set("f_custom_callno", c.call.CallerNo);
  set("f_iGRP_NO", c.call.GrpNo);
  set("f_icom_no", c.call.ComNo.str());
  set("f_icoms_no", c.call.ComsNo.str());
  set("f_cust_no", 0);
  set("f_k_cd", QStringLiteral("00"));
  // The default vehicle: its size code and the order permit the drivers' terminals go by.
  const QString car = c.defaultCarCode;
  set("f_car", car);
  set("f_pda_order_permit", QStringLiteral("00"));
  // For the other vehicle codes f_car_code stays null here; DeriveCodeButtons writes "00" into it
  // when it draws the vehicle row.
  if (car == QLatin1String("02") || car == QLatin1String("06") || car == QLatin1String("07"))
    set("f_car_code", QStringLiteral("00"));
  // These lines replace the permit "00" set above. The numbers cross over: vehicle "03" gets
  // permit "04" and vehicle "04" gets "03", the same pairs VehicleButtonClick writes.
  if (car == QLatin1String("03")) set("f_pda_order_permit", QStringLiteral("04"));
  if (car == QLatin1String("04")) set("f_pda_order_permit", QStringLiteral("03"));
  if (car == QLatin1String("06")) set("f_pda_order_permit", QStringLiteral("06"));
  if (car == QLatin1String("07")) set("f_pda_order_permit", QStringLiteral("02"));

  set("f_status", QStringLiteral("05"));
  set("f_car_option", QStringLiteral("00000"));
  set("f_xGRP_NO", 0);
  set("f_drct_user_no", QString());
  set("f_order_date", c.now.date().toString(QStringLiteral("yyyy-MM-dd")));
  set("f_order_time", c.now.time().toString(QStringLiteral("hh:mm")));
  set("f_list_order", QStringLiteral("9"));
  set("f_icom_nm", c.com.ComLabel);
  set("f_icom_tel", c.com.f_tel);
  set("f_sGROUP_NO", c.com.f_sGROUP_NO);
  set("f_sGROUP_NM", c.com.SGrpName);
  // OrderEditable reads f_calc_YN1: while it is "00", an order that reaches status "04" is closed
  // to editing.
  for (const char *col : {"f_calc_YN1", "f_calc_YN2", "f_calc_YN3"}) set(col, QStringLiteral("00"));
  set("f_settle_YN2", QStringLiteral("01"));
  // These columns start as the number 0 rather than null. For the coordinates 0 is also what
  // LocateOrderPoints writes when an address is not found.
  for (const char *col :
       {"f_add_amt",        "f_cust_add_amt", "f_cust_tot_amt", "f_halin_amt", "f_ex_pay_before", "f_apoint_amt",
        "f_susuryoyul",     "f_DRV_add_amt",  "f_credit_amt",   "f_calc_cnt",  "f_cust_group_cd", "f_cust_group_level",
        "f_cust_groups_cd", "f_amount",       "f_coupone",      "f_s_lon",     "f_s_lat",         "f_e_lon",
        "f_e_lat",          "f_lon",          "f_lat",          "f_ext_amt",   "f_discount"})
    set(col, 0);
  set("f_boundary", c.init.f_boundry_limit);
  set("f_cust_group_code", QString());
  for (const char *col : {"f_card_status1", "f_card_status2", "f_card_status3"}) set(col, QStringLiteral("0"));
  // With f_reserve at "00", OpenOrderForEdit clears the reservation date and time of the order
  // when it is opened later.
  for (const char *col : {"f_time_delay_YN", "f_card_drv_only", "f_baecha_alarm", "f_penalty_YN", "f_reserve",
                          "f_drv_group", "f_2way_YN", "f_trans_YN", "f_intran_gubun", "f_rapid_YN", "f_int_YN"})
    set(col, QStringLiteral("00"));
  set("f_will_changetime", QString());
  set("f_checked", QStringLiteral("N"));
  set("f_xxxxx_cd", QString());
  set("f_j_type", QStringLiteral("00"));
  set("f_order_gubun", c.newOrderKind == 0 ? QStringLiteral("00") : QStringLiteral("01"));
  // A call taken for a member company is kept under the own company as well.
  if (c.com.ComRole == 5) {
    set("f_tmp_icom_no", c.own.f_com_no.str());
    set("f_tmp_icoms_no", c.own.f_coms_no.str());
  }
  return r;
}

// Skipped columns are missing from the result instead of being empty in it, so CopiedOrderRecord
// leaves them null unless it sets them itself.
OrderRecord OrderCopySource(const OrderRecord &order) {
  OrderRecord copy;
  const QStringList &skipped = ColumnsNotCopied();
  for (const QString &col : order.columns()) {
    // The comparison ignores case because column names come in mixed spelling, such as F_SMS_P
    // beside f_sign_p.
    if (skipped.contains(col, Qt::CaseInsensitive)) continue;
    copy.setValue(col, order.value(col));
  }
  // Runs after the loop, since f_in_date, f_disp_date, f_order_time and f_order_date are not in
  // the skip list and would otherwise keep the source's values.
  for (const char *c : kCopyClearedColumns) copy.setValue(QLatin1String(c), QString());
  return copy;
}

OrderRecord CopiedOrderRecord(const QStringList &columns, const OrderRecord &copy, const NewOrderContext &c) {
  OrderRecord r = EmptyRecord(columns);
  auto set = [&r](const char *col, const QVariant &v) { r.setValue(QLatin1String(col), v); };
  set("f_custom_callno", c.call.CallerNo);
  // The resets below must stay after this loop. The copy still carries columns such as f_k_cd and
  // f_coupone, and run earlier the resets would be overwritten by the source's values.
  for (const QString &col : copy.columns()) r.setValue(col, copy.value(col));
  set("f_no", 0);
  set("f_today_no", 0);
  set("f_status", QStringLiteral("05"));
  set("f_k_cd", QStringLiteral("00"));
  set("f_kGRP_NO", 0);
  set("f_xGRP_NO", 0);
  set("f_coupone", 0);
  for (const char *col : {"f_card_status1", "f_card_status2", "f_card_status3"}) set(col, QStringLiteral("0"));
  set("f_drct_user_no", QString());
  set("f_vBankNo", QString());
  set("f_Bank_in_amt", 0);
  // Date and time are tested separately, so a copy holding only one of them keeps it and gets the
  // other from now. OrderCopySource empties both, so its copies get the present date and time.
  if (r.str(QProcessH::f_order_date.name).trimmed().isEmpty())
    set("f_order_date", c.now.date().toString(QStringLiteral("yyyy-MM-dd")));
  if (r.str(QProcessH::f_order_time.name).trimmed().isEmpty())
    set("f_order_time", c.now.time().toString(QStringLiteral("hh:mm")));
  return r;
}

// To be called after the record is built: a copied order brings the limits of its source, and
// these values replace them with the present ones of the company.
void ApplyCompanyLimits(OrderRecord &r, const TCom_Init_Val &init) {
  r.setValue(QProcessH::f_ban_drv_list.name, init.f_ban_drv_list);
  r.setValue(QProcessH::f_limit_drvlevel.name, init.f_limit_drvlevel);
  r.setValue(QProcessH::f_boundary.name, init.f_boundry_limit);
}

// The name in f_accepter alone decides. Either all five accepter columns are left as they are or
// the group, company code, user number and name are written together. OrderCopySource drops
// f_accepter, so a copy gets the present operator.
void FillAccepter(OrderRecord &r, const TCom_Info &own, const TUser_Info &user) {
  if (!r.str(QProcessH::f_accepter.name).trimmed().isEmpty()) return;
  r.setValue(QProcessH::f_acpt_GRP_NO.name, own.f_grp_no);
  // Company and branch are joined without a separator: "101" and "01" give "10101".
  r.setValue(QProcessH::f_acpt_com_cd.name, own.f_com_no.str() + own.f_coms_no.str());
  r.setValue(QProcessH::f_acpt_user_no.name, user.f_user_no);
  r.setValue(QProcessH::f_accepter.name, user.f_user_nm);
}

// Status "04" with f_calc_YN1 "00" gives false; "04" with "01" gives true, as does any other
// status.
bool OrderEditable(const OrderRecord &r) {
  return !(r.str(QProcessH::f_status.name).trimmed() == QLatin1String("04") && !yn01(r, "f_calc_YN1"));
}

std::optional<ConsignFields> ConsignOf(const OrderRecord &r) {
  // Both conditions are needed for a consignment: a code other than "00" and a company number. A
  // new or copied order has f_k_cd "00" and so gives nothing here.
  if (r.str(QProcessH::f_k_cd.name).trimmed() == QLatin1String("00") ||
      r.str(QProcessH::f_kcom_no.name).trimmed().isEmpty())
    return std::nullopt;
  ConsignFields k;
  k.f_k_cd = r.str(QProcessH::f_k_cd.name);
  k.f_kGRP_NO = r.toInt(QProcessH::f_kGRP_NO.name);
  k.f_kcom_no = r.str(QProcessH::f_kcom_no.name);
  k.f_kcoms_no = r.str(QProcessH::f_kcoms_no.name);
  // The name is cut to 80 characters; the other fields are taken over whole.
  k.f_kcom_nm = r.str(QProcessH::f_kcom_nm.name).left(80);
  k.f_k_susuryo = r.toInt(QProcessH::f_k_susuryo.name);
  k.f_k_susuryo_drvwo = r.toInt(QProcessH::f_k_susuryo_drvwo.name);
  k.f_k_orderFee_TransYN = r.str(QProcessH::f_k_orderFee_TransYN.name);
  return k;
}

// Takes the values as they stand at the call, so it has to run before the user changes the record.
OrderRecord OpenedSnapshot(const OrderRecord &r) {
  OrderRecord snapshot;
  for (const char *c : kSnapshotColumns) snapshot.setValue(QLatin1String(c), r.value(QLatin1String(c)));
  return snapshot;
}

// The row is read first and the lock taken only when it was found, so a failed open leaves no lock
// to give back. The changes to the row are made on the local record r, which replaces the
// session's order at the very end.
bool OpenOrderForEdit(OrderSession &s, DbConnection &db, DbConnection &lockDb, const OpenOrderInput &in) {
  s.NewOrder = false;
  DbQuery q(db, QStringLiteral("Tframe_S2A1.LoadOrder"));
  // The table name must bring its own blanks, as none stand beside it in the literals. next() runs
  // only after a successful exec.
  if (!q.exec(QStringLiteral("SELECT * FROM") + in.table + QStringLiteral("WHERE f_no = ?"), {in.orderNo}) || !q.next())
    return false;
  OrderRecord r = OrderRecord::fromSqlRecord(RecordFromRow(q.row()));
  // The text limits come from the query's own record, which through SELECT * covers every column
  // of the table.
  s.ColumnLimits = ColumnTextLimits::fromRecord(q.record(), q.dialect());
  s.RowOpen = true;
  LockOrderOpen(lockDb, in.orderNo, in.user.ComNo.str(), in.user.ComsNo.str(), in.user.f_user_no, in.user.f_user_ID,
                in.user.f_user_nm);
  s.LockReleased = false;
  s.CallData.CustNo = r.toInt(QProcessH::f_cust_no.name);

  // Only the record in memory is changed here; the stored address keeps its line breaks until the
  // order is saved.
  QString eaddr = r.str(QProcessH::f_e_address.name);
  eaddr.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  r.setValue(QProcessH::f_e_address.name, eaddr);
  s.Editable = OrderEditable(r);
  s.ConsignSnapshot = ConsignOf(r);
  // For companies outside the list the kept address is empty.
  s.OpenStartAddress = in.keepOpenStartAddressCompanies.contains(r.str(QProcessH::f_icom_no.name).trimmed())
                           ? r.str(QProcessH::f_s_address.name)
                           : QString();
  if (!yn01(r, "f_reserve")) {
    r.setValue(QProcessH::f_resv_date.name, QString());
    r.setValue(QProcessH::f_resv_time.name, QString());
  }
  r.setValue(QProcessH::f_per_ID.name, r.str(QProcessH::f_per_ID.name).trimmed());
  s.order = r;
  return true;
}

// Does nothing without a geocoder or when the status is not "05". Otherwise both points are
// written anew, so earlier coordinates are lost even when the lookup fails.
void LocateOrderPoints(OrderRecord &r, const Geocoder &geocode) {
  if (!geocode || r.str(QProcessH::f_status.name).trimmed() != QLatin1String("05")) return;
  // The letter completes the column names: "s" gives f_s_address, f_s_lat and f_s_lon, "e" those
  // of the arrival.
  for (const char *side : {"s", "e"}) {
    const QString addr = r.str(QStringLiteral("f_%1_address").arg(QLatin1String(side))).trimmed();
    std::optional<std::pair<double, double>> pt;
    if (!addr.isEmpty()) pt = geocode(addr);
    if (!pt) {
      // Second attempt with the shortened address, made only when the full one gave no point.
      const QString cut = SplitAddrAtDong(addr);
      if (!cut.isEmpty()) pt = geocode(cut);
    }
    // The first value of the pair is the latitude and the second the longitude; a geocoder
    // returning them the other way round would swap the columns.
    r.setValue(QStringLiteral("f_%1_lat").arg(QLatin1String(side)), pt ? pt->first : 0.0);
    r.setValue(QStringLiteral("f_%1_lon").arg(QLatin1String(side)), pt ? pt->second : 0.0);
  }
}

}  // namespace drav
