#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/services/SandboxPrompt.h"

namespace tessel {

/// Draws one SandboxPrompt above everything else, and is gone once it is answered.
class SandboxSheet : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, titleText);
    SCENE_REF(LocalizationText, messageText);
    SCENE_REF(Picture, image);
    SCENE_REF(Button, closeButton);
    SCENE_REF(QQuickItem, choiceRow);
    /// A TextButton.
    SCENE_TEMPLATE(choiceTemplate);

public:
    static void Present(const SandboxPrompt& prompt, SandboxPrompt::Answer answer);
    /// Closes the front sheet, as the back key does. False when none is open.
    static bool Dismiss();

private:
    void Fill(const SandboxPrompt& prompt);
    void Choose(const QString& choice);

    SandboxPrompt::Answer answer;
};

}  // namespace tessel
