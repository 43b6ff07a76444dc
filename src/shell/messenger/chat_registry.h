#pragma once
// The conversation windows of a messenger link: top-level windows named "frm_DRAV2_ChatMSG", owned by
// the link's owner (the main window), one per peer key and user ID.
#include <QString>

class QWidget;

namespace drav {

class ChatConversationWindow;
class ChatLink;

// The first conversation window of the owner for the peer; null when none is open.
ChatConversationWindow *FindChatWindow(QWidget *owner, const QString &key, const QString &userId);

// As FindChatWindow; when none is open, creates one for the peer (trimmed ID), lets it load the
// peer's details and shows it, setting created. In both cases the input field gets the focus.
ChatConversationWindow *OpenChatWindow(ChatLink &link, const QString &key, const QString &userId, bool &created);

// allOffline: disables every conversation's input. Otherwise each conversation whose peer is in the
// link's user list gets its input enabled and the main window's message blink is started.
void UpdateChatWindows(ChatLink &link, bool allOffline);

}  // namespace drav
