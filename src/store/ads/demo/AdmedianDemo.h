#pragma once

#include "platform/scene/widgets/Button.h"
#include "store/ads/AdMedian.h"
#include "ui/dropdown/UIDropDown.h"

namespace tessel::store {

/// A developer's scene for trying an ad layer of its own by hand. The game never opens it.
class AdmedianDemo : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIDropDown, placesDropDown);
    SCENE_REF(SceneNode, canvasGroup);
    SCENE_REF(Button, loadBtn);
    SCENE_REF(Button, showBtn);
    SCENE_REF(Button, destroyBtn);
    SCENE_VALUE(QString, packageName);
    SCENE_VALUE(QString, configBaseUrl);
    SCENE_VALUE(float, loadAdSettingRetryInterval, 30);

public:
    // Two other sources of settings than those that it starts with.
    void LoadFromFile(const QString& path = "Assets/FakeData/ad_settings.json");
    Routine LoadFromServer(float waitSeconds);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void Init(const std::shared_ptr<AdSettingsResponseView>& settings);
    QUrl SettingsAddress() const;
    const AdPlace& SelectedPlace() const { return adPlaces.at(placesDropDown->SelectedIndex()); }
    void OnLoadClicked();
    void OnShowClicked();
    void OnDestroyClicked();

    std::unique_ptr<AdMedian> adMedian;
    std::vector<AdPlace> adPlaces;
};

}  // namespace tessel::store
