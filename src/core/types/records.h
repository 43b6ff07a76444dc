#pragma once
// The plain records the whole client passes around.
//
// Field names follow the database columns where a field mirrors one. Company codes are
// 4 characters, branch codes 3, and a company key is the two run together (MakeComKey).
// Two-character flags read "01" for yes and "00" for no; a bool field is true exactly when
// its column read "01".
#include "core/types/currency.h"
#include "core/types/fixed_string.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

// The 7-character company key: the company code cut to 4 characters followed by the branch
// code cut to 3, exactly as the fixed-width fields of a record store them.
inline QString MakeComKey(const QString &com, const QString &coms) { return com.left(4) + coms.left(3); }

// One database connection profile. Every part is held in the stored-value encoding
// (EncodeStr) and decoded only when a connection is built.
struct TDBRec {
  QString Server;
  QString Port;
  QString Catalog;
  QString User;
  QString Password;
};

// One company of the association (AllCompanies).
struct TAllComInfo {
  int f_grp_no = 0;
  FixedString<4> f_com_no;
  FixedString<3> f_coms_no;
  FixedString<7> ComKey;
  QString f_com_nm;
  QString f_coms_nm;
  QString ComLabel;  // company name, "-", branch name
  QString f_tel;
};

// One company as the client shows it (ComInfoList): element 0 is the own company, element 1
// the "--전체--" entry (role -1), elements 2 and up the member companies in view.
struct TCom_Info {
  int f_grp_no = 0;
  QString GrpName;
  int f_sGROUP_NO = 0;  // 0 when the company is in no small group
  QString SGrpName;
  FixedString<10> f_sWG_code;
  bool HasSWGCode = false;  // f_sWG_code is not empty
  FixedString<4> f_com_no;
  FixedString<3> f_coms_no;
  FixedString<7> ComKey;
  // 0 the association's own row ("0000"/"000"), 1 work-group master, 3 call centre,
  // 4 member company, 5 member whose calls are temporarily transferred to the own company,
  // -1 the "--전체--" entry.
  int ComRole = 0;
  int SGrpRole = 0;  // 1 small-group master, 2 small-group member, 0 none
  QString f_com_nm;
  QString f_coms_nm;
  QString ComLabel;  // company name, "-", branch name
  QString f_tel;
  bool IsCallCenter = false;
  // Company this company's calls are transferred to.
  int CallGrpNo = 0;
  FixedString<4> CallComNo;
  FixedString<3> CallComsNo;
  QString CallComNm;
  QString CallComsNm;
  // Company this company's calls are temporarily transferred to.
  int TmpCallGrpNo = 0;
  FixedString<4> TmpCallComNo;
  FixedString<3> TmpCallComsNo;
  QString TmpCallComNm;
  QString TmpCallComsNm;
  bool DrvVAcntYN = false;  // f_drv_v_acnt_YN: drivers have virtual accounts
  bool Loaded2 = false;     // set together with Loaded
  bool Loaded = false;      // the entry holds a company read from the database
  int ListIndex = 0;        // position of the entry in the list
  bool Shown = false;       // in view for the user (not in the user's hidden list f_con_com_list)
  bool JasaYN = false;      // f_jasa_YN
  bool RoundYN = false;     // f_round_YN
  Currency Balance;         // prepaid balance: f_v_account for a work-group master, else f_com_amount
  int f_sms_cnt = 0;
  int f_allatcard_restamt = 0;
  bool IntAccptYN = false;  // f_int_accpt_yn
  QString f_url;
  int AccountField6 = 0;  // sixth value of the last account-check reply
  int f_acpt_amt = 0;
  int f_login_amt = 0;
  bool MunseoSubal = false;  // f_MunseoSubal: document dispatch in use
  QString f_MunseoSubal_cd;
  int FixedComMark = 0;  // 0 for the fixed companies, else -1
};

