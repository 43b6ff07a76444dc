#pragma once
// Shared tables, declared once. The dialled numbers of a call centre.
// Each column with its type and length; the lengths are the limits of the edits bound to them.
#include "core/db/table_def.h"

namespace drav {

// A dialled number (DNIS) of a call centre and the member company it belongs to.
struct QCidDnis {
  static const TableDef &def();
  static inline const ColumnDef f_idx{.name = QStringLiteral("f_idx"), .type = ColumnType::Int};
  static inline const ColumnDef f_call_grp_no{.name = QStringLiteral("f_call_grp_no"), .type = ColumnType::Int};
  static inline const ColumnDef f_call_com_no{.name = QStringLiteral("f_call_com_no"), .maxLength = 4};
  static inline const ColumnDef f_call_coms_no{.name = QStringLiteral("f_call_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_com_no{.name = QStringLiteral("f_com_no"), .maxLength = 4};
  static inline const ColumnDef f_coms_no{.name = QStringLiteral("f_coms_no"), .maxLength = 3};
  static inline const ColumnDef f_com_nm{.name = QStringLiteral("f_com_nm"), .maxLength = 50};
  static inline const ColumnDef f_dnis_num{.name = QStringLiteral("f_dnis_num"), .maxLength = 15};
  static inline const ColumnDef f_com_telnum{.name = QStringLiteral("f_com_telnum"), .maxLength = 15};
};

}  // namespace drav
