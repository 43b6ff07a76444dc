#pragma once
// "추가 설정" (pan_ADD_func): the operator's extra options, opened by "기타 선택" of the condition
// bar over the top right of the window. The boxes write IniOpts as they change; the caller-ID
// lines are stored when the panel closes. It also holds the board's own option widgets.
#include <QFrame>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace drav {

class BoardPanel;

class ExtraOptionsPanel : public QFrame {
  Q_OBJECT
 public:
  // window: the main window it floats over; board: whose option widgets it shows.
  ExtraOptionsPanel(QWidget *window, BoardPanel &board);

  QLineEdit *Edit18 = nullptr;                   // the operator's note; it takes the focus
  QCheckBox *CheckBox_MGridOrder = nullptr;      // "오더변경시간 우선"
  QCheckBox *CheckBox12 = nullptr;               // "접수창 자동삭제기능"
  QCheckBox *CheckBox1 = nullptr;                // "간이CID 확인 후 접수"
  QComboBox *ComboBox2 = nullptr;                // default vehicle of new orders
  std::array<QLineEdit *, 3> FlatEdit_InLine{};  // the operator's caller-ID lines
  QCheckBox *CheckBox_NewAddrFirst = nullptr;    // "신주소 우선 검색"
  QCheckBox *CheckBox_WaitAllInsung = nullptr;   // "공유대기 인성연동"
  QCheckBox *cbNewCustAddAmt = nullptr;          // "신용차액 NEW 적용": the running value only
  QCheckBox *cbUseOrderMemo = nullptr;           // "오더메모 사용": the running value only
  // The kind of a new order's window: "퀵" (Tag 0) and "화물" (Tag 1); the pressed one is lit.
  QPushButton *SpeedButton_Quick = nullptr;
  QPushButton *SpeedButton_Cargo = nullptr;

  // Shows the panel at the window's right edge, top at y, with the options as stored.
  void Open(int y);
  // The caller-ID lines as typed ("0" is none); stored in the settings file when changed.
  void StoreCidLines();
  // "퀵" or "화물" pressed: the kind stored (IniOpts.NewORderGubun) and the two buttons coloured.
  void OrderKindClick(int tag);
  // Colours of the two kind buttons: the pressed one, the other.
  static inline constexpr char kKindPressedColour[] = "#c4ffff";
  static inline constexpr char kKindOtherColour[] = "#b3cbff";

 private:
  void showOrderKind();

 signals:
  void closeClicked();  // "닫기"
};

}  // namespace drav
