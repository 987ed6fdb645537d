#pragma once

#include "platform/scene/widgets/Button.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {

/// Blocks input while the app waits. After a while the player may cancel it; later it gives up by itself.
class Loading : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, buttonControl);
    SCENE_REF(QQuickItem, cancelTextGO);
    SCENE_VALUE(float, coliiderEnableTime, 3);
    SCENE_VALUE(float, loadingTimeout, 15);

public:
    struct Args {
        Callback OnCancelCallBack;
        /// Negative means the template's.
        float TimeOut = -1;
    };

    /// Cancels, once that is allowed.
    void ReturnPreviousMenu() override;
    /// Closes without the cancel callback.
    void ForceReturnPreviousMenu() { BaseOfMenu::ReturnPreviousMenu(); }

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override;

private:
    float TimeOut() const { return customTimeout >= 0 ? customTimeout : loadingTimeout; }
    void AllowCancel(bool isAllowed);
    Routine AllowCancelSoon();
    Routine GiveUpAfter(float seconds);

    Args args;
    /// The shown call's own time-out; negative for none.
    float customTimeout = -1;
};

}  // namespace tessel
