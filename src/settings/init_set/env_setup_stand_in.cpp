#include "settings/init_set/env_setup_stand_in.h"

#include "core/app_context.h"
#include "core/openers/settings.h"
#include "ui/widget_build.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace drav {

EnvSetupStandIn::EnvSetupStandIn(QWidget *owner) : StandInWindow(owner, QStringLiteral("환경설정")) {
  btn_InitSet = ui::button("btn_InitSet", QStringLiteral("환경설정"), this);
  btn_InitSet->setAutoDefault(true);
  body()->addWidget(btn_InitSet, 0, Qt::AlignHCenter);
  connect(btn_InitSet, &QPushButton::clicked, this, [this] {
    const QVector<TCom_Info> &companies = App().ComInfoList;
    if (companies.isEmpty()) return;
    // With five companies, indexes 2 to 4 are used as they are, while 0, 1 and 5 all lead to
    // companies[0].
    const int i = App().CurComIndex;
    // "--전체--" (and an index out of the list) stands for the own company.
    const TCom_Info &company = i >= 2 && i < companies.size() ? companies[i] : companies[0];
    OpenCompanySettings(this, company);
  });
}

void RegisterEnvSetupStandIn() {
  RegisterWindowFactory({kEnvSetupClass,
                         QStringLiteral("환경설정"),
                         WindowUse::Workspace,
                         [](QWidget *owner, const WindowArgs &) -> QObject * { return new EnvSetupStandIn(owner); },
                         {},
                         /*standIn=*/true});
}

}  // namespace drav
