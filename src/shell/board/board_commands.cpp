#include "shell/board/board_commands.h"

#include <QAction>
#include <QHash>
#include <QMenu>

namespace drav {

BoardMenus::BoardMenus(BoardCommandSource *source, QWidget *owner) : QObject(owner), source_(source), owner_(owner) {
  const auto make = [this, owner](const char *name, BoardMenu which) {
    auto *m = new QMenu(owner);
    m->setObjectName(QLatin1String(name));
    build(m, which);
    return m;
  };
  PopupMenu_Main = make("PopupMenu_Main", BoardMenu::Main);
  PopupMenu3 = make("PopupMenu3", BoardMenu::Direct);
  PopupMenu4 = make("PopupMenu4", BoardMenu::Status);
  PopupMenu5 = make("PopupMenu5", BoardMenu::Pickup);
}

BoardMenus::~BoardMenus() {
  // The menus belong to the owner window; they go with the commands they were built from.
  for (QMenu *m : {PopupMenu_Main, PopupMenu3, PopupMenu4, PopupMenu5}) delete m;
}

QMenu *BoardMenus::menu(BoardMenu which) const {
  switch (which) {
    case BoardMenu::Main: return PopupMenu_Main;
    case BoardMenu::Direct: return PopupMenu3;
    case BoardMenu::Status: return PopupMenu4;
    case BoardMenu::Pickup: return PopupMenu5;
  }
  return PopupMenu_Main;
}

void BoardMenus::build(QMenu *m, BoardMenu which) {
  if (!source_) return;
  QHash<QString, QMenu *> submenus;
  for (const BoardMenuItem &item : source_->menuItems(which)) {
    QMenu *into = m;
    if (!item.submenu.isEmpty()) {
      // The submenu is made with its first item and follows the menu's rule under its name.
      into = submenus.value(item.submenu);
      if (!into) {
        if (item.separatorBefore && !m->isEmpty()) m->addSeparator();
        into = new QMenu(item.submenuCaption, m);
        into->setObjectName(item.submenu + QStringLiteral("_menu"));
        QAction *sub = m->addMenu(into);
        sub->setObjectName(item.submenu);
        sub->setData(item.submenu);
        sub->setProperty("designCaption", item.submenuCaption);
        sub->setProperty("boardItem", true);
        submenus.insert(item.submenu, into);
      }
    } else if (item.separatorBefore && !m->isEmpty()) {
      m->addSeparator();
    }
    QAction *a = into->addAction(item.caption);
    a->setObjectName(which == BoardMenu::Status && !item.statusMenuName.isEmpty() ? item.statusMenuName : item.id);
    a->setData(item.id);
    if (item.tag >= 0) a->setProperty("Tag", item.tag);
    a->setProperty("designCaption", item.caption);
    a->setProperty("boardItem", true);
    const QString id = item.id;
    connect(a, &QAction::triggered, this, [this, id] {
      if (!source_) return;
      const BoardCommandResult result = source_->run(id, rows_, owner_);
      emit commandRan(id, result);
    });
  }
}

bool BoardMenus::hasItems(BoardMenu which) const {
  for (const QAction *a : menu(which)->actions())
    if (!a->isSeparator()) return true;
  return false;
}

void BoardMenus::enableFor(BoardMenu which, const BoardCommandRows &rows) {
  rows_ = rows;
  const QHash<QString, BoardItemState> states =
      source_ ? source_->menuStates(which, rows) : QHash<QString, BoardItemState>();
  // The items of the menu and of the submenus the board made in it.
  QList<QAction *> actions = menu(which)->actions();
  for (int i = 0; i < actions.size(); ++i)
    if (QMenu *sub = actions[i]->menu(); sub && actions[i]->property("boardItem").toBool()) actions << sub->actions();
  for (QAction *a : std::as_const(actions)) {
    // Items added from outside (a window's submenu items) keep the state their owner gives them,
    // unless they are marked as board items to follow the menu's rule.
    if (a->isSeparator() || !a->property("boardItem").toBool()) continue;
    const QString id = a->data().toString();
    const auto state = states.constFind(id);
    if (state == states.cend()) {
      // A submenu without a rule is there while one of its items is.
      a->setEnabled(a->menu() ? true : source_ && source_->enabledFor(id, rows));
      continue;
    }
    a->setVisible(state->visible);
    a->setEnabled(state->enabled);
    a->setText(state->caption.isEmpty() ? a->property("designCaption").toString() : state->caption);
  }
}

bool BoardMenus::popup(BoardMenu which, const QPoint &globalPos, const BoardCommandRows &rows) {
  if (!hasItems(which)) return false;
  enableFor(which, rows);
  menu(which)->popup(globalPos);
  return true;
}

}  // namespace drav
