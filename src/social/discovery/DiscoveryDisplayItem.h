#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/animation/Tween.h"
#include "protocol/discovery/DiscoveryMessages.h"
#include "ui/pictures/Photo.h"

namespace tessel::social {

class DiscoveryDisplayPage;

/// One person of the discovery stack: swiped right for a like, left for a pass.
class DiscoveryDisplayItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, photo);
    SCENE_REF(Label, nameText);
    SCENE_REF(LocalizationText, location);
    SCENE_REF(LocalizationText, horoscope);
    SCENE_REF(Picture, horoscopeImage);
    SCENE_REF(LocalizationText, age);
    /// Where the card flies for each DISCOVERY_RESULTS value, as points.
    SCENE_VALUE(QVariantList, poitionsByResult);

public:
    using Person = SetDiscoverDisplayListViewModel::Person;
    /// World units that a drag must cover to count.
    static constexpr float swipeDistance = 4;

    void SetArgs(const Person& shown, DiscoveryDisplayPage* page, QVector2D startPos);
    const Person& ShownPerson() const { return person; }
    bool IsReady() const { return isReady; }
    void SetIsMovable(bool value) { isMovable = value; }
    bool IsMovable() const { return isMovable; }
    void SetSortingPos(QVector2D value) { sortingPos = value; }
    void GoStartPos();
    void SetResult(DISCOVERY_RESULTS result);
    bool IsSetInProgress() const { return isSetInprogress; }

    void OnBeginDrag(QVector2D canvasPoint);
    void OnDrag(QVector2D canvasPoint);
    void OnEndDrag();

protected:
    void OnFrame() override;
    void OnDeactivated() override;

private:
    void Sway();

    Person person;
    QPointer<DiscoveryDisplayPage> discoveryDisplayPage;
    QVector2D dragStartOffset;
    QVector2D dragStartPos;
    QVector2D sortingPos;
    Tween movement;
    bool isReady = false;
    bool isMovable = false;
    bool isDragging = false;
    bool isSetInprogress = false;
};

}  // namespace tessel::social