// One company's settings row of q_init_val (ComInitVals, parallel to ComInfoList). An entry
// starts unloaded; read it before using any other field.
struct TCom_Init_Val {
  bool Loaded = false;
  int f_com_limit = 0;        // won
  int f_drv_limit_owner = 0;  // driver-balance limit for drivers of the own and member companies, won
  int f_drv_limit = 0;        // driver-balance limit for drivers of other companies, won
  QString f_ban_drv_list;
  int f_com_out_limit = 0;
  int f_share_limit_amt = 0;
  bool SharePermitYN = false;  // f_share_permit_YN
  int f_coupon_peri_limit = 0;
  int f_coupon_amt_limit = 0;
  QString f_sms_txt;
  QString AreaSqlList;              // area codes for SQL: "('11', '12')"
  QString AreaStarList;             // the same codes, each followed by "*"
  QString AreaCodes;                // the same codes run together
  bool DfltAmtUseYN = false;        // f_dflt_amt_use_YN
  bool CallCenterFeeUseYN = false;  // f_callcenter_fee_useYN
  int ShareLimitAmt2 = 0;           // second copy of f_share_limit_amt
  bool UseTimeZoneRateYN = false;   // f_use_TimeZone_rate_YN
  // Start and end times of the three time zones.
  FixedString<5> f_TimeZone1;
  FixedString<5> f_TimeZone2;
  FixedString<5> f_TimeZone3;
  FixedString<5> f_time_zone1_e;
  FixedString<5> f_time_zone2_e;
  FixedString<5> f_time_zone3_e;
  int f_weather_gb = 0;
  int f_rain_cost = 0;
  int f_snow_cost = 0;
  int f_motor_sat = 0;
  int f_motor_sun = 0;
  int f_car_sat = 0;
  int f_car_sun = 0;
  QDateTime f_update_date;
  int f_rate1 = 0;
  int f_rate2 = 0;
  int f_rate3 = 0;
  int f_rapid_rate = 0;
  int f_limit_drvlevel = 0;
  int f_boundry_limit = 0;
  int F_resv_order_auto = 0;  // minutes before a reserved order is released
  // Card-approval company.
  int CardGrpNo = 0;
  QString CardComNo;
  QString CardComsNo;
  // Set to 0 when the settings are read; nothing reads them.
  int Reserved1 = 0;
  int Reserved2 = 0;
  QString f_card_smilepay_id;  // card terminal id; "*" only the card-approval company set, "-" none
  int CardVendorKind = 0;      // 3 "SMARTRO", 4 another vendor, 0 none
  int f_grid_amt_limit = 0;
  // Automatic driver-group selection by vehicle kind.
  bool DrvGroupAutoSel = false;        // motorcycles (f_drv_group_auto_sel)
  bool DrvGroupAutoSelDamas = false;   // small cars (car sub-codes "00", "01")
  bool DrvGroupAutoSelVan = false;     // vans (car sub-code "06")
  bool DrvGroupAutoSelTruck = false;   // other cars and freight
  bool DrvGroupAutoSelSubway = false;  // subway deliveries
  bool DrvGroupAutoSelEtc = false;     // all other vehicle kinds
  int f_drv_group_auto_St_Time = 0;    // start hour
  int f_drv_group_auto_End_Time = 0;   // end hour
};

// The logged-in user (CurUser).
struct TUser_Info {
  int GrpNo = 0;  // work group of the workstation's company
  FixedString<4> ComNo;
  FixedString<3> ComsNo;
  QString f_user_no;
  QString f_user_ID;
  QString f_user_nm;
  QString f_user_PW;
  FixedString<2> f_duty_cd;  // "00" representative, "01" manager, "02" order taker, "03" driver, "05" other
  QString f_19;              // role name of f_duty_cd
  QString f_hp;
  QString f_con_com_list;  // the user's hidden member companies
  // Permission flags q_user.f_x1 .. f_x8; f_x8 allows Excel export.
  bool f_x1 = false;
  bool f_x2 = false;
  bool f_x3 = false;
  bool f_x4 = false;
  bool f_x5 = false;
  bool f_x6 = false;
  bool f_x7 = false;
  bool f_x8 = false;
};

