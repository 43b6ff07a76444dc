/*
 * Builds the widgets of the card payment pop-ups and feeds their grid. Small helpers create named
 * edits, frames and title rows, and cardRows lays out the card number and expiry for both the
 * approval and the cancellation panel. CardHistPanel is the container: it holds the header and the
 * grid, and creates the model, the two card panels and the wait notice, the last three hidden and
 * stacked over the list. The constructors hand their widgets out through public pointers and
 * connect no signal, so a click has no effect until other code connects it. Rows reach the grid
 * through CardRowModel::setRows, while CardNoticePanel stands apart from the rest.
 */
#include "orderentry/order_card_panels.h"

#include "orderentry/frame_widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

namespace drav {

using frame::button;
using frame::label;
using frame::make;

namespace {

// The English locale is fixed, so amounts look alike on any system: 1234567 becomes 1,234,567 and
// -5000 becomes -5,000.
QString money(int v) { return QLocale(QLocale::English).toString(v); }

// A maxLength of 0 or less keeps Qt's default limit, and a width of 0 leaves the width to the
// layout.
QLineEdit *edit(const char *name, QWidget *parent, int maxLength, int width = 0) {
  auto *e = make<QLineEdit>(name, parent);
  if (maxLength > 0) e->setMaxLength(maxLength);
  if (width > 0) e->setFixedWidth(width);
  return e;
}

// Right alignment suits the amounts shown here; DBEdit16, an approval number, is made read-only by
// hand and so keeps the default left alignment.
QLineEdit *readOnly(const char *name, QWidget *parent) {
  auto *e = make<QLineEdit>(name, parent);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  return e;
}

// The filled background keeps the widgets underneath from showing through. After the explicit
// hide() a panel stays hidden even when its parent is shown, so it has to be shown by a call of
// its own.
void framed(QFrame *f, const char *name) {
  f->setObjectName(QString::fromLatin1(name));
  f->setFrameShape(QFrame::Box);
  f->setAutoFillBackground(true);
  f->hide();
}

// A title line with a close button "X".
QPushButton *titleLine(QFrame *panel, QVBoxLayout *lay, const QString &title, const char *closeName) {
  // The row is passed to label() and button(), which put the widget into it; the stretch added
  // between the two pushes the close button to the right edge.
  auto *row = new QHBoxLayout;
  auto *t = label("", title, panel, row);
  t->setStyleSheet(QStringLiteral("font-weight: bold"));
  row->addStretch(1);
  QPushButton *close = button(closeName, QStringLiteral("X"), panel, row);
  close->setFixedWidth(24);
  lay->addLayout(row);
  return close;
}

// The pointers have no initial value; cardRows sets all six before it returns the struct.
struct CardEdits {
  QLineEdit *number[4];
  QLineEdit *year, *month;
};

// The card number (four parts of four digits, the middle two masked) and its expiry ("20__년 __월")
// on rows `row` and `row + 1` of `g`. `names`: the four number parts, the year, the month.
CardEdits cardRows(QWidget *panel, QGridLayout *g, int row, const std::array<const char *, 6> &names) {
  // Qt's default focus chain follows creation order, so the edits must be created as they are
  // read: the four number parts, the year, the month.
  CardEdits card;
  g->addWidget(label("", QStringLiteral("카드번호"), panel), row, 0);
  auto *numbers = new QHBoxLayout;
  // Parts 0 to 3 take names[0] to names[3]; the year then uses names[4] and the month names[5], so
  // a caller's list has to keep that order.
  for (int i = 0; i < 4; ++i) card.number[i] = edit(names[size_t(i)], panel, 4, 48);
  // Password mode changes only what is drawn; text() still returns the digits typed.
  card.number[1]->setEchoMode(QLineEdit::Password);
  card.number[2]->setEchoMode(QLineEdit::Password);
  for (QLineEdit *e : card.number) numbers->addWidget(e);
  numbers->addStretch(1);
  g->addLayout(numbers, row, 1);
  g->addWidget(label("", QStringLiteral("유효기간"), panel), row + 1, 0);
  auto *expiry = new QHBoxLayout;
  label("", QStringLiteral("20"), panel, expiry);
  card.year = edit(names[4], panel, 2, 30);
  expiry->addWidget(card.year);
  label("", QStringLiteral("년"), panel, expiry);
  card.month = edit(names[5], panel, 2, 30);
  expiry->addWidget(card.month);
  label("", QStringLiteral("월"), panel, expiry);
  expiry->addStretch(1);
  g->addLayout(expiry, row + 1, 1);
  return card;
}

}  // namespace

// ---------------------------------------------------------------- rows

void CardRowModel::setRows(QVector<CardRow> rows) {
  // The reset brackets the swap, so an attached view drops its old indexes and selection and reads
  // the new row count. Changing rows_ outside the pair would leave the view with indexes into rows
  // that are gone.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

// A table has no child rows, so a valid parent must yield 0, as Qt's model contract asks.
int CardRowModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
// The 9 has to agree with the headers array, the bound in headerData and cases 0 to 8 in data(); a
// new column means changing all four.
int CardRowModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 9; }

QVariant CardRowModel::data(const QModelIndex &index, int role) const {
  // The empty QVariant tells the view that there is nothing to show, and the bound keeps an index
  // from before a shorter setRows from reading past the end.
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const CardRow &r = rows_[index.row()];
  // An empty value for the other rows leaves them in the view's own background colour. This is
  // answered before the column is looked at, so a receipt row is grey across its whole width.
  if (role == Qt::BackgroundRole) return IsCardReceiptRow(r.kind) ? QVariant(QColor(217, 217, 217)) : QVariant();
  // Columns 4 to 6 hold the three amounts. Alignment requests for other columns fall through to
  // the role test below and get the view's default.
  if (role == Qt::TextAlignmentRole && index.column() >= 4 && index.column() <= 6)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case 0: return r.inDate.trimmed();
    case 1: return r.inTime.trimmed();
    case 2: return CardKindText(r.kind);
    case 3: return r.apprNo.trimmed();
    case 4: return money(r.inAmt);
    case 5: return money(r.outAmt);
    case 6: return money(r.cardFee);
    case 7: return r.userId.trimmed();
    case 8: return r.userName.trimmed();
    default: return {};
  }
}

