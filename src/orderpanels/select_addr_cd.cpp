/*
 * Offers a popup that finds an address by dong or road name and writes the chosen one into a form
 * through AddrCodeHost. Prepare() places the popup and sets the host, which the pick handlers
 * need. SearchAddr() and SearchDong() either fill the caller's variables and return true, or
 * return false, leaving any choice to the grid. From there pickRow() writes a complete row to the
 * host, while a road without a building number goes through Edit1 and Edit1Enter(), or through the
 * yellow question and Button1Click(). The search text and areas are remembered so that the mode
 * buttons can repeat the search.
 */
#include "orderpanels/select_addr_cd.h"

#include "core/address/address_helpers.h"
#include "core/app_context.h"
#include "core/data/dm.h"
#include "orderpanels/addr_code_host.h"
#include "platform/geocoding.h"
#include "ui/widget_build.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace drav {

namespace {

const QChar kBlank = QLatin1Char(' ');
const QString kLit = QStringLiteral("background: rgb(0, 255, 0)");
const QString kGreyStyle = QStringLiteral("background: rgb(128, 128, 128); color: white");

// Keeps the popup and its host window from taking input while a query runs; the input that
// arrives meanwhile waits for them (nothing is thrown away). The operator's edit keeps the focus.
class BusyGuard {
 public:
  // The focused widget is noted in the initialiser list, before anything is disabled, because Qt
  // takes the focus away from a widget that gets disabled. The pointers are QPointers and turn
  // null if a widget is destroyed during the query.
  BusyGuard(QWidget *popup, QWidget *hostWindow)
      : popup_(popup), host_(hostWindow), focus_(hostWindow ? hostWindow->focusWidget() : nullptr) {
    if (popup_) popup_->setEnabled(false);
    if (host_) host_->setEnabled(false);
  }
  ~BusyGuard() {
    if (popup_) popup_->setEnabled(true);
    if (host_) host_->setEnabled(true);
    // Runs after both widgets are enabled again, since a disabled widget cannot take the focus.
    if (focus_ && host_ && host_->focusWidget() != focus_) focus_->setFocus();
  }

 private:
  QPointer<QWidget> popup_, host_, focus_;
};

using ui::make;

QLabel *warningLabel(const QString &text, QWidget *parent, int y) {
  auto *l = new QLabel(text, parent);
  l->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  l->setGeometry(8, y, 300, 18);
  return l;
}

}  // namespace

// The columns carry only the display text; the other fields of a row are reachable through the
// custom roles. An index beyond the current rows yields an empty value.
QVariant AddrRowModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const AddrRow &r = rows_.at(index.row());
  switch (role) {
    case Qt::DisplayRole: return index.column() == 0 ? r.sido : index.column() == 1 ? r.gugun : r.name;
    case CodeRole: return r.code;
    case DongNameRole: return r.dongName;
    case RoadCodeRole: return r.roadCode;
    case BldgNoRole: return r.bldgNo;
    case KindRole: return int(r.kind);
    default: return {};
  }
}

QVariant AddrRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char *const captions[] = {"시/도", "구/군", "읍/면/동"};
  return section >= 0 && section < 3 ? QString::fromUtf8(captions[section]) : QVariant();
}

void AddrRowModel::setRows(const QList<AddrRow> &rows) {
  beginResetModel();
  rows_ = rows;
  endResetModel();
}

// Without a data module all pointers are null; the searches and Edit1Enter() test the ones they
// use before running a query. The braces fill the struct by position, so the order of the three
// has to follow its fields.
AddrConnections DataModuleAddrConnections() {
  TDRAV2_m_DM *dm = App().DRAV2_m_DM;
  if (!dm) return {};
  return {&dm->DRAVDB_Frame, &dm->DRAVDB_Frame2, &dm->DRAVDB_Func2};
}

Tframe_SelectAddrCD::Tframe_SelectAddrCD(QWidget *owner, const AddrConnections &db) : QObject(owner), db_(db) {
  setObjectName(QStringLiteral("frame_SelectAddrCD"));
  build(owner);
}

