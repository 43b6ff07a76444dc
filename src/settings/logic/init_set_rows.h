#pragma once
// The company settings row (q_init_val) without the window: its values (colours, sounds, rates,
// times, grade shares), opening it (a company without a row gets one from its template), the two
// checks and the writes of a save (the row, the company's two flags, the copy procedure that
// carries the row down to the companies below), and the rows made for every company without one.
#include "core/db/connection.h"
#include "core/db/record_editor.h"
#include "core/types/records.h"

#include <QColor>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <atomic>
#include <functional>

namespace drav {

// --- values

// A colour as the row keeps it: "%.2x%.2x%.2x" of red, green and blue.
QString ColourHex(const QColor &colour);
// A surcharge that is a per cent below 500 and won from 500 on ("** 500이상이면 '원'").
// A sound as the row keeps it: a bare file name in media/ (no folder part, no "..").
bool IsBareSoundName(const QString &name);
// "hh:mm": five characters, digits in places 1-2 and 4-5, ":" in place 3 (the text trimmed).
bool IsHourMinute(const QString &text);
// The sample of a dispatch SMS shown beside "배차SMS 설정": what a customer of the company reads
// when a driver takes the order.
QString DispatchSmsSample(const QString &companyLabel);
inline const QString kIntStartTimeText =
    QStringLiteral("인터넷 접수 시작시간을 확인하십시오.\r\r** 예 / 오전 9시의 경우 09:00으로 입력하십시오.");
inline const QString kIntEndTimeText =
    QStringLiteral("인터넷 접수 마감시간을 확인하십시오.\r\r** 예 / 오후 5시30분의 경우 17:30으로 입력하십시오.");

// The first six grade shares with a value outside 0..100 made 0, and the seventh: 100 minus
// their sum.
int GradeShareRest(QVector<int> &sixShares);

// The codes of a ban list ("1001,3002"): at most five 4-character company codes.
QStringList BanCodes(const QString &list);
// The list rebuilt from its slots' codes without the slot `slot`: joined by ",", none trailing.
QString BanListWithoutSlot(const QStringList &slotCodes, int slot);
enum class BanAdd { Added, Full, Listed };
inline const QString kBanFullText = QStringLiteral("5개를 초과등록 할 수는 없습니다.");
inline const QString kBanListedText = QStringLiteral("이미 등록 된 회원사 입니다.");
// Appends a code to a list of the slots' codes (after "," when not empty); refused when five
// slots are taken or the code is in one.
BanAdd AddBanCode(const QStringList &slotCodes, const QString &code, QString &list);
// The refusal of "회원사 추가" before the search opens: "" when a slot is free.
QString BanAddRefusal(const QStringList &slotCodes);

// The districts of a region for an empty-vehicle area: q_add_code1's code and district name of the
// rows whose code begins with the region code, by district name; none when they cannot be read.
QVector<QPair<QString, QString>> LoadDistricts(DbConnection &db, const QString &regionCode);

// --- the row

// The settings row as one record part, and the where of one company's row.
RecordEditor InitSetRecord();
QVariantMap InitSetKey(const TCom_Info &company);

// The key ("0000000" form) of the row a company without one copies: none for the association, the
// association's for a work-group manager, the work-group manager's for every other company.
QString SettingsTemplateKey(DbConnection &db, const TCom_Info &company);
// The columns that make a row's card payment (merchant, API key, terminal, approving company and
// its fee): a row made from another company's starts without them.
const QStringList &CardPaymentColumns();
// A new row's values from the template's (column name -> value, as read; empty: keys alone): every
// column copied by name, the card payment left empty (fee 0), the keys the company's.
QVariantMap SettingsRowFromTemplate(const QVariantMap &templ, const TCom_Info &company);

enum class RowRead { Found, Missing, Failed };
// Whether the company has a row (HasSettingsRow); Failed when it could not be read.
RowRead HasSettingsRow(DbConnection &db, const QString &comNo, const QString &comsNo);
// The template row, column name -> value; empty when there is none or it could not be read.
QVariantMap OpenTemplateRow(DbConnection &db, const QString &key);
// Makes the row of a company without one from its template; true when it is stored.
bool CreateSettingsRow(DbConnection &db, const TCom_Info &company);

// What opening the window reads beside the row.
struct InitSetLoaded {
  bool read = false;     // the row was read (made first when missing)
  bool created = false;  // the row was made from its template
  bool grpFeePay = false;
  bool roundYN = false;   // q_company.f_round_YN "01"
  QString feeSplitLabel;  // the fee-split company: company name, "-", branch name
};
// LoadSettings: reads the company's row into `row` (made from its template first when missing)
// and the company's two flags and the fee-split company's name.
InitSetLoaded LoadSettings(DbConnection &db, const TCom_Info &company, RecordEditor &row);
// "company name-branch name" of a company; "" when there is none.
QString CompanyLabelOf(DbConnection &db, const QString &comNo, const QString &comsNo);

// The refusal of a save by the two checks of the grade rules: the seven shares add up to 100 while
// the weekly re-evaluation is on; the income thresholds of grades 2 to 7 fall strictly while the
// bulk recalculation is on. "" when the row may be saved.
QString InitSetSaveRefusal(const RecordEditor &row);
// What a change of `column` in the row being edited sets in turn, as columns and values: choosing
// the call centre's applied fee ("01") turns its base fee on; a change of the SMS choices for all
// customers turns the forced notice off while caller ID is on.
QVector<QPair<const ColumnDef *, QVariant>> InitSetFollowUps(const RecordEditor &row, const QString &column);
inline const QString kShareSumText = QStringLiteral("등급별 시차제한- 인원제한 비율을 100%에 맞게 설정해 주십시요.");
inline const QString kThresholdText = QStringLiteral("등급별 시차제한- 수입기준 금액을 순차적으로 설정해 주십시요.");

// The company's flags the window edits beside its row.
struct CompanyFlags {
  bool roundYN = false;    // "1000 이하 반올림": f_round_YN
  bool grpFeePay = false;  // "징수 함": f_GRP_fee_pay_YN
};

struct InitSetSaved {
  SaveOutcome outcome;
  bool flagsWritten = false;  // the q_company flags (after a stored row)
};
// Saves the row (checked first, stamped with now) and then the company's flags; the row stays
// stored when the flags fail.
InitSetSaved SaveSettingsRow(DbConnection &db, RecordEditor &row, const TCom_Info &company, const CompanyFlags &flags);

// The copy procedure of a saved row's level: 0 every company, 1 its work group, 3 its consigning
// members; none for other levels ("" sql).
struct CopyCall {
  QString sql;
  QVariantList values;
};
CopyCall CopyProcedureCall(int level, const QString &comNo, const QString &comsNo, const Dialect &dialect);
// Runs it; true when it ran or none is due.
bool RunCopyProcedure(DbConnection &db, const TCom_Info &company);

// Rows with their keys alone for every active company (but the association) without a row, of the
// company's work group unless it is the association; the stop flag is looked at between companies.
struct MissingRowsDone {
  int total = 0;    // companies listed
  int done = 0;     // companies looked at
  int created = 0;  // rows made
  bool listed = false;
};
MissingRowsDone CreateMissingRows(DbConnection &db, const TCom_Info &company, const std::atomic<bool> &stop,
                                  const std::function<void(const MissingRowsDone &)> &progress = {});

}  // namespace drav
