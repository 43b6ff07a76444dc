/*
 * Builds the grid of captions and controls for one settings tab from the field catalogue. The
 * constructor first makes a box and a grid for each group the own level may see. It then walks the
 * catalogue once, and addField puts each field into the grid of its group, so the boxes must exist
 * before the fields. Line edits and swatches are kept under lower-case column names, which is how
 * showColours pairs a colour with its text. Sub-table boxes follow the same path but end up in
 * hidden panels that pressSubTable sizes, places and raises.
 */
#include "settings/init_set/init_set_tab.h"

#include "core/codes/code_tables.h"
#include "core/text/text_helpers.h"
#include "registers/record_binding.h"
#include "ui/widget_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace drav {

namespace {

// Read-only tabs and tabs in edit, as the operators know them.
const QColor kLockedColour(0xd0, 0xd0, 0xff);
const QColor kUnlockedColour(0xff, 0xf0, 0xff);

constexpr int kColumns = 2;

// Groups shown as a table: a row per grade, vehicle or group, a column per field of it, the
// group's fields in that order.
struct Matrix {
  // The number of headers is also the divisor that turns a field's place in the group into a row
  // and a column, so it must equal the number of fields per row in the catalogue.
  QStringList headers;
  QStringList rows;
};
// Keyed by the group's exact name, as addField looks it up. A group without an entry here gets the
// two-controls-a-row layout instead.
const QHash<QString, Matrix> &Matrices() {
  static const QHash<QString, Matrix> m = {
      {QStringLiteral("등급별 시차"),
       {{QStringLiteral("시차(초)"), QStringLiteral("수수료율(%)"), QStringLiteral("수입기준"),
         QStringLiteral("인원제한")},
        {QStringLiteral("1등급"), QStringLiteral("2등급"), QStringLiteral("3등급"), QStringLiteral("4등급"),
         QStringLiteral("5등급"), QStringLiteral("자사"), QStringLiteral("구내")}}},
      {QStringLiteral("기사 정산그룹 정의"),
       {{QStringLiteral("그룹명"), QStringLiteral("월비(원)"), QStringLiteral("현금(%)"), QStringLiteral("신용(%)"),
         QStringLiteral("쿠폰(%)"), QStringLiteral("징수일")},
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}}},
      {QStringLiteral("PDA사용료 정의"),
       {{QStringLiteral("사용료(월)"), QStringLiteral("Rebate(그룹)")},
        {QStringLiteral("오토바이"), QStringLiteral("차량"), QStringLiteral("지하철"), QStringLiteral("당일배송"),
         QStringLiteral("자전거"), QStringLiteral("심부름퀵"), QStringLiteral("문서수발")}}},
      {QStringLiteral("화물 관리비"),
       {{QStringLiteral("관리비(일)"), QStringLiteral("Rebate(그룹)")},
        {QStringLiteral("오토바이"), QStringLiteral("차량"), QStringLiteral("지하철"), QStringLiteral("당일배송"),
         QStringLiteral("자전거"), QStringLiteral("1,1.4톤"), QStringLiteral("2.5톤이상"),
         QStringLiteral("심부름퀵")}}},
  };
  return m;
}

// The place of a field among the fields of its group.
int PlaceInGroup(const InitSetField &field) {
  // Fields are matched by address, so the argument must be an entry of InitSetFields() itself; a
  // copy would give -1. Fields hidden from the own level count too, so a hidden field leaves its
  // table cell empty instead of shifting the later ones.
  int i = 0;
  for (const InitSetField &f : InitSetFields()) {
    if (&f == &field) return i;
    if (f.tab == field.tab && f.group == field.group) ++i;
  }
  return -1;
}

// Fills a combo box with the names of a code category, each item carrying its two-digit code as
// data. Category 21 gets exactly the codes 00 and 01, with the fallback text where the name is
// empty; for other categories the fallback is not used.
QComboBox *codeChoice(QAnyStringView name, QWidget *parent, int category, const QStringList &fallback) {
  auto *box = ui::make<QComboBox>(name, parent);
  const QStringList codes = {QStringLiteral("00"), QStringLiteral("01")};
  if (category == 21) {
    for (int i = 0; i < 2; ++i) {
      const QString text = GetCodeName(category, codes[i]);
      box->addItem(text.isEmpty() ? fallback[i] : text, codes[i]);
    }
    return box;
  }
  // Every code of the category, in its order.
  for (int i = 0; i < 100; ++i) {
    const QString code = QString::asprintf("%02d", i);
    const QString text = GetCodeName(category, code);
    // Codes without a name are skipped, so gaps in the category are harmless, and a category with
    // no names gives an empty box.
    if (!text.isEmpty()) box->addItem(code + QStringLiteral(": ") + text, code);
  }
  return box;
}

}  // namespace

