#include "core/db/tables/call_tables.h"

namespace drav {

const TableDef &QCidDnis::def() {
  static const TableDef table{
      .table = QStringLiteral("q_cid_dnis"),
      .columns = {f_idx, f_call_grp_no, f_call_com_no, f_call_coms_no, f_com_no, f_coms_no, f_com_nm, f_dnis_num, f_com_telnum},
      .keys = {QStringLiteral("f_idx")},
      .identity = QStringLiteral("f_idx"),
  };
  return table;
}

}  // namespace drav