QVariant CardRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const char *const headers[] = {"승인일", "승인시간",   "구분",     "승인번호",  "입금",
                                        "출금",   "대행수수료", "승인자ID", "승인자성명"};
  // Checked before the array is indexed, since section is used directly as its subscript.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 9) return {};
  return QString::fromUtf8(headers[section]);
}

// ---------------------------------------------------------------- approval

CardSubmitPanel::CardSubmitPanel(QWidget *parent) : QFrame(parent) {
  framed(this, "FlatPanel_Card_Submit");
  auto *lay = new QVBoxLayout(this);
  FlatButton75 = titleLine(this, lay, QStringLiteral("카드 결제"), "FlatButton75");
  auto *g = new QGridLayout;
  lay->addLayout(g);
  // The helper fills grid rows 0 and 1, so the panel's own rows start at 2.
  const CardEdits card = cardRows(this, g, 0,
                                  {"FlatEdit_CardNo1", "FlatEdit_CardNo2", "FlatEdit_CardNo3", "FlatEdit_CardNo4",
                                   "FlatEdit_CardAppYY", "FlatEdit_CardAppMM"});
  FlatEdit_CardNo1 = card.number[0];
  FlatEdit_CardNo2 = card.number[1];
  FlatEdit_CardNo3 = card.number[2];
  FlatEdit_CardNo4 = card.number[3];
  FlatEdit_CardAppYY = card.year;
  FlatEdit_CardAppMM = card.month;
  g->addWidget(label("", QStringLiteral("결제금액"), this), 2, 0);
  auto *won = new QHBoxLayout;
  // The limit of 12 counts separators too: 999,999,999 uses 11 characters.
  FlatEdit_CardAppWon = edit("FlatEdit_CardAppWon", this, 12, 110);
  FlatEdit_CardAppWon->setAlignment(Qt::AlignRight);
  won->addWidget(FlatEdit_CardAppWon);
  label("", QStringLiteral("원"), this, won);
  won->addStretch(1);
  g->addLayout(won, 2, 1);
  g->addWidget(label("", QStringLiteral("성명"), this), 3, 0);
  FlatEdit_CardAppName = edit("FlatEdit_CardAppName", this, 50);
  g->addWidget(FlatEdit_CardAppName, 3, 1);
  g->addWidget(label("", QStringLiteral("전화번호"), this), 4, 0);
  auto *tel = new QHBoxLayout;
  FlatEdit_CardAppTel = edit("FlatEdit_CardAppTel", this, 20);
  tel->addWidget(FlatEdit_CardAppTel);
  cbCardSms = make<QCheckBox>("cbCardSms", this);
  cbCardSms->setText(QStringLiteral("영수증SMS"));
  tel->addWidget(cbCardSms);
  g->addLayout(tel, 4, 1);
  g->addWidget(label("", QStringLiteral("상품명"), this), 5, 0);
  FlatEdit_CardAppGoodNm = edit("FlatEdit_CardAppGoodNm", this, 50);
  g->addWidget(FlatEdit_CardAppGoodNm, 5, 1);
  g->addWidget(label("", QStringLiteral("E-Mail"), this), 6, 0);
  FlatEdit_CardAppEMail = edit("FlatEdit_CardAppEMail", this, 50);
  g->addWidget(FlatEdit_CardAppEMail, 6, 1);
  FlatMemo_CardMSG = make<QPlainTextEdit>("FlatMemo_CardMSG", this);
  FlatMemo_CardMSG->setReadOnly(true);
  FlatMemo_CardMSG->setFixedHeight(58);
  lay->addWidget(FlatMemo_CardMSG);
  auto *buttons = new QHBoxLayout;
  // The stretch that follows sets this button apart at the left, with cancel and pay together at
  // the right.
  AdvGlassButton6 = button("AdvGlassButton6", QStringLiteral("카드삭제"), this, buttons);
  buttons->addStretch(1);
  AdvGlassButton5 = button("AdvGlassButton5", QStringLiteral("취소"), this, buttons);
  AdvGlassButton4 = button("AdvGlassButton4", QStringLiteral("결제"), this, buttons);
  lay->addLayout(buttons);
}

