#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/widgets/Button.h"
#include "protocol/products/CardPackViewModel.h"
#include "store/exchange/ExchangePopover.h"
#include "ui/pictures/GifImage.h"

namespace tessel {
class UserVariableUpdateViewModel;
}

namespace tessel::store {

/// One pack to choose or to buy, with the time for which it is still owned.
class CardPackSelectionItem : public Button {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIUpdaterByState, btnStateUpdater);
    SCENE_REF(QQuickItem, selectedIcon);
    SCENE_REF(GifImage, gifImage);
    /// Its parent is the badge.
    SCENE_REF(Label, remainingTimeText);
    /// The built-in pack's picture by the name of a MAIN_GAME_TYPES.
    SCENE_VALUE(QVariantMap, defaultHighlightPaths);

public:
    enum class BUTTON_STATES { SELECT, SELECTED, BUY };
    using SelectHandler = std::function<void(CardPackSelectionItem&)>;

    void Load(const CardPackPtr& pack, SelectHandler onSelect, ExchangePopover* popover, QQuickItem* popoverPosition);
    const CardPackPtr& CardPack() const { return cardPack; }
    bool IsSelected() const;
    void OnBtnClicked();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnClicked() override { OnBtnClicked(); }

private:
    QString DefaultHighlightPath() const;
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void UpdateButtonState();
    void OpenExchangePopover();

    CardPackPtr cardPack;
    Timer packTimer;
    SelectHandler onSelectBtnClicked;
    QPointer<ExchangePopover> exchangePopover;
    QPointer<QQuickItem> defaultPopoverPosition;
    Subscriptions listening;
};

}  // namespace tessel::store
