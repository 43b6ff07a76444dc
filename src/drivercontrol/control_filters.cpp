/*
 * Builds the widgets with which the dispatcher narrows the driver list, and turns their state into
 * the values a list request needs. The state lives in the widgets themselves, except for the
 * driver groups, whose on/off flags sit in groupOn_. filter() and sort() read it afresh at each
 * call, so a choice that sends no signal still counts at the next request. Vehicle kind, scope and
 * company announce themselves through changed(); groups and areas do not. The area boxes work as a
 * chain, each choice refilling the boxes after it from the database.
 */
#include "drivercontrol/control_filters.h"

#include "core/app_context.h"
#include "core/text/bgr_color.h"
#include "drivercontrol/board_window.h"
#include "shell/logic/main/company_tabs.h"
#include "ui/widget_build.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

namespace {

const QColor kGroupOn(Qt::green);                // lime
// 9145227 is 139 in each of the three channels (0x8B8B8B), so the byte order makes no difference
// here.
const QColor kGroupOffText = BgrColor(9145227);  // grey

// Takes the index as a position in ComInfoList. An index of -1 or past the end falls back to the
// first company's key, and an empty list gives an empty key.
QString companyKeyAt(int index) {
  const auto &list = App().ComInfoList;
  if (index >= 0 && index < list.size()) return list[index].ComKey.str();
  return list.isEmpty() ? QString() : list[0].ComKey.str();
}

}  // namespace

