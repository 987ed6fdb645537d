#pragma once

#include "protocol/chat/TableChatMessages.h"
#include "ui/pictures/GifImage.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel::social {

/// A place that a seat's bubble may take: the point of its tail, in the bubble's parent, and the way it opens from
/// there.
class SpeechPlace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QPointF, tail);
    /// It hangs below the tail; otherwise it stands above it.
    SCENE_VALUE(bool, below, false);
    /// It opens to the left of the tail, or to its right; otherwise it stands over it, moved sideways by `shift`.
    SCENE_VALUE(bool, leftward, false);
    SCENE_VALUE(bool, rightward, false);
    SCENE_VALUE(double, shift, 0);
    /// It stands beside the tail, level with it: to the left, or to the right with `rightward`.
    SCENE_VALUE(bool, sideways, false);
    /// Its lines wrap at the bubble's narrow width, for a place between a seat and a choice.
    SCENE_VALUE(bool, narrow, false);

public:
    QPointF Tail() const { return tail; }
    bool IsNarrow() const { return narrow; }
    /// Where the bubble's sheet of that size lies from the tail, as the bubble's template draws it, with that share of
    /// the shift.
    QRectF Sheet(QSizeF size, double shiftShare) const;
};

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
    /// The places that the bubble may take, in the order of its owner's liking. While it shows, it takes the first that
    /// lies on the screen and over nothing that it keeps clear, or else the one that covers least of that.
    SCENE_LIST(SpeechPlace, places);
    SCENE_STATE(int, placeIndex, SetPlaceIndex, 0);
    Q_PROPERTY(tessel::social::SpeechPlace* place READ Place NOTIFY placeIndexChanged)
    /// The sheet's size at the narrow width.
    SCENE_OPTIONAL(QQuickItem, narrowRect);
    /// What it keeps clear: the items of these names that show on the screen when it opens.
    SCENE_VALUE(QStringList, keptClearNames);

public:
    static constexpr int maxLineLength = 22;

    /// `bubbleText` is what a text bubble says, already cut to length; emoji ignore it.
    void Show(const IChatMessageResponse& message, const QString& bubbleText, float showTime);
    CHAT_TYPE_STATE MessageType() const { return messageType; }
    bool IsEmoji() const { return messageType == CHAT_TYPE_STATE::EMOJI; }
    /// Only an emoji of the game settings' catalogue is ever loaded.
    static bool IsKnownEmoji(const QString& bundleName);
    SpeechPlace* Place() const { return places.value(placeIndex); }

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    void OnEmojiLoaded(bool isLoaded);
    void FindKeptClear();
    QSizeF SheetSize(const SpeechPlace& place) const;
    /// How much of what it keeps clear the bubble would cover at each place; -1 off the screen.
    double CoveredAt(const SpeechPlace& place) const;

    CHAT_TYPE_STATE messageType = CHAT_TYPE_STATE::TEXT;
    float showTime = 0;
    bool hasFoundKeptClear = false;
    QList<QPointer<QQuickItem>> keptClear;
};

}  // namespace tessel::social
