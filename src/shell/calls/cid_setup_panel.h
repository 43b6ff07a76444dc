#pragma once
// The caller-ID and click-to-call set-up panel pan_CID_Find ("CID / CIT 설정") of the main window:
// the CTI kind and its two values, the CID kind with its server (found by "IP 검색" or typed), the
// call-centre company code and the dialled-number set-up. "적용" checks and applies the values and
// saves the [CID] and [CTI] sections of the settings file, then says so (applied): the main window
// stops the old link or receiver and starts the configured kind.
//
// The CTI password is shown masked and goes to the settings file only through SaveCidCtiIni,
// which keeps it in the credential store and writes a reference in its place.
#include "core/types/records.h"
#include "shell/logic/calls/cid_state.h"
#include "shell/logic/ini/ini_settings.h"

#include <QFrame>
#include <QPointer>
#include <QVector>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace drav {

class CidDiscoveryRun;

inline const QString kCtiUserMessage = QStringLiteral("CTI설정 사용자ID 또는 사용자PW가 잘못 되었습니다");
inline const QString kCtiNumberMessage = QStringLiteral("CTI설정 내선번호 또는 발신번호가 잘못 되었습니다");
inline const QString kCidInternalMessage = QStringLiteral("CID설정 내부서버를 선택해 주세요");
inline const QString kCidExternalMessage = QStringLiteral("CID설정 외부서버IP가 잘못 되었습니다");

class CidSetupPanel : public QFrame {
  Q_OBJECT
 public:
  explicit CidSetupPanel(const CidSettings &settings, QWidget *parent = nullptr);

  QComboBox *cbCTISel = nullptr;
  QLabel *lblCTIVal1 = nullptr;
  QLabel *lblCTIVal2 = nullptr;
  QLineEdit *edCTIVal1 = nullptr;
  QLineEdit *edCTIVal2 = nullptr;
  QCheckBox *cbCIDwithCTI = nullptr;
  QGroupBox *grpCid = nullptr;
  QComboBox *cbCIDSel = nullptr;
  QLineEdit *edCidServerIP = nullptr;
  QPushButton *btnCidFind = nullptr;  // "IP 검색"
  QListWidget *ListBox_CID_Server_List = nullptr;
  QLabel *lblCidSearching = nullptr;  // "CID 서버 찾는중..."
  QLineEdit *edCidComNo = nullptr;
  QPushButton *btnDnis = nullptr;    // "DNIS설정"
  QPushButton *btnApply = nullptr;   // "적용"
  QPushButton *btnCancel = nullptr;  // "취소"

  // The settings file the panel saves to.
  QString iniPath = IniFilePath();
  CidSettings settings;
  // "DNIS설정": the dialled-number set-up window for the own company.
  std::function<void()> openDnis;
  // Enables or disables the main window's order toolbar and top menu while the panel is shown.
  std::function<void(bool enabled)> setToolbarEnabled;

  // "CID / CIT 설정": fills the panel from the settings, shows it and, for CID kind 1, searches at once.
  void Open();
  // Shows the panel with these servers in the list (no search) for the operator to choose from.
  void OfferServers(const QVector<TCID_Server> &servers);
  // "IP 검색": starts the search and returns at once; "CID 서버 찾는중..." is shown and the buttons
  // are disabled until the servers found are listed. A call while a search runs does nothing.
  void SearchServers();
  bool searching() const { return !search_.isNull(); }
  // "적용": true when the settings were applied, saved and the panel closed.
  bool Apply();
  // "취소" (also the end of a successful "적용"): ends a running search and hides the panel.
  void Cancel();
  // The servers the list holds, in its order.
  const QVector<TCID_Server> &listedServers() const { return servers_; }

 signals:
  // "적용" applied and saved the settings; the main window restarts caller ID with them.
  void applied();

 private:
  void showPanel();
  void ctiKindChanged(int kind);
  void cidKindChanged(int kind);
  void fillList(const QVector<TCID_Server> &servers);
  void clearList();
  void endSearch();

  QVector<TCID_Server> servers_;
  QPointer<CidDiscoveryRun> search_;
};

}  // namespace drav
