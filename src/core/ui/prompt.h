#pragma once
// The prompt service: every message box, confirmation and file dialog of the program goes
// through it, so that tests can script the answers and read what was shown. The boxes on the
// screen come from the widget service in ui/widget_prompts.h, which the program installs at start;
// the core itself does not use the widget library.
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace drav {

// YesNoDefaultNo: a Yes/No question whose default button (Enter) is No. YesCancelAll: Yes, Cancel
// and a third button "All" that applies the answer more widely (the text says to what).
enum class PromptKind {
  Information,
  Warning,
  Error,
  YesNo,
  YesNoCancel,
  OkCancel,
  YesCancel,
  YesNoDefaultNo,
  YesCancelAll
};
enum class PromptAnswer { Ok, Yes, No, Cancel, All };

struct PromptRecord {
  PromptKind kind;
  QString caption;
  QString text;
};

class PromptService {
 public:
  virtual ~PromptService() = default;
  // Shows a box and returns the button the user chose (Ok for plain messages).
  virtual PromptAnswer ask(PromptKind kind, const QString &text, const QString &caption, QWidget *parent) = 0;
  // File dialogs; an empty result means the user cancelled.
  virtual QString openFileName(const QString &caption, const QString &dir, const QString &filter, QWidget *parent) = 0;
  virtual QString saveFileName(const QString &caption, const QString &dir, const QString &filter, QWidget *parent) = 0;
};

// The service in use. Until one is installed, a service without a screen stands in: it writes
// each box to the log and declines (Ok for a message, No or Cancel for a question, no file name).
PromptService &Prompts();
// Installs a service (the program the widget one, tests a scripted one; nullptr the stand-in) and
// returns the previous one.
std::unique_ptr<PromptService> InstallPrompts(std::unique_ptr<PromptService> service);

// Short forms used throughout the program. Line breaks may be written "\r" as the system's texts are;
// they are shown as line breaks.
void ShowInfo(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr);
void ShowWarning(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr);
void ShowError(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr);
bool AskYesNo(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr);
// A confirmation with the buttons Yes and Cancel; true for Yes.
bool AskYesCancel(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr);
PromptAnswer AskYesNoCancel(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr);
// The Yes/Cancel/All question: Yes, All or Cancel.
PromptAnswer AskYesCancelAll(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr);

// A box's text as shown: line breaks written "\r" or "\r\n" become "\n".
QString PromptDisplayText(QString text);

}  // namespace drav
