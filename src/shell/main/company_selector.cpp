/*
 * Keeps three things in step: the company box of the top bar, the tabs above the board and the
 * company held by the session. A tab click, the quick search, Enter in the box, a right click on
 * the box or an incoming call each sets the box's index and then calls AdvComboBox_CompanyChange,
 * because setting the index applies nothing here. That function works out the key lists and the
 * session's company from the index and announces them with `selected`. LoadCompanyTabs has to run
 * first, since it fills the tabs_ that the others read.
 */
#include "shell/main/company_selector.h"

#include "core/app_context.h"
#include "core/company/company_env.h"
#include "core/data/dm.h"
#include "core/services/services.h"
#include "shell/logic/shell_context.h"
#include "shell/main/company_tab_bar.h"
#include "shell/main/top_bar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace drav {

MainCompanySelector::MainCompanySelector(MainTopBar &top, CompanyTabBar &tabs, QWidget *menuParent)
    : QObject(menuParent), top_(top), tabBar_(tabs), menuParent_(menuParent) {
  tabBar_.installEventFilter(this);
  connect(top_.AdvComboBox_Company, &QComboBox::customContextMenuRequested, this,
          &MainCompanySelector::PopupMenu1Popup);
  connect(top_.Edit17, &QLineEdit::returnPressed, this, &MainCompanySelector::Edit17Enter);
  connect(&top_, &MainTopBar::companyEnterPressed, this, &MainCompanySelector::AdvComboBox_CompanyEnter);
}

int MainCompanySelector::currentIndex() const { return top_.AdvComboBox_Company->currentIndex(); }

// Box entries and tabs are added in the same loop, so one index serves both. The refill ends on
// entry 0 but does not apply it: ScopeAllKeys and the session's company change only in
// AdvComboBox_CompanyChange.
void MainCompanySelector::LoadCompanyTabs() {
  QComboBox *box = top_.AdvComboBox_Company;
  tabs_ = BuildCompanyTabs(App().ComInfoList);
  // Signals stay blocked during the refill so that listeners do not react to the passing index
  // changes of clear() and addItem().
  box->blockSignals(true);
  box->clear();
  while (tabBar_.count() > 0) tabBar_.removeTab(0);
  if (tabs_.singleCompany) {
    if (!App().ComInfoList.isEmpty()) box->addItem(App().ComInfoList[0].ComLabel);
    tabBar_.hide();
    box->setEnabled(false);
  } else {
    for (int i = 0; i < tabs_.tabs.size(); ++i) {
      const CompanyTab &t = tabs_.tabs[i];
      box->addItem(t.caption);
      tabBar_.addTab(t.caption);
      tabBar_.setTabTextColor(i, t.textColour);
      tabBar_.setTabColour(i, t.colour);
    }
    tabBar_.show();
    box->setEnabled(true);
  }
  box->setCurrentIndex(0);
  box->blockSignals(false);
  App().AllComKeys = tabs_.allComKeys;
  App().AllComKeysNoTmp = tabs_.allComKeysNoTmp;
  if (CompanyDirectory *companies = Services().companies) companies->BuildCompanyKeyLists();
}

void MainCompanySelector::AdvComboBox_CompanyChange() {
  emit selecting();
  App().BoardBusy = true;
  // An empty box reports index -1, which becomes 0 here.
  const int k = std::max(0, currentIndex());
  if (!tabs_.singleCompany) tabBar_.setCurrentIndex(k);
  const CompanySelection sel = SelectCompanyEntry(k, tabs_, App().ComInfoList);
  ScopeAllKeys = sel.scopeKeys;
  ScopeKeysNoTmp = sel.scopeKeysNoTmp;
  App().CurComIndex = sel.index;
  Shell().AllComSelected = sel.allSelected;
  if (App().DRAV2_m_DM && App().CurComIndex < App().ComInitVals.size() && !App().ComInitVals[App().CurComIndex].Loaded)
    LoadCompanyLimits(App().DRAV2_m_DM->DRAVDB_Func, App().CurComIndex);
  // The flag is taken and cleared before the signal goes out, so a slot that selects another
  // company in turn does not inherit it.
  const bool forCall = forCall_;
  forCall_ = false;
  emit selected(sel, forCall);
}

