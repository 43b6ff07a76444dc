#pragma once
// Code-table entries for tests that name codes without reading them from a database.
#include "core/codes/code_tables.h"

namespace drav::test {

inline void AddCode(CodeTable &codes, int category, const QString &code, const QString &name) {
  if (codes.size() <= category) codes.resize(category + 1);
  TCodeEntry e;
  e.Category = QString::number(category).rightJustified(2, QLatin1Char('0'));
  e.Code = code;
  e.Name = name;
  codes[category].append(e);
}

}  // namespace drav::test
