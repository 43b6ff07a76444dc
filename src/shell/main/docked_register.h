#pragma once
// A register shown docked in the main window's work area tells whether one of its records is being
// edited or added, so that nothing closes it with that work unsaved: the launcher and a register's
// own window-mode switch ask first and, while one is editing, close nothing.
#include <QString>
#include <QStringList>

namespace drav {

class DockedRegister {
 public:
  virtual ~DockedRegister() = default;
  virtual bool recordEditing() const = 0;
};

inline const QString kDockedRegisterEditingText =
    QStringLiteral("현재 수정 상태입니다.\r\r작업을 취소하거나 저장한 후 선택하십시오.");

class MainWorkspace;
// Closes the windows of these classes docked in the work area through their own close and frees
// them. While one of them (a DockedRegister) is editing a record, shows the editing message and
// closes nothing. False when nothing was closed for that reason or a window refused to close.
bool CloseDockedWindows(MainWorkspace &workspace, const QStringList &classes);

}  // namespace drav
