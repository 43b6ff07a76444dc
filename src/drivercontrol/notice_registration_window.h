#pragma once
// "공지사항 등록" (Tfrm_DRAV2_m_N36): the notices of a day of the window company (and the system
// notices for a notice-administrator company), with the selected one's details; a new notice or a
// correction written in the entry panel, a search panel, and the delete for the system company.
// One at a time, stay-on-top; the main window's sub-menu "공지전송" opens it.
//
// The lists are one short bound statement each on the window's own connection; a save or a
// delete runs on a worker while the window waits.
#include "core/db/connection.h"
#include "core/db/db_worker.h"
#include "core/ui/row_list_model.h"
#include "core/ui/window_api.h"
#include "drivercontrol/logic/notices.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace drav {

class Tfrm_DRAV2_m_N36 : public QWidget, public WindowApi {
  Q_OBJECT
 public:
  QWidget *asWidget() override { return this; }
  Tfrm_DRAV2_m_N36(QWidget *owner, const NoticeSettings &settings);
  ~Tfrm_DRAV2_m_N36() override;

  const NoticeScope &scope() const { return scope_; }
  bool editingExisting() const { return entry_.existing; }

  // Loads the day of the date field.
  void LoadList();
  // "보내기" below the list: the entry panel with a new notice.
  void NewNotice();
  // A double click on the list: the entry panel with the notice of that row.
  void EditNotice(int row);
  // The entry panel's "보내기": checks, saves; the panel closes only when the notice was stored.
  // True when it was stored.
  bool SaveEntry();
  void CancelEntry();
  // "찾기" and the search panel's "확인".
  void ShowSearch();
  void RunSearch();
  // "삭제" on the selected notice.
  void DeleteSelected();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The list with the selected notice's details.
  QDateEdit *dt_SearchDate = nullptr;  // the day listed
  QLineEdit *edt_SearchCom = nullptr;  // company code "-" branch (disabled)
  QTableView *cxGrid = nullptr;
  RowListModel<NoticeRow> *model = nullptr;
  QFrame *pan_Detail = nullptr;  // "공지사항 상세정보"
  QLineEdit *edt_dTitle = nullptr;
  QPlainTextEdit *mmo_dText = nullptr;
  QLineEdit *edt_dFileYN = nullptr;
  QLineEdit *edt_dFileLoc = nullptr;
  QPushButton *btn_New = nullptr;     // "보내기": a new notice
  QPushButton *btn_Find = nullptr;    // "찾기"
  QPushButton *btn_Delete = nullptr;  // "삭제", the system company only
  QPushButton *btn_Close = nullptr;   // "닫기"

  // The entry panel "공지사항 등록".
  QFrame *pan_Input = nullptr;
  QLineEdit *edt_ComNo = nullptr;
  QLineEdit *edt_ComsNo = nullptr;
  QLineEdit *edt_ComNm = nullptr;
  QLineEdit *edt_ComsNm = nullptr;
  QComboBox *cb_Kind = nullptr;       // 고객, 전체PDA, 그룹사전체
  QCheckBox *chk_Internal = nullptr;  // "자사 사내 공지(PDA제외)"
  QLineEdit *edt_Title = nullptr;
  QPlainTextEdit *mmo_Text = nullptr;
  QComboBox *cb_FileYN = nullptr;  // attachment flag (category 21)
  QLineEdit *edt_FileLoc = nullptr;
  QPushButton *btn_File = nullptr;    // "파일 찾아보기"
  QLineEdit *edt_Etc = nullptr;       // 비고
  QPushButton *btn_Save = nullptr;    // "보내기"
  QPushButton *btn_Cancel = nullptr;  // "취소"

  // The search panel "공지사항 검색".
  QFrame *pan_Search = nullptr;
  QLineEdit *edt_sUserNm = nullptr;
  QLineEdit *edt_sDate = nullptr;
  QLineEdit *edt_sTitle = nullptr;
  QLineEdit *edt_sText = nullptr;
  QLineEdit *edt_sEtc = nullptr;
  QLineEdit *edt_sCom = nullptr;  // the window company's code (disabled)
  QPushButton *btn_sOk = nullptr;
  QPushButton *btn_sCancel = nullptr;

  void buildList();
  void buildEntryPanel();
  void buildSearchPanel();
  void showEntry();
  void endEntry();
  void setListEnabled(bool enabled);
  void showDetail();
  void updateFileControls();
  void centre(QFrame *panel);

  DbConnection db_{QStringLiteral("Tfrm_DRAV2_m_N36")};
  DbWorker worker_{QStringLiteral("Tfrm_DRAV2_m_N36 save")};
  NoticeScope scope_;
  NoticeEntry entry_;
};

// Registers the window (one at a time) with the installation's notice settings.
void RegisterNoticeRegistration(const NoticeSettings &settings);

}  // namespace drav