Tframe_SelectAddrCD::~Tframe_SelectAddrCD() {
  // pan_ADD may live in a panel of the host; it goes with the popup unless that panel is gone.
  delete panel_.data();
}

void Tframe_SelectAddrCD::build(QWidget *owner) {
  pan_ADD = make<QFrame>("pan_ADD", owner);
  pan_ADD->setFrameShape(QFrame::Box);
  pan_ADD->setAutoFillBackground(true);
  pan_ADD->setFixedSize(365, 182);
  pan_ADD->hide();
  // The destructor deletes the popup through panel_, so it has to refer to the same frame as
  // pan_ADD.
  panel_ = pan_ADD;

  FlatButton28 = make<QPushButton>("FlatButton28", pan_ADD);
  FlatButton28->setText(QStringLiteral("신주소 검색"));
  FlatButton28->setGeometry(2, 2, 100, 22);
  FlatButton1 = make<QPushButton>("FlatButton1", pan_ADD);
  FlatButton1->setText(QStringLiteral("구주소+신주소"));
  FlatButton1->setGeometry(104, 2, 110, 22);
  Edit_Search = make<QLineEdit>("Edit_Search", pan_ADD);
  Edit_Search->setGeometry(216, 2, 80, 22);
  Edit_Search->hide();
  FlatButton_Search = make<QPushButton>("FlatButton_Search", pan_ADD);
  FlatButton_Search->setText(QStringLiteral("검색"));
  FlatButton_Search->setGeometry(298, 2, 36, 22);
  FlatButton_Search->hide();
  FlatButton16 = make<QPushButton>("FlatButton16", pan_ADD);
  FlatButton16->setText(QStringLiteral("X"));
  FlatButton16->setToolTip(QStringLiteral("닫기"));
  FlatButton16->setGeometry(339, 2, 22, 22);

  FlatPanel94 = make<QWidget>("FlatPanel94", pan_ADD);
  // The grid area starts at 24 and is 156 high, so it ends at 180 inside the 182-pixel popup. The
  // same heights are set again in Prepare() and both searches, and must be changed together.
  FlatPanel94->setGeometry(2, 24, 361, 156);
  AdvStringGrid1 = make<QTableView>("AdvStringGrid1", FlatPanel94);
  AdvStringGrid1->setGeometry(0, 0, 361, 156);
  model = new AddrRowModel(this);
  AdvStringGrid1->setModel(model);
  AdvStringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  AdvStringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  AdvStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  AdvStringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AdvStringGrid1->verticalHeader()->hide();
  AdvStringGrid1->verticalHeader()->setDefaultSectionSize(20);
  AdvStringGrid1->setColumnWidth(0, 68);
  AdvStringGrid1->setColumnWidth(1, 94);
  AdvStringGrid1->horizontalHeader()->setStretchLastSection(true);
  AdvStringGrid1->installEventFilter(this);

  Label1 = make<QLabel>("Label1", pan_ADD);
  // This row at 156 lies under the full-height grid. It comes into view only when
  // showBuildingEntry() shortens the grid area to 130, which then ends at 24 + 130 = 154.
  Label1->setGeometry(4, 156, 250, 22);
  Label1->hide();
  Edit1 = make<QLineEdit>("Edit1", pan_ADD);
  Edit1->setGeometry(258, 156, 103, 22);
  Edit1->hide();
  Edit1->installEventFilter(this);

  FlatPanel1 = make<QFrame>("FlatPanel1", pan_ADD);
  FlatPanel1->setGeometry(20, 34, 325, 124);
  FlatPanel1->setFrameShape(QFrame::Box);
  FlatPanel1->setAutoFillBackground(true);
  FlatPanel1->setStyleSheet(QStringLiteral("QFrame#FlatPanel1 { background: yellow }"));
  warningLabel(QStringLiteral("건물번호 없이 입력 하시겠습니까?"), FlatPanel1, 6)
      ->setObjectName(QStringLiteral("Label2"));
  warningLabel(QStringLiteral("(건물번호가 없을경우 해당 도로명에 대한"), FlatPanel1, 28)
      ->setObjectName(QStringLiteral("Label3"));
  warningLabel(QStringLiteral("위치 좌표를 확정할수 없으며, 요금 정보도"), FlatPanel1, 46)
      ->setObjectName(QStringLiteral("Label4"));
  warningLabel(QStringLiteral("검색을 할 수 없습니다.)"), FlatPanel1, 64)->setObjectName(QStringLiteral("Label5"));
  Button1 = make<QPushButton>("Button1", FlatPanel1);
  Button1->setText(QStringLiteral("Yes(Enter) / No (Esc)"));
  Button1->setGeometry(80, 90, 165, 26);
  Button1->installEventFilter(this);
  FlatPanel1->hide();

  connect(FlatButton16, &QPushButton::clicked, this, &Tframe_SelectAddrCD::hidePopup);
  connect(FlatButton28, &QPushButton::clicked, this, [this] { modeButtonClick(FlatButton28); });
  connect(FlatButton1, &QPushButton::clicked, this, [this] { modeButtonClick(FlatButton1); });
  // A double click also delivers a single click first, so selectRow() runs before pickRow() and
  // may already have opened the building entry for that row.
  connect(AdvStringGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) { selectRow(i.row()); });
  connect(AdvStringGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { pickRow(i.row()); });
  connect(Button1, &QPushButton::clicked, this, &Tframe_SelectAddrCD::Button1Click);
}