// One driver as the driver look-up returns it.
struct TDriver_Info {
  int f_grp_no = 0;
  FixedString<4> f_com_no;
  FixedString<3> f_coms_no;
  QString ComName;
  QString ComsName;
  int DrvNo = 0;  // 0 when the driver was not found
  QString f_user_ID;
  QString f_user_nm;
  FixedString<2> f_car_cd;
  FixedString<2> f_car_code;
  FixedString<2> f_stat_cd;
  FixedString<2> f_now_cd;
  QString f_hp;
  QString f_pda;
  int f_drv_account = 0;
  FixedString<2> f_settle_YN;
  FixedString<2> f_DirectOrder_Allow;
  int f_sGROUP_NO = 0;
  Currency ComBalance;      // balance of the driver's company
  bool DrvVAcntYN = false;  // virtual-account flag of the driver's company
  QString f_ban_list;
  int ExtNo = 0;     // q_user_ext.f_no
  int DrvLevel = 0;  // f_drv_level - 100
};

// The state of one order as the dispatch checks read it.
struct TOrder_Info {
  int OrderNo = -1;   // f_no; -1 while no order has been read
  int TableKind = 0;  // 0 q_process_h, 1 q_process_hx, 2 archive; set by the caller
  int f_iGrp_No = 0;
  int f_sgroup_no = 0;
  FixedString<4> f_iCom_no;
  FixedString<3> f_icoms_no;
  QString f_icom_nm;
  FixedString<2> f_k_cd;
  FixedString<4> f_kcom_no;
  FixedString<3> f_kcoms_no;
  FixedString<2> f_status;
  QString f_ban_drv_list;
  FixedString<2> f_order_type;
  FixedString<2> f_car;
  FixedString<2> f_car_code;
  int f_DRV_add_amt = 0;
  FixedString<2> f_wait_cd;
  int f_drv_no = 0;  // 0 when the status is "00" or "05"
  int f_per_no = 0;  // driver the order is reserved for (status "00", waiting code "00")
  bool f_reserve = false;
  QString f_last_time;
};

// One row of q_order_history; its date and time are taken when it is written.
struct TOrderHistory {
  int f_order_no = 0;
  int GrpNo = 0;  // not written to the row
  FixedString<4> f_com_no;
  FixedString<3> f_coms_no;
  QString f_com_nm;
  QString f_coms_nm;
  FixedString<4> f_xcom_no;
  FixedString<3> f_xcoms_no;
  int f_drv_no = 0;
  QString f_drv_id;
  QString f_drv_nm;
  QString f_drv_hp;
  QString UserNo;  // the operator's user number; not written to the row
  QString f_user_cd;
  QString f_user;
  QString f_memo;
  QString f_etc;
  FixedString<2> f_cancel_cd;
  QString f_cancel_txt;
  FixedString<2> f_status;
};

// What an order window is opened with: an incoming call, an order opened from a list, or a
// new order.
struct TCallData {
  int CallNo = 0;     // 0 for an order opened from a list
  int OrderNo = 0;    // 0 or less for a new order; the window's save writes the new number here
  int TableKind = 0;  // 0 q_process_h, 1 q_process_hx, 2 archive
  int GrpNo = 0;
  FixedString<4> ComNo;
  FixedString<3> ComsNo;
  QString ComLabel;
  int PassKind = 0;      // 0 not passed, 1 passed on, 2 opened as the receiving company
  bool Foreign = false;  // opened under a company that did not take it in (masked)
  int ViewKind = 0;      // 0 to 4, how the order relates to the operator's companies
  QString CallF2;        // call-line fields
  QString CallerNo;
  QString CallF4;
  QString CallF3;
  QString CallF6;
  bool IsDriverCall = false;  // a driver is calling, or a driver is attached to the order
  int DrvNo = 0;
  bool DesignatedOnly = false;  // the attached driver is designated only, not dispatched
  int CustNo = 0;
  int AskFirst = 0;       // 1: offer the call with the ask-first panel
  QString CallLine;       // the whole call line
  int ComIndex = 0;       // index of the called company in ComInfoList
  int Mode = 0;           // 1 driver call or opened order, 0 customer call
  bool CopyMode = false;  // the new order starts as a copy of another order
  bool CopyFlag = false;  // the copy is an additional order ("추가오더")
  QString AreaSqlList;
  QString AreaStarList;
  int Source = 0;  // 1 caller-ID link or telephony receiver, 0 recent-calls list
};