InitSetTab::InitSetTab(int tab, int ownLevel, RecordBinding &binding, QWidget *parent) : QWidget(parent) {
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *bar = new QHBoxLayout;
  outer->addLayout(bar);
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  outer->addWidget(scroll);
  content_ = new QWidget(scroll);
  content_->setAutoFillBackground(true);
  scroll->setWidget(content_);
  auto *columns = new QHBoxLayout(content_);
  QVector<QVBoxLayout *> column;
  QVector<int> weight(kColumns, 0);
  for (int i = 0; i < kColumns; ++i) {
    column << new QVBoxLayout;
    columns->addLayout(column.last(), 1);
  }
  // Each group goes to the column that holds the fewest fields so far.
  for (const QString &name : InitSetGroups(tab)) {
    // Counts the group's fields for the column balance. An area code is left out because it shares
    // the cell of its area. One visible field is enough for the group to be shown.
    int fields = 0;
    bool shown = false;
    for (const InitSetField &f : InitSetFields())
      if (f.tab == tab && f.group == name && f.kind != InitSetKind::AreaCode) {
        ++fields;
        shown = shown || InitSetFieldVisible(f, ownLevel);
      }
    // A group skipped here never enters groups_, and that is what keeps its fields out of the loop
    // at the end of the constructor.
    if (!shown) continue;
    const InitSetSubTable *sub = InitSetSubTableOf(name);
    if (sub && !InitSetSubTableVisible(*sub, ownLevel)) continue;
    if (sub) {
      // A sub-table adds no weight to the columns, since its box moves into a panel. Maps are
      // keyed by the untrimmed group name, while the title shows it trimmed; lookups must use the
      // untrimmed one.
      auto *box = new QGroupBox(name.trimmed(), this);
      box->setObjectName(QStringLiteral("grp_") + QString::number(tab) + QLatin1Char('_') +
                         QString::number(groups_.size()));
      auto *grid = new QGridLayout(box);
      groups_.insert(name, box);
      grids_.insert(name, grid);
      addSubTable(*sub, box, bar);
      continue;
    }
    // On a tie min_element returns the first, so the left column wins. Groups of 5, 3 and 4 fields
    // give weights 7 and 0, then 7 and 5, and the third goes right, making 7 and 11.
    const int c = static_cast<int>(std::min_element(weight.begin(), weight.end()) - weight.begin());
    weight[c] += fields + 2;
    auto *box = new QGroupBox(name.trimmed(), content_);
    box->setObjectName(QStringLiteral("grp_") + QString::number(tab) + QLatin1Char('_') +
                       QString::number(groups_.size()));
    auto *grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    column[c]->addWidget(box);
    groups_.insert(name, box);
    grids_.insert(name, grid);
  }
  // The stretch must stay the last item of each column: addGroup inserts just before it.
  for (QVBoxLayout *l : column) l->addStretch(1);
  bar->addStretch(1);
  // Without sub-tables the bar, which is item 0 of the outer layout, is removed so it takes no
  // space. The pointer `bar` is dead after this, so nothing may be added to it below.
  if (subPanels_.isEmpty()) delete outer->takeAt(0);
  columns_ = column;
  weight_ = weight;
  // Catalogue order decides the order of controls inside a group.
  for (const InitSetField &f : InitSetFields())
    if (f.tab == tab && groups_.contains(f.group)) addField(f, ownLevel, binding);
  setLocked(true);
}

QGridLayout *InitSetTab::addGroup(const QString &name, QAnyStringView objectName) {
  const int c = static_cast<int>(std::min_element(weight_.begin(), weight_.end()) - weight_.begin());
  // A flat weight, as the number of controls the caller will add is not known here.
  weight_[c] += 4;
  auto *box = ui::make<QGroupBox>(objectName, content_, name);
  auto *grid = new QGridLayout(box);
  // Before the column's stretch.
  columns_[c]->insertWidget(columns_[c]->count() - 1, box);
  groups_.insert(name, box);
  grids_.insert(name, grid);
  return grid;
}

