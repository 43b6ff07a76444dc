/*
 * Turns two sets of ticked areas, or a spreadsheet, into a work list of fee rows and writes that
 * list to the database row by row. The dongs read from the address tables feed both the area tree,
 * which depends on their code order, and the sheet loader, which looks up its routes in them.
 * Registration walks the work list and stores each outcome in the row's result, which decides what
 * a later run takes up again. The size limits and the time window are not tested by the generation
 * or the registration, so the caller has to ask them first.
 */
#include "settings/logic/std_fee_bulk.h"

#include "core/db/dialect.h"
#include "core/db/query.h"
#include "core/db/tables/reference_tables.h"
#include "core/db/write_action.h"
#include "core/import/spreadsheet_reader.h"
#include "core/pricing/std_fee.h"

#include <QLocale>

namespace drav {

// ---- areas ------------------------------------------------------------------------------------------------

bool IsPseudoDong(const QString &name) {
  static const QStringList names = {QStringLiteral("빠른픽업"),       QStringLiteral("친절배송"),
                                    QStringLiteral("상황실로"),       QStringLiteral("전화요망"),
                                    QStringLiteral("상황종료"),       QStringLiteral("안전퇴근"),
                                    QStringLiteral("사고목격하신분"), QStringLiteral("??")};
  return names.contains(name.trimmed());
}

QVector<FeeDong> ReadFeeDongs(DbConnection &db, bool &ok) {
  DbQuery q(db, QStringLiteral("요금생성 지역"));
  const Dialect &d = q.dialect();
  // The ORDER BY is needed by FeeAreaTree, which groups neighbouring dongs and would otherwise
  // open the same province or district twice.
  const QString sql =
      QStringLiteral("SELECT a.%1, b.%2, a.%3, a.%4, b.%5 FROM %6 a%7 JOIN %8 b%7 ON a.%1 = b.%9 ORDER BY a.%1, b.%2")
          .arg(QAddCode1::f_add_code.name, QAddCode2::f_add_dong_cd.name, QAddCode1::f_add_sido.name,
               QAddCode1::f_add_gugun.name, QAddCode2::f_add_dong.name, QAddCode1::def().table, d.noLock(),
               QAddCode2::def().table, QAddCode2::f_add_code.name);
  QVector<FeeDong> dongs;
  ok = q.exec(sql);
  while (ok && q.next()) {
    FeeDong f;
    // Both parts are trimmed before joining, because the tree cuts the code by position and
    // padding would shift the dong part.
    f.code = q.str(QAddCode1::f_add_code.name).trimmed() + q.str(QAddCode2::f_add_dong_cd.name).trimmed();
    f.province = q.str(QAddCode1::f_add_sido.name).trimmed();
    f.district = q.str(QAddCode1::f_add_gugun.name).trimmed();
    f.dong = q.str(QAddCode2::f_add_dong.name).trimmed();
    dongs << f;
  }
  // The loop also ends when a fetch fails, so the query is asked once more; a partial list is
  // dropped, not passed off as complete.
  ok = ok && q.ok();
  return ok ? dongs : QVector<FeeDong>{};
}

// The result points into `dongs` and is valid only while that vector lives unchanged. The district
// is not compared, so of equal names within a province the first in code order wins.
const FeeDong *FindFeeDong(const QVector<FeeDong> &dongs, const QString &province, const QString &dong) {
  const QString p = province.trimmed(), n = dong.trimmed();
  for (const FeeDong &d : dongs)
    if (d.dong == n && d.province == p) return &d;
  return nullptr;
}

FeeAreaTree::FeeAreaTree(const QVector<FeeDong> &dongs) {
  for (const FeeDong &f : dongs) {
    // Skipped before the nodes are made, so a district holding nothing but markers gets no node
    // and every district in the tree has at least one dong.
    if (IsPseudoDong(f.dong)) continue;
    // The code's prefixes are the node codes: "12345678" belongs to province "12" and district
    // "12345".
    const QString pc = f.code.left(2), dc = f.code.left(5);
    // Comparing with the last node alone is enough because the input is sorted by code.
    if (provinces_.isEmpty() || provinces_.last().code != pc) provinces_.append({pc, f.province, {}, 0, 0});
    Province &p = provinces_.last();
    if (p.districts.isEmpty() || p.districts.last().code != dc) p.districts.append({dc, f.district, {}, {}, 0});
    District &d = p.districts.last();
    d.dongs << f;
    d.ticked << false;
    ++p.dongCount;
    ++dongCount_;
  }
}

// Changes one tick together with the counts of its district, its province and the tree, so the
// three stay in step. The indexes must be valid; the toggles check them beforehand.
void FeeAreaTree::setDong(int p, int d, int n, bool on) {
  District &dist = provinces_[p].districts[d];
  // Without this return, ticking a partly ticked district would count its already ticked dongs
  // again.
  if (dist.ticked[n] == on) return;
  dist.ticked[n] = on;
  const int step = on ? 1 : -1;
  dist.tickedCount += step;
  provinces_[p].tickedCount += step;
  tickedCount_ += step;
}

void FeeAreaTree::toggleDong(int province, int district, int dong) {
  if (province < 0 || province >= provinces_.size()) return;
  auto &ds = provinces_[province].districts;
  if (district < 0 || district >= ds.size() || dong < 0 || dong >= ds[district].dongs.size()) return;
  setDong(province, district, dong, !ds[district].ticked[dong]);
}

void FeeAreaTree::toggleDistrict(int province, int district) {
  if (province < 0 || province >= provinces_.size()) return;
  const auto &ds = provinces_[province].districts;
  if (district < 0 || district >= ds.size()) return;
  // Decided once before the loop, since setDong changes tickedCount as it goes. With 3 of 5 ticked
  // the other two are added; with 5 of 5 all are cleared.
  const bool on = ds[district].tickedCount < ds[district].dongs.size();
  for (int n = 0; n < ds[district].dongs.size(); ++n) setDong(province, district, n, on);
}

// Resets the ticks and the counts of every level directly, so a count added to the tree later must
// be reset here too.
void FeeAreaTree::clear() {
  for (Province &p : provinces_) {
    p.tickedCount = 0;
    for (District &d : p.districts) {
      d.tickedCount = 0;
      d.ticked.fill(false);
    }
  }
  tickedCount_ = 0;
}

// The indexes are not checked and must name an existing district.
FeeAreaTree::Check FeeAreaTree::districtCheck(int province, int district) const {
  const District &d = provinces_[province].districts[district];
  if (d.tickedCount == 0) return Check::None;
  return d.tickedCount == d.dongs.size() ? Check::All : Check::Some;
}

// A district with 3 of 12 dongs ticked, in a tree with 20 ticked, gives "3/12  (20)". A dong node
// or an index out of range leaves the first two numbers at 0.
QString FeeAreaTree::nodeCountText(int province, int district, int dong) const {
  int ticked = 0, total = 0;
  if (province >= 0 && province < provinces_.size() && dong < 0) {
    const Province &p = provinces_[province];
    if (district < 0) {
      ticked = p.tickedCount;
      total = p.dongCount;
    } else if (district < p.districts.size()) {
      ticked = p.districts[district].tickedCount;
      total = int(p.districts[district].dongs.size());
    }
  }
  return QStringLiteral("%1/%2  (%3)").arg(ticked).arg(total).arg(tickedCount_);
}

QVector<FeeDong> FeeAreaTree::tickedDongs() const {
  QVector<FeeDong> out;
  for (const Province &p : provinces_)
    for (const District &d : p.districts)
      for (int n = 0; n < d.dongs.size(); ++n)
        if (d.ticked[n]) out << d.dongs[n];
  return out;
}

// ---- work list ------------------------------------------------------------------------------------------------

QStringList FeeAmountHeaders() {
  const QStringList classes = {QStringLiteral("오토"),   QStringLiteral("다마스"), QStringLiteral("승합밴"),
                               QStringLiteral("라보"),   QStringLiteral("1톤"),    QStringLiteral("지하철"),
                               QStringLiteral("1톤초과")};
  QStringList h;
  for (int g = 0; g < kStdFeeGrades; ++g)
    for (const QString &c : classes)
      h << (g == 0 ? c : QStringLiteral("%1(%2)").arg(c, QChar(QLatin1Char('A' + g - 1))));
  return h;
}

bool FeeAmountCellFree(int index) { return index == 2 || (index >= 6 * kStdFeeClasses + 1 && index < 49); }

// "1,200" gives 1200; an empty text, "12.5" or a number too large for int gives 0.
int FeeAmountOf(const QString &text) {
  bool ok = false;
  const int n = QString(text).remove(QLatin1Char(',')).trimmed().toInt(&ok);
  return ok ? n : 0;
}

// ---- generation -----------------------------------------------------------------------------------------------

qint64 FeePairCount(int origins, int destinations, FeeDirection direction) {
  // Widened before multiplying: 50,000 x 50,000 would overflow int, and the limit check needs the
  // true count.
  const qint64 n = qint64(origins) * destinations;
  return direction == FeeDirection::Both ? 2 * n : n;
}

// The limits themselves still pass: 20,000 pairs are accepted and 20,001 refused, and a list may
// grow to exactly 100,000 rows.
QString FeeGenerationRefusal(qint64 pairs, int listRows) {
  if (pairs <= 0) return QStringLiteral("생성 조건을 다시 확인해 주십시요");
  if (pairs > 20000) return QStringLiteral("한번에 20,000건 이상은 생성할 수 없습니다.");
  if (listRows + pairs > 100000) return QStringLiteral("총 100,000건 이상의 자료는 생성할 수 없습니다.");
  return {};
}

namespace {
// `stop` is asked after a full inner list, so an outer dong's rows are never left half made. False
// means stopped, even if that was after the last outer dong.
bool generatePass(const QVector<FeeDong> &outer, const QVector<FeeDong> &inner, const QStringList &amounts,
                  QVector<FeeWorkRow> &rows, const std::function<bool()> &stop) {
  for (const FeeDong &o : outer) {
    for (const FeeDong &i : inner) rows.append({o.area(), i.area(), QString(), amounts});
    if (stop && stop()) return false;
  }
  return true;
}
}  // namespace

void GenerateFeeRows(const QVector<FeeDong> &origins, const QVector<FeeDong> &destinations, FeeDirection direction,
                     const QStringList &amountTemplate, QVector<FeeWorkRow> &rows,
                     const std::function<bool()> &stopAfterOrigin) {
  QStringList amounts;
  // Missing or blank template fields become "0", so every generated row has exactly 49 amounts.
  for (int i = 0; i < 49; ++i) amounts << QString::number(FeeAmountOf(amountTemplate.value(i)));
  // The cast to int relies on the count having passed FeeGenerationRefusal.
  rows.reserve(rows.size() + int(FeePairCount(origins.size(), destinations.size(), direction)));
  if (direction == FeeDirection::Reverse) {
    generatePass(destinations, origins, amounts, rows, stopAfterOrigin);
    return;
  }
  // A stop during the forward pass also cancels the reverse one.
  if (!generatePass(origins, destinations, amounts, rows, stopAfterOrigin)) return;
  if (direction == FeeDirection::Both) generatePass(destinations, origins, amounts, rows, stopAfterOrigin);
}

// ---- fee sheet ------------------------------------------------------------------------------------------------

bool FeeSheetRow(const QStringList &cells, const QVector<FeeDong> &dongs, FeeWorkRow &row) {
  // value() gives an empty string for a missing cell, so a short row is simply looked up without
  // reading past its end.
  const FeeDong *from = FindFeeDong(dongs, cells.value(0), cells.value(1));
  const FeeDong *to = FindFeeDong(dongs, cells.value(2), cells.value(3));
  // Returns before `row` is touched, so a failed look-up leaves it as it was.
  if (!from || !to) return false;
  row.from = from->area();
  row.to = to->area();
  row.result.clear();
  row.amounts.clear();
  // The amounts start behind the four route cells, so amount 0 is in cell 4 and amount 48 in cell
  // 52.
  for (int i = 0; i < 49; ++i) row.amounts << QString::number(FeeAmountOf(cells.value(4 + i)));
  return true;
}

QString FeeSheetCountText(const FeeSheetCounts &c) { return QStringLiteral("Count : %1").arg(c.read); }
QString FeeSheetErrorText(const FeeSheetCounts &c) { return QStringLiteral("Error : %1").arg(c.errors); }

// The caller keeps `counts` and `headerSkipped` across the blocks of one sheet and resets them for
// a new one. The call that reaches the end returns false but may still have added rows, so these
// have to be shown as well.
bool LoadFeeSheetBlock(SpreadsheetReader &reader, const QVector<FeeDong> &dongs, QVector<FeeWorkRow> &rows,
                       FeeSheetCounts &counts, bool &headerSkipped, int blockRows) {
  if (reader.atEnd()) return false;
  const QList<QStringList> block = reader.nextRows(blockRows);
  for (const QStringList &cells : block) {
    if (!headerSkipped) {
      headerSkipped = true;
      continue;
    }
    FeeWorkRow row;
    if (FeeSheetRow(cells, dongs, row)) {
      rows << row;
      ++counts.read;
    } else {
      // A row whose route is not found is only counted; it does not enter the work list.
      ++counts.errors;
    }
  }
  return !reader.atEnd();
}

QString FeeSheetUnreadableText(const QString &reason) {
  return QStringLiteral("엑셀 파일을 읽을 수 없습니다.\r\r%1").arg(reason);
}

// ---- registration ---------------------------------------------------------------------------------------------

bool FeeRegistrationAllowed(int hhmm, bool developerWorkstation) {
  if ((hhmm >= 1800 && hhmm <= 2300) || (hhmm >= 20 && hhmm <= 400)) return true;
  // Stands before the workstation test so that the closing hours bind developers too: 2315 is
  // refused for everyone, while 1130 depends on the flag.
  if (hhmm > 2300 || hhmm < 20) return false;
  return developerWorkstation;
}

QString FeeTimeNoticeText() {
  return QStringLiteral(
      "원활한 관제 시스템의 작동을 위해\r\n대량의 데이타 저장작업은 업무시간 중에는\r\n허용하지 않습니다.\r\n데이타 "
      "생성 후 실제 DB로의 전송은\r\n오후 6시 이후 부터 오전 4시 까지만 가능하며\r\n오후 11시 부터 0시 20분까지는\r\n"
      "일일마감작업 관계로 저장이 불가능 합니다.");
}

QString FeeRegistrationQuestion(const QString &comNm, const QString &comsNm) {
  // Both names go into one arg() call, so a "%2" inside the first name is not taken for a
  // placeholder.
  return QStringLiteral(
             "작업대상 - %1%2\r\r임시테이블 자료를 DB로 입력 하시겠습니까?\r\r(이작업은 데이타의 양에 따라 많은 "
             "시간이 소요될수 있습니다)")
      .arg(comNm, comsNm);
}

QString FeeRegistrationNote() {
  return QStringLiteral(
      "작업 종료 후  처리결과를 확인 하십시요.\r\n저장에 실패한 건의 자료가 발생 시에는\r\n다시 [요금 등록]을 "
      "실행하면 실패한\r\n자료만 저장이 가능합니다.");
}

QString FeeCounterText(int n) { return QStringLiteral("%1건").arg(n); }

QString RegisterFeeRow(DbConnection &db, const FeeCompany &company, const FeeWorkRow &row, bool replace) {
  const QString label = QStringLiteral("요금 등록");
  const QStringList &columns = StdFee2AmountColumns();
  QStringList sets;
  QVariantList amounts;
  for (int i = 0; i < columns.size(); ++i) {
    // The same "column = ?" pieces serve the UPDATE, joined by commas, and the read-back, joined
    // by AND. The values must follow each statement: amounts then key for the first, key then
    // amounts for the second.
    sets << columns[i] + QStringLiteral(" = ?");
    amounts << FeeAmountOf(row.amounts.value(i));
  }
  const QVariantList key = {company.comNo, company.comsNo, row.from.code, row.to.code};
  const QString keyWhere = QStringLiteral("%1 = ? AND %2 = ? AND %3 = ? AND %4 = ?")
                               .arg(QStdFee2::f_com_no.name, QStdFee2::f_coms_no.name, QStdFee2::f_add_cd_from.name,
                                    QStdFee2::f_add_cd_to.name);
  const QString update =
      QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(QStdFee2::def().table, sets.join(QStringLiteral(", ")), keyWhere);
  // Finds the route only if it holds exactly these amounts, which shows whether the write arrived.
  const QString holding = QStringLiteral("SELECT 1 AS f_held FROM %1 WHERE %2 AND %3")
                              .arg(QStdFee2::def().table, keyWhere, sets.join(QStringLiteral(" AND ")));

  // Both flags are set inside the action and read after it, to tell a kept route from a failure.
  bool exists = false;
  bool answered = false;
  const WriteResult r = RunWriteAction(
      db, label,
      [&](WriteTransaction &t) {
        // Reset on entry, so the flag speaks for the latest run of this body.
        answered = false;
        const QVariant answer = t.scalar(t.dialect().procedureCall(QStringLiteral("svr_insert_fee_data"), 9),
                                         {company.grpNo, company.comNo, company.comsNo, row.from.code, row.to.code,
                                          row.from.area, row.from.dong, row.to.area, row.to.dong});
        if (t.failure() != DbFailure::None || !answer.isValid()) return false;
        answered = true;
        // The answer "Error" is read as "the route already exists", not as a failed call; a failed
        // call has returned above.
        exists = answer.toString().trimmed().compare(QLatin1String("Error"), Qt::CaseInsensitive) == 0;
        if (exists && !replace) return false;  // kept: nothing written
        int changed = 0;
        // Any number of changed rows other than one makes the action fail, so a route the
        // procedure did not really open is not reported as stored.
        return t.exec(update, amounts + key, &changed) && changed == 1;
      },
      [&](DbConnection &c) {
        DbQuery q(c, label);
        if (!q.exec(holding, key + amounts)) return ReadBack::Unknown;
        return q.next() ? ReadBack::Applied : ReadBack::NotApplied;
      },
      1);  // a row that fails stays "Fail" and is tried again by the next run
  if (r.applied()) return exists ? kFeeResultUpdate : kFeeResultOk;
  // "Dupl" needs a real answer from the procedure; if the call itself failed, `answered` is false
  // and the row becomes "Fail".
  if (r.outcome == WriteOutcome::NotApplied && answered && exists && !replace) return kFeeResultDupl;
  return kFeeResultFail;
}

FeeRegistrationCounts RunFeeRegistration(DbConnection &db, const FeeCompany &company, QVector<FeeWorkRow> &rows,
                                         bool replace, const std::atomic<bool> &stop,
                                         const std::function<void(int, const FeeRegistrationCounts &)> &progress) {
  FeeRegistrationCounts counts;
  for (int i = 0; i < rows.size(); ++i) {
    // Tested before each row, so a row under way is finished and the remaining ones keep their
    // result for the next run.
    if (stop.load()) break;
    FeeWorkRow &row = rows[i];
    // "OK", "Update" and "Dupl" rows are passed over without a progress call. A second run with
    // `replace` therefore does not reach "Dupl" rows unless their result is cleared first.
    if (!row.result.isEmpty() && row.result != kFeeResultFail) continue;
    row.result = RegisterFeeRow(db, company, row, replace);
    if (row.result == kFeeResultOk)
      ++counts.added;
    else if (row.result == kFeeResultUpdate)
      ++counts.updated;
    else if (row.result == kFeeResultDupl)
      ++counts.kept;
    else
      ++counts.failed;
    if (progress) progress(i, counts);
  }
  return counts;
}

// ---- look-up panel ----------------------------------------------------------------------------------------------

ListStatement FeeLookupStatement(const FeeCompany &company, const QString &fromPrefix, const QString &toPrefix,
                                 const Dialect &dialect) {
  // The prefixes match the tree's node codes: two characters select a province, five a district.
  return BaseFeeListStatement({company, fromPrefix, toPrefix, true}, dialect);
}

}  // namespace drav
