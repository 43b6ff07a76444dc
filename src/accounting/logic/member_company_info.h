#pragma once
// The summary of a receiving member company that the driver ledger shows over its rows
// (" 접수사 요약 정보").
#include "core/db/connection.h"

#include <QString>

#include <optional>

namespace drav {

struct MemberCompanyInfo {
  QString name;  // company name "-" branch name, each trimmed
  QString area;
  QString boss;
  QString tel;
  QString fax;
  QString url;  // trimmed
  bool operator==(const MemberCompanyInfo &) const = default;
};

// The company's row; nullopt for an empty branch (trimmed), no row or a database error.
std::optional<MemberCompanyInfo> ReadMemberCompanyInfo(DbConnection &db, const QString &comNo, const QString &comsNo);

}  // namespace drav
