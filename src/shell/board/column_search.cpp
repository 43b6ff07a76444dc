/*
 * Turns a text typed for one board column into an SQL filter and sort order for the next board
 * request. ColumnSearchPanel only collects the input and reports it by signals.
 * ColumnSearch::apply builds the two parts for its current field, and takeInto hands them to one
 * request and forgets them. The field name becomes part of the SQL text and must come from the
 * catalogue, while the typed text is passed as a bound value.
 */
#include "shell/board/column_search.h"

#include "core/db/tables/order_tables.h"
#include "shell/logic/board/board_columns.h"
#include "shell/logic/board/board_query.h"
#include "shell/logic/board/board_rows.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

const QString kColSearchAscending = QStringLiteral("오름차순");
const QString kColSearchDescending = QStringLiteral("내림차순");

namespace {

// Columns searched without the leading "/" the operator types to mark a literal search.
const QStringList &slashFields() {
  using H = QProcessH;
  // f_e_cust_nm is also in untrimmedFields. ColumnSearchText tests the slash first, so "/ab " is
  // searched as "ab", while "ab " keeps its space.
  static const QStringList fields = {H::f_s_pos_drv.name, H::f_e_pos_drv.name,  H::f_etc.name,           H::f_spec.name,
                                     H::f_e_cust_nm.name, H::f_order_memo.name, H::F_PER_DRV_REASON.name};
  return fields;
}
// Columns searched with the text exactly as typed.
const QStringList &untrimmedFields() {
  using H = QProcessH;
  static const QStringList fields = {H::f_s_cust_nm.name, H::f_e_cust_nm.name, H::f_track_no.name,
                                     H::f_track_memo.name};
  return fields;
}

}  // namespace

bool IsColumnSearchable(int entry) {
  // Columns of any other kind show a name, Yes or No, or a formatted amount instead of the stored
  // value, so text typed from the screen would not match the table.
  if (entry < 0 || entry >= kBoardCatalogueSize || BoardCodeKind(entry) != 0) return false;
  // 85 할인율 and the partner-platform columns 91..95 are computed in the select list; the order
  // tables have no such column to search or sort on.
  const int nn = entry + 1;
  return nn != 85 && (nn < 91 || nn > 95);
}

QString ColumnSearchTitle(int entry) {
  return QLatin1Char('[') + BoardCatalogueCaption(entry).left(20) + QStringLiteral("] 검색");
}

QString ColumnSearchFieldOf(int entry) { return BoardCatalogueField(entry).left(30); }

QString ColumnSearchText(const QString &field, const QString &typed) {
  // The slash has to be the very first character typed; with a space before it, it stays part of
  // the searched text.
  if (typed.startsWith(QLatin1Char('/')) && slashFields().contains(field, Qt::CaseInsensitive))
    return typed.trimmed().mid(1);
  if (untrimmedFields().contains(field, Qt::CaseInsensitive)) return typed;
  return typed.trimmed();
}

SqlFragment ColumnSearchFilter(const QString &field, const QString &typed) {
  // Blank input gives an empty fragment, which means no filter, instead of a pattern that is
  // searched for nothing.
  if (typed.trimmed().isEmpty() || field.isEmpty()) return {};
  // CONCAT gives text on both engines, so numeric columns are searched by their digits too.
  return {QStringLiteral("CONCAT(%1, '') LIKE ?").arg(field),
          {QLatin1Char('%') + ColumnSearchText(field, typed) + QLatin1Char('%')}};
}

QString ColumnSearchOrder(const QString &field, bool descending) {
  return QStringLiteral(" ORDER BY ") + field + (descending ? QStringLiteral(" DESC ") : QString());
}

QPoint ColumnSearchPanelPos(int mouseX, const QSize &panel, int windowWidth, int boardTop) {
  // Opens the panel 80 pixels right of the mouse, or against the right edge with a margin of 16 if
  // it would not fit. With a panel 245 wide in a window of 1000, a mouse at 300 gives 380 and one
  // at 900 gives 739.
  const int left = mouseX + panel.width() + 80 < windowWidth - 16 ? mouseX + 80 : windowWidth - panel.width() - 16;
  return {left, boardTop - panel.height() - 4};
}

void ColumnSearch::apply(const QString &typed, bool descending) {
  filter = ColumnSearchFilter(field, typed);
  // The order is set even when the typed text is blank, so confirming an empty field only sorts by
  // the column.
  order = field.isEmpty() ? QString() : ColumnSearchOrder(field, descending);
}

void ColumnSearch::takeInto(BoardRequest &request) {
  request.columnFilter = filter;
  request.columnOrder = order;
  // Cleared after the handover so that a search affects one request; a later one without a new
  // apply() runs unfiltered and in its default order. The field is kept.
  filter = {};
  order.clear();
}

ColumnSearchPanel::ColumnSearchPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_Find"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  resize(245, 75);
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 2, 4, 4);
  root->setSpacing(2);

  auto *titleBar = new QHBoxLayout();
  pan_find_title = new QLabel(this);
  pan_find_title->setObjectName(QStringLiteral("pan_find_title"));
  btn_Close = new QPushButton(QStringLiteral("X"), this);
  btn_Close->setObjectName(QStringLiteral("btn_FindClose"));
  btn_Close->setFixedSize(18, 18);
  // Closing only hides the panel: the typed text stays and no signal is sent.
  connect(btn_Close, &QPushButton::clicked, this, &QWidget::hide);
  titleBar->addWidget(pan_find_title, 1);
  titleBar->addWidget(btn_Close);
  root->addLayout(titleBar);

  auto *row = new QHBoxLayout();
  Edit_ColSearch = new QLineEdit(this);
  Edit_ColSearch->setObjectName(QStringLiteral("Edit_ColSearch"));
  Edit_ColSearch->installEventFilter(this);
  FlatComboBox_ColSearch = new QComboBox(this);
  FlatComboBox_ColSearch->setObjectName(QStringLiteral("FlatComboBox_ColSearch"));
  // descending() and flipOrder() rely on this order, with ascending at index 0 and descending at
  // index 1.
  FlatComboBox_ColSearch->addItems({kColSearchAscending, kColSearchDescending});
  XiButton4 = new QPushButton(QStringLiteral("OK"), this);
  XiButton4->setObjectName(QStringLiteral("XiButton4"));
  connect(XiButton4, &QPushButton::clicked, this, &ColumnSearchPanel::searchRequested);
  row->addWidget(Edit_ColSearch, 1);
  row->addWidget(FlatComboBox_ColSearch);
  row->addWidget(XiButton4);
  root->addLayout(row);
  hide();
}

bool ColumnSearchPanel::descending() const { return FlatComboBox_ColSearch->currentIndex() == 1; }

void ColumnSearchPanel::flipOrder() {
  FlatComboBox_ColSearch->setCurrentIndex(FlatComboBox_ColSearch->currentIndex() == 0 ? 1 : 0);
}

bool ColumnSearchPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Edit_ColSearch) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit searchRequested();
        return true;
      }
      // Swallowed so that Escape reaches neither the line edit nor a window above it, where it
      // could close a dialog.
      if (key == Qt::Key_Escape) return true;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      // The field is emptied before the signal, so a receiver that reads it finds no text.
      // Returning true keeps the line edit from selecting a word.
      Edit_ColSearch->clear();
      emit searchCleared();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace drav
