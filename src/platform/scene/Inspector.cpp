/*
 * Answers questions about a live window, read line by line from standard input and written to
 * standard output. The listener gathers bytes into lines and passes each to Answer, which picks
 * the command and either reports a figure or looks up items by path. For a press, the lookup goes
 * on to hit-test points on each match until one gets through. Questions are handled on the event
 * loop of the window's thread, one after another, so answers come in the order of the questions.
 */
#include "platform/scene/Inspector.h"

#include <unistd.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdio>

#include "platform/scene/Pointer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/system/Heap.h"

namespace tessel::Inspector {
namespace {

// A hidden item ends the walk for its whole subtree. Parents come before their children.
void CollectVisible(QQuickItem* item, QList<QQuickItem*>& items) {
    if (!item->isVisible()) return;
    items.append(item);
    for (QQuickItem* child : item->childItems()) CollectVisible(child, items);
}

// Matches the names from the innermost outward and lets other items stand between them: "A/B/C"
// finds a C whose ancestors include a B, with an A somewhere above that B.
bool IsUnder(const QQuickItem* item, QStringList ancestors) {
    for (item = item->parentItem(); item && !ancestors.isEmpty(); item = item->parentItem()) {
        if (item->objectName() == ancestors.last()) ancestors.removeLast();
    }
    return ancestors.isEmpty();
}

/// Front-most first.
QList<QQuickItem*> FindAll(QQuickWindow& window, const QString& path) {
    QStringList ancestors = path.split('/');
    const QString name = ancestors.takeLast();
    QList<QQuickItem*> found;
    CollectVisible(window.contentItem(), found);
    found.removeIf([&](const QQuickItem* item) { return item->objectName() != name || !IsUnder(item, ancestors); });
    // Later siblings are painted over earlier ones of equal z, and children over their parents, so
    // the reversed walk starts at the front.
    std::reverse(found.begin(), found.end());
    return found;
}

/// The middle first, then the edges, where nothing covers it.
std::optional<QPointF> ReachablePoint(QQuickWindow& window, QQuickItem* control) {
    if (!Scene::IsActiveInScene(control)) return std::nullopt;
    // The whole row at half height is tried before the rows near the top and bottom, so up to
    // fifteen points are tested.
    for (const double y : {0.5, 0.15, 0.85}) {
        for (const double x : {0.5, 0.25, 0.1, 0.75, 0.9}) {
            const QPointF point = control->mapToScene({control->width() * x, control->height() * y});
            if (!QRectF({0, 0}, window.size()).contains(point)) continue;
            const SceneNode* front = Pointer::HitsAt(Stage::Current().WindowToScreen(point)).value(0);
            // A label or icon inside a button is reachable through that button, which takes the
            // press in its place.
            const bool isItsButton = qobject_cast<const Button*>(front) && front->isAncestorOf(control);
            if (front && (front == control || control->isAncestorOf(front) || isItsButton))
                return window.contentItem()->mapToGlobal(point);
        }
    }
    return std::nullopt;
}

// Unlike CollectVisible, this keeps hidden items, since they may hold textures too.
void CollectAll(QQuickItem* item, QList<QQuickItem*>& items) {
    items.append(item);
    for (QQuickItem* child : item->childItems()) CollectAll(child, items);
}

/// The items in the window or under the item of that name, shown or not, and the pixels that their pictures hold for
/// drawing, shown and hidden, in MiB, with the most that one hidden picture holds, in KiB.
QByteArray Weigh(QQuickWindow& window, const QString& name) {
    QList<QQuickItem*> items;
    CollectAll(window.contentItem(), items);
    if (!name.isEmpty()) {
        const auto root =
            std::ranges::find_if(items, [&](const QQuickItem* item) { return item->objectName() == name; });
        // The name is compared whole, not as a path, and the first match in tree order wins, even
        // when it is hidden.
        if (root == items.end()) return "none";
        QQuickItem* const found = *root;
        items.clear();
        CollectAll(found, items);
    }
    int pictures = 0;
    qint64 shownBytes = 0;
    qint64 hiddenBytes = 0;
    qint64 largestHiddenBytes = 0;
    for (const QQuickItem* item : std::as_const(items)) {
        const auto* picture = qobject_cast<const Picture*>(item);
        if (!picture) continue;
        ++pictures;
        (picture->isVisible() ? shownBytes : hiddenBytes) += picture->HeldTextureBytes();
        if (!picture->isVisible()) largestHiddenBytes = std::max(largestHiddenBytes, picture->HeldTextureBytes());
    }
    constexpr double mib = 1 << 20;
    // Mebibytes are rounded to one decimal, while the kibibytes are cut to a whole number: 1536
    // bytes show as 1.
    return QString("items %1 pictures %2 shown_mb %3 hidden_mb %4 largest_hidden_kb %5")
        .arg(items.size())
        .arg(pictures)
        .arg(double(shownBytes) / mib, 0, 'f', 1)
        .arg(double(hiddenBytes) / mib, 0, 'f', 1)
        .arg(largestHiddenBytes / 1024)
        .toUtf8();
}

QByteArray RendererOf(const QQuickWindow& window) {
    switch (window.rendererInterface()->graphicsApi()) {
        case QSGRendererInterface::Software: return "software";
        case QSGRendererInterface::OpenGL: return "opengl";
        default: return "other";
    }
}

QByteArray Answer(QQuickWindow& window, int frames, const QString& question) {
    const QString command = question.section(' ', 0, 0);
    // Everything after the first space, so an objectName may itself contain spaces. Without an
    // argument it is empty, and "weigh" then covers the whole window.
    const QString path = question.section(' ', 1);
    if (command == "frames") return QByteArray::number(frames);
    if (command == "weigh") return Weigh(window, path);
    if (command == "renderer") return RendererOf(window);
    if (command == "heap") return Heap::Weigh();
    if (command == "shows") return FindAll(window, path).isEmpty() ? "0" : "1";
    // Hit-testing needs the stage; before it exists the command falls through to "unknown", which
    // differs from "none" for a control that cannot be reached.
    if (command == "reach" && Stage::Exists()) {
        // A covered match does not end the search: the next one behind it may have a free point.
        for (QQuickItem* control : FindAll(window, path)) {
            if (const std::optional<QPointF> point = ReachablePoint(window, control))
                return QByteArray::number(qRound(point->x())) + ' ' + QByteArray::number(qRound(point->y()));
        }
        return "none";
    }
    return "unknown";
}

// Belongs to the window and is deleted with it, so the reference it holds stays valid for as long
// as it listens.
class Listener : public QObject {
public:
    explicit Listener(QQuickWindow& window) : QObject(&window), window(window) {
        // With `this` as the context, a signal from a render thread is queued to the listener's
        // own thread, so the counter needs no lock.
        connect(&window, &QQuickWindow::afterRendering, this, [this] { ++frames; });
        connect(&input, &QSocketNotifier::activated, this, &Listener::Read);
    }

private:
    void Read() {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // The asker is gone: answer no more.
        if (count <= 0) return input.setEnabled(false);
        pending.append(buffer, count);
        // One read may bring several lines or only part of one. After "frames\nhea" the first is
        // answered and "hea" waits in `pending` for its remainder.
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString question = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            const QByteArray answer = Answer(window, frames, question) + '\n';
            std::fwrite(answer.constData(), 1, size_t(answer.size()), stdout);
            // Standard output to a pipe is buffered in blocks, so without the flush the asker
            // could wait for an answer that is still held here.
            std::fflush(stdout);
        }
    }

    QQuickWindow& window;
    QSocketNotifier input{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray pending;
    int frames = 0;
};

}  // namespace

void StartIfAsked(QQuickWindow& window) {
    if (qEnvironmentVariableIsSet("TESSEL_INSPECT")) new Listener(window);
}

}  // namespace tessel::Inspector
