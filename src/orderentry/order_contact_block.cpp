#include "orderentry/order_contact_block.h"
#include "orderentry/frame_widgets.h"

#include "orderentry/order_edits.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace drav {

namespace {

using frame::button;
using frame::make;

const char kBlockLetter[3] = {'A', 'B', 'C'};
const char *const kPanelNames[2][3] = {{"pan_ACPT1xx", "pan_ACPT2xx", "pan_ACPT3xx"},
                                       {"pan_ACPT1Car", "pan_ACPT2Car", "pan_ACPT3Car"}};
const char *const kMapButtons[3] = {"FlatButton36", "FlatButton40", "FlatButton38"};
const char *const kJusoButtons[3] = {"btnOrderJuso", "btnStartJuso", "btnEndJuso"};
// "주요등록" and "고객저장" of the start and arrival blocks.
const char *const kCustomerButtons[2][2] = {{"FlatButton46", "FlatButton41"}, {"FlatButton48", "FlatButton39"}};

}  // namespace

OrderContactBlock OrderContactBlock::build(int block, int layout, QWidget *parent) {
  OrderContactBlock c;
  c.panel = new QWidget(parent);
  c.panel->setObjectName(QLatin1String(kPanelNames[layout][block]));
  auto *g = new QGridLayout(c.panel);
  g->setContentsMargins(1, 1, 1, 1);
  for (int r = 0; r < 7; ++r) {
    auto *e = c.edits[r] = new TDBEdit(c.panel);
    e->setObjectName(QStringLiteral("DBEdit_%1%2%3")
                         .arg(QLatin1Char(kBlockLetter[block]))
                         .arg(r + 1)
                         .arg(layout ? QStringLiteral("C") : QString()));
    g->addWidget(e, r / 4, r % 4);
  }
  // The memos follow one another in the focus chain: address, map description, company features
  // (the orderer's features are DBMemo_A4, its DBMemo_A3 being the delivery note).
  const auto memo = [&](char number) {
    auto *m = new TDBEdit(c.panel);
    m->setObjectName(QStringLiteral("DBMemo_") + QLatin1Char(kBlockLetter[block]) + QLatin1Char(number) +
                     (layout ? QStringLiteral("C") : QString()));
    return m;
  };
  c.address = memo('1');
  c.mapNote = memo('2');
  c.features = memo(block == 0 ? '4' : '3');
  // The orderer's "고객저장" stands beside its address, its map description and features share a row
  // under it. The start and arrival blocks keep their four rows: the map description beside the
  // address, the features in the free cell between the block's buttons.
  if (block == 0) {
    g->addWidget(c.address, 2, 0, 1, 3);
    g->addWidget(c.mapNote, 3, 0, 1, 2);
    g->addWidget(c.features, 3, 2, 1, 2);
  } else {
    g->addWidget(c.address, 3, 0, 1, 3);
    g->addWidget(c.mapNote, 3, 3);
    g->addWidget(c.features, 2, 2);
  }
  if (block == 0)
    g->addWidget(
        c.saveCustomerButton = button(layout ? "FlatButton5" : "FlatButton37", QStringLiteral("고객저장"), c.panel), 2,
        3);  // beside the address
  if (block > 0) {
    static const char *const clearNames[2][2] = {{"FlB_DEL2", "FlB_DEL3"}, {"FlatButton8", "FlatButton14"}};
    g->addWidget(c.clearButton = button(clearNames[layout][block - 1], QStringLiteral("지움"), c.panel), 2, 3);
  }
  if (layout == 0) {
    // The map button shares its cell with the road-address search's "▼".
    auto *cell = new QWidget(c.panel);
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(c.mapButton = button(kMapButtons[block], QStringLiteral("지도좌표"), cell), 1);
    row->addWidget(c.jusoButton = button(kJusoButtons[block], QStringLiteral("▼"), cell));
    c.jusoButton->setFixedWidth(22);
    g->addWidget(cell, 1, 3);
    if (block > 0) {
      const char *const *names = kCustomerButtons[block - 1];
      g->addWidget(c.favouriteButton = button(names[0], QStringLiteral("주요등록"), c.panel), 2, 0);
      g->addWidget(c.saveCustomerButton = button(names[1], QStringLiteral("고객저장"), c.panel), 2, 1);
    }
  }
  return c;
}

}  // namespace drav
