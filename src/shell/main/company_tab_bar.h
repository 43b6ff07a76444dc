#pragma once
// The company tabs above the board (AdvTabSet_Company): each tab is painted in its own colour
// (kept as the tab's data, a QColor) with its text colour, the selected tab marked by a darker
// frame and a bar along its top.
#include <QTabBar>

namespace drav {

class CompanyTabBar : public QTabBar {
  Q_OBJECT
 public:
  explicit CompanyTabBar(QWidget *parent = nullptr);
  void setTabColour(int index, const QColor &colour);
  QColor tabColour(int index) const;

 protected:
  void paintEvent(QPaintEvent *event) override;
};

}  // namespace drav
