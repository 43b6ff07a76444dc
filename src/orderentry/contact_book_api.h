#pragma once
// What the order window and its frame ask of the contact book beside the order (Tframe_S2A4: the
// customer's contacts and order history), which the order-entry panels build.
class QWidget;

namespace drav {

// When the order frame wants the contact book searched again.
enum class ContactSearchWhen {
  Always,             // "조회"
  MainContactsShown,  // a block was registered as a contact: only while the main contacts are listed
  ListClosed,         // the car layout's option: only while the list is closed
};

class ContactBookApi {
 public:
  virtual ~ContactBookApi() = default;
  // The panel's widget, which the window places beside the order frame (pan_LEFT).
  virtual QWidget *widget() = 0;
  virtual void SearchContacts(ContactSearchWhen when) = 0;
  // F1 in an area edit: the search box of the contact book.
  virtual void FocusSearch() = 0;
  // A call or a chosen customer: the customer's memo and, a moment later, its order history.
  virtual void StartHistory() = 0;
};

}  // namespace drav