// Amount, name, phone, goods, e-mail and the answer memo stay as they are; a caller that wants an
// empty panel resets those itself.
void CardSubmitPanel::clearCard() {
  for (QLineEdit *e :
       {FlatEdit_CardNo1, FlatEdit_CardNo2, FlatEdit_CardNo3, FlatEdit_CardNo4, FlatEdit_CardAppYY, FlatEdit_CardAppMM})
    e->clear();
}

// ---------------------------------------------------------------- cancellation

CardCancelPanel::CardCancelPanel(QWidget *parent) : QFrame(parent) {
  framed(this, "FlatPanel_Card_Cancel");
  auto *lay = new QVBoxLayout(this);
  FlatButton76 = titleLine(this, lay, QStringLiteral("카드 결제 취소"), "FlatButton76");
  auto *g = new QGridLayout;
  lay->addLayout(g);
  g->addWidget(label("", QStringLiteral("승인번호"), this), 0, 0);
  DBEdit16 = make<QLineEdit>("DBEdit16", this);
  DBEdit16->setReadOnly(true);
  g->addWidget(DBEdit16, 0, 1);
  // Starts at grid row 1, below the approval number, and takes rows 1 and 2; the amounts follow
  // from row 3. The year is FlatEdit12 and the month FlatEdit10, so the last two names do not run
  // in numeric order.
  const CardEdits card =
      cardRows(this, g, 1, {"FlatEdit6", "FlatEdit7", "FlatEdit8", "FlatEdit9", "FlatEdit12", "FlatEdit10"});
  FlatEdit6 = card.number[0];
  FlatEdit7 = card.number[1];
  FlatEdit8 = card.number[2];
  FlatEdit9 = card.number[3];
  FlatEdit12 = card.year;
  FlatEdit10 = card.month;
  g->addWidget(label("", QStringLiteral("실결제액"), this), 3, 0);
  DBEdit18 = readOnly("DBEdit18", this);
  g->addWidget(DBEdit18, 3, 1);
  g->addWidget(label("", QStringLiteral("결제인정액"), this), 4, 0);
  DBEdit19 = readOnly("DBEdit19", this);
  g->addWidget(DBEdit19, 4, 1);
  g->addWidget(label("", QStringLiteral("할인액"), this), 5, 0);
  DBEdit20 = readOnly("DBEdit20", this);
  g->addWidget(DBEdit20, 5, 1);
  FlatMemoCMSG = make<QPlainTextEdit>("FlatMemoCMSG", this);
  FlatMemoCMSG->setReadOnly(true);
  FlatMemoCMSG->setFixedHeight(58);
  lay->addWidget(FlatMemoCMSG);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  AdvGlassButton2 = button("AdvGlassButton2", QStringLiteral("취소"), this, buttons);
  AdvGlassButton1 = button("AdvGlassButton1", QStringLiteral("승인취소"), this, buttons);
  lay->addLayout(buttons);
}

