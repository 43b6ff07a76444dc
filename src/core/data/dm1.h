#pragma once
// The reference-data module: the association's settings row, the code lists of q_common, the
// vehicle sub-codes and the banks, read once at start into in-memory tables that combo boxes and
// grids use as lookup lists. Changes take effect at the next start.
#include "core/db/connection.h"
#include "core/db/tables/reference_tables.h"
#include "platform/mem_table.h"

#include <QList>
#include <map>
#include <memory>

namespace drav {

class TDRAV2_m_DM1 {
 public:
  // The q_common categories held as lookup lists.
  static const QList<int> kCodeCategories;

  TDRAV2_m_DM1();
  TDRAV2_m_DM1(const TDRAV2_m_DM1 &) = delete;
  TDRAV2_m_DM1 &operator=(const TDRAV2_m_DM1 &) = delete;

  // Connects and reads everything; errors leave the affected table empty (the settings row: one
  // row of empty fields). Runs only when the main module connected.
  void DataModuleCreate();

  // The lookup list of a code category (columns f_sub_cd, F_sub_notice), or nullptr for a category
  // that is not held (ClientDataSet_01, ClientDataSet_02 ... of the original module).
  MemTable *CodeDataSet(int category) const;

  DbConnection DRAVDB_1{QStringLiteral("DRAVDB_1")};
  MemTable ClientDataSet_InitVal_0000;  // one row: every column of the association's q_init_val row
  MemTable ClientDataSet_Car02{{QCarCodeInfo::f_car_sub_cd.name, QStringLiteral("F_car_name")}};
  MemTable ClientDataSet_Car06{{QCarCodeInfo::f_car_sub_cd.name, QStringLiteral("F_car_name")}};
  MemTable ClientDataSet_Bank{{QStringLiteral("f_bank_cd"), QStringLiteral("f_bank_nm")}};

 private:
  void readInitVal();
  void readCodes();
  void readCars();
  void readBanks();

  std::map<int, std::unique_ptr<MemTable>> codeSets_;
};

// Command time-out of the reference connection, in seconds.
constexpr int kReferenceCommandTimeoutSeconds = 600;

}  // namespace drav
