#include "partners/imports/excel_import_window.h"

#include "core/app_context.h"
#include "core/ui/prompt.h"
#include "partners/imports/import_progress.h"
#include "partners/imports/import_rows_model.h"
#include "partners/imports/import_sheet_job.h"
#include "ui/widget_build.h"

#include <QCheckBox>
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

const QStringList kOrderCaptions = {
    QStringLiteral("결과"),        QStringLiteral("순번"),          QStringLiteral("출발지"),
    QStringLiteral("도착지명"),    QStringLiteral("도착지 연락처"), QStringLiteral("도착지 핸드폰"),
    QStringLiteral("도착지 주소"), QStringLiteral("요청사항"),      QStringLiteral("차종"),
    QStringLiteral("전송여부"),    QStringLiteral("f_cust_no")};

QStringList orderCells(const ExcelOrderRow &r) {
  return {r.result,
          QString::number(r.seq),
          r.start,
          r.destName,
          r.destTel,
          r.destHp,
          r.destAddress,
          r.request,
          r.car,
          QString::number(r.save),
          QString::number(r.custNo)};
}

}  // namespace

TfmDRAV2_ExcelImport::TfmDRAV2_ExcelImport(QWidget *owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("fmDRAV2_ExcelImport"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Excel 접수"));
  PointDBConnection(0, db0_);
  reader_ = new ImportSheetJob(this);

  auto *root = new QVBoxLayout(this);
  auto *bar = new QHBoxLayout;
  chkTitle = ui::make<QCheckBox>("chkTitle", this, QStringLiteral("제목줄 포함"));
  chkTitle->setChecked(true);
  bar->addWidget(chkTitle);
  btnExcel = ui::button("btnExcel", QStringLiteral("Excel 읽기"), this, bar);
  btnOrderInsert = ui::button("btnOrderInsert", QStringLiteral("접수등록"), this, bar);
  bar->addStretch(1);
  count_ = ui::label("lbl_Count", QStringLiteral("0건"), this, bar);
  root->addLayout(bar);
  model_ = new ImportRowsModel(kOrderCaptions, this);
  grLotteTv = ui::make<QTableView>("grLotteTv", this);
  grLotteTv->setModel(model_);
  grLotteTv->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grLotteTv->verticalHeader()->setDefaultSectionSize(20);
  const QFontMetrics fm = grLotteTv->fontMetrics();
  const QStringList samples = {"출발지점을 알수없음",
                               "9999",
                               "출발지 상호명",
                               "도착지 상호명",
                               "02-0000-0000",
                               "010-0000-0000",
                               "서울특별시 강남구 테헤란로 152 1234호",
                               "요청사항 요청사항",
                               "다마스"};
  for (int c = 0; c < samples.size(); ++c)
    grLotteTv->setColumnWidth(c,
                              std::max(fm.horizontalAdvance(kOrderCaptions[c]), fm.horizontalAdvance(samples[c])) + 16);
  grLotteTv->setColumnHidden(9, true);
  grLotteTv->setColumnHidden(10, true);
  root->addWidget(grLotteTv, 1);
  progress_ = new ImportProgressPanel(this);

  connect(btnExcel, &QPushButton::clicked, this, &TfmDRAV2_ExcelImport::btnExcelClick);
  connect(btnOrderInsert, &QPushButton::clicked, this, &TfmDRAV2_ExcelImport::btnOrderInsertClick);
  connect(progress_, &ImportProgressPanel::cancelRequested, this, &TfmDRAV2_ExcelImport::cancelWork);
  connect(reader_, &ImportSheetJob::progress, this, [this](int sheetRow, int used) {
    if (used > 0 && progress_) progress_->setValue(sheetRow * 1000 / std::max(1, used));
  });
  connect(reader_, &ImportSheetJob::finished, this, &TfmDRAV2_ExcelImport::readFinished);
  resize(1100, 600);
  if (owner) move(owner->geometry().center() - rect().center());
}

TfmDRAV2_ExcelImport::~TfmDRAV2_ExcelImport() { cancel_->store(true); }

void TfmDRAV2_ExcelImport::setTitleRow(bool titleRow) { chkTitle->setChecked(titleRow); }

bool TfmDRAV2_ExcelImport::busy() const { return reader_->running() || sending_; }

void TfmDRAV2_ExcelImport::setBusy(bool on) {
  btnExcel->setEnabled(!on);
  btnOrderInsert->setEnabled(!on);
  chkTitle->setEnabled(!on);
}

void TfmDRAV2_ExcelImport::cancelWork() {
  cancel_->store(true);
  reader_->cancel();
}

void TfmDRAV2_ExcelImport::btnExcelClick() {
  if (busy()) return;
  const QString path =
      Prompts().openFileName(QStringLiteral("Excel 읽기"), QString(), QStringLiteral("Excel (*.xls *.xlsx)"), this);
  if (!path.isEmpty()) readFile(path);
}

void TfmDRAV2_ExcelImport::readFile(const QString &path) {
  if (busy()) return;
  rows_.clear();
  showRows();
  setBusy(true);
  // The bar counts thousandths of the sheet's used rows.
  progress_->start(QStringLiteral("Excel 자료를 읽는 중입니다..."), 1000);
  reader_->start(path, ExcelOrderFirstRow(chkTitle->isChecked()), kExcelOrderLastRow);
}

void TfmDRAV2_ExcelImport::readFinished(const QList<QStringList> &cells, const ImportSheetRead &read) {
  for (const QStringList &c : cells) rows_ << ExcelOrderRowFromCells(c, int(rows_.size()) + 1);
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

void TfmDRAV2_ExcelImport::btnOrderInsertClick() {
  if (busy() || rows_.isEmpty()) return;
  const int index = App().CurComIndex;
  if (index < 0 || index >= App().ComInfoList.size() || App().ComInfoList[index].ComRole < 0) return;
  const TCom_Info &c = App().ComInfoList[index];
  const ExcelOrderCompany company{c.f_grp_no, c.f_com_no.str().trimmed(), c.f_coms_no.str().trimmed(),
                                  c.f_com_nm.trimmed()};
  if (Prompts().ask(PromptKind::YesNoDefaultNo, ExcelOrderQuestion(company.comNm), QStringLiteral("콜센터 확인"),
                    this) != PromptAnswer::Yes)
    return;
  sending_ = true;
  cancel_->store(false);
  setBusy(true);
  const int total = int(rows_.size());
  progress_->start(QStringLiteral("접수자료를 등록하는 중입니다..."), total);
  auto rows = std::make_shared<QVector<ExcelOrderRow>>(rows_);
  auto cancel = cancel_;
  const QString bypass = StartCustomerBypassCompany();
  QPointer<TfmDRAV2_ExcelImport> self(this);
  sender_.run(
      {DbTarget::of(db0_)},
      [rows, cancel, company, bypass, self](const QList<DbConnection *> &db) {
        SendExcelOrderRows(*db[0], company, bypass, *rows, *cancel, [self](int i) {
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

void TfmDRAV2_ExcelImport::showRows() {
  QVector<QStringList> cells;
  cells.reserve(rows_.size());
  for (const ExcelOrderRow &r : std::as_const(rows_)) cells << orderCells(r);
  model_->setRows(std::move(cells));
  count_->setText(QString::number(rows_.size()) + QStringLiteral("건"));
}

QString TfmDRAV2_ExcelImport::gridText(int row, const QString &caption) const { return model_->text(row, caption); }

void TfmDRAV2_ExcelImport::closeEvent(QCloseEvent *event) {
  if (busy()) {
    cancelWork();
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace drav
