/*
 * Logs each piece MissingAtStart returns as one unquoted line; an empty list logs nothing.
 */
#include "app/seam_report.h"

#include "app/missing_at_start.h"

#include <QDebug>

namespace drav {

void ReportMissingSeams() {
  for (const MissingPiece &m : MissingAtStart())
    qInfo().noquote() << QStringLiteral("Not installed: %1 (%2): %3").arg(m.name, m.kind, m.purpose);
}

}  // namespace drav
