/*
 * Shows and edits the extra numbers of whichever customer the referenced record holds at that
 * moment. Each operation works out the owner from that record anew, then hands jobs_ two
 * functions: the first gets the job's connection, the second updates the widgets afterwards.
 * Values pass between them in shared pointers. Adding and deleting both end in reload(), so the
 * list is read from the database and never patched by hand.
 */
#include "people/customer_phones_panel.h"

#include "core/db/tables/customer_tables.h"
#include "core/lookups/customer_lookups.h"
#include "core/ui/prompt.h"
#include "people/logic/customer_contacts.h"
#include "people/logic/customer_record.h"
#include "ui/widget_build.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

namespace {

// The callers take a customer number below 1 as "no customer". A record in Insert state that shows
// 120 still gives 0 here, so no number can be attached to it.
ExtraPhoneOwner OwnerOf(const RecordEditor &customer) {
  const MainContactOwner o = MainContactOwnerOf(customer);
  // An unsaved customer has no number yet, whatever the record shows.
  return {o.grpNo, o.comNo, o.comsNo, customer.state() == RecordState::Insert ? 0 : o.custNo, o.custNm};
}

}  // namespace

// The record and the connection are kept as references and must outlive the panel. jobs_ is built
// from source_, so source_ has to stay declared before it.
CustomerPhonesPanel::CustomerPhonesPanel(RecordEditor &customer, const DbConnection &source, QWidget *parent)
    : QFrame(parent),
      customer_(customer),
      source_(source),
      jobs_(QStringLiteral("CustomerPhones"), source_, this, [this] { emit workDone(); }) {
  setObjectName(QStringLiteral("pan_ExtraTel"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(4, 4, 4, 4);
  btn_TelClose = ui::panelTitle(this, QStringLiteral("추가 전화번호"), "btn_TelClose", v);
  auto *h = new QHBoxLayout;
  list_Tel = ui::make<QListWidget>("list_Tel", this);
  h->addWidget(list_Tel, 1);
  auto *side = new QVBoxLayout;
  btn_TelAdd = ui::button("btn_TelAdd", QStringLiteral("추가"), this, side);
  btn_TelAdd->setToolTip(QStringLiteral("추가"));
  btn_TelDelete = ui::button("btn_TelDelete", QStringLiteral("삭제"), this, side);
  btn_TelDelete->setToolTip(QStringLiteral("삭제"));
  side->addStretch(1);
  h->addLayout(side);
  v->addWidget(new QLabel(QStringLiteral("전화번호"), this));
  v->addLayout(h, 1);
  pan_NewTel = ui::make<QWidget>("pan_NewTel", this);
  auto *row = new QHBoxLayout(pan_NewTel);
  row->setContentsMargins(0, 0, 0, 0);
  ui::label("", QStringLiteral("새 전화번호"), pan_NewTel, row);
  Edit_NewTel = ui::make<QLineEdit>("Edit_NewTel", pan_NewTel);
  row->addWidget(Edit_NewTel, 1);
  btn_NewTelOk = ui::fitToCaption(ui::button("btn_NewTelOk", QStringLiteral("확인(OK)"), pan_NewTel, row));
  btn_NewTelOk->setToolTip(QStringLiteral("확인(OK)"));
  btn_NewTelCancel = ui::fitToCaption(ui::button("btn_NewTelCancel", QStringLiteral("취소"), pan_NewTel, row));
  btn_NewTelCancel->setToolTip(QStringLiteral("취소"));
  v->addWidget(pan_NewTel);
  // LoadExtraPhones places the panel with move(), so it brings its own size and stays hidden until
  // then.
  setFixedSize(340, 230);
  hide();

  connect(btn_TelAdd, &QPushButton::clicked, this, &CustomerPhonesPanel::addClick);
  connect(btn_TelDelete, &QPushButton::clicked, this, &CustomerPhonesPanel::deleteClick);
  connect(btn_NewTelOk, &QPushButton::clicked, this, &CustomerPhonesPanel::okClick);
  connect(Edit_NewTel, &QLineEdit::returnPressed, this, &CustomerPhonesPanel::okClick);
  connect(btn_NewTelCancel, &QPushButton::clicked, pan_NewTel, &QWidget::hide);
  connect(btn_TelClose, &QPushButton::clicked, this, [this] {
    hide();
    emit closed();
  });
}

CustomerPhonesPanel::~CustomerPhonesPanel() = default;

void CustomerPhonesPanel::LoadExtraPhones(const QPoint &at) {
  move(at);
  pan_NewTel->hide();
  show();
  raise();
  reload();
}

// The list is emptied and disabled before the read starts, so that numbers of the customer shown
// before cannot be picked meanwhile.
void CustomerPhonesPanel::reload() {
  const ExtraPhoneOwner owner = OwnerOf(customer_);
  btn_TelAdd->setEnabled(owner.custNo > 0);
  list_Tel->clear();
  list_Tel->setEnabled(false);
  if (owner.custNo < 1) return;
  struct Read {
    QStringList phones;
    bool ok = false;
  };
  auto read = std::make_shared<Read>();
  const QString key = owner.comNo + owner.comsNo;
  jobs_.run(
      [read, key, owner](DbConnection &db) {
        read->ok = LoadCustomerPhones(db, key, owner.custNo, read->phones, QStringLiteral("Search_Tel_List"));
      },
      [this, read] {
        // LoadExtraPhones does not check busy(), so two reads may follow each other; clearing
        // again keeps the second from appending to the first.
        list_Tel->clear();
        list_Tel->addItems(read->phones);
        list_Tel->setEnabled(read->ok && !read->phones.isEmpty());
        if (list_Tel->count() > 0) list_Tel->setCurrentRow(0);
      });
}

// The button's state dates from the last reload() and the record may have changed since, hence the
// second check.
void CustomerPhonesPanel::addClick() {
  if (OwnerOf(customer_).custNo < 1) return;
  pan_NewTel->show();
  Edit_NewTel->clear();
  Edit_NewTel->setFocus();
}

void CustomerPhonesPanel::okClick() {
  const ExtraPhoneOwner owner = OwnerOf(customer_);
  if (owner.custNo < 1 || busy()) return;
  const QString typed = Edit_NewTel->text();
  // At least seven characters are needed after trimming, dashes included: "123-456" passes,
  // "123456" only gets the focus back.
  if (typed.trimmed().size() <= 6) {
    Edit_NewTel->setFocus();
    return;
  }
  auto formatted = std::make_shared<QString>();
  jobs_.run([owner, typed, formatted](DbConnection &db) { AddExtraPhone(db, owner, typed, formatted.get()); },
            [this, formatted] {
              // A failed insert is not reported; the list shows what is stored.
              Edit_NewTel->setText(*formatted);
              pan_NewTel->hide();
              reload();
            });
}

// Only the copied text is used after the question, so nothing depends on the list item still
// existing by then.
void CustomerPhonesPanel::deleteClick() {
  QListWidgetItem *item = list_Tel->currentItem();
  if (!item || busy()) return;
  const QString tel = item->text();
  if (!AskYesCancel(kDeletePhoneQuestion, QString(), this)) return;
  const ExtraPhoneOwner owner = OwnerOf(customer_);
  auto ok = std::make_shared<bool>(false);
  jobs_.run([owner, tel, ok](DbConnection &db) { *ok = DeleteExtraPhone(db, owner, tel); },
            [this, ok] {
              if (!*ok) ShowInfo(kDeletePhoneFailedText, QString(), this);
              // Also after a failure, since the list then no longer matches what is stored.
              reload();
            });
}

}  // namespace drav
