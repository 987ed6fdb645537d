#pragma once

#include <QAnimationDriver>
#include <QTimer>

namespace tessel {

/// Owns all time in the scene: hooks, routines, tweens and QML animations move only when it steps.
class FrameLoop {
public:
    static constexpr double fixedStepSeconds = 0.02;

    FrameLoop();

    /// Steps by itself, on the machine's clock. Tests call Step instead.
    void Start();
    void Step(double seconds);

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

private:
    /// Lets QML animations read the game clock.
    class AnimationClock : public QAnimationDriver {
    public:
        qint64 elapsed() const override;

    protected:
        void start() override;

    private:
        double startedAt = 0;
    };

    void StepByMachineClock();

    AnimationClock animationClock;
    QTimer timer;
    int targetFrameRate = 60;
    double lastStepAt = 0;
    double fixedStepDebt = 0;
};

}  // namespace tessel
