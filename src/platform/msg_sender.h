#pragma once
// The message sender, a run-time library loaded from the program's folder (ProgramLibrary): short
// (SMS) and long (LMS) text messages to mobile phones. Entry points in run_time_abi.h. Without the
// library or an export, a send answers 0 (not sent).
#include "platform/program_library.h"
#include "platform/run_time_abi.h"

#include <QString>

namespace drav {

class TMsgSender {
 public:
  TMsgSender(const QString &folder, const QString &fileName);

  bool isLoaded() const { return lib_.isLoaded(); }
  const ProgramLibrary &library() const { return lib_; }

  // 1 when sent. Callers pass digits-only numbers and a message cut to the piece size.
  int SendSms(const QString &message, const QString &receiver, const QString &sender);
  int SendLms(const QString &subject, const QString &message, const QString &receiver, const QString &sender);

 private:
  ProgramLibrary lib_;
  DravSmsFn sms_ = nullptr;
  DravLmsFn lms_ = nullptr;
  void *kakao_ = nullptr;  // looked up, not called
};

}  // namespace drav
