#include "support/Driver.h"

#include "ui/layout/Placer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QQuickRenderTarget>
#include <QRegularExpression>
#include <QThread>

#include "app/localization/Localization.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/ScrollView.h"
#include "platform/scene/widgets/Sprite.h"
#include "platform/system/Clock.h"
#include "platform/system/Tasks.h"
#include "support/Gallery.h"
#include "support/ShownTexts.h"

namespace tessel {
namespace {

void CollectVisible(QQuickItem* item, QList<QQuickItem*>& items) {
    if (!item->isVisible()) return;
    items.append(item);
    for (QQuickItem* child : item->childItems()) CollectVisible(child, items);
}

bool IsUnder(const QQuickItem* item, QStringList ancestors) {
    for (item = item->parentItem(); item && !ancestors.isEmpty(); item = item->parentItem()) {
        if (item->objectName() == ancestors.last()) ancestors.removeLast();
    }
    return ancestors.isEmpty();
}

bool IsFadedOut(const QQuickItem* item) {
    return item && (item->opacity() == 0 || IsFadedOut(item->parentItem()));
}

QSize SizeFromEnvironment() {
    const QStringList sides = qEnvironmentVariable("TESSEL_SIZE", "1280x720").split('x');
    return {sides.value(0).toInt(), sides.value(1).toInt()};
}

}  // namespace

Driver::Driver() {
    Log::OnLine().AddListener(this, &Driver::OnLogLine);
    // Either asks a window for a frame: a change to the scene, or a request to draw it again as it is.
    for (const auto asks : {&QQuickRenderControl::sceneChanged, &QQuickRenderControl::renderRequested})
        QObject::connect(&renderControl, asks, &renderControl, [this] { isSceneChanged = true; });
    window.setColor(Qt::black);
    Resize(SizeFromEnvironment());
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window, &focus);
}

Driver::~Driver() = default;

void Driver::Resize(QSize size) {
    // The renderer draws only what changed since its last frame, and draws everything only when the screen's size
    // changes. A new picture of the same size would keep whatever its memory held: black, or an earlier screen.
    if (size == frame.size()) return;
    frame = QImage(size, QImage::Format_RGB32);
    window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&frame));
    window.resize(size);
    window.contentItem()->setSize(size);
}

void Driver::SettleAfterResize(const QStringList& watched) {
    // Longer than the notice takes between two looks at where it rests.
    constexpr double still = 0.4;
    constexpr double longest = 3;
    const auto places = [&] {
        QList<QRectF> rects;
        for (const QString& path : watched) {
            for (const QQuickItem* item : FindAll(path)) rects.append(item->mapRectToScene(item->boundingRect()));
        }
        return rects;
    };
    QList<QRectF> last = places();
    double keptFor = 0;
    for (double waited = 0; keptFor < still && waited < longest; waited += frameSeconds) {
        Step();
        const QList<QRectF> now = places();
        keptFor = now == last ? keptFor + frameSeconds : 0;
        last = now;
    }
}

// Sockets and workers run on the machine's clock, so the virtual one stands still until they have caught up.
void Driver::Settle() {
    constexpr int hopsOfARoundTrip = 2;
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    for (int quietPasses = 0; quietPasses < hopsOfARoundTrip;) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int held = PollPeer();
        const bool isQuiet = PendingWork::Count() <= held;
        quietPasses = isQuiet ? quietPasses + 1 : 0;
        if (!isQuiet) QThread::usleep(200);
        if (deadline.hasExpired()) throw Error("Some background work never ends");
    }
}

void Driver::Step(double seconds) {
    Settle();
    renderControl.polishItems();
    Clock::Advance(seconds);
    if (Stage::Exists()) Stage::Current().Frames().Step(seconds);
    renderControl.polishItems();
}

void Driver::Advance(double seconds) {
    for (int frames = int(std::ceil(seconds / frameSeconds - 1e-6)); frames > 0; --frames) Step();
}

void Driver::Skip(double seconds) {
    constexpr double longFrame = 0.25;
    for (; seconds > 0; seconds -= longFrame) Step(std::min(seconds, longFrame));
}

void Driver::WaitFor(const Condition& condition, const QString& what, double patience) {
    const double deadline = Clock::RealSeconds() + patience;
    while (!condition()) {
        if (Clock::RealSeconds() >= deadline) GiveUp(what);
        Step();
    }
}

void Driver::GiveUp(const QString& what) {
    Screenshot(QString("failed-%1").arg(QCoreApplication::applicationPid()));
    throw Error(QString("Gave up waiting for %1. The screen shows: %2").arg(what, Texts().join(" | ")));
}

