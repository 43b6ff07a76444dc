#pragma once
// The receipt panel "영수증 출력" (FlatPanel52) over the board: the focused order's receipt in edits
// the operator may correct; "OK" prints it with a preview. And the batch print of the ticked,
// completed orders' receipts: the first previewed, the rest straight to the printer, with a
// progress the operator can cancel.
#include "ordercommands/logic/board/board_command.h"
#include "ordercommands/logic/board/receipts.h"

#include <QFrame>
#include <QImage>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace drav {

class Settings;

// Where the receipts' seal picture lies: [Receipt] SealPicture (a file path; none: no seal).
inline const QString kKeyReceiptSeal = QStringLiteral("Receipt/SealPicture");
QImage ReceiptSealOf(const Settings &settings);

class ReceiptPanel : public QFrame {
  Q_OBJECT
 public:
  ReceiptPanel(QWidget *parent, QImage seal);

  QLineEdit *edDate = nullptr;  // 일자
  QLineEdit *edSCust = nullptr, *edSNm = nullptr, *edSTel = nullptr, *edSAddr = nullptr;
  QLineEdit *edECust = nullptr, *edENm = nullptr, *edETel = nullptr, *edEAddr = nullptr;
  QLineEdit *edBssNo = nullptr, *edComNm = nullptr, *edBoss = nullptr;
  // 기본요금, 할증요금, 왕복요금, 탁송요금, 추가요금, 합계
  std::array<QLineEdit *, 6> edAmount{};
  QToolButton *FlatSpeedButton26 = nullptr;  // the total from the five amounts
  QLineEdit *edDrvNm = nullptr;
  QLineEdit *edType = nullptr, *edCar = nullptr, *edBox = nullptr, *edPay = nullptr;
  QPushButton *XiButton9 = nullptr;   // "OK"
  QPushButton *XiButton10 = nullptr;  // "Cancel"
  QPushButton *btnClose = nullptr;

  // Fills the panel from the focused order's receipt row; false (nothing shown) when it has none.
  bool M_N_505_1Click(const CommandEnv &env, const CommandSubject &subject, DbConnection *db2);
  // "OK": the panel's receipt printed with a preview.
  void XiButton9Click();
  void FlatSpeedButton26Click();
  // The receipt as the panel holds it (BillData).
  ReceiptRecord record() const;
  // "Cancel" hides every pop-up panel of the board (the host's).
  std::function<void()> hidePopupPanels;

 private:
  CommandEnv env_;
  DbConnection *db2_ = nullptr;
  ReceiptRecord record_;  // as the panel was filled
  QImage seal_;
};

// The batch: for each row the receipt row is read (a row without one is skipped) and printed with
// the row's receiver signature from db2. Returns the number of receipts printed; the progress stops
// at the operator's cancel.
int PrintReceiptBatch(const CommandEnv &env, DbConnection *db2, const QList<BoardRecord> &rows, const QImage &seal,
                      QWidget *owner);

}  // namespace drav
