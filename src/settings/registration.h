#pragma once
// The windows of the company settings, registered once at start (src/app).
namespace drav {

class Settings;

void RegisterSettingsWindows();
// The fee tables' deployment settings: the developer workstation prefix ([Developer]
// WorkstationPrefix), which shows the order-pass switch and exempts from the registration hours.
void LoadFeeTableSettings(const Settings &settings);
// The member-company administration's deployment codes ([Companies] SharedAccountGroups,
// UnionMasterGroup, UnionGroups, PartnerLinkCompany).
void LoadMemberCompanySettings(const Settings &settings);

}  // namespace drav
