/*
 * Loads reference data over a connection of its own into in-memory lookup tables. The constructor
 * creates one table for each held code category, and later loads clear and refill those same
 * tables, so pointers handed out by CodeDataSet stay valid as long as the module lives. The reads
 * are independent: when one fails, the following ones still run.
 */
#include "core/data/dm1.h"

#include "core/db/query.h"
#include "core/db/tables/reference_tables.h"

namespace drav {

const QList<int> TDRAV2_m_DM1::kCodeCategories = {1,  2,  3,  5,  8,  9,  13, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                                  27, 30, 34, 35, 36, 38, 39, 40, 41, 46, 47, 49, 50, 51, 60, 61};

TDRAV2_m_DM1::TDRAV2_m_DM1() {
  for (int c : kCodeCategories)
    codeSets_[c] = std::make_unique<MemTable>(QStringList{QCommon::f_sub_cd.name, QStringLiteral("F_sub_notice")});
}

MemTable *TDRAV2_m_DM1::CodeDataSet(int category) const {
  auto it = codeSets_.find(category);
  return it == codeSets_.end() ? nullptr : it->second.get();
}

void TDRAV2_m_DM1::DataModuleCreate() {
  SetDBConnection(0, DRAVDB_1);
  DRAVDB_1.setCommandTimeout(kReferenceCommandTimeoutSeconds);
  ClientDataSet_InitVal_0000.setColumns({});
  // Emptied before the reads, because these append rows; a repeated call would otherwise double
  // the lists.
  for (auto &[c, set] : codeSets_) set->clear();
  ClientDataSet_Car02.clear();
  ClientDataSet_Car06.clear();
  ClientDataSet_Bank.clear();
  readInitVal();
  readCodes();
  readCars();
  readBanks();
}

void TDRAV2_m_DM1::readInitVal() {
  DbQuery q(DRAVDB_1, QStringLiteral("TDRAV2_m_DM1.InitVal_0000"));
  const bool ok = q.exec(
      QStringLiteral("SELECT * FROM q_init_val%1 WHERE f_com_no = ? AND f_coms_no = ?").arg(q.dialect().noLock()),
      {QStringLiteral("0000"), QStringLiteral("000")});
  // The columns come from the SELECT * result, so a column added to q_init_val appears in the
  // table without a change here.
  if (ok) ClientDataSet_InitVal_0000.setColumns(q.fieldNames());
  // The row is there even when the read failed: its fields are then empty.
  const int row = ClientDataSet_InitVal_0000.appendRow();
  if (ok && q.next()) {
    for (const QString &f : q.fieldNames()) ClientDataSet_InitVal_0000.setValue(row, f, q.value(f));
  }
}

void TDRAV2_m_DM1::readCodes() {
  DbQuery q(DRAVDB_1, QStringLiteral("TDRAV2_m_DM1.Common"));
  // The rows of different categories arrive mixed, as f_order sorts first. Each row is appended to
  // its own category's table, so within a list the f_order sequence is kept.
  if (!q.exec(QStringLiteral("SELECT f_cat_cd, f_sub_cd, f_sub_notice FROM q_common%1"
                             " ORDER BY f_order, f_cat_cd, f_sub_cd")
                  .arg(q.dialect().noLock())))
    return;
  while (q.next()) {
    bool isNumber = false;
    // The category is stored as text, and both "02" and "2" lead to category 2. Text that is not a
    // number and categories outside kCodeCategories are skipped.
    const int category = q.str(QCommon::f_cat_cd.name).trimmed().toInt(&isNumber);
    MemTable *set = isNumber ? CodeDataSet(category) : nullptr;
    if (!set) continue;
    set->appendRow({q.str(QCommon::f_sub_cd.name), q.str(QCommon::f_sub_notice.name)});
  }
}

void TDRAV2_m_DM1::readCars() {
  {
    // The enclosing block ends this query object before the next one is created on the same
    // connection.
    DbQuery q(DRAVDB_1, QStringLiteral("TDRAV2_m_DM1.Car02"));
    if (q.exec(QStringLiteral("SELECT f_car_sub_cd, f_car_name FROM q_car_code_info%1"
                              " WHERE f_car_cd = ? ORDER BY f_car_sub_cd")
                   .arg(q.dialect().noLock()),
               {QStringLiteral("02")})) {
      while (q.next())
        ClientDataSet_Car02.appendRow({q.str(QCarCodeInfo::f_car_sub_cd.name), q.str(QCarCodeInfo::f_car_name.name)});
    }
  }
  DbQuery q(DRAVDB_1, QStringLiteral("TDRAV2_m_DM1.Car06"));
  // The two names are joined under an alias, so the row below reads F_car_name rather than the
  // catalogue column. CONCAT treats a null part as empty text, where a joining operator could make
  // the whole name null.
  if (q.exec(QStringLiteral("SELECT f_car_sub_cd, CONCAT(f_car_name, f_car_sub_name) AS F_car_name"
                            " FROM q_car_code_info%1 WHERE f_car_cd = ? ORDER BY f_car_sub_cd")
                 .arg(q.dialect().noLock()),
             {QStringLiteral("06")})) {
    while (q.next())
      ClientDataSet_Car06.appendRow({q.str(QCarCodeInfo::f_car_sub_cd.name), q.str(QStringLiteral("F_car_name"))});
  }
}

void TDRAV2_m_DM1::readBanks() {
  DbQuery q(DRAVDB_1, QStringLiteral("TDRAV2_m_DM1.Bank"));
  // No order is requested, so the banks stand in whatever order the server returns them.
  if (!q.exec(QStringLiteral("SELECT f_bank_cd, f_bank_nm FROM q_bank_code%1").arg(q.dialect().noLock()))) return;
  while (q.next())
    ClientDataSet_Bank.appendRow({q.str(QStringLiteral("f_bank_cd")), q.str(QStringLiteral("f_bank_nm"))});
}

}  // namespace drav
