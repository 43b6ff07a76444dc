#pragma once
// The splash window shown while the program comes up. It runs the update step: the program installs
// the self-updater (shell/update/self_updater.h) as its UpdateHook; without one nothing is updated.
#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;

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
  QProgressBar *ProgressAll = nullptr;   // the update as a whole
  QProgressBar *ProgressFile = nullptr;  // the file being fetched
  // Runs the update step (none installed: nothing to do).
  UpdateOutcome RunUpdate();
};

}  // namespace drav
