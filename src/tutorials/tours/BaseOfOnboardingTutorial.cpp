#include "tutorials/tours/BaseOfOnboardingTutorial.h"

#include "lobby/game_buttons/MainMenuGamePlayBtn.h"
#include "platform/scene/widgets/Slider.h"
#include "platform/system/Error.h"
#include "tutorials/overlay/TutorialDialogueController.h"

namespace tessel::tutorials {

void BaseOfOnboardingTutorial::SetSequences() {
    Overlay().SetTutorialGirlPose(TUTORIAL_GIRL_POSE::SERVING_WITH_ONE_HAND);
    Overlay().ChangeDialogueBubbleArrow(ARROW_DIRECTION::LEFT, DIALOGUE_BUBBLE_TYPE::WHITE);
    Overlay().SetMenuBtn(false);
    Overlay().SetExitBtn(true);
    Overlay().SetExitOnDialogueBtn(true);
    // No hole: the dark layer takes every touch.
    Overlay().SetCutoutObjToRect(QRectF(), {.isRaycastable = true});
}

void BaseOfOnboardingTutorial::SetHand(QQuickItem* rectTransform, QVector2D offset, HandPosition handPosition) {
    Overlay().SetHand(Require(rectTransform, "The hand's target"), handPosition, offset, 0);
    // The glove is drawn over the bubble, which may take it at its edge but not on its words.
    Overlay().KeepDialogueClear([this] {
        if (const QRectF glove = Overlay().HandBounds(); !glove.isEmpty()) Overlay().KeepDialogueWordsClearOf(glove);
    });
}

QList<QRectF> BaseOfOnboardingTutorial::ShownBounds(const QList<QPointer<QQuickItem>>& items) {
    QList<QRectF> bounds;
    for (const QQuickItem* item : items) {
        if (item && Scene::IsActiveInScene(item)) bounds.append(Scene::CanvasBounds(item));
    }
    return bounds;
}

QList<QRectF> BaseOfOnboardingTutorial::LiftedBounds() const {
    QList<QRectF> lifted;
    for (int set = 0; set < allSequenceHighlights.size(); ++set) {
        const SequenceHighlight* highlight = allSequenceHighlights[set];
        // The step's own set is lifted once its action has run; the one before it then goes.
        const bool isLifted = set == Step() || (set != Step() - 1 && highlight && highlight->IsActive());
        if (!isLifted || !highlight) continue;
        for (const SortDataOfObjects* entry : highlight->HighlightObjects()) {
            for (const QQuickItem* item : entry->Objects()) {
                if (item && Scene::IsActiveInScene(item)) lifted.append(Scene::CanvasBounds(item));
            }
        }
    }
    return lifted;
}

void BaseOfOnboardingTutorial::SetDialogue(const Says& says) {
    const bool isTopLeft = says.corner == TUTORIAL_GIRL_PLACING::TOP_LEFT;
    Overlay().SetDialogue(
        {.dialogueBoxPos = says.pos,
         .dialogueBoxWidthHeight = says.size,
         .dialogueTextKey = says.key,
         .isNextButtonActive = false,
         .lumoScale = says.lumoScale,
         .enableBackground = true,
         .isBackgroundVisible = says.isBackgroundVisible,
         .lumoPos = says.corner,
         .lumoClosenessVec = says.closeness.value_or(isTopLeft ? lumoTopLeftCloseness : lumoCloseness)});
    Overlay().KeepDialogueClear([this, keepClear = says.keepClear] {
        const QList<QRectF> lifted = LiftedBounds();
        const QList<QRectF> about = keepClear ? keepClear() : QList<QRectF>();
        if (!Overlay().KeepDialogueClearOf(lifted + about)) Overlay().KeepDialogueClearOf(lifted);
    });
}

QQuickItem* BaseOfOnboardingTutorial::SetObject(int set) const {
    const SortDataOfObjects* entry = Require(Highlight(set).HighlightObjects().value(0), "The set's first entry");
    return Require(entry->Objects().value(0), "The set's first object");
}

bool BaseOfOnboardingTutorial::IsNamed(const QQuickItem* touched, const QString& name) {
    for (const QQuickItem* item = touched; item; item = item->parentItem()) {
        if (item->objectName() == name) return true;
    }
    return false;
}

QQuickItem* BaseOfOnboardingTutorial::Named(const QString& name) const {
    return lobbyScreen ? lobbyScreen->findChild<QQuickItem*>(name) : nullptr;
}

void BaseOfOnboardingTutorial::AppendSet(const QList<QQuickItem*>& objects, int order) {
    auto* set = new SequenceHighlight(this);
    set->AddHighlightObject(std::make_unique<SortDataOfObjects>(objects, SortingLayers::TUTORIAL, order, false));
    allSequenceHighlights.append(set);
}

void BaseTableTutorial::SetSequences() {
    BaseOfOnboardingTutorial::SetSequences();
    AddAction([this] {
        if (scrollRect) scrollRect->SetHorizontalPosition(0);
        ShowFeatureCard(true);
        for (QQuickItem* item : gamePlayBtns) {
            if (auto* button = qobject_cast<lobby::MainMenuGamePlayBtn*>(item))
                button->SetAnimators(false, false, false);
        }
    });
}

void BaseTableTutorial::OnCloseTutorial() {
    ShowFeatureCard(false);
    for (QQuickItem* item : gamePlayBtns) {
        if (auto* button = qobject_cast<lobby::MainMenuGamePlayBtn*>(item)) button->SetAnimators(false, true, true);
    }
}

void BaseTableTutorial::EndStepOnSlide(QQuickItem* panel) {
    Slider* slider = Require(Require(panel, "The slider's panel")->findChild<Slider*>(), "The panel's slider");
    const int slideStep = Step();
    connect(slider, &Slider::pressedChanged, this, [this, slider, slideStep] {
        if (!slider->pressedValue() && IsTutorialShowing() && Step() == slideStep) UserInteracted();
    });
}

void BaseTableTutorial::SlideHandAlong(QQuickItem* panel, QVector2D from, QVector2D to, float idleDuration,
                                       float movingTime) {
    const QPointer<Slider> slider =
        Require(Require(panel, "The slider's panel")->findChild<Slider*>(), "The panel's slider");
    Overlay().KeepHandTravelling(
        [slider, from, to]() -> QList<QVector2D> {
            if (!slider) return {};
            const QRectF groove = Scene::CanvasBounds(slider);
            const QVector2D middle(float(groove.center().x()), float(groove.center().y()));
            // The finger stays a little inside the groove's ends, on its handle's line.
            const float inset = float(std::min(groove.width() / 2, 18.0));
            const auto along = [&](QVector2D point) {
                const QVector2D spot = middle + point;
                return QVector2D(std::clamp(spot.x(), float(groove.left()) + inset, float(groove.right()) - inset),
                                 middle.y());
            };
            return {along(from), along(to)};
        },
        [this, idleDuration, movingTime](const QList<QVector2D>& path) {
            Overlay().HandMoveByScreen(path, HandPosition::BOTTOM_RIGHT, idleDuration, movingTime);
        });
}

void BaseTableTutorial::ShowFeatureCard(bool isShown) {
    if (featureCard) Scene::SetActive(featureCard, isShown);
}

QQuickItem* BaseTableTutorial::FavoriteGameRect() const {
    if (buttonsByGameType.isEmpty()) throw Error("The tour knows no game button");
    const auto favorite = std::ranges::find(buttonsByGameType, favoriteGame, &TransformByGameType::GameType);
    return (favorite != buttonsByGameType.end() ? *favorite : buttonsByGameType.first())->RectTransform();
}

void BaseOfTeamTutorial::SetSequences() {
    // Read before any step runs, so an absent one only leaves the box at its own place.
    const SequenceHighlight* first = allSequenceHighlights.value(0);
    const SortDataOfObjects* entry = first ? first->HighlightObjects().value(0) : nullptr;
    ReferenceRect = entry ? entry->Objects().value(0) : nullptr;
    Overlay().SetMenuBtn(false);
    Overlay().SetExitBtn(false);
    Overlay().SetExitOnDialogueBtn(false);
    Overlay().SetCutoutObjToRect(QRectF(), {.isRaycastable = true});
    Overlay().ChangeDialogueBubbleArrow(ARROW_DIRECTION::DOWN, DIALOGUE_BUBBLE_TYPE::BLUE);
}

}  // namespace tessel::tutorials
