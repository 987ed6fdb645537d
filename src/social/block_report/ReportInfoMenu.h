#pragma once

#include "platform/scene/widgets/Button.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::social {

/// Says what a report does, and lets its opener go on with it.
class ReportInfoMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, blockButton);

public:
    struct Args {
        Callback OnReported;
    };

    void OnBlockBtnClicked();

protected:
    void OnCreated() override { blockButton->OnClick.AddListener(this, &ReportInfoMenu::OnBlockBtnClicked); }
    void OnBeforeShow(Answer onComplete, const std::any& param) override;

private:
    Args arg;
};

}  // namespace tessel::social
