#pragma once
// The clipboard menu of the order frame's memos (ppClipBrd): "복사하기", "잘라내기", "붙여넣기" and
// "바코드 붙여넣기" on the memo it was opened on (ClipboardTarget). The controllers attach the memos
// they make; a paste into a data edit takes the place of its selection and reaches the order row
// as typing does.
#include <QList>
#include <QObject>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace drav {

class MemoClipboardMenu : public QObject {
  Q_OBJECT
 public:
  // The menu is a child of `frame`; this object is owned by the frame and goes before its widgets.
  explicit MemoClipboardMenu(QWidget *frame);

  // The memo opens the menu by its context-menu click.
  void attach(QLineEdit *memo);
  const QList<QLineEdit *> &memos() const { return memos_; }

  QMenu *ppClipBrd = nullptr;
  QAction *N4 = nullptr, *N5 = nullptr, *N3 = nullptr, *N6 = nullptr;
  QLineEdit *ClipboardTarget = nullptr;

  void N3Click();
  void N4Click();
  void N5Click();
  void N6Click();

 private:
  QList<QLineEdit *> memos_;
};

}  // namespace drav
