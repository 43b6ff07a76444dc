/*
 * Builds three lines of input fields and a button into the entry layout, each line in a container
 * widget of its own, so that a line is shown or hidden as a whole together with its fields.
 */
#include "orderentry/order_memo_rows.h"

#include "orderentry/frame_widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

using frame::button;
using frame::make;

void OrderMemoRows::build(QVBoxLayout *entry, QWidget *parent) {
  pnOrderMemo = make<QWidget>("pnOrderMemo", parent);
  auto *om = new QHBoxLayout(pnOrderMemo);
  om->setContentsMargins(0, 0, 0, 0);
  om->addWidget(DBEdit_OrderMemo = make<QLineEdit>("DBEdit_OrderMemo", pnOrderMemo));
  entry->addWidget(pnOrderMemo);
  pnTrackNum = make<QWidget>("pnTrackNum", parent);
  auto *tn = new QHBoxLayout(pnTrackNum);
  tn->setContentsMargins(0, 0, 0, 0);
  tn->addWidget(DBEdit22 = make<QLineEdit>("DBEdit22", pnTrackNum));
  entry->addWidget(pnTrackNum);
  pnTrackMemo = make<QWidget>("pnTrackMemo", parent);
  auto *tm = new QHBoxLayout(pnTrackMemo);
  tm->setContentsMargins(0, 0, 0, 0);
  tm->addWidget(DBMemo2 = make<QLineEdit>("DBMemo2", pnTrackMemo));
  edtGoodsCount = make<QLineEdit>("edtGoodsCount", pnTrackMemo);
  edtGoodsCount->setPlaceholderText(QStringLiteral("물건개수"));
  tm->addWidget(edtGoodsCount);
  DBComboBox1 = make<QComboBox>("DBComboBox1", pnTrackMemo);
  // Must come before lineEdit(), which returns null while the combo box is not editable.
  DBComboBox1->setEditable(true);
  DBComboBox1->lineEdit()->setPlaceholderText(QStringLiteral("요청사유"));
  tm->addWidget(DBComboBox1);
  entry->addWidget(pnTrackMemo);
  btnRecommend = button("btnRecommend", QStringLiteral("추천"), parent, entry);
  btnRecommend->setToolTip(QStringLiteral("의뢰지 고객사의 주요 거래처로 등록"));
  // The cast gives the list the single element type the loop needs. Hidden widgets take no room in
  // the layout, so no gap shows until a line is made visible.
  for (QWidget *x : {pnOrderMemo, pnTrackNum, pnTrackMemo, static_cast<QWidget *>(btnRecommend)}) x->hide();
}

}  // namespace drav
