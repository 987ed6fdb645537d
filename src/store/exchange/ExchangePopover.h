#pragma once

#include "app/localization/LocalizationText.h"
#include "store/exchange/TesselExchangeButtonGroup.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel::store {

/// Says which feature is needed and offers it for tessel money. It closes when the server answers.
class ExchangePopover : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::store::TesselExchangeButtonGroup, tesselExchangeButtonGroup);
    SCENE_REF(LocalizationText, descriptionLocalizationText);
    SCENE_REF(QQuickItem, popover);
    SCENE_REF(QQuickItem, pointer);
    SCENE_VALUE(bool, autoHide, true);

public:
    /// The edge that carries the pointer. The opposite edge (or the middle) comes to lie at the target's height.
    NESTED_ENUM(POPOVER_DIRECTION, TOP, BOTTOM, MIDDLE);

    struct PositionArgs {
        /// In world units.
        QVector2D Position;
        POPOVER_DIRECTION Direction = POPOVER_DIRECTION::TOP;
        bool IsPointerActive = false;
    };

    /// Fills and places it; `Show` opens it. Without `posArg` it stays where it is.
    void SetPopover(const TesselExchangeButtonGroup::Args& groupArg, const std::optional<PositionArgs>& posArg = {});

protected:
    bool AutoHide() const override { return autoHide; }
    void OnShow() override;
    void OnHide() override;

private:
    void Place(const PositionArgs& place);
    void OnProductExchange();
};

}  // namespace tessel::store
