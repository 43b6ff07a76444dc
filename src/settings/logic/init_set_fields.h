#pragma once
// The company settings row (q_init_val) as the settings window "기본환경설정" shows it: each column
// of the catalogue's declaration with its tab, its group, its caption, what kind of control shows
// it and who may change it. The window builds its tabs from this table; the rules of who sees and
// changes what are plain functions of the logged-in company's level and the user's role.
#include "core/db/table_def.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

// Who may change a field once the tabs are unlocked (the association always may; another company
// only when its user is the representative, role "00").
enum class InitSetAccess {
  Anyone,           // every company whose user may edit ("(*)" groups and the like)
  ManagersEdit,     // shown to all, changed by the association and work-group managers only
  ManagersShow,     // shown to and changed by the association and work-group managers only
  AssociationEdit,  // shown to all, changed by the association only
  AssociationShow,  // shown to and changed by the association only
  ReadOnly,         // shown, never changed
  Carried,          // read and written with the row, no control
};

// The control a field is shown in.
enum class InitSetKind {
  YesNo,  // "00"/"01" from the yes/no codes (category 21)
  Flag,   // a numeric yes/no column: a check box writing 1 or 0
  Text,
  Number,
  Money,  // whole won with thousands separators
  Decimal,
  Colour,        // six lower-case hexadecimal digits, with a swatch and a colour button
  Sound,         // a WAV file name in media/, with a file button and a play button
  Area,          // a display area's name; its code column follows as AreaCode
  EmptyCarArea,  // an empty-vehicle district's name; its code column follows as AreaCode
  AreaCode,      // the code of the area before it: shown beside the name, set by its picker
  Time,          // "hh:mm"
  Check,         // a check box writing "01" or "00"
  Special,       // a control of its own (lists, arrows, the fee-split company, the ban lists)
  AutoShow,      // the internet orders' waiting kind (category 23)
  Carried,
};

struct InitSetField {
  const ColumnDef *column = nullptr;
  int tab = -1;  // 0..3; -1 carried without a control
  QString group;
  QString caption;
  InitSetAccess access = InitSetAccess::Anyone;
  InitSetKind kind = InitSetKind::Text;
};

// Every column of the settings row but its keys and stamp, in the order the window shows them.
const QVector<InitSetField> &InitSetFields();
// The field of a column (case-insensitive name); nullptr when the row has no such field.
const InitSetField *InitSetFieldOf(const QString &column);
// The captions of the four tabs.
const QStringList &InitSetTabCaptions();
// The groups of a tab in the order they appear.
QStringList InitSetGroups(int tab);

// A group of the row's fields kept in a panel of its own over its tab, opened by a button on the
// tab and closed by the panel's "확인" or "닫기" (the row keeps what was typed in it).
struct InitSetSubTable {
  QString group;                 // the fields' group (InitSetFields)
  QString caption;               // the caption before the opening button ("" none)
  QString button;                // the opening button's text
  bool toggles = false;          // the button closes the open panel as well
  bool associationOnly = false;  // shown to the association alone
  bool closedOnEdit = false;     // "수정" closes it
  bool nearTop = false;          // centred on its tab 40 pixels from the top (else in the middle)
};
// The sub-tables of the four tabs.
const QVector<InitSetSubTable> &InitSetSubTables();
// The sub-table of a group; nullptr when the group sits on its tab.
const InitSetSubTable *InitSetSubTableOf(const QString &group);
// Whether a company of the own level sees a sub-table and its button.
bool InitSetSubTableVisible(const InitSetSubTable &table, int ownLevel);

// Whether a field is shown to a company of the own level (0 association, 1 work-group manager,
// other levels below).
bool InitSetFieldVisible(const InitSetField &field, int ownLevel);
// Whether a field may be changed once the row is in edit: the tabs are unlocked for the
// association, and for another company only when the user's role is "00"; then the field's access
// decides.
bool InitSetFieldEditable(const InitSetField &field, int ownLevel, const QString &dutyCd);
// Whether "수정" unlocks the tabs at all.
bool InitSetTabsUnlock(int ownLevel, const QString &dutyCd);

}  // namespace drav
