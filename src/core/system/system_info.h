#pragma once
// What the program asks of the operating system for the rest of the code: the system information
// the login records for support, the processor brand, the program's version, the computer name,
// dropping pending keyboard and mouse input, and waiting until the order board is idle.
// Main thread only.
#include <QByteArray>
#include <QString>

namespace drav {

struct TSystemInfo {
  QString ComputerName;  // up to 15 characters
  QString VersionText;   // "major.minor (build.extra)"
  QString PlatformName;  // see PlatformNameOf; on Linux the kernel type
  int PlatformId = kPlatformIdNone;
  qint64 TotalPhysicalKb = 0;

  // Platform ids 0, 1 and 2 are the three Windows families; a system outside them has none.
  static constexpr int kPlatformIdNone = -1;
};

// Fills SystemInfo and returns a copy. Values that cannot be read stay empty or 0.
TSystemInfo CollectSystemInfo();
// Stores the computer name in SystemInfo and returns it.
QString ReadComputerName();

// The processor's brand text (up to 48 characters); empty when the processor has no brand leaves.
QString GetCpuBrand();
// The program's version as "major.minor.release.build", from the application's version (the
// build's own version when the application sets none); missing parts read 0.
QString GetExeVersion();

// Drop the keys (or mouse moves, clicks and wheel turns) that are waiting to be handled, so that
// what the user typed or clicked during a long operation does not act afterwards.
void FlushKeyMessages();
void FlushMouseMessages();

// Whether a debugger traces this process (the sibling programs are not started and the program
// does not update itself then).
bool DebuggerAttached();

// Waits for BoardBusy to clear, handling pending events between waits of 10 ms: true as soon as it
// is clear, false after the 12th wait.
bool WaitBoardIdle();

// The rules behind the routines above.
// The computer name from the host name: its first label, at most 15 characters.
QString ComputerNameFromHost(const QString &hostName);
// "Windows 3.1", "Windows 95", "Windows NT" for ids 0, 1, 2; "???" for any other.
QString PlatformNameOf(int platformId);
// "%d.%d (%d.%s)" from a kernel release such as "6.1.0-18-amd64" -> "6.1 (0.18-amd64)"; the
// build number keeps its low 16 bits.
QString VersionTextFromRelease(const QString &release);
// The brand from the 48 bytes of the extended leaves 0x80000002..4, up to the first zero byte;
// empty when the highest extended leaf is not above 0x80000003 or fewer bytes are given.
QString CpuBrandFromLeaves(quint32 highestExtendedLeaf, const QByteArray &leaves);
// "%d.%d.%d.%d" from a dotted version text; parts that are missing or not numbers read 0.
QString FormatVersion(const QString &version);

}  // namespace drav
