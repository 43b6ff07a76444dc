#pragma once
// The customer tab's "주요거래처": the main contacts of the customer shown in the record panel (a
// name filter with "검색", "신규", "해제", "고객-찾아서 등록하기", the list), the contact editor
// that opens over the tab for a new contact or on a double click, the customer search that links
// picked customers, and the base-dong look-up of a contact. Reads and writes run on a worker
// connection that follows the window's.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/db/list_query.h"
#include "core/db/record_editor.h"

#include <QFrame>
#include <QHash>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace drav {

class AddrCodeHost;
class ListGrid;
class RecordBinding;
class Tframe_SelectAddrCD;
class Tframe_SelectCustomer;

class CustomerContactsPanel : public QFrame {
  Q_OBJECT
 public:
  // `customer`: the record panel's customer; `source`: the window's connection; `tab`: the customer
  // tab the editor and the pop-ups open over; `leftPanel` and `rightArea` its two halves.
  CustomerContactsPanel(RecordEditor &customer, const DbConnection &source, QWidget *tab, QWidget *leftPanel,
                        QWidget *rightArea, QHash<QString, QString> defaultPasswords, QWidget *parent);
  ~CustomerContactsPanel() override;

  // Whether the customer list shows any row ("신규" needs one).
  std::function<bool()> customerListed;

  // Lists the contacts of the customer shown (none without a customer number).
  void LoadMainContacts();
  void setAreaEnabled(bool on);
  void hidePopups();

  // The handlers (also reached by the tests).
  void searchClick();              // "검색"
  void newClick();                 // "신규"
  void editRow(int row);           // a double click on a row
  void saveClick();                // "저장"
  void cancelClick();              // "취소"
  void unlinkClick();              // "해제"
  void findClick();                // "고객-찾아서 등록하기"
  void OnContactPicked(int code);  // the customer search: 0 picked, 9 closed
  void dongEntered();              // Enter in the editor's "기준동"

  const ListModel &model() const { return *model_; }
  RecordEditor &contact() { return contact_; }
  Tframe_SelectCustomer *customerSearch() const { return search_; }
  bool busy() const { return jobs_.busy(); }
  // The contact editor's width (the extra phones open beside it).
  int editorWidth() const;

 signals:
  // The contacts listed (the window's counter "주요 거래처").
  void countChanged(int count);
  // "검색" first hides the tab's pop-ups.
  void hidePopupsWanted();
  void workDone();
  // "엑셀": the window exports the list.
  void exportWanted(QTableView *list);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QLineEdit *Edit_ContactName = nullptr;     // "회사명"
  QPushButton *btn_ContactSearch = nullptr;  // "검색"
  QPushButton *btn_ContactNew = nullptr;     // "신규"
  QPushButton *btn_ContactUnlink = nullptr;  // "해제"
  QPushButton *btn_ContactFind = nullptr;    // "고객-찾아서 등록하기"
  QPushButton *btn_ContactExcel = nullptr;   // "엑셀"
  ListGrid *grid_Contacts = nullptr;
  // The contact editor.
  QFrame *pan_Contact = nullptr;
  QLineEdit *ce_CustNo = nullptr, *ce_GroupCode = nullptr, *ce_ID = nullptr, *ce_PW = nullptr, *ce_CustNm = nullptr,
            *ce_Part = nullptr, *ce_CustName = nullptr, *ce_Tel = nullptr, *ce_XTel = nullptr, *ce_InDate = nullptr,
            *ce_Hp = nullptr, *ce_SPoint = nullptr, *ce_Address = nullptr, *ce_Spec = nullptr, *ce_PicPos = nullptr;
  QPlainTextEdit *ce_AddrExt = nullptr;      // "약도"
  QPlainTextEdit *ce_Etc = nullptr;          // "전달내용"
  QComboBox *ce_Payment = nullptr;           // "결제구분"
  QComboBox *ce_IntYN = nullptr;             // "주문방법"
  QLabel *ce_Map = nullptr;                  // "지도": light yellow with a point, light grey without
  QPushButton *btn_ContactSave = nullptr;    // "저장"
  QPushButton *btn_ContactCancel = nullptr;  // "취소"

  void buildEditor();
  void setContactButtons(bool on);
  void paintMap(bool known);
  void showEditor(const QPoint &at);
  void closeEditor();

  RecordEditor &customer_;
  const DbConnection &source_;
  QWidget *tab_;
  QWidget *leftPanel_;
  QWidget *rightArea_;
  QHash<QString, QString> defaultPasswords_;
  DbJobs jobs_;  // saves and reads of single rows
  ListModel *model_ = nullptr;
  RecordEditor contact_;
  RecordBinding *binding_ = nullptr;
  Tframe_SelectCustomer *search_ = nullptr;
  Tframe_SelectAddrCD *addrPopup_ = nullptr;
  AddrCodeHost *addrHost_ = nullptr;
};

}  // namespace drav
