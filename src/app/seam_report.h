#pragma once
// What the program still lacks once every subsystem is wired: the services not installed, the
// hook slots still empty and the windows that are not registered or only stand in. Written to the
// log at start, so that a missing piece is seen rather than silently skipped.
#include <QList>
#include <QString>
#include <QStringList>

namespace drav {

struct MissingSeam {
  QString name;     // "Services().workspace", "FrameHooks().runContactSearch", "Tfrm_DRAV2_User"
  QString kind;     // "service", "slot", "window", "stand-in"
  QString purpose;  // what it is for
};

// Everything not installed now, in a fixed order.
QList<MissingSeam> MissingSeams();
// The names alone.
QStringList MissingSeamNames();
// Writes one line per missing piece to the log (qInfo), under "Not installed:".
void ReportMissingSeams();

}  // namespace drav
