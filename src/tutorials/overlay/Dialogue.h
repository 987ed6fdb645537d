#pragma once

#include <QVector2D>

#include "platform/scene/widgets/Sprite.h"
#include "platform/system/NamedEnum.h"

namespace tessel::tutorials {

NAMED_ENUM(TUTORIAL_GIRL_PLACING, TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3);
NAMED_ENUM(TUTORIAL_GIRL_POSE, HAND_UP = 0, HANDS_TIED_FRONT = 1, SERVING_WITH_ONE_HAND = 2);
/// The side from which the hand points.
NAMED_ENUM(HandPosition, TOP = 0, LEFT = 1, BOTTOM = 2, RIGHT = 3, BOTTOM_RIGHT = 4, BOTTOM_LEFT = 5);
NAMED_ENUM(ARROW_DIRECTION, UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3);
NAMED_ENUM(DIALOGUE_BUBBLE_TYPE, BLUE_ARROWED = 0, WHITE = 1, BLUE = 2);

/// Something that Lumo, the guide, says, and where. Places and sizes are in script units, y up.
struct Dialogue {
    /// Scripts lay their dialogues out on a screen that is 480 high.
    static constexpr float canvasUnitsPerScriptUnit = 640.0f / 480;

    QVector2D dialogueBoxPos;
    /// The box grows taller when its text needs it.
    QVector2D dialogueBoxWidthHeight;
    QString dialogueTextKey;
    bool isNextButtonActive = true;
    /// Zero is the usual size; a negative factor mirrors.
    QVector2D lumoScale;
    /// The backdrop catches touches, even while it is not visible.
    bool enableBackground = true;
    bool isBackgroundVisible = true;
    Sprite imageSprite;
    bool isImageOutsideBox = true;
    TUTORIAL_GIRL_PLACING lumoPos = TUTORIAL_GIRL_PLACING::BOTTOM_LEFT;
    QVector2D lumoClosenessVec;
    bool deactivateGirl = false;
    /// The point of the screen from which the position counts: (0, 0) is the lower left corner.
    QVector2D dialogueBoxAnchor{0.5f, 0.5f};
};

}  // namespace tessel::tutorials
