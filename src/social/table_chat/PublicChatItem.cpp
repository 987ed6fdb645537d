#include "social/table_chat/PublicChatItem.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/utils/StringUtils.h"
#include "protocol/chat/EmojiViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"

#include <QPolygonF>
#include <QQuickWindow>

#include <cmath>

namespace tessel::social {
namespace {

/// How far the sheet stands from the point of its tail, and how far past the tail it reaches when it opens to one
/// side, as the bubble's template draws it.
constexpr double tailLength = 12;
constexpr double reachPastTail = 24;

bool IsSeen(const QQuickItem* item) {
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
    for (; item; item = item->parentItem()) {
        if (item->opacity() <= 0) return false;
    }
    return true;
}

/// The item's edges on the screen: a card of a fanned hand is turned, and its upright bounds would take in the felt
/// beside its corners.
QPolygonF Outline(const QQuickItem* item) {
    const double w = item->width(), h = item->height();
    return QPolygonF(
        {item->mapToScene({0, 0}), item->mapToScene({w, 0}), item->mapToScene({w, h}), item->mapToScene({0, h})});
}

double AreaOf(const QPolygonF& polygon) {
    double twice = 0;
    for (qsizetype index = 0; index < polygon.size(); ++index) {
        const QPointF a = polygon[index], b = polygon[(index + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

}  // namespace

QRectF SpeechPlace::Sheet(QSizeF size, double shiftShare) const {
    const double w = size.width(), h = size.height();
    if (sideways) return {rightward ? tailLength : -tailLength - w, -h / 2, w, h};
    const double left = leftward ? reachPastTail - w : rightward ? -reachPastTail : shift * shiftShare - w / 2;
    return {left, below ? tailLength : -h - tailLength, w, h};
}

void PublicChatItem::OnCreated() {
    UITooltip::OnCreated();
    image->OnDownloadComplete.AddListener(this, &PublicChatItem::OnEmojiLoaded);
    // The template hands over its places once the bubble is made.
    Q_EMIT placeIndexChanged();
}

void PublicChatItem::OnLateFrame() {
    if (!IsOn()) {
        hasFoundKeptClear = false;
        return;
    }
    if (places.size() < 2 || !rect || !parentItem() || !window()) return;
    // Each opening and each new message weighs the places afresh; then a place that stays clear is kept, so that the
    // bubble does not jump while it shows.
    const bool isOpening = !hasFoundKeptClear;
    if (isOpening) FindKeptClear();
    if (const SpeechPlace* current = Place(); !isOpening && current && CoveredAt(*current) == 0) return;
    int chosen = 0;
    double least = -1;
    for (int index = 0; index < places.size() && least != 0; ++index) {
        const double covered = CoveredAt(*places[index]);
        if (covered >= 0 && (least < 0 || covered < least)) {
            chosen = index;
            least = covered;
        }
    }
    SetPlaceIndex(chosen);
}

void PublicChatItem::FindKeptClear() {
    hasFoundKeptClear = true;
    keptClear.clear();
    for (QQuickItem* item : Scene::Subtree(window()->contentItem())) {
        if (keptClearNames.contains(item->objectName())) keptClear.append(item);
    }
}

QSizeF PublicChatItem::SheetSize(const SpeechPlace& place) const {
    return place.IsNarrow() && narrowRect && !isEmoji ? narrowRect->size() : rect->size();
}

double PublicChatItem::CoveredAt(const SpeechPlace& place) const {
    // An emoji's sheet stands nearer its tail, as the template draws it.
    const QRectF sheet =
        parentItem()->mapRectToScene(place.Sheet(SheetSize(place), isEmoji ? 0.3 : 1).translated(place.Tail()));
    const QQuickItem* screen = window()->contentItem();
    if (!QRectF(0, 0, screen->width(), screen->height()).contains(sheet)) return -1;
    double covered = 0;
    for (const QPointer<QQuickItem>& item : keptClear) {
        if (!item || !IsSeen(item)) continue;
        covered += AreaOf(QPolygonF(sheet).intersected(Outline(item)));
    }
    return covered;
}

bool PublicChatItem::IsKnownEmoji(const QString& bundleName) {
    const auto settings = GameManager::OnlineGameSettings();
    return settings && !bundleName.isEmpty() &&
           std::ranges::count(settings->Emojis(), bundleName, &EmojiViewModel::bundleName) > 0;
}

void PublicChatItem::Show(const IChatMessageResponse& message, const QString& bubbleText, float time) {
    messageType = message.MessageType();
    AudioManager::Play(SOUNDS::BUBBLE);
    SetIsEmoji(messageType == CHAT_TYPE_STATE::EMOJI);
    Scene::SetActive(emoji, isEmoji);
    if (isEmoji) {
        showTime = time;
        const auto& sent = static_cast<const SendEmojiResponse&>(message);
        // Another player names the picture: it is looked up in the catalogue, and nothing else is loaded.
        if (IsKnownEmoji(sent.bundleName)) image->Load(sent.bundleName, "emoji", true);
        return;
    }
    SetText(StringUtils::WrapTextStr(bubbleText, maxLineLength));
    // A new message weighs the places afresh, as its size may differ.
    hasFoundKeptClear = false;
    UITooltip::Show(time, false, true);
}

void PublicChatItem::OnEmojiLoaded(bool isLoaded) {
    if (!isLoaded || messageType != CHAT_TYPE_STATE::EMOJI) return;
    emoji->setSize(emojiBubleSize + emojiBubleSizeOffset);
    buble->setSize(emojiBubleSize);
    SetText({});
    hasFoundKeptClear = false;
    UITooltip::Show(showTime, false, true);
}

}  // namespace tessel::social
