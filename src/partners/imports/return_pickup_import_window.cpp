#include "partners/imports/return_pickup_import_window.h"

#include "core/clock.h"
#include "core/ui/prompt.h"
#include "partners/imports/import_progress.h"
#include "partners/imports/import_rows_model.h"
#include "partners/imports/import_sheet_job.h"
#include "ui/widget_build.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

namespace {

// The grid's columns, in order; the last but one and the hidden ones after "비고".
const QStringList kReturnCaptions = {
    QStringLiteral("출발 기준동"),     QStringLiteral("변환결과"), QStringLiteral("순번"),
    QStringLiteral("요청자"),          QStringLiteral("홈쇼핑"),   QStringLiteral("운송장번호"),
    QStringLiteral("주문번호"),        QStringLiteral("고객명"),   QStringLiteral("고객전화번호(1)"),
    QStringLiteral("고객전화번호(2)"), QStringLiteral("고객주소"), QStringLiteral("상품명"),
    QStringLiteral("도착지점"),        QStringLiteral("배송점소"), QStringLiteral("비고"),
    QStringLiteral("f_cust_no"),       QStringLiteral("전송여부"), QStringLiteral("f_add_code"),
    QStringLiteral("최초접수일")};
constexpr int kReturnHiddenColumns[] = {15, 16, 17};

QStringList returnCells(const ReturnPickupRow &r) {
  return {r.baseDong,
          r.result,
          r.seq,
          r.requester,
          r.mall,
          r.waybill,
          r.mallOrderNo,
          r.custNm,
          r.tel1,
          r.tel2,
          r.address,
          r.goods,
          r.arrival,
          r.branch,
          r.note,
          QString::number(r.custNo),
          QString::number(r.save),
          r.addCode,
          r.firstDate};
}

}  // namespace

