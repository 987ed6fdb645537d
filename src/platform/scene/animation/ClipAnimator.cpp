#include "platform/scene/animation/ClipAnimator.h"

#include <map>

#include <QLineF>
#include <QQmlProperty>
#include <QQuickWindow>

#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/system/Clock.h"

namespace tessel {
namespace {

/// The share of its own frame after which a clip of its own rate moves.
constexpr double beatShare = 0.75;

struct Beat {
    qint64 frame = -1;
    bool moves = false;
    double at = 0;
};

/// By rate.
std::map<double, Beat>& Beats() {
    static std::map<double, Beat> beats;
    return beats;
}

// Whether clips of this rate move at the current frame. All of them move at the same frames: two loops of 30 a second
// that each kept their own count could fall on alternate steps of a 60 Hz window and so have it draw every step.
// Three quarters of a frame are enough, so that a frame loop a little faster than twice the rate moves them at every
// other step and not at every third.
bool IsBeatOf(double framesPerSecond) {
    Beat& beat = Beats()[framesPerSecond];
    const qint64 frame = Clock::FrameCount();
    if (beat.frame == frame) return beat.moves;
    const double now = Clock::GameSeconds();
    // A clip of a rate that none moved at in the frame before, or after the clock went back (a test starts its own),
    // counts from that frame, as a clip of its own would.
    if (beat.frame != frame - 1 || now < beat.at) beat.at = now - Clock::DeltaSeconds();
    beat.moves = now - beat.at >= beatShare / framesPerSecond;
    beat.frame = frame;
    if (beat.moves) beat.at = now;
    return beat.moves;
}

}  // namespace

double ClipAnimator::LongestStillSeconds() {
    // A rate runs while some clip of it asked for its beat in this frame or in the one before, since this may be asked
    // before the frame's clips move.
    const qint64 frame = Clock::FrameCount();
    // From the slowest rate up.
    for (const auto& [framesPerSecond, beat] : Beats()) {
        if (beat.frame >= frame - 1) return beatShare / framesPerSecond;
    }
    return 0;
}

AnimationClip* ClipAnimator::ClipNamed(const QString& name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    if (found != clips.end()) return *found;
    WarnOfTemplate(this, "No clip is named " + name);
    return nullptr;
}

AnimationClip* ClipAnimator::ClipTriggeredBy(const QString& trigger) const {
    const auto found = std::ranges::find(clips, trigger, &AnimationClip::trigger);
    return found != clips.end() ? *found : ClipNamed(trigger);
}

void ClipAnimator::Play(const QString& name, float normalizedTime) {
    Enter(ClipNamed(name), normalizedTime);
}

void ClipAnimator::SetTrigger(const QString& trigger) {
    Enter(ClipTriggeredBy(trigger), 0);
}

void ClipAnimator::ResetTrigger(const QString& trigger) {
    if (!IsActiveInScene() && current && (current->trigger == trigger || current->name == trigger)) current = nullptr;
}

void ClipAnimator::SetBool(const QString& name, bool value) {
    if (raisedBools.contains(name) == value) return;
    if (value) {
        raisedBools.insert(name);
    } else {
        raisedBools.remove(name);
    }
    SetTrigger(value ? name : '!' + name);
}

float ClipAnimator::ClipLength(const QString& name) const {
    const AnimationClip* clip = ClipNamed(name);
    return clip ? float(clip->seconds) : 0;
}

void ClipAnimator::Enter(AnimationClip* clip, double at) {
    if (!clip) return;
    const AnimationClip* left = std::exchange(current, clip);
    time = std::isfinite(at) ? std::clamp(at, 0.0, 1.0) : 0;
    waited = 0;
    isFresh = true;
    ++entries;
    if (left != clip) {
        DrawWhole();
        if (clip->loop) DrawFlat(clip);
    }
    Show();
    if (left && left != clip) OnStateExit.Execute(left->name);
}

void ClipAnimator::DrawFlat(const AnimationClip* clip) {
    for (QObject* part : clip->Parts()) {
        const auto* track = qobject_cast<const AnimationTrack*>(part);
        const QString moved = track ? track->property("name").toString() : QString();
        if (moved != "scale" && moved != "rotation") continue;
        auto* item = qobject_cast<QQuickItem*>(track->Target());
        if (!item || item->childItems().isEmpty() ||
            std::ranges::any_of(flat, [&](const Flat& drawn) { return drawn.item == item; }))
            continue;
        Flat drawn{item};
        if (moved == "scale") {
            for (const QVariant& value : track->property("values").toList())
                drawn.largestScale = std::max(drawn.largestScale, value.toDouble());
        }
        // The software backend would take the picture for opaque, and not draw what shows between its rounded corners.
        drawn.isOpacityLowered = item->opacity() == 1;
        if (drawn.isOpacityLowered) item->setOpacity(0.999);
        QQmlProperty(item, "layer.smooth").write(true);
        QQmlProperty(item, "layer.enabled").write(true);
        // Its pictures meet the picture's pixels now, which does not change as it scales.
        Picture::KeepPartsBeneath(item, true);
        flat.append(drawn);
        for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            flatSizes.append(connect(item, changed, this, &ClipAnimator::SizeFlatPictures));
    }
    if (flat.isEmpty()) return;
    SizeFlatPictures();
    Stage::Current().OnResized.AddListener(this, &ClipAnimator::SizeFlatPictures);
}

void ClipAnimator::SizeFlatPictures() {
    for (const Flat& drawn : std::as_const(flat)) {
        const QQuickItem* item = drawn.item;
        if (!item || !item->parentItem() || !item->window()) continue;
        const QQuickItem* holder = item->parentItem();
        const double pixels = QLineF(holder->mapToScene({0, 0}), holder->mapToScene({1, 0})).length() *
                              item->window()->effectiveDevicePixelRatio() * drawn.largestScale;
        const QSize size(int(std::ceil(item->width() * pixels)), int(std::ceil(item->height() * pixels)));
        if (!size.isEmpty()) QQmlProperty(drawn.item, "layer.textureSize").write(size);
    }
}

void ClipAnimator::DrawWhole() {
    if (flat.isEmpty()) return;
    for (const QMetaObject::Connection& connection : std::exchange(flatSizes, {})) disconnect(connection);
    if (Stage::Exists()) Stage::Current().OnResized.RemoveListener(this, &ClipAnimator::SizeFlatPictures);
    for (const Flat& drawn : std::exchange(flat, {})) {
        if (!drawn.item) continue;
        QQmlProperty(drawn.item, "layer.enabled").write(false);
        Picture::KeepPartsBeneath(drawn.item, false);
        if (drawn.isOpacityLowered) drawn.item->setOpacity(1);
    }
}

void ClipAnimator::OnActivated() {
    if (!current && !defaultClip.isEmpty()) Play(defaultClip);
}

void ClipAnimator::OnDeactivated() {
    if (IsActiveInScene()) return;
    DrawWhole();
    current = nullptr;
    raisedBools.clear();
    ++entries;
}

void ClipAnimator::Show() {
    isShownLate = IsOutOfSight();
    if (!isShownLate) current->Apply(time);
}

bool ClipAnimator::IsOutOfSight() const {
    if (!Stage::Exists() || !Stage::Current().Cover()) return false;
    const Stage& stage = Stage::Current();
    // What the tracks move, or, for a clip that only tells its progress, the part of the template it lives in.
    const auto isTemplateCovered = [&] {
        const QQuickItem* shown = parentItem();
        return shown && stage.IsCovered(*this, shown->mapRectToScene(shown->boundingRect()));
    };
    QList<const QQuickItem*> moved;
    for (const QObject* target : current->Targets()) {
        const auto* item = qobject_cast<const QQuickItem*>(target);
        if (!item) return isTemplateCovered();
        moved.append(item);
    }
    if (moved.isEmpty()) return isTemplateCovered();
    return std::ranges::all_of(moved, [&](const QQuickItem* item) { return stage.IsCovered(*item); });
}

void ClipAnimator::OnFrame() {
    if (!current) return;
    const double end = speed > 0 ? 1 : 0;
    if (speed == 0 || (time == end && !isFresh)) {
        if (isShownLate) Show();
        return;
    }

    double seconds = Clock::DeltaSeconds();
    if (current->framesPerSecond > 0) {
        waited += seconds;
        if (!IsBeatOf(current->framesPerSecond)) {
            if (isShownLate) Show();
            return;
        }
        seconds = std::exchange(waited, 0);
    }

    // A cue on the very first frame counts as passed too.
    const double from = std::exchange(isFresh, false) ? time - std::copysign(1e-9, speed) : time;
    const double unbounded = current->seconds > 0 ? time + speed * seconds / current->seconds : end;
    time = std::clamp(unbounded, 0.0, 1.0);
    Show();

    const int entry = entries;
    for (const QString& cue : current->CuesBetween(from, time)) {
        OnCue.Execute(cue);
        if (entry != entries) return;
    }
    if (time != end) return;
    if (current->loop) {
        Enter(current, unbounded - std::copysign(1.0, speed));
    } else if (!current->next.isEmpty() && speed > 0) {
        Play(current->next);
    }
}

}  // namespace tessel
