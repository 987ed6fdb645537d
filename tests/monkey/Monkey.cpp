#include "monkey/Monkey.h"

#include <QInputMethodEvent>

#include "platform/scene/Pointer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/InputField.h"
#include "tutorials/controller/TutorialController.h"
#include "ui/navigation/MenuManager.h"
#include "ui/sandbox/SandboxSheet.h"

namespace tessel {
namespace {

constexpr int trailLength = 30;
/// A way home that takes more steps than this goes round in circles.
constexpr int longestWayHome = 120;

/// What players type, and what they should not be able to break with it.
const QStringList words = {
    "merhaba",
    "İyi oyunlar, ğüşıöç",
    "<b>kalın</b> <color=#FF0000FF>kırmızı</color>",
    "%1 %2 {0}",
    "😀🂡",
    "Bir çok uzun satır, bir çok uzun satır, bir çok uzun satır, bir çok uzun satır, bir çok uzun satır",
    "12345678901234567890",
    " ",
};

/// The names of the buttons that close or leave a screen, as the screens' templates spell them.
const QStringList leavingNames = {"Close",          "Back",         "Ok",      "Leave", "Yes",  "No",
                                  "Cancel",         "Continue",     "Collect", "Skip",  "Exit", "Decline",
                                  "FinishTutorial", "SitBackButton"};

BaseOfMenu* MenuAround(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (auto* menu = qobject_cast<BaseOfMenu*>(const_cast<QQuickItem*>(item))) return menu;
    }
    return nullptr;
}

/// A template's own unnamed type, such as a panel, a backdrop or a dimmer.
bool IsOnlyABlocker(const QQuickItem* node) {
    return node->objectName().isEmpty() && QByteArray(node->metaObject()->className()).contains("_QMLTYPE_");
}

bool IsPartOf(const QQuickItem* item, const QQuickItem* whole) {
    return whole && (item == whole || whole->isAncestorOf(item));
}

}  // namespace

QString PathOf(const QQuickItem* control) {
    QString name = control->objectName();
    // A template's own type is named after its file.
    if (name.isEmpty()) name = QString(control->metaObject()->className()).section("_QMLTYPE_", 0, 0);
    const BaseOfMenu* menu = MenuAround(control);
    return menu && menu != control ? EnumName(menu->Menu()) + '/' + name : name;
}

Monkey::Monkey(Driver& driver, quint64 seed) : driver(driver), seed(seed), chance(seed) {}

void Monkey::Act() {
    ++actions;
    const float roll = chance.Float();
    const std::optional<Target> target = roll < 0.72f || roll >= 0.82f ? PickTarget() : std::nullopt;
    if (roll < 0.72f && target) {
        if (qobject_cast<InputField*>(target->control) && chance.Chance(0.7f)) {
            TypeInto(*target);
        } else {
            TapControl(*target);
        }
    } else if (roll < 0.82f || (roll < 0.72f && !target)) {
        const QVector2D point = RandomPoint();
        Note(QString("tap at %1,%2").arg(point.x()).arg(point.y()));
        driver.TapAt(point);
    } else if (roll < 0.93f) {
        const Target from = target && chance.Chance(0.6f) ? *target : Target{nullptr, RandomPoint()};
        const QVector2D to = RandomPoint();
        const double seconds = chance.Float(0.05f, 0.8f);
        Note(QString("drag from %1 to %2,%3")
                 .arg(from.control ? PathOf(from.control) : QString("%1,%2").arg(from.point.x()).arg(from.point.y()))
                 .arg(to.x())
                 .arg(to.y()));
        driver.Drag(from.point, to, seconds);
    } else {
        Note("back key");
        driver.Back();
    }
    Wait();
}

