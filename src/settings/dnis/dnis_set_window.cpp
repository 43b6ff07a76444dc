/*
 * Fits the DNIS table into the register window by adding one company choice that stands for three
 * columns. The base does the reading and writing and calls the overrides here: formShow fills the
 * choices before the rows are read, showRowInEdits finds the company of a row, and rowFromEdits
 * and rowSavable turn the edits into values and test them. Parsing and length rules are left to
 * the functions of dnis_rows.
 */
#include "settings/dnis/dnis_set_window.h"

#include "core/app_context.h"
#include "core/db/tables/call_tables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace drav {

Tfrm_DRAV2_dnisSet::Tfrm_DRAV2_dnisSet(QWidget *owner, int grpNo, const QString &comNo, const QString &comsNo)
    : RegisterWindow(owner, DnisTable(), DnisScope({grpNo, comNo, comsNo}), QStringLiteral("DRAVDB_dnisSet"),
                     QStringLiteral("Tfrm_DRAV2_dnisSet")),
      centre_{grpNo, comNo, comsNo} {
  setObjectName(QStringLiteral("frm_DRAV2_dnisSet"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("주선사별 DNIS 설정"));
  resize(560, 420);

  Edit_Dnis = new QLineEdit(this);
  Edit_Dnis->setObjectName(QStringLiteral("Edit_Dnis"));
  bindEdit(QStringLiteral("DNIS번호"), Edit_Dnis, QCidDnis::f_dnis_num);
  Edit_ComTel = new QLineEdit(this);
  Edit_ComTel->setObjectName(QStringLiteral("Edit_ComTel"));
  bindEdit(QStringLiteral("대표번호"), Edit_ComTel, QCidDnis::f_com_telnum);
  ComboBox_Com = new QComboBox(this);
  ComboBox_Com->setObjectName(QStringLiteral("ComboBox_Com"));
  ComboBox_Com->setEditable(true);
  // Typed text stays usable as a choice but is not added to the list when Enter is pressed.
  ComboBox_Com->setInsertPolicy(QComboBox::NoInsert);
  // Placed with addEdit and not bound, since bindEdit ties an edit to one column and this one
  // holds company, sub-number and name. showRowInEdits and rowFromEdits therefore handle it
  // themselves.
  addEdit(QStringLiteral("주선사코드"), ComboBox_Com, true);
  btn_add = addButton();
  btn_mod = changeButton();
  btn_del = deleteButton();
  Grid_Dnis = grid();
  Grid_Dnis->setObjectName(QStringLiteral("Grid_Dnis"));
}

Tfrm_DRAV2_dnisSet::~Tfrm_DRAV2_dnisSet() = default;

QVector<TDnisRow> Tfrm_DRAV2_dnisSet::rows() const {
  QVector<TDnisRow> rows;
  for (int i = 0; i < model().rowCount(); ++i) rows << DnisRowAt(model(), i);
  return rows;
}

// Clearing first keeps the companies from being listed twice when the window is shown again. The
// base call comes last so that the choices are there when rows are displayed.
void Tfrm_DRAV2_dnisSet::formShow() {
  ComboBox_Com->clear();
  ComboBox_Com->addItems(DnisCompanyChoices(App().ComInfoList));
  RegisterWindow::formShow();
}

// The first seven characters of a choice are its key, so 1234 and 001 find the entry beginning
// with "1234001". The base then fills the two bound edits.
void Tfrm_DRAV2_dnisSet::showRowInEdits(int row) {
  const TDnisRow r = DnisRowAt(model(), row);
  const QString key = r.comNo + r.comsNo;
  for (int i = 0; i < ComboBox_Com->count(); ++i) {
    if (ComboBox_Com->itemText(i).left(7) == key) {
      ComboBox_Com->setCurrentIndex(i);
      break;
    }
  }
  RegisterWindow::showRowInEdits(row);
}

// Replaces the base's reading entirely, because the company columns have to be cut out of the
// choice text. currentText covers both a picked and a typed company.
QVariantMap Tfrm_DRAV2_dnisSet::rowFromEdits() const {
  return DnisRowValues(DnisRowFromEntry(ComboBox_Com->currentText(), Edit_Dnis->text(), Edit_ComTel->text()));
}

bool Tfrm_DRAV2_dnisSet::rowSavable(const QVariantMap &values) const {
  return DnisRowSavable(DnisRowFromValues(values));
}

}  // namespace drav
