#pragma once
// The group editors' two pop-up panels over the customer group tab: "그룹 관리자 변경/해제", the
// manager chosen from the customers of the group's family, and "우편번호", the postcode of the
// tax-invoice address. Both write into the group row the editors show; their lists are read on
// worker connections that follow the tab's.
#include "core/db/connection.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"

#include <QFrame>

#include <functional>

class QLineEdit;
class QPushButton;

namespace drav {

class GroupEditorPanel;
class ListGrid;

// Enter in `w` runs `action` (and goes no further).
void OnEnter(QWidget *w, std::function<void()> action);

class GroupManagerPanel : public QFrame {
  Q_OBJECT
 public:
  // The company chosen in the window's selector (false for none, or all); whether the tab has a
  // group selected.
  using CompanyOf = std::function<bool(QString &comNo, QString &comsNo)>;
  GroupManagerPanel(RecordEditor &group, const DbConnection &db, CompanyOf company, std::function<bool()> selected,
                    QWidget *tab);
  // "관리자 변경" of an editor: the panel over it with the candidates read.
  void OpenManagerPanel(GroupEditorPanel *editor);
  void LoadCandidates();
  void PickCandidate();  // "변경", a double click on a candidate
  void ClearManager();   // "관리자 해제"
  bool busy() const;

 signals:
  void workDone();  // the candidates are read

 private:
  RecordEditor &group_;
  const DbConnection &db_;
  CompanyOf company_;
  std::function<bool()> selected_;
  GroupEditorPanel *editor_ = nullptr;
  ListReader *reader_ = nullptr;
  ListModel *model_ = nullptr;
  QLineEdit *Edit_MstUser = nullptr;
  ListGrid *grid_Mst = nullptr;
  QPushButton *btn_MstSearch = nullptr, *btn_MstSet = nullptr, *btn_MstClear = nullptr, *btn_MstCancel = nullptr;
};

class GroupPostcodePanel : public QFrame {
  Q_OBJECT
 public:
  GroupPostcodePanel(RecordEditor &group, const DbConnection &db, QWidget *tab);
  // Enter in an editor's postcode field: the postcodes of its text, beside its captions.
  void SearchPostcode(GroupEditorPanel *editor);
  void PickPostcode();  // a double click or Enter on a postcode
  bool busy() const;

 signals:
  void workDone();  // the postcodes are read

 private:
  RecordEditor &group_;
  const DbConnection &db_;
  GroupEditorPanel *editor_ = nullptr;
  ListReader *reader_ = nullptr;
  ListModel *model_ = nullptr;
  ListGrid *grid_Zip = nullptr;
};

}  // namespace drav
