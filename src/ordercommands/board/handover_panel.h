#pragma once
// The forced hand-over panel pan_Direct_com ("오더 직권 인수의뢰") over the board: a search of the
// member companies of other work groups (FlatEdit1, "찾기"), their list (DBAdvGrid5) and "OK", which
// asks for the focused order to be handed over to the chosen company.
#include "core/ui/row_list_model.h"
#include "ordercommands/logic/board/forced_handover.h"

#include <QFrame>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace drav {

// DBAdvGrid5's rows: f_GRP_NO, COM, COMS, 회사명, 전화, 대표.
class HandOverCompanyModel : public RowListModel<HandOverCompany> {
 public:
  explicit HandOverCompanyModel(QObject *parent = nullptr);
};

class HandOverPanel : public QFrame {
  Q_OBJECT
 public:
  explicit HandOverPanel(QWidget *parent);

  QLineEdit *FlatEdit1 = nullptr;
  QPushButton *FlatButton44 = nullptr;  // "찾기"
  QTableView *DBAdvGrid5 = nullptr;
  QLabel *Panel4 = nullptr;          // the count
  QPushButton *XiButton8 = nullptr;  // "OK"
  QPushButton *btnClose = nullptr;

  // The order the panel hands over: the command's environment and its focused order; `done` runs
  // after the order was handed over (the board reads its row again).
  void setOrder(const CommandEnv &env, const CommandSubject &subject, std::function<void()> done);
  const HandOverCompanyModel &model() const { return model_; }

  // SearchHandOverCompanies of the edit's text ("찾기", Enter in the edit).
  void FlatButton44Click();
  // "OK" and a double click on a company: the hand-over request (RequestForcedHandOver).
  void XiButton8Click();
  void DBAdvGrid5DblClickCell(int row);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  CommandEnv env_;
  CommandSubject subject_;
  std::function<void()> done_;
  HandOverCompanyModel model_;
};

}  // namespace drav
