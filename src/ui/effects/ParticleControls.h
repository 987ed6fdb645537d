#pragma once

#include "app/vocabulary/Menus.h"
#include "platform/scene/animation/ParticleEmitter.h"

namespace tessel {

/// Lets a button or an animation play and pause particles.
class ParticleTrigger : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ParticleEmitter, particleSystem);

public:
    Q_INVOKABLE void PlayParticle() { particleSystem->Play(); }
    Q_INVOKABLE void PauseParticle() { particleSystem->Pause(); }
};

/// Keeps its objects active only while one screen is in front, so that they rest under popups.
class ParticleActivaterByMenu : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(Menus, activatedMenu, Menus::MainLobby);
    SCENE_LIST(QQuickItem, gos);

protected:
    void OnCreated() override { UpdateObjects(); }
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void UpdateObjects();

    Subscriptions listening;
};

}  // namespace tessel