// Every starting value is set before the signals are connected at the end, so building the filters
// never asks the board for a refresh.
ControlFilters::ControlFilters(QWidget *board, QWidget *left, QVBoxLayout *lay, DbConnection &db)
    : QObject(board), board_(board), left_(left), db_(db) {
  // Must agree with the faces buildGroupsPanel() paints and with the first caption "전체 Off":
  // everything starts switched on.
  for (int i = 0; i < kControlGroupCount; ++i) groupOn_ << true;

  // Company and scope.
  auto *pan1 = ui::make<QFrame>("pan_Filter1", left);
  pan1->setFrameShape(QFrame::StyledPanel);
  auto *g1 = new QGridLayout(pan1);
  g1->setContentsMargins(3, 3, 3, 3);
  g1->setSpacing(2);
  cb_Company = ui::make<QComboBox>("cb_Company", pan1);
  const CompanyTabs tabs = BuildCompanyTabs(App().ComInfoList);
  // With a single company the box gets at most one entry, so allCompaniesSelected() cannot become
  // true.
  if (tabs.singleCompany) {
    if (!App().ComInfoList.isEmpty()) cb_Company->addItem(App().ComInfoList[0].ComLabel);
  } else {
    for (const CompanyTab &t : tabs.tabs) cb_Company->addItem(t.caption);
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow. With three entries a CurComIndex of 7 becomes 2; with none the bounds are 0 and 0,
  // and the empty box stays at -1.
  cb_Company->setCurrentIndex(std::clamp(App().CurComIndex, 0, std::max(0, cb_Company->count() - 1)));
  cb_Scope = ui::make<QComboBox>("cb_Scope", pan1);
  // The order is fixed: filter() casts the position straight to ControlScope.
  cb_Scope->addItems({QStringLiteral("그룹기사"), QStringLiteral("자사기사"), QStringLiteral("자사오더")});
  cb_Scope->setCurrentIndex(1);
  g1->addWidget(cb_Company, 0, 0, 1, 4);
  g1->addWidget(cb_Scope, 1, 0, 1, 2);
  btn_Groups = ui::fitToCaption(ui::button("btn_Groups", QStringLiteral("기사그룹"), pan1));
  btn_Groups->setCheckable(true);
  g1->addWidget(btn_Groups, 1, 2, 1, 2);
  rb_CarAll = ui::make<QRadioButton>("rb_CarAll", pan1, QStringLiteral("전체"));
  rb_Car = ui::make<QRadioButton>("rb_Car", pan1, QStringLiteral("차량"));
  rb_Moto = ui::make<QRadioButton>("rb_Moto", pan1, QStringLiteral("오토"));
  rb_CarEtc = ui::make<QRadioButton>("rb_CarEtc", pan1, QStringLiteral("기타"));
  rb_CarAll->setChecked(true);
  g1->addWidget(rb_CarAll, 2, 0);
  g1->addWidget(rb_Car, 2, 1);
  g1->addWidget(rb_Moto, 2, 2);
  g1->addWidget(rb_CarEtc, 2, 3);
  lay->addWidget(pan1);

  // Start and destination areas.
  auto *pan2 = ui::make<QFrame>("pan_Filter2", left);
  pan2->setFrameShape(QFrame::StyledPanel);
  auto *g2 = new QGridLayout(pan2);
  g2->setContentsMargins(3, 3, 3, 3);
  g2->setSpacing(2);
  chk_Start = ui::make<QCheckBox>("chk_Start", pan2, QStringLiteral("출발지설정"));
  chk_Dest = ui::make<QCheckBox>("chk_Dest", pan2, QStringLiteral("도착지설정"));
  // Names the boxes from 1, so index 0 of "cb_Start" becomes "cb_Start1".
  const auto areaBoxes = [pan2](AreaBoxes &boxes, const char *prefix) {
    for (size_t i = 0; i < boxes.size(); ++i) {
      boxes[i] = ui::make<QComboBox>(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i + 1).toLatin1(), pan2);
      boxes[i]->setMinimumContentsLength(4);
      // The width follows the four-character minimum and not the longest entry, so long area names
      // do not widen the left side.
      boxes[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
  };
  areaBoxes(cb_Start, "cb_Start");
  areaBoxes(cb_Dest, "cb_Dest");
  g2->addWidget(chk_Start, 0, 0, 1, 3);
  for (int i = 0; i < 3; ++i) g2->addWidget(cb_Start[size_t(i)], 1, i);
  g2->addWidget(chk_Dest, 2, 0, 1, 3);
  for (int i = 0; i < 3; ++i) g2->addWidget(cb_Dest[size_t(i)], 3, i);
  lay->addWidget(pan2);

  // Refresh, search and sort.
  auto *pan3 = ui::make<QFrame>("pan_Filter3", left);
  pan3->setFrameShape(QFrame::StyledPanel);
  auto *g3 = new QGridLayout(pan3);
  g3->setContentsMargins(3, 3, 3, 3);
  g3->setSpacing(2);
  chk_Auto = ui::make<QCheckBox>("chk_Auto", pan3, QStringLiteral("자동 조회"));
  chk_Follow = ui::make<QCheckBox>("chk_Follow", pan3, QStringLiteral("기사추적"));
  g3->addWidget(chk_Auto, 0, 0);
  g3->addWidget(chk_Follow, 0, 1);
  Edit1 = ui::make<QLineEdit>("Edit1", pan3);
  Edit1->setPlaceholderText(QStringLiteral("기사번호/기사명"));
  FlatButton2 = ui::fitToCaption(ui::button("FlatButton2", QStringLiteral("조회"), pan3));
  btn_Sort = ui::fitToCaption(ui::button("btn_Sort", QStringLiteral("정렬"), pan3));
  btn_Sort->setToolTip(QStringLiteral("정렬방식 선택"));
  auto *row = new QHBoxLayout;
  row->setSpacing(2);
  row->addWidget(Edit1, 1);
  row->addWidget(FlatButton2);
  row->addWidget(btn_Sort);
  g3->addLayout(row, 1, 0, 1, 2);
  lay->addWidget(pan3);

  buildGroupsPanel();
  buildSortPanel();

  connect(FlatButton2, &QPushButton::clicked, this, &ControlFilters::refreshClicked);
  connect(Edit1, &QLineEdit::returnPressed, this, &ControlFilters::searchEntered);
  // For Esc and the double click, which eventFilter() handles.
  Edit1->installEventFilter(this);
  connect(btn_Sort, &QPushButton::clicked, this, &ControlFilters::toggleSortPanel);
  connect(btn_Groups, &QPushButton::clicked, this, [this] {
    if (pan_Groups->isVisible()) {
      pan_Groups->hide();
      return;
    }
    // The panel is a child of the board, not of the left side, so the button's lower left corner
    // is carried over into board coordinates, first to left_ and then to board_. mapTo() needs
    // each target to be an ancestor of the widget it starts from.
    pan_Groups->move(left_->mapTo(board_, btn_Groups->mapTo(left_, QPoint(0, btn_Groups->height()))));
    pan_Groups->show();
    // Without this the panel could open beneath sibling widgets of the board that were stacked
    // above it.
    pan_Groups->raise();
  });
  // clicked and not toggled: one choice gives one signal instead of two (old button off, new
  // button on), and the setChecked() in fillAreas() stays silent.
  for (QRadioButton *b : {rb_CarAll, rb_Car, rb_Moto, rb_CarEtc})
    connect(b, &QRadioButton::clicked, this, &ControlFilters::changed);
  // Unlike the radio buttons, these two boxes also report a change of index made by code, so
  // setting one from the program triggers changed().
  connect(cb_Scope, &QComboBox::currentIndexChanged, this, &ControlFilters::changed);
  connect(cb_Company, &QComboBox::currentIndexChanged, this, &ControlFilters::changed);
  connect(chk_Auto, &QCheckBox::toggled, this, &ControlFilters::autoToggled);
  // activated comes only from the user's choice, so fillAreas() can set the boxes without starting
  // database reads. The third box has nothing below it to refill and needs no connection.
  for (auto *boxes : {&cb_Start, &cb_Dest}) {
    connect((*boxes)[0], &QComboBox::activated, this, [this, boxes] { provinceChosen(*boxes); });
    connect((*boxes)[1], &QComboBox::activated, this, [this, boxes] { districtChosen(*boxes); });
  }
  for (QWidget *p : {static_cast<QWidget *>(pan1), static_cast<QWidget *>(pan2), static_cast<QWidget *>(pan3)})
    p->installEventFilter(this);
}

void ControlFilters::buildGroupsPanel() {
  pan_Groups = ui::make<QFrame>("pan_Groups", board_);
  pan_Groups->setFrameShape(QFrame::Box);
  pan_Groups->setAutoFillBackground(true);
  auto *gg = new QGridLayout(pan_Groups);
  gg->setContentsMargins(3, 3, 3, 3);
  gg->setSpacing(2);
  for (int i = 0; i < kControlGroupCount; ++i) {
    // Index 0 is "일반"; from 1 on the letter is 'A' + i - 1, so 1 gives A and 10 gives J.
    const QString caption = i == 0 ? QStringLiteral("일반") : QStringLiteral("%1 그룹").arg(QChar(u'A' + i - 1));
    btn_Group[size_t(i)] =
        ui::button(QStringLiteral("btn_Group%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1(), caption, pan_Groups);
    // Two digits with a leading zero, as in the object name: group 7 carries "07".
    btn_Group[size_t(i)]->setProperty("Tag", QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    btn_Group[size_t(i)]->setMinimumWidth(60);
    gg->addWidget(btn_Group[size_t(i)], i / 3, i % 3);
    showGroupButton(i, true);
    // The buttons are not checkable; groupOn_ holds the state and the face only shows it, so both
    // must change together.
    connect(btn_Group[size_t(i)], &QPushButton::clicked, this, [this, i] {
      groupOn_[i] = !groupOn_[i];
      showGroupButton(i, groupOn_[i]);
    });
  }
  btn_GroupAll = ui::button("btn_GroupAll", QStringLiteral("전체 Off"), pan_Groups);
  // With eleven groups the last one (index 10) lands in row 3, column 1, which leaves this cell as
  // the next free one. More groups would need another place for it.
  gg->addWidget(btn_GroupAll, 3, 2);
  connect(btn_GroupAll, &QPushButton::clicked, this, &ControlFilters::toggleAllGroups);
  pan_Groups->adjustSize();
  pan_Groups->hide();
}

void ControlFilters::buildSortPanel() {
  pan_Sort = ui::make<QFrame>("pan_Sort", board_);
  pan_Sort->setFrameShape(QFrame::Box);
  pan_Sort->setAutoFillBackground(true);
  auto *gs = new QVBoxLayout(pan_Sort);
  gs->setContentsMargins(4, 4, 4, 4);
  gs->setSpacing(1);
  auto *sortGroup = new QButtonGroup(pan_Sort);
  // The position in this list is also the button id and the ControlSort value that sort() returns,
  // so reordering the captions alone would change what each one sorts by.
  const std::array<QString, 7> sorts = {QStringLiteral("--기본"), QStringLiteral("기사명"),   QStringLiteral("RUN"),
                                        QStringLiteral("금액"),   QStringLiteral("현재위치"), QStringLiteral("충전금"),
                                        QStringLiteral("차종")};
  for (size_t i = 0; i < sorts.size(); ++i) {
    rb_Sort[i] = ui::make<QRadioButton>(QStringLiteral("rb_Sort%1").arg(i).toLatin1(), pan_Sort, sorts[i]);
    sortGroup->addButton(rb_Sort[i], int(i));
    gs->addWidget(rb_Sort[i]);
  }
  rb_Sort[0]->setChecked(true);
  chk_Ascending = ui::make<QCheckBox>("chk_Ascending", pan_Sort, QStringLiteral("내림차순"));
  chk_Ascending->setChecked(true);
  // The default sort is selected at first, and for it the direction cannot be chosen.
  chk_Ascending->setEnabled(false);
  gs->addWidget(chk_Ascending);
  pan_Sort->adjustSize();
  pan_Sort->hide();
  // Sorted by anything but the default, the direction may be chosen.
  connect(sortGroup, &QButtonGroup::idClicked, this,
          [this] { chk_Ascending->setEnabled(sort() != ControlSort::Basic); });
}

// ---- what the board reads ------------------------------------------------------------------------

ControlListFilter ControlFilters::filter() const {
  // With "전체" chosen none of the three branches applies, and vehicle keeps the default
  // ControlListFilter gives it.
  ControlListFilter f;
  if (rb_Car->isChecked())
    f.vehicle = ControlVehicle::Car;
  else if (rb_Moto->isChecked())
    f.vehicle = ControlVehicle::Moto;
  else if (rb_CarEtc->isChecked())
    f.vehicle = ControlVehicle::Other;
  for (int i = 0; i < kControlGroupCount; ++i) f.groups[size_t(i)] = groupOn_[i];
  // A box without a selection reports -1, which becomes 0, the first scope.
  f.scope = ControlScope(std::clamp(cb_Scope->currentIndex(), 0, 2));
  f.allSelected = allCompaniesSelected();
  // Filled even when all companies are selected; allSelected tells the two cases apart.
  f.chosenKey = companyKeyAt(cb_Company->currentIndex());
  // Role and group number come from the first company in the list, whichever company is chosen in
  // the box.
  if (!App().ComInfoList.isEmpty()) {
    f.ownRole = App().ComInfoList[0].ComRole;
    f.ownGroupNo = App().ComInfoList[0].f_grp_no;
  }
  f.allComKeys = App().AllComKeys;
  f.startArea = areaField(chk_Start, cb_Start);
  f.destArea = areaField(chk_Dest, cb_Dest);
  return f;
}

// With several companies, position 1 of the box is the "--전체--" entry, so this depends on the
// order BuildCompanyTabs() delivers.
bool ControlFilters::allCompaniesSelected() const { return cb_Company->count() > 1 && cb_Company->currentIndex() == 1; }

ControlSort ControlFilters::sort() const {
  for (size_t i = 0; i < rb_Sort.size(); ++i)
    if (rb_Sort[i]->isChecked()) return ControlSort(i);
  return ControlSort::Basic;
}

bool ControlFilters::ascending() const { return chk_Ascending->isChecked(); }

bool ControlFilters::autoRefresh() const { return chk_Auto->isChecked(); }

// If the box was ticked, this also emits autoToggled(false), exactly as a click by the user would.
void ControlFilters::stopAutoRefresh() { chk_Auto->setChecked(false); }

bool ControlFilters::following() const { return chk_Follow->isChecked(); }

QString ControlFilters::searchText() const { return Edit1->text(); }

void ControlFilters::setRefreshEnabled(bool on) { FlatButton2->setEnabled(on); }

void ControlFilters::hideGroups() { pan_Groups->hide(); }

// On opening, SortTickOnShow() works out the direction box anew from the chosen sort and the
// present tick; hiding leaves everything as it is.
void ControlFilters::toggleSortPanel() {
  if (pan_Sort->isVisible()) {
    pan_Sort->hide();
    return;
  }
  const SortTick t = SortTickOnShow(sort(), chk_Ascending->isChecked());
  chk_Ascending->setEnabled(t.enabled);
  chk_Ascending->setChecked(t.ticked);
  // Goes through screen coordinates to place the panel under its button, in the board's own
  // coordinates.
  pan_Sort->move(board_->mapFromGlobal(btn_Sort->mapToGlobal(QPoint(0, btn_Sort->height()))));
  pan_Sort->show();
  pan_Sort->raise();
}

// ---- groups and areas ----------------------------------------------------------------------------

void ControlFilters::showGroupButton(int i, bool on) {
  // A group that is off takes the board's ordinary button colour, read at the time of painting.
  PaintButtonFace(btn_Group[size_t(i)], on ? kGroupOn : board_->palette().color(QPalette::Button),
                  on ? QColor(Qt::black) : kGroupOffText);
}

void ControlFilters::toggleAllGroups() {
  // The caption names what the next press will do and serves as the only memory of it. Clicks on
  // single groups do not change it: with "전체 Off" showing, a press switches all groups off even if
  // some already are.
  const bool on = btn_GroupAll->text() == QStringLiteral("전체 On");
  for (int i = 0; i < kControlGroupCount; ++i) {
    groupOn_[i] = on;
    showGroupButton(i, on);
  }
  btn_GroupAll->setText(on ? QStringLiteral("전체 Off") : QStringLiteral("전체 On"));
}

// Both area rows get the same lists, read beforehand, so no database access happens here.
void ControlFilters::fillAreas(const ControlOpeningLists &lists) {
  fillAreas(cb_Start, lists);
  fillAreas(cb_Dest, lists);
  rb_CarAll->setChecked(true);
}

// As a choice of the default province and its first district would fill them, from lists read before.
void ControlFilters::fillAreas(AreaBoxes &boxes, const ControlOpeningLists &lists) {
  // All three are emptied first, so an early return below leaves the later boxes empty rather than
  // with entries of an earlier fill.
  for (QComboBox *box : boxes) box->clear();
  for (const AreaChoice &p : lists.provinces) boxes[0]->addItem(p.name, p.code);
  // The lists hold districts for this province only; with no valid province the fill stops here.
  boxes[0]->setCurrentIndex(lists.province);
  if (boxes[0]->currentIndex() < 0) return;
  for (const AreaChoice &d : lists.districts) boxes[1]->addItem(d.name, d.code);
  boxes[1]->setCurrentIndex(boxes[1]->count() > 0 ? 0 : -1);
  if (boxes[1]->currentIndex() < 0) return;
  for (const AreaChoice &d : lists.neighbourhoods) boxes[2]->addItem(d.name, d.code);
  boxes[2]->setCurrentIndex(0);
}

// Runs when the user picks a province. The reads use the board's connection and finish before the
// method returns.
void ControlFilters::provinceChosen(AreaBoxes &boxes) {
  // Emptied before the reads, so that no district or neighbourhood of the former province remains
  // selectable or reaches areaField().
  boxes[1]->clear();
  boxes[2]->clear();
  if (boxes[0]->currentIndex() < 0) return;
  for (const AreaChoice &d : ReadDistricts(db_, boxes[0]->currentData().toString())) boxes[1]->addItem(d.name, d.code);
  boxes[1]->setCurrentIndex(boxes[1]->count() > 0 ? 0 : -1);
  // Called directly because setCurrentIndex() does not emit activated. If the province has no
  // districts, it returns with the third box empty.
  districtChosen(boxes);
}

void ControlFilters::districtChosen(AreaBoxes &boxes) {
  boxes[2]->clear();
  if (boxes[1]->currentIndex() < 0) return;
  for (const AreaChoice &d : ReadNeighbourhoods(db_, boxes[1]->currentData().toString()))
    boxes[2]->addItem(d.name, d.code);
  // On an empty box this has no effect and the index stays at -1.
  boxes[2]->setCurrentIndex(0);
}

// Only the district and neighbourhood codes are passed on; the province merely determines what the
// other boxes offer. A box without a selection contributes an empty text.
QString ControlFilters::areaField(const QCheckBox *ticked, const AreaBoxes &boxes) const {
  return ControlAreaField(ticked->isChecked(), boxes[1]->currentData().toString(), boxes[2]->currentData().toString());
}

// ---- events --------------------------------------------------------------------------------------

bool ControlFilters::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Edit1) {
    // Esc or a double click empties the search.
    const bool esc = event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
    if (esc || event->type() == QEvent::MouseButtonDblClick) {
      Edit1->clear();
      // Swallowed, so the edit does not go on to select a word after a double click, and Esc does
      // not travel on to the board.
      return true;
    }
    return false;
  }
  // A double click on a filter frame narrows the left side.
  if (event->type() == QEvent::MouseButtonDblClick) {
    // Holds for the three filter frames, which are direct children of the left side.
    if (auto *w = qobject_cast<QWidget *>(watched); w && w->parentWidget() == left_) {
      if (auto *split = qobject_cast<QSplitter *>(left_->parentWidget())) {
        // The handle takes part of the splitter's width. At 1200 wide with a handle of 5, 1195
        // remain: 211 for the left side and 984 for the rest. Below 211 the second size is held at
        // 0.
        const int total = split->width() - split->handleWidth();
        split->setSizes({211, std::max(0, total - 211)});
      }
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace drav
