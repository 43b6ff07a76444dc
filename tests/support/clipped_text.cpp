/*
 * Compares the space that visible widgets have with the space their text needs, as measured by
 * their own fonts, styles and size hints. One entry point looks at captions, the other at line
 * edits and grid cells, and the latter also reports controls that overlap or leave their parent.
 * The helpers append their findings to one list, which stays empty when nothing is wrong. The
 * current geometry is read as it is, so the window must be laid out before the call.
 */
#include "support/clipped_text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTreeView>

namespace drav::test {

namespace {

QString describe(const QWidget *w, const QString &text, int width, int needed) {
  return QStringLiteral("%1 '%2' %3 < %4").arg(w->objectName(), text).arg(width).arg(needed);
}

// The width a combo box needs for its current text.
int comboNeeds(const QComboBox *box) {
  QStyleOptionComboBox opt;
  opt.initFrom(box);
  opt.editable = box->isEditable();
  opt.currentText = box->currentText();
  // Only the current text is measured, not the longest item; the style then adds its frame and
  // arrow.
  const QSize text(box->fontMetrics().horizontalAdvance(box->currentText()), box->fontMetrics().height());
  return box->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, box).width();
}

// isVisibleTo() tells whether the widget would show if root did, so root itself may still be
// hidden. Comparing the windows leaves out dialogs that are merely children of root.
bool shown(const QWidget *w, const QWidget *root) { return w->isVisibleTo(root) && w->window() == root->window(); }

// The width a line edit gives its text: its contents less the text margins and the two pixels it
// keeps on either side.
int lineEditRoom(const QLineEdit *edit) {
  QStyleOptionFrame opt;
  opt.initFrom(edit);
  // Without a frame the width is 0, so the style takes nothing off for one.
  opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
  const QMargins m = edit->textMargins();
  // With a contents width of 100 and text margins of 3 on both sides, 100 - 3 - 3 - 4 leaves 90
  // pixels for the text.
  return edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width() - m.left() - m.right() - 4;
}

void gridColumns(const QAbstractItemView *view, const QHeaderView *header, QStringList &out) {
  const QAbstractItemModel *model = view->model();
  const auto *table = qobject_cast<const QTableView *>(view);
  // The grid line takes one pixel of the column that the cell's size hint does not count: a hint
  // of 60 needs a column of 61.
  const int grid = table && table->showGrid() ? 1 : 0;
  const QRect port = view->viewport()->rect();
  for (int col = 0; col < model->columnCount(view->rootIndex()); ++col) {
    if (header->isSectionHidden(col) || header->sectionSize(col) <= 0) continue;
    const int width = header->sectionSize(col);
    const QString title = model->headerData(col, Qt::Horizontal).toString();
    const QString name = view->objectName() + QLatin1Char('.') + title;
    if (header->isVisible() && !title.isEmpty() && width < header->sectionSizeHint(col))
      out << describe(view, title, width, header->sectionSizeHint(col)).replace(view->objectName(), name);
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
      const QModelIndex index = model->index(row, col, view->rootIndex());
      // Cells scrolled out of view are skipped; one that is partly in view still counts.
      if (!view->visualRect(index).intersects(port)) continue;
      const QString text = index.data(Qt::DisplayRole).toString();
      if (text.isEmpty()) continue;
      // The hint comes from the view's delegate, so it covers the cell's margins as well as the
      // text.
      const int needed = view->sizeHintForIndex(index).width() + grid;
      if (width < needed) {
        out << describe(view, text, width, needed).replace(view->objectName(), name);
        break;  // one cell tells the column
      }
    }
  }
}

// The controls that show a caption or data.
bool isControl(const QWidget *w) {
  // Panels, group boxes and grids are not controls here, so a container lying behind its siblings
  // is not reported. A label without text is left out for the same reason.
  return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
         qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
         (qobject_cast<const QLabel *>(w) && !static_cast<const QLabel *>(w)->text().isEmpty());
}

