/*
 * Turns the cells of a workbook into order rows, shows them in a grid and registers them for the
 * company selected in the program. The base window runs the read and the send and calls back here:
 * firstSheetRow and readProgress steer the read, appendRows collects its rows and shownRows feeds
 * the grid. rows_ is touched on the window's thread alone; a send works on a copy, which replaces
 * rows_ when the send ends.
 */
#include "partners/imports/excel_import_window.h"

#include "core/app_context.h"
#include "core/ui/prompt.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace drav {

namespace {

// orderCells gives its cells in this order, and the constructor's samples and hidden columns count
// by it: 9 and 10 there are the last two captions. A column added or moved here must be moved in
// all of them.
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

TfmDRAV2_ExcelImport::TfmDRAV2_ExcelImport(QWidget *owner)
    : ImportListWindow(
          owner, {.objectName = "fmDRAV2_ExcelImport",
                  .title = QStringLiteral("Excel 접수"),
                  .sendCaption = QStringLiteral("접수등록"),
                  .captions = kOrderCaptions,
                  .samples = {"출발지점을 알수없음", "9999", "출발지 상호명", "도착지 상호명", "02-0000-0000",
                              "010-0000-0000", "서울특별시 강남구 테헤란로 152 1234호", "요청사항 요청사항", "다마스"},
                  .hidden = {9, 10},
                  .size = QSize(1100, 600)}) {
  PointDBConnection(0, db0_);
  chkTitle = ui::make<QCheckBox>("chkTitle", this, QStringLiteral("제목줄 포함"));
  chkTitle->setChecked(true);
  bar()->insertWidget(0, chkTitle);
  connect(sendButton(), &QPushButton::clicked, this, &TfmDRAV2_ExcelImport::btnOrderInsertClick);
}

void TfmDRAV2_ExcelImport::setTitleRow(bool titleRow) { chkTitle->setChecked(titleRow); }

void TfmDRAV2_ExcelImport::setBusy(bool on) {
  ImportListWindow::setBusy(on);
  chkTitle->setEnabled(!on);
}

int TfmDRAV2_ExcelImport::firstSheetRow() const { return ExcelOrderFirstRow(chkTitle->isChecked()); }

int TfmDRAV2_ExcelImport::readProgress(int sheetRow, int used) const {
  // Row 50 of 200 used rows gives 250 of the 1000 steps; without a row count, -1 leaves the bar
  // where it stands.
  return used > 0 ? sheetRow * 1000 / std::max(1, used) : -1;
}

void TfmDRAV2_ExcelImport::appendRows(const QList<QStringList> &cells) {
  // The number passed runs on from the rows already held, so the first row after clearRows gets 1.
  for (const QStringList &c : cells) rows_ << ExcelOrderRowFromCells(c, int(rows_.size()) + 1);
}

QVector<QStringList> TfmDRAV2_ExcelImport::shownRows() const {
  QVector<QStringList> cells;
  cells.reserve(rows_.size());
  for (const ExcelOrderRow &r : rows_) cells << orderCells(r);
  return cells;
}

void TfmDRAV2_ExcelImport::btnOrderInsertClick() {
  if (busy() || rows_.isEmpty()) return;
  const int index = App().CurComIndex;
  // With no company selected, or a negative ComRole, the click ends silently and sendDone does not
  // follow.
  if (index < 0 || index >= App().ComInfoList.size() || App().ComInfoList[index].ComRole < 0) return;
  const TCom_Info &c = App().ComInfoList[index];
  const ExcelOrderCompany company{c.f_grp_no, c.f_com_no.str().trimmed(), c.f_coms_no.str().trimmed(),
                                  c.f_com_nm.trimmed()};
  if (Prompts().ask(PromptKind::YesNoDefaultNo, ExcelOrderQuestion(company.comNm), QStringLiteral("콜센터 확인"),
                    this) != PromptAnswer::Yes)
    return;
  // The worker gets this copy, shared with the closing step, so rows_ can still be shown while the
  // send runs.
  auto rows = std::make_shared<QVector<ExcelOrderRow>>(rows_);
  const QString bypass = StartCustomerBypassCompany();
  startSending(
      QStringLiteral("접수자료를 등록하는 중입니다..."), int(rows_.size()), {DbTarget::of(db0_)},
      [rows, company, bypass](const QList<DbConnection *> &db, const std::atomic<bool> &cancel,
                              const std::function<void(int)> &progress) {
        SendExcelOrderRows(*db[0], company, bypass, *rows, cancel, progress);
      },
      [this, rows] {
        // Rows with save 1 drop out and the rest stay for another try: 10 rows with 7 taken in
        // leave 3.
        rows_ = *rows;
        return DropTakenRows(rows_);
      });
}

}  // namespace drav
