#include "shell/registration.h"

#include "core/ui/window_registry.h"
#include "shell/board/column_chooser_window.h"
#include "shell/messenger/chat_windows.h"
#include "ui/display_sign.h"

#include <functional>

namespace drav {

void RegisterShellWindows() {
  // "그리드 표시항목 설정", a new dialog per click; opened with the board's rebuild
  // (std::function<void()>), which it runs after a saved or reset layout.
  RegisterWindow({QStringLiteral("Tfrm_DRAV2_S1"), QStringLiteral("그리드 표시항목 설정"), WindowUse::PerUse,
                  [](QWidget *owner, const WindowArgs &args) -> QObject * {
                    const auto *rebuild = args.get<std::function<void()>>();
                    auto *w = new Tfrm_DRAV2_S1(owner, rebuild ? *rebuild : std::function<void()>());
                    w->show();
                    return w;
                  }});
  // The signature panel, made for its owner, which places it (hidden until signatures are shown).
  RegisterWindow({QStringLiteral("Tframe_DisplaySign"), QString(), WindowUse::Frame,
                  [](QWidget *owner, const WindowArgs &) -> QObject * { return new Tframe_DisplaySign(owner); }});
  // The messenger's contact and conversation windows.
  RegisterChatWindows();
}

}  // namespace drav
