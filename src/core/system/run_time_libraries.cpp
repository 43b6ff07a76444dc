/*
 * Holds two library wrappers, made on first use, with the file names they are made from, and turns
 * result codes into texts for the user. Setting the names drops both wrappers, and so does an
 * application reset, which keeps the names. A reference from OpenOrderLib or MsgSenderLib is
 * therefore good only until the next of either.
 */
#include "core/system/run_time_libraries.h"

#include "core/app_context.h"
#include "core/settings.h"

#include <QLocale>

#include <memory>

namespace drav {

namespace {

struct Libraries {
  QString openOrderName = kDefaultOpenOrderLibrary;
  QString msgSenderName = kDefaultMsgSenderLibrary;
  std::unique_ptr<TOpenOrder> openOrder;
  std::unique_ptr<TMsgSender> msgSender;
};

Libraries &libraries() {
  static Libraries libs;
  // The static initialiser runs once, so the reset hook is registered a single time, on first use.
  static const bool resetRegistered = [] {
    // The names are the program's wiring and stay; the loaded instances belong to the run.
    OnAppReset([] {
      libs.openOrder.reset();
      libs.msgSender.reset();
    });
    return true;
  }();
  (void)resetRegistered;
  return libs;
}

}  // namespace

void LoadRunTimeLibraryNames(const Settings &settings) {
  SetRunTimeLibraryNames(settings.text(kKeyOpenOrderLibrary, kDefaultOpenOrderLibrary),
                         settings.text(kKeyMsgSenderLibrary, kDefaultMsgSenderLibrary));
}

void SetRunTimeLibraryNames(const QString &openOrder, const QString &msgSender) {
  Libraries &libs = libraries();
  libs.openOrderName = openOrder;
  libs.msgSenderName = msgSender;
  libs.openOrder.reset();
  libs.msgSender.reset();
}

TOpenOrder &OpenOrderLib() {
  Libraries &libs = libraries();
  if (!libs.openOrder) libs.openOrder = std::make_unique<TOpenOrder>(App().ExeDir, libs.openOrderName);
  return *libs.openOrder;
}

TMsgSender &MsgSenderLib() {
  Libraries &libs = libraries();
  if (!libs.msgSender) libs.msgSender = std::make_unique<TMsgSender>(App().ExeDir, libs.msgSenderName);
  return *libs.msgSender;
}

QString OrderPriceText(int result, int price, int expressPrice, const QString &rapidYN) {
  if (result != 1) return QStringLiteral("0");
  // With price 12000 and express price 15000, "01" shows 15,000 and another flag 12,000. The
  // English locale fixes the comma whatever the system's own is.
  const int shown = rapidYN.trimmed() == QLatin1String("01") ? expressPrice : price;
  return QLocale(QLocale::English).toString(shown);
}

QString PickerPerOrderMessage(int result, const QString &errorCode, const QString &errorMessage) {
  // These two results are settled first, so an error code that comes with them is ignored.
  if (result == kPickerForced) return {};
  if (result == kPickerOtherVehicle) return QStringLiteral("오더의 차종과 기사의 차종이 달라 배차할 수 없습니다.");
  const QString code = errorCode.trimmed();
  if (code.isEmpty()) return QStringLiteral("오더번호와 기사ID를 확인해 주세요.");
  if (code == QLatin1String("171003")) return QStringLiteral("의뢰인 전화번호가 없습니다.");
  // Both arguments go in with one call, so a "%1" inside the message stays plain text.
  return QStringLiteral("[%1] %2").arg(code, errorMessage.trimmed());
}

}  // namespace drav
