#pragma once
// The plain records the whole client passes around.
#include "core/types/fixed_string.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace drav {

// One database connection profile. Every part is held in the stored-value encoding
// (EncodeStr) and decoded only when a connection is built.
struct TDBRec {
  QString Server;
  QString Port;
  QString Catalog;
  QString User;
  QString Password;
};

}  // namespace drav
