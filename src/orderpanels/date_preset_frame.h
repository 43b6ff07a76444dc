#pragma once
// Tframe_Date_Opt: the column of date presets a host shows beside a pair of date pickers. The frame
// itself is an object of its owner; what shows is its panel pan_DATE_opt, moved onto the host that
// shows it. A preset writes both dates of the row shown last and hides the column; the host reads
// its pickers when its own query runs.
#include "core/openers/order_panels.h"

#include <QObject>
#include <QPointer>

#include <QFrame>

#include <array>

class QDateTimeEdit;
class QPushButton;

namespace drav {

class Tframe_Date_Opt : public QObject, public DatePresetFrameApi {
  Q_OBJECT
 public:
  static constexpr int kRows = 11;

  explicit Tframe_Date_Opt(QWidget *owner);
  ~Tframe_Date_Opt() override;

  QWidget *panel() override;
  void ShowPanel(QWidget *host, QWidget *opener, QDateTimeEdit *start, QDateTimeEdit *end, int mode) override;

  QPointer<QFrame> pan_DATE_opt;  // goes with the host it was moved onto
  // FlatButton8 "오늘" at the top to FlatButton20 "지지난달-25일" at the bottom; each one's "tag"
  // is its preset's code.
  std::array<QPushButton *, 20> buttons{};

 private:
  void FlatButton8Click();

  // The pickers of each row, as the last showing of that row bound them.
  std::array<QPointer<QDateTimeEdit>, kRows> starts_;
  std::array<QPointer<QDateTimeEdit>, kRows> ends_;
  int row_ = 0;  // the row shown last
};

void RegisterDatePresetFrame();

}  // namespace drav
