#pragma once
// "주선사별 DNIS 설정": the dialled numbers of the logged-in call centre and the member (broker)
// company each belongs to, with that company's representative number. The main window's button
// "DNIS설정" opens a new window each time (registered per use, see settings/registration.h); each
// keeps its call centre for its lifetime.
#include "core/db/connection.h"
#include "settings/dnis/dnis_rows.h"

#include <QVector>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace drav {

class Tfrm_DRAV2_dnisSet : public QWidget {
  Q_OBJECT
 public:
  Tfrm_DRAV2_dnisSet(QWidget *owner, int grpNo, const QString &comNo, const QString &comsNo);
  ~Tfrm_DRAV2_dnisSet() override;

  QLineEdit *Edit_Dnis = nullptr;    // "DNIS번호"
  QLineEdit *Edit_ComTel = nullptr;  // "대표번호"
  QComboBox *ComboBox_Com = nullptr; // "주선사코드"
  QPushButton *btn_add = nullptr;    // "추가"
  QPushButton *btn_mod = nullptr;    // "수정"
  QPushButton *btn_del = nullptr;    // "삭제"
  QTableView *Grid_Dnis = nullptr;

  const QVector<TDnisRow> &rows() const { return rows_; }
  const TDnisCentre &centre() const { return centre_; }
  // The list row in focus, -1 when none.
  int currentRow() const;
  void selectRow(int row);

  void FormShow();
  void Grid_DnisClick(int row);
  void btn_addClick();
  void btn_modClick();
  void btn_delClick();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void loadList();
  void showRows(int selectIdx);

  TDnisCentre centre_;
  DbConnection db_{QStringLiteral("DRAVDB_dnisSet")};
  QStandardItemModel *model_ = nullptr;
  QVector<TDnisRow> rows_;
};

}  // namespace drav
