/*
 * Recolours a line edit while it has the focus and holds text, and paints a line edit whose text
 * can be masked or replaced by a placeholder. A FocusHighlighter, owned by the edit as a child
 * object, recomputes the mark on each focus event and text change. The mark's state stands in
 * dynamic properties of the edit, so plain QLineEdits and TDBEdits are handled alike. A TDBEdit
 * also keeps a pointer to its highlighter, because switching the mask raises neither of those
 * events and has to refresh the mark itself.
 */
#include "orderentry/order_edits.h"

#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace drav {

namespace {

const QColor kPlaceholderColour(128, 128, 255);
const char *const kHighlightProperty = "drav_focusHighlight";
const char *const kHighlighterProperty = "drav_focusHighlighter";

}  // namespace

// Follows the edit's focus and text and sets its colours; the palette the edit had when it was
// installed is what it goes back to.
class FocusHighlighter : public QObject {
 public:
  explicit FocusHighlighter(QLineEdit *edit) : QObject(edit), edit_(edit), normal_(edit->palette()) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this] { refresh(); });
  }

  void refresh() {
    const auto *db = qobject_cast<const TDBEdit *>(edit_);
    const bool on = edit_->hasFocus() && !edit_->text().trimmed().isEmpty() && !(db && db->masked());
    // Only a real change of state goes on: the marked palette is thus never stored in normal_
    // while the operator types.
    if (edit_->property(kHighlightProperty).toBool() == on) return;
    edit_->setProperty(kHighlightProperty, on);
    QPalette pal = edit_->palette();
    if (on) {
      // Taken anew each time the mark goes on, so colours given to the edit while it was unmarked
      // are the ones restored.
      normal_ = pal;
      pal.setColor(QPalette::Base, kFocusedEditColour);
      // Only this exact blue is kept; a text colour of (0, 0, 200) would turn black too.
      if (pal.color(QPalette::Text) != QColor(0, 0, 255)) pal.setColor(QPalette::Text, Qt::black);
    } else {
      pal.setColor(QPalette::Base, normal_.color(QPalette::Base));
      pal.setColor(QPalette::Text, normal_.color(QPalette::Text));
    }
    edit_->setPalette(pal);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    // Qt moves the focus before it sends either event, so hasFocus() already gives the new state
    // in refresh(). Returning false lets the edit handle the event as usual.
    if (watched == edit_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) refresh();
    return false;
  }

 private:
  QLineEdit *edit_;
  QPalette normal_;
};

FocusHighlighter *InstallFocusHighlight(QLineEdit *edit) {
  if (!edit) return nullptr;
  if (edit->property(kHighlighterProperty).toBool()) return nullptr;
  edit->setProperty(kHighlighterProperty, true);
  return new FocusHighlighter(edit);
}

bool FocusHighlighted(const QLineEdit *edit) { return edit && edit->property(kHighlightProperty).toBool(); }

TDBEdit::TDBEdit(QWidget *parent) : QLineEdit(parent), highlight_(InstallFocusHighlight(this)) {}

void TDBEdit::setMasked(bool on) {
  Masked = on;
  if (highlight_) highlight_->refresh();
  update();
}

QString TDBEdit::shownText() const {
  if (Masked) return QStringLiteral("***");
  if (!text().trimmed().isEmpty()) return text();
  return Placeholder;
}

bool TDBEdit::event(QEvent *event) {
  if (Masked && event->type() == QEvent::ToolTip) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

// Neither the masked view nor the placeholder goes through QLineEdit's painting, so only the panel
// and one string are drawn, with no cursor or selection. The mask comes first: it is drawn for an
// empty edit too. A text of two spaces counts as blank and shows the placeholder.
void TDBEdit::paintEvent(QPaintEvent *event) {
  const bool showPlaceholder = text().trimmed().isEmpty() && !Placeholder.isEmpty();
  if (!Masked && !showPlaceholder) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
  const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).adjusted(2, 0, -2, 0);
  p.setPen(kPlaceholderColour);
  p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, Masked ? QStringLiteral("***") : Placeholder);
}

}  // namespace drav
