#pragma once

#include "platform/scene/SceneProperties.h"
#include "protocol/mini_games/ScratchAndWinMessages.h"

namespace tessel::rewards {

/// The looks of one kind of card.
class ScratchCardArgsByType : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(SCRATCH_CARD_TYPE, type, SCRATCH_CARD_TYPE::GOLD_SCRATCHER);
    SCENE_VALUE(QString, slotBackground);
    SCENE_VALUE(QString, cardBackgroundSprite);
    SCENE_VALUE(QString, backSprite);
    SCENE_VALUE(QString, surfaceSprite);
    SCENE_REF(QQuickItem, title);
};

/// The entry of a kind, or the first when none is of it; null without entries.
inline const ScratchCardArgsByType* ArgsOf(const QList<ScratchCardArgsByType*>& args, SCRATCH_CARD_TYPE type) {
    for (const ScratchCardArgsByType* entry : args)
        if (entry->type == type) return entry;
    return args.isEmpty() ? nullptr : args.front();
}

}  // namespace tessel::rewards
