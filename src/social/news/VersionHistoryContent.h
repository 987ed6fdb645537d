#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/RecyclingList.h"

namespace tessel {
class VersionHistoryViewModel;
}

namespace tessel::social {

/// One version on the time line.
class VersionHistoryListItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, versionText);
    SCENE_REF(Label, descriptionText);
    SCENE_STATE(QColor, color, SetColor);
    /// The line starts at the first row's mark.
    SCENE_STATE(bool, isFirst, SetIsFirst, false);

public:
    void SetData(const VersionHistoryViewModel& entry, const QColor& rowColor, bool isFirstRow);
};

/// What each version of the app brought, newest first.
class VersionHistoryContent : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RecyclingList, infinityScrollView);
    SCENE_REF(Button, updateButton);
    /// The rows take these in turn.
    SCENE_VALUE(QVariantList, colors);

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void OnClickUpdateButton();
};

}  // namespace tessel::social
