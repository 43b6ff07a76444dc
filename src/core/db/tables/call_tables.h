#pragma once
// Shared tables, declared once. The dialled numbers of a call centre.
// Each column with its type and length; the lengths are the limits of the edits bound to them.
#include "core/db/table_def.h"

namespace drav {

// A dialled number (DNIS) of a call centre and the member company it belongs to.
struct QCidDnis {
  static const TableDef &def();
  static const ColumnDef f_idx;
  static const ColumnDef f_call_grp_no;
  static const ColumnDef f_call_com_no;
  static const ColumnDef f_call_coms_no;
  static const ColumnDef f_com_no;
  static const ColumnDef f_coms_no;
  static const ColumnDef f_com_nm;
  static const ColumnDef f_dnis_num;
  static const ColumnDef f_com_telnum;
};

}  // namespace drav
