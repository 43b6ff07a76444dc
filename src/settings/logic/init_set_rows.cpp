/*
 * Handles a company's settings row: it checks and converts its values, creates it when absent, and
 * saves it together with two flags kept on the company record. LoadSettings reads the row and,
 * when the read finds none without reporting an error, has CreateSettingsRow build one from a
 * template chosen by the company's role, then reads again. SaveSettingsRow runs the checks, stores
 * the row and then writes the flags. RunCopyProcedure is a separate call that SaveSettingsRow does
 * not make, and CreateMissingRows adds bare rows for listed companies. Nothing changeable is kept
 * here between calls: the connection, editor and company come from the caller.
 */
#include "settings/logic/init_set_rows.h"

#include "core/clock.h"
#include "core/company/balances.h"
#include "core/company/company_env.h"
#include "core/db/query.h"
#include "core/db/tables/company_tables.h"
#include "core/db/tables/reference_tables.h"
#include "core/db/write_action.h"

#include <QRegularExpression>

namespace drav {

namespace {

const QString kAssociationKey = QStringLiteral("0000000");

// Flags are stored as text: only "01", after trimming, is on; null, empty and "00" all read as
// off.
bool yes(const QVariant &v) { return v.toString().trimmed() == QLatin1String("01"); }

}  // namespace

QString ColourHex(const QColor &colour) {
  // The .2 precision pads each part to two lower-case hex digits: red 255, green 128, blue 0 gives
  // "ff8000".
  return QString::asprintf("%.2x%.2x%.2x", colour.red(), colour.green(), colour.blue());
}

bool IsBareSoundName(const QString &name) {
  const QString n = name.trimmed();
  // Two dots in a row are refused anywhere in the name, so "a..b.wav" fails as well as "..".
  if (n.isEmpty() || n == QLatin1String(".") || n.contains(QLatin1String(".."))) return false;
  return !n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char('\\')) && !n.contains(QLatin1Char(':'));
}

QString DispatchSmsSample(const QString &companyLabel) {
  return QStringLiteral(
             "[%1]\n고객님의 오더가 배차되었습니다.\n기사: 홍길동 (010-1234-5678)\n출발: 서울 중구 을지로\n도착: 서울 "
             "강남구 역삼동")
      .arg(companyLabel.trimmed());
}

bool IsHourMinute(const QString &text) {
  static const QRegularExpression hm(QStringLiteral("^[0-9]{2}:[0-9]{2}$"));
  return hm.match(text.trimmed()).hasMatch();
}

// Changes the caller's vector in place and returns the seventh share. With 10, 20, 30, 120, -5, 5
// the fourth and fifth become 0, the sum is 65 and the result 35. Six shares adding up to more
// than 100 give a negative result: 50 and 60 with four zeros return -10.
int GradeShareRest(QVector<int> &sixShares) {
  int sum = 0;
  for (int &s : sixShares) {
    if (s < 0 || s > 100) s = 0;
    sum += s;
  }
  return 100 - sum;
}

QStringList BanCodes(const QString &list) {
  QStringList codes;
  for (const QString &part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString code = part.trimmed();
    // SkipEmptyParts drops parts of no length; this test also drops blanks, so "1001, ,3002,"
    // gives two codes.
    if (!code.isEmpty()) codes << code;
  }
  return codes;
}

// A slot outside the list removes nothing, and blank slots vanish in passing: "1001", "", "3002"
// without slot 0 gives "3002".
QString BanListWithoutSlot(const QStringList &slotCodes, int slot) {
  QStringList rest;
  for (int i = 0; i < slotCodes.size(); ++i)
    if (i != slot && !slotCodes[i].trimmed().isEmpty()) rest << slotCodes[i].trimmed();
  return rest.join(QLatin1Char(','));
}

QString BanAddRefusal(const QStringList &slotCodes) { return slotCodes.size() >= 5 ? kBanFullText : QString(); }

// Changes `list` only when it returns Added. Full is tested before Listed, so a code already
// present in a full list is reported as Full. Adding " 3002 " to "1001" gives "1001,3002".
BanAdd AddBanCode(const QStringList &slotCodes, const QString &code, QString &list) {
  if (slotCodes.size() >= 5) return BanAdd::Full;
  if (slotCodes.contains(code.trimmed())) return BanAdd::Listed;
  list = list.trimmed();
  list += (list.isEmpty() ? QString() : QStringLiteral(",")) + code.trimmed();
  return BanAdd::Added;
}

