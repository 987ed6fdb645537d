#pragma once

#include "platform/scene/widgets/Button.h"
#include "protocol/chat/EmojiViewModel.h"
#include "ui/pictures/GifImage.h"

namespace tessel::social {

/// One emoji of the grid: its animated picture, sent to the table at a tap.
class EmojiListItem : public GifImage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, sendButton);
    SCENE_OPTIONAL(Button, retryButton);

public:
    const EmojiViewModel& EmojiData() const { return emoji; }
    void SetEmojiData(const EmojiViewModel& value);
    void OnSendEmojiBtnClicked();
    void OnRetryBtnClicked();

protected:
    void OnCreated() override;

private:
    void OnLoaded(bool) { sendButton->SetInteractable(true); }

    EmojiViewModel emoji;
};

}  // namespace tessel::social