QList<QQuickItem*> Driver::Visible(QQuickItem* root) const {
    QList<QQuickItem*> items;
    CollectVisible(root ? root : window.contentItem(), items);
    return items;
}

QList<QQuickItem*> Driver::FindAll(const QString& path) const {
    QStringList ancestors = path.split('/');
    const QString name = ancestors.takeLast();
    QList<QQuickItem*> found = Visible(nullptr);
    found.removeIf([&](const QQuickItem* item) { return item->objectName() != name || !IsUnder(item, ancestors); });
    return found;
}

QQuickItem* Driver::Find(const QString& path) const {
    const QList<QQuickItem*> found = FindAll(path);
    return found.isEmpty() ? nullptr : found.last();
}

QQuickItem* Driver::WaitFor(const QString& path, double patience) {
    WaitFor([&] { return IsShown(path); }, path, patience);
    return Find(path);
}

void Driver::WaitUntilGone(const QString& path, double patience) {
    WaitFor([&] { return !IsShown(path); }, path + " to go", patience);
}

QStringList Driver::Texts(QQuickItem* root) const {
    QStringList texts;
    for (const Label* label : All<Label>(root)) {
        if (!label->Text().isEmpty() && !IsFadedOut(label)) texts.append(label->Text());
    }
    return texts;
}

std::string Driver::TextOf(const QString& path) {
    QStringList texts;
    for (const Label* label : All<Label>(WaitFor(path))) texts.append(label->Text());
    texts.removeAll(QString());
    return texts.join(' ').toStdString();
}

namespace {

/// The marks that keep a player's text to its own direction show nothing, so the words read the same without them.
QString WithoutIsolates(QString text) {
    static const QRegularExpression isolates("[\u2066-\u2069]");
    return text.remove(isolates);
}

}  // namespace

bool Driver::Sees(const QString& text) const {
    const QString seen = WithoutIsolates(Markup{text}.ToPlain());
    return std::ranges::any_of(Texts(), [&](const QString& shown) { return WithoutIsolates(shown).contains(seen); });
}

bool Driver::Sees(const QRegularExpression& pattern) const {
    return std::ranges::any_of(Texts(),
                               [&](const QString& shown) { return pattern.match(WithoutIsolates(shown)).hasMatch(); });
}

void Driver::WaitForText(const QString& text, double patience) {
    WaitFor([&] { return Sees(text); }, '"' + text + '"', patience);
}

std::optional<QVector2D> Driver::ReachablePoint(QQuickItem* control) const {
    if (!Scene::IsActiveInScene(control)) return std::nullopt;
    const Stage& stage = Stage::Current();
    // The middle first; then the edges, which is all that a card in a fan shows.
    for (const double y : {0.5, 0.15, 0.85}) {
        for (const double x : {0.5, 0.25, 0.1, 0.75, 0.9}) {
            const QPointF point = control->mapToScene({control->width() * x, control->height() * y});
            if (!QRectF({0, 0}, window.size()).contains(point)) continue;
            const SceneNode* front = Pointer::HitsAt(stage.WindowToScreen(point)).value(0);
            const bool isItsButton = qobject_cast<const Button*>(front) && front->isAncestorOf(control);
            if (front && (front == control || control->isAncestorOf(front) || isItsButton))
                return stage.WindowToCanvas(point);
        }
    }
    return std::nullopt;
}

void Driver::Tap(const QString& path) {
    QQuickItem* control = nullptr;
    const auto isInReach = [&] {
        const QList<QQuickItem*> candidates = FindAll(path);
        const auto found =
            std::ranges::find_if(candidates, [this](QQuickItem* item) { return ReachablePoint(item).has_value(); });
        control = found != candidates.end() ? *found : nullptr;
        return control != nullptr;
    };
    WaitFor(isInReach, path + " to be in reach");
    Tap(control);
}

void Driver::Tap(QQuickItem* control) {
    const QPointer<QQuickItem> target = Require(control, "The control to tap");
    WaitFor([&] { return ReachablePoint(target).has_value(); },
            "the control " + control->objectName() + " to be in reach");
    Press(*ReachablePoint(target));
    // A finger follows a control that is still sliding in.
    if (const auto point = ReachablePoint(target); point && qobject_cast<Button*>(target)) finger = *point;
    Release();
}

void Driver::TapText(const QString& text) {
    Label* target = nullptr;
    const auto isInReach = [&] {
        for (Label* label : All<Label>()) {
            if (label->Text() == Markup{text}.ToPlain() && ReachablePoint(label)) target = label;
        }
        return target != nullptr;
    };
    WaitFor(isInReach, "a control that reads \"" + text + '"');
    Tap(target);
}