void MainCompanySelector::SelectCompanyForCall(int index) {
  QComboBox *box = top_.AdvComboBox_Company;
  // Checked before forCall_ is set: leaving later would keep the flag up and mark the operator's
  // next selection as one made for a call.
  if (index == box->currentIndex() || index < 0 || index >= box->count()) return;
  forCall_ = true;
  box->setCurrentIndex(index);
  AdvComboBox_CompanyChange();
}

void MainCompanySelector::AdvTabSet_CompanyMouseUp(int tab, Qt::MouseButton button, const QPoint &globalPos) {
  if (tab < 0 || tab >= top_.AdvComboBox_Company->count()) return;
  if (button == Qt::LeftButton) {
    top_.AdvComboBox_Company->setCurrentIndex(tab);
    AdvComboBox_CompanyChange();
    return;
  }
  const bool shown = tab < App().ComInfoList.size() && App().ComInfoList[tab].Shown;
  const QString text = CompanyTabMenuText(tab, shown);
  if (text.isEmpty()) return;
  QMenu menu(menuParent_);
  menu.setObjectName(QStringLiteral("PopupMenu_Com"));
  QAction *item = menu.addAction(text);
  // exec() returns null when the menu is dismissed, so nothing is toggled then.
  if (menu.exec(globalPos) == item) ToggleCompanyInView(tab);
}

// Returns true only when the list was stored and the selection applied again. On false the
// company's state, tab colour and key lists have already changed in memory.
bool MainCompanySelector::ToggleCompanyInView(int tab) {
  const int selected = currentIndex();
  ToggleCompanyShown(tab, App().ComInfoList, tabs_);
  if (tab < tabs_.tabs.size()) tabBar_.setTabTextColor(tab, tabs_.tabs[tab].textColour);
  if (CompanyDirectory *companies = Services().companies) companies->BuildCompanyKeyLists();
  if (!App().DRAV2_m_DM || App().ComInfoList.isEmpty()) return false;
  QStringList quoted;
  // Hidden keys A1 and B2 are passed on as 'A1','B2'.
  for (const QString &k : tabs_.hiddenKeys) quoted << QLatin1Char('\'') + k + QLatin1Char('\'');
  const TCom_Info own = App().ComInfoList[0];
  if (!SaveUserComList(App().DRAV2_m_DM->DRAVDB_Func, App().ComInfoList, own.f_com_no, own.f_coms_no,
                       App().CurUser.f_user_no, App().CurUser.f_duty_cd, quoted.join(QLatin1Char(','))))
    return false;
  // ScopeAllKeys still holds the keys from the last selection, so the same entry is applied once
  // more to pick up the change.
  top_.AdvComboBox_Company->setCurrentIndex(selected);
  AdvComboBox_CompanyChange();
  return true;
}

void MainCompanySelector::Edit17Enter() {
  const int index = CompanyQuickSearch(top_.Edit17->text(), currentIndex(), App().ComInfoList);
  if (index >= 0) {
    top_.AdvComboBox_Company->setCurrentIndex(index);
    AdvComboBox_CompanyChange();
  }
  top_.Edit17->hide();
}

void MainCompanySelector::PopupMenu1Popup() {
  if (App().ComInfoList.size() < 3 || currentIndex() == 1) return;
  top_.AdvComboBox_Company->setCurrentIndex(1);
  AdvComboBox_CompanyChange();
}

void MainCompanySelector::AdvComboBox_CompanyEnter(const QString &typed) {
  QComboBox *box = top_.AdvComboBox_Company;
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  const int index = CompanySelectorEnterIndex(items, typed);
  if (index < 0) return;
  box->setCurrentIndex(index);
  AdvComboBox_CompanyChange();
}

bool MainCompanySelector::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease && watched == &tabBar_) {
    auto *me = static_cast<QMouseEvent *>(event);
    // The tab is found at the moment of release and carried into the delayed call. A release
    // beside the tabs gives -1, which AdvTabSet_CompanyMouseUp ignores.
    const int tab = tabBar_.tabAt(me->position().toPoint());
    if (me->button() != Qt::LeftButton) {
      AdvTabSet_CompanyMouseUp(tab, me->button(), me->globalPosition().toPoint());
      return true;
    }
    // A left click selects after the tab bar has moved its own selection.
    QTimer::singleShot(0, this, [this, tab] { AdvTabSet_CompanyMouseUp(tab, Qt::LeftButton, {}); });
    return false;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace drav
