/*
 * Derives the company tabs and the key lists behind them from the company list, and answers
 * selection, search and show/hide requests on them. Positions carry meaning throughout: 0 is the
 * own company, 1 the entry for all companies, and members start at 2. BuildCompanyTabs makes the
 * lists once, SelectCompanyEntry picks a scope from them, and ToggleCompanyShown changes both the
 * companies and the tabs so that they stay in step.
 */
#include "shell/logic/main/company_tabs.h"

namespace drav {

// Colours as the settings keep them ($BBGGRR): $E1E6E8, $C4FFFF and $7F7F7F.
const QColor kTabColour(0xE8, 0xE6, 0xE1);
// The byte order is reversed from the settings form: $C4FFFF has blue C4, green FF and red FF.
const QColor kTabTransferColour(0xFF, 0xFF, 0xC4);
const QColor kTabShownText(Qt::blue);
const QColor kTabHiddenText(0x7F, 0x7F, 0x7F);

// With own company A, the all entry, shown member B and hidden member C of role 5, the shown keys
// are A and B, all keys A, B and C, the NoTmp keys A and B, and the hidden keys C.
CompanyTabs BuildCompanyTabs(const QVector<TCom_Info> &companies) {
  CompanyTabs t;
  if (companies.isEmpty()) return t;
  const QString own = companies[0].ComKey.str();
  t.comboShownKeys = t.allComKeys = t.allComKeysNoTmp = {own};
  // Up to two entries means there is no member, so no tabs are made.
  if (companies.size() <= 2) {
    t.singleCompany = true;
    return t;
  }
  t.singleCompany = false;
  for (int i = 0; i < companies.size(); ++i) {
    const TCom_Info &c = companies[i];
    CompanyTab tab;
    if (c.ComRole == -1) {
      tab.caption = QStringLiteral("--전체--");
      tab.colour = kTabColour;
      tab.textColour = kTabShownText;
    } else {
      tab.caption = c.ComLabel;
      tab.colour = c.ComRole == 5 ? kTabTransferColour : kTabColour;
      tab.textColour = (c.Shown || i < 2) ? kTabShownText : kTabHiddenText;
    }
    t.tabs << tab;
    if (i < 2) continue;
    const QString key = c.ComKey.str();
    t.allComKeys << key;
    if (c.Shown)
      t.comboShownKeys << key;
    else
      t.hiddenKeys << key;
    if (c.ComRole != 5) t.allComKeysNoTmp << key;
  }
  return t;
}

CompanySelection SelectCompanyEntry(int k, const CompanyTabs &tabs, const QVector<TCom_Info> &companies) {
  CompanySelection s;
  s.index = k;
  // The all scope includes hidden members, because allComKeys holds them too.
  if (k == 1 && !tabs.singleCompany) {
    s.allSelected = true;
    s.newOrderEnabled = false;
    s.statusText = QStringLiteral("--전체--");
    s.scopeKeys = tabs.allComKeys;
    s.scopeKeysNoTmp = tabs.allComKeysNoTmp;
    return s;
  }
  // An index out of range falls back to the own company; an empty list leaves index 0 and no keys.
  if (k < 0 || k >= companies.size()) s.index = k = 0;
  if (companies.isEmpty()) return s;
  const TCom_Info &c = companies[k];
  s.statusText = QStringLiteral("%1 (%2-%3)").arg(c.ComLabel, c.f_com_no.str(), c.f_coms_no.str());
  s.scopeKeys = s.scopeKeysNoTmp = {c.ComKey.str()};
  return s;
}

QString CompanyTabMenuText(int tab, bool shown) {
  if (tab < 2) return {};
  return shown ? QStringLiteral("관제대상 회원사 Off") : QStringLiteral("관제대상 회원사 On");
}

int CompanyQuickSearch(const QString &text, int currentIndex, const QVector<TCom_Info> &companies) {
  const QString t = text.trimmed();
  for (int i = 0; i < companies.size(); ++i) {
    const TCom_Info &c = companies[i];
    // Empty text is a prefix of everything, so it returns the first entry other than the current
    // one.
    if (i != currentIndex && (c.f_com_no.str().startsWith(t) || c.ComLabel.startsWith(t))) return i;
  }
  return -1;
}

int CompanySelectorEnterIndex(const QStringList &items, const QString &typed) {
  if (items.isEmpty()) return -1;
  for (int i = 0; i < items.size(); ++i)
    if (items[i].contains(typed)) return i;
  return 0;
}

void ToggleCompanyShown(int i, QVector<TCom_Info> &companies, CompanyTabs &tabs) {
  // Needing i of at least 2 also guarantees that companies[0] exists below.
  if (i < 2 || i >= companies.size()) return;
  TCom_Info &c = companies[i];
  const QString key = c.ComKey.str();
  c.Shown = !c.Shown;
  if (c.Shown)
    tabs.hiddenKeys.removeAll(key);
  else if (!tabs.hiddenKeys.contains(key))
    tabs.hiddenKeys << key;
  if (i < tabs.tabs.size()) tabs.tabs[i].textColour = c.Shown ? kTabShownText : kTabHiddenText;
  // The combo's shown list follows the members' order.
  tabs.comboShownKeys = {companies[0].ComKey.str()};
  for (int j = 2; j < companies.size(); ++j)
    if (companies[j].Shown) tabs.comboShownKeys << companies[j].ComKey.str();
}

}  // namespace drav
