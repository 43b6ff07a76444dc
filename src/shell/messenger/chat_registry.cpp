/*
 * Finds, opens and refreshes the conversation windows of one owner. No list of them is kept here:
 * each lookup walks the window registry again, so a closed or hidden window drops out by itself.
 * OpenChatWindow goes through the lookup before it creates anything, which keeps it to one window
 * per peer.
 */
#include "shell/messenger/chat_registry.h"

#include "core/ui/window_registry.h"
#include "shell/logic/messenger/chat_protocol.h"
#include "shell/messenger/chat_link.h"
#include "shell/messenger/chat_windows.h"

#include <QWidget>

namespace drav {

namespace {
// The open conversation windows of the owner (a closed window waiting for its deletion is hidden).
QList<ChatConversationWindow *> conversations(QWidget *owner) {
  QList<ChatConversationWindow *> out;
  if (!owner) return out;
  for (QObject *o : WindowInstances(kChatWindowClass)) {
    auto *w = qobject_cast<QWidget *>(o);
    if (!w || w->parentWidget() != owner || w->isHidden()) continue;
    // The interface has no QObject base, so qobject_cast cannot reach it from the widget.
    if (auto *c = dynamic_cast<ChatConversationWindow *>(w)) out << c;
  }
  return out;
}
}  // namespace

ChatConversationWindow *FindChatWindow(QWidget *owner, const QString &key, const QString &userId) {
  for (ChatConversationWindow *c : conversations(owner))
    if (c->PeerKey() == key.trimmed() && c->PeerUserId() == userId.trimmed()) return c;
  return nullptr;
}

ChatConversationWindow *OpenChatWindow(ChatLink &link, const QString &key, const QString &userId, bool &created) {
  created = false;
  ChatConversationWindow *c = FindChatWindow(link.owner(), key, userId);
  if (!c) {
    if (!link.owner()) return nullptr;
    c = CreateChatConversationWindow(link.owner(), link);
    if (!c) return nullptr;
    // LoadPeerInfo takes no arguments, so the peer has to be set before it runs.
    c->SetPeer(key.trimmed(), userId.trimmed());
    c->LoadPeerInfo();
    c->widget()->show();
    created = true;
  }
  c->FocusInput();
  return c;
}

void UpdateChatWindows(ChatLink &link, bool allOffline) {
  for (ChatConversationWindow *c : conversations(link.owner())) {
    if (allOffline) {
      c->SetInputEnabled(false);
      continue;
    }
    // A peer missing from the list leaves its window's input as it was.
    for (const TChatUserList &u : link.users()) {
      if (!IsSameChatUser(u, c->PeerKey(), c->PeerUserId())) continue;
      emit link.startMessageBlink();
      c->SetInputEnabled(true);
    }
  }
}

}  // namespace drav
