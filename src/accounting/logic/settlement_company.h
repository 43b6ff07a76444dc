#pragma once
// What the settlement window shows of the company it works for: the company's label with its
// telephone, and the work groups of the member-company ledger with the company's own selected.
#include "core/db/connection.h"
#include "core/types/records.h"

#include <QList>
#include <QString>

#include <utility>

namespace drav {

// The company's label, followed by two blanks and its telephone when it has one.
QString SettlementCompanyLabel(const TCom_Info &company);

// The active work groups (q_work_group) as number and name (trimmed), by number; empty on a
// database error.
QList<std::pair<int, QString>> ReadWorkGroups(DbConnection &db);

// The place of the work group `grpNo` among the groups; -1 when it is not among them.
int WorkGroupIndexOf(const QList<std::pair<int, QString>> &groups, int grpNo);

}  // namespace drav