// Takes ownership of the host and frees the one held before. host_ is cleared first if it points
// to the old object, or it would dangle. The new host is not made current here: the returned
// pointer still has to be given to Prepare().
AddrCodeHost *Tframe_SelectAddrCD::adoptHost(std::unique_ptr<AddrCodeHost> host) {
  if (host_ == ownedHost_.get()) host_ = nullptr;
  ownedHost_ = std::move(host);
  return ownedHost_.get();
}

// Sets the mode without searching, unlike modeButtonClick(), which repeats the last search.
void Tframe_SelectAddrCD::ShowSearchMode(bool newAddressFirst) {
  newMode_ = newAddressFirst;
  paintModeButtons();
  FlatPanel1->hide();
}

void Tframe_SelectAddrCD::paintModeButtons() {
  FlatButton28->setStyleSheet(newMode_ ? kLit : kGreyStyle);
  FlatButton1->setStyleSheet(newMode_ ? kGreyStyle : kLit);
}

void Tframe_SelectAddrCD::Prepare(QWidget *panel, QPoint at, AddrCodeHost *host, bool hideModeButtons) {
  // Qt hides a widget when its parent is changed, so after a move to another panel the popup stays
  // invisible until showRows() shows it. The position passed in is relative to the new parent.
  if (panel && pan_ADD->parentWidget() != panel) pan_ADD->setParent(panel);
  pan_ADD->move(at);
  Label1->hide();
  Edit1->hide();
  Edit_Search->hide();
  FlatButton_Search->hide();
  FlatPanel94->setFixedHeight(156);
  AdvStringGrid1->setFixedHeight(156);
  pan_ADD->setFixedHeight(182);
  FlatButton28->setVisible(!hideModeButtons);
  FlatButton1->setVisible(!hideModeButtons);
  // Only the pointer is stored, so the host must stay alive as long as picks can arrive. With a
  // null host pickRow(), Edit1Enter() and Button1Click() do nothing.
  host_ = host;
  pan_ADD->raise();
}

void Tframe_SelectAddrCD::showRows(const QList<AddrRow> &rows) {
  model->setRows(rows);
  // Undoes the disabling done by showEmptyGrid() for an earlier search.
  AdvStringGrid1->setEnabled(true);
  pan_ADD->show();
  pan_ADD->raise();
}

// Puts in one blank row and disables the grid so that it cannot be chosen. It does not change
// whether the popup is visible; that is left to the caller.
void Tframe_SelectAddrCD::showEmptyGrid() {
  model->setRows({AddrRow{}});
  AdvStringGrid1->setEnabled(false);
}

