#pragma once

#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/Toggle.h"
#include "protocol/settings/RoomProperties.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
struct HttpResponse;
}

namespace tessel::store {

/// A choice that can be made once its picture has come. One whose picture does not exist destroys itself.
class BaseOfCustomableItem : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Toggle, toggle);
    SCENE_REF(Picture, highlight);
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_VALUE(QString, defaultHighlight);

protected:
    enum class UI_STATES { LOADING, READY };

    void ShowDefault() { ShowReady(defaultHighlight); }
    void Download(const QString& address);

private:
    void OnDownloaded(const QString& address, const HttpResponse& answer);
    void ShowReady(const Sprite& sprite);
};

/// One table design to choose.
class TableSelectionItem : public BaseOfCustomableItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const TableImageViewModel& design) {
        design.IsLocal() ? ShowDefault() : Download(design.HighlightUrl());
    }
};

}  // namespace tessel::store
