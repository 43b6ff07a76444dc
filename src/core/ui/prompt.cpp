#include "core/ui/prompt.h"
#include "core/ui/prompt_escape.h"

#include <QDebug>

namespace drav {
namespace {

const char *kindName(PromptKind kind) {
  switch (kind) {
    case PromptKind::Information: return "information";
    case PromptKind::Warning: return "warning";
    case PromptKind::Error: return "error";
    case PromptKind::YesNo: return "yes/no";
    case PromptKind::YesNoCancel: return "yes/no/cancel";
    case PromptKind::OkCancel: return "ok/cancel";
    case PromptKind::YesCancel: return "yes/cancel";
    case PromptKind::YesNoDefaultNo: return "yes/no (no)";
    case PromptKind::YesCancelAll: return "yes/cancel/all";
  }
  return "box";
}

// Stands in while no service is installed (a tool without a screen, a test that installed none):
// nothing waits for an answer that cannot come, and what would have been shown reaches the log.
class LoggedPromptService : public PromptService {
 public:
  PromptAnswer ask(PromptKind kind, const QString &text, const QString &caption, QWidget *) override {
    qWarning().noquote() << QStringLiteral("%1 box without a screen: [%2] %3")
                                .arg(QLatin1String(kindName(kind)), caption, PromptDisplayText(text));
    // Answers as a box closed by Escape would: a YesNo question gives No, so AskYesNo returns
    // false and nothing is confirmed.
    return PromptEscapeAnswer(kind);
  }
  QString openFileName(const QString &caption, const QString &, const QString &, QWidget *) override {
    qWarning().noquote() << "file dialog shown without a screen:" << caption;
    return {};
  }
  QString saveFileName(const QString &caption, const QString &, const QString &, QWidget *) override {
    qWarning().noquote() << "file dialog shown without a screen:" << caption;
    return {};
  }
};

// Built on the first call, so code running during static initialisation elsewhere can already ask.
std::unique_ptr<PromptService> &current() {
  static std::unique_ptr<PromptService> service = std::make_unique<LoggedPromptService>();
  return service;
}

}  // namespace

PromptAnswer PromptEscapeAnswer(PromptKind kind) {
  switch (kind) {
    case PromptKind::Information:
    case PromptKind::Warning:
    case PromptKind::Error: return PromptAnswer::Ok;
    case PromptKind::YesNo:
    case PromptKind::YesNoDefaultNo: return PromptAnswer::No;
    case PromptKind::YesNoCancel:
    case PromptKind::OkCancel:
    case PromptKind::YesCancel:
    case PromptKind::YesCancelAll: return PromptAnswer::Cancel;
  }
  return PromptAnswer::Cancel;
}

QString PromptDisplayText(QString text) {
  // Pairs go first: "a\r\nb" becomes "a\nb", while replacing the lone "\r" first would give
  // "a\n\nb", an extra empty line.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// The reference lasts as long as the service stays owned; do not keep it across InstallPrompts,
// whose caller may destroy the old one.
PromptService &Prompts() { return *current(); }

std::unique_ptr<PromptService> InstallPrompts(std::unique_ptr<PromptService> service) {
  auto previous = std::move(current());
  current() = service ? std::move(service) : std::make_unique<LoggedPromptService>();
  return previous;
}

void ShowInfo(const QString &text, const QString &caption, QWidget *parent) {
  Prompts().ask(PromptKind::Information, text, caption, parent);
}
void ShowWarning(const QString &text, const QString &caption, QWidget *parent) {
  Prompts().ask(PromptKind::Warning, text, caption, parent);
}
void ShowError(const QString &text, const QString &caption, QWidget *parent) {
  Prompts().ask(PromptKind::Error, text, caption, parent);
}
bool AskYesNo(const QString &text, const QString &caption, QWidget *parent) {
  return Prompts().ask(PromptKind::YesNo, text, caption, parent) == PromptAnswer::Yes;
}
bool AskYesCancel(const QString &text, const QString &caption, QWidget *parent) {
  return Prompts().ask(PromptKind::YesCancel, text, caption, parent) == PromptAnswer::Yes;
}
PromptAnswer AskYesNoCancel(const QString &text, const QString &caption, QWidget *parent) {
  return Prompts().ask(PromptKind::YesNoCancel, text, caption, parent);
}

// The raw answer is returned, so a caller must tell All from Yes itself.
PromptAnswer AskYesCancelAll(const QString &text, const QString &caption, QWidget *parent) {
  return Prompts().ask(PromptKind::YesCancelAll, text, caption, parent);
}

}  // namespace drav