// Returns true only when the search itself settled on a result, and only then are code, dong and
// addrText written. On false they keep their old values, and the popup is either open for a choice
// or has nothing to offer.
bool Tframe_SelectAddrCD::SearchAddr(const QString &text, const QString &areaSqlList, const QString &areaStarList,
                                     QString &code, QString &dong, QString &addrText, bool autoPick) {
  FlatPanel1->hide();
  searchText_ = text;
  areaSqlList_ = areaSqlList;
  areaStarList_ = areaStarList;
  Label1->hide();
  Edit1->hide();
  FlatPanel94->setFixedHeight(156);
  AdvStringGrid1->setFixedHeight(156);
  model->setRows({});
  if (!db_.frame || !db_.road) return false;

  AddrSearchOutcome o;
  {
    // The inner block ends the guard before the code below sets the focus. Otherwise the grid
    // would still be disabled, and the guard would afterwards pull the focus back to the
    // operator's edit.
    BusyGuard busy(pan_ADD, pan_ADD->window());
    o = SearchAddress(*db_.frame, *db_.road, text, areaStarList, newMode_, autoPick);
  }
  // 0 stands for a list of dongs and 1 for everything else, an empty result included. The
  // isEmpty() test has to come before first().
  resultKind_ = o.ranDong && !o.rows.isEmpty() && o.rows.first().kind == AddrRow::Dong ? 0 : 1;
  // Emptied on each search so that modeButtonClick() cannot pick up a row from an earlier one.
  taken_.clear();
  if (o.state == AddrSearchOutcome::Taken) {
    resultKind_ = 0;
    taken_ = o.rows;
    code = o.code;
    dong = o.dong;
    addrText = o.addrText;
    pan_ADD->hide();
    return true;
  }
  if (o.state == AddrSearchOutcome::Shown) {
    showRows(o.rows);
    if (resultKind_ == 0) {
      AdvStringGrid1->setFocus();
    } else {
      AdvStringGrid1->selectRow(0);
      // Selecting a row from code does not emit clicked, so the handler is called directly. If the
      // first row is a road with a road code, this opens the building entry and moves the focus
      // there.
      selectRow(0);
    }
    return false;
  }
  // Nothing found (or the search failed): nothing is shown.
  showEmptyGrid();
  pan_ADD->hide();
  return false;
}

bool Tframe_SelectAddrCD::SearchDong(const QString &text, QString &code, QString &dongName, QString &addrText,
                                     QString &sido, QString &gugun, QString &dong, bool /*autoPick*/) {
  FlatPanel1->hide();
  searchText_ = text;
  Label1->hide();
  Edit1->hide();
  FlatPanel94->setFixedHeight(156);
  AdvStringGrid1->setFixedHeight(156);
  model->setRows({});
  if (!db_.frame) return false;

  AddrSearchOutcome o;
  {
    BusyGuard busy(pan_ADD, pan_ADD->window());
    o = SearchDongOnly(*db_.frame, text);
  }
  resultKind_ = 0;
  // A failed query leaves the popup's visibility as it was, with an empty grid. A query that
  // merely finds nothing goes on and shows the popup with the blank row, whereas SearchAddr()
  // hides it.
  if (o.failed) return false;
  if (o.state == AddrSearchOutcome::Taken) {
    code = o.code;
    dongName = dong = o.dong;
    sido = o.sido;
    gugun = o.gugun;
    addrText = o.addrText;
    pan_ADD->hide();
    return true;
  }
  showRows(o.rows);
  // Has to follow showRows(), which enables the grid again and would undo the blank, disabled
  // state.
  if (o.rows.isEmpty()) showEmptyGrid();
  AdvStringGrid1->setFocus();
  return false;
}

