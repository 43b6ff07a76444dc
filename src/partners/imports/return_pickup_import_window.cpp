/*
 * Keeps the return list as ReturnPickupRow values, shows them in a grid and has them taken in as
 * orders by a database worker. Sheet rows arrive in appendRows, shownRows turns them back into
 * grid cells, and the send button leads to btnOrderInsertClick. The sending works on a copy of the
 * rows, and rows_ takes over that copy in the closing step, so the window's own list does not
 * change underneath the grid meanwhile.
 */
#include "partners/imports/return_pickup_import_window.h"

#include "core/clock.h"

#include <QPushButton>

namespace drav {

namespace {

// The grid's columns, in order; after "비고" three hidden ones and the first entry date.
const QStringList kReturnCaptions = {
    QStringLiteral("출발 기준동"),     QStringLiteral("변환결과"), QStringLiteral("순번"),
    QStringLiteral("요청자"),          QStringLiteral("홈쇼핑"),   QStringLiteral("운송장번호"),
    QStringLiteral("주문번호"),        QStringLiteral("고객명"),   QStringLiteral("고객전화번호(1)"),
    QStringLiteral("고객전화번호(2)"), QStringLiteral("고객주소"), QStringLiteral("상품명"),
    QStringLiteral("도착지점"),        QStringLiteral("배송점소"), QStringLiteral("비고"),
    QStringLiteral("f_cust_no"),       QStringLiteral("전송여부"), QStringLiteral("f_add_code"),
    QStringLiteral("최초접수일")};

// The order has to match kReturnCaptions cell for cell. custNo, save and addCode land in columns
// 15, 16 and 17, which the constructor hides by number, so a column added before them shifts those
// numbers too.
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
    : ImportListWindow(
          owner, {.objectName = "fmDRAV2_LotteImport",
                  .title = QStringLiteral("롯데택배 반품 Excel 가져오기"),
                  .sendCaption = QStringLiteral("접수자료 전송"),
                  .captions = kReturnCaptions,
                  .samples = {"서울특별시 강남구 역삼동 ", "운송장번호 중복", "9999", "요청자명", "홈쇼핑몰명",
                              "0000-0000-0000,0000-0000-0000", "ORD000000000", "고객명", "010-0000-0000",
                              "010-0000-0000", "서울특별시 강남구 테헤란로 152 1234호", "상품명 상품명", "도착지점",
                              "배송점소", "비고 비고", "", "", "", "2026-12-31  "},
                  .hidden = {15, 16, 17},
                  .size = QSize(1200, 640)}),
      settings_(settings) {
  PointDBConnection(0, db0_);
  PointDBConnection(1, db1_);
  connect(sendButton(), &QPushButton::clicked, this, &TfmDRAV2_LotteImport::btnOrderInsertClick);
}

// The date is read once per call, so rows without a usable date of their own get the same day
// within one batch.
void TfmDRAV2_LotteImport::appendRows(const QList<QStringList> &cells) {
  const QString today = Clock::todayText();
  for (const QStringList &c : cells) rows_ << ReturnPickupRowFromCells(c, today);
}

QVector<QStringList> TfmDRAV2_LotteImport::shownRows() const {
  QVector<QStringList> cells;
  cells.reserve(rows_.size());
  for (const ReturnPickupRow &r : rows_) cells << returnCells(r);
  return cells;
}

void TfmDRAV2_LotteImport::btnOrderInsertClick() {
  if (busy() || rows_.isEmpty()) return;
  // Both callbacks share this copy: the first fills in the results, the second moves them back to
  // the window. The settings are copied as well, so the sending step does not touch the window's
  // members.
  auto rows = std::make_shared<QVector<ReturnPickupRow>>(rows_);
  const ReturnPickupSettings settings = settings_;
  startSending(
      QStringLiteral("접수자료를 전송하는 중입니다..."), int(rows_.size()), {DbTarget::of(db0_), DbTarget::of(db1_)},
      [rows, settings](const QList<DbConnection *> &c, const std::atomic<bool> &cancel,
                       const std::function<void(int)> &progress) {
        // c follows the order of the target list above: c[0] is db0_ with the orders and
        // customers, c[1] is db1_ with the address table.
        SendReturnPickupRows(*c[0], *c[1], settings, *rows, cancel, progress);
      },
      [this, rows] {
        rows_ = *rows;
        return DropTakenRows(rows_);
      });
}

}  // namespace drav
