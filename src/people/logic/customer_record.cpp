/*
 * Turns the register's open q_customer record into a checked, numbered and posted row, and holds
 * the matching lookups for starting, cloning and deleting customers. Most functions work on a
 * RecordEditor that the caller owns, reading and writing it through the small field helpers. The
 * save is the main path: it checks the record, derives fields in it, looks up the group's manager,
 * and then posts, with the surcharge rules and the new number applied by a callback just before
 * the post. It can return early to ask about the manager copy, so the caller may have to run it
 * twice on the same record. Database answers are three-valued, and an unread one is kept apart
 * from a "no" throughout.
 */
#include "people/logic/customer_record.h"

#include "core/codes/code_tables.h"
#include "core/company/balances.h"
#include "core/db/query.h"
#include "core/db/read_once_more.h"
#include "core/db/tables/customer_tables.h"
#include "core/db/write_action.h"
#include "core/lookups/customer_lookups.h"
#include "core/text/text_helpers.h"

namespace drav {

namespace {

using C = QCustomer;

// Trimmed, so a field that holds only blanks counts as empty in the checks below.
QString FieldText(const RecordEditor &r, const ColumnDef &c) { return r.text(kCustomerPart, c).trimmed(); }
// QVariant::toInt gives 0 for a null or non-numeric value, so an unset number and a stored 0 look
// the same to the callers.
int Int(const RecordEditor &r, const ColumnDef &c) { return r.value(kCustomerPart, c).toInt(); }
void SetField(RecordEditor &r, const ColumnDef &c, const QVariant &v) { r.setValue(kCustomerPart, c, v); }

// Starts from a fresh result, so notices and a manager number gathered earlier in the save are not
// carried into a refusal.
CustomerSaveResult Stop(const QString &message, CustomerField focus) {
  CustomerSaveResult r;
  r.outcome = SaveOutcome::refused(message);
  r.focus = focus;
  return r;
}

// A check or the number request could not read: the save stops as an outage.
CustomerSaveResult UnreadCustomerSave(CustomerSaveResult r = {}) {
  // The result is taken by value and kept apart from these two members, so what the save gathered
  // before the outage still reaches the caller.
  r.outcome = UnreadOutcome();
  r.unreachable = true;
  return r;
}

// A phone number in its dashed form; a blank one stays blank.
QString Phone(const QString &text) {
  // The test is on the digits, not on the text: input without a single digit, such as " - ", comes
  // back as "-" and is never passed to the formatter.
  const QString digits = OnlyDigits(text);
  return digits.isEmpty() ? text.trimmed() : FormatPhoneNo(digits);
}

// Derives the keys from the values the record holds at this moment. They don't follow later edits,
// so this has to run after the name, department, user and phone fields have their final form; keys
// of an older value would no longer fit the row.
void SetSearchKeys(RecordEditor &r) {
  const NameSearchKeys names = MakeNameSearchKeys(r.text(kCustomerPart, C::f_cust_nm));
  // The key arrays and the column arrays are matched by position: names[0] goes to f_cust_nm_1 and
  // names[8] to f_cust_nm_9. Keep the pointer lists in that order and the loop limits equal to
  // their lengths.
  const ColumnDef *nameKeys[] = {&C::f_cust_nm_1, &C::f_cust_nm_2, &C::f_cust_nm_3, &C::f_cust_nm_4, &C::f_cust_nm_5,
                                 &C::f_cust_nm_6, &C::f_cust_nm_7, &C::f_cust_nm_8, &C::f_cust_nm_9};
  for (int i = 0; i < 9; ++i) SetField(r, *nameKeys[i], names[i]);
  const PartSearchKeys parts = MakePartSearchKeys(r.text(kCustomerPart, C::f_cust_part));
  const ColumnDef *partKeys[] = {&C::f_cust_part_1, &C::f_cust_part_2, &C::f_cust_part_3, &C::f_cust_part_4};
  for (int i = 0; i < 4; ++i) SetField(r, *partKeys[i], parts[i]);
  SetField(r, C::f_cust_name_1, DropFirstChar(r.text(kCustomerPart, C::f_cust_name)));
  const PhoneSearchKeys tel = SplitPhoneSearchKeys(FieldText(r, C::f_cust_tel));
  SetField(r, C::f_cust_tel_1, tel.key1);
  SetField(r, C::f_cust_tel_2, tel.key2);
  const PhoneSearchKeys hp = SplitPhoneSearchKeys(FieldText(r, C::f_cust_hp));
  SetField(r, C::f_cust_hp_1, hp.key1);
  SetField(r, C::f_cust_hp_2, hp.key2);
}

}  // namespace

bool DeductionRegistered(int deductionCd) { return deductionCd == 1 || deductionCd == 2; }

QColor DeductionCaptionColor(int deductionCd) {
  return DeductionRegistered(deductionCd) ? QColor(Qt::blue) : QColor(0x80, 0x80, 0x80);
}

// The write-only flag is set on a copy, so QCustomer::def() keeps its own password column. The
// copy is a function-local static, built on the first call, and its address stays valid for the
// rest of the program, which MakeCustomerRecord relies on when it hands out a pointer to it.
const TableDef &CustomerRecordTable() {
  static const TableDef table = [] {
    TableDef t = QCustomer::def();
    t.columns[t.columnIndex(QCustomer::f_cust_PW.name)].writeOnly = true;
    return t;
  }();
  return table;
}

RecordEditor MakeCustomerRecord() { return RecordEditor({RecordPart{&CustomerRecordTable()}}); }

QVariantMap CustomerRecordKey(int custNo) { return {{QCustomer::f_cust_no.name, custNo}}; }

// The entry "AB|Shop|begins|payment=02|15" becomes companyKey "AB", text "Shop", beginsWith true,
// payment "02" and value 15. The keywords are matched without regard to case, while the company
// key and the text keep theirs. The order of the entries is kept, which matters because a later
// matching rule overwrites an earlier one.
QVector<DriverSurchargeRule> ParseDriverSurchargeRules(const QStringList &entries) {
  QVector<DriverSurchargeRule> rules;
  for (const QString &entry : entries) {
    const QStringList f = entry.split(QLatin1Char('|'));
    // split keeps empty parts, so an entry needs exactly four bars; a bar inside the name text
    // makes a sixth part and drops the entry.
    if (f.size() != 5) continue;
    DriverSurchargeRule rule;
    rule.companyKey = f[0].trimmed();
    rule.text = f[1].trimmed();
    const QString test = f[2].trimmed().toLower();
    if (test == QLatin1String("begins"))
      rule.beginsWith = true;
    else if (test != QLatin1String("contains"))
      continue;
    const QString condition = f[3].trimmed();
    const int eq = condition.indexOf(QLatin1Char('='));
    // Covers both a missing "=" (-1) and one with nothing before it (0).
    if (eq <= 0) continue;
    const QString kind = condition.left(eq).trimmed().toLower();
    const QString arg = condition.mid(eq + 1).trimmed();
    if (kind == QLatin1String("notarea"))
      rule.notAreaPrefix = arg;
    else if (kind == QLatin1String("payment"))
      rule.payment = arg;
    else
      continue;
    bool ok = false;
    rule.value = f[4].trimmed().toInt(&ok);
    // The empty argument must be refused: ApplyDriverSurcharge takes an empty notAreaPrefix as the
    // sign of a payment rule, so "notArea=" would turn into a test for a blank payment code.
    if (!ok || rule.companyKey.isEmpty() || rule.text.isEmpty() || arg.isEmpty()) continue;
    rules << rule;
  }
  return rules;
}

bool ApplyDriverSurcharge(const QVector<DriverSurchargeRule> &rules, RecordEditor &record) {
  // Company and branch numbers are joined, so a rule's key can be as wide or narrow as wanted: for
  // company "1234" and branch "01" the key is "123401", which both "1234" and "123401" match, the
  // second for that branch alone.
  const QString key = FieldText(record, C::f_com_no) + FieldText(record, C::f_coms_no);
  const QString name = record.text(kCustomerPart, C::f_cust_nm);
  bool applied = false;
  for (const DriverSurchargeRule &rule : rules) {
    if (!key.startsWith(rule.companyKey)) continue;
    if (rule.beginsWith ? !name.startsWith(rule.text) : !name.contains(rule.text)) continue;
    // The area prefix decides whenever it is set; the payment code is looked at only without one.
    // Exactly the first two characters of the dong code are compared, so the prefix has to be two
    // characters long: with "11", a code starting "1168" fails the condition and one starting "26"
    // meets it.
    const bool holds = !rule.notAreaPrefix.isEmpty() ? FieldText(record, C::f_s_point_cd).left(2) != rule.notAreaPrefix
                                                     : FieldText(record, C::F_payment_cd) == rule.payment;
    if (!holds) continue;
    SetField(record, C::f_DRV_add_rate, rule.value);
    applied = true;
  }
  return applied;
}

// Serves both as the list of what CloneValues takes and as the filter for what NewCustomerValues
// accepts. The customer's number, ID and password are not in it, so a clone can't bring them into
// a new record.
const QStringList &CloneColumns() {
  static const QStringList columns = {
      C::f_group_cd.name,  C::f_group_level.name, C::f_groups_cd.name, C::f_group_code.name, C::f_cust_nm.name,
      C::f_cust_part.name, C::f_cust_tel.name,    C::f_s_point.name,   C::f_s_point_cd.name, C::f_pic_pos.name,
      C::f_address.name,   C::f_addr_ext.name,    C::f_spec.name,      C::f_lat.name,        C::f_lon.name};
  return columns;
}

QVariantMap CloneValues(const RecordEditor &record) {
  QVariantMap values;
  const TableDef &def = CustomerRecordTable();
  for (const QString &c : CloneColumns())
    values.insert(c, record.value(kCustomerPart, def.columns[def.columnIndex(c)]));
  return values;
}

QVariantMap NewCustomerValues(const NewCustomerContext &ctx) {
  // The same text as customer_list::kNeverOrdered; the two have to stay equal for the list to
  // recognise a customer without orders.
  QVariantMap v{{C::f_last_ord_date.name, QStringLiteral("2008-01-01")}};
  // The clone goes in before the fixed values because insert replaces an existing key: the
  // company, branch, date and codes set below win over anything copied.
  for (auto it = ctx.clone.cbegin(); it != ctx.clone.cend(); ++it)
    if (CloneColumns().contains(it.key())) v.insert(it.key(), it.value());
  v.insert(C::f_grp_no.name, ctx.grpNo);
  v.insert(C::f_com_no.name, ctx.comNo);
  v.insert(C::f_coms_no.name, ctx.comsNo);
  v.insert(C::f_in_date.name, ctx.today);
  v.insert(C::F_cust_grade.name, QStringLiteral("02"));
  v.insert(C::F_payment_cd.name, QStringLiteral("00"));
  v.insert(C::F_jangbu_cd.name, QStringLiteral("03"));
  v.insert(C::F_int_YN.name, QStringLiteral("00"));
  v.insert(C::f_status.name, QStringLiteral("00"));
  // Only placeholders: SaveCustomerRecord writes both SMS fields from the boxes in its input
  // before the post.
  v.insert(C::f_SMS_B_YN.name, QString());
  v.insert(C::F_SMS_YN.name, QString());
  if (ctx.twoWayRate) v.insert(C::F_IIway_rate.name, kTwoWayRateDefault);
  return v;
}

// Each round asks the procedure for a number and then looks whether a customer already holds it.
// Only a held number leads to another round; a failure, a number below kFirstCustNo or a free
// number ends the loop.
CustNoRequest RequestNewCustNo(DbConnection &db) {
  CustNoRequest out;
  const QString label = QStringLiteral("GetNewCustNo");
  for (int i = 0; i < kCustNoTries; ++i) {
    qint64 number = 0;
    // Copies the failure kind out of the lambda, so that a lost connection can be told from a
    // refused request after ReadOnceMore has given up.
    DbFailure failed = DbFailure::None;
    const bool answered = ReadOnceMore([&](DbFailure &failure) {
      DbQuery q(db, label);
      bool row = false;
      if (!ReadFirstRow(q, q.dialect().procedureCall(QStringLiteral("svr_get_new_custno"), 0), {}, failure, row)) {
        failed = failure;
        return false;
      }
      // Read through text, so a blank-padded number converts as well. Without a row, or with text
      // that is no number, the value is 0.
      if (row) number = q.value(QStringLiteral("no")).toString().trimmed().toLongLong();
      return true;
    });
    if (!answered) {
      out.unreachable = failed == DbFailure::Connection;
      return out;
    }
    if (number < kFirstCustNo) return out;  // no number handed out: asking again gives none either
    const CheckAnswer held =
        AskForRow(db, label, QStringLiteral("SELECT f_cust_no FROM q_customer WHERE f_cust_no = ?"), {number});
    if (held == CheckAnswer::Unread) {
      out.unreachable = true;
      return out;
    }
    if (held == CheckAnswer::No) {
      out.custNo = static_cast<int>(number);
      return out;
    }
  }
  // Every try gave a number that was held. custNo stays 0 and unreachable false, so the save
  // reports an ordinary failure and not an outage.
  return out;
}

CheckAnswer IsGroupManager(DbConnection &db, const QString &comNo, const QString &comsNo, int custNo,
                           const QString &groupCode) {
  if (groupCode.trimmed().isEmpty()) return CheckAnswer::No;
  return AskForRow(db, QStringLiteral("IsGroupMaster"),
                   db.dialect().procedureCall(QStringLiteral("svr_Chk_Grp_Mst2"), 4),
                   {comNo, comsNo, custNo, groupCode.trimmed()});
}

CheckAnswer IsCustIdTaken(DbConnection &db, const QString &custId, const QString &comNo, const QString &comsNo,
                          int ownCustNo) {
  if (custId.trimmed().isEmpty()) return CheckAnswer::No;
  const Dialect d = db.dialect();
  // ownCustNo keeps a customer's own row from counting as a duplicate; the save passes 0 for a new
  // record, which has no number yet. The row limit is placed at both the head and the tail of the
  // statement, as the dialect supplies it.
  return AskForRow(db, QStringLiteral("IsCustIdFree"),
                   QStringLiteral("SELECT %1f_cust_id FROM q_customer%2"
                                  " WHERE f_com_no = ? AND f_coms_no = ? AND f_cust_id = ? AND f_cust_no <> ?%3")
                       .arg(d.top(1), d.noLock(), d.limit(1)),
                   {comNo, comsNo, custId, ownCustNo});
}

// Asks twice: first for a group row with an existing manager, then, if there is none, whether the
// group exists at all, to tell NoManager from NoGroup. `found` starts as Failed, so the early
// returns on an unread answer need not set it.
GroupManagerLookup LookupGroupManager(DbConnection &db, const QString &comNo, const QString &comsNo, int groupCd,
                                      int level, int groupsCd) {
  GroupManagerLookup out;
  QString condition = QStringLiteral("g.f_group_cd = ?");
  QVariantList values{comNo, comsNo, groupCd};
  // Each added condition appends its value at the same time, because the placeholders are bound by
  // position. Family 12, level 2, number 3 binds comNo, comsNo, 12, 2, 3; level 0 stops after the
  // 12, whatever the number is.
  if (level != 0) {
    condition += QStringLiteral(" AND g.f_group_level = ?");
    values << level;
    if (groupsCd != 1) {
      condition += QStringLiteral(" AND g.f_groups_cd = ?");
      values << groupsCd;
    }
  }
  const QString label = QStringLiteral("frm_DRAV_S6.LookupGroupManager");
  const Dialect d = db.dialect();
  // The EXISTS part passes over groups whose f_mst_no belongs to no customer of the branch, so the
  // first row by group code is one with a usable manager. %2 stands twice and arg fills both.
  const QString sql = QStringLiteral(
                          "SELECT %1g.f_mst_no FROM q_group g%2 WHERE g.f_com_no = ? AND g.f_coms_no = ? AND %3"
                          " AND EXISTS (SELECT 1 FROM q_customer c%2 WHERE c.f_com_no = g.f_com_no"
                          " AND c.f_coms_no = g.f_coms_no AND c.f_cust_no = g.f_mst_no)"
                          " ORDER BY g.f_group_code%4")
                          .arg(d.top(1), d.noLock(), condition, d.limit(1));
  int manager = 0;
  const CheckAnswer managed =
      AskForRow(db, label, sql, values, [&manager](const DbQuery &q) { manager = q.toInt(QGroup::f_mst_no.name); });
  if (managed == CheckAnswer::Unread) return out;
  if (managed == CheckAnswer::Yes) {
    out.found = GroupManagerFound::Manager;
    out.custNo = manager;
    return out;
  }
  // Looks at family and level only, and at the level even when it is 0. The number is left out, so
  // a level that has some group gives NoManager, with which the save goes on, while NoGroup stops
  // it.
  const CheckAnswer group =
      AskForRow(db, label,
                QStringLiteral("SELECT %1f_group_code FROM q_group%2 WHERE f_com_no = ? AND f_coms_no = ?"
                               " AND f_group_cd = ? AND f_group_level = ?%3")
                    .arg(d.top(1), d.noLock(), d.limit(1)),
                {comNo, comsNo, groupCd, level});
  if (group == CheckAnswer::Unread) return out;
  out.found = group == CheckAnswer::Yes ? GroupManagerFound::NoManager : GroupManagerFound::NoGroup;
  return out;
}

// The checks run before anything is changed, but from step 6 on the fields are written into the
// open record even if the save then stops. After askManagerCopy the caller comes back with the
// answer and all steps run again on that record, so a step added here must bear being repeated.
CustomerSaveResult SaveCustomerRecord(DbConnection &db, RecordEditor &record, const CustomerSaveInput &in) {
  if (!record.editing()) return Stop(QString(), CustomerField::None);
  const bool isNew = record.state() == RecordState::Insert;
  const QString comNo = FieldText(record, C::f_com_no);
  const QString comsNo = FieldText(record, C::f_coms_no);
  // 1-5: the checks.
  const QString id = FieldText(record, C::f_cust_ID);
  // A new customer may leave the ID blank, since its number becomes the ID just before the post.
  if (!isNew && id.isEmpty()) return Stop(kCustomerNoIdText, CustomerField::Id);
  const CheckAnswer idTaken = IsCustIdTaken(db, id, comNo, comsNo, isNew ? 0 : Int(record, C::f_cust_no));
  if (idTaken == CheckAnswer::Unread) return UnreadCustomerSave();
  if (idTaken == CheckAnswer::Yes) return Stop(kCustomerIdTakenText, CustomerField::Id);
  // Family numbers below 10 don't go with a group code. The same limit decides at step 9 whether a
  // manager is looked up, so the two tests have to change together.
  if (!FieldText(record, C::f_group_code).isEmpty() && Int(record, C::f_group_cd) < 10)
    return Stop(kCustomerBadGroupText, CustomerField::GroupCode);
  if (FieldText(record, C::f_cust_nm).isEmpty()) return Stop(kCustomerNoNameText, CustomerField::Name);
  if (FieldText(record, C::f_s_point_cd).isEmpty()) return Stop(kCustomerNoDongText, CustomerField::BaseDong);

  CustomerSaveResult result;
  // 6: moved to another family: the root of it until a group of the family is picked.
  if (FieldText(record, C::f_group_cd) != in.familyAtStart.trimmed()) {
    SetField(record, C::f_group_level, 0);
    SetField(record, C::f_groups_cd, 0);
  }
  // The phones in their dashed form first, so that their search keys are those of the stored form.
  for (const ColumnDef *c : {&C::f_cust_tel, &C::f_cust_fax, &C::f_cust_hp}) {
    const QString formatted = Phone(record.text(kCustomerPart, *c));
    if (formatted != record.text(kCustomerPart, *c)) SetField(record, *c, formatted);
  }
  // 7-8: search keys and SMS flags.
  SetSearchKeys(record);
  // Two flags in one text, pickup first: pickup ticked and dispatch not gives "10".
  SetField(record, C::f_SMS_B_YN,
           QString(in.smsPickup ? QLatin1Char('1') : QLatin1Char('0')) +
               (in.smsDispatch ? QLatin1Char('1') : QLatin1Char('0')));
  SetField(record, C::F_SMS_YN, in.smsFinish ? QStringLiteral("01") : QStringLiteral("00"));
  SetField(record, C::f_MunseoSubal, in.docDispatch ? QStringLiteral("01") : QStringLiteral("00"));
  SetField(record, C::f_e_cust_sms, in.smsArrival ? QStringLiteral("01") : QStringLiteral("00"));
  // 9: the group's manager.
  const int groupCd = Int(record, C::f_group_cd);
  if (groupCd > 9) {
    const GroupManagerLookup m =
        LookupGroupManager(db, comNo, comsNo, groupCd, Int(record, C::f_group_level), Int(record, C::f_groups_cd));
    switch (m.found) {
      case GroupManagerFound::Failed: return UnreadCustomerSave(result);
      case GroupManagerFound::NoGroup: return Stop(kCustomerNoGroupText, CustomerField::GroupCode);
      case GroupManagerFound::NoManager: result.notices << kCustomerNoManagerText; break;
      case GroupManagerFound::Manager:
        result.managerNo = m.custNo;
        // A customer who manages the group itself has nothing to copy and is not asked.
        if (m.custNo != Int(record, C::f_cust_no)) {
          if (!in.managerCopyAnswered) {
            result.askManagerCopy = true;
            result.outcome = SaveOutcome::refused(QString());
            return result;
          }
          // A failing copy leaves the record as it was; the save goes on.
          if (in.managerCopyYes) CopyFromGroupManager(db, record, m.custNo, in.copyCaptions);
        }
        break;
    }
  }
  // Left untouched when nothing was typed: the password column is write-only, so the record has no
  // stored value to show or write back.
  if (!in.typedPassword.trimmed().isEmpty()) SetField(record, C::f_cust_PW, in.typedPassword.trimmed());
  // 10: the post, with its own steps first.
  bool defaultGiven = false;
  bool numberUnread = false;
  // Runs as part of record.save, after the manager copy, so the surcharge rules see the values
  // that will be posted. The number is requested here and not earlier, so a save stopped by a
  // check uses none up. The two flags above are captured by reference to carry what happened out
  // of the callback.
  const auto beforePost = [&](RecordEditor &r) -> SaveOutcome {
    ApplyDriverSurcharge(in.surchargeRules, r);
    if (!isNew) return SaveOutcome::saved();
    const CustNoRequest number = RequestNewCustNo(db);
    if (number.custNo < 1) {
      numberUnread = number.unreachable;
      return numberUnread ? UnreadOutcome() : SaveOutcome{SaveResult::Failed, ErrorMessage(7, false)};
    }
    SetField(r, C::f_cust_no, number.custNo);
    SetField(r, C::f_cust_ID, QString::number(number.custNo));
    if (r.text(kCustomerPart, C::f_cust_PW).trimmed().isEmpty()) {
      SetField(r, C::f_cust_PW, in.defaultPassword);
      // An empty default sets nothing worth telling, so no notice is added for it.
      defaultGiven = !in.defaultPassword.isEmpty();
    }
    return SaveOutcome::saved();
  };
  const SaveOutcome posted = record.save(db, QStringLiteral("frm_DRAV_S6.ADOQuery4"), beforePost);
  // The failed number request also comes back through `posted`, but only this path sets the
  // unreachable flag that the window goes by.
  if (numberUnread) return UnreadCustomerSave(result);
  result.custNo = Int(record, C::f_cust_no);
  result.outcome = posted;
  // A failed post of a new customer shows the standard failure (its number goes with the try: the
  // next save asks for another); a changed customer was changed elsewhere or could not be written.
  // A database that did not answer is said as such (the save is read back the next time).
  if (!posted.ok()) {
    if (posted.result != SaveResult::Unreachable)
      result.outcome.message = isNew ? ErrorMessage(7, false) : kCustomerChangedText;
  } else if (defaultGiven)
    result.notices << QStringLiteral("비밀번호를 '") + in.defaultPassword + QStringLiteral("'으로 자동 부여했습니다.");
  return SaidAsOutage(result);
}

QString CustomerDeleteRefusal(DbConnection &db, const QString &comNo, const QString &comsNo, int custNo,
                              const QString &groupCode, bool &read) {
  read = true;
  const QString label = QStringLiteral("frm_DRAV_S6.DeleteCheck");
  const Dialect d = db.dialect();
  // An unread check gives an empty text just like a passed one, so `read` has to be tested after
  // each call before the empty text may be taken as "no objection".
  const auto refusal = [&read](CheckAnswer answer, const QString &text) {
    if (answer == CheckAnswer::Unread) read = false;
    return answer == CheckAnswer::Yes ? text : QString();
  };
  const QString manager = refusal(IsGroupManager(db, comNo, comsNo, custNo, groupCode), kCustomerManagerDeleteText);
  if (!read || !manager.isEmpty()) return manager;
  for (int kind : {kOlderOrders, kCurrentOrders}) {
    // The statement has no blanks around %2; the table text put there has to bring its own.
    const QString orders = refusal(AskForRow(db, label,
                                             QStringLiteral("SELECT %1f_no FROM%2WHERE f_cust_no = ?%3")
                                                 .arg(d.top(1), ProcessTableName(kind, true, d), d.limit(1)),
                                             {custNo}),
                                   kCustomerOrdersDeleteText);
    if (!read || !orders.isEmpty()) return orders;
  }
  return QString();
}

bool DeleteCustomer(DbConnection &db, int custNo) {
  const QString label = QStringLiteral("frm_DRAV_S6.DeleteCustomer");
  // The statements are chained with &&, so the first failure skips the rest. The contacts'
  // references are cleared before the customer's row goes. If that row is already gone, `deleted`
  // is 0 and the action counts as failed although each statement ran.
  const WriteResult r = RunWriteAction(
      db, label,
      [custNo](WriteTransaction &t) {
        int deleted = 0;
        return t.exec(QStringLiteral("DELETE FROM q_tel_h WHERE f_cust_no = ?"), {custNo}) &&
               t.exec(QStringLiteral("UPDATE q_customer SET f_c_cust_no = 0 WHERE f_c_cust_no = ?"), {custNo}) &&
               t.exec(QStringLiteral("DELETE FROM q_customer WHERE f_cust_no = ?"), {custNo}, &deleted) && deleted == 1;
      },
      [custNo, label](DbConnection &c) {
        // Settles the outcome by looking at the data: no row left means the delete took effect, a
        // remaining row means it did not, and a failed look leaves it unknown.
        DbQuery q(c, label);
        if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM q_customer WHERE f_cust_no = ?"), {custNo}) || !q.next())
          return ReadBack::Unknown;
        return q.toInt(QStringLiteral("n")) == 0 ? ReadBack::Applied : ReadBack::NotApplied;
      });
  return r.applied();
}

void SetCustomerSearchKeys(RecordEditor &record) { SetSearchKeys(record); }

QString CustomerPhoneText(const QString &text) { return Phone(text); }

}  // namespace drav
