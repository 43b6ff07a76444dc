/*
 * Lists, prepares, saves and unlinks the customers attached to another customer through
 * f_c_cust_no. MainContactOwnerOf takes the owner's keys from the open record, and the list
 * statement, the starting values and the unlink all work from them. SaveMainContact checks and
 * completes the record in the editor, then hands its save a callback that supplies the customer
 * number and the ID. No number is requested for a record that fails the checks.
 */
#include "people/logic/customer_contacts.h"
#include "core/codes/code_tables.h"

#include "core/db/query.h"
#include "core/db/result_rows.h"
#include "core/db/tables/customer_tables.h"
#include "core/lookups/customer_lookups.h"
#include "people/logic/customer_record.h"

namespace drav {

namespace {

using C = QCustomer;

// The fields the list reads, in order; the password is never read (its column shows a mask).
const QStringList &Fields() {
  // MainContactsStatement takes both its SELECT list and its field names from this one list, which
  // keeps values and names in step.
  static const QStringList fields = {C::f_cust_no.name,    C::f_cust_ID.name, C::f_group_code.name,
                                     C::F_payment_cd.name, C::f_cust_nm.name, C::f_cust_part.name,
                                     C::f_cust_name.name,  C::f_cust_hp.name, C::f_cust_tel.name,
                                     C::f_cust_xtel.name,  C::F_int_YN.name,  C::f_s_point.name};
  return fields;
}

QString Text(const RecordEditor &r, const ColumnDef &c) { return r.text(kCustomerPart, c).trimmed(); }
void Set(RecordEditor &r, const ColumnDef &c, const QVariant &v) { r.setValue(kCustomerPart, c, v); }

ContactSaveResult Stop(const QString &message, ContactField focus) {
  ContactSaveResult r;
  r.outcome = SaveOutcome::refused(message);
  r.focus = focus;
  return r;
}

}  // namespace

MainContactOwner MainContactOwnerOf(const RecordEditor &r) {
  return {r.value(kCustomerPart, C::f_grp_no).toInt(), Text(r, C::f_com_no), Text(r, C::f_coms_no),
          r.value(kCustomerPart, C::f_cust_no).toInt(), Text(r, C::f_cust_nm)};
}

ListStatement MainContactsStatement(const MainContactOwner &owner, const QString &name, const Dialect &d) {
  ListStatement s;
  s.label = QStringLiteral("frm_DRAV_S6.set_QRY4c");
  s.fields = Fields();
  s.sql = QStringLiteral("SELECT ") + Fields().join(QStringLiteral(", ")) + QStringLiteral(" FROM q_customer") +
          d.noLock() + QStringLiteral(" WHERE f_com_no = ? AND f_coms_no = ? AND f_c_cust_no = ?");
  // custNo has to be a real customer number: 0 in f_c_cust_no stands for no owner, so a 0 here
  // would select the unattached customers of the branch.
  s.values = {owner.comNo, owner.comsNo, owner.custNo};
  const QString text = name.trimmed();
  if (!text.isEmpty()) {
    QStringList ors{d.like(C::f_cust_nm.name)};
    // One prefix test for f_cust_nm and one for each of f_cust_nm_1 to f_cust_nm_9. The brackets
    // around the OR chain keep the company and owner conditions in force for all of them.
    for (int i = 1; i <= 9; ++i) ors << d.like(QStringLiteral("f_cust_nm_%1").arg(i));
    s.sql += QStringLiteral(" AND (") + ors.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    // Each of the 10 tests has its own placeholder, so the text is bound 10 times after the 3
    // owner values. The % is added after likeLiteral and so remains a wildcard.
    for (int i = 0; i < ors.size(); ++i) s.values << Dialect::likeLiteral(text) + QLatin1Char('%');
  }
  s.sql += QStringLiteral(" ORDER BY f_cust_no");
  return s;
}

bool LoadMainContacts(DbConnection &db, const MainContactOwner &owner, const QString &name, ListRows &rows) {
  const ListStatement s = MainContactsStatement(owner, name, db.dialect());
  rows = ListRows(s.fields);
  const int n = ReadResultRows(db, s.label, s.sql, s.values, [&rows](const ResultRow &row) {
    rows.append(row.values());
    return true;
  });
  // Rows read before the error are dropped, so that a partial list cannot pass for the whole one.
  if (n < 0) rows = ListRows(s.fields);
  return n >= 0;
}

QVector<ListColumn> MainContactColumns(const CodeTable &codes) {
  QVector<ListColumn> cols;
  // The returned reference points into cols, whose storage the next add may move, so it has to be
  // used at once, as the display assignments below do.
  const auto add = [&cols](const QString &field, const QString &caption, int width) -> ListColumn & {
    ListColumn c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    cols << c;
    return cols.last();
  };
  // The code table is captured by copy, so the display functions in the returned columns do not
  // depend on the caller's table staying alive.
  const auto name = [codes](int category, const QString &field) {
    return [codes, category, field](const ListRowView &row) {
      return CodeName(codes, category, row.text(field).trimmed());
    };
  };
  add(C::f_cust_no.name, QStringLiteral("고객번호"), 62);
  add(C::f_cust_ID.name, QStringLiteral("ID"), 60);
  // f_cust_PW is not among the fields read, so the display ignores the row and shows a mask of
  // fixed length.
  add(C::f_cust_PW.name, QStringLiteral("PW"), 60).display = [](const ListRowView &) {
    return QStringLiteral("********");
  };
  add(C::f_group_code.name, QStringLiteral("그룹코드"), 70);
  // f_25 is not a field of the statement; the cell's text is the code name looked up for
  // F_payment_cd. The f_24 column does the same with F_int_YN.
  add(QStringLiteral("f_25"), QStringLiteral("결제"), 40).display = name(kCatCustomerPayments, C::F_payment_cd.name);
  add(C::f_cust_nm.name, QStringLiteral("회사명"), 130);
  add(C::f_cust_part.name, QStringLiteral("부서"), 90);
  add(C::f_cust_name.name, QStringLiteral("사용자"), 70);
  add(C::f_cust_hp.name, QStringLiteral("휴대전화"), 96);
  add(C::f_cust_tel.name, QStringLiteral("전화"), 96);
  add(C::f_cust_xtel.name, QStringLiteral("내선"), 40);
  add(QStringLiteral("f_24"), QStringLiteral("주문형태"), 60).display = name(kCatOrderMethods, C::F_int_YN.name);
  add(C::f_s_point.name, QStringLiteral("기준동"), 70);
  return cols;
}

// The customer number is left out because SaveMainContact obtains it. f_c_cust_no is what makes
// MainContactsStatement find the contact under its owner.
QVariantMap NewContactValues(const MainContactOwner &owner, const QString &today, const QString &defaultPassword) {
  return {{C::f_grp_no.name, owner.grpNo},
          {C::f_com_no.name, owner.comNo},
          {C::f_coms_no.name, owner.comsNo},
          {C::f_cust_PW.name, defaultPassword},
          {C::F_payment_cd.name, QStringLiteral("00")},
          {C::F_int_YN.name, QStringLiteral("00")},
          {C::f_in_date.name, today},
          {C::f_c_cust_no.name, owner.custNo}};
}

ContactSaveResult SaveMainContact(DbConnection &db, RecordEditor &contact, const QString &typedPassword) {
  if (!contact.editing()) return Stop(kContactNothingText, ContactField::None);
  if (Text(contact, C::f_cust_nm).isEmpty()) return Stop(kContactNoNameText, ContactField::Name);
  if (Text(contact, C::f_s_point).isEmpty()) return Stop(kContactNoDongText, ContactField::BaseDong);
  if (Text(contact, C::f_s_point_cd).isEmpty()) return Stop(kContactNoDongCodeText, ContactField::BaseDong);
  // Kept from before the save, because both the numbering and the handling of a failure afterwards
  // depend on it.
  const bool isNew = contact.state() == RecordState::Insert;
  for (const ColumnDef *c : {&C::f_cust_tel, &C::f_cust_hp}) {
    const QString formatted = CustomerPhoneText(contact.text(kCustomerPart, *c));
    if (formatted != contact.text(kCustomerPart, *c)) Set(contact, *c, formatted);
  }
  SetCustomerSearchKeys(contact);
  // A blank entry leaves f_cust_PW untouched, so a contact started from NewContactValues keeps the
  // default password.
  if (!typedPassword.trimmed().isEmpty()) Set(contact, C::f_cust_PW, typedPassword.trimmed());
  // Set inside the callback so that, once save has returned, an unanswered number request can be
  // told from a failed post.
  bool numberUnread = false;
  const auto number = [&](RecordEditor &r) -> SaveOutcome {
    if (isNew) {
      const CustNoRequest no = RequestNewCustNo(db);
      if (no.custNo < 1) {
        numberUnread = no.unreachable;
        return numberUnread ? UnreadOutcome() : SaveOutcome{SaveResult::Failed, ErrorMessage(7, false)};
      }
      Set(r, C::f_cust_no, no.custNo);
    }
    // The ID is the customer number, whatever was typed.
    Set(r, C::f_cust_ID, r.text(kCustomerPart, C::f_cust_no).trimmed());
    return SaveOutcome::saved();
  };
  ContactSaveResult result;
  result.outcome = contact.save(db, QStringLiteral("frm_DRAV_S6.ADOQuery4c"), number);
  if (numberUnread) {
    // Nothing was written: the new contact stays open for the operator's next press.
    result.unreachable = true;
    return result;
  }
  result.custNo = contact.value(kCustomerPart, C::f_cust_no).toInt();
  // Failures other than Unreachable get a fixed text for their case in place of the message from
  // save. Cancelling a changed contact drops the operator's edits.
  if (!result.outcome.ok() && result.outcome.result != SaveResult::Unreachable) {
    if (isNew) {
      result.outcome.message = ErrorMessage(7, false);
    } else {
      contact.cancel();
      result.outcome.message = kContactChangedText;
    }
  }
  return SaidAsOutage(result);
}

bool UnlinkMainContact(DbConnection &db, const MainContactOwner &owner, int contactNo) {
  // The owner is part of the condition, so a contact attached to another customer in the meantime
  // keeps its new owner. Matching no row still returns true.
  return ExecSql(db, QStringLiteral("frm_DRAV_S6.ContactUnlink"),
                 QStringLiteral("UPDATE q_customer SET f_c_cust_no = 0 WHERE f_com_no = ? AND f_coms_no = ?"
                                " AND f_c_cust_no = ? AND f_cust_no = ?"),
                 {owner.comNo, owner.comsNo, owner.custNo, contactNo}) >= 0;
}

}  // namespace drav
