#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"

namespace tessel {

/// Copies a label's text, or a part of it, when a button is tapped.
class CopyClipboardItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button);
    SCENE_REF(Label, copyItem);
    /// A regular expression whose first match is copied. Without one, the whole text is.
    SCENE_VALUE(QString, filter);

public:
    void OnButtonClick();

protected:
    void OnCreated() override { button->OnClick.AddListener(this, &CopyClipboardItem::OnButtonClick); }
};

}  // namespace tessel
