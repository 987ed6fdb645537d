#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Reports each tap on the button that it stands in.
class AnalyticButtonInfo : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(ButtonPlaces, main_lobby, game_table, mini_profile);

    void SetButtonType(const QString& type) { buttonType = type; }
    void RegisterToAnalytics();

protected:
    void OnCreated() override;

private:
    SCENE_ENUM(ButtonPlaces, buttonPlace, ButtonPlaces::main_lobby);
    SCENE_VALUE(QString, buttonType);
};

}  // namespace tessel
