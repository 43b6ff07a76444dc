#pragma once
// The grid model of the list imports: one row of texts per list row, under fixed captions,
// replaced as a whole.
#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

namespace drav {

class ImportRowsModel : public QAbstractTableModel {
 public:
  ImportRowsModel(const QStringList &captions, QObject *parent);
  void setRows(QVector<QStringList> rows);
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  QString text(int row, const QString &caption) const;

 private:
  QStringList captions_;
  QVector<QStringList> rows_;
};

}  // namespace drav
