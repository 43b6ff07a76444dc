#pragma once
// The control board's address search: the box at the end of the map toolbar, its hits on the map
// (the first one at once) and, for more than one, the list "검색결과" floating under the toolbar,
// where a pick shows another. The web geocoders answer later; an answer after the board has gone
// is dropped.
#include "core/types/records.h"

#include <QObject>

#include <functional>
#include <memory>

class QFrame;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QWidget;

namespace drav {

class ControlAddressSearch : public QObject {
  Q_OBJECT
 public:
  // The box goes into the toolbar `tools` lays out, the list over `board`; the map calls go through
  // `run` while `alive` holds true.
  ControlAddressSearch(QWidget *board, QWidget *toolbar, QHBoxLayout *tools, std::function<void(const QString &)> run,
                       std::weak_ptr<bool> alive);

  // Enter in the box: the address's hits.
  void search(const QString &text);
  // A pick in the list of hits.
  void pick(int row);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QWidget *board_;
  QWidget *toolbar_;
  std::function<void(const QString &)> run_;
  std::weak_ptr<bool> alive_;
  QLineEdit *Edit2 = nullptr;
  QFrame *pan_Result = nullptr;  // "검색결과", dragged by its title bar
  QListWidget *ListBox1 = nullptr;
  TGeoList hits_;
};

}  // namespace drav
