#pragma once
// How the order board looks: its row size (대, 중, 소: font size and the height of data rows and
// header), its font and its colour. The chosen options live in IniOpts (GridSizeTag, GridFontName,
// GridColour) and go to the settings file with the rest of it.
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class QFontComboBox;
class QPushButton;
class QTableView;

namespace drav {

// Size tag t (0 대, 1 중, 2 소): font size 11 - t, data rows and header 23 - 3 t pixels high.
int GridFontSize(int sizeTag);
int GridRowHeight(int sizeTag);
// Colours of the size buttons: the chosen one and the others.
inline const QColor kGridSizeChosen(0xFF, 0xCB, 0xB3);
inline const QColor kGridSizeOther(0xFF, 0xFF, 0xC4);
inline const QColor kDefaultGridColour(Qt::white);

// The board's appearance buttons, for the board's button bar.
class BoardAppearance : public QWidget {
  Q_OBJECT
 public:
  BoardAppearance(QTableView *grid, QWidget *parent = nullptr);

  std::array<QPushButton *, 3> FlatSpeedButton{};  // 16, 17, 18: 대, 중, 소 (Tag 0, 1, 2)
  QPushButton *FlatSpeedButton19 = nullptr;        // "기본": the default font
  QFontComboBox *AdvFontSelector1 = nullptr;
  // Widgets that take the board colour besides the grid (the condition bar's date pickers).
  QList<QPointer<QWidget>> colourWidgets;

  // Row size t: button colours, font sizes, row and header heights; IniOpts.GridSizeTag := t.
  void FlatSpeedButton16Click(int tag);
  // The default font "굴림체".
  void FlatSpeedButton19Click();
  // A font chosen in the selector; an empty name falls back to "굴림체".
  void AdvFontSelector1Change(const QString &family);
  // "기본색상으로": the board colour back to white.
  void FlatButton34Click();
  // Gives IniOpts.GridColour to the grid and the colour widgets.
  void ApplyGridColour();
  // The settings file's size, font and colour, as after login.
  void ApplyIniOptions();

 private:
  void applyFont();
  QTableView *grid_;
};

}  // namespace drav
