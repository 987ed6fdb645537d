#pragma once

#include "lobby/promotions/Highlights.h"

namespace tessel::lobby {

/// One entry of the lobby's strip, made from the templates that its asset's name selects.
class ShowCaseBaseItem {
public:
    ShowCaseBaseItem(QQuickItem* parentOfHighlight, QString assetName)
        : parentOfHighlight(parentOfHighlight), assetName(std::move(assetName)) {}
    virtual ~ShowCaseBaseItem() = default;

    const QString& AssetName() const { return assetName; }
    MainMenuHighlightBase* Highlight() const { return highlightComp; }

    /// Finds the templates. An asset that the app has none for never becomes ready.
    virtual void Load() { highlightTemplate = FindTemplate(assetName + "_highlight"); }
    virtual bool IsReadyForInstantiate() const { return highlightTemplate; }
    virtual void Inst();
    virtual void DestroyAssets() { Scene::Destroy(highlightComp); }

    /// "ShowCases/" and the last segment of the key, which may be an address. Null when there is none.
    static QQmlComponent* FindTemplate(const QString& key);

private:
    QQuickItem* parentOfHighlight;
    QString assetName;
    QQmlComponent* highlightTemplate = nullptr;
    QPointer<MainMenuHighlightBase> highlightComp;
};

/// The show case of a product: a banner that opens its pop-up.
class PromotionItem : public ShowCaseBaseItem {
public:
    PromotionItem(std::shared_ptr<ProductViewModel> product, Callback onTimeOver, QQuickItem* parentOfHighlight,
                  QQuickItem* parentOfPopup);

    const ProductViewModel& Product() const { return *product; }
    PromotionPopup* Popup() const { return popupComp; }

    void Load() override;
    bool IsReadyForInstantiate() const override { return popupTemplate && ShowCaseBaseItem::IsReadyForInstantiate(); }
    void Inst() override;
    void DestroyAssets() override;

private:
    std::shared_ptr<ProductViewModel> product;
    Callback onTimeOver;
    QQuickItem* parentOfPopup;
    QQmlComponent* popupTemplate = nullptr;
    QPointer<PromotionPopup> popupComp;
};

}  // namespace tessel::lobby
