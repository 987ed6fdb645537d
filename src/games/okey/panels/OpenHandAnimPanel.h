/*
 * Declares a banner that opens through PlayAnimation and closes by timer or button, with
 * OnPlayingChanged telling listeners of both. The node itself can stay active while openHandAnimGO
 * is hidden.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "ui/pictures/Photo.h"

namespace tessel::okey {

/// The banner that announces a seat's opening.
class OpenHandAnimPanel : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, openHandAnimGO);
    SCENE_REF(Button, closeButton);
    SCENE_REF(Photo, personPhoto);
    SCENE_REF(LocalizationText, openTypeLeftTxt);
    SCENE_REF(Label, userNameTxt);
    SCENE_REF(Label, openingHandPointsTxt);
    // Seconds the banner waits, counted from the end of its first frame.
    SCENE_VALUE(float, openHandAnimPanelOpenDuration, 3);

public:
    void PlayAnimation(const QString& userName, const QString& openingHandPoints, const QString& photoUrl, bool isPair);
    void StopAnimation();
    void OnStopAnimClicked();

    /// The table takes no touches while the banner shows.
    Event<bool> OnPlayingChanged;

protected:
    void OnCreated() override { closeButton->OnClick.AddListener(this, &OpenHandAnimPanel::OnStopAnimClicked); }
    void OnActivated() override { Scene::SetActive(openHandAnimGO, false); }
    // Listeners must hear false even when the panel goes away in the middle of a showing, or the
    // table would keep refusing touches.
    void OnDeactivated() override { OnPlayingChanged.Execute(false); }

private:
    Routine SetOpenHandAnimGO(QString photoUrl);

    // Game time of the latest PlayAnimation, against which a closing click is measured.
    double playTime = 0;
    RoutineHandle animSequence;
};

}  // namespace tessel::okey
