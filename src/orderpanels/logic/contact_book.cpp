#include "orderpanels/logic/contact_book.h"

#include "core/db/query.h"
#include "core/lookups/customer_lookups.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"
#include "orderpanels/logic/customer_card.h"

#include <limits>

namespace drav {

const QStringList &ContactFields() {
  static const QStringList fields = [] {
    QStringList f{QStringLiteral("f_GRP_NO"),     QStringLiteral("f_com_no"),     QStringLiteral("f_coms_no"),
                  QStringLiteral("f_cust_no"),    QStringLiteral("f_cust_ID"),    QStringLiteral("f_cust_nm"),
                  QStringLiteral("f_cust_name"),  QStringLiteral("f_cust_tel"),   QStringLiteral("f_cust_hp"),
                  QStringLiteral("f_s_point"),    QStringLiteral("f_group_code"), QStringLiteral("f_group_level"),
                  QStringLiteral("f_groups_cd"),  QStringLiteral("f_cust_part"),  QStringLiteral("F_payment_cd"),
                  QStringLiteral("f_cust_xtel"),  QStringLiteral("F_int_YN"),     QStringLiteral("f_pic_pos"),
                  QStringLiteral("f_address"),    QStringLiteral("f_addr_ext"),   QStringLiteral("f_spec"),
                  QStringLiteral("f_etc"),        QStringLiteral("f_in_date"),    QStringLiteral("f_c_cust_no"),
                  QStringLiteral("f_s_point_cd"), QStringLiteral("F_SMS_YN"),     QStringLiteral("F_IIway_rate"),
                  QStringLiteral("F_car_rate"),   QStringLiteral("F_dc_min_amt"), QStringLiteral("F_dc_amt"),
                  QStringLiteral("f_lat"),        QStringLiteral("f_lon"),        QStringLiteral("f_area_cd"),
                  QStringLiteral("f_cust_type"),  QStringLiteral("f_cust_mail")};
    for (int i = 1; i <= 9; ++i) f << QStringLiteral("f_cust_nm_%1").arg(i);
    f << QStringLiteral("f_cust_name_1");
    for (int i = 1; i <= 4; ++i) f << QStringLiteral("f_cust_part_%1").arg(i);
    f << QStringLiteral("f_cust_tel_1") << QStringLiteral("f_cust_tel_2") << QStringLiteral("f_cust_hp_1")
      << QStringLiteral("f_cust_hp_2") << QStringLiteral("f_jangbu_cd");
    return f;
  }();
  return fields;
}

bool ContactSearchWanted(ContactMode mode, const QString &text) {
  return mode != ContactMode::All || Cp949Length(text.trimmed()) >= 2;
}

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
  if (r.custNo < 1) {
    where = QStringLiteral(" WHERE f_cust_no = -1");
  } else {
    where = QStringLiteral(" WHERE f_com_no = ? AND f_coms_no = ?");
    values << r.comNo << r.comsNo;
    const QString text = r.text.trimmed();
    if (!text.isEmpty()) {
      const QString phone = ContactPhonePrefix(text);
      const QStringList columns = !phone.isEmpty()
                                      ? QStringList{QStringLiteral("f_cust_tel"),   QStringLiteral("f_cust_tel_1"),
                                                    QStringLiteral("f_cust_tel_2"), QStringLiteral("f_cust_hp"),
                                                    QStringLiteral("f_cust_hp_1"),  QStringLiteral("f_cust_hp_2")}
                                      : [] {
                                          QStringList c{QStringLiteral("f_cust_nm")};
                                          for (int i = 1; i <= 9; ++i) c << QStringLiteral("f_cust_nm_%1").arg(i);
                                          c << QStringLiteral("f_cust_name") << QStringLiteral("f_cust_name_1");
                                          return c;
                                        }();
      const QString pattern = Dialect::likeLiteral(phone.isEmpty() ? text : phone) + QLatin1Char('%');
      QStringList any;
      for (const QString &c : columns) {
        any << d.like(c);
        values << pattern;
      }
      where += QStringLiteral(" AND (") + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    if (r.mode == ContactMode::Group && r.custGroup != 0) {
      // Contacts of any customer of the same group in the branch, or of the customer itself.
      where += QStringLiteral(
                   " AND f_c_cust_no > 0 AND (f_c_cust_no = ? OR f_c_cust_no IN (SELECT g.f_cust_no FROM"
                   " q_customer g%1 WHERE g.f_com_no = ? AND g.f_coms_no = ? AND g.f_group_cd = ?))")
                   .arg(d.noLock());
      values << r.custNo << r.comNo << r.comsNo << r.custGroup;
    } else if (r.mode != ContactMode::All) {
      where += QStringLiteral(" AND f_c_cust_no = ?");
      values << r.custNo;
    }
  }
  st.sql = QStringLiteral("SELECT ") + d.top(100) + st.fields.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM q_customer") + d.noLock() + where +
           QStringLiteral(" ORDER BY f_cust_nm, f_cust_part, f_cust_name") + d.limit(100);
  st.values = values;
  return st;
}

bool LinkContact(DbConnection &db, int contactNo, int ownerNo) {
  DbQuery q(db, QStringLiteral("S2a-LinkContact"));
  return q.exec(QStringLiteral("UPDATE q_customer SET f_c_cust_no = ? WHERE f_cust_no = ?"), {ownerNo, contactNo});
}

bool UnlinkContact(DbConnection &db, int contactNo) {
  DbQuery q(db, QStringLiteral("S2a-UnlinkContact"));
  return q.exec(QStringLiteral("UPDATE q_customer SET f_c_cust_no = 0 WHERE f_cust_no = ?"), {contactNo});
}

bool SaveCustomerMemo(DbConnection &db, int custNo, const QString &memo) {
  if (custNo < 1) return false;
  DbQuery q(db, QStringLiteral("S2a-CustomerMemo"));
  return q.exec(QStringLiteral("UPDATE q_customer SET f_etc = ? WHERE f_cust_no = ?"), {memo.trimmed(), custNo});
}

QString ReadCustomerMemo(DbConnection &db, int custNo) {
  if (custNo < 1) return {};
  DbQuery q(db, QStringLiteral("S2a-CustomerMemo"));
  if (!q.exec(QStringLiteral("SELECT f_etc FROM q_customer") + q.dialect().noLock() +
                  QStringLiteral(" WHERE f_cust_no = ?"),
              {custNo}) ||
      !q.next())
    return {};
  return q.str(QStringLiteral("f_etc")).trimmed();
}

OrderRecord NewContactCard(const QString &today) {
  OrderRecord card;
  for (const QString &f : ContactFields()) card.setValue(f, QVariant());
  card.setValue(QStringLiteral("f_cust_no"), 0);
  card.setValue(QStringLiteral("F_payment_cd"), QStringLiteral("01"));
  card.setValue(QStringLiteral("f_in_date"), today);
  return card;
}

ContactCheck CheckContactCard(DbConnection &db, const OrderRecord &card, const QString &comNo, const QString &comsNo) {
  const QString id = card.str(QStringLiteral("f_cust_ID")).trimmed();
  if (!id.isEmpty() && !IsCustIdFree(db, id, comNo, comsNo, card.toInt(QStringLiteral("f_cust_no"))))
    return {kIdTakenText, QStringLiteral("f_cust_ID")};
  if (card.str(QStringLiteral("f_cust_nm")).trimmed().isEmpty())
    return {QStringLiteral("회사명을 확인하십시오."), QStringLiteral("f_cust_nm")};
  if (card.str(QStringLiteral("f_s_point")).trimmed().isEmpty())
    return {QStringLiteral("기준동을 확인하십시오."), QStringLiteral("f_s_point")};
  if (card.str(QStringLiteral("f_s_point_cd")).trimmed().isEmpty())
    return {kNoBaseDongCodeText, QStringLiteral("f_s_point")};
  return {};
}

void PrepareContactForSave(OrderRecord &card, const ContactOwner &owner) {
  for (const char *c : {"f_cust_tel", "f_cust_hp"})
    card.setValue(QLatin1String(c), FormatPhoneNo(OnlyDigits(card.str(QLatin1String(c)))));
  // The name keys follow the name, so that the contact is found by the customer searches too.
  SetCustomerSearchKeys(card);
  card.setValue(QStringLiteral("f_c_cust_no"), owner.custNo);
  card.setValue(QStringLiteral("f_GRP_NO"), owner.grpNo);
  card.setValue(QStringLiteral("f_com_no"), owner.comNo);
  card.setValue(QStringLiteral("f_coms_no"), owner.comsNo);
}

ContactSaveOutcome SaveContact(DbConnection &db, OrderRecord &card, const ContactOwner &owner) {
  PrepareContactForSave(card, owner);
  const bool blankId = card.str(QStringLiteral("f_cust_ID")).trimmed().isEmpty();
  const bool isNew = card.toInt(QStringLiteral("f_cust_no")) < 1;
  const CustomerSaveOutcome out = SaveCustomer(db, card, QString(), isNew, NewCustomerLogin::NumberWhenBlank);
  // A new contact that was not stored stands as typed again: no number (unless its outcome is
  // unknown, so that saving again stores it once) and the blank ID it had.
  if (!out.saved && isNew && blankId && card.toInt(QStringLiteral("f_cust_no")) < 1)
    card.setValue(QStringLiteral("f_cust_ID"), QString());
  return {out.saved, out.custNo, out.outcome, out.reason};
}

int ContactAcceptBlock(int activeBlock, const QString &orderType) {
  if (activeBlock == 1 || activeBlock == 2) return activeBlock;
  return orderType.trimmed().toInt() == 3 ? 1 : 2;
}

}  // namespace drav
