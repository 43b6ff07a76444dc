#pragma once
// The company selector of the main window: the company box of the top bar, its quick search
// (Edit17) and the tabs above the board. It fills them from the session's company list, keeps the
// key lists of the selection and puts a selection into the session; what the window does with a
// new selection (the board refreshed, or only the status line for an incoming call) it does on
// `selected`.
#include "shell/logic/main/company_tabs.h"

#include <QObject>
#include <QStringList>

class QPoint;

namespace drav {

class CompanyTabBar;
class MainTopBar;

class MainCompanySelector : public QObject {
  Q_OBJECT
 public:
  MainCompanySelector(MainTopBar &top, CompanyTabBar &tabs, QWidget *menuParent);

  // Entries and key lists from the company list (after login).
  void LoadCompanyTabs();
  // The box's selection put into effect: the tab, the key lists and the session's company.
  void AdvComboBox_CompanyChange();
  // The switch an incoming call makes: the status line only, the board stays.
  void SelectCompanyForCall(int index);
  void AdvTabSet_CompanyMouseUp(int tab, Qt::MouseButton button, const QPoint &globalPos);
  // Puts a member out of view or back into view, stores the user's list and reselects.
  bool ToggleCompanyInView(int tab);
  void Edit17Enter();
  // Right click on the company box: every company in view.
  void PopupMenu1Popup();
  // Enter in the box after typing: the first company whose entry contains the text (the first
  // entry when none does) is selected.
  void AdvComboBox_CompanyEnter(const QString &typed);

  const CompanyTabs &tabs() const { return tabs_; }
  int currentIndex() const;
  QStringList ScopeAllKeys;  // the selection's keys: every member with "--전체--", else the entry
  QStringList ScopeKeysNoTmp;

 signals:
  // Before the selection changes (the window holds its background work) and after, with what
  // it changed; forCall is set for the switch of an incoming call.
  void selecting();
  void selected(const CompanySelection &selection, bool forCall);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  MainTopBar &top_;
  CompanyTabBar &tabBar_;
  QWidget *menuParent_;
  CompanyTabs tabs_;
  bool forCall_ = false;
};

}  // namespace drav
