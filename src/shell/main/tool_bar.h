#pragma once
// The main window's toolbar (pan_ToolBar): the buttons that switch between the order board and
// the big windows of the other subsystems. All of them go to the main window's launcher
// (FlatButton_OrderClick); the bar only colours the button of the window in front.
#include <QFrame>
#include <QList>

class QPushButton;

namespace drav {

class MainToolBar : public QFrame {
  Q_OBJECT
 public:
  explicit MainToolBar(QWidget *parent);

  QPushButton *FlatButton_Order = nullptr;     // "접수": the order board
  QPushButton *FlatButton_DrvBoard = nullptr;  // "배차판": the driver dispatch board
  QPushButton *FlatButton_Control = nullptr;   // "관제": the driver control board
  QPushButton *FlatButton_Driver = nullptr;    // "기사": the driver and staff register
  QPushButton *FlatButton_Customer = nullptr;  // "고객": the customer register
  QPushButton *btnAccounting = nullptr;        // "정산": settlement
  QPushButton *btnStatistics = nullptr;        // "통계": statistics
  QPushButton *btnSettings = nullptr;          // "설정": settings
  QList<QPushButton *> buttons;                // in the bar's order

  // The button colours: `lit` green (its window in front as an MDI child), "접수" orange while the
  // order board is shown, every other button light yellow.
  void Highlight(QPushButton *lit, bool orderBoard);

 signals:
  void launch(QPushButton *sender);
};

// The button colours (#RRGGBB).
inline constexpr char kToolbarLitColour[] = "#80ff80";
inline constexpr char kToolbarOrderColour[] = "#ffcb97";
inline constexpr char kToolbarPlainColour[] = "#ffffdf";

}  // namespace drav