// Opens the line for the building number under a shortened grid and stores the road code that
// Edit1Enter() will look up. keepNumber fills in the row's own number; otherwise the edit starts
// empty. The white background removes the red left by a failed lookup.
void Tframe_SelectAddrCD::showBuildingEntry(const AddrRow &r, bool keepNumber) {
  FlatPanel94->setFixedHeight(130);
  AdvStringGrid1->setFixedHeight(130);
  Label1->setText(QStringList{r.sido.trimmed(), r.gugun.trimmed(), r.name.trimmed()}.join(kBlank));
  roadCode_ = r.roadCode;
  Edit1->setText(keepNumber ? r.bldgNo : QString());
  Edit1->setStyleSheet(QStringLiteral("background: white"));
  Label1->show();
  Edit1->show();
  Edit1->setFocus();
}

void Tframe_SelectAddrCD::selectRow(int row) {
  if (row < 0 || row >= model->rowCount()) return;
  FlatPanel1->hide();
  const AddrRow &r = model->row(row);
  if (r.kind == AddrRow::Road && !r.roadCode.isEmpty()) showBuildingEntry(r, true);
}

// Sets the position and the button's state together, so that the button reflects whether the
// position just written is known. The caller must have checked host_.
void Tframe_SelectAddrCD::writeCoordinates(double lon, double lat, bool known) {
  host_->setCoordinates(lon, lat);
  host_->paintCoordinateButton(known);
}

// The popup is hidden first because Qt moves the focus off a widget that disappears; the host's
// moveFocus() then decides where it ends up.
void Tframe_SelectAddrCD::finishPick() {
  pan_ADD->hide();
  host_->followUp();
  host_->moveFocus();
}

void Tframe_SelectAddrCD::pickRow(int row) {
  if (row < 0 || row >= model->rowCount() || !host_) return;
  // A copy, unlike the reference in selectRow(), so the values stay valid even if the model is
  // refilled while the host is being called.
  const AddrRow r = model->row(row);
  if (r.code.isEmpty()) return;  // the blank row of an empty result
  if (r.kind == AddrRow::Road && r.bldgNo.isEmpty()) {
    bldgMainNo_ = r.bldgMno;
    showBuildingEntry(r, false);
    return;
  }
  // Such a host takes only name, code and text, so this branch ends before any geocoding and
  // leaves coordinates and distance untouched.
  if (host_->namesArea()) {
    host_->setPlaceName(r.sido.trimmed() + kBlank + r.name.trimmed());
    host_->setAreaCode(r.code.trimmed());
    host_->setAddressText(QStringList{r.sido.trimmed(), r.gugun.trimmed(), r.name.trimmed()}.join(kBlank));
    finishPick();
    return;
  }
  double lon = 0, lat = 0;
  QString address;
  if (r.kind == AddrRow::Road) {
    address = RoadPickAddressText(r);
    qint64 lon4 = 0, lat4 = 0;
    if (NaverGeoLib().AddrSearchPosEx(address, lon4, lat4)) {
      // The geocoder returns integers scaled by 10000: 1269784 becomes 126.9784. If it finds
      // nothing, lon and lat stay 0.
      lon = double(lon4) / 10000.0;
      lat = double(lat4) / 10000.0;
    }
  } else {
    // A dong takes its own point from the area table.
    address = r.sido.trimmed() + kBlank + r.gugun.trimmed() + kBlank + CutDongName(r.dongName.trimmed());
    if (host_->dongAddressEndsWithBlank()) address += kBlank;
    lon = r.lon;
    lat = r.lat;
  }
  host_->setPlaceName(r.dongName.trimmed());
  host_->setAreaCode(r.code.trimmed());
  host_->setAddressText(address);
  // Both values must exceed 1 to count as known, so the 0, 0 of a failed lookup is written but
  // marked as unknown.
  writeCoordinates(lon, lat, lon > 1 && lat > 1);
  host_->resetDistance();
  finishPick();
}