QVector<QPair<QString, QString>> LoadDistricts(DbConnection &db, const QString &regionCode) {
  using A = QAddCode1;
  QVector<QPair<QString, QString>> rows;
  // Without this test the pattern would be a bare "%" and match the districts of every region.
  if (regionCode.trimmed().isEmpty()) return rows;
  DbQuery q(db, QStringLiteral("AreaPicker"));
  if (!q.exec(QStringLiteral("SELECT %1, %2 FROM %3%4 WHERE %5 ORDER BY %2")
                  .arg(A::f_add_code.name, A::f_add_gugun.name, A::def().table, q.dialect().noLock(),
                       q.dialect().like(A::f_add_code.name)),
              {Dialect::likeLiteral(regionCode.trimmed()) + QLatin1Char('%')}))
    return rows;
  while (q.next()) rows.push_back({q.str(A::f_add_code.name).trimmed(), q.str(A::f_add_gugun.name).trimmed()});
  // The loop also ends when reading breaks off, so a partial list is dropped rather than shown as
  // complete.
  if (!q.ok()) rows.clear();
  return rows;
}

RecordEditor InitSetRecord() { return RecordEditor({RecordPart{&QInitVal::def()}}); }

QVariantMap InitSetKey(const TCom_Info &company) {
  return {{QInitVal::f_com_no.name, company.f_com_no.str()}, {QInitVal::f_coms_no.name, company.f_coms_no.str()}};
}

// Picks the template by role: 0 has none, 1 takes the association's row, and other roles take
// their group manager's. A key left empty makes CreateSettingsRow start without a template.
QString SettingsTemplateKey(DbConnection &db, const TCom_Info &company) {
  if (company.ComRole == 0) return {};
  if (company.ComRole == 1) return kAssociationKey;
  QString key;
  GetGroupMasterCom(db, QString::number(company.f_grp_no), key);
  return key.trimmed();
}

const QStringList &CardPaymentColumns() {
  static const QStringList columns = {QInitVal::f_card_smilepay_id.name, QInitVal::f_card_riwon_ApiKey.name,
                                      QInitVal::f_card_spc_id.name,      QInitVal::f_card_app_com_no.name,
                                      QInitVal::f_card_app_coms_no.name, QInitVal::f_card_app_fee.name};
  return columns;
}

