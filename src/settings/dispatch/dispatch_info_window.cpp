/*
 * Builds a window that counts the orders of a period by kind and fills rows of count, share and
 * gauge, with the total last. The pickers' dates and the scope fixed at construction go into a
 * statement, ListReader runs it, and its finished signal brings the rows back to showStats on the
 * window's side. The first show starts a count by itself; after that search does, once it has
 * checked the period. showStats writes into widgets the constructor makes, so they must exist
 * before its first call there.
 */
#include "settings/dispatch/dispatch_info_window.h"

#include "core/clock.h"
#include "core/openers/order_panels.h"
#include "core/ui/prompt.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace drav {

namespace {

// setAlignment replaces both directions at once, so the vertical centring is added to the
// horizontal side the caller chooses.
QLabel *valueLabel(QWidget *parent, Qt::Alignment align, int minWidth) {
  auto *l = new QLabel(parent);
  l->setFrameShape(QFrame::StyledPanel);
  l->setAlignment(align | Qt::AlignVCenter);
  l->setMinimumWidth(minWidth);
  return l;
}

QLabel *headLabel(const QString &text, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  QFont bold = l->font();
  bold.setBold(true);
  l->setFont(bold);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

Tfrm_DRAV2_N11::Tfrm_DRAV2_N11(QWidget *owner, const CompanyScope &companies)
    : QWidget(owner, Qt::Window), companies_(companies), scope_(DispatchStatsScope(companies)) {
  setObjectName(QStringLiteral("frm_DRAV2_N11"));
  // Closing destroys the window, so a pointer kept to it elsewhere dangles after a close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("오더 배차 정보"));
  if (owner) setWindowIcon(owner->window()->windowIcon());
  // Pointed, not opened: the worker's first statement logs in.
  PointDBConnection(0, db_);
  reader_ = new ListReader(QStringLiteral("DispatchInfo"), this);

  auto *root = new QVBoxLayout(this);

  // The header: the company, and the two counts the window shows but does not fill.
  auto *header = new QFrame(this);
  header->setObjectName(QStringLiteral("pan_Header"));
  header->setFrameShape(QFrame::StyledPanel);
  auto *hg = new QGridLayout(header);
  lbl_ComName = valueLabel(header, Qt::AlignLeft, 200);
  lbl_ComName->setObjectName(QStringLiteral("lbl_ComName"));
  lbl_ComCode = valueLabel(header, Qt::AlignLeft, 90);
  lbl_ComCode->setObjectName(QStringLiteral("lbl_ComCode"));
  lbl_DirectLeft = valueLabel(header, Qt::AlignRight, 90);
  lbl_DirectLeft->setObjectName(QStringLiteral("lbl_DirectLeft"));
  lbl_TodayLeft = valueLabel(header, Qt::AlignRight, 90);
  lbl_TodayLeft->setObjectName(QStringLiteral("lbl_TodayLeft"));
  hg->addWidget(new QLabel(QStringLiteral("회사명 "), header), 0, 0);
  hg->addWidget(lbl_ComName, 0, 1);
  hg->addWidget(new QLabel(QStringLiteral("코드"), header), 0, 2);
  hg->addWidget(lbl_ComCode, 0, 3);
  hg->addWidget(new QLabel(QStringLiteral("직권배차 가능 건수"), header), 1, 0);
  hg->addWidget(lbl_DirectLeft, 1, 1);
  hg->addWidget(new QLabel(QStringLiteral("금일 남은 건수"), header), 1, 2);
  hg->addWidget(lbl_TodayLeft, 1, 3);
  hg->setColumnStretch(1, 1);
  root->addWidget(header);

  // The period.
  auto *period = new QHBoxLayout;
  dtp_From = new QDateEdit(this);
  dtp_From->setObjectName(QStringLiteral("dtp_From"));
  dtp_To = new QDateEdit(this);
  dtp_To->setObjectName(QStringLiteral("dtp_To"));
  for (QDateEdit *d : {dtp_From, dtp_To}) {
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
  }
  btn_DateOpt = new QPushButton(QStringLiteral("…"), this);
  btn_DateOpt->setObjectName(QStringLiteral("btn_DateOpt"));
  btn_DateOpt->setFixedWidth(28);
  btn_Search = new QPushButton(QStringLiteral("검색"), this);
  btn_Search->setObjectName(QStringLiteral("btn_Search"));
  for (QPushButton *b : {btn_DateOpt, btn_Search}) b->setAutoDefault(true);  // Enter presses the focused button
  period->addWidget(new QLabel(QStringLiteral("기간"), this));
  period->addWidget(dtp_From);
  period->addWidget(new QLabel(QStringLiteral("~"), this));
  period->addWidget(dtp_To);
  period->addWidget(btn_DateOpt);
  period->addStretch(1);
  period->addWidget(btn_Search);
  root->addLayout(period);

  // The rows: caption, count, share, gauge.
  auto *table = new QFrame(this);
  table->setObjectName(QStringLiteral("pan_Counts"));
  table->setFrameShape(QFrame::StyledPanel);
  auto *tg = new QGridLayout(table);
  const QStringList heads = {QStringLiteral("구분"), QStringLiteral("건수"), QStringLiteral("비율"),
                             QStringLiteral("Graph")};
  for (int c = 0; c < heads.size(); ++c) tg->addWidget(headLabel(heads[c], table), 0, c);
  for (int r = 0; r <= kDispatchKindCount; ++r) {
    const QString caption = r < kDispatchKindCount ? DispatchKinds()[r].caption : kDispatchTotalCaption;
    auto *name = new QLabel(caption, table);
    name->setAlignment(Qt::AlignCenter);
    counts_[r] = valueLabel(table, Qt::AlignRight, 110);
    counts_[r]->setObjectName(QStringLiteral("lbl_Count%1").arg(r));
    shares_[r] = valueLabel(table, Qt::AlignRight, 80);
    shares_[r]->setObjectName(QStringLiteral("lbl_Rate%1").arg(r));
    gauges_[r] = new QProgressBar(table);
    gauges_[r]->setObjectName(QStringLiteral("Gauge%1").arg(r));
    // QProgressBar ignores a value outside its range, so a gauge has to arrive as a whole
    // percentage from 0 to 100 or the bar keeps its former length.
    gauges_[r]->setRange(0, 100);
    gauges_[r]->setTextVisible(false);
    gauges_[r]->setMinimumWidth(160);
    const int at = r + 1;
    tg->addWidget(name, at, 0);
    tg->addWidget(counts_[r], at, 1);
    tg->addWidget(shares_[r], at, 2);
    tg->addWidget(gauges_[r], at, 3);
  }
  tg->setColumnStretch(3, 1);
  root->addWidget(table);
  root->addStretch(1);

  connect(btn_Search, &QPushButton::clicked, this, &Tfrm_DRAV2_N11::search);
  // The preset frame is made at the first click and kept for later ones. When none can be made the
  // click does nothing and the next one tries again. The frame is handed both pickers, so a preset
  // can set them without passing through search.
  connect(btn_DateOpt, &QPushButton::clicked, this, [this] {
    if (!presets_) presets_ = CreateDatePresetFrame(this);
    if (presets_) presets_->ShowPanel(this, btn_DateOpt, dtp_From, dtp_To, 0);
  });
  // The search button is off while a read runs, so a second click cannot start another count over
  // the first.
  connect(reader_, &ListReader::busyChanged, this, [this](bool busy) { btn_Search->setEnabled(!busy); });
  // countsShown follows a failed read as well as a good one, so a listener waiting for it is
  // released in both cases and cannot tell them apart by the signal.
  connect(reader_, &ListReader::finished, this, [this](bool ok) {
    // A failed count shows every row without orders.
    showStats(DispatchStatsOf(ok ? DispatchCountsOf(reader_->rows()) : std::array<qint64, kDispatchKindCount>{}));
    emit countsShown();
  });

  const QDate today = Clock::today();
  // Both pickers start on today, so the count made at the first show covers that one day unless
  // setPeriod is called before it.
  setPeriod(today, today);
  // Fills the rows from zero counts, so the labels have their texts before the first answer
  // arrives.
  showStats(DispatchStatsOf({}));
  ShowCompanyHeader();
  // Tall enough for the date presets' column under the period.
  resize(560, std::max(sizeHint().height(), 430));
}

Tfrm_DRAV2_N11::~Tfrm_DRAV2_N11() = default;

// Without a viewed company both labels are emptied. Otherwise the code joins the two trimmed
// numbers with a hyphen: 1234 and 001 show as 1234-001. This changes the header alone; the scope
// that is counted stays as the constructor set it.
void Tfrm_DRAV2_N11::ShowCompanyHeader() {
  const TCom_Info *company = companies_.viewed();
  lbl_ComName->setText(company ? company->ComLabel : QString());
  lbl_ComCode->setText(
      company ? company->f_com_no.str().trimmed() + QLatin1Char('-') + company->f_coms_no.str().trimmed() : QString());
}

// Moves the pickers without counting; the rows keep the former period until LoadDispatchCounts or
// search runs.
void Tfrm_DRAV2_N11::setPeriod(const QDate &from, const QDate &to) {
  dtp_From->setDate(from);
  dtp_To->setDate(to);
}

QDate Tfrm_DRAV2_N11::periodStart() const { return dtp_From->date(); }

// Qt sends a show event again when a hidden window is shown once more. counted_ limits the
// automatic count to the first, so a period and its result survive hiding.
void Tfrm_DRAV2_N11::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (counted_) return;
  counted_ = true;
  LoadDispatchCounts();
}

// A moved start and a refusal are handled separately. A moved start is announced, written back to
// its picker and still counted; a refused period returns before the count and leaves the rows as
// they were. Both can apply to one search, in which case the picker has already moved when the
// refusal is shown.
void Tfrm_DRAV2_N11::search() {
  if (presets_ && presets_->panel()) presets_->panel()->hide();
  const DispatchPeriodCheck check = CheckDispatchPeriod(dtp_From->date(), dtp_To->date(), Clock::today());
  if (check.startMoved) {
    ShowInfo(kDispatchMonthOnly, QString(), this);
    dtp_From->setDate(check.from);
    dtp_From->setFocus();
  }
  if (check.refused) {
    ShowInfo(kDispatchPeriodOrder, QString(), this);
    return;
  }
  LoadDispatchCounts();
}

// Takes the dates and today when called, so moving a picker during the read does not change the
// running count. The call returns before the rows are there; they come through finished. No period
// check is made here, that is done in search.
void Tfrm_DRAV2_N11::LoadDispatchCounts() {
  DispatchStatsRequest request;
  request.from = dtp_From->date();
  request.to = dtp_To->date();
  request.today = Clock::today();
  request.scope = scope_;
  reader_->start(db_, DispatchCountsStatement(request, db_.dialect()));
}

// shown_ is set together with the widgets, so shown() gives what the window displays, including
// the zero rows after a failed read.
void Tfrm_DRAV2_N11::showStats(const DispatchStats &stats) {
  shown_ = stats;
  for (int r = 0; r <= kDispatchKindCount; ++r) {
    counts_[r]->setText(stats[r].countText);
    shares_[r]->setText(stats[r].shareText);
    gauges_[r]->setValue(stats[r].gauge);
  }
}

}  // namespace drav
