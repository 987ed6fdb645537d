/*
 * Poses a clip at a given share of its length. The clip records the share as its progress, then
 * each track among its parts finds the two values around that share, blends them and writes the
 * result to a property of its target. Nothing here advances time: the caller passes the share, and
 * asks separately which cues lie between two shares.
 */
#include "platform/scene/animation/AnimationClip.h"

#include <QColor>

namespace tessel {
namespace {

// The type is that of the target's property, not of the values. An easing may push the share
// outside 0 to 1: numbers follow it, colour channels are held at the ends. Other types keep the
// earlier value until the next one is reached.
QVariant Blend(const QVariant& from, const QVariant& to, float share, QMetaType type) {
    switch (type.id()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int: return std::lerp(from.toDouble(), to.toDouble(), double(share));
        case QMetaType::QColor: {
            const QColor first = from.value<QColor>();
            const QColor second = to.value<QColor>();
            const auto mix = [&](auto channel) {
                return std::lerp((first.*channel)(), (second.*channel)(), std::clamp(share, 0.f, 1.f));
            };
            return QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF), mix(&QColor::blueF),
                                    mix(&QColor::alphaF));
        }
        default: return from;
    }
}

}  // namespace

double AnimationTrack::TimeOf(qsizetype index) const {
    // Without a given time, index 1 of 3 values falls at 1/2. A lone value falls at 0, because the
    // divisor is at least 1.
    return index < times.size() ? times[index] : double(index) / double(std::max<qsizetype>(values.size() - 1, 1));
}

void AnimationTrack::Apply(double progress) const {
    if (!target || values.isEmpty()) return;
    const QByteArray key = name.toLatin1();
    const QMetaType type = target->property(key).metaType();
    if (!type.isValid()) return WarnOfTemplate(this, "The target has no property \"" + name + '"');

    qsizetype next = 0;
    while (next < values.size() && TimeOf(next) <= progress) ++next;
    if (next == 0 || next == values.size()) {
        target->setProperty(key, next == 0 ? values.first() : values.last());
        return;
    }
    // The search stopped with the earlier time at or before the progress and the later one after
    // it, so the divisor is above zero even when times repeat. With times 0, 0.5 and 1, progress
    // 0.75 gives 0.25 / 0.5 = 0.5.
    const double share = (progress - TimeOf(next - 1)) / (TimeOf(next) - TimeOf(next - 1));
    target->setProperty(key, Blend(values[next - 1], values[next], Eased(ease, float(share)), type));
}

void AnimationClip::Apply(double share) {
    SetProgress(share);
    for (const QObject* part : parts) {
        if (const auto* track = qobject_cast<const AnimationTrack*>(part)) track->Apply(share);
    }
}

QList<QObject*> AnimationClip::Targets() const {
    QList<QObject*> targets;
    for (const QObject* part : parts) {
        if (const auto* track = qobject_cast<const AnimationTrack*>(part)) targets.append(track->Target());
    }
    return targets;
}

QStringList AnimationClip::CuesBetween(double from, double to) const {
    const double direction = to < from ? -1 : 1;
    QList<const AnimationCue*> passed;
    for (const QObject* part : parts) {
        const auto* cue = qobject_cast<const AnimationCue*>(part);
        // The sign mirrors the range for backward play: from 0.8 to 0.5, a cue at 0.5 passes and
        // one at 0.8 does not.
        if (cue && cue->at * direction > from * direction && cue->at * direction <= to * direction) passed.append(cue);
    }
    std::ranges::stable_sort(passed, {}, [direction](const AnimationCue* cue) { return cue->at * direction; });
    QStringList names;
    for (const AnimationCue* cue : passed) names.append(cue->name);
    return names;
}

}  // namespace tessel