void Tframe_SelectAddrCD::Edit1Enter() {
  if (!host_) return;
  const QString number = Edit1->text().trimmed();
  if (number.isEmpty()) {
    // An empty number is not refused outright: the yellow panel asks first. Button1 gets the focus
    // so that the next Enter or Esc reaches its branch in eventFilter().
    FlatPanel1->show();
    FlatPanel1->raise();
    Button1->setFocus();
    return;
  }
  TRoadAddress a;
  if (!db_.func2 || !ConvertRoadAddr(*db_.func2, roadCode_, number, a)) {
    // The popup stays open with the typed number marked red, so it can be corrected and entered
    // again. A missing connection ends here as well, and the host has not been touched yet.
    Edit1->setStyleSheet(QStringLiteral("background: red"));
    return;
  }
  bldgMainNo_ = a.BldgMno;
  qint64 lon4 = 0, lat4 = 0;
  NaverGeoLib().AddrSearchPosEx(a.LotAddress, lon4, lat4);
  host_->setPlaceName(a.Add3.trimmed());
  host_->setAreaCode(a.AddrCode.trimmed());
  host_->setAddressText(a.LotAddress);
  bool isNumber = false;
  const double tableLon = a.Lon.toDouble(&isNumber);
  writeCoordinates(double(lon4) / 10000.0, double(lat4) / 10000.0, isNumber && tableLon > 1);
  finishPick();
}

// Accepts the road without a building number. The text the operator searched for serves as both
// place name and address, with a fixed area code and the position 0, 0 marked as unknown.
void Tframe_SelectAddrCD::Button1Click() {
  if (!host_) return;
  host_->setPlaceName(searchText_);
  host_->setAreaCode(kNoBuildingAreaCode);
  host_->setAddressText(searchText_);
  writeCoordinates(0, 0, false);
  host_->followUp();
  host_->moveFocus();
  FlatPanel1->hide();
  pan_ADD->hide();
}

// Answers the question with no: the popup stays open and the building number can be typed after
// all.
void Tframe_SelectAddrCD::Button1Escape() {
  FlatPanel1->hide();
  Edit1->setFocus();
}

void Tframe_SelectAddrCD::modeButtonClick(QPushButton *button) {
  const bool toNew = button == FlatButton28;
  if (toNew == newMode_) return;  // the lit button
  newMode_ = toNew;
  paintModeButtons();
  // These only satisfy the signature. A result taken here reaches the host through pickRow(), not
  // through the caller's variables.
  QString code, dong, addrText;
  if (!SearchAddr(searchText_, areaSqlList_, areaStarList_, code, dong, addrText, false)) return;
  // A single road row was taken: it goes into the host as a pick from the grid would, so the
  // operator's search is not lost.
  if (taken_.size() != 1 || taken_.first().kind != AddrRow::Road) return;
  // pickRow() reads its row from the model, which SearchAddr() has emptied, so the taken row is
  // put back first.
  model->setRows(taken_);
  pickRow(0);
}

void Tframe_SelectAddrCD::hidePopup() { pan_ADD->hide(); }

bool Tframe_SelectAddrCD::eventFilter(QObject *watched, QEvent *event) {
  // Returning to the number edit withdraws the question. The event is not consumed, so the edit
  // still handles its focus normally.
  if (event->type() == QEvent::FocusIn && watched == Edit1) FlatPanel1->hide();
  if (event->type() == QEvent::MouseButtonDblClick && watched == Edit1) {
    Edit1->clear();
    return true;
  }
  // Everything below relies on this test, because the cast to QKeyEvent is valid only for key
  // events.
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent *>(event)->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (watched == AdvStringGrid1) {
    if (enter) {
      // With no current row this passes -1, which pickRow() ignores.
      pickRow(AdvStringGrid1->currentIndex().row());
      return true;
    }
    if (key == Qt::Key_Escape) {
      hidePopup();
      return true;
    }
  } else if (watched == Edit1) {
    if (enter) {
      Edit1Enter();
      return true;
    }
    if (key == Qt::Key_Escape) {
      hidePopup();
      return true;
    }
  } else if (watched == Button1) {
    // Returning true keeps the key from the button itself, so one Enter is acted on once. A mouse
    // click on the button also means yes; no can be given only with Esc.
    if (enter) {
      Button1Click();
      return true;
    }
    if (key == Qt::Key_Escape) {
      Button1Escape();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace drav
