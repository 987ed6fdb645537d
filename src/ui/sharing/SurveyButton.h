#pragma once

#include "platform/scene/SceneProperties.h"
#include "platform/scene/widgets/Button.h"

namespace tessel {

class GetZiraradoLinkResponse;

/// Asks the server for the survey's address on the first tap and opens it in the browser.
class SurveyButton : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button);

public:
    void OnButtonClicked();
    void OpenLink();
    const QString& Link() const { return link; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnZiraradoLink(const GetZiraradoLinkResponse& answer);

    /// Kept for the component's life.
    QString link;
};

}  // namespace tessel
