#pragma once
// The conveniences of the order-entry frame around the contact blocks: the delivery note DBMemo_A3
// with its quick phrases ("전달내용": pan_OPT3, a button FlatButtonK27 .. K30 and an edit FlatEditK4
// .. K7 per phrase of OrderMacros; a click puts the phrase into the note at the caret, a right
// click edits it, Enter in its edit keeps it for every order window), the stored delivery notes
// (the list pan_cust_etc_list with its scope, "삭제", the store menu), the customer's frequent
// places for the start or arrival block, and the declared goods value ("$", pan_apoint_amt).
#include "orderentry/logic/order_record.h"
#include "orderentry/order_frame_controller.h"

#include <QVector>

#include <array>

class QAction;
class QBoxLayout;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QVBoxLayout;
class QWidget;

namespace drav {

struct StoredNote;

// The stored notes: the list pan_cust_etc_list ("기사 전달내용 목록", FlatButton53) with its scope
// FlatButton30 ("전체" tag 0, "고객" tag 1), its count, "닫기" and its delete menu, and the store menu
// PopupMenu5 (FlatButton55): "고객용추가" (MenuItem2) and "전체용추가" (N16). An empty list closes
// itself after 1.5 s.
struct StoredNotesPanel {
  QPushButton *FlatButton53 = nullptr, *FlatButton55 = nullptr, *FlatButton30 = nullptr, *FlatButton54 = nullptr;
  QFrame *pan_cust_etc_list = nullptr;
  QListWidget *DBAdvGrid10 = nullptr;
  QLabel *FlatPanel242 = nullptr, *FlatPanel238 = nullptr, *FlatPanel240 = nullptr;
  QMenu *PopupMenu5 = nullptr, *PopupMenu_Notes = nullptr;
  QAction *MenuItem2 = nullptr, *N16 = nullptr, *N15 = nullptr;
  QTimer *Timer_AllPanOff = nullptr;
};

// The frequent places pan_cust_ord_history: the "self" box CheckBox8, the name search Edit6 and the
// list; hidden when there are none.
struct FrequentPlacesPanel {
  QFrame *pan_cust_ord_history = nullptr;
  QLabel *pan_cust_ord_title = nullptr;
  QCheckBox *CheckBox8 = nullptr;
  QLineEdit *Edit6 = nullptr;
  QListWidget *FrequentPlacesList = nullptr;
};

class OrderConvenienceController : public OrderFrameController {
  Q_OBJECT
 public:
  explicit OrderConvenienceController(const OrderFrameContext &ctx, QObject *parent = nullptr);
  // Built in the frame's order: the note row into the entry area, the panels and the buttons of
  // the reservation row, then the places' close button and the menus.
  void buildNoteRow(QVBoxLayout *entry, QWidget *parent);
  void buildPanels(QBoxLayout *row, QWidget *rowParent);
  void buildLists();

  QLineEdit *DBMemo_A3 = nullptr;      // the delivery note (f_etc)
  QPushButton *FlatButton1 = nullptr;  // "전달내용"
  QFrame *pan_OPT3 = nullptr;
  std::array<QPushButton *, 4> FlatButtonK{};
  std::array<QLineEdit *, 4> FlatEditK{};
  StoredNotesPanel notes;
  FrequentPlacesPanel places;
  QPushButton *FlatButton61 = nullptr, *FlatButton62 = nullptr;  // "$" and the value panel's "닫기"
  QFrame *pan_apoint_amt = nullptr;
  QLineEdit *DBEdit14 = nullptr;

  // The frequent places of the start (1) or arrival (2) block; one picked into its block.
  void ShowFrequentPlaces(int block);
  void FrequentPlacePicked(int row);
  // The stored notes listed; one taken into the note by a double click (row from 1).
  void FlatButton53Click();
  void DBAdvGrid10DblClickCell(int row);
  void hidePanels() override;

 signals:
  // A frequent place picked for the start (1) or arrival (2) block.
  void placePicked(const drav::OrderRecord &place, int block);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void FlatButton1Click();
  void FlatButtonK27Click(int slot);
  void FlatButtonK27MouseDown(int slot);
  void FlatEditK4Enter(int slot);
  void FlatButton61Click();
  void FlatButton30Click();
  void MenuItem2Click();
  void N16Click();
  void N15Click();
  void FillStoredNotes(const QVector<StoredNote> &notes);

  int placesBlock_ = 1;
  QVector<OrderRecord> placeRows_;
};

}  // namespace drav
