/*
 * Turns the account service's text reply into changes of one company's entry and, for the own
 * company, into a notice alert. The handler passes its stored notice key to ApplyAccountReply,
 * which works on the data alone and reports by flags. The handler then acts on the flags by
 * switching the host or by sounding the alert and showing the notices. The key lives on between
 * replies, so a repeated key does not alert again.
 */
#include "shell/logic/dispatch/account_check.h"

#include "shell/logic/dispatch/alert_sound.h"
#include "shell/logic/dispatch/line_client.h"

#include <QLocale>

#include <cmath>

namespace drav {

namespace {

bool allDigits(const QString &s) {
  if (s.isEmpty()) return false;
  for (const QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// Text that is no whole number, or one too large for an int, counts as 0.
int number(const QString &s) {
  bool ok = false;
  const int n = s.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// Parsed in the C locale, so the result does not depend on the workstation's decimal sign, then
// rounded to the nearest raw unit.
Currency amount(const QString &s) {
  bool ok = false;
  const double d = QLocale::c().toDouble(s.trimmed(), &ok);
  return ok ? Currency::fromRaw(std::llround(d * Currency::Scale)) : Currency{};
}

}  // namespace

QStringList AccountReplyFields(const QString &reply) {
  if (!reply.startsWith(QLatin1Char('@'))) return {};
  return reply.mid(1).split(QLatin1Char(';'));
}

int CompareNoticeKeys(const QString &a, const QString &b) {
  const QString x = a.trimmed(), y = b.trimmed();
  // Two empty keys give 0, an empty a gives -1 and an empty b gives 1.
  if (x.isEmpty() || y.isEmpty()) return (x.isEmpty() ? 0 : 1) - (y.isEmpty() ? 0 : 1);
  if (allDigits(x) && allDigits(y)) {
    auto strip = [](const QString &s) {
      // The scan stops before the last digit, so "000" becomes "0" and not an empty text.
      qsizetype i = 0;
      while (i < s.size() - 1 && s.at(i) == QLatin1Char('0')) ++i;
      return s.mid(i);
    };
    const QString p = strip(x), q = strip(y);
    // Without leading zeros the longer number is the larger: 9 sorts below 10, and keys too long
    // for an integer type still compare correctly.
    if (p.size() != q.size()) return p.size() < q.size() ? -1 : 1;
    return p.compare(q);
  }
  return x.compare(y);
}

AccountCheckResult ApplyAccountReply(const QString &reply, int companyIndex, int checkMode,
                                     QVector<TCom_Info> &companies, const QVector<TCom_Init_Val> &settings,
                                     QString &lastNoticeKey) {
  AccountCheckResult result;
  if (reply == QLatin1String("Fail")) {
    result.hostFailure = true;
    return result;
  }
  const QStringList f = AccountReplyFields(reply);
  if (f.isEmpty()) return result;
  auto field = [&f](int i) { return i < f.size() ? f.at(i) : QString(); };

  if (companyIndex < 0 || companyIndex >= settings.size() || companyIndex >= companies.size()) return result;
  TCom_Info &c = companies[companyIndex];
  c.Balance = amount(c.ComRole == 1 ? field(1) : field(0));
  c.f_sms_cnt = number(field(2));
  c.f_allatcard_restamt = number(field(3));
  result.updated = true;
  if (checkMode != 1) return result;

  c.f_url = field(9);
  c.IntAccptYN = field(8) == QLatin1String("01");
  c.AccountField6 = number(field(6));
  c.f_acpt_amt = number(field(7));
  c.f_login_amt = number(field(5));

  const QString k3 = field(3), k4 = field(4);
  if (!k3.isEmpty() || !k4.isEmpty()) {
    // The larger of the two keys counts: "0099" and "100" give "100".
    const QString key = CompareNoticeKeys(k3, k4) >= 0 ? k3 : k4;
    // An empty lastNoticeKey sorts below every non-empty key, so the first key of a run is
    // reported as new.
    if (CompareNoticeKeys(key, lastNoticeKey) > 0) {
      lastNoticeKey = key;
      result.newNotice = true;
    }
  }
  return result;
}

AccountCheckResult AccountCheck::handleReply(const QString &reply, int companyIndex, int checkMode,
                                             QVector<TCom_Info> &companies, const QVector<TCom_Init_Val> &settings,
                                             AlertSound &sound, const std::function<void()> &showNotices) {
  const AccountCheckResult r = ApplyAccountReply(reply, companyIndex, checkMode, companies, settings, LastNoticeKey);
  if (r.hostFailure) SwitchHostAfterFailure(DispatchPort::Account);
  if (r.newNotice) {
    sound.play(3);
    if (showNotices) showNotices();
  }
  return r;
}

}  // namespace drav
