/*
 * Loads, checks and stores a customer's row in q_customer and keeps his extra telephone numbers in
 * q_tel_h. A card is an OrderRecord that takes its columns from the table itself, and
 * postStatement builds the INSERT or UPDATE from the columns the card holds. A card comes from
 * LoadCustomerCard or NewCustomerCard, is edited, passes CheckCustomerCard and
 * PrepareCustomerForSave, and goes to SaveCustomer, which runs neither of those two itself. A
 * number below 1 marks a new card, and SaveCustomer draws one and writes it into the caller's
 * card. PanelEnv holds settings shared by the whole process.
 */
#include "orderpanels/logic/customer_card.h"

#include "core/codes/code_tables.h"
#include "core/db/outage.h"
#include "core/db/query.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/write_action.h"
#include "core/lookups/customer_lookups.h"
#include "core/text/cp949.h"
#include "core/text/text_helpers.h"

#include <QHash>
#include <QStringList>

namespace drav {

namespace {

using C = QCustomer;

// Columns of the card that are no columns of q_customer.
bool isLookupColumn(const QString &column) { return column.compare(QLatin1String("f_25"), Qt::CaseInsensitive) == 0; }

// The query must stand on a row. In ReadGroupMaster the record also takes in f_mst_no from the
// join; MasterFields does not name it, so it never reaches a card.
OrderRecord recordOf(DbQuery &q) {
  OrderRecord r = OrderRecord::fromSqlRecord(q.record());
  for (int i = 0; i < q.fieldCount(); ++i) r.setValue(q.record().fieldName(i), q.value(i));
  return r;
}

void putCallerNumber(OrderRecord &card, const QString &number) {
  if (number.isEmpty()) return;
  // Numbers starting with "01" are mobile numbers: "01012345678" goes to f_cust_hp, "0212345678"
  // to f_cust_tel. A number already in that field is replaced.
  card.setValue(number.startsWith(QLatin1String("01")) ? C::f_cust_hp.name : C::f_cust_tel.name, number);
}

}  // namespace

QHash<QString, QString> LoadDefaultCustomerPasswords(const Settings &settings) {
  QHash<QString, QString> passwords;
  for (const QString &pair : settings.list(kKeyDefaultCustomerPassword)) {
    // Only the first colon splits, so "a:b:c" gives the key "a" and the value "b:c". An entry
    // without a colon (-1) or with nothing before it (0) is skipped, and a key given twice keeps
    // its last value.
    const int colon = pair.indexOf(QLatin1Char(':'));
    if (colon <= 0) continue;
    passwords.insert(pair.left(colon).trimmed(), pair.mid(colon + 1).trimmed());
  }
  return passwords;
}

CustomerPanelEnv &PanelEnv() {
  // One object for the whole process, made at the first call; callers get a reference, so a change
  // is seen by everyone who asks.
  static CustomerPanelEnv env;
  return env;
}

void LoadCustomerPanelEnv(const Settings &settings) {
  // The map is replaced as a whole, so an entry taken out of the settings is gone after the next
  // load.
  PanelEnv().defaultPasswords = LoadDefaultCustomerPasswords(settings);
}

ColumnTextLimits CustomerTextLimits(DbConnection &db) {
  DbQuery q(db, QStringLiteral("ADOQuery_SUBz"));
  // Only the column descriptions of the result are wanted, so the number -1 is asked for to fetch
  // no customer.
  if (!q.exec(QStringLiteral("SELECT * FROM q_customer WHERE f_cust_no = -1"))) return {};
  return ColumnTextLimits::fromRecord(q.record(), q.dialect());
}

ColumnTextLimits KeptCustomerTextLimits(DbConnection &db) {
  static QHash<QString, ColumnTextLimits> kept;
  const ConnectionTarget &t = db.target();
  // The limits belong to one database, so the key names driver, server, port and catalog; the line
  // break between them keeps "ab" + "c" apart from "a" + "bc".
  const QString key = QStringList{t.driver.Driver, t.server, t.port, t.catalog}.join(QLatin1Char('\n'));
  const auto it = kept.constFind(key);
  if (it != kept.constEnd()) return *it;
  const ColumnTextLimits limits = CustomerTextLimits(db);
  // An empty result may come from a failed query; it is not kept, so the next call asks the
  // database again.
  if (!limits.isEmpty()) kept.insert(key, limits);
  return limits;
}

OrderRecord LoadCustomerCard(DbConnection &db, int custNo, bool *ok) {
  DbQuery q(db, QStringLiteral("ADOQuery_SUBz"));
  const bool found =
      q.exec(QStringLiteral("SELECT * FROM q_customer") + q.dialect().noLock() + QStringLiteral(" WHERE f_cust_no = ?"),
             {custNo}) &&
      q.next();
  // False stands for a missing customer as well as for a failed query; the caller cannot tell them
  // apart here.
  if (ok) *ok = found;
  if (!found) return {};
  OrderRecord card = recordOf(q);
  // f_25 holds the name of the payment code for display and is no column of q_customer;
  // postStatement leaves it out through isLookupColumn.
  card.setValue(QStringLiteral("f_25"), GetCodeName(25, card.str(C::F_payment_cd.name)));
  // Comes after the last setValue, so that a card just loaded does not count as changed.
  card.setModified(false);
  return card;
}

OrderRecord NewCustomerCard(DbConnection &db, const CardContext &ctx, const OrderRecord *copyFrom) {
  OrderRecord card;
  DbQuery q(db, QStringLiteral("ADOQuery_SUBz"));
  // Asked for its columns only, so the card knows the fields of q_customer beyond the defaults set
  // below. Those still null at the post are left out of the INSERT.
  if (q.exec(QStringLiteral("SELECT aa.* FROM q_customer aa") + q.dialect().noLock() +
             QStringLiteral(" WHERE aa.f_cust_no = -1")))
    card = OrderRecord::fromSqlRecord(q.record());
  // The new-row defaults.
  card.setValue(C::f_com_no.name, ctx.comNo);
  card.setValue(C::f_coms_no.name, ctx.comsNo);
  card.setValue(C::f_grp_no.name, ctx.grpNo);
  card.setValue(C::f_cust_PW.name, ctx.defaultPassword);
  card.setValue(C::f_in_date.name, ctx.today);
  card.setValue(C::F_cust_grade.name, QStringLiteral("02"));
  card.setValue(C::F_payment_cd.name, QStringLiteral("00"));
  card.setValue(C::F_jangbu_cd.name, QStringLiteral("02"));
  card.setValue(C::F_int_YN.name, QStringLiteral("00"));
  card.setValue(C::f_last_ord_date.name, QStringLiteral("2008-01-01"));
  card.setValue(C::f_status.name, QStringLiteral("00"));
  // A number below 1 is what the short form of SaveCustomer takes as a new customer.
  card.setValue(C::f_cust_no.name, 0);
  if (copyFrom) {
    // The copy takes the source's columns whole, over the defaults above and including its number
    // and dates. The resets below must therefore come after it: with the source's number left in,
    // a save would update the source customer.
    for (const QString &column : copyFrom->columns()) card.setValue(column, copyFrom->value(column));
    for (const ColumnDef *c :
         {&C::f_cust_tel, &C::f_cust_tel_1, &C::f_cust_tel_2, &C::f_cust_hp, &C::f_cust_hp_1, &C::f_cust_hp_2,
          &C::f_cust_name, &C::f_cust_name_1, &C::f_cust_xtel, &C::f_cust_ID, &C::f_cust_PW})
      card.setValue(c->name, QString());
    card.setValue(C::f_cust_no.name, 0);
    card.setValue(C::f_in_date.name, ctx.today);
    card.setValue(C::f_last_ord_date.name, QStringLiteral("2008-01-01"));
  } else {
    // The label's number is used only when nothing is copied. The caller's number is put in
    // afterwards, so it wins when both are of the same kind; one landline and one mobile number
    // fill both fields.
    putCallerNumber(card, ctx.callerLabel);
  }
  putCallerNumber(card, ctx.callerNo);
  card.setModified(true);
  return card;
}

// One number field carries either a percentage or a sum, told apart by size alone: 299 reads as
// "%", 300 as "원".
QString RateUnit(qint64 value) { return value >= 300 ? QStringLiteral("원") : QStringLiteral("%"); }

CardCheck CheckCustomerCard(DbConnection &db, const OrderRecord &card) {
  // The first failing check wins, in the order ID, name, base district. A blank ID is no error and
  // costs no query, since a save can fill it with the customer number.
  const QString id = card.str(C::f_cust_ID.name).trimmed();
  if (!id.isEmpty() &&
      !IsCustIdFree(db, id, card.str(C::f_com_no.name), card.str(C::f_coms_no.name), card.toInt(C::f_cust_no.name)))
    return {kIdTakenText, QStringLiteral("DBEdit37")};
  if (card.str(C::f_cust_nm.name).trimmed().isEmpty())
    return {QStringLiteral("회사명(고객명)을 입력하세요."), QStringLiteral("DBEdit24")};
  // The code is tested and not the name in f_s_point, so a district typed as text without its code
  // is turned down.
  if (card.str(C::f_s_point_cd.name).trimmed().isEmpty())
    return {QStringLiteral("기준동을 입력하세요."), QStringLiteral("DBEdit31")};
  return {};
}

GroupMasterOffer ReadGroupMaster(DbConnection &db, const OrderRecord &card) {
  GroupMasterOffer o;
  // Trimmed only to find out whether there is a group at all; the query binds the code as the card
  // holds it.
  const QString group = card.str(C::f_group_code.name).trimmed();
  if (group.isEmpty()) return o;
  DbQuery q(db, QStringLiteral("AdoQ_Mst"));
  const QString noLock = q.dialect().noLock();
  if (!q.exec(
          QStringLiteral("SELECT g.f_mst_no, c.* FROM q_group g") + noLock + QStringLiteral(" JOIN q_customer c") +
              noLock +
              QStringLiteral(" ON c.f_com_no = g.f_com_no AND c.f_coms_no = g.f_coms_no AND c.f_cust_no = g.f_mst_no"
                             " WHERE g.f_com_no = ? AND g.f_coms_no = ? AND g.f_group_code = ?"),
          {card.str(C::f_com_no.name), card.str(C::f_coms_no.name), card.str(C::f_group_code.name)}) ||
      !q.next())
    return o;
  const int masterNo = q.toInt(QGroup::f_mst_no.name);
  const int custNo = card.toInt(C::f_cust_no.name);
  // The master himself gets no offer to copy his own data. A new card still has the number 0 and
  // cannot be the master, so it goes on to the offer.
  if (custNo != 0 && custNo == masterNo) return o;
  o.master = recordOf(q);
  o.offer = true;
  // Decides how much is offered: only a master in the same district also hands over address, map
  // note and company notes. The same flag must be passed to CopyMasterFields, or the copy differs
  // from what the operator was shown.
  o.sameDong = card.str(C::f_s_point_cd.name) == o.master.str(C::f_s_point_cd.name);
  if (!o.sameDong) {
    o.title[0] = QStringLiteral("부서명");
    o.value[0] = o.master.str(C::f_cust_part.name).trimmed();
    o.value[1] = QStringLiteral(" 결제구분, 거래장부, 할인율..");
    o.rowVisible[2] = false;
    o.closingLine = QStringLiteral("등 기타 기초 공통 정보 23항목");
  } else {
    o.title[0] = QStringLiteral("주소");
    o.value[0] = o.master.str(C::f_address.name);
    o.title[1] = QStringLiteral("약도");
    o.value[1] = o.master.str(C::f_addr_ext.name);
    o.title[2] = QStringLiteral("업체특징");
    o.value[2] = o.master.str(C::f_spec.name);
    o.closingLine = QStringLiteral("등 기타 기초 공통 정보 26항목");
  }
  return o;
}

QStringList MasterFields(bool sameDong) {
  QStringList fields;
  if (sameDong) fields << C::f_address.name << C::f_spec.name << C::f_addr_ext.name;
  // These are 23 fields, 26 with the three address fields above. ReadGroupMaster spells both
  // counts out in its closing lines, so a field added or removed here changes those texts too.
  for (const ColumnDef *c :
       {&C::f_cust_part,   &C::f_cust_type,    &C::F_payment_cd, &C::F_jangbu_cd,  &C::F_pay_day1,
        &C::F_pay_day2,    &C::F_dc_rate,      &C::F_IIway_rate, &C::F_car_rate,   &C::F_dc_min_amt,
        &C::F_dc_amt,      &C::F_cust_grade,   &C::F_upjong,     &C::F_home_page,  &C::F_bank_acnt,
        &C::F_bank_nm,     &C::F_bank_name,    &C::F_SMS_YN,     &C::F_coupon_min, &C::f_coupon_cnt_limit,
        &C::f_coupon_unit, &C::f_coupon_gubun, &C::f_coupon_pay})
    fields << c->name;
  return fields;
}

void CopyMasterFields(OrderRecord &card, const OrderRecord &master, bool sameDong) {
  // An empty value of the master also replaces what the card had. The copied f_cust_part gets its
  // search keys only when SetCustomerSearchKeys runs before the save.
  for (const QString &f : MasterFields(sameDong)) card.setValue(f, master.value(f));
}

CardSmsTicks SmsTicksOf(const OrderRecord &card) {
  // f_SMS_B_YN packs two ticks by position, pickup first and dispatch second: "10" means pickup
  // only. A text that is empty or too short reads as not ticked.
  const QString b = card.str(C::f_SMS_B_YN.name);
  return {.pickup = b.left(1) == QLatin1String("1"),
          .dispatch = b.mid(1, 1) == QLatin1String("1"),
          .finish = card.str(C::F_SMS_YN.name) == QLatin1String("01"),
          .arrival = card.str(C::f_e_cust_sms.name) == QLatin1String("01")};
}

void PrepareCustomerForSave(OrderRecord &card, const CardSmsTicks &ticks) {
  // Must run before SetCustomerSearchKeys, which splits the telephone and mobile numbers as they
  // stand in the card at that moment.
  for (const ColumnDef *c : {&C::f_cust_tel, &C::f_cust_fax, &C::f_cust_hp})
    card.setValue(c->name, FormatPhoneNo(OnlyDigits(card.str(c->name))));
  // Always writes two characters, also for a tick that is off, because SmsTicksOf finds the
  // dispatch tick by its position.
  card.setValue(C::f_SMS_B_YN.name, QString(ticks.pickup ? QStringLiteral("1") : QStringLiteral("0")) +
                                        (ticks.dispatch ? QStringLiteral("1") : QStringLiteral("0")));
  card.setValue(C::F_SMS_YN.name, ticks.finish ? QStringLiteral("01") : QStringLiteral("00"));
  card.setValue(C::f_e_cust_sms.name, ticks.arrival ? QStringLiteral("01") : QStringLiteral("00"));
  SetCustomerSearchKeys(card);
  // Filled only while empty, so a position the operator entered is kept.
  if (card.str(C::f_pic_pos.name).isEmpty()) card.setValue(C::f_pic_pos.name, card.str(C::f_s_point.name));
}

void SetCustomerSearchKeys(OrderRecord &card) {
  // The numbered columns are derived from the name, department, contact name and phone fields.
  // They have to be made again after the last change to one of those, or a search by key keeps
  // finding the old text.
  const NameSearchKeys names = MakeNameSearchKeys(card.str(C::f_cust_nm.name));
  const ColumnDef *nameKeys[] = {&C::f_cust_nm_1, &C::f_cust_nm_2, &C::f_cust_nm_3, &C::f_cust_nm_4, &C::f_cust_nm_5,
                                 &C::f_cust_nm_6, &C::f_cust_nm_7, &C::f_cust_nm_8, &C::f_cust_nm_9};
  // Key i goes to column i + 1, so the order of the column list is part of the stored format; the
  // fixed 9, like the 4 below, must match the length of its list.
  for (int i = 0; i < 9; ++i) card.setValue(nameKeys[i]->name, names[i]);
  const PartSearchKeys parts = MakePartSearchKeys(card.str(C::f_cust_part.name));
  const ColumnDef *partKeys[] = {&C::f_cust_part_1, &C::f_cust_part_2, &C::f_cust_part_3, &C::f_cust_part_4};
  for (int i = 0; i < 4; ++i) card.setValue(partKeys[i]->name, parts[i]);
  card.setValue(C::f_cust_name_1.name, DropFirstChar(card.str(C::f_cust_name.name)));
  const PhoneSearchKeys tel = SplitPhoneSearchKeys(card.str(C::f_cust_tel.name));
  card.setValue(C::f_cust_tel_1.name, tel.key1);
  card.setValue(C::f_cust_tel_2.name, tel.key2);
  const PhoneSearchKeys hp = SplitPhoneSearchKeys(card.str(C::f_cust_hp.name));
  card.setValue(C::f_cust_hp_1.name, hp.key1);
  card.setValue(C::f_cust_hp_2.name, hp.key2);
}

namespace {

// How a post writes the card: a new row of every column that holds a value; every column by the
// customer number; or, over the row an earlier post of the same new card stored, every column that
// holds a value by the number.
enum class CardPost { Insert, Update, Overwrite };

// The statement and values of one post.
QString postStatement(const OrderRecord &card, CardPost kind, QVariantList &values) {
  QStringList columns;
  for (const QString &c : card.columns()) {
    if (isLookupColumn(c)) continue;
    // An update writes nulls too, so that a field set to null is emptied in the row. An insert
    // leaves such a column to the database's default, and an overwrite leaves it as stored.
    if (kind != CardPost::Update && card.value(c).isNull()) continue;
    if (kind != CardPost::Insert && c.compare(C::f_cust_no.name, Qt::CaseInsensitive) == 0) continue;
    columns << c;
    values << card.value(c);
  }
  if (kind == CardPost::Insert)
    return QStringLiteral("INSERT INTO q_customer (") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + Dialect::placeholders(static_cast<int>(columns.size())) + QLatin1Char(')');
  QStringList sets;
  for (const QString &c : columns) sets << c + QStringLiteral(" = ?");
  // Bound after the column values because the WHERE clause stands last; the loop has kept the
  // number out of the SET list, so it appears only here.
  values << card.toInt(C::f_cust_no.name);
  return QStringLiteral("UPDATE q_customer SET ") + sets.join(QStringLiteral(", ")) +
         QStringLiteral(" WHERE f_cust_no = ?");
}

// What is stored under the number of a new card.
enum class StoredCustomer {
  Unknown,  // the row could not be read
  Absent,   // no customer has the number
  Ours,     // the card's own row: same company, branch, name and registration date (numbers come
            // from a locked counter, so another customer under a fresh number differs in these)
  Other,    // another customer holds the number
};

StoredCustomer FindStoredCustomer(DbConnection &db, const OrderRecord &card) {
  DbQuery q(db, QStringLiteral("ADOQuery_SUBz"));
  if (!q.exec(QStringLiteral("SELECT f_com_no, f_coms_no, f_cust_nm, f_in_date FROM q_customer WHERE f_cust_no = ?"),
              {card.toInt(C::f_cust_no.name)}))
    return StoredCustomer::Unknown;
  // No row and a broken read look the same to next(). Only a proven absence may be called Absent;
  // for Unknown the card has to keep its number, as its row may be there.
  if (!q.next()) return q.ok() ? StoredCustomer::Absent : StoredCustomer::Unknown;
  // A column the card leaves to the database's default is not compared.
  for (const ColumnDef *c : {&C::f_com_no, &C::f_coms_no, &C::f_cust_nm, &C::f_in_date})
    if (!card.value(c->name).isNull() && q.str(c->name).trimmed() != card.str(c->name).trimmed())
      return StoredCustomer::Other;
  return StoredCustomer::Ours;
}

// One post of the card as a write action. A new row whose COMMIT went unanswered is looked for
// under its number; an update does no harm when it runs again.
WriteResult postCard(DbConnection &db, const OrderRecord &card, CardPost kind) {
  QVariantList values;
  const QString sql = postStatement(card, kind, values);
  const WriteBody body = [&](WriteTransaction &tx) {
    int rows = 0;
    if (!tx.exec(sql, values, &rows)) return false;
    // Returning false ends the action without storing: an update that met 0 rows must not be
    // reported as saved.
    return kind == CardPost::Insert || rows != 0;  // an update of a customer no longer there stores nothing
  };
  WriteReadBack readBack;
  if (kind == CardPost::Insert) {
    // Absent and Other both mean that this insert did not go in. Update and Overwrite get no
    // read-back: running them again writes the same values over the same row.
    readBack = [&card](DbConnection &rdb) {
      switch (FindStoredCustomer(rdb, card)) {
        case StoredCustomer::Ours: return ReadBack::Applied;
        case StoredCustomer::Unknown: return ReadBack::Unknown;
        default: return ReadBack::NotApplied;
      }
    };
  }
  return RunWriteAction(db, QStringLiteral("ADOQuery_SUBz"), body, readBack);
}

}  // namespace

CustomerSaveOutcome SaveCustomer(DbConnection &db, OrderRecord &card, const QString &defaultPassword) {
  // Decides new or existing by the number alone. A card that kept its number after an unknown
  // outcome would count as existing here, so a caller that saves it again has to use the form with
  // `newCustomer`.
  return SaveCustomer(db, card, defaultPassword, card.toInt(C::f_cust_no.name) < 1);
}

CustomerSaveOutcome SaveCustomer(DbConnection &db, OrderRecord &card, const QString &defaultPassword,
                                 bool newCustomer) {
  return SaveCustomer(db, card, defaultPassword, newCustomer, NewCustomerLogin::NumberAndDefault);
}

CustomerSaveOutcome SaveCustomer(DbConnection &db, OrderRecord &card, const QString &defaultPassword, bool newCustomer,
                                 NewCustomerLogin login) {
  CustomerSaveOutcome out;
  // A new card that already has a number keeps it from an earlier save whose outcome was unknown:
  // its row may be stored under it.
  const auto number = [&card] { return card.toInt(C::f_cust_no.name); };
  // Tells a number drawn in this call from one the card brought along. Only the first is taken
  // back after a failure; the other may already have a row from an earlier save.
  bool drawnHere = false;
  // A blank ID takes the number, also a fresh one drawn on a later try.
  const bool idFollowsNumber =
      login == NewCustomerLogin::NumberWhenBlank && card.str(C::f_cust_ID.name).trimmed().isEmpty();
  // Another round follows only when no number could be drawn or the key was taken; any other
  // outcome leaves the loop. The limit counts failed draws as well.
  while (out.tries < kCustomerSaveTries) {
    ++out.tries;
    // A number already in the card is used again, be it from an earlier save or from the round
    // before; a new one is drawn only after it was set back to 0.
    if (newCustomer && number() < 1) {
      const QString n = GetNewCustNo(db);
      if (n.isEmpty() || n.toInt() < 1) {
        // A database that does not answer ends the save; another failure is one try.
        if (DatabaseUnreachable()) {
          out.outcome = WriteOutcome::Unreachable;
          break;
        }
        out.outcome = WriteOutcome::NotApplied;
        continue;
      }
      card.setValue(C::f_cust_no.name, n.toInt());
      if (login == NewCustomerLogin::NumberAndDefault) {
        card.setValue(C::f_cust_ID.name, n);
        card.setValue(C::f_cust_PW.name, defaultPassword);
      } else if (idFollowsNumber) {
        // Whether the ID was blank was settled before the loop. Asked here, the ID filled in the
        // first round would look typed and would keep the old number after a second draw.
        card.setValue(C::f_cust_ID.name, n);
      }
      drawnHere = true;
    }
    WriteResult r = postCard(db, card, newCustomer ? CardPost::Insert : CardPost::Update);
    bool numberHeld = false;
    if (newCustomer && r.outcome == WriteOutcome::KeyTaken) {
      // The number is held: by this card's own row, stored by an earlier save whose outcome was
      // unknown (then written over with the card as it is now), or by another customer.
      switch (FindStoredCustomer(db, card)) {
        case StoredCustomer::Ours: r = postCard(db, card, CardPost::Overwrite); break;
        // Handled like a lost answer: the loop ends and the number stays in the card, so that the
        // next save can find the row.
        case StoredCustomer::Unknown: r.outcome = WriteOutcome::Unreachable; break;
        case StoredCustomer::Other: numberHeld = true; break;
        case StoredCustomer::Absent: break;  // the other customer is gone again: the number is tried again
      }
    }
    out.outcome = r.outcome;
    out.reason = r.reason;
    if (r.outcome == WriteOutcome::Applied) {
      out.saved = true;
      out.custNo = number();
      // True for any new customer stored, also when the number came from an earlier save and was
      // not drawn in this call.
      out.numberDrawn = newCustomer;
      card.setModified(false);
      return out;
    }
    if (r.outcome != WriteOutcome::KeyTaken) break;
    // Another customer holds the number: the next try draws a fresh one.
    if (numberHeld) card.setValue(C::f_cust_no.name, 0);
  }
  // A number drawn in this save goes back unless the outcome is unknown: the row may be stored
  // under it.
  if (newCustomer && drawnHere && out.outcome != WriteOutcome::Unreachable) card.setValue(C::f_cust_no.name, 0);
  return out;
}

bool LoadExtraPhones(DbConnection &db, int custNo, QStringList &phones) {
  // Emptied before the query, so a failed read leaves no numbers of the customer shown before.
  phones.clear();
  DbQuery q(db, QStringLiteral("ADOQuery_CID"));
  if (!q.exec(QStringLiteral("SELECT * FROM q_tel_h") + q.dialect().noLock() + QStringLiteral(" WHERE f_cust_no = ?"),
              {custNo}))
    return false;
  while (q.next()) phones << q.str(QTelH::f_tel.name);
  return true;
}

ExtraPhoneResult AddExtraPhone(DbConnection &db, const OrderRecord &card, const QString &text, QString *stored) {
  const QString trimmed = text.trimmed();
  // At least 7 bytes in code page 949 are needed: "123456" is refused, "1234567" goes on.
  if (Cp949Length(trimmed) <= 6) return ExtraPhoneResult::TooShort;
  const QString tel = FormatPhoneNo(trimmed);
  // Set before the insert, so the caller has the formatted number also when storing fails, but not
  // when the text was too short.
  if (stored) *stored = tel;
  const PhoneSearchKeys keys = SplitPhoneSearchKeys(tel);
  DbQuery q(db, QStringLiteral("ADOQuery_CID"));
  const bool ok = q.exec(
      QStringLiteral(
          "INSERT INTO q_tel_h (f_GRP_NO, f_com_no, f_coms_no, f_cust_no, f_cust_nm, f_cid_YN, f_tel, f_tel_1,"
          " f_tel_2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {card.toInt(C::f_grp_no.name), card.str(C::f_com_no.name), card.str(C::f_coms_no.name),
       card.toInt(C::f_cust_no.name), card.str(C::f_cust_nm.name), QStringLiteral("00"), tel, keys.key1, keys.key2});
  return ok ? ExtraPhoneResult::Stored : ExtraPhoneResult::Failed;
}

bool DeleteExtraPhone(DbConnection &db, int custNo, const QString &tel) {
  DbQuery q(db, QStringLiteral("ADOQuery_CID"));
  // The text is compared as it is, so `tel` must be in the form AddExtraPhone stored, not as it
  // was typed. The result tells whether the statement ran, not whether a number was removed.
  return q.exec(QStringLiteral("DELETE FROM q_tel_h WHERE f_cust_no = ? AND f_tel = ?"), {custNo, tel});
}

}  // namespace drav