// The order matters, because insert replaces an earlier value: first the template's columns, then
// the blanked card columns, then the company's own keys and the time stamp. Placed earlier, the
// keys would be overwritten by the template company's numbers.
QVariantMap SettingsRowFromTemplate(const QVariantMap &templ, const TCom_Info &company) {
  QVariantMap row;
  for (const ColumnDef &c : QInitVal::def().columns) {
    // Copied by name: the template's row may hold its columns in another order.
    for (auto it = templ.cbegin(); it != templ.cend(); ++it)
      if (it.key().compare(c.name, Qt::CaseInsensitive) == 0 && !it.value().isNull()) {
        row.insert(c.name, it.value());
        break;
      }
  }
  for (const QString &card : CardPaymentColumns()) {
    // With no template there is nothing to blank, and the card columns stay out of the row
    // altogether.
    if (!templ.isEmpty())
      row.insert(card, card == QInitVal::f_card_app_fee.name ? QVariant(0) : QVariant(QStringLiteral("")));
  }
  row.insert(QInitVal::f_grp_no.name, company.f_grp_no);
  row.insert(QInitVal::f_com_no.name, company.f_com_no.str());
  row.insert(QInitVal::f_coms_no.name, company.f_coms_no.str());
  row.insert(QInitVal::f_update_date.name, Clock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
  return row;
}

// Failed is kept apart from Missing so that CreateMissingRows does not insert a row merely because
// the count could not be read.
RowRead HasSettingsRow(DbConnection &db, const QString &comNo, const QString &comsNo) {
  DbQuery q(db, QStringLiteral("HasSettingsRow"));
  if (!q.exec(QStringLiteral("SELECT COUNT(*) AS n FROM %1%2 WHERE %3 = ? AND %4 = ?")
                  .arg(QInitVal::def().table, q.dialect().noLock(), QInitVal::f_com_no.name, QInitVal::f_coms_no.name),
              {comNo, comsNo}) ||
      !q.next())
    return RowRead::Failed;
  return q.toInt(QStringLiteral("n")) > 0 ? RowRead::Found : RowRead::Missing;
}

QVariantMap OpenTemplateRow(DbConnection &db, const QString &key) {
  // The key is a four-character company number followed by a three-character branch number:
  // "1001100" splits into "1001" and "100". Any other length yields no template.
  if (key.size() != 7) return {};
  RecordEditor templ = InitSetRecord();
  if (!templ.read(db, QStringLiteral("OpenTemplateRow"),
                  {{QInitVal::f_com_no.name, key.left(4)}, {QInitVal::f_coms_no.name, key.mid(4, 3)}}) ||
      !templ.found())
    return {};
  QVariantMap values;
  for (const ColumnDef &c : QInitVal::def().columns) values.insert(c.name, templ.value(0, c));
  return values;
}

// A template that is absent or unreadable does not stop the creation; the row then carries just
// the keys and the time stamp.
bool CreateSettingsRow(DbConnection &db, const TCom_Info &company) {
  const QString key = SettingsTemplateKey(db, company);
  const QVariantMap templ = key.isEmpty() ? QVariantMap() : OpenTemplateRow(db, key);
  RecordEditor row = InitSetRecord();
  row.startInsert({SettingsRowFromTemplate(templ, company)});
  return row.save(db, QStringLiteral("CreateSettingsRow")).ok();
}

QString CompanyLabelOf(DbConnection &db, const QString &comNo, const QString &comsNo) {
  // A settings row without a fee-split company leaves this number blank, so no query is made for
  // it.
  if (comNo.trimmed().isEmpty()) return {};
  DbQuery q(db, QStringLiteral("FeeSplitCompany"));
  if (!q.exec(QStringLiteral("SELECT %1, %2 FROM %3%4 WHERE %5 = ? AND %6 = ?")
                  .arg(QCompany::f_com_nm.name, QCompany::f_coms_nm.name, QCompany::def().table, q.dialect().noLock(),
                       QCompany::f_com_no.name, QCompany::f_coms_no.name),
              {comNo.trimmed(), comsNo.trimmed()}) ||
      !q.next())
    return {};
  return q.str(QCompany::f_com_nm.name).trimmed() + QLatin1Char('-') + q.str(QCompany::f_coms_nm.name).trimmed();
}

InitSetLoaded LoadSettings(DbConnection &db, const TCom_Info &company, RecordEditor &row) {
  InitSetLoaded loaded;
  const QVariantMap key = InitSetKey(company);
  QString error;
  // The error text separates a failed read from a read that found no row; the next test depends on
  // it.
  bool found = row.read(db, QStringLiteral("LoadSettings"), key, &error) && row.found();
  // A row is made only when the read reported no error. After a failed read the row may well
  // exist, and a template must not be written in its place.
  if (!found && error.isEmpty()) {
    loaded.created = CreateSettingsRow(db, company);
    // Read again whatever the creation returned, so that `row` holds what the database has,
    // including a row stored by someone else in the meantime.
    found = row.read(db, QStringLiteral("LoadSettings"), key, &error) && row.found();
  }
  loaded.read = found;
  loaded.grpFeePay = IsGroupFeePay(db, company.f_com_no.str(), company.f_coms_no.str());
  DbQuery q(db, QStringLiteral("LoadSettings.round"));
  if (q.exec(QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 = ? AND %5 = ?")
                 .arg(QCompany::f_round_YN.name, QCompany::def().table, q.dialect().noLock(), QCompany::f_com_no.name,
                      QCompany::f_coms_no.name),
             {company.f_com_no.str(), company.f_coms_no.str()}) &&
      q.next())
    loaded.roundYN = yes(q.value(QCompany::f_round_YN.name));
  // The label's company numbers come from the settings row, so it is looked up only once that row
  // has been read.
  if (found)
    loaded.feeSplitLabel =
        CompanyLabelOf(db, row.text(0, QInitVal::f_fee_com_no), row.text(0, QInitVal::f_fee_coms_no));
  return loaded;
}

// Changes nothing itself: it returns the column and value pairs for the caller to apply. `row`
// must already hold the new value of `column`, because the conditions are read from it.
QVector<QPair<const ColumnDef *, QVariant>> InitSetFollowUps(const RecordEditor &row, const QString &column) {
  using I = QInitVal;
  const auto is = [&](const ColumnDef &c) { return column.compare(c.name, Qt::CaseInsensitive) == 0; };
  // Hides the file's own yes() and reads the flag from the row being edited.
  const auto yes = [&](const ColumnDef &c) { return row.text(0, c).trimmed() == QLatin1String("01"); };
  QVector<QPair<const ColumnDef *, QVariant>> set;
  if (is(I::f_callcenter_fee_recalcYN) && yes(I::f_callcenter_fee_recalcYN))
    set.append({&I::f_callcenter_fee_useYN, QStringLiteral("01")});
  if ((is(I::f_baecha_SMS_auto_YN) || is(I::f_finish_SMS_auto_YN)) && yes(I::f_CID_YN))
    set.append({&I::f_callstar, QStringLiteral("00")});
  return set;
}

// Each check applies only while its own switch is on. The shares are tested first, so a row
// failing both reports the share text.
QString InitSetSaveRefusal(const RecordEditor &row) {
  using I = QInitVal;
  if (yes(row.value(0, I::f_drv_delay_adjustYN))) {
    const ColumnDef *shares[] = {&I::f_drv_delay_PerCnt1, &I::f_drv_delay_PerCnt2, &I::f_drv_delay_PerCnt3,
                                 &I::f_drv_delay_PerCnt4, &I::f_drv_delay_PerCnt5, &I::f_drv_delay_PerCnt6,
                                 &I::f_drv_delay_PerCnt7};
    int sum = 0;
    // An empty or unreadable share counts as 0. Shares 10, 15, 20, 20, 15, 10, 10 make 100 and
    // pass; with a last share of 9 they make 99 and are refused.
    for (const ColumnDef *c : shares) sum += row.value(0, *c).toInt();
    if (sum != 100) return kShareSumText;
  }
  if (yes(row.value(0, I::f_drv_delay_recalcYN))) {
    const ColumnDef *amounts[] = {&I::f_drv_delay_Amt2, &I::f_drv_delay_Amt3, &I::f_drv_delay_Amt4,
                                  &I::f_drv_delay_Amt5, &I::f_drv_delay_Amt6, &I::f_drv_delay_Amt7};
    // Five comparisons cover the six neighbouring amounts. 700, 600, 500, 400, 300, 200 passes,
    // while two equal neighbours such as 700, 700 are refused.
    for (int i = 1; i < 6; ++i)
      if (!(row.value(0, *amounts[i - 1]).toLongLong() > row.value(0, *amounts[i]).toLongLong())) return kThresholdText;
  }
  return {};
}

InitSetSaved SaveSettingsRow(DbConnection &db, RecordEditor &row, const TCom_Info &company, const CompanyFlags &flags) {
  InitSetSaved saved;
  const QString refusal = InitSetSaveRefusal(row);
  if (!refusal.isEmpty()) {
    saved.outcome = SaveOutcome::refused(refusal);
    return saved;
  }
  // Stamped after the checks, so a refused row is left as the user edited it.
  row.setValue(0, QInitVal::f_update_date, Clock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
  saved.outcome = row.save(db, QStringLiteral("btn_saveClick"));
  // The company's flags are written only after the row is stored; a failed row save leaves them
  // untouched.
  if (!saved.outcome.ok()) return saved;
  // The company's two flags, as the boxes show them.
  const QString sql = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ? AND %5 = ?")
                          .arg(QCompany::def().table, QCompany::f_round_YN.name, QCompany::f_GRP_fee_pay_YN.name,
                               QCompany::f_com_no.name, QCompany::f_coms_no.name);
  const QVariantList values = {flags.roundYN ? QStringLiteral("01") : QStringLiteral("00"),
                               flags.grpFeePay ? QStringLiteral("01") : QStringLiteral("00"), company.f_com_no.str(),
                               company.f_coms_no.str()};
  // Setting the same values again changes nothing: an unknown outcome is simply written again.
  saved.flagsWritten = RunWriteAction(db, QStringLiteral("btn_saveClick.company"),
                                      [&](WriteTransaction &tx) { return tx.exec(sql, values); }, {})
                           .applied();
  return saved;
}

// The level is the company's role. Level 0 passes no parameters, levels 1 and 3 pass the company's
// own numbers, and other levels give an empty statement.
CopyCall CopyProcedureCall(int level, const QString &comNo, const QString &comsNo, const Dialect &dialect) {
  switch (level) {
    case 0: return {dialect.procedureCall(QStringLiteral("Init_Val_Copy_All_Batch"), 0), {}};
    case 1: return {dialect.procedureCall(QStringLiteral("Init_Val_Copy_Grp_Batch"), 2), {comNo, comsNo}};
    case 3: return {dialect.procedureCall(QStringLiteral("Init_Val_Copy_CallCenter_Batch"), 2), {comNo, comsNo}};
    default: return {};
  }
}

bool RunCopyProcedure(DbConnection &db, const TCom_Info &company) {
  const CopyCall call =
      CopyProcedureCall(company.ComRole, company.f_com_no.str(), company.f_coms_no.str(), db.dialect());
  // No procedure for this role counts as success, so the caller need not know which roles have
  // one.
  if (call.sql.isEmpty()) return true;
  // A copy run twice leaves the rows as once: an unknown outcome is run again.
  return RunWriteAction(db, QStringLiteral("Init_Val_Copy"),
                        [&](WriteTransaction &tx) { return tx.exec(call.sql, call.values); }, {})
      .applied();
}

MissingRowsDone CreateMissingRows(DbConnection &db, const TCom_Info &company, const std::atomic<bool> &stop,
                                  const std::function<void(const MissingRowsDone &)> &progress) {
  MissingRowsDone done;
  struct Key {
    int grpNo;
    QString comNo;
    QString comsNo;
  };
  QVector<Key> companies;
  {
    // The list is read into memory inside this block, so the query object is gone before the
    // checks and inserts below use the connection.
    DbQuery q(db, QStringLiteral("CreateMissingRows"));
    QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4%5 WHERE %6 = '01' AND %2 <> '0000'")
                      .arg(QCompany::f_grp_no.name, QCompany::f_com_no.name, QCompany::f_coms_no.name,
                           QCompany::def().table, q.dialect().noLock(), QCompany::f_stat.name);
    QVariantList values;
    // Role 0 lists the companies of all groups; other roles add a filter on their own group.
    if (company.ComRole != 0) {
      sql += QStringLiteral(" AND %1 = ?").arg(QCompany::f_grp_no.name);
      values << company.f_grp_no;
    }
    sql += QStringLiteral(" ORDER BY %1, %2, %3")
               .arg(QCompany::f_grp_no.name, QCompany::f_com_no.name, QCompany::f_coms_no.name);
    // Returning with `listed` still false tells a failed listing from one that found no companies,
    // which has `listed` true and a total of 0.
    if (!q.exec(sql, values)) return done;
    while (q.next())
      companies.push_back({q.toInt(QCompany::f_grp_no.name), q.str(QCompany::f_com_no.name).trimmed(),
                           q.str(QCompany::f_coms_no.name).trimmed()});
    if (!q.ok()) return done;
  }
  done.listed = true;
  done.total = static_cast<int>(companies.size());
  if (progress) progress(done);
  for (const Key &k : companies) {
    // Looked at before each company, so a stop lets the current one finish and leaves `done` below
    // `total`.
    if (stop.load()) break;
    // A company whose check failed gets no insert but still counts as done. Of three companies
    // that are missing, present and unreadable, done ends at 3 and created at 1 if the insert
    // succeeds.
    if (HasSettingsRow(db, k.comNo, k.comsNo) == RowRead::Missing) {
      const QString sql =
          QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
              .arg(QInitVal::def().table, QInitVal::f_grp_no.name, QInitVal::f_com_no.name, QInitVal::f_coms_no.name);
      const WriteResult r = RunWriteAction(
          db, QStringLiteral("CreateMissingRows.insert"),
          [&](WriteTransaction &tx) {
            return tx.exec(sql, {k.grpNo, k.comNo, k.comsNo});
          },
          [&k](DbConnection &c) {
            // Decides an insert whose outcome is unknown: a row now present counts as applied, and
            // a failed check stays unknown.
            const RowRead found = HasSettingsRow(c, k.comNo, k.comsNo);
            return found == RowRead::Failed ? ReadBack::Unknown
                                            : (found == RowRead::Found ? ReadBack::Applied : ReadBack::NotApplied);
          });
      // A row another window made meanwhile (its key taken) is no row of ours; any failure goes on.
      if (r.applied()) ++done.created;
    }
    ++done.done;
    if (progress) progress(done);
  }
  return done;
}

}  // namespace drav
