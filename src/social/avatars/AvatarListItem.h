#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "protocol/profiles/AvatarMessages.h"
#include "ui/pictures/Photo.h"

namespace tessel::social {

/// One cell of the avatar picker, with the time for which a rented avatar remains.
class AvatarListItem : public Button {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, photo);
    SCENE_REF(Label, timerText);
    SCENE_REF(QQuickItem, timerFrame);
    /// The name of a BUTTON_STATE.
    SCENE_STATE(QString, buttonState, SetButtonState, "SELECT");

public:
    NESTED_ENUM(BUTTON_STATE, SELECT = 0, IN_USE = 1, BUY = 2);
    using Handler = std::function<void(AvatarListItem&)>;

    static qint64 RentLeft(int avatarId);

    void SetData(const AvatarViewModel& shown, bool isSelected, Handler handler);
    const AvatarViewModel& Avatar() const { return avatar; }
    bool Status() const { return status; }
    void SetStatus(bool isSelected);
    void OnBtnClicked();
    /// Shows or hides the rent's countdown.
    void SetTimerActivity(bool isShown) { Scene::SetActive(timerFrame, isShown); }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void UpdateButtonState();

    AvatarViewModel avatar;
    bool status = false;
    /// The player has just tapped this cell.
    bool isInvoked = false;
    Timer avatarTimer;
    Handler onClick;
};

}  // namespace tessel::social