void Driver::Reveal(const QString& path) {
    QQuickItem* control = WaitFor(path);
    ScrollView* view = Require(Scene::FindInParents<ScrollView>(control->parentItem()), "A list around the control");
    const QPointF centre = control->mapToItem(view->Content(), control->boundingRect().center());
    view->SetOffset(centre - QPointF(view->ViewportSize().width(), view->ViewportSize().height()) / 2);
    Step();
}

void Driver::SendMouse(QEvent::Type type) {
    const QPointF point = Stage::Current().CanvasToWindow(finger);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, point, button, isFingerDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    event.setTimestamp(Clock::RealMs());
    QCoreApplication::sendEvent(&window, &event);
    Step();
}

void Driver::Press(QVector2D point) {
    finger = point;
    isFingerDown = true;
    SendMouse(QEvent::MouseButtonPress);
}

void Driver::MoveTo(QVector2D point, double seconds) {
    for (int left = std::max(int(seconds / frameSeconds), 1); left > 0; --left) {
        finger += (point - finger) / float(left);
        SendMouse(QEvent::MouseMove);
    }
}

void Driver::Release() {
    isFingerDown = false;
    SendMouse(QEvent::MouseButtonRelease);
}

void Driver::TapAt(QVector2D point) {
    Press(point);
    Release();
}

void Driver::Drag(QVector2D from, QVector2D to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Driver::Type(const QString& path, const QString& text) {
    Tap(path);
    PressKey(Qt::Key_End);
    QInputMethodEvent typing;
    typing.setCommitString(text);
    QCoreApplication::sendEvent(Require(window.activeFocusItem(), "A field with the focus"), &typing);
    Step();
}

void Driver::PressKey(Qt::Key key, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &event);
    }
    Step();
}

QImage Driver::Grab() {
    // A lifted control's copy is ready only on the second pass.
    for (int pass = 0; pass < 2; ++pass) Draw();
    return frame.copy();
}

int Driver::FramesDrawnOver(double seconds, double step) {
    // An item asks again only once it has been drawn, so start from a drawn scene and draw each frame that asks.
    Draw();
    int frames = 0;
    for (int steps = int(std::ceil(seconds / step - 1e-6)); steps > 0; --steps) {
        isSceneChanged = false;
        Step(step);
        if (!isSceneChanged) continue;
        ++frames;
        Draw();
    }
    return frames;
}

void Driver::Draw() {
    DrawOnce();
    // Art that a worker draws fills in a frame or two later in the window; a test looks at the frame that it fills.
    if (Sprite::RenderingOffThread() == 0) return;
    Sprite::WaitForDrawingsOffThread();
    DrawOnce();
}

void Driver::DrawOnce() {
    renderControl.polishItems();
    renderControl.sync();
    renderControl.render();
}

void Driver::Screenshot(const QString& name) {
    const QImage picture = Grab();
    const qsizetype problemsBefore = problems.size();
    // A notice's plate that the picture shows without its text is one that the player cannot read either.
    if (const std::optional<QString> bare = BareNotice(*this))
        problems.append(QString("The notice \"%1\" shows without its text in %2").arg(*bare, name));
    // A label that keeps drawing its last words where nothing covers it shows the player an older screen.
    for (const QString& held : HeldBackTexts(*this)) problems.append(QString("\"%1\" in %2").arg(held, name));
    // A floater over what it must leave in sight is named with what it covers, where the picture shows it.
    for (const auto& [floater, placement] : Placements::ShownNow()) {
        if (placement.coversMust.isEmpty()) continue;
        problems.append(QString("In %1, %2 (%3) covers %4")
                            .arg(name, floater, placement.place.kind, placement.coversMust.join(", ")));
    }
    const std::optional<QDir> gallery = Gallery();
    if (!gallery) return;
    picture.save(gallery->filePath(name + ".png"), "PNG", 70);
    // A step may be pictured again under the same name, after what was wrong has passed: the picture that shows it
    // is kept beside.
    if (problems.size() > problemsBefore) picture.save(gallery->filePath(name + "-failed.png"), "PNG", 70);
}

bool Driver::WasLogged(const QString& part) const {
    return !logged.filter(part).isEmpty();
}

void Driver::OnLogLine(const LogLine& line) {
    logged.append(line.text);
    const bool isBadWarning =
        line.level == LogLevel::Warning && (line.isFromQt || line.text.contains(Localization::missingTextWarning));
    const bool isAllowed = std::ranges::any_of(allowed, [&](const QString& part) { return line.text.contains(part); });
    if ((line.level >= LogLevel::Error || isBadWarning) && !isAllowed && !problems.contains(line.text))
        problems.append(line.text);
}

}  // namespace tessel
