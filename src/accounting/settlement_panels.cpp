/*
 * Builds two framed panels that lie over the settlement window, one shown while data loads and one
 * with a member company's details. Both are created hidden and keep no data beyond their labels.
 * Their buttons only emit signals, so stopping the load or closing the panel is up to whoever is
 * connected.
 */
#include "accounting/settlement_panels.h"

#include "ui/widget_build.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

SettlementCover::SettlementCover(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_cover"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *lay = new QVBoxLayout(this);
  QLabel *text = ui::label("lbl_Cover", QStringLiteral("데이터를 읽어오는 중입니다..."), this, lay);
  text->setAlignment(Qt::AlignCenter);
  lbl_CoverStep = ui::label("lbl_CoverStep", QString(), this, lay);
  lbl_CoverStep->setAlignment(Qt::AlignCenter);
  // Made without the layout, unlike the labels, so that the next line can add it centred.
  btnCoverCancel = ui::button("btnCoverCancel", QStringLiteral("취소"), this);
  lay->addWidget(btnCoverCancel, 0, Qt::AlignCenter);
  setFixedSize(320, 120);
  // A child widget would otherwise appear together with its parent.
  hide();
  connect(btnCoverCancel, &QPushButton::clicked, this, &SettlementCover::cancelClicked);
}

void SettlementCover::setStep(const QString &text) { lbl_CoverStep->setText(text); }

void SettlementCover::showCentred() {
  // Cleared before showing, so the last step of an earlier load is not seen again.
  lbl_CoverStep->clear();
  ui::showCover(this, true);
  // Puts the keyboard on the cancel button as soon as the cover is up.
  btnCoverCancel->setFocus();
}

MemberCompanyInfoPanel::MemberCompanyInfoPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pan_com_info"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *lay = new QVBoxLayout(this);
  QPushButton *close = ui::panelTitle(this, QStringLiteral(" 접수사 요약 정보"), "btnComInfoClose", lay);
  auto *form = new QFormLayout;
  // Makes one captioned row with an empty value label and returns the label, which fill() writes
  // to later.
  const auto field = [&](const char *name, const QString &caption) {
    QLabel *l = ui::label(name, QString(), this);
    l->setMinimumWidth(260);
    // Lets the user select and copy a value, such as a telephone number, with the mouse.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(caption, l);
    return l;
  };
  lbl_ComName = field("lbl_ComName", QStringLiteral("회사명"));
  lbl_Area = field("lbl_Area", QStringLiteral("지역"));
  lbl_Boss = field("lbl_Boss", QStringLiteral("대표"));
  lbl_Tel = field("lbl_Tel", QStringLiteral("전화번호"));
  lbl_Fax = field("lbl_Fax", QStringLiteral("FAX"));
  lbl_Url = field("lbl_Url", QStringLiteral("URL"));
  lay->addLayout(form);
  // Sized once the form is in the layout, so its rows count; fill() does not size the panel again.
  adjustSize();
  hide();
  connect(close, &QPushButton::clicked, this, &MemberCompanyInfoPanel::closeClicked);
}

// Sets each label even when its value is empty, so nothing of the company shown before remains.
void MemberCompanyInfoPanel::fill(const MemberCompanyInfo &info) {
  lbl_ComName->setText(info.name);
  lbl_Area->setText(info.area);
  lbl_Boss->setText(info.boss);
  lbl_Tel->setText(info.tel);
  lbl_Fax->setText(info.fax);
  lbl_Url->setText(info.url);
}

}  // namespace drav
