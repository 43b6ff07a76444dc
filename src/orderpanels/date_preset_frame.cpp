/*
 * Builds a column of twenty preset buttons that several hosts can show in turn, each for its own
 * row of date pickers. The constructor pairs names, positions and presets by index and keeps each
 * preset's code in its button's tag. ShowPanel binds two pickers to the opener's row and remembers
 * that row; the click handler shared by the buttons then turns the tag into a period and writes it
 * to those pickers. Panel and pickers are held through QPointer because their widgets can be
 * destroyed before the frame.
 */
#include "orderpanels/date_preset_frame.h"

#include "core/clock.h"
#include "core/ui/window_registry.h"
#include "orderpanels/logic/date_presets.h"

#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>

#include <algorithm>

namespace drav {

namespace {

// The buttons' object names, top to bottom, as the system names them.
constexpr std::array<const char *, 20> kButtonNames = {
    "FlatButton8",  "FlatButton10", "FlatButton11", "FlatButton12", "FlatButton13", "FlatButton1", "FlatButton2",
    "FlatButton3",  "FlatButton4",  "FlatButton5",  "FlatButton6",  "FlatButton7",  "FlatButton9", "FlatButton14",
    "FlatButton15", "FlatButton16", "FlatButton17", "FlatButton18", "FlatButton19", "FlatButton20"};
// Their tops in the column; each is 16 high.
constexpr std::array<int, 20> kButtonTops = {4,   20,  36,  52,  68,  84,  100, 116, 132, 147,
                                             163, 179, 195, 211, 226, 242, 258, 274, 290, 305};

}  // namespace

Tframe_Date_Opt::Tframe_Date_Opt(QWidget *owner) : QObject(owner) {
  setObjectName(QStringLiteral("frame_Date_Opt"));
  pan_DATE_opt = new QFrame(owner);
  pan_DATE_opt->setObjectName(QStringLiteral("pan_DATE_opt"));
  pan_DATE_opt->setFixedSize(84, 325);
  pan_DATE_opt->setFrameShape(QFrame::Box);
  pan_DATE_opt->setAutoFillBackground(true);
  pan_DATE_opt->setStyleSheet(
      QStringLiteral("QFrame#pan_DATE_opt { background: #FFFFC4; border: 1px solid #A4A4A4; }"
                     "QPushButton { background: #FFFFC4; border: 1px solid #FFFFA4; color: navy; text-align: left;"
                     " font-family: '굴림체'; font-size: 12px; padding: 0 2px; }"
                     "QPushButton:hover { background: #FFFFFF; }"));
  const QVector<DatePreset> &presets = DatePresets();
  int columnWidth = 84;
  for (int i = 0; i < int(buttons.size()); ++i) {
    // The same index reads the preset, the name and the top, so DatePresets() must hold at least
    // twenty entries in the column's order.
    const DatePreset &p = presets[i];
    // The last group's captions are padded one column wider.
    auto *b = new QPushButton(PadPresetCaption(p.caption, p.code >= 31 ? 13 : 12), pan_DATE_opt);
    b->setObjectName(QString::fromLatin1(kButtonNames[i]));
    b->setProperty("tag", p.code);
    b->setFocusPolicy(Qt::NoFocus);
    // The column's widths, widened where this machine's font needs more for a caption.
    b->ensurePolished();
    // The fixed width is a floor. A caption measuring 80 gives 88, and the column then grows to
    // 96, which keeps 4 free on both sides of the button.
    const int width = std::max(p.code == 31  ? 76
                               : p.code > 31 ? 77
                                             : 72,
                               b->fontMetrics().horizontalAdvance(b->text()) + 8);
    b->setGeometry(4, kButtonTops[i], width, 16);
    connect(b, &QPushButton::clicked, this, &Tframe_Date_Opt::FlatButton8Click);
    buttons[i] = b;
    columnWidth = std::max(columnWidth, width + 8);
  }
  pan_DATE_opt->setFixedSize(columnWidth, 325);
  pan_DATE_opt->hide();
}

// A panel still under the owner is left to Qt's child cleanup; one moved to another parent has to
// be deleted here.
Tframe_Date_Opt::~Tframe_Date_Opt() {
  // The panel may live on in a host that outlasts the frame.
  if (pan_DATE_opt && pan_DATE_opt->parent() != parent()) delete pan_DATE_opt.data();
}

QWidget *Tframe_Date_Opt::panel() { return pan_DATE_opt; }

void Tframe_Date_Opt::ShowPanel(QWidget *host, QWidget *opener, QDateTimeEdit *start, QDateTimeEdit *end, int mode) {
  // A null opener, or one without a tag, counts as row 0.
  const int row = opener ? opener->property("tag").toInt() : 0;
  if (row < 0 || row >= kRows || !pan_DATE_opt) return;  // the hosts keep to rows 0 to 10
  // setParent hides the widget, so the show() below is needed even if the panel was visible. Mode
  // 2 keeps the current parent and position.
  if (mode != 2 && host && pan_DATE_opt->parentWidget() != host) pan_DATE_opt->setParent(host);
  if (mode == 0 && host && opener) {
    pan_DATE_opt->move(host->mapFromGlobal(opener->mapToGlobal(QPoint(0, 0))));
  } else if (mode == 1) {
    pan_DATE_opt->move(243, 53);
  }
  starts_[row] = start;
  ends_[row] = end;
  row_ = row;
  pan_DATE_opt->show();
  pan_DATE_opt->raise();
}

void Tframe_Date_Opt::FlatButton8Click() {
  const auto *b = qobject_cast<QPushButton *>(sender());
  const std::optional<DatePresetRange> period =
      b ? DatePresetPeriod(b->property("tag").toInt(), Clock::now()) : std::nullopt;
  // Without a period neither date is touched, yet the column still closes. A picker that was null
  // or has since been destroyed is skipped on its own.
  if (period) {
    if (QDateTimeEdit *start = starts_[row_]) start->setDateTime(period->start);
    if (QDateTimeEdit *end = ends_[row_]) end->setDateTime(period->end);
  }
  if (pan_DATE_opt) pan_DATE_opt->hide();
}

void RegisterDatePresetFrame() {
  RegisterWindowFactory({kDatePresetFrameClass, QString(), WindowUse::Frame,
                         [](QWidget *owner, const WindowArgs &) -> QObject * { return new Tframe_Date_Opt(owner); }});
}

}  // namespace drav