// Empties the six card fields; the approval number, the amounts and the answer memo are kept.
void CardCancelPanel::clearCard() {
  for (QLineEdit *e : {FlatEdit6, FlatEdit7, FlatEdit8, FlatEdit9, FlatEdit12, FlatEdit10}) e->clear();
}

// ---------------------------------------------------------------- the list

CardHistPanel::CardHistPanel(QWidget *parent) : QFrame(parent) {
  framed(this, "FlatPanel_CardHist");
  setFixedSize(390, 380);
  auto *lay = new QVBoxLayout(this);
  // The object name is FlatButton20_Card although the member is FlatButton20, so a lookup by
  // object name must use the longer form.
  FlatButton20 = titleLine(this, lay, QStringLiteral("카드결제 내역"), "FlatButton20_Card");
  FlatPanel14 = make<QFrame>("FlatPanel14", this);
  auto *head = new QGridLayout(FlatPanel14);
  head->setContentsMargins(0, 0, 0, 0);
  head->addWidget(label("", QStringLiteral("결제구분"), FlatPanel14), 0, 0);
  Edit12 = make<QLineEdit>("Edit12", FlatPanel14);
  Edit12->setReadOnly(true);
  head->addWidget(Edit12, 0, 1);
  head->addWidget(label("", QStringLiteral("카드결제분"), FlatPanel14), 0, 2);
  DBEdit12 = readOnly("DBEdit12", FlatPanel14);
  head->addWidget(DBEdit12, 0, 3);
  head->addWidget(label("", QStringLiteral("결제잔액"), FlatPanel14), 1, 0);
  CurrencyEdit1 = readOnly("CurrencyEdit1", FlatPanel14);
  head->addWidget(CurrencyEdit1, 1, 1);
  AdvGlassButton3 = button("AdvGlassButton3", QStringLiteral("카드결재"), FlatPanel14);
  head->addWidget(AdvGlassButton3, 1, 3);
  Label2 = label("Label2", QStringLiteral("결재방법이 카드일때만 카드승인이 가능합니다."), FlatPanel14);
  // Spans the four columns of the header's last row once something shows it; while hidden it takes
  // no height.
  Label2->hide();
  head->addWidget(Label2, 2, 0, 1, 4);
  lay->addWidget(FlatPanel14);
  DBAdvGrid4 = make<QTableView>("DBAdvGrid4", this);
  // QTableView does not take ownership in setModel, so the grid is given as the model's parent and
  // deletes it.
  rows = new CardRowModel(DBAdvGrid4);
  DBAdvGrid4->setModel(rows);
  DBAdvGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBAdvGrid4->setSelectionMode(QAbstractItemView::SingleSelection);
  DBAdvGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // With this policy the view only emits customContextMenuRequested; PopupMenu7 appears when a
  // handler of that signal opens it.
  DBAdvGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
  DBAdvGrid4->verticalHeader()->hide();
  // Has to follow setModel, because the header has no columns to hide until there is a model. The
  // approval number stays available through the model.
  DBAdvGrid4->setColumnHidden(3, true);
  // The list starts disabled and takes no mouse or keyboard input until other code enables it.
  DBAdvGrid4->setEnabled(false);
  lay->addWidget(DBAdvGrid4, 1);
  PopupMenu7 = new QMenu(this);
  PopupMenu7->setObjectName(QStringLiteral("PopupMenu7"));
  MenuItem4 = PopupMenu7->addAction(QStringLiteral("승인취소"));
  MenuItem4->setObjectName(QStringLiteral("MenuItem4"));

  // Over the list: the two card panels and the wait notice.
  FlatPanel_Card_Submit = new CardSubmitPanel(this);
  // Later siblings are drawn above earlier ones, so creation order decides the stacking: grid,
  // approval, cancellation, and the wait notice on top.
  FlatPanel_Card_Cancel = new CardCancelPanel(this);
  FlatPanel69 = make<QFrame>("FlatPanel69", this);
  FlatPanel69->setFrameShape(QFrame::Box);
  FlatPanel69->setAutoFillBackground(true);
  auto *wait = new QVBoxLayout(FlatPanel69);
  label("", QStringLiteral("카드사와 통신 중 입니다. 잠시만 기다려 주십시요."), FlatPanel69, wait);
  AdvCircularProgress1 = make<QProgressBar>("AdvCircularProgress1", FlatPanel69);
  // With the range 0 to 1 the bar stands still; Qt draws its busy animation when both ends are 0.
  AdvCircularProgress1->setRange(0, 1);
  AdvCircularProgress1->setTextVisible(false);
  wait->addWidget(AdvCircularProgress1);
  // The notice is in no layout of the list panel, so it takes its size here from its own contents.
  FlatPanel69->adjustSize();
  FlatPanel69->hide();
  // The casts give the braced list one element type, which the compiler could not deduce from two
  // different panel classes. At 360 the panels fit inside the list panel's 390.
  for (QFrame *p : {static_cast<QFrame *>(FlatPanel_Card_Submit), static_cast<QFrame *>(FlatPanel_Card_Cancel)})
    p->setFixedWidth(360);
}

// ---------------------------------------------------------------- not supported

CardNoticePanel::CardNoticePanel(QWidget *parent) : QFrame(parent) {
  framed(this, "FlatPanel35");
  auto *lay = new QVBoxLayout(this);
  text = label("", QString(), this, lay);
  close = button("FlatButton35_Close", QStringLiteral("닫기"), this, lay);
  // Gives the label its text without a phone, so the notice is complete even if no number is set
  // later.
  setSupportPhone(QString());
}

// Rebuilds the whole sentence on each call, so a later number replaces the earlier one and an
// empty one drops the brackets.
void CardNoticePanel::setSupportPhone(const QString &phone) {
  QString t = QStringLiteral("카드결제가 지원되지 않습니다.\n카드결제를 사용하시려면\n프로그램 제작사");
  if (!phone.isEmpty()) t += QStringLiteral(" (") + phone + QLatin1Char(')');
  t += QStringLiteral("로 문의해 주십시요.");
  text->setText(t);
  // The text changes length with the phone, so the panel is fitted to it again.
  adjustSize();
}

}  // namespace drav
