#pragma once
// The company selector of the main window (the combo box and the tabs above the board) and the
// key lists that scope every query to the companies in view, from the company list the window
// hands in (the session's ComInfoList: own company, "--전체--", the members).
#include "core/types/records.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

struct CompanyTab {
  QString caption;
  QColor colour;      // tab colour: #C4FFFF for members whose calls are transferred (role 5)
  QColor textColour;  // blue in view, grey out of view
};

struct CompanyTabs {
  QVector<CompanyTab> tabs;  // one per entry of ComInfoList; empty for a company without members
  bool singleCompany = true;
  QStringList comboShownKeys;   // own key and the members in view (the new-order poll's list)
  QStringList allComKeys;       // own key and every member
  QStringList allComKeysNoTmp;  // as allComKeys without role 5
  QStringList hiddenKeys;       // members out of view
};

extern const QColor kTabColour;          // #E8E6E1
extern const QColor kTabTransferColour;  // #FFFFC4
extern const QColor kTabShownText;       // blue
extern const QColor kTabHiddenText;      // #7F7F7F

// Builds the selector's entries and the key lists from the company list.
CompanyTabs BuildCompanyTabs(const QVector<TCom_Info> &companies);

// What selecting entry k changes.
struct CompanySelection {
  int index = 0;
  bool allSelected = false;
  bool newOrderEnabled = true;  // "신규접수"
  QString statusText;           // status bar panel 4
  QStringList scopeKeys;        // ScopeAllKeys: all members with "--전체--", else the entry's key
  QStringList scopeKeysNoTmp;
};
CompanySelection SelectCompanyEntry(int k, const CompanyTabs &tabs, const QVector<TCom_Info> &companies);

// The pop-up item of a tab's right click: empty for the own company and "--전체--".
QString CompanyTabMenuText(int tab, bool shown);

// The company quick search: the first entry, other than the current one, whose company code or
// label begins with the trimmed text; -1 when none.
int CompanyQuickSearch(const QString &text, int currentIndex, const QVector<TCom_Info> &companies);
// Enter in the company selector: the first item whose text contains the typed text; the first
// item when none does (-1 for an empty list).
int CompanySelectorEnterIndex(const QStringList &items, const QString &typed);

// Puts member entry i of the company list out of view or back into view; the caller stores the
// hidden list.
void ToggleCompanyShown(int i, QVector<TCom_Info> &companies, CompanyTabs &tabs);

}  // namespace drav
