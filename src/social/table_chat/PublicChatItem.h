#pragma once

#include "protocol/chat/TableChatMessages.h"
#include "ui/pictures/GifImage.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel::social {

/// The speech bubble of one seat, or of the spectators: a short text, or an emoji.
class PublicChatItem : public UITooltip {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, emoji);
    SCENE_REF(QQuickItem, buble);
    SCENE_REF(GifImage, image);
    SCENE_VALUE(QSizeF, emojiBubleSize, QSizeF(70, 70));
    SCENE_VALUE(QSizeF, emojiBubleSizeOffset, QSizeF(-5, -5));
    SCENE_STATE(bool, isEmoji, SetIsEmoji, false);

public:
    static constexpr int maxLineLength = 22;

    /// `bubbleText` is what a text bubble says, already cut to length; emoji ignore it.
    void Show(const IChatMessageResponse& message, const QString& bubbleText, float showTime);
    CHAT_TYPE_STATE MessageType() const { return messageType; }
    bool IsEmoji() const { return messageType == CHAT_TYPE_STATE::EMOJI; }
    /// Only an emoji of the game settings' catalogue is ever loaded.
    static bool IsKnownEmoji(const QString& bundleName);

protected:
    void OnCreated() override;

private:
    void OnEmojiLoaded(bool isLoaded);

    CHAT_TYPE_STATE messageType = CHAT_TYPE_STATE::TEXT;
    float showTime = 0;
};

}  // namespace tessel::social
