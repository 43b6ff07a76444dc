#pragma once
// The customer group tab's two editors over the tab: the group data and the tax-invoice data of the
// tab's group row, one for a root group and one for a family group. The password edit starts empty
// and is written only when typed; Escape does not leave an editor, only "취소" does.
#include "core/db/record_editor.h"
#include "people/logic/customer_groups.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace drav {

class RecordBinding;

class GroupEditorPanel : public QFrame {
  Q_OBJECT
 public:
  GroupEditorPanel(RecordEditor &group, bool root, QWidget *parent);
  const bool root;
  void showRecord();
  // Checks the start day (leaving the field, and on every add): false with the message shown.
  bool checkStartDay();
  // The typed password; emptied; `password` put in when none is typed.
  QString password() const;
  void clearPassword();
  void offerPassword(const QString &password);
  void setSaveEnabled(bool enabled);
  // "관리자 변경".
  void setManagerEnabled(bool enabled);
  void focusField(GroupField field);
  // Where the postcode list opens (in the editor's parent): beside the tax-invoice captions.
  QPoint postcodeAnchor() const;
  QString postcodeText() const;
  void focusPostcode();
  void focusAddress();

 signals:
  void nameEntered();  // Enter in the root editor's name
  void zipEntered();   // Enter in the postcode field
  void saveClicked();
  void cancelClicked();
  void managerClicked();  // "관리자 변경"

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  RecordEditor &group_;
  RecordBinding *binding_ = nullptr;
  QLineEdit *Edit_Name = nullptr, *Edit_Txt = nullptr, *Edit_Code = nullptr, *Edit_PW = nullptr, *Edit_Etc = nullptr,
            *Edit_Mst = nullptr, *Edit_Discount = nullptr, *Edit_StartDay = nullptr, *Edit_MonthTerm = nullptr,
            *Edit_AccDate = nullptr, *Edit_CompanyNm = nullptr, *Edit_BossNm = nullptr, *Edit_Ssno = nullptr,
            *Edit_Upjong = nullptr, *Edit_Uptae = nullptr, *Edit_Zip = nullptr, *Edit_Address = nullptr;
  QComboBox *cb_Payment = nullptr, *cb_Close = nullptr;
  QLabel *lbl_StartDay = nullptr, *lbl_Ssno = nullptr;
  QPushButton *btn_MstChg = nullptr;  // "관리자 변경"
  QPushButton *btn_Save = nullptr, *btn_Cancel = nullptr;
};

}  // namespace drav
