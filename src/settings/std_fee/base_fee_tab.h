#pragma once
// The base-fee tab "기본요금(신규요금제)" of the fee tables: the origin and destination fields, the
// 7 x 7 amounts (grades 기본 and A to F by the vehicle classes), the list of the company's routes
// from the origin, "저장", "검색", "추가", "삭제" (every row of the last search), "일괄작업", and the
// order-pass switch that turns the tab to the association's order-pass base fees.
#include "settings/logic/std_fee_rows.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace drav {

class DbConnection;
class DbWorker;
class FeeAreaPicker;
class ListModel;
class ListReader;

class BaseFeeTab : public QWidget {
  Q_OBJECT
 public:
  // `db` the second database's connection; writes run on `writer`.
  BaseFeeTab(QWidget *parent, const FeeCompany &company, const DbConnection &db, DbWorker &writer,
             FeeAreaPicker *picker, bool showsSwitch);

  void search();
  void add();
  void save();
  void deleteAll();
  void toggleOrderPass();
  void clickRow(int row);
  // The start of the tab: nothing stored, the focus on the origin.
  void reset();
  bool busy() const;
  bool orderPass() const { return orderPass_; }
  int rowCount() const;
  // The amount field of a grade (0 to 6) and class (0 to 6).
  QLineEdit *amountField(int grade, int vehicle) const { return amounts_.value(grade * 7 + vehicle); }

 signals:
  void bulkRequested();
  void guardRequested();
  void searched();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  enum class Mode { None, Insert, Edit };
  void listRead(bool ok);
  void startInsert(bool keepAreas);
  void showRow(const BaseFeeRow &row);
  void areaPicked(bool origin, const FeeArea &area);

  FeeCompany own_;
  FeeCompany company_;
  const DbConnection &db_;
  DbWorker &writer_;
  FeeAreaPicker *picker_;
  ListReader *reader_ = nullptr;
  ListModel *model_ = nullptr;
  QLineEdit *from_ = nullptr;
  QLineEdit *to_ = nullptr;
  QVector<QLineEdit *> amounts_;
  QVector<QLabel *> gradeLabels_;
  QWidget *amountPanel_ = nullptr;
  QPushButton *save_ = nullptr, *search_ = nullptr, *excel_ = nullptr, *add_ = nullptr, *delete_ = nullptr,
              *bulk_ = nullptr, *switch_ = nullptr;
  QLabel *count_ = nullptr;
  QTableView *list_ = nullptr;
  Mode mode_ = Mode::None;
  BaseFeeRow row_;
  FeeArea fromArea_, toArea_;
  BaseFeeFilter lastFilter_;
  bool orderPass_ = false;
  bool searchAgain_ = false;
};

}  // namespace drav
