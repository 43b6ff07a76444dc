#pragma once
// The board's column search: a right click on the header of a chosen column opens the small panel
// pan_Find; its text becomes a one-shot condition on that column and its order box a one-shot
// ordering, both used by the next refresh only.
//
// The column comes from the column catalogue, never from the screen; the typed text enters the
// statement only as a bound value.
#include "shell/logic/board/sql_fragment.h"

#include <QFrame>
#include <QPoint>
#include <QSize>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace drav {

struct BoardRequest;

// Items of the order box FlatComboBox_ColSearch.
extern const QString kColSearchAscending;   // "오름차순"
extern const QString kColSearchDescending;  // "내림차순"

// Is the search offered on catalogue entry (0-based)? Only on columns shown as their own text
// (no amounts, code names or marks) that are stored in the order tables.
bool IsColumnSearchable(int entry);
// The panel's title: "[" + the entry's caption (at most 20 characters) + "] 검색".
QString ColumnSearchTitle(int entry);
// The order-table column the search works on: the entry's catalogue field (at most 30 characters).
QString ColumnSearchFieldOf(int entry);

// What the column is searched for: with a leading "/" on the place, memo and barcode columns the
// trimmed text without the slash; on the company-name and tracking columns the text as typed
// (blanks kept); otherwise the trimmed text.
QString ColumnSearchText(const QString &field, const QString &typed);
// The condition that the column contains the search text; empty for a blank text.
SqlFragment ColumnSearchFilter(const QString &field, const QString &typed);
// " ORDER BY field" or " ORDER BY field DESC ".
QString ColumnSearchOrder(const QString &field, bool descending);

// Where pan_Find goes: 80 pixels right of the mouse when it fits in the window, else against the
// window's right edge; its bottom 4 pixels above the board's top.
QPoint ColumnSearchPanelPos(int mouseX, const QSize &panel, int windowWidth, int boardTop);

// The column search's state: ColumnSearchField, ColumnFilter and ColumnOrder.
struct ColumnSearch {
  QString field;       // set from the catalogue when the panel opens
  SqlFragment filter;  // one-shot condition
  QString order;       // one-shot ordering

  // "OK" of the panel: the condition from the typed text (a blank text clears it) and the ordering.
  void apply(const QString &typed, bool descending);
  // Hands the condition and the ordering to the refresh and clears them: they hold for one refresh.
  void takeInto(BoardRequest &request);
};

// pan_Find (245 x 75): title, search edit, order box, "OK" and a close button.
class ColumnSearchPanel : public QFrame {
  Q_OBJECT
 public:
  explicit ColumnSearchPanel(QWidget *parent);

  QLabel *pan_find_title = nullptr;
  QLineEdit *Edit_ColSearch = nullptr;
  QComboBox *FlatComboBox_ColSearch = nullptr;
  QPushButton *XiButton4 = nullptr;  // "OK"
  QPushButton *btn_Close = nullptr;

  bool descending() const;
  // Flips the order box between its two items.
  void flipOrder();

 signals:
  void searchRequested();  // "OK" or Enter in the edit
  void searchCleared();    // double click on the edit: the condition and the edit are emptied

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace drav
