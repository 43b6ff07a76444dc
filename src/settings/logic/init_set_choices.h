#pragma once
// The settings window's tools that work on other rows than the settings row: the company that
// receives a share of the call-centre fee, the two order-sharing ban lists (their slots and the
// company search), the notice to the branches of a banned company and the customers' SMS choices
// applied at once.
#include "core/db/connection.h"
#include "core/types/records.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

// A company of a pick list.
struct CompanyPick {
  int grpNo = 0;
  QString comNo;
  QString comsNo;
  QString comNm;
  QString comsNm;
  QString tel;
  QString boss;
};

// Whether the fee-split company may be chosen: the own level 0, 1 or 3, or a small-group manager.
bool FeeSplitChoosable(const TCom_Info &own);
// LoadFeeSplitCandidates: the active companies the edited company may give a share to, by its
// level; `ok` false when they could not be read (or the level offers none: an empty list, ok).
QVector<CompanyPick> LoadFeeSplitCandidates(DbConnection &db, const TCom_Info &edited, bool *ok = nullptr);

// One slot of a ban list: code and name ("code:name" shown).
struct BanSlot {
  QString comNo;
  QString comNm;
  QString text() const { return comNo + QLatin1Char(':') + comNm; }
};
// ShowBanList: the active companies whose code is in the list, one slot per code, in code order;
// `ok` false when they could not be read.
QVector<BanSlot> ShowBanList(DbConnection &db, const QString &list, bool *ok = nullptr);

struct BanSearch {
  QString text;
  int ownLevel = 0;
  QString ownKey;     // the logged-in company
  QString editedKey;  // the company whose row is edited
  int editedGrpNo = 0;
};
// A search needs at least three bytes (code page 949).
bool BanSearchLongEnough(const QString &text);
// SearchBanCandidates: a number searches company codes beginning with it over all groups; other
// text the names containing it, within the edited company's group for own levels other than 0
// unless it is longer than five bytes. Active companies only, never "0000", the own or the edited
// company or a work-group manager. The text is bound and matches literally ("%", "_").
QVector<CompanyPick> SearchBanCandidates(DbConnection &db, const BanSearch &search, bool *ok = nullptr);

// The branches of a company (by company code), to which a notice goes.
QVector<CompanyPick> BanNoticeBranches(DbConnection &db, const QString &comNo, bool *ok = nullptr);

struct BanNotice {
  QString title;
  QString text;
  QString fromKey;    // the edited row's company and branch codes
  QString fromLabel;  // the edited company's label
  QString userId;
  QString userName;
};
inline const QString kNoticeNoTitleText = QStringLiteral("제목을 입력하십시오.");
inline const QString kNoticeNoTextText = QStringLiteral("내용을 입력하십시오.");
inline const QString kNoticeSentText = QStringLiteral("공지 전송을 완료하였습니다.");
inline const QString kNoticeFailedText = QStringLiteral("공지 전송에 실패하였습니다.");
// The refusal of a notice without a title or a text; "" when it may go.
QString BanNoticeRefusal(const BanNotice &notice);
// The notice's text: the typed text, CR LF, "**** from [" key "] " label " / " and now.
QString BanNoticeText(const BanNotice &notice);
// PostNotice: one q_vacant_h row per branch (f_coms_no the branch code and "-", kind "06"),
// numbered from the locked counter before the first try, all in one write action; true when stored.
bool PostNotice(DbConnection &db, const BanNotice &notice, const QVector<CompanyPick> &branches);

// "지금일괄적용": the customers of the company take the row's dispatch and completion SMS choices.
inline const QString kSmsApplyQuestion =
    QStringLiteral("모든 고객에게 배차,픽업,완료 SMS에 대한 선택을\r\r일괄적용 하시겠습니까?");
inline const QString kSmsDispatchFailedText = QStringLiteral("배차 SMS 일괄적용 실패");
inline const QString kSmsFinishFailedText = QStringLiteral("완료 SMS 일괄적용 실패");
inline const QString kSmsAppliedText = QStringLiteral("일괄적용 작업이 완료됐습니다.");
struct SmsApplied {
  bool dispatch = false;
  bool finish = false;
};
SmsApplied ApplySmsChoices(DbConnection &db, const QString &comNo, const QString &comsNo, bool dispatchSms,
                           bool finishSms);

}  // namespace drav
