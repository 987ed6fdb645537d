#pragma once

#include <deque>

#include "app/vocabulary/Menus.h"
#include "platform/system/Random.h"
#include "support/Driver.h"

namespace tessel {

/// A seeded stream of random touches on whatever the front screen offers: mostly its visible, usable controls, and now
/// and then a random point, a drag or the back key, with a random wait after each. The same seed on the same build
/// makes the same run, so a failure replays from its seed.
class Monkey {
public:
    Monkey(Driver& driver, quint64 seed);

    /// Does one random thing and lets a random while pass.
    void Act();
    /// Goes back screen by screen, by the back key and the front screen's close controls, until one of `homes` is in
    /// front. Throws when a screen offers no way out or the way home never ends.
    void GoBackTo(const QList<Menus>& homes);

    /// The last actions, oldest first, for the report of a failure.
    QString Trail() const;
    int Actions() const { return actions; }
    quint64 Seed() const { return seed; }

    /// What the player sees in front: the screens that are up, the front one first, and any sheet or tour above them.
    static QString FrontScreens();
    /// The front one first; the others in the order they were first opened.
    static QList<Menus> ShowingScreens();

private:
    struct Target {
        QQuickItem* control;
        QVector2D point;
    };

    std::optional<Target> PickTarget();
    std::optional<QVector2D> PointOn(QQuickItem* control);
    QVector2D RandomPoint();
    void TapControl(const Target& target);
    void TypeInto(const Target& target);
    void Wait();
    /// The front screens and the sheets above them: what a way out has to change.
    QString Signature() const;
    void Note(const QString& action);
    /// The front screen's ways out, most likely first: its close controls, the back key, then the buttons that leave.
    std::vector<std::function<bool()>> WaysOut();

    Driver& driver;
    const quint64 seed;
    Random chance;
    int actions = 0;
    std::deque<QString> trail;
};

/// The words a control's path is made of, from the front screen down to the control.
QString PathOf(const QQuickItem* control);

}  // namespace tessel
