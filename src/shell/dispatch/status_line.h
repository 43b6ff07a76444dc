#pragma once
// The company status line of the main window's status bar (six panels) and its texts.
#include <QString>

#include <array>

class QLabel;

namespace drav {

struct TCom_Info;

inline constexpr std::array<int, 6> kStatusPanelWidths = {110, 100, 100, 130, 220, 320};
inline const QString kStatusPanel2Initial = QStringLiteral("인터넷접수");
inline const QString kStatusPanel5Initial = QStringLiteral("잔액 : 0 원");

// A whole number with thousands separators ("1,234,567", "-1,234").
QString FormatThousands(qint64 n);

struct StatusLineTexts {
  QString panel1;  // "Log / " login amount " : Acpt / " acceptance amount
  QString panel2;  // order reception and call transfer
  QString panel5;  // balance, SMS count, card balance
};
StatusLineTexts ComposeStatusLine(const TCom_Info &c);

// Shows the selected company's values (the own company's while "--전체--" is selected) in panels
// 1, 2 and 5 and stamps the refresh in BgndThreadInfo.
void RefreshStatusLine(const std::array<QLabel *, 6> &panels);

}  // namespace drav
