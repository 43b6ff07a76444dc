/*
 * Turns the company list into the scope that queries use. FromCompanies derives the four key lists
 * in one pass, and extent later picks from them by the chosen entry and the own company's role.
 * The key lists are not updated when companies changes afterwards.
 */
#include "core/session/company_scope.h"

namespace drav {

CompanyScope CompanyScope::FromCompanies(const QVector<TCom_Info> &list, int index) {
  CompanyScope s;
  s.companies = list;
  s.viewIndex = index;
  s.membersLoaded = list.size() > 1;
  for (int i = 0; i < list.size(); ++i) {
    if (i == 1) continue;  // the "--전체--" entry is no company
    const TCom_Info &c = list[i];
    const QString key = c.ComKey.str();
    const bool transferred = c.ComRole == kRoleTransferred;
    s.allComKeys << key;
    if (!transferred) s.allComKeysNoTmp << key;
    // The own company at index 0 stays in the shown lists whatever its Shown flag says.
    if (i > 0 && !c.Shown) continue;
    s.shownKeys << key;
    if (!transferred) s.shownKeysNoTmp << key;
  }
  return s;
}

const TCom_Info *CompanyScope::viewed() const {
  if (allSelected()) return own();
  const TCom_Info *c = entry(viewIndex);
  return c ? c : own();
}

int CompanyScope::indexOf(const QString &comNo, const QString &comsNo) const {
  for (int i = 0; i < companies.size(); ++i) {
    if (i == 1) continue;
    const TCom_Info &c = companies[i];
    if (c.f_com_no == comNo && c.f_coms_no == comsNo) return i;
  }
  return -1;
}

bool CompanyScope::isMember(const QString &comNo, const QString &comsNo) const {
  // Keys are matched as both numbers joined without a separator.
  return allComKeys.contains(comNo + comsNo);
}

ScopeExtent CompanyScope::extent(TransferredMembers members) const {
  ScopeExtent e;
  if (!allSelected()) {
    if (const TCom_Info *c = viewed()) {
      e.groupNo = c->f_grp_no;
      e.keys = {c->ComKey.str()};
    }
    // With an empty company list this returns the Keys reach with no keys, not Everything.
    return e;
  }
  // own() cannot be null from here on, as allSelected() requires at least two entries.
  switch (ownRole()) {
    case kRoleSystem: e.reach = ScopeReach::Everything; return e;
    case kRoleGroupMaster:
      e.reach = ScopeReach::WorkGroup;
      e.groupNo = own()->f_grp_no;
      return e;
    default:
      e.groupNo = own()->f_grp_no;
      e.keys = members == TransferredMembers::Included ? allComKeys : allComKeysNoTmp;
      return e;
  }
}

}  // namespace drav
