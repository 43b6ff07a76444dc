/*
 * Shows traced SQL in a small window that stays on top, with a state label, a clear button and an
 * on/off button. Construction registers the window as the trace sink, and destruction takes it out
 * again. Showing and closing the window switch App().SqlMonitorOn on and off, and the button flips
 * it; each of these then calls ShowMonitorState(), as the label does not follow the flag by
 * itself.
 */
#include "ui/sql_monitor.h"
#include "core/app_context.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace drav {

// The first seven characters of the name are compared with the whole prefix, ignoring case:
// "DEVTEAM" matches "devteam-03". A longer prefix never matches, and a shorter one matches only a
// name equal to it.
bool IsDeveloperWorkstation(const QString &computerName, const QString &prefix) {
  return computerName.left(7).compare(prefix, Qt::CaseInsensitive) == 0;
}

Tfrm_QRY_chk::Tfrm_QRY_chk(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frm_QRY_chk"));
  setWindowTitle(QStringLiteral("SQL monitor"));
  QFont font;
  font.setFamilies({QStringLiteral("굴림체"), QStringLiteral("NanumGothicCoding")});
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(9);
  setFont(font);
  resize(520, 420);

  RichEdit1 = new QPlainTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setReadOnly(true);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette logPalette = RichEdit1->palette();
  logPalette.setColor(QPalette::Base, Qt::darkGreen);
  logPalette.setColor(QPalette::Text, Qt::green);  // lime
  RichEdit1->setPalette(logPalette);

  FlatPanel1 = new QLabel(this);
  FlatPanel1->setObjectName(QStringLiteral("FlatPanel1"));
  FlatPanel1->setAlignment(Qt::AlignCenter);
  // Without this the label would not paint the Window colour that ShowMonitorState() sets.
  FlatPanel1->setAutoFillBackground(true);
  FlatPanel1->setMinimumHeight(24);

  FlatSpeedButton1 = new QToolButton(this);
  FlatSpeedButton1->setObjectName(QStringLiteral("FlatSpeedButton1"));
  FlatSpeedButton1->setAutoRaise(true);
  FlatSpeedButton1->setToolTip(QStringLiteral("지우기"));
  FlatSpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));

  Button1 = new QPushButton(QStringLiteral("ON/OFF"), this);
  Button1->setObjectName(QStringLiteral("Button1"));

  auto *bottom = new QHBoxLayout;
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(2);
  bottom->addWidget(FlatPanel1, 1);
  bottom->addWidget(FlatSpeedButton1);
  bottom->addWidget(Button1);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(RichEdit1, 1);
  layout->addLayout(bottom);

  connect(Button1, &QPushButton::clicked, this, &Tfrm_QRY_chk::Button1Click);
  connect(FlatSpeedButton1, &QToolButton::clicked, this, &Tfrm_QRY_chk::FlatSpeedButton1Click);

  // Comes last because it clears the log and sets the label, so both must exist.
  FormCreate();
}

Tfrm_QRY_chk::~Tfrm_QRY_chk() {
  // Only its own registration is removed; a sink installed later by someone else stays.
  if (CurrentSqlTraceSink() == this) SetSqlTraceSink(nullptr);
}

void Tfrm_QRY_chk::FormCreate() {
  if (const QScreen *screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
  RichEdit1->clear();
  // The window stays the sink while hidden, until it is destroyed or another sink is set.
  SetSqlTraceSink(this);
  ShowMonitorState();
}

void Tfrm_QRY_chk::FormShow() {
  // Each new showing starts with an empty log and tracing on, even if the button had switched it
  // off before.
  FlatSpeedButton1Click();
  App().SqlMonitorOn = true;
  ShowMonitorState();
}

void Tfrm_QRY_chk::FormClose() {
  RichEdit1->clear();
  App().SqlMonitorOn = false;
  ShowMonitorState();
}

void Tfrm_QRY_chk::Button1Click() {
  App().SqlMonitorOn = !App().SqlMonitorOn;
  ShowMonitorState();
}

void Tfrm_QRY_chk::FlatSpeedButton1Click() { RichEdit1->clear(); }

// Appends whatever it is given, without looking at SqlMonitorOn.
void Tfrm_QRY_chk::AppendTraceLines(const QStringList &lines) {
  // SQL texts are often built with CR or CR LF line breaks; show them as line breaks.
  QString text = lines.join(QLatin1Char('\n'));
  // CR LF pairs go first; replacing single CRs first would turn each pair into two line breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  RichEdit1->appendPlainText(text);
  // Paint now rather than process pending events: the caller is in the middle of a query, and
  // running the event loop here would let timers and user input re-enter the program.
  RichEdit1->repaint();
}

void Tfrm_QRY_chk::showEvent(QShowEvent *event) {
  // Restoring from minimised is not a new showing.
  if (!event->spontaneous()) FormShow();
  QWidget::showEvent(event);
}

void Tfrm_QRY_chk::closeEvent(QCloseEvent *event) {
  FormClose();
  QWidget::closeEvent(event);  // accepted: the window is hidden, not freed
}

// Changes a copy of the palette and sets it back at the end, since palette() gives no way to edit
// the label's colours in place.
void Tfrm_QRY_chk::ShowMonitorState() {
  QPalette panelPalette = FlatPanel1->palette();
  if (App().SqlMonitorOn) {
    panelPalette.setColor(QPalette::Window, Qt::blue);
    panelPalette.setColor(QPalette::WindowText, Qt::white);
    FlatPanel1->setText(QStringLiteral("on printing..."));
  } else {
    panelPalette.setColor(QPalette::Window, Qt::cyan);  // aqua
    panelPalette.setColor(QPalette::WindowText, Qt::black);
    FlatPanel1->setText(QStringLiteral("stoped..."));
  }
  FlatPanel1->setPalette(panelPalette);
}

// Returns null on other computers, so callers must check. The window is created hidden but is
// already the trace sink; with an owner it is deleted along with it, otherwise the caller has to
// delete it.
Tfrm_QRY_chk *CreateSqlMonitorIfDeveloper(const QString &computerName, const QString &prefix, QWidget *owner) {
  if (!IsDeveloperWorkstation(computerName, prefix)) return nullptr;
  return new Tfrm_QRY_chk(owner);
}

}  // namespace drav
