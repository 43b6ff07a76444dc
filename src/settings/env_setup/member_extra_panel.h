#pragma once
// "기타 추가 정보": the additional settings of one member company over the administration window.
// Its q_company row and a few columns of its settings row, read and written together (one record
// of two parts), with the card method, the merchant key shown masked until it is typed again, and
// the list of possible card merchants ("회원사 검색"). The sections a level may not change stay
// disabled; the card section and the two "그룹 외 이동" sections are the association's.
#include "core/db/db_worker.h"
#include "core/db/record_editor.h"
#include "settings/logic/member_companies.h"

#include <QFrame>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace drav {

class RecordBinding;

class MemberExtraPanel : public QFrame {
  Q_OBJECT
 public:
  MemberExtraPanel(DbJobs &jobs, const EnvSetupUser &user, QWidget *parent);

  // Reads the company's two rows and shows the panel centred over the window; it stays closed
  // when the company has no settings row.
  void openFor(const QString &comNo, const QString &comsNo, const QString &label);
  bool editing() const { return record_.editing(); }
  const RecordEditor &record() const { return record_; }

  void btn_EditClick();   // "수정" / "저장"
  void btn_CloseClick();  // "닫기" / "취소"

 signals:
  void saved();

 private:
  void build();
  void showRecord();
  void applyState();
  void layoutCard();
  void chooseConsignee();

  DbJobs &jobs_;
  EnvSetupUser user_;
  RecordEditor record_;
  RecordBinding *binding_ = nullptr;
  QString comNo_, comsNo_;
  bool keyTyped_ = false;
  QVector<QPair<QWidget *, QString>> fields_;  // each bound widget and its column
  QLabel *lb_Title = nullptr, *lb_NoMonthly = nullptr, *lb_Fee = nullptr;
  QGroupBox *grp_Outside = nullptr, *grp_ShareOutside = nullptr, *grp_Card = nullptr;
  QComboBox *cb_CardMethod = nullptr, *cb_Vendor = nullptr;
  QLineEdit *ed_CardKey = nullptr, *ed_CardFee = nullptr, *ed_Consignee = nullptr;
  QListWidget *lst_Consignee = nullptr;
  QFrame *pan_Consignee = nullptr;
  QPushButton *btn_Edit = nullptr, *btn_Close = nullptr;
};

}  // namespace drav
