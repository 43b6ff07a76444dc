#pragma once
// The fixed fees between camps (q_camp_cost, one row per ordered pair of camp names, for all
// companies alike): a camp exists while it has a row as f_camp_key. The first camp gets the row
// (name, '', 0); every later one a row to and a row from each existing camp, fee 0. Deleting a
// camp removes its own rows; the others' rows towards it stay until a camp of that name is added
// again. Every value travels bound.
#include "core/db/connection.h"
#include "core/db/list_query.h"

#include <QString>
#include <QStringList>

namespace drav {

// The camp names (distinct f_camp_key, ordered); ok false when the read failed (the names read so
// far are returned).
QStringList LoadCampNames(DbConnection &db, bool *ok = nullptr);

// The fee rows of one camp: f_camp_key, f_camp_to, f_camp_cost.
ListStatement CampCostsStatement(const QString &camp, const Dialect &dialect);

enum class CampAddResult { Added, Blank, Exists, Failed };
// Adds the camp `name` (trimmed for the checks, stored as typed) beside the camps `known` (the
// selector's items): a blank name or a known one writes nothing. A failing insert of one pair is
// skipped.
CampAddResult AddCampRows(DbConnection &db, const QString &name, const QStringList &known);
// The message of a refused or failed add (empty for Added and Blank).
QString CampAddMessage(CampAddResult result);

// Deletes the camp's own rows; false when the statement failed.
bool DeleteCampRows(DbConnection &db, const QString &camp);
// Writes the fee of one pair; false when the statement failed.
bool SaveCampCost(DbConnection &db, const QString &from, const QString &to, qint64 cost);

}  // namespace drav
