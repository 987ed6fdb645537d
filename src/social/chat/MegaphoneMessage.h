/*
 * Declares the menu that turns typed text into a broadcast, along with its length limit and the
 * exchange offer it remembers.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/products/ProductExchange.h"
#include "store/exchange/ExchangePopover.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::social {

/// Writes a broadcast for the top of the hall's chat, paid with one megaphone, or offers megaphones to buy.
class MegaphoneMessage : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::store::ExchangePopover, exchangePopover);
    SCENE_REF(InputField, inputField);
    SCENE_REF(LocalizationText, limitText);
    SCENE_REF(Label, totalMegaphone);
    SCENE_REF(Label, remainingCharacters);
    // Shrinks from full to empty as the text grows to the limit.
    SCENE_REF(Picture, remainingImage);
    SCENE_REF(Button, sendButton);

public:
    // Counted in UTF-16 units, as QString does, so many emoji take two or more.
    static constexpr int MESSAGE_LIMIT = 50;

    void SendMessageBtnClicked();
    void OnValueChange(const QString& text);
    // The reference points into the member below and must not outlive this menu.
    const ProductExchangeViewModel& MegaphoneExchange();

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;

private:
    // Empty until MegaphoneExchange is first called.
    std::optional<ProductExchangeViewModel> megaphoneExchange;
};

}  // namespace tessel::social