TfmDRAV2_LotteImport::TfmDRAV2_LotteImport(QWidget *owner, const ReturnPickupSettings &settings)
    : QWidget(owner, Qt::Window), settings_(settings) {
  setObjectName(QStringLiteral("fmDRAV2_LotteImport"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("롯데택배 반품 Excel 가져오기"));
  PointDBConnection(0, db0_);
  PointDBConnection(1, db1_);
  reader_ = new ImportSheetJob(this);

  auto *root = new QVBoxLayout(this);
  auto *bar = new QHBoxLayout;
  btnExcel = ui::button("btnExcel", QStringLiteral("Excel 읽기"), this, bar);
  btnOrderInsert = ui::button("btnOrderInsert", QStringLiteral("접수자료 전송"), this, bar);
  bar->addStretch(1);
  count_ = ui::label("lbl_Count", QStringLiteral("0건"), this, bar);
  root->addLayout(bar);
  model_ = new ImportRowsModel(kReturnCaptions, this);
  grLotteTv = ui::make<QTableView>("grLotteTv", this);
  grLotteTv->setModel(model_);
  grLotteTv->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grLotteTv->verticalHeader()->setDefaultSectionSize(20);
  // Widths from the captions and the texts the columns usually hold, so that a long list fills
  // without measuring every row.
  const QFontMetrics fm = grLotteTv->fontMetrics();
  const QStringList samples = {"서울특별시 강남구 역삼동 ",
                               "운송장번호 중복",
                               "9999",
                               "요청자명",
                               "홈쇼핑몰명",
                               "0000-0000-0000,0000-0000-0000",
                               "ORD000000000",
                               "고객명",
                               "010-0000-0000",
                               "010-0000-0000",
                               "서울특별시 강남구 테헤란로 152 1234호",
                               "상품명 상품명",
                               "도착지점",
                               "배송점소",
                               "비고 비고"};
  for (int c = 0; c < samples.size(); ++c)
    grLotteTv->setColumnWidth(
        c, std::max(fm.horizontalAdvance(kReturnCaptions[c]), fm.horizontalAdvance(samples[c])) + 16);
  grLotteTv->setColumnWidth(18, fm.horizontalAdvance(QStringLiteral("2026-12-31  ")) + 16);
  for (int c : kReturnHiddenColumns) grLotteTv->setColumnHidden(c, true);
  root->addWidget(grLotteTv, 1);
  progress_ = new ImportProgressPanel(this);

  connect(btnExcel, &QPushButton::clicked, this, &TfmDRAV2_LotteImport::btnExcelClick);
  connect(btnOrderInsert, &QPushButton::clicked, this, &TfmDRAV2_LotteImport::btnOrderInsertClick);
  connect(progress_, &ImportProgressPanel::cancelRequested, this, &TfmDRAV2_LotteImport::cancelWork);
  connect(reader_, &ImportSheetJob::progress, this, [this](int sheetRow, int) { progress_->setValue(sheetRow); });
  connect(reader_, &ImportSheetJob::finished, this, &TfmDRAV2_LotteImport::readFinished);
  resize(1200, 640);
  if (owner) move(owner->geometry().center() - rect().center());
}

TfmDRAV2_LotteImport::~TfmDRAV2_LotteImport() { cancel_->store(true); }

bool TfmDRAV2_LotteImport::busy() const { return reader_->running() || sending_; }

void TfmDRAV2_LotteImport::setBusy(bool on) {
  btnExcel->setEnabled(!on);
  btnOrderInsert->setEnabled(!on);
}

void TfmDRAV2_LotteImport::cancelWork() {
  cancel_->store(true);
  reader_->cancel();
}

void TfmDRAV2_LotteImport::btnExcelClick() {
  if (busy()) return;
  const QString path =
      Prompts().openFileName(QStringLiteral("Excel 읽기"), QString(), QStringLiteral("Excel (*.xls *.xlsx)"), this);
  if (!path.isEmpty()) readFile(path);
}

void TfmDRAV2_LotteImport::readFile(const QString &path) {
  if (busy()) return;
  rows_.clear();
  showRows();
  setBusy(true);
  progress_->start(QStringLiteral("Excel 자료를 읽는 중입니다..."), kReturnListLastRow);
  reader_->start(path, kReturnListFirstRow, kReturnListLastRow);
}

void TfmDRAV2_LotteImport::readFinished(const QList<QStringList> &cells, const ImportSheetRead &read) {
  const QString today = Clock::todayText();
  for (const QStringList &c : cells) rows_ << ReturnPickupRowFromCells(c, today);
  showRows();
  progress_->finish();
  setBusy(false);
  if (!read.message.isEmpty()) {
    if (read.failed)
      ShowWarning(read.message, {}, this);
    else
      ShowInfo(read.message, {}, this);
  }
  emit readDone();
}

void TfmDRAV2_LotteImport::btnOrderInsertClick() {
  if (busy() || rows_.isEmpty()) return;
  sending_ = true;
  cancel_->store(false);
  setBusy(true);
  const int total = int(rows_.size());
  progress_->start(QStringLiteral("접수자료를 전송하는 중입니다..."), total);
  auto rows = std::make_shared<QVector<ReturnPickupRow>>(rows_);
  auto cancel = cancel_;
  const ReturnPickupSettings settings = settings_;
  QPointer<TfmDRAV2_LotteImport> self(this);
  sender_.run(
      {DbTarget::of(db0_), DbTarget::of(db1_)},
      [rows, cancel, settings, self](const QList<DbConnection *> &c) {
        SendReturnPickupRows(*c[0], *c[1], settings, *rows, *cancel, [self](int i) {
          QMetaObject::invokeMethod(
              qApp,
              [self, i] {
                if (self) self->progress_->setValue(i + 1);
              },
              Qt::QueuedConnection);
        });
      },
      this,
      [this, rows, total] {
        sending_ = false;
        rows_ = *rows;
        // Rows taken in leave the grid, from the last to the first.
        for (qsizetype i = rows_.size() - 1; i >= 0; --i)
          if (rows_[i].save == 1) rows_.removeAt(i);
        showRows();
        progress_->finish();
        setBusy(false);
        const bool allTaken = rows_.isEmpty();
        ShowInfo(ImportClosingText(total, int(rows_.size())), {}, this);
        emit sendDone();
        if (allTaken) QTimer::singleShot(0, this, &QWidget::close);
      });
}

void TfmDRAV2_LotteImport::showRows() {
  QVector<QStringList> cells;
  cells.reserve(rows_.size());
  for (const ReturnPickupRow &r : std::as_const(rows_)) cells << returnCells(r);
  model_->setRows(std::move(cells));
  count_->setText(QString::number(rows_.size()) + QStringLiteral("건"));
}

QString TfmDRAV2_LotteImport::gridText(int row, const QString &caption) const { return model_->text(row, caption); }

void TfmDRAV2_LotteImport::closeEvent(QCloseEvent *event) {
  // Work under way stops between rows; the window closes once it has.
  if (busy()) {
    cancelWork();
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace drav
