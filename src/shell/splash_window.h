#pragma once
// The splash window shown while the program comes up. It runs the update step; the self-updater
// plugs into UpdateHook when it is built, until then nothing is updated.
#include <QWidget>
#include <functional>

class QLabel;

namespace drav {

// Set by the update step: a new program file was downloaded, or a new copy of the program started.
// Either makes the start-up end without connecting to the database.
struct UpdateOutcome {
  bool RestartPending = false;
  bool NewExeFetched = false;
};

using UpdateHook = std::function<UpdateOutcome(QWidget *splash)>;
UpdateHook &SplashUpdateHook();

class Tfrm_DRAV2_splash : public QWidget {
  Q_OBJECT
 public:
  explicit Tfrm_DRAV2_splash(QWidget *parent = nullptr);
  QLabel *lblStatus = nullptr;
  // Runs the update step (none installed: nothing to do).
  UpdateOutcome RunUpdate();
};

}  // namespace drav
