#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "protocol/products/ProductItem.h"
#include "tutorials/offer/TutorialOnboardArgs.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::tutorials {

/// Asks a player who picks a game with an untaken table tutorial whether to learn it first, and names its reward.
class TutorialOnboardPopup : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, bodyText);
    SCENE_REF(LocalizationText, playAndWinBtnText);
    SCENE_REF(QQuickItem, rewardIcon);
    SCENE_REF(Button, skipButton);
    SCENE_REF(Button, playButton);

public:
    using Args = TutorialOnboardArgs;

    /// The body for that reward list: the plain invitation, or the reward's lines in large type.
    static QString BodyMarkup(const std::vector<ProductItem>& rewards);

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;

private:
    void OnSkipClicked();
    void OnPlayClicked();

    Args args;
};

}  // namespace tessel::tutorials
