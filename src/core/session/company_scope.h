#pragma once
// The companies a user sees and acts for, as one value: the company list of the login (own company,
// the "--전체--" entry, the member companies), the key lists queries are scoped with, and the entry
// chosen in the main window's company selector.
//
// It is made from the session at an entry point (AppContext::companyScope()) and handed to plain
// functions, which then never read the session themselves. Copying is cheap: the lists are shared
// until one copy changes.
//
// The role rule for "--전체--" lives here once: the system company reaches every company, a
// work-group master its work group, a call centre its member companies by their keys; one company
// chosen reaches that company alone.
#include "core/types/records.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

// Roles of TCom_Info::ComRole.
enum CompanyRole {
  kRoleAllEntry = -1,    // the "--전체--" entry
  kRoleSystem = 0,       // the association's own company "0000"/"000"
  kRoleGroupMaster = 1,  // master of a work group
  kRoleCallCentre = 3,   // call centre taking the calls of member companies
  kRoleMember = 4,       // member company
  kRoleTransferred = 5,  // member whose calls are temporarily transferred to the own company
};

// How far a choice in the company selector reaches.
enum class ScopeReach {
  Everything,  // no company condition
  WorkGroup,   // the companies of one work group (groupNo)
  Keys,        // the companies whose 7-character keys are listed
};

struct ScopeExtent {
  ScopeReach reach = ScopeReach::Keys;
  int groupNo = 0;
  QStringList keys;
  bool operator==(const ScopeExtent &) const = default;
};

// Which member lists a key scope takes.
enum class TransferredMembers {
  Included,  // AllComKeys: members whose calls are only temporarily transferred count too
  Left,      // AllComKeysNoTmp: they do not
};

struct CompanyScope {
  // Element 0 the own company, 1 the "--전체--" entry (when there are members), then the members.
  QVector<TCom_Info> companies;
  QStringList shownKeys;        // own company and the members in view
  QStringList shownKeysNoTmp;   // as shownKeys, without temporarily transferred members
  QStringList allComKeys;       // own company and every member
  QStringList allComKeysNoTmp;  // as allComKeys, without temporarily transferred members
  int viewIndex = 0;            // the entry chosen in the selector; 1 is "--전체--"
  bool membersLoaded = false;   // the member companies have been loaded into the list

  // A scope over these companies with its key lists derived from them as the company list does
  // (hidden members out of the shown lists, role 5 out of the NoTmp lists), `viewIndex` chosen.
  static CompanyScope FromCompanies(const QVector<TCom_Info> &companies, int viewIndex = 0);

  // The own company (element 0); nullptr before the login filled the list.
  const TCom_Info *own() const { return companies.isEmpty() ? nullptr : &companies.first(); }
  int ownRole() const { return companies.isEmpty() ? kRoleSystem : companies.first().ComRole; }
  // The entry at `index`; nullptr outside the list.
  const TCom_Info *entry(int index) const {
    return index >= 0 && index < companies.size() ? &companies[index] : nullptr;
  }
  // "--전체--" is chosen.
  bool allSelected() const { return viewIndex == 1 && companies.size() > 1; }
  // The company chosen; the own company while "--전체--" is chosen (or the index is out of range).
  const TCom_Info *viewed() const;

  // First index of the company in the list, element 1 ("--전체--") skipped; -1 when absent.
  int indexOf(const QString &comNo, const QString &comsNo) const;
  // Is the company the own company or one of its members (allComKeys)?
  bool isMember(const QString &comNo, const QString &comsNo) const;

  // What the chosen entry reaches. With "--전체--": the system company everything, a work-group
  // master its own work group, any other company the key list (with or without temporarily
  // transferred members). With one company chosen: that company's key.
  ScopeExtent extent(TransferredMembers members = TransferredMembers::Included) const;
};

}  // namespace drav
