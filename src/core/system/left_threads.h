#pragma once
// A worker thread whose owner went before it (a window closed while its request ran, a signal sent
// and forgotten): it ends within its own deadlines and deletes itself on the main thread. The
// threads so left are counted, so that whoever ends the process (a test, before its application
// object goes) can wait for them instead of cutting them off with their objects alive.

class QThread;

namespace drav {

// Main thread only. The thread deletes itself once it has finished.
void LeaveThread(QThread *thread);
// Waits, processing events, until every left thread has finished and been deleted, at most
// `boundMs`. True when none is left.
bool AwaitLeftThreads(int boundMs);

}  // namespace drav
