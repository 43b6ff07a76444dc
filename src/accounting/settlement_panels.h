#pragma once
// The settlement window's own overlay panels: the loading cover pan_cover ("데이터를 읽어오는
// 중입니다...", the step or row count, "취소") and the member-company summary pan_com_info
// (" 접수사 요약 정보").
#include "accounting/logic/member_company_info.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace drav {

class SettlementCover : public QFrame {
  Q_OBJECT
 public:
  explicit SettlementCover(QWidget *parent);
  // The step under way or the rows read so far.
  void setStep(const QString &text);
  // Shown in the middle of the window, above everything, with an empty step.
  void showCentred();

 signals:
  void cancelClicked();

 private:
  QLabel *lbl_CoverStep = nullptr;
  QPushButton *btnCoverCancel = nullptr;  // "취소"
};

class MemberCompanyInfoPanel : public QFrame {
  Q_OBJECT
 public:
  explicit MemberCompanyInfoPanel(QWidget *parent);
  void fill(const MemberCompanyInfo &info);

 signals:
  void closeClicked();

 private:
  QLabel *lbl_ComName = nullptr;  // "회사명"
  QLabel *lbl_Area = nullptr;     // "지역"
  QLabel *lbl_Boss = nullptr;     // "대표"
  QLabel *lbl_Tel = nullptr;      // "전화번호"
  QLabel *lbl_Fax = nullptr;      // "FAX"
  QLabel *lbl_Url = nullptr;      // "URL"
};

}  // namespace drav
