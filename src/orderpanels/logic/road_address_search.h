#pragma once
// The road-address search's rules without widgets: the region table and the choice made from it,
// the text of request 1010 to the address server, the rows of its reply, the result line, and how
// long the window waits before it connects again.
#include "core/kw/kw_table.h"
#include "core/settings.h"

#include <QList>
#include <QString>

#include <array>

namespace drav {

// The regions (national province codes), index = the region box's number; 0 is "전체".
inline const QString kJusoRegionText = QStringLiteral(
    "00=전체,11=서울특별시,26=부산광역시,27=대구광역시,28=인천광역시,29=광주광역시,30=대전광역시,31=울산광역시,"
    "36=세종시,41=경기도,42=강원도,43=충청북도,44=충청남도,45=전라북도,46=전라남도,47=경상북도,48=경상남도,50=제주도");
inline constexpr int kJusoRegionCount = 18;

struct JusoRegion {
  QString code;
  QString name;
};
// The table read from kJusoRegionText.
const QList<JusoRegion> &JusoRegions();

// The regions chosen by the ticked boxes: with "전체" (box 0) no codes and the text "전체";
// otherwise the ticked boxes 1-17 in order, codes in single quotes and names, each joined by ",".
struct JusoRegionChoice {
  QString codes;  // '11','41'; empty for all regions
  QString text;   // 서울특별시,경기도
};
JusoRegionChoice BuildRegionList(const std::array<bool, kJusoRegionCount> &ticked);

// The search text as it is sent: trimmed, without the characters that separate the request's
// fields and the reply table's parts (#1, #2, #5, #6).
QString JusoSearchText(const QString &typed);
// Request 1010's first part: the building flag ("1" or "0"), #2, the region codes, #2, the text, #2.
QString JusoRequestText(bool building, const QString &regionCodes, const QString &searchText);

// The reply's columns (names compared without regard to case).
inline const QString kJusoNewName = QStringLiteral("NewName");
inline const QString kJusoOldName = QStringLiteral("OldName");
inline const QString kJusoLawDongName = QStringLiteral("LawDongName");

// "검색 결과 : (1,234) 건"
QString JusoResultCaption(int count);

// The pause before connecting again after the `failures`-th failure in a row (1 is the first):
// 100 ms, doubled each time, at most 5 s.
int JusoReconnectDelayMs(int failures);

// The address server: [RoadAddress] Host (stored in the program's encoding) and Port (2048).
struct RoadAddressSettings {
  QString host;  // decoded; empty for a value that does not decode
  int port = 2048;
};
inline const QString kKeyRoadAddressHost = QStringLiteral("RoadAddress/Host");
inline const QString kKeyRoadAddressPort = QStringLiteral("RoadAddress/Port");
RoadAddressSettings LoadRoadAddressSettings(const Settings &settings);

}  // namespace drav
