/*
 * Lays out the filter row from left to right and passes Enter in a search box on as one signal. It
 * runs no query itself: MainBoardRefresh reads the boxes when it builds a request. What it reads
 * from the combo boxes is the index, not the text, so the order of the entries is part of the
 * contract with the query code.
 */
#include "shell/main/board_filter_bar.h"

#include "shell/logic/board/board_query.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace drav {

BoardFilterBar::BoardFilterBar(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_BoardFilter"));
  setFrameShape(QFrame::StyledPanel);
  auto *filterLay = new QHBoxLayout(this);
  filterLay->setContentsMargins(4, 2, 4, 2);
  AdvComboBox_Order = new QComboBox(this);
  AdvComboBox_Order->setObjectName(QStringLiteral("AdvComboBox_Order"));
  // New entries belong at the end: inserting or moving one would shift the index that is handed
  // over as the order filter.
  AdvComboBox_Order->addItems({QStringLiteral("전체"), QStringLiteral("자사오더"), QStringLiteral("타사오더"),
                               QStringLiteral("직권배차"), QStringLiteral("자사대기"), QStringLiteral("그룹대기"),
                               QStringLiteral("공유대기"), QStringLiteral("자사기사"), QStringLiteral("타사기사"),
                               QStringLiteral("받은오더"), QStringLiteral("넘긴오더"), QStringLiteral("오더패스")});
  AdvComboBox_Order->setCurrentIndex(kOrdersOwn);
  AdvComboBox_OrderGubun = new QComboBox(this);
  AdvComboBox_OrderGubun->setObjectName(QStringLiteral("AdvComboBox_OrderGubun"));
  // The same holds here, where the index becomes the request's payment value.
  AdvComboBox_OrderGubun->addItems({QStringLiteral("전체"), QStringLiteral("신용"), QStringLiteral("현금"),
                                    QStringLiteral("착불"), QStringLiteral("송금"), QStringLiteral("카드"),
                                    QStringLiteral("인터넷"), QStringLiteral("전화")});
  filterLay->addWidget(new QLabel(QStringLiteral("오더"), this));
  filterLay->addWidget(AdvComboBox_Order);
  filterLay->addWidget(new QLabel(QStringLiteral("결제"), this));
  filterLay->addWidget(AdvComboBox_OrderGubun);
  const QStringList kinds = {
      QStringLiteral("회사/사용자/기사"), QStringLiteral("부서명"),         QStringLiteral("전화번호"),
      QStringLiteral("휴대전화"),         QStringLiteral("출발지"),         QStringLiteral("도착지"),
      QStringLiteral("고객번호"),         QStringLiteral("그룹코드"),       QStringLiteral("출발지회사명"),
      QStringLiteral("도착지회사명"),     QStringLiteral("오더번호(당일)"), QStringLiteral("오더번호(전체)"),
      QStringLiteral("바코드"),           QStringLiteral("송장번호"),       QStringLiteral("최초접수일")};
  const char *const searchNames[] = {"M", "1", "2"};
  for (int i = 0; i < 3; ++i) {
    AdvComboBox_Search[i] = new QComboBox(this);
    AdvComboBox_Search[i]->setObjectName(QStringLiteral("AdvComboBox_Search") + QLatin1String(searchNames[i]));
    // The first box offers all 15 kinds, the other two the first 12, without barcode, invoice
    // number and first receipt date. Cutting from the end keeps an index meaning the same kind in
    // all three.
    AdvComboBox_Search[i]->addItems(i == 0 ? kinds : kinds.mid(0, 12));
    // The boxes start on different kinds: the first on company/user/driver (0), the second on the
    // origin (4), the third on the destination (5).
    AdvComboBox_Search[i]->setCurrentIndex(i == 0 ? 0 : i == 1 ? 4 : 5);
    Edit_Search[i] = new QLineEdit(this);
    Edit_Search[i]->setObjectName(QStringLiteral("Edit_Search") + QLatin1String(searchNames[i]));
    Edit_Search[i]->setMaximumWidth(140);
    // Signal to signal: the listener is not told which box it was, and reads all three anyway.
    connect(Edit_Search[i], &QLineEdit::returnPressed, this, &BoardFilterBar::searchEntered);
    filterLay->addSpacing(8);
    filterLay->addWidget(AdvComboBox_Search[i]);
    filterLay->addWidget(Edit_Search[i]);
  }
  filterLay->addStretch(1);
}

}  // namespace drav