// Caller-ID server settings (CidServer).
struct TCID_Server {
  int TYPE = 0;  // 0 none, 1 local-network server, 2 server at SERVER_IP, 3 local telephony program
  QString Host;  // host of the server found
  int Port = 0;
  int ReplyPort = 0;   // UDP port of the discovery reply
  FixedString<4> COM;  // caller-ID company code
  // Two state flags of the set-up (1 and 0 for a found server); nothing reads them.
  bool StateFlag1 = false;
  bool StateFlag2 = false;
  QString CidNo;  // name of the caller-ID server
  QString SERVER_IP;
};

// Click-to-call settings (CtiServer, INI section [CTI]).
struct TCTI_Server {
  int Type = 0;
  QString ServerIp;
  int ServerPort = 0;
  QString UserId;
  QString UserPw;
  QString ExtNum;    // the operator's extension
  QString OuterNum;  // the outside-line number
  bool WithCid = false;
};

// One operator online in the messenger (ChatUserList).
struct TChatUserList {
  int GrpNo = 0;
  FixedString<4> ComNo;
  FixedString<3> ComsNo;
  QString Reserved1;  // declared for the record's layout; nothing reads it
  FixedString<10> UserNo;
  FixedString<10> UserId;
  FixedString<20> UserName;
};

// State of the background scheduler (BgndThreadInfo). Null times mean "never", so every
// interval has passed at the first tick.
struct TBgndThreadInfo {
  QString AccountLine;         // request line of the own account check
  QString SecondLine;          // written with the others; the scheduler does not use it
  QString DupLoginLine;        // request line of the duplicate-login check
  QDateTime AccountCheckTime;  // last account check, own or round-robin
  QDateTime OwnCheckTime;      // last own-company check
  QDateTime DupLoginTime;      // last duplicate-login check
  QDateTime StatusLineTime;    // last status-line refresh
  int RoundRobinIndex = 0;     // index in ComInfoList of the member company checked last
  int Reserved1 = 0;           // set to 10 after login; nothing reads it
};

// One delivery receipt as the main window's receipt panel prints it (the shell's BillData).
struct TBillType {
  QString Indate;  // date of the order
  // Origin.
  QString sCustNm;
  QString sNm;
  QString sAddNm;
  QString sTel;
  // Destination.
  QString eCustNm;
  QString eNm;
  QString eAddNm;
  QString eTel;
  QString ftype;  // delivery method
  QString Fcar;   // vehicle
  QString fBox;   // goods size
  QString fPay;   // payment method
  // Supplying company.
  QString fbssno;  // business registration number
  QString fcomnm;
  QString fboss;  // representative
  QString fDrvNm;
  QString ComNo;      // f_icom_no
  QString ComsNo;     // f_icoms_no
  int TableKind = 0;  // 0 current, 1 older, 2 archive
  int f_today_no = 0;
  int OrderNo = 0;
  int faplyamt = 0;      // 기본요금
  int fextamt = 0;       // 할증요금
  int RoundTripAmt = 0;  // 왕복요금, typed on the panel
  int fexpay = 0;        // 탁송요금
  int faddamt = 0;       // 추가요금
  int ftotamt = 0;       // 합계
};

// One geocoded candidate; coordinates in degrees.
struct TGeo {
  int Index = 0;
  QString Title;
  Currency Lng;
  Currency Lat;
};
using TGeoList = QVector<TGeo>;

// The fields of one reply line of a dispatch-server service.
using TSParam = QStringList;

// Result arrays of the geocoding library.
using TDynArrStr = QStringList;

}  // namespace drav
