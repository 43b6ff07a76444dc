/*
 * Applies the board's size, font and colour options to the grid. The button handlers first store
 * the choice in IniOpts and then apply it from there, so a change of font keeps the chosen size
 * and a change of size keeps the font. ApplyIniOptions sends the stored values through the same
 * handlers, which also corrects values that cannot be used.
 */
#include "shell/board/board_appearance.h"

#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QFontComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace drav {

// Tags 0, 1 and 2 give 11, 10 and 9 points, with rows of 23, 20 and 17 pixels.
int GridFontSize(int sizeTag) { return 11 - sizeTag; }
int GridRowHeight(int sizeTag) { return 23 - 3 * sizeTag; }

BoardAppearance::BoardAppearance(QTableView *grid, QWidget *parent) : QWidget(parent), grid_(grid) {
  auto *lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(1);
  const char *captions[] = {"대", "중", "소"};
  for (int t = 0; t < 3; ++t) {
    FlatSpeedButton[t] = new QPushButton(QString::fromUtf8(captions[t]), this);
    FlatSpeedButton[t]->setObjectName(QStringLiteral("FlatSpeedButton%1").arg(16 + t));
    FlatSpeedButton[t]->setFixedWidth(26);
    connect(FlatSpeedButton[t], &QPushButton::clicked, this, [this, t] { FlatSpeedButton16Click(t); });
    lay->addWidget(FlatSpeedButton[t]);
  }
  FlatSpeedButton19 = new QPushButton(QStringLiteral("기본"), this);
  FlatSpeedButton19->setObjectName(QStringLiteral("FlatSpeedButton19"));
  connect(FlatSpeedButton19, &QPushButton::clicked, this, &BoardAppearance::FlatSpeedButton19Click);
  lay->addWidget(FlatSpeedButton19);
  AdvFontSelector1 = new QFontComboBox(this);
  AdvFontSelector1->setObjectName(QStringLiteral("AdvFontSelector1"));
  AdvFontSelector1->setMaximumWidth(120);
  // textActivated comes from a choice by the operator, not from a change of the selector made in
  // code.
  connect(AdvFontSelector1, &QFontComboBox::textActivated, this, &BoardAppearance::AdvFontSelector1Change);
  lay->addWidget(AdvFontSelector1);
}

void BoardAppearance::applyFont() {
  // Starts from the grid's present font, so that properties other than family and size are kept.
  QFont f = grid_->font();
  f.setFamily(Shell().IniOpts.GridFontName);
  f.setPointSize(GridFontSize(Shell().IniOpts.GridSizeTag));
  grid_->setFont(f);
  grid_->horizontalHeader()->setFont(f);
}

void BoardAppearance::FlatSpeedButton16Click(int tag) {
  // A tag out of range takes the nearest size: 5 becomes 2, -1 becomes 0. The clamped tag is the
  // one stored.
  const int t = std::clamp(tag, 0, 2);
  for (int i = 0; i < 3; ++i)
    FlatSpeedButton[i]->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; }").arg((i == t ? kGridSizeChosen : kGridSizeOther).name()));
  Shell().IniOpts.GridSizeTag = t;
  applyFont();
  // The minimum is a lower bound for the row height, so it has to move along with the default or
  // the small size might not be reached.
  grid_->verticalHeader()->setMinimumSectionSize(GridRowHeight(t));
  grid_->verticalHeader()->setDefaultSectionSize(GridRowHeight(t));
  grid_->horizontalHeader()->setFixedHeight(GridRowHeight(t));
}

void BoardAppearance::FlatSpeedButton19Click() { AdvFontSelector1Change(kDefaultGridFont); }

void BoardAppearance::AdvFontSelector1Change(const QString &family) {
  Shell().IniOpts.GridFontName = family.trimmed().isEmpty() ? kDefaultGridFont : family.trimmed();
  applyFont();
}

void BoardAppearance::FlatButton34Click() {
  Shell().IniOpts.GridColour = kDefaultGridColour;
  ApplyGridColour();
}

void BoardAppearance::ApplyGridColour() {
  // An invalid stored colour is shown as the default but left as it is in IniOpts.
  const QColor c = Shell().IniOpts.GridColour.isValid() ? Shell().IniOpts.GridColour : kDefaultGridColour;
  QList<QWidget *> targets{grid_};
  // A colour widget that has been destroyed leaves a null pointer in the list and is passed over.
  for (const QPointer<QWidget> &w : colourWidgets)
    if (w) targets << w.data();
  for (QWidget *w : targets) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
  }
}

void BoardAppearance::ApplyIniOptions() {
  // This call already uses the stored size tag, unclamped: a tag of 5 gives 6 points for the
  // moment. The size call after it clamps the tag to 2 and applies the font again with 9.
  AdvFontSelector1Change(Shell().IniOpts.GridFontName);
  FlatSpeedButton16Click(Shell().IniOpts.GridSizeTag);
  ApplyGridColour();
}

}  // namespace drav