// The first of the touchable controls, in a random order, that a touch reaches: each reachable one is as likely.
std::optional<Monkey::Target> Monkey::PickTarget() {
    QList<SceneNode*> nodes = driver.All<SceneNode>();
    // Mostly the controls themselves, not the panels and dimmers that only keep touches from what lies beneath.
    const bool isControlOnly = chance.Chance(0.8f);
    nodes.removeIf([isControlOnly](const SceneNode* node) {
        return !node->IsTouchable() || !node->IsUsable() || (isControlOnly && IsOnlyABlocker(node));
    });
    chance.Shuffle(nodes);
    for (SceneNode* node : nodes) {
        if (const std::optional<QVector2D> point = PointOn(node)) return Target{node, *point};
    }
    return std::nullopt;
}

// Its middle or a random point of it, where a touch reaches it: a few looks, where the driver's taps take many.
std::optional<QVector2D> Monkey::PointOn(QQuickItem* control) {
    const QRectF window({0, 0}, driver.Window().size());
    if (!window.intersects(control->mapRectToScene(control->boundingRect()))) return std::nullopt;
    const Stage& stage = Stage::Current();
    for (int look = 0; look < 3; ++look) {
        const QPointF inside =
            look == 0 ? QPointF(0.5, 0.5) : QPointF(chance.Float(0.1f, 0.9f), chance.Float(0.1f, 0.9f));
        const QPointF point = control->mapToScene({control->width() * inside.x(), control->height() * inside.y()});
        if (!window.contains(point)) continue;
        const SceneNode* front = Pointer::HitsAt(stage.WindowToScreen(point)).value(0);
        const bool isItsButton = qobject_cast<const Button*>(front) && front->isAncestorOf(control);
        if (front && (front == control || control->isAncestorOf(front) || isItsButton))
            return stage.WindowToCanvas(point);
    }
    return std::nullopt;
}

QVector2D Monkey::RandomPoint() {
    const QSize size = driver.Window().size();
    const QPointF pixel(chance.Float(0, float(size.width())), chance.Float(0, float(size.height())));
    return Stage::Current().WindowToCanvas(pixel);
}

void Monkey::TapControl(const Target& target) {
    Note("tap " + PathOf(target.control));
    driver.TapAt(target.point);
}

void Monkey::TypeInto(const Target& target) {
    const QString& word = words[chance.Int(0, int(words.size()))];
    const bool isSent = chance.Chance(0.5f);
    Note(QString("type \"%1\" into %2%3").arg(word, PathOf(target.control), isSent ? " and press return" : ""));
    driver.TapAt(target.point);
    QQuickItem* field = driver.Window().activeFocusItem();
    if (!field) return;
    QInputMethodEvent typing;
    typing.setCommitString(word);
    QCoreApplication::sendEvent(field, &typing);
    driver.Step();
    if (isSent) driver.PressKey(Qt::Key_Return);
}

void Monkey::Wait() {
    const float roll = chance.Float();
    if (roll < 0.7f) {
        driver.Advance(chance.Float(0.05f, 0.6f));
    } else if (roll < 0.95f) {
        driver.Advance(chance.Float(0.6f, 2.5f));
    } else {
        // Long enough for turn timers, count-downs and time-outs to run out.
        driver.Skip(chance.Float(3, 25));
    }
}

void Monkey::Note(const QString& action) {
    trail.push_back(QString("%1. %2, on %3").arg(actions).arg(action, FrontScreens()));
    // TESSEL_VERBOSE=1 prints it among the app's own lines.
    Log::Info("Monkey: " + trail.back());
    if (trail.size() > trailLength) trail.pop_front();
}

QString Monkey::Trail() const {
    QStringList lines(trail.begin(), trail.end());
    return lines.join('\n');
}

QList<Menus> Monkey::ShowingScreens() {
    QList<Menus> screens;
    const MenuManager* manager = MenuManager::Instance();
    if (!manager) return screens;
    for (const MenuManager::MenuObject& screen : manager->MenuObjects()) {
        const bool isBehind = screen.menuName != MenuManager::CurrentMenu();
        if (screen.baseOfMenu && screen.baseOfMenu->IsMenuOnScreen() && isBehind) screens.append(screen.menuName);
    }
    screens.prepend(MenuManager::CurrentMenu());
    return screens;
}

