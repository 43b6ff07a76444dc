#pragma once
// The start-up report of what the program still lacks (app/missing_at_start.h), written to the log
// once every subsystem is wired, so that a missing piece is seen rather than silently skipped.
namespace drav {

// Writes one line per missing piece to the log (qInfo), under "Not installed:".
void ReportMissingSeams();

}  // namespace drav
