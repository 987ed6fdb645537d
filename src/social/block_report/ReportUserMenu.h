#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Toggle.h"
#include "protocol/buddies/BuddyRequests.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::social {

/// One reason on the report screen.
class ReportArgs : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Toggle, toggle);
    SCENE_ENUM(REPORT_REASONS, reason, REPORT_REASONS::Others);
    SCENE_REF(ClipAnimator, animator);
};

/// Reports a player to the operators. It is opened with that player's database id.
class ReportUserMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(tessel::social::ReportArgs, reportArgs);
    SCENE_REF(InputField, otherInputField);
    SCENE_REF(ClipAnimator, otherInputAnimator);
    SCENE_REF(Button, blockButton);

public:
    std::vector<REPORT_REASONS> GetSelectedReasons() const;
    /// Null for a reason that the screen does not offer.
    ReportArgs* GetReportArgByReason(REPORT_REASONS reason) const;
    /// Any reason switched on or off.
    void OnToggleStatusChange(bool) { UpdateBlockBtnStatus(); }
    void OnOtherInputTextChanged(const QString& text);
    void OnReportBtnClicked();

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;

private:
    void UpdateBlockBtnStatus() { blockButton->SetInteractable(!GetSelectedReasons().empty()); }
    Routine NoReportSelectedCoroutine();

    int dbId = 0;
};

}  // namespace tessel::social
