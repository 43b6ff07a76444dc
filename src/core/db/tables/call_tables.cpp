/*
 * Defines the nine columns of q_cid_dnis and the table that def() builds from them on its first
 * call and returns again on later ones.
 */
#include "core/db/tables/call_tables.h"

namespace drav {

const ColumnDef QCidDnis::f_idx{.name = QStringLiteral("f_idx"), .type = ColumnType::Int};
const ColumnDef QCidDnis::f_call_grp_no{.name = QStringLiteral("f_call_grp_no"), .type = ColumnType::Int};
const ColumnDef QCidDnis::f_call_com_no{.name = QStringLiteral("f_call_com_no"), .maxLength = 4};
const ColumnDef QCidDnis::f_call_coms_no{.name = QStringLiteral("f_call_coms_no"), .maxLength = 3};
const ColumnDef QCidDnis::f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
const ColumnDef QCidDnis::f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
const ColumnDef QCidDnis::f_com_nm{.name = QStringLiteral("f_com_nm"), .maxLength = 50};
// Limited by length, not typed as Int: a number that starts with 0 would lose it as an integer.
const ColumnDef QCidDnis::f_dnis_num{.name = QStringLiteral("f_dnis_num"), .maxLength = 15};
const ColumnDef QCidDnis::f_com_telnum{.name = QStringLiteral("f_com_telnum"), .maxLength = 15};

// Key and identity repeat the literal f_idx instead of reading f_idx.name, so a rename has to
// change them as well as the column.
const TableDef &QCidDnis::def() {
  static const TableDef table{
      .table = QStringLiteral("q_cid_dnis"),
      .columns = {f_idx, f_call_grp_no, f_call_com_no, f_call_coms_no, f_com_no, f_coms_no, f_com_nm, f_dnis_num,
                  f_com_telnum},
      .keys = {QStringLiteral("f_idx")},
      .identity = QStringLiteral("f_idx"),
  };
  return table;
}

}  // namespace drav
