#pragma once
// What the program still lacks once every subsystem is wired, read from the pieces themselves: the
// services and hook slots still empty, the declared windows nobody registered and the windows
// registered only as stand-ins. The start-up report (app/seam_report.h) writes it to the log; the
// README's "What it does not do yet" names the same pieces, and a test holds the two together.
#include <QList>
#include <QString>
#include <QStringList>

namespace drav {

struct MissingPiece {
  QString name;     // "Services().workspace", "FrameHooks().getKmcOrderPicker", "Tfrm_DRAV2_EnvSetup"
  QString kind;     // "service", "slot", "window" (declared, nothing registered), "stand-in"
  QString purpose;  // what it is for; a stand-in's registered title
};

// Everything not installed now, in a fixed order: services, slots, then the windows in the order
// of DeclaredWindowClasses() followed by any other registered stand-in.
QList<MissingPiece> MissingAtStart();
// The names alone.
QStringList MissingAtStartNames();

// The class name of every window and frame the program declares: the typed openers' names
// (core/openers/), the order window's and the messenger's.
QStringList DeclaredWindowClasses();

}  // namespace drav
