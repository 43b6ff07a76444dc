#pragma once
// A fake run-time library copied into a program folder under the name the program looks for, and
// its scripting exports (fake_run_time_control.h) reached through the same loaded file.
//
//   FakeLibrary sender(QStringLiteral(DRAV2_FAKE_MSG_SENDER), App().ExeDir, kDefaultMsgSenderLibrary);
//   sender.setResult("SMS", 0);  ...  sender.log()  // {"SMS|1|0101234|0215885|text", ...}
#include <QFile>
#include <QLibrary>
#include <QString>
#include <QStringList>

namespace drav::test {

class FakeLibrary {
 public:
  FakeLibrary(const QString &built, const QString &folder, const QString &name)
      : copied_(
            QFile::copy(built, folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name)),
        lib_(folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name) {
    if (copied_ && lib_.load()) {
      setResult_ = reinterpret_cast<void (*)(const char *, int)>(lib_.resolve("FakeSetResult"));
      setText_ = reinterpret_cast<void (*)(const char *, const char *)>(lib_.resolve("FakeSetText"));
      log_ = reinterpret_cast<const char *(*)()>(lib_.resolve("FakeLog"));
      clear_ = reinterpret_cast<void (*)()>(lib_.resolve("FakeClear"));
      if (clear_) clear_();
    }
  }
  bool ready() const { return copied_ && setResult_ && setText_ && log_ && clear_; }
  void setResult(const char *op, int value) { setResult_(op, value); }
  void setText(const char *key, const QString &value) { setText_(key, value.toUtf8().constData()); }
  QStringList log() const { return QString::fromUtf8(log_()).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
  void clear() { clear_(); }

 private:
  bool copied_ = false;
  QLibrary lib_;
  void (*setResult_)(const char *, int) = nullptr;
  void (*setText_)(const char *, const char *) = nullptr;
  const char *(*log_)() = nullptr;
  void (*clear_)() = nullptr;
};

}  // namespace drav::test
