#pragma once
// The bulk generation's work list ("임시테이블") as a table model: origin code (hidden), "출발지",
// "동", destination code (hidden), "도착지", "동", "처리결과", then the 49 amounts. Amounts are
// edited in place and shown with digit grouping; 42 of them take 0 to 900,000 and show "0" when
// empty, the other seven take any amount and stay blank.
#include "settings/logic/std_fee_bulk.h"

#include <QAbstractTableModel>
#include <QVector>

namespace drav {

class FeeWorkListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kFromCode = 0, kFromArea = 1, kFromDong = 2, kToCode = 3, kToArea = 4, kToDong = 5, kResult = 6,
                       kFirstAmount = 7;
  // The columns a double-click on the command panel shows: the codes, areas, result and four amounts.
  static constexpr int kShownByCommandPanel = 11;
  explicit FeeWorkListModel(QObject *parent = nullptr);

  const QVector<FeeWorkRow> &rows() const { return rows_; }
  // Puts the rows in place of the list's (generation and loading build them aside).
  void setRows(QVector<FeeWorkRow> rows);
  void clear();
  void removeRowAt(int row);
  void setResult(int row, const QString &result);

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

 private:
  QVector<FeeWorkRow> rows_;
  QStringList headers_;
};

}  // namespace drav
