#pragma once
// The column chooser "그리드 표시항목 설정": which catalogue columns the order board shows, in
// which order and how wide. "적용" stores the choice in the board's arrays and the settings file
// and has the board build its columns again; "초기화" loads the default layout "Sample.txt"
// beside the program.
#include "shell/logic/board/column_chooser.h"
#include "shell/logic/shell_context.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

namespace drav {

class Tfrm_DRAV2_S1 : public QDialog {
  Q_OBJECT
 public:
  // rebuildBoard builds the board's columns from the arrays (run by "적용"). The window frees
  // itself when closed; several can be open, all working on the same arrays.
  Tfrm_DRAV2_S1(QWidget *owner, std::function<void()> rebuildBoard, BoardLayout &layout = Shell().CurBoardLayout);

  QListWidget *ListBox_A = nullptr;    // "전체항목"
  QListWidget *ListBox_B = nullptr;    // "표시항목"
  QPushButton *FlatButton1 = nullptr;  // 추가
  QPushButton *FlatButton2 = nullptr;  // 삭제
  QPushButton *btn_SAVE = nullptr;     // "적용"
  QPushButton *btn_CANCEL = nullptr;   // "취소"
  QPushButton *sBitBtn1 = nullptr;     // "초기화"

  const ChooserLists &lists() const { return lists_; }

  // Fills the lists from the board's arrays.
  void FormShow();
  void FlatButton1Click();
  void FlatButton2Click();
  void btn_SAVEClick();
  void btn_CANCELClick();
  void sBitBtn1Click();
  // An entry of the shown list dropped on the entry at row (past the end: below the last one).
  void ListBox_BDragDrop(int from, int row);

 protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showLists(int rowA, int rowB);

  std::function<void()> rebuildBoard_;
  BoardLayout &layout_;
  ChooserLists lists_;
};

}  // namespace drav
