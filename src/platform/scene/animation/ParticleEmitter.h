#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

class Picture;

/// Throws small fading pictures from anywhere inside its own rectangle.
class ParticleEmitter : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QStringList, sprites);
    SCENE_VALUE(QVariantList, colors);
    /// How many leave at once on Play, and how many each second from then until Stop.
    SCENE_VALUE(int, burst, 24);
    SCENE_VALUE(float, rate, 0);
    SCENE_VALUE(float, lifeSeconds, 1.2f);
    SCENE_VALUE(float, particleSize, 24);
    /// Canvas units per second, along `direction` degrees (90 is up) give or take half of `spread`.
    SCENE_VALUE(float, speed, 260);
    SCENE_VALUE(float, direction, 90);
    SCENE_VALUE(float, spread, 360);
    SCENE_VALUE(float, gravity, 300);
    SCENE_VALUE(bool, playOnActivate, false);

public:
    void Play();
    /// Lets the particles in the air finish.
    void Stop() { isEmitting = false; }
    /// Holds them where they are until the next Play.
    void Pause() { isPaused = true; }
    void Clear();
    bool IsPlaying() const { return isEmitting || !particles.empty(); }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    struct Particle {
        Picture* picture;
        QVector2D velocity;
        float spin;
        float secondsLeft;
    };

    void Emit();
    void Move(Particle& particle, float seconds) const;

    std::vector<Particle> particles;
    QList<Picture*> spare;
    float owed = 0;
    bool isEmitting = false;
    bool isPaused = false;
};

}  // namespace tessel
