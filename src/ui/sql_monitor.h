#pragma once
// The SQL monitor: a small always-on-top window on the developer's workstation that shows every
// SQL text the program sends while monitoring is on (see core/db/sql_trace.h).
#include "core/db/sql_trace.h"

#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QToolButton;

namespace drav {

// Computer names beginning with this belong to developers (the setting's default).
inline constexpr char kDefaultDeveloperPrefix[] = "DIVEZAR";

// True when the first 7 characters of the computer name equal the prefix. Case does not matter:
// host names are often lower case where the workstations' names were upper case.
bool IsDeveloperWorkstation(const QString &computerName, const QString &prefix);

class Tfrm_QRY_chk : public QWidget, public SqlTraceSink {
  Q_OBJECT
 public:
  explicit Tfrm_QRY_chk(QWidget *parent = nullptr);
  ~Tfrm_QRY_chk() override;

  QPlainTextEdit *RichEdit1 = nullptr;      // the log
  QLabel *FlatPanel1 = nullptr;             // monitoring on/off
  QToolButton *FlatSpeedButton1 = nullptr;  // clears the log
  QPushButton *Button1 = nullptr;           // switches monitoring on/off

  void FormCreate();
  void FormShow();
  void FormClose();
  void Button1Click();
  void FlatSpeedButton1Click();

  void AppendTraceLines(const QStringList &lines) override;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void ShowMonitorState();
};

// The monitor for a developer's workstation, owned by `owner`; nullptr on any other workstation.
Tfrm_QRY_chk *CreateSqlMonitorIfDeveloper(const QString &computerName, const QString &prefix, QWidget *owner);

}  // namespace drav
