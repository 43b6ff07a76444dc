#pragma once
// "주선사별 DNIS 설정": the dialled numbers of the logged-in call centre and the member (broker)
// company each belongs to, with that company's representative number. The main window's button
// "DNIS설정" opens a new window each time (registered per use, see settings/registration.h); each
// keeps its call centre for its lifetime. A register window of q_cid_dnis (DnisTable); the company
// is chosen in one combo box that fills three columns.
#include "core/ui/window_api.h"
#include "registers/register_window.h"
#include "settings/logic/dnis_rows.h"

#include <QVector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace drav {

class Tfrm_DRAV2_dnisSet : public RegisterWindow, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  Tfrm_DRAV2_dnisSet(QWidget *owner, int grpNo, const QString &comNo, const QString &comsNo);
  ~Tfrm_DRAV2_dnisSet() override;

  QLineEdit *Edit_Dnis = nullptr;     // "DNIS번호"
  QLineEdit *Edit_ComTel = nullptr;   // "대표번호"
  QComboBox *ComboBox_Com = nullptr;  // "주선사코드"
  QPushButton *btn_add = nullptr;     // "추가"
  QPushButton *btn_mod = nullptr;     // "수정"
  QPushButton *btn_del = nullptr;     // "삭제"
  QTableView *Grid_Dnis = nullptr;

  // The rows shown, in grid order.
  QVector<TDnisRow> rows() const;
  const TDnisCentre &centre() const { return centre_; }

  void FormShow() { formShow(); }
  void Grid_DnisClick(int row) { rowClicked(row); }
  void btn_addClick() { addClicked(); }
  void btn_modClick() { changeClicked(); }
  void btn_delClick() { deleteClicked(); }

 protected:
  // Fills the company choice from the company list, then reads the rows.
  void formShow() override;
  void showRowInEdits(int row) override;
  QVariantMap rowFromEdits() const override;
  bool rowSavable(const QVariantMap &values) const override;

 private:
  TDnisCentre centre_;
};

}  // namespace drav