// A control that reaches past its parent's edge, or lies on a sibling control.
void covered(const QWidget *w, const QWidget *root, QStringList &out) {
  const QWidget *parent = w->parentWidget();
  // The line edit inside a spin box or combo box is placed by its owner and is not judged by
  // itself.
  if (!parent || !isControl(w) || qobject_cast<const QAbstractSpinBox *>(parent) ||
      qobject_cast<const QComboBox *>(parent))
    return;
  // Both rectangles are in the parent's coordinates, and touching the edge is allowed: in a parent
  // 200 wide, a control at x 150 may be 50 wide, but 51 is reported.
  if (!parent->rect().contains(w->geometry()))
    out << QStringLiteral("%1 reaches past %2").arg(w->objectName(), parent->objectName());
  // Each pair once: the later sibling lies on the earlier one.
  const QObjectList &siblings = parent->children();
  for (qsizetype i = 0; i < siblings.indexOf(w); ++i) {
    // children() also holds layouts and other objects that are not widgets, which the cast filters
    // out.
    const auto *other = qobject_cast<const QWidget *>(siblings[i]);
    if (!other || !shown(other, root) || !isControl(other) || other->isWindow()) continue;
    // Neighbours that only touch do not intersect: one at x 0 with width 50 and one starting at x
    // 50 are fine.
    if (w->geometry().intersects(other->geometry()))
      out << QStringLiteral("%1 lies on %2").arg(w->objectName(), other->objectName());
  }
}

}  // namespace

QStringList ClippedData(const QWidget *root) {
  QStringList out;
  for (const QWidget *w : root->findChildren<const QWidget *>()) {
    if (!shown(w, root) || w->isWindow()) continue;
    covered(w, root, out);
    if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
      // The edits inside spin boxes and combo boxes are their owners' business.
      if (edit->displayText().isEmpty() || qobject_cast<const QAbstractSpinBox *>(w->parentWidget()) ||
          qobject_cast<const QComboBox *>(w->parentWidget()))
        continue;
      // displayText() is what is painted, so a password field is measured by its mask characters.
      const int needed = edit->fontMetrics().horizontalAdvance(edit->displayText());
      const int room = lineEditRoom(edit);
      if (room < needed) out << describe(w, edit->displayText(), room, needed);
    } else if (const auto *table = qobject_cast<const QTableView *>(w)) {
      // A view without a model has no columns to measure, and gridColumns() uses the model
      // unchecked.
      if (table->model()) gridColumns(table, table->horizontalHeader(), out);
    } else if (const auto *tree = qobject_cast<const QTreeView *>(w)) {
      if (tree->model()) gridColumns(tree, tree->header(), out);
    }
  }
  return out;
}

QStringList ClippedCaptions(const QWidget *root) {
  QStringList out;
  for (const QWidget *w : root->findChildren<const QWidget *>()) {
    if (!w->isVisibleTo(root) || w->window() != root->window()) continue;
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
      // A wrapping label can go on in the next line, so its width alone says nothing about
      // clipping; a label with a picture has no caption to measure.
      if (label->wordWrap() || label->text().isEmpty() || label->pixmap().isNull() == false) continue;
      const int needed = label->minimumSizeHint().width();
      if (label->width() < needed) out << describe(w, label->text(), label->width(), needed);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
      if (button->text().isEmpty()) continue;
      // A push button needs its caption and a little margin (the style's 80-pixel minimum is no
      // clipping); check boxes and radio buttons their indicator too.
      const int needed = qobject_cast<const QPushButton *>(w)
                             ? button->fontMetrics().horizontalAdvance(button->text()) + 8
                             : button->minimumSizeHint().width();
      // A push button with a caption 60 pixels wide needs 68; at 67 the entry ends in "67 < 68".
      if (button->width() < needed) out << describe(w, button->text(), button->width(), needed);
    } else if (const auto *box = qobject_cast<const QComboBox *>(w)) {
      if (box->currentText().isEmpty()) continue;
      const int needed = comboNeeds(box);
      if (box->width() < needed) out << describe(w, box->currentText(), box->width(), needed);
    } else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w)) {
      // This hint follows the ends of the box's range rather than the value shown, so a box can be
      // reported although its present text, quoted in the entry, would fit.
      const int needed = spin->minimumSizeHint().width();
      if (spin->width() < needed) out << describe(w, spin->text(), spin->width(), needed);
    }
  }
  return out;
}

}  // namespace drav::test
