#pragma once
// Pop-up panels of the order frame's fee area: the surcharge amount pnAmtExtra ("할증요금 조정",
// opened by "할증/수수료") and the two kind choices pnRealCost ("실비선택") and pnNotCost
// ("비실비선택") of the extra amounts. The frame runs the buttons.
#include <QList>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace drav {

class SurchargeAmountPanel : public QWidget {
  Q_OBJECT
 public:
  explicit SurchargeAmountPanel(QWidget *parent);

  QLineEdit *edExtraAmt = nullptr;
  QPushButton *btnExtraAmtOk = nullptr;      // "적용"
  QPushButton *btnExtraAmtCancel = nullptr;  // "취소"
  QPushButton *btnExtraAmtClose = nullptr;   // "X"
};

// A kind choice: a title, one button per kind (tag 1, 2, ...) and a close button.
class ExpenseKindPanel : public QWidget {
  Q_OBJECT
 public:
  ExpenseKindPanel(const QString &objectName, const QString &title, const QStringList &choices, QWidget *parent);

  QList<QPushButton *> choices;  // tags 1..n
  QPushButton *closeButton = nullptr;
};

}  // namespace drav
