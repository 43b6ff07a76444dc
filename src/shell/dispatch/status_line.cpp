/*
 * Composes the status bar texts from a company record and puts them into the panels.
 * ComposeStatusLine only builds strings; RefreshStatusLine picks the company and touches the
 * labels.
 */
#include "shell/dispatch/status_line.h"

#include "core/app_context.h"
#include "core/clock.h"

#include <QLabel>

namespace drav {

QString FormatThousands(qint64 n) {
  const bool negative = n < 0;
  QString digits = QString::number(negative ? -n : n);
  // "1234567" gets a comma at 4, then at 1; "123" starts at 0 and gets none.
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return negative ? QLatin1Char('-') + digits : digits;
}

StatusLineTexts ComposeStatusLine(const TCom_Info &c) {
  StatusLineTexts t;
  t.panel1 = QStringLiteral("Log / %1 : Acpt / %2").arg(c.f_login_amt).arg(c.f_acpt_amt);
  // Whole won, rounded half away from zero as the balance is shown.
  const qint64 raw = c.Balance.raw();
  // Division truncates toward zero, so half a unit is added with the sign of the value: at a scale
  // of 100, -150 becomes -200 and then -2.
  const qint64 won = (raw + (raw < 0 ? -Currency::Scale / 2 : Currency::Scale / 2)) / Currency::Scale;
  t.panel5 = FormatThousands(won) + QStringLiteral("원 / SMS:") + FormatThousands(c.f_sms_cnt) +
             QStringLiteral(" / Allat:") + FormatThousands(c.f_allatcard_restamt) + QStringLiteral("원");
  if (!c.TmpCallComNo.str().trimmed().isEmpty())
    t.panel2 = QStringLiteral("오더 접수 - 임시위탁중");
  else if (!c.CallComNo.str().trimmed().isEmpty())
    t.panel2 = QStringLiteral("오더 접수 - 위탁중");
  else
    t.panel2 = QStringLiteral("오더 접수");
  return t;
}

void RefreshStatusLine(const std::array<QLabel *, 6> &panels) {
  // Entry 1 is "--전체--", which is replaced by entry 0.
  const int c = App().CurComIndex == 1 ? 0 : App().CurComIndex;
  if (c >= 0 && c < App().ComInfoList.size()) {
    const StatusLineTexts t = ComposeStatusLine(App().ComInfoList[c]);
    if (panels[1]) panels[1]->setText(t.panel1);
    if (panels[5]) panels[5]->setText(t.panel5);
    if (panels[2]) panels[2]->setText(t.panel2);
  }
  // Stamped even when the index was out of range and no text changed.
  App().BgndThreadInfo.StatusLineTime = Clock::now();
}

}  // namespace drav