void InitSetTab::addSubTable(const InitSetSubTable &table, QGroupBox *box, QLayout *bar) {
  // The index comes from pointer distance, so `table` must be an element of InitSetSubTables() and
  // not a copy. It keeps the object names of the bar and panel widgets distinct.
  const int index = static_cast<int>(&table - InitSetSubTables().data());
  if (!table.caption.isEmpty()) bar->addWidget(ui::label(QStringLiteral("lbl_Sub%1").arg(index), table.caption, this));
  QPushButton *open = ui::button(QStringLiteral("btn_Sub%1").arg(index), table.button, this);
  bar->addWidget(open);
  connect(open, &QPushButton::clicked, this, [this, group = table.group] { pressSubTable(group); });

  // The panel is a child of the tab, not of content_, and is in no layout, so it floats over the
  // groups and does not scroll with them.
  auto *panel = ui::make<QFrame>(QStringLiteral("pan_Sub%1").arg(index), this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(2);
  panel->setAutoFillBackground(true);
  auto *v = new QVBoxLayout(panel);
  box->setParent(panel);
  v->addWidget(box);
  auto *h = new QHBoxLayout;
  h->addStretch(1);
  QPushButton *ok = ui::button(QStringLiteral("btn_SubOk%1").arg(index), QStringLiteral("확인"), panel, h);
  QPushButton *close = ui::button(QStringLiteral("btn_SubClose%1").arg(index), QStringLiteral("닫기"), panel, h);
  v->addLayout(h);
  // Both buttons just hide the panel; neither one stores or restores any values.
  connect(ok, &QPushButton::clicked, panel, &QWidget::hide);
  connect(close, &QPushButton::clicked, panel, &QWidget::hide);
  // An explicit hide is needed: a child that was not hidden would appear together with the tab. It
  // also makes isHidden() the record of whether the panel is open.
  panel->hide();
  subPanels_.insert(table.group, panel);
}

void InitSetTab::pressSubTable(const QString &group) {
  QFrame *panel = subPanels_.value(group);
  const InitSetSubTable *table = InitSetSubTableOf(group);
  if (!panel || !table) return;
  // isHidden() looks at the panel's own state, so the answer holds even while the tab itself is
  // not on screen. Pressing the button of an open panel does nothing unless the table toggles.
  if (!panel->isHidden()) {
    if (table->toggles) panel->hide();
    return;
  }
  closeSubTables();
  // Takes the natural size first, then cuts it to the tab, so the position below cannot become
  // negative through an oversized panel.
  panel->adjustSize();
  panel->resize(std::min(panel->width(), width()), std::min(panel->height(), height()));
  // The wish is 40 from the top or the vertical centre, then the panel is pulled up if it would
  // cross the bottom edge. In a tab 600 high, a panel 580 high with nearTop lands at 20, not 40.
  const int y = table->nearTop ? 40 : (height() - panel->height()) / 2;
  panel->move(std::max(0, (width() - panel->width()) / 2), std::max(0, std::min(y, height() - panel->height())));
  panel->show();
  panel->raise();
}

bool InitSetTab::subTableOpen(const QString &group) const {
  const QFrame *panel = subPanels_.value(group);
  return panel && !panel->isHidden();
}

void InitSetTab::closeSubTables(bool onEditOnly) {
  for (auto it = subPanels_.cbegin(); it != subPanels_.cend(); ++it) {
    const InitSetSubTable *table = InitSetSubTableOf(it.key());
    // With onEditOnly, panels whose table lacks closedOnEdit stay as they are.
    if (!onEditOnly || (table && table->closedOnEdit)) it.value()->hide();
  }
}

QGroupBox *InitSetTab::group(const QString &name) const { return groups_.value(name); }
QGridLayout *InitSetTab::grid(const QString &name) const { return grids_.value(name); }

// Returns the row below the lowest occupied one, counting row spans; an empty grid gives 0.
int InitSetTab::NextRow(QGridLayout *grid) {
  int row = 0;
  for (int i = 0; i < grid->count(); ++i) {
    int r, c, rs, cs;
    grid->getItemPosition(i, &r, &c, &rs, &cs);
    row = std::max(row, r + rs);
  }
  return row;
}

QLineEdit *InitSetTab::edit(const QString &column) const { return edits_.value(column.toLower()); }

void InitSetTab::addField(const InitSetField &f, int ownLevel, RecordBinding &binding) {
  // These kinds get no control of their own here. An area code is drawn by its area field below.
  if (f.kind == InitSetKind::Special || f.kind == InitSetKind::AreaCode || f.kind == InitSetKind::Carried) return;
  if (!InitSetFieldVisible(f, ownLevel)) return;
  QGroupBox *box = groups_.value(f.group);
  QGridLayout *grid = grids_.value(f.group);
  const QString name = f.column->name;
  auto *cell = new QWidget(box);
  auto *h = new QHBoxLayout(cell);
  h->setContentsMargins(0, 0, 0, 0);
  // Keeps a pointer to the catalogue entry, as do the button handlers below, so the catalogue must
  // outlive the tab.
  Control control{&f, {}};
  const bool readOnly = f.access == InitSetAccess::ReadOnly;
  switch (f.kind) {
    case InitSetKind::YesNo: {
      QComboBox *choice = codeChoice(name, cell, 21, {QStringLiteral("No"), QStringLiteral("Yes")});
      binding.bind(choice, 0, *f.column);
      h->addWidget(choice);
      control.widgets << choice;
      break;
    }
    case InitSetKind::AutoShow: {
      QComboBox *choice = codeChoice(name, cell, 23, {});
      binding.bind(choice, 0, *f.column);
      h->addWidget(choice);
      control.widgets << choice;
      break;
    }
    case InitSetKind::Flag:
    case InitSetKind::Check: {
      // A Check carries its caption itself, while a Flag gets a separate label. They also differ
      // in binding: a Flag is bound with the texts "1" and "0".
      auto *check = ui::make<QCheckBox>(name, cell, f.kind == InitSetKind::Check ? f.caption : QString());
      if (f.kind == InitSetKind::Flag)
        binding.bind(check, 0, *f.column, QStringLiteral("1"), QStringLiteral("0"));
      else
        binding.bind(check, 0, *f.column);
      h->addWidget(check);
      control.widgets << check;
      break;
    }
    default: {
      auto *edit = ui::make<QLineEdit>(name, cell);
      // The text of these kinds comes from a picker button, so typing into the edit is blocked.
      const bool picked = f.kind == InitSetKind::Colour || f.kind == InitSetKind::Sound ||
                          f.kind == InitSetKind::Area || f.kind == InitSetKind::EmptyCarArea;
      binding.bind(edit, 0, *f.column, readOnly || picked);
      if (picked) edit->setReadOnly(true);
      if (f.kind == InitSetKind::Money || f.kind == InitSetKind::Number || f.kind == InitSetKind::Decimal)
        edit->setAlignment(Qt::AlignRight);
      edits_.insert(name.toLower(), edit);
      h->addWidget(edit, 1);
      control.widgets << edit;
      if (f.kind == InitSetKind::Colour) {
        auto *swatch = ui::make<QLabel>(QStringLiteral("shp_") + name, cell);
        swatch->setFixedSize(24, 20);
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        // Must use the same key as edits_, or showColours would find no text and paint the swatch
        // white.
        swatches_.insert(name.toLower(), swatch);
        h->addWidget(swatch);
        QPushButton *b = ui::button(QStringLiteral("btn_") + name, QStringLiteral("색상"), cell, h);
        connect(b, &QPushButton::clicked, this, [this, &f] { emit colourAsked(&f); });
        // Buttons listed in the control follow the enabling rules applied through controls().
        control.widgets << b;
      } else if (f.kind == InitSetKind::Sound) {
        QPushButton *b = ui::button(QStringLiteral("btn_") + name, QStringLiteral("선택"), cell, h);
        connect(b, &QPushButton::clicked, this, [this, &f] { emit soundAsked(&f); });
        control.widgets << b;
        // Listening changes nothing: it stays available while the row is browsed.
        QPushButton *play = ui::button(QStringLiteral("btn_play_") + name, QStringLiteral("들어보기"), cell, h);
        connect(play, &QPushButton::clicked, this, [this, &f] { emit soundPlayed(&f); });
      } else if (f.kind == InitSetKind::Area || f.kind == InitSetKind::EmptyCarArea) {
        // The area's code beside its name.
        const InitSetField *code = InitSetFieldOf(name + QStringLiteral("_cd"));
        if (code) {
          auto *codeEdit = ui::make<QLineEdit>(code->column->name, cell);
          codeEdit->setReadOnly(true);
          codeEdit->setFixedWidth(80);
          binding.bind(codeEdit, 0, *code->column, true);
          edits_.insert(code->column->name.toLower(), codeEdit);
          h->addWidget(codeEdit);
        }
        QPushButton *b = ui::button(QStringLiteral("btn_") + name, QStringLiteral("..."), cell, h);
        connect(b, &QPushButton::clicked, this, [this, &f, cell] { emit areaAsked(&f, cell); });
        control.widgets << b;
      }
      break;
    }
  }
  if (Matrices().contains(f.group)) {
    const Matrix &m = Matrices()[f.group];
    const int place = PlaceInGroup(f), cols = static_cast<int>(m.headers.size());
    // With four headers, place 5 gives r = 1 and col = 1, so the control sits in grid row 2,
    // column 2: second row title, second header. Row 0 and column 0 hold the titles.
    const int r = place / cols, col = place % cols;
    // The headers are made once, by the first field placed in the group.
    if (grid->itemAtPosition(0, 1) == nullptr)
      for (int h = 0; h < cols; ++h) {
        QLabel *head = ui::label(QStringLiteral("lbl_head_") + name + QString::number(h), m.headers[h], box);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, h + 1);
      }
    // The second test covers a row whose first field is hidden: the next visible field then brings
    // the row title.
    if (col == 0 || grid->itemAtPosition(r + 1, 0) == nullptr)
      grid->addWidget(ui::label(QStringLiteral("lbl_") + name, m.rows.value(r), box), r + 1, 0);
    grid->addWidget(cell, r + 1, col + 1);
    controls_.push_back(control);
    return;
  }
  // Two controls a row; a wide caption or a check box with its caption takes the row alone.
  const bool wide = f.kind == InitSetKind::Check || f.caption.size() > 14 || f.kind == InitSetKind::Area ||
                    f.kind == InitSetKind::EmptyCarArea || f.kind == InitSetKind::Sound ||
                    f.kind == InitSetKind::Colour || f.kind == InitSetKind::Text;
  // Counts half rows, starting at 0 for a new group. Even is the left half, odd the right.
  int &placed = cells_[f.group];
  // A wide control cannot start in the right half, so that half is left empty. Narrow, wide,
  // narrow gives rows 0, 1 and 2, with the count going 1, then 2 to 4, then 5.
  if (wide && placed % 2) ++placed;
  // Each half takes two grid columns, caption then control: 0 and 1 on the left, 2 and 3 on the
  // right. A wide control spans columns 1 to 3.
  const int row = placed / 2, col = (placed % 2) * 2;
  if (f.kind != InitSetKind::Check) {
    QLabel *caption = ui::label(QStringLiteral("lbl_") + name, f.caption, box);
    caption->setWordWrap(true);
    grid->addWidget(caption, row, col);
    grid->addWidget(cell, row, col + 1, 1, wide ? 3 : 1);
  } else {
    grid->addWidget(cell, row, 0, 1, 4);
  }
  placed += wide ? 2 : 1;
  controls_.push_back(control);
}

// Reads the edits' present texts, so it has to be called again after they change.
void InitSetTab::showColours() {
  for (auto it = swatches_.cbegin(); it != swatches_.cend(); ++it) {
    const QLineEdit *e = edits_.value(it.key());
    // A missing edit or a text that is no colour leaves the swatch white.
    const std::optional<QColor> colour = e ? HexToColor(e->text().trimmed()) : std::nullopt;
    QPalette p = it.value()->palette();
    p.setColor(QPalette::Window, colour.value_or(QColor(Qt::white)));
    it.value()->setPalette(p);
  }
}

// Changes just the background of content_; no control is enabled or disabled here.
void InitSetTab::setLocked(bool locked) {
  QPalette p = content_->palette();
  p.setColor(QPalette::Window, locked ? kLockedColour : kUnlockedColour);
  content_->setPalette(p);
}

}  // namespace drav
