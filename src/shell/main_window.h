#pragma once
// The main window. For now it carries the status bar with the database in use, the test-build
// panel and the clock; the order board and the rest arrive with their own parts.
#include <QMainWindow>

class QLabel;
class QTimer;

namespace drav {

class Settings;
class Tfrm_QRY_chk;

class Tfrm_DRAV2_m_main : public QMainWindow {
  Q_OBJECT
 public:
  explicit Tfrm_DRAV2_m_main(const Settings &settings, QWidget *parent = nullptr);
  ~Tfrm_DRAV2_m_main() override;

  QLabel *pnTest = nullptr;         // "테스트환경" in a test build
  QLabel *AdvPanel_CLOCK = nullptr; // the clock; a double click opens the SQL monitor on a developer's workstation
  QLabel *lbl_DAY = nullptr;        // today's date
  QLabel *pnDatabase = nullptr;     // the main database in use
  Tfrm_QRY_chk *SqlMonitor = nullptr;

  void AdvPanel_CLOCKDblClick();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void UpdateClock();
  QTimer *clockTimer_ = nullptr;
};

}  // namespace drav
