/*
 * Emits pictures with random looks and velocities, moves them at each frame and hides them when
 * their time is up. Play sends the burst and turns on the steady rate; OnFrame then emits what the
 * rate owes, moves the particles and retires the spent ones. Retired pictures wait in a spare list
 * for the next emission, so no more are created than were ever in use at once.
 */
#include "platform/scene/animation/ParticleEmitter.h"

#include <QtMath>

#include "platform/scene/widgets/Picture.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

namespace tessel {

void ParticleEmitter::Play() {
    // Resuming from a pause sends no second burst while anything is still playing. The pause is
    // lifted either way.
    if (std::exchange(isPaused, false) && IsPlaying()) return;
    isEmitting = rate > 0;
    for (int i = 0; i < burst; ++i) Emit();
}

void ParticleEmitter::Clear() {
    for (const Particle& particle : std::exchange(particles, {})) {
        particle.picture->setVisible(false);
        spare.append(particle.picture);
    }
}

void ParticleEmitter::OnActivated() {
    if (playOnActivate) Play();
}

void ParticleEmitter::OnDeactivated() {
    // Stopping comes first because Clear removes only the particles, not the steady emission.
    Stop();
    Clear();
}

void ParticleEmitter::Emit() {
    if (sprites.isEmpty()) return;
    Random& random = Random::Shared();
    Picture* picture = spare.isEmpty() ? new Picture(this) : spare.takeLast();
    picture->SetSprite(sprites[random.Int(0, int(sprites.size()))]);
    if (!colors.isEmpty()) picture->SetColor(colors[random.Int(0, int(colors.size()))].value<QColor>());
    picture->SetSize({particleSize, particleSize});
    picture->SetScale(random.Float(0.5f, 1));
    picture->SetPosition(Size() * QVector2D(random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)));
    picture->SetAlpha(1);
    picture->setVisible(true);

    const float angle = qDegreesToRadians(direction + spread * random.Float(-0.5f, 0.5f));
    const QVector2D velocity = QVector2D(std::cos(angle), std::sin(angle)) * speed * random.Float(0.4f, 1);
    particles.push_back({picture, velocity, random.Float(-240, 240), lifeSeconds * random.Float(0.7f, 1)});
}

void ParticleEmitter::Move(Particle& particle, float seconds) const {
    constexpr float fadingShare = 0.35f;
    particle.secondsLeft -= seconds;
    // Position grows upward, so gravity takes from the vertical speed.
    particle.velocity -= QVector2D(0, gravity * seconds);
    particle.picture->SetPosition(particle.picture->Position() + particle.velocity * seconds);
    particle.picture->setRotation(particle.picture->rotation() + particle.spin * seconds);
    // Fading starts at a fixed time before the end, whatever the particle's own life: with
    // lifeSeconds 1.2 it covers the last 0.42 seconds.
    particle.picture->SetAlpha(std::min(particle.secondsLeft / (lifeSeconds * fadingShare), 1.f));
}

void ParticleEmitter::OnFrame() {
    if (isPaused) return;
    const float seconds = Clock::DeltaSeconds();
    // The fraction is carried over to later frames: a rate of 30 at 60 frames a second owes 0.5
    // each time, so one particle leaves at every second frame.
    for (owed += isEmitting ? rate * seconds : 0; owed >= 1; --owed) Emit();
    for (Particle& particle : particles) Move(particle, seconds);
    std::erase_if(particles, [this](const Particle& particle) {
        if (particle.secondsLeft > 0) return false;
        particle.picture->setVisible(false);
        spare.append(particle.picture);
        return true;
    });
}

}  // namespace tessel
