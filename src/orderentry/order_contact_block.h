#pragma once
// One contact block of the order-entry frame, built the same way for the full and the freight
// layout: the block's panel with its seven block edits, its address, map description and company
// features memos, and in the full layout the map button and,
// for the start and arrival blocks, "주요등록" and "고객저장"; beside the map button, "▼" of the road-address
// search. The frame builds the three blocks of
// each layout and backs the edits with the order row.
#include <array>

class QPushButton;
class QWidget;

namespace drav {

class TDBEdit;

struct OrderContactBlock {
  // Builds block `block` (0 orderer, 1 start, 2 arrival; letters A, B, C) of `layout` (0 full,
  // 1 freight, names ending in "C") under `parent`.
  static OrderContactBlock build(int block, int layout, QWidget *parent);

  QWidget *panel = nullptr;                // pan_ACPT1xx .. pan_ACPT3xx, pan_ACPT1Car .. pan_ACPT3Car
  std::array<TDBEdit *, 7> edits{};        // DBEdit_A1 .. DBEdit_A7 (B, C for start and arrival)
  TDBEdit *address = nullptr;              // the address: DBMemo_A1, DBMemo_B1, DBMemo_C1
  TDBEdit *mapNote = nullptr;              // "약도설명": DBMemo_A2, DBMemo_B2, DBMemo_C2
  TDBEdit *features = nullptr;             // "업체특징": DBMemo_A4, DBMemo_B3, DBMemo_C3
  QPushButton *mapButton = nullptr;        // "지도좌표": FlatButton36, FlatButton40, FlatButton38
  QPushButton *jusoButton = nullptr;       // "▼" road-address search: btnOrderJuso, btnStartJuso, btnEndJuso
  QPushButton *favouriteButton = nullptr;  // "주요등록": FlatButton46, FlatButton48
  QPushButton *saveCustomerButton =
      nullptr;  // "고객저장": FlatButton41, FlatButton39; the orderer's FlatButton37 (FlatButton5)
  QPushButton *clearButton = nullptr;  // "지움" of start and arrival: FlB_DEL2, FlB_DEL3 (FlatButton8, FlatButton14)
};

}  // namespace drav
