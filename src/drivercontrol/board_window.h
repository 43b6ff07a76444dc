#pragma once
// What the driver control's boards are built on alike: a window of its own that goes for good when
// closed and wears its owner's icon, its column of bars edge to edge, the read-only list grids picked
// a whole row at a time, and the coloured faces of their toggle buttons.
class QColor;
class QPushButton;
class QTableView;
class QVBoxLayout;
class QWidget;

namespace drav {

// The window's name, its deletion on close, and the owner's icon when it has an owner.
void SetupBoardWindow(QWidget *window, QWidget *owner, const char *name);
// A column over the whole window: no margins, no spacing.
QVBoxLayout *EdgeToEdgeColumn(QWidget *window);
// A grid that is only read: no editing, whole rows, one at a time, no row headers; rows and the
// header of the given heights.
void SetupListGrid(QTableView *grid, int rowHeight, int headerHeight);
// A button's face (and its caption's colour when one is given); an invalid face gives the button its
// own look back.
void PaintButtonFace(QPushButton *button, const QColor &face, const QColor &text);
void PaintButtonFace(QPushButton *button, const QColor &face);

}  // namespace drav
