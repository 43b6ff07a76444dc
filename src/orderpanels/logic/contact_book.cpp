/*
 * Searches, links, checks and saves contacts, which are rows of q_customer whose f_c_cust_no holds
 * the number of the customer they belong to. ContactFields is shared: the search selects these
 * columns and a new card starts with them. SaveContact prepares the card itself but does not check
 * it, so CheckContactCard has to be called before it. The functions keep no state besides that
 * fixed column list.
 */
#include "orderpanels/logic/contact_book.h"

#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "core/lookups/customer_lookups.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "orderpanels/logic/customer_card.h"

#include <limits>

namespace drav {

namespace {

using C = QCustomer;

}  // namespace

// Built once, on the first call, so the returned reference stays valid. The search joins the names
// as they stand, so their order here is the order of the selected columns.
const QStringList &ContactFields() {
  static const QStringList fields = [] {
    QStringList f{C::f_grp_no.name};
    for (const ColumnDef *c :
         {&C::f_com_no,      &C::f_coms_no,     &C::f_cust_no,     &C::f_cust_ID,     &C::f_cust_nm,
          &C::f_cust_name,   &C::f_cust_tel,    &C::f_cust_hp,     &C::f_s_point,     &C::f_group_code,
          &C::f_group_level, &C::f_groups_cd,   &C::f_cust_part,   &C::F_payment_cd,  &C::f_cust_xtel,
          &C::F_int_YN,      &C::f_pic_pos,     &C::f_address,     &C::f_addr_ext,    &C::f_spec,
          &C::f_etc,         &C::f_in_date,     &C::f_c_cust_no,   &C::f_s_point_cd,  &C::F_SMS_YN,
          &C::F_IIway_rate,  &C::F_car_rate,    &C::F_dc_min_amt,  &C::F_dc_amt,      &C::f_lat,
          &C::f_lon,         &C::f_area_cd,     &C::f_cust_type,   &C::f_cust_mail,   &C::f_cust_nm_1,
          &C::f_cust_nm_2,   &C::f_cust_nm_3,   &C::f_cust_nm_4,   &C::f_cust_nm_5,   &C::f_cust_nm_6,
          &C::f_cust_nm_7,   &C::f_cust_nm_8,   &C::f_cust_nm_9,   &C::f_cust_name_1, &C::f_cust_part_1,
          &C::f_cust_part_2, &C::f_cust_part_3, &C::f_cust_part_4, &C::f_cust_tel_1,  &C::f_cust_tel_2,
          &C::f_cust_hp_1,   &C::f_cust_hp_2})
      f << c->name;
    f << C::F_jangbu_cd.name;
    return f;
  }();
  return fields;
}

bool ContactSearchWanted(ContactMode mode, const QString &text) {
  // The length is the CP949 one, where a Hangul syllable takes two bytes: one syllable is enough,
  // one Latin letter is not. The other modes run even with an empty text, as the owning customer
  // narrows them.
  return mode != ContactMode::All || Cp949Length(text.trimmed()) >= 2;
}

// An empty result tells the search to treat the text as a name; text without digits ends here
// because the conversion fails. The number serves only for the range check and the digits
// themselves are formatted, so the leading zero of "010" is kept.
QString ContactPhonePrefix(const QString &text) {
  const QString digits = OnlyDigits(text.trimmed());
  bool ok = false;
  const qint64 value = digits.toLongLong(&ok);
  // A number beyond what a 32-bit integer holds is taken as a name.
  if (!ok || value < 1 || value > std::numeric_limits<qint32>::max()) return {};
  return FormatPhoneNo(digits);
}

ListStatement ContactSearchStatement(const ContactSearchRequest &r, const Dialect &d) {
  ListStatement st;
  st.label = QStringLiteral("주요거래처 S02a");
  st.fields = ContactFields();
  QString where;
  QVariantList values;
  // Without a customer the statement asks for number -1 and binds nothing; branch, text and mode
  // conditions are all left out.
  if (r.custNo < 1) {
    where = QStringLiteral(" WHERE f_cust_no = -1");
  } else {
    where = QStringLiteral(" WHERE f_com_no = ? AND f_coms_no = ?");
    values << r.comNo << r.comsNo;
    const QString text = r.text.trimmed();
    if (!text.isEmpty()) {
      const QString phone = ContactPhonePrefix(text);
      // A phone text is compared with six phone columns, any other text with twelve: ten company
      // names and two contact names.
      const QStringList columns = !phone.isEmpty()
                                      ? QStringList{C::f_cust_tel.name, C::f_cust_tel_1.name, C::f_cust_tel_2.name,
                                                    C::f_cust_hp.name,  C::f_cust_hp_1.name,  C::f_cust_hp_2.name}
                                      : [] {
                                          QStringList c{C::f_cust_nm.name};
                                          for (const ColumnDef *k : {&C::f_cust_nm_1, &C::f_cust_nm_2, &C::f_cust_nm_3,
                                                                     &C::f_cust_nm_4, &C::f_cust_nm_5, &C::f_cust_nm_6,
                                                                     &C::f_cust_nm_7, &C::f_cust_nm_8, &C::f_cust_nm_9})
                                            c << k->name;
                                          c << C::f_cust_name.name << C::f_cust_name_1.name;
                                          return c;
                                        }();
      const QString pattern = Dialect::likeLiteral(phone.isEmpty() ? text : phone) + QLatin1Char('%');
      QStringList any;
      // Each column adds one placeholder and one copy of the pattern, so a phone text binds six
      // values and a name twelve. The % stands only at the end, so a column matches from its
      // beginning. The parentheses around the OR list keep it under the branch condition; without
      // them a match in another branch would pass.
      for (const QString &c : columns) {
        any << d.like(c);
        values << pattern;
      }
      where += QStringLiteral(" AND (") + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    // Group mode for a customer whose group is 0 falls through to the next branch and lists only
    // that customer's own contacts.
    if (r.mode == ContactMode::Group && r.custGroup != 0) {
      // Contacts of any customer of the same group in the branch, or of the customer itself.
      where += QStringLiteral(
                   " AND f_c_cust_no > 0 AND (f_c_cust_no = ? OR f_c_cust_no IN (SELECT g.f_cust_no FROM"
                   " q_customer g%1 WHERE g.f_com_no = ? AND g.f_coms_no = ? AND g.f_group_cd = ?))")
                   .arg(d.noLock());
      // Bound in the order of the placeholders above: the customer, then the company, branch and
      // group of the subquery. A new condition must add its value at the same place in both.
      values << r.custNo << r.comNo << r.comsNo << r.custGroup;
    } else if (r.mode != ContactMode::All) {
      where += QStringLiteral(" AND f_c_cust_no = ?");
      values << r.custNo;
    }
  }
  // The cap of 100 is offered at both places where a dialect may write it. Because of the sort,
  // the rows cut off are the last by name.
  st.sql = QStringLiteral("SELECT ") + d.top(100) + st.fields.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM q_customer") + d.noLock() + where +
           QStringLiteral(" ORDER BY f_cust_nm, f_cust_part, f_cust_name") + d.limit(100);
  st.values = values;
  return st;
}

// The owner is a single column, so linking a contact that belongs to another customer moves it to
// the new one.
bool LinkContact(DbConnection &db, int contactNo, int ownerNo) {
  DbQuery q(db, QStringLiteral("S2a-LinkContact"));
  return q.exec(QStringLiteral("UPDATE q_customer SET f_c_cust_no = ? WHERE f_cust_no = ?"), {ownerNo, contactNo});
}

// Keeps the contact's row and sets its owner to 0, which the group search leaves out through
// f_c_cust_no > 0.
bool UnlinkContact(DbConnection &db, int contactNo) {
  DbQuery q(db, QStringLiteral("S2a-UnlinkContact"));
  return q.exec(QStringLiteral("UPDATE q_customer SET f_c_cust_no = 0 WHERE f_cust_no = ?"), {contactNo});
}

bool SaveCustomerMemo(DbConnection &db, int custNo, const QString &memo) {
  if (custNo < 1) return false;
  DbQuery q(db, QStringLiteral("S2a-CustomerMemo"));
  return q.exec(QStringLiteral("UPDATE q_customer SET f_etc = ? WHERE f_cust_no = ?"), {memo.trimmed(), custNo});
}

// No customer, a failed read, a missing row and a blank memo all give an empty text, so an empty
// result does not prove that the memo is blank.
QString ReadCustomerMemo(DbConnection &db, int custNo) {
  if (custNo < 1) return {};
  DbQuery q(db, QStringLiteral("S2a-CustomerMemo"));
  if (!q.exec(QStringLiteral("SELECT f_etc FROM q_customer") + q.dialect().noLock() +
                  QStringLiteral(" WHERE f_cust_no = ?"),
              {custNo}) ||
      !q.next())
    return {};
  return q.str(C::f_etc.name).trimmed();
}

OrderRecord NewContactCard(const QString &today) {
  OrderRecord card;
  // Every column gets an entry first, then the defaults overwrite theirs. Number 0 marks the card
  // as new, since SaveContact takes anything below 1 as not stored yet.
  for (const QString &f : ContactFields()) card.setValue(f, QVariant());
  card.setValue(C::f_cust_no.name, 0);
  card.setValue(C::F_payment_cd.name, QStringLiteral("01"));
  card.setValue(C::f_in_date.name, today);
  return card;
}

// Stops at the first failure and returns its text with the field concerned; an empty result means
// the card passed. A blank ID is allowed and skips the query.
ContactCheck CheckContactCard(DbConnection &db, const OrderRecord &card, const QString &comNo, const QString &comsNo) {
  const QString id = card.str(C::f_cust_ID.name).trimmed();
  if (!id.isEmpty() && !IsCustIdFree(db, id, comNo, comsNo, card.toInt(C::f_cust_no.name)))
    return {kIdTakenText, C::f_cust_ID.name};
  if (card.str(C::f_cust_nm.name).trimmed().isEmpty())
    return {QStringLiteral("회사명을 확인하십시오."), C::f_cust_nm.name};
  if (card.str(C::f_s_point.name).trimmed().isEmpty())
    return {QStringLiteral("기준동을 확인하십시오."), C::f_s_point.name};
  // The code's absence is reported on the base dong field, the same one as for a missing dong.
  if (card.str(C::f_s_point_cd.name).trimmed().isEmpty()) return {kNoBaseDongCodeText, C::f_s_point.name};
  return {};
}

void PrepareContactForSave(OrderRecord &card, const ContactOwner &owner) {
  // ContactPhonePrefix formats a searched number with the same function, so the pattern and the
  // stored numbers are punctuated alike.
  for (const ColumnDef *c : {&C::f_cust_tel, &C::f_cust_hp})
    card.setValue(c->name, FormatPhoneNo(OnlyDigits(card.str(c->name))));
  // The name keys follow the name, so that the contact is found by the customer searches too.
  SetCustomerSearchKeys(card);
  // The owner's four numbers replace whatever the card held, so saving also links the contact to
  // this customer.
  card.setValue(C::f_c_cust_no.name, owner.custNo);
  card.setValue(C::f_grp_no.name, owner.grpNo);
  card.setValue(C::f_com_no.name, owner.comNo);
  card.setValue(C::f_coms_no.name, owner.comsNo);
}

ContactSaveOutcome SaveContact(DbConnection &db, OrderRecord &card, const ContactOwner &owner) {
  PrepareContactForSave(card, owner);
  // Both flags are read before SaveCustomer, which gets the card by reference and may fill in its
  // ID and number.
  const bool blankId = card.str(C::f_cust_ID.name).trimmed().isEmpty();
  const bool isNew = card.toInt(C::f_cust_no.name) < 1;
  const CustomerSaveOutcome out = SaveCustomer(db, card, QString(), isNew, NewCustomerLogin::NumberWhenBlank);
  // A new contact that was not stored stands as typed again: no number (unless its outcome is
  // unknown, so that saving again stores it once) and the blank ID it had.
  if (!out.saved && isNew && blankId && card.toInt(C::f_cust_no.name) < 1) card.setValue(C::f_cust_ID.name, QString());
  return {out.saved, out.custNo, out.outcome, out.reason};
}

int ContactAcceptBlock(int activeBlock, const QString &orderType) {
  // A block of 1 or 2 is kept. Otherwise the order type decides: block 0 with type " 3 " gives 1,
  // while an empty or non-numeric type converts to 0 and gives 2.
  if (activeBlock == 1 || activeBlock == 2) return activeBlock;
  return orderType.trimmed().toInt() == 3 ? 1 : 2;
}

}  // namespace drav
