#pragma once

#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Label.h"

namespace tessel {

/// Asks for one line of text in a bar at the top of the screen, which brings up the device's keyboard.
class Keyboard : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputField, keyboard);
    SCENE_REF(Label, placeHolderText);

public:
    using Done = std::function<void(const QString&)>;

    /// `callBack` gets the first `maxLength` characters, or an empty text when the player cancels.
    static void Show(QQuickItem* go, Done callBack, int maxLength, const QString& placeHolder);
    /// Closes it without calling back.
    static void Hide();

protected:
    void OnFrame() override;
    void OnDeactivated() override { Destroy(); }

private:
    void Complete(const QString& text);

    Done callBack;
    int maxLength = 0;
};

}  // namespace tessel
