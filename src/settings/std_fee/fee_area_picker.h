#pragma once
// The fee tables' area picker: Enter in an origin or destination field with at least 4 bytes of
// text opens a list of the dongs beginning with it within the company's provinces (columns
// "시/도", "구/군", "읍/면/동"), beside the field; Enter or a double click picks the focused dong,
// "닫기" closes. The list is read on a worker, never on the window's thread. FeeAreaKeys gives a
// field its keys: Enter searches, Tab is swallowed, a double click clears it.
#include "core/db/db_worker.h"
#include "settings/logic/std_fee_rows.h"

#include <QFrame>

#include <functional>

class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace drav {

class DbConnection;

class FeeAreaPicker : public QFrame {
  Q_OBJECT
 public:
  // `db` holds the address tables; `areaStarList` the company's provinces ("09*02*").
  FeeAreaPicker(QWidget *window, const DbConnection &db, const QString &areaStarList);

  // Searches the field's text; a list of dongs is shown beside the field, and `onPick` gets the
  // dong picked. An empty list gives the focus back to the field.
  void open(QLineEdit *field, std::function<void(const FeeArea &)> onPick);
  bool busy() const { return jobs_.busy(); }
  int rowCount() const;
  // Picks the list's row as Enter or a double click does.
  void pick(int row);

 signals:
  void searched();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  DbJobs jobs_;
  QString stars_;
  QTableView *grid_ = nullptr;
  QStandardItemModel *model_ = nullptr;
  QPushButton *close_ = nullptr;
  QLineEdit *field_ = nullptr;
  std::function<void(const FeeArea &)> onPick_;
  QVector<FeeArea> areas_;
};

// The keys of an area or group field: Enter calls `enter`, Tab is swallowed, a double click clears
// the field and calls `cleared`.
void InstallFeeFieldKeys(QLineEdit *field, std::function<void()> enter, std::function<void()> cleared = {});

}  // namespace drav
