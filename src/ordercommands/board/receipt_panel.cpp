/*
 * Shows one order's receipt in editable fields and prints it, and also prints the receipts of many
 * board rows in one run. For the panel, M_N_505_1Click has to succeed first: it keeps the
 * environment, the second connection and the record that the OK button later works with. OK reads
 * the fields back through record(), checks the database again and previews the result. The batch
 * function bypasses the panel and its edits, going straight from each database row to a print
 * form. Both ways end in the same form class and take the signature from the second connection.
 */
#include "ordercommands/board/receipt_panel.h"

#include "core/settings.h"
#include "ordercommands/board/receipt_form.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_rows.h"
#include "ui/widget_build.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace drav {

// A blank setting gives a null image, and so does a path Qt can't load as a picture. The form
// treats both alike and leaves the seal box empty.
QImage ReceiptSealOf(const Settings &settings) {
  const QString path = settings.text(kKeyReceiptSeal).trimmed();
  return path.isEmpty() ? QImage() : QImage(path);
}

// Builds the panel hidden and with empty fields; M_N_505_1Click fills it later. The seal is kept
// for the panel's lifetime, so a changed setting doesn't reach a panel that already exists.
ReceiptPanel::ReceiptPanel(QWidget *parent, QImage seal) : QFrame(parent), seal_(std::move(seal)) {
  setObjectName(QStringLiteral("FlatPanel52"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(6, 4, 6, 6);
  btnClose = ui::panelTitle(this, QStringLiteral("영수증 출력"), "btnClose", root);

  auto *g = new QGridLayout;
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(3);
  int row = 0;
  const auto edit = [this](const char *name) { return ui::make<QLineEdit>(name, this); };
  // Puts the label in column c and its edit in c + 1, so c is 0 for the left pair and 2 for the
  // right pair.
  const auto line = [&](int r, int c, const QString &label, QLineEdit *e) {
    g->addWidget(new QLabel(label, this), r, c);
    g->addWidget(e, r, c + 1);
  };
  line(row++, 0, QStringLiteral("일자"), edDate = edit("edDate"));
  g->addWidget(new QLabel(QStringLiteral("[출발지]"), this), row, 0);
  g->addWidget(new QLabel(QStringLiteral("[도착지]"), this), row++, 2);
  // The left call passes row and the right one row++, so both halves share a grid row. Moving the
  // increment to the left call would push the right half down by one.
  line(row, 0, QStringLiteral("회사명"), edSCust = edit("edSCust"));
  line(row++, 2, QStringLiteral("회사명"), edECust = edit("edECust"));
  line(row, 0, QStringLiteral("성명"), edSNm = edit("edSNm"));
  line(row++, 2, QStringLiteral("성명"), edENm = edit("edENm"));
  line(row, 0, QStringLiteral("전화번호"), edSTel = edit("edSTel"));
  line(row++, 2, QStringLiteral("전화번호"), edETel = edit("edETel"));
  line(row, 0, QStringLiteral("주소"), edSAddr = edit("edSAddr"));
  line(row++, 2, QStringLiteral("주소"), edEAddr = edit("edEAddr"));
  g->addWidget(new QLabel(QStringLiteral("[공급자]"), this), row, 0);
  g->addWidget(new QLabel(QStringLiteral("[요금]"), this), row++, 2);
  const QStringList amountLabels = {QStringLiteral("기본요금"), QStringLiteral("할증요금"), QStringLiteral("왕복요금"),
                                    QStringLiteral("탁송요금"), QStringLiteral("추가요금"), QStringLiteral("합    계")};
  // Remembers where the fees start, as the left column now advances row by itself. The date takes
  // row 0, the headings row 1, the addresses rows 2 to 5 and the next headings row 6, so feeTop is
  // 7 and the total lands in row 12.
  const int feeTop = row;
  line(row++, 0, QStringLiteral("사업자번호"), edBssNo = edit("edBssNo"));
  line(row++, 0, QStringLiteral("회사명"), edComNm = edit("edComNm"));
  line(row++, 0, QStringLiteral("대표자명"), edBoss = edit("edBoss"));
  line(row++, 0, QStringLiteral("기사명"), edDrvNm = edit("edDrvNm"));
  line(row++, 0, QStringLiteral("배송방법"), edType = edit("edType"));
  line(row++, 0, QStringLiteral("배송수단"), edCar = edit("edCar"));
  line(row++, 0, QStringLiteral("배송부피"), edBox = edit("edBox"));
  line(row++, 0, QStringLiteral("지불방법"), edPay = edit("edPay"));
  for (int i = 0; i < 6; ++i) {
    edAmount[i] = ui::make<QLineEdit>(QStringLiteral("edAmount%1").arg(i), this);
    edAmount[i]->setAlignment(Qt::AlignRight);
    // The five single fees use the plain label and edit pair. The sixth, the total, shares its
    // cell with the recalculation button and so needs a layout of its own.
    if (i < 5) {
      line(feeTop + i, 2, amountLabels[i], edAmount[i]);
      continue;
    }
    g->addWidget(new QLabel(amountLabels[i], this), feeTop + i, 2);
    auto *total = new QHBoxLayout;
    total->addWidget(edAmount[i], 1);
    FlatSpeedButton26 = ui::make<QToolButton>("FlatSpeedButton26", this);
    FlatSpeedButton26->setText(QStringLiteral("∑"));
    FlatSpeedButton26->setToolTip(QStringLiteral("합계 다시 계산"));
    total->addWidget(FlatSpeedButton26);
    g->addLayout(total, feeTop + i, 3);
  }
  g->setColumnMinimumWidth(1, 200);
  g->setColumnMinimumWidth(3, 200);
  root->addLayout(g);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  XiButton9 = ui::button("XiButton9", QStringLiteral("OK"), this, buttons);
  XiButton10 = ui::button("XiButton10", QStringLiteral("Cancel"), this, buttons);
  root->addLayout(buttons);

  connect(XiButton9, &QPushButton::clicked, this, &ReceiptPanel::XiButton9Click);
  connect(XiButton10, &QPushButton::clicked, this, [this] {
    // The host's callback may be unset, so the panel also hides itself. The close button in the
    // title hides this panel alone.
    if (hidePopupPanels) hidePopupPanels();
    hide();
  });
  connect(btnClose, &QPushButton::clicked, this, &QWidget::hide);
  connect(FlatSpeedButton26, &QToolButton::clicked, this, &ReceiptPanel::FlatSpeedButton26Click);
  adjustSize();
  hide();
}

// Fills the fields but doesn't show the panel. The environment and connection are replaced even
// when it returns false, while the record and the fields then keep their earlier contents.
bool ReceiptPanel::M_N_505_1Click(const CommandEnv &env, const CommandSubject &subject, DbConnection *db2) {
  env_ = env;
  db2_ = db2;
  const int orderNo = FocusedOrderNo(subject);
  // Starts from the first row and moves to the one whose first column holds the focused order
  // number. That row decides the table kind the receipt is read with; without any rows the kind is
  // 0.
  const BoardRecord *focused = subject.rows.isEmpty() ? nullptr : &subject.rows.first();
  for (const BoardRecord &r : subject.rows)
    if (!r.isEmpty() && r[0].toInt() == orderNo) focused = &r;
  const int kind = focused ? BoardRowTableKind(*focused) : 0;
  if (!env.db || orderNo <= 0) return false;
  const std::optional<ReceiptRow> row = ReadReceiptRow(*env.db, orderNo, kind);
  if (!row) return false;
  record_ = ReceiptRecordOf(*row, orderNo, kind, FocusedInt(subject, "f_today_no"), FocusedText(subject, "f_icom_no"),
                            FocusedText(subject, "f_icoms_no"));
  edDate->setText(record_.date);
  edSCust->setText(record_.sCustNm);
  edSNm->setText(record_.sNm);
  edSTel->setText(record_.sTel);
  edSAddr->setText(record_.sAddNm);
  edECust->setText(record_.eCustNm);
  edENm->setText(record_.eNm);
  edETel->setText(record_.eTel);
  edEAddr->setText(record_.eAddNm);
  edBssNo->setText(record_.bssNo);
  edComNm->setText(record_.comNm);
  edBoss->setText(record_.boss);
  for (int i = 0; i < 6; ++i) edAmount[i]->setText(QString::number(record_.amounts[i]));
  edDrvNm->setText(record_.drvNm);
  edType->setText(record_.type);
  edCar->setText(record_.car);
  edBox->setText(record_.box);
  edPay->setText(record_.pay);
  return true;
}

ReceiptRecord ReceiptPanel::record() const {
  // Starts from the stored record because the order number, table kind and company numbers have no
  // edit of their own, yet XiButton9Click needs them.
  ReceiptRecord r = record_;
  r.date = edDate->text().trimmed();
  r.sCustNm = edSCust->text().trimmed();
  r.sNm = edSNm->text().trimmed();
  r.sTel = edSTel->text().trimmed();
  r.sAddNm = edSAddr->text().trimmed();
  r.eCustNm = edECust->text().trimmed();
  r.eNm = edENm->text().trimmed();
  r.eTel = edETel->text().trimmed();
  r.eAddNm = edEAddr->text().trimmed();
  r.bssNo = edBssNo->text().trimmed();
  r.comNm = edComNm->text().trimmed();
  r.boss = edBoss->text().trimmed();
  r.drvNm = edDrvNm->text().trimmed();
  r.type = edType->text().trimmed();
  r.car = edCar->text().trimmed();
  r.box = edBox->text().trimmed();
  r.pay = edPay->text().trimmed();
  for (int i = 0; i < 6; ++i) r.amounts[i] = ReceiptAmountOf(edAmount[i]->text());
  return r;
}

// Adds up the five fees as typed now; the sixth slot stays 0 in the input. Nothing else refreshes
// the total, so after a changed fee OK prints the old total unless this button was pressed.
void ReceiptPanel::FlatSpeedButton26Click() {
  std::array<int, 6> amounts{};
  for (int i = 0; i < 5; ++i) amounts[i] = ReceiptAmountOf(edAmount[i]->text());
  edAmount[5]->setText(QString::number(ReceiptTotalOf(amounts)));
}

void ReceiptPanel::XiButton9Click() {
  // The fields are read before the panel is hidden. The row read next only proves that the receipt
  // still exists: what gets printed is the operator's edited text.
  const ReceiptRecord r = record();
  // The order must still have its receipt row; without one nothing is printed.
  const bool found = env_.db && ReadReceiptRow(*env_.db, r.orderNo, r.tableKind).has_value();
  hide();
  if (!found) return;
  ReceiptPrint print = ReceiptPrintOf(r);
  print.phoneLine = ReceiptPhoneLine(*env_.db, r.comNo, r.comsNo);
  if (db2_) print.signature = ReceiptSignature(*db2_, r.orderNo);
  // The panel is already hidden here, so its top-level window serves as the preview's owner.
  PreviewForm(TU_PR_QRY01Frm(print, seal_), window());
}

int PrintReceiptBatch(const CommandEnv &env, DbConnection *db2, const QList<BoardRecord> &rows, const QImage &seal,
                      QWidget *owner) {
  if (!env.db || rows.isEmpty()) return 0;
  QProgressDialog progress(QStringLiteral("영수증을 출력하고 있습니다."), QStringLiteral("취소"), 0, int(rows.size()),
                           owner);
  progress.setWindowModality(Qt::WindowModal);
  // For a single row the delay of 1000000 ms, nearly 17 minutes, in effect keeps the progress from
  // appearing. With more rows it may appear at once.
  progress.setMinimumDuration(rows.size() > 1 ? 0 : 1000000);
  int printed = 0;
  for (int i = 0; i < rows.size() && !progress.wasCanceled(); ++i) {
    progress.setValue(i);
    // Lets pending repaints through without handling clicks or keys. The cancel click gets in
    // through setValue, which processes events itself for a modal dialog.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const BoardRecord &r = rows[i];
    const int orderNo = r.isEmpty() ? 0 : r[0].toInt();
    const std::optional<ReceiptRow> row = ReadReceiptRow(*env.db, orderNo, BoardRowTableKind(r));
    if (!row) continue;  // an order without its receipt row is left out
    ReceiptPrint print = ReceiptPrintOf(*row);
    if (db2) print.signature = ReceiptSignature(*db2, orderNo);
    const TU_PR_QRY01Frm form(print, seal);
    // The preview belongs to the first receipt that counts as printed, not to the first row. If
    // row 0 has no receipt and row 1 is previewed successfully, row 2 goes straight to the
    // printer; if the preview of row 1 returns false, row 2 is previewed instead.
    if (printed == 0 ? PreviewForm(form, owner) : PrintFormDirect(form)) ++printed;
  }
  progress.setValue(int(rows.size()));
  return printed;
}

}  // namespace drav
