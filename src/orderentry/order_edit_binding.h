#pragma once
// The data edits of the order-entry frame bound to the columns of the order row (ColumnOfEdit):
// each shows its column (an amount with thousands separators while it has no focus) and writes
// what the operator types back at once (no more than the column holds, counted as the database
// counts it; an amount as whole won), the same edit of the other layout following. The controllers
// bind the edits they make; the frame shows the row in all of them at once.
#include "orderentry/logic/order_session.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QLineEdit;

namespace drav {

class OrderEditBinding : public QObject {
  Q_OBJECT
 public:
  explicit OrderEditBinding(OrderSession &session, QObject *parent = nullptr);

  // Binds a data edit to the column its name stands for; it is marked while it has the focus.
  void bind(QLineEdit *edit);
  // Two block edits of the two layouts: what is typed into one shows in the other.
  void setTwins(QLineEdit *a, QLineEdit *b);
  QLineEdit *twinOf(const QLineEdit *edit) const;
  // A double click empties the edit and the column behind it (its twin too); cleared follows.
  void clearOnDoubleClick(QLineEdit *edit);
  // The bound edits, in the order they were bound.
  const QList<QLineEdit *> &edits() const { return edits_; }

  // Each bound edit shows its column.
  void show();
  // The text edits take no more than their columns hold (with `more`, edits that are no data edits).
  void applyTextLimits(const QList<QPair<QLineEdit *, QString>> &more = {});

 signals:
  // An edit emptied by a double click (its column emptied with it).
  void cleared(QLineEdit *edit);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  OrderSession &session_;
  QList<QLineEdit *> edits_;
  QHash<const QLineEdit *, QLineEdit *> twins_;
};

}  // namespace drav
