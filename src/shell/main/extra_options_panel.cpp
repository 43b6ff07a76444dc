/*
 * Builds a hidden panel of option boxes that mirrors the shared settings in Shell().IniOpts. The
 * check boxes, the vehicle box and the two kind buttons act on the settings from their own
 * signals, so they need no apply step. The caller-ID edits are different: what is typed stays in
 * the edits until the owner calls StoreCidLines, which must happen before the panel is hidden for
 * good. Open reads most of the options again each time, so a value changed elsewhere shows on the
 * next opening.
 */
#include "shell/main/extra_options_panel.h"

#include "shell/board/board_appearance.h"
#include "shell/board/board_panel.h"
#include "shell/logic/ini/ini_settings.h"
#include "shell/logic/shell_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace drav {

// CheckBox12, CheckBox1 and ComboBox2 take their stored values here, the other boxes and the
// caller-ID edits in Open. Adding the board's option widgets to the layout makes them children of
// this panel, so they are destroyed with it.
ExtraOptionsPanel::ExtraOptionsPanel(QWidget *window, BoardPanel &board) : QFrame(window) {
  setObjectName(QStringLiteral("pan_ADD_func"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  // An explicit hide keeps the panel closed when its parent window is shown later; without it the
  // child would appear together with the window.
  hide();
  auto *lay = new QGridLayout(this);
  auto *title = new QLabel(QStringLiteral("추가 설정"), this);
  title->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  auto *close = new QPushButton(QStringLiteral("닫기"), this);
  connect(close, &QPushButton::clicked, this, &ExtraOptionsPanel::closeClicked);
  lay->addWidget(title, 0, 0);
  lay->addWidget(close, 0, 1, Qt::AlignRight);
  Edit18 = new QLineEdit(this);
  Edit18->setObjectName(QStringLiteral("Edit18"));
  CheckBox_MGridOrder = new QCheckBox(QStringLiteral("오더변경시간 우선"), this);
  CheckBox_MGridOrder->setObjectName(QStringLiteral("CheckBox_MGridOrder"));
  connect(CheckBox_MGridOrder, &QCheckBox::toggled, this, [](bool on) { Shell().IniOpts.Grid_Order_select = on; });
  CheckBox12 = new QCheckBox(QStringLiteral("접수창 자동삭제기능"), this);
  CheckBox12->setObjectName(QStringLiteral("CheckBox12"));
  CheckBox12->setChecked(Shell().IniOpts.AmIVeteran);
  connect(CheckBox12, &QCheckBox::toggled, this, [](bool on) { Shell().IniOpts.AmIVeteran = on; });
  CheckBox1 = new QCheckBox(QStringLiteral("간이CID 확인 후 접수"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setChecked(Shell().IniOpts.CallStar_InCheck);
  connect(CheckBox1, &QCheckBox::toggled, this, [](bool on) { Shell().IniOpts.CallStar_InCheck = on; });
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->addItems({QStringLiteral("오토바이"), QStringLiteral("짐받이"), QStringLiteral("차량"),
                       QStringLiteral("지하철퀵"), QStringLiteral("지하철택배"), QStringLiteral("자전거"),
                       QStringLiteral("화물"), QStringLiteral("문서수발"), QStringLiteral("심부름퀵")});
  // The index is derived from the stored vehicle code. Setting it here saves nothing, because the
  // activated signal below is sent for a choice of the user only.
  ComboBox2->setCurrentIndex(VehicleBoxIndex(Shell().IniOpts.DefaultCarCode));
  connect(ComboBox2, &QComboBox::activated, this, [](int index) { SaveVehicleChoice(index); });
  CheckBox_NewAddrFirst = new QCheckBox(QStringLiteral("신주소 우선 검색"), this);
  CheckBox_NewAddrFirst->setObjectName(QStringLiteral("CheckBox_NewAddrFirst"));
  connect(CheckBox_NewAddrFirst, &QCheckBox::toggled, this,
          [](bool on) { Shell().IniOpts.NewAddressSearchFirst = on; });
  CheckBox_WaitAllInsung = new QCheckBox(QStringLiteral("공유대기 인성연동"), this);
  CheckBox_WaitAllInsung->setObjectName(QStringLiteral("CheckBox_WaitAllInsung"));
  connect(CheckBox_WaitAllInsung, &QCheckBox::toggled, this, [](bool on) { Shell().IniOpts.WaitAllInsungCheck = on; });
  cbNewCustAddAmt = new QCheckBox(QStringLiteral("신용차액 NEW 적용"), this);
  cbNewCustAddAmt->setObjectName(QStringLiteral("cbNewCustAddAmt"));
  connect(cbNewCustAddAmt, &QCheckBox::toggled, this, [](bool on) { Shell().IniOpts.NewCustAddAmt = on; });
  cbUseOrderMemo = new QCheckBox(QStringLiteral("오더메모 사용"), this);
  cbUseOrderMemo->setObjectName(QStringLiteral("cbUseOrderMemo"));
  connect(cbUseOrderMemo, &QCheckBox::toggled, this, [](bool on) { Shell().IniOpts.UseOrderMemo = on; });
  SpeedButton_Quick = new QPushButton(QStringLiteral("퀵"), this);
  SpeedButton_Quick->setObjectName(QStringLiteral("SpeedButton_Quick"));
  // The Tag is the value OrderKindClick stores, so it must agree with showOrderKind, which takes 0
  // as this button and anything else as the other.
  SpeedButton_Quick->setProperty("Tag", 0);
  SpeedButton_Cargo = new QPushButton(QStringLiteral("화물"), this);
  SpeedButton_Cargo->setObjectName(QStringLiteral("SpeedButton_Cargo"));
  SpeedButton_Cargo->setProperty("Tag", 1);
  for (QPushButton *b : {SpeedButton_Quick, SpeedButton_Cargo})
    connect(b, &QPushButton::clicked, this, [this, b] { OrderKindClick(b->property("Tag").toInt()); });
  // Row 0 holds the title and the close button. Where a label and a field share a row, only the
  // second of them advances the counter: the seven check boxes take rows 1 to 7, the kind buttons
  // row 8, the vehicle row 9, the caller-ID lines rows 10 to 12, and the board's options start at
  // 13.
  int row = 1;
  lay->addWidget(CheckBox_MGridOrder, row++, 0, 1, 2);
  lay->addWidget(CheckBox12, row++, 0, 1, 2);
  lay->addWidget(CheckBox1, row++, 0, 1, 2);
  lay->addWidget(CheckBox_NewAddrFirst, row++, 0, 1, 2);
  lay->addWidget(CheckBox_WaitAllInsung, row++, 0, 1, 2);
  lay->addWidget(cbNewCustAddAmt, row++, 0, 1, 2);
  lay->addWidget(cbUseOrderMemo, row++, 0, 1, 2);
  auto *kinds = new QHBoxLayout;
  kinds->addWidget(SpeedButton_Quick);
  kinds->addWidget(SpeedButton_Cargo);
  lay->addWidget(new QLabel(QStringLiteral("접수창"), this), row, 0);
  lay->addLayout(kinds, row++, 1);
  lay->addWidget(new QLabel(QStringLiteral("기본 차종"), this), row, 0);
  lay->addWidget(ComboBox2, row++, 1);
  // The caller-ID lines of this operator.
  for (int i = 0; i < 3; ++i) {
    FlatEdit_InLine[i] = new QLineEdit(this);
    FlatEdit_InLine[i]->setObjectName(QStringLiteral("FlatEdit_InLine%1").arg(i + 1));
    lay->addWidget(new QLabel(QStringLiteral("CID 회선 %1").arg(i + 1), this), row, 0);
    lay->addWidget(FlatEdit_InLine[i], row++, 1);
  }
  // The board's own options.
  for (QWidget *option : board.optionWidgets()) lay->addWidget(option, row++, 0, 1, 2);
  lay->addWidget(new QLabel(QStringLiteral("메모"), this), row, 0);
  lay->addWidget(Edit18, row++, 1);
  showOrderKind();
  adjustSize();
}

// The size is settled before the move because the position depends on the width: in a window 1024
// wide a panel of 300 goes to x = 1024 - 300 - 1 = 723.
void ExtraOptionsPanel::Open(int y) {
  adjustSize();
  move(parentWidget()->width() - width() - 1, y);
  raise();
  show();
  // A box whose state changes here sends toggled, and its handler writes back the value just read,
  // so loading the boxes leaves the options as they were.
  CheckBox_MGridOrder->setChecked(Shell().IniOpts.Grid_Order_select);
  CheckBox_NewAddrFirst->setChecked(Shell().IniOpts.NewAddressSearchFirst);
  CheckBox_WaitAllInsung->setChecked(Shell().IniOpts.WaitAllInsungCheck);
  cbNewCustAddAmt->setChecked(Shell().IniOpts.NewCustAddAmt);
  cbUseOrderMemo->setChecked(Shell().IniOpts.UseOrderMemo);
  showOrderKind();
  // Text typed earlier but not stored is replaced by the stored lines.
  for (int i = 0; i < 3; ++i) FlatEdit_InLine[i]->setText(Shell().IniOpts.CidLines[i]);
  Edit18->setFocus();
}

// The option is written first because showOrderKind reads it from the settings and not from the
// argument.
void ExtraOptionsPanel::OrderKindClick(int tag) {
  Shell().IniOpts.NewORderGubun = tag;
  showOrderKind();
}

void ExtraOptionsPanel::showOrderKind() {
  const bool quick = Shell().IniOpts.NewORderGubun == 0;
  for (QPushButton *b : {SpeedButton_Quick, SpeedButton_Cargo}) {
    // True for exactly one of the two buttons. With the option at 1, quick is false: the first
    // button gives true == false, not pressed, and the second false == false, pressed.
    const bool pressed = (b == SpeedButton_Quick) == quick;
    const QString colour = QString::fromLatin1(pressed ? kKindPressedColour : kKindOtherColour);
    b->setProperty("Colour", colour);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(colour));
  }
}

void ExtraOptionsPanel::StoreCidLines() {
  bool changed = false;
  for (int i = 0; i < 3; ++i) {
    // Done before the comparison, so a "0" typed over a line stored as empty counts as no change.
    // The text is not trimmed; only the exact "0" is turned into none.
    if (FlatEdit_InLine[i]->text() == QLatin1String("0")) FlatEdit_InLine[i]->clear();
    changed = changed || FlatEdit_InLine[i]->text() != Shell().IniOpts.CidLines[i];
  }
  if (changed) {
    // The lines must be in the settings before SaveCidCtiIni, which takes no argument. All three
    // are copied even when one differs, and without a difference the save is skipped.
    for (int i = 0; i < 3; ++i) Shell().IniOpts.CidLines[i] = FlatEdit_InLine[i]->text();
    SaveCidCtiIni();
  }
}

}  // namespace drav
