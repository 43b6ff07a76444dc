/*
 * Gathers facts about the machine and the program, and drains or waits on the event queue. The
 * text rules work on their arguments alone, and the functions that read the system feed them.
 * CollectSystemInfo and ReadComputerName also keep their results in App().SystemInfo. The flush
 * functions and WaitBoardIdle process events, so other handlers can run before they return.
 */
#include "core/system/system_info.h"
#include "core/app_context.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>
#include <QThread>

#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define DRAV_HAVE_CPUID 1
#endif

#ifndef DRAV2_VERSION
// Used when neither the build nor the application gives a version.
#define DRAV2_VERSION "0.0.0.0"
#endif

namespace drav {

QString ComputerNameFromHost(const QString &hostName) { return hostName.section(QLatin1Char('.'), 0, 0).left(15); }

QString PlatformNameOf(int platformId) {
  switch (platformId) {
    case 0: return QStringLiteral("Windows 3.1");
    case 1: return QStringLiteral("Windows 95");
    case 2: return QStringLiteral("Windows NT");
    default: return QStringLiteral("???");
  }
}

QString VersionTextFromRelease(const QString &release) {
  // The dotted numbers at the front are major, minor and build; what follows (without its
  // separator) stands where a service-pack text would.
  static const QRegularExpression head(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?(?:\\.\\d+)*[-+_.]?"));
  const QRegularExpressionMatch m = head.match(release);
  if (!m.hasMatch()) return {};
  const int major = m.captured(1).toInt();
  const int minor = m.captured(2).toInt();
  const int build = m.captured(3).toInt() & 0xFFFF;
  const QString extra = release.mid(m.capturedEnd(0));
  // The free text goes in last, so a "%1" in it is not taken for a placeholder.
  return QStringLiteral("%1.%2 (%3.%4)").arg(major).arg(minor).arg(build).arg(extra);
}

QString CpuBrandFromLeaves(quint32 highestExtendedLeaf, const QByteArray &leaves) {
  // Three leaves of 16 bytes make the 48, and the last of them is 0x80000004, hence the bound.
  if (highestExtendedLeaf <= 0x80000003u || leaves.size() < 48) return {};
  QByteArray brand = leaves.left(48);
  const qsizetype zero = brand.indexOf('\0');
  if (zero >= 0) brand.truncate(zero);
  return QString::fromLatin1(brand);
}

QString FormatVersion(const QString &version) {
  const QStringList parts = version.split(QLatin1Char('.'));
  int n[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4 && i < parts.size(); ++i) n[i] = parts.at(i).toInt();
  return QStringLiteral("%1.%2.%3.%4").arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]);
}

QString ReadComputerName() {
  App().SystemInfo.ComputerName = ComputerNameFromHost(QSysInfo::machineHostName());
  return App().SystemInfo.ComputerName;
}

TSystemInfo CollectSystemInfo() {
  App().SystemInfo.VersionText = VersionTextFromRelease(QSysInfo::kernelVersion());
  // Not one of the Windows families: the kernel's own name ("linux") stands for the platform.
  App().SystemInfo.PlatformId = TSystemInfo::kPlatformIdNone;
  App().SystemInfo.PlatformName = QSysInfo::kernelType();
  ReadComputerName();
  App().SystemInfo.TotalPhysicalKb = 0;
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGESIZE)
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // 4194304 pages of 4096 bytes give 16777216 KB. The cast makes the product 64 bits wide even
  // where long is narrower; a sysconf that fails returns -1 and leaves the 0.
  if (pages > 0 && pageSize > 0) App().SystemInfo.TotalPhysicalKb = static_cast<qint64>(pages) * pageSize / 1024;
#endif
  return App().SystemInfo;
}

QString GetCpuBrand() {
#ifdef DRAV_HAVE_CPUID
  // __get_cpuid_max also checks that the processor has the identification instruction at all.
  const unsigned highest = __get_cpuid_max(0x80000000u, nullptr);
  // Checked before the loop, which reads up to leaf 0x80000004. An unsupported instruction reports
  // 0 and ends here too.
  if (highest <= 0x80000003u) return {};
  QByteArray leaves;
  for (unsigned leaf = 0x80000002u; leaf <= 0x80000004u; ++leaf) {
    unsigned regs[4] = {0, 0, 0, 0};
    __cpuid(leaf, regs[0], regs[1], regs[2], regs[3]);
    // The four registers laid end to end, in this order, hold 16 characters of the text.
    leaves.append(reinterpret_cast<const char *>(regs), sizeof regs);
  }
  return CpuBrandFromLeaves(highest, leaves);
#else
  return {};
#endif
}

QString GetExeVersion() {
  const QString version = QCoreApplication::applicationVersion();
  return FormatVersion(version.isEmpty() ? QStringLiteral(DRAV2_VERSION) : version);
}

namespace {
// Swallows every event of one family while pending events are handled once.
class InputSwallower : public QObject {
 public:
  explicit InputSwallower(bool keys) : keys_(keys) {}

  // Returning true stops the event before its receiver sees it. Events outside both families pass,
  // so they are handled as usual during a flush.
  bool eventFilter(QObject *, QEvent *event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride: return keys_;
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel: return !keys_;
      default: return false;
    }
  }

 private:
  bool keys_;
};

void flushInput(bool keys) {
  QCoreApplication *app = QCoreApplication::instance();
  if (!app) return;
  InputSwallower swallower(keys);
  // On the application object the filter sees the events of all objects in the main thread. It
  // stays for this one pass only, so later input is handled normally.
  app->installEventFilter(&swallower);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  app->removeEventFilter(&swallower);
}
}  // namespace

void FlushKeyMessages() { flushInput(true); }
void FlushMouseMessages() { flushInput(false); }

bool WaitBoardIdle() {
  int waits = 0;
  while (App().BoardBusy) {
    QThread::msleep(10);
    // The count is tested before events are handled, so the 12th sleep ends the wait without
    // another look at BoardBusy: about 120 ms of sleep plus the time of 11 event passes.
    if (++waits == 12) return false;
    QCoreApplication::processEvents();
  }
  return true;
}

bool DebuggerAttached() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return false;
  // The kernel writes the tracing process's id on this line, 0 for none; mid(10) skips the label.
  for (const QByteArray &line : f.readAll().split('\n'))
    if (line.startsWith("TracerPid:")) return line.mid(10).trimmed() != "0";
  return false;
}

}  // namespace drav
