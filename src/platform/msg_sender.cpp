/*
 * Looks up the library's send functions once at construction and turns each send into one call
 * with UTF-8 texts. Without the library the pointers stay null, which is what the send methods
 * test.
 */
#include "platform/msg_sender.h"

#include <QByteArray>

namespace drav {

TMsgSender::TMsgSender(const QString &folder, const QString &fileName) : lib_(folder, fileName) {
  if (!lib_.isLoaded()) return;
  sms_ = lib_.resolve<DravSmsFn>("LGU_SMS_Sender");
  lms_ = lib_.resolve<DravLmsFn>("LGU_LMS_Sender");
  kakao_ = lib_.resolve<void *>("Kakao_Sender");
}

int TMsgSender::SendSms(const QString &message, const QString &receiver, const QString &sender) {
  if (!sms_) return 0;
  // Named variables keep the bytes alive until the call returns; constData() only points into
  // them.
  const QByteArray m = message.toUtf8(), r = receiver.toUtf8(), s = sender.toUtf8();
  return sms_(1, m.constData(), r.constData(), s.constData());
}

int TMsgSender::SendLms(const QString &subject, const QString &message, const QString &receiver,
                        const QString &sender) {
  if (!lms_) return 0;
  const QByteArray j = subject.toUtf8(), m = message.toUtf8(), r = receiver.toUtf8(), s = sender.toUtf8();
  return lms_(1, j.constData(), m.constData(), r.constData(), s.constData());
}

}  // namespace drav
