#pragma once

#include "app/localization/LocalizationText.h"
#include "ui/pictures/AdaptiveIcon.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel {

/// The tooltip that explains the table's prize and its pot.
class TooltipControlUnit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Drawn above their siblings while it shows.
    SCENE_LIST(QQuickItem, items);
    /// Dimming covers that show with it.
    SCENE_LIST(QQuickItem, filters);
    SCENE_LIST(UITooltip, otherTooltips);

public:
    SCENE_REF(UITooltip, tooltip);
    SCENE_VALUE(float, showTooltipTime, 2.5f);

    /// Words both tips for the current table.
    void UpdateDetails();
    void ShowRewardTip() { Show(rewardText); }
    void ShowPotTip() { Show(potText); }
    /// Puts the words of a tip into the bubble without showing it, so that its owner sees where it would lie.
    void WordRewardTip() { Word(rewardText); }
    void WordPotTip() { Word(potText); }
    /// Whether `item` belongs to a tip that gives way to this one when it shows.
    bool Closes(const QQuickItem* item) const;

private:
    struct Tip {
        QString key;
        TextParams parameters;
    };

    bool DescribeKnockout();
    void DescribePrizes();
    void Word(const Tip& tip);
    void Show(const Tip& tip);
    void OnHide();

    Tip rewardText;
    Tip potText;
};

/// The team cups that a game at this table earns.
class TeamEventRewardItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AdaptiveIcon, icon);
    SCENE_REF(LocalizationText, text);

public:
    SCENE_REF(UITooltip, tooltip);

    /// Hidden without cups or team events. It explains itself the first time that it shows.
    void Setup(int amount, const QString& iconUrl, const QString& iconName);

private:
    bool isEventRewardTooltipShown = false;
};

}  // namespace tessel
