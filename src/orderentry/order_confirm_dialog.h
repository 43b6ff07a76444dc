#pragma once
// TDG_OrderConfirm: the small modal dialog in which the order frame's data check lists what is
// wrong with an order before it is saved. "확인" (OK) sends the operator back to correct the
// order; "무시" (Abort) and every other way of closing it let the save go on.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace drav {

class TDG_OrderConfirm : public QDialog {
  Q_OBJECT
 public:
  // Result codes besides Accepted ("확인") and Rejected (closed).
  static constexpr int Abort = 3;

  explicit TDG_OrderConfirm(QWidget *parent = nullptr);

  QWidget *pnDataCheck = nullptr;
  QPlainTextEdit *Memo1 = nullptr;    // one problem a line, filled by the caller
  QPushButton *XiButton9 = nullptr;   // "확인"
  QPushButton *XiButton10 = nullptr;  // "무시"

  void XiButton9Click() { done(QDialog::Accepted); }
  void XiButton10Click() { done(Abort); }
};

// Shows the lines in the dialog, centred on the parent's window, and waits for the operator: true
// when the order is to be corrected first ("확인"). No line: nothing is shown and the answer is
// false.
bool ConfirmOrderProblems(const QStringList &lines, QWidget *parent);

}  // namespace drav