QString Monkey::FrontScreens() {
    QStringList screens;
    for (const Menus screen : ShowingScreens()) screens.append(EnumName(screen));
    if (tutorials::TutorialController::ShowingTutorial()) screens.prepend("a tour");
    return screens.isEmpty() ? QString("no screen") : screens.join(" over ");
}

std::vector<std::function<bool()>> Monkey::WaysOut() {
    std::vector<std::function<bool()>> ways;
    const auto tap = [this](QPointer<QQuickItem> control) {
        return [this, control] {
            const std::optional<QVector2D> point = control ? driver.ReachablePoint(control) : std::nullopt;
            if (point) {
                Note("leave by " + PathOf(control));
                driver.TapAt(*point);
            }
            return point.has_value();
        };
    };
    const bool isCovered = tutorials::TutorialController::ShowingTutorial() || !driver.All<SandboxSheet>().isEmpty();
    BaseOfMenu* front = isCovered ? nullptr : MenuManager::GetMenu(MenuManager::CurrentMenu());
    if (front) {
        for (Button* button : front->backButtons) ways.push_back(tap(button));
    }
    ways.push_back([this] {
        Note("leave by the back key");
        driver.Back();
        return true;
    });
    // The front screen's own buttons before those of whatever stands above or beneath it.
    std::vector<QPointer<QQuickItem>> inFront, elsewhere;
    for (Button* button : driver.All<Button>()) {
        if (!leavingNames.contains(button->objectName()) || !driver.ReachablePoint(button)) continue;
        (IsPartOf(button, front) ? inFront : elsewhere).push_back(button);
    }
    for (const auto& button : inFront) ways.push_back(tap(button));
    for (const auto& button : elsewhere) ways.push_back(tap(button));
    return ways;
}

QString Monkey::Signature() const {
    return FrontScreens() + QString(", %1 sheets").arg(driver.All<SandboxSheet>().size());
}

void Monkey::GoBackTo(const QList<Menus>& homes) {
    const auto settle = [this] {
        driver.Advance(0.6);
        for (int waits = 0; waits < 20 && MenuManager::IsNavigating(); ++waits) driver.Advance(0.5);
    };
    const auto isHome = [&] {
        // The sign-in screen also opens over others, to link an account; only on its own is it the start.
        const bool isAlone = MenuManager::CurrentMenu() != Menus::Login || ShowingScreens().size() == 1;
        return homes.contains(MenuManager::CurrentMenu()) && isAlone && !MenuManager::IsNavigating() &&
               !tutorials::TutorialController::ShowingTutorial() && driver.All<SandboxSheet>().isEmpty();
    };
    const QString start = FrontScreens();
    QStringList path;
    std::map<QString, size_t> tried;
    // Ways in a row that left the screen as it was; a way may also only uncover the next one.
    int fruitless = 0;
    constexpr double patience = 180, patienceStep = 15;
    double waited = 0;
    for (int move = 0;; ++move) {
        settle();
        if (isHome()) return;
        const QString here = Signature();
        if (path.isEmpty() || path.back() != FrontScreens()) path.append(FrontScreens());
        if (move == longestWayHome)
            throw Error(QString("No way home from %1; the way went through %2").arg(start, path.join(", ")));
        const std::vector<std::function<bool()>> ways = WaysOut();
        // A screen seen again on the way takes its next way out, since the last one led back to it.
        if (ways[tried[here]++ % ways.size()]()) settle();
        fruitless = Signature() == here ? fruitless + 1 : 0;
        if (fruitless <= int(ways.size()) + 1) continue;
        // A screen may hold the player until something ends, such as a race with the player's bet on it.
        if (waited >= patience)
            throw Error(QString("%1 cannot be left: neither the back key nor any close control moves away from it")
                            .arg(FrontScreens()));
        driver.Skip(patienceStep);
        waited += patienceStep;
        fruitless = 0;
    }
}

}  // namespace tessel
