#pragma once

#include "platform/scene/widgets/Sprite.h"
#include "platform/system/Callback.h"
#include "platform/system/NamedEnum.h"

namespace tessel {

/// What the info box shows, also known as `InfoBox::Args`. Its texts are markup: escape what comes from outside.
struct InfoBoxArgs {
    NESTED_ENUM(BTN_COLORS, GREEN, RED, GREY, BLUE);
    NESTED_ENUM(PANEL_TYPE, NORMAL, SMALL);

    InfoBoxArgs() = default;
    InfoBoxArgs(QString title, QString message, bool isCancelBtnEnable = false, Callback okBtnClickAction = {},
                Callback cancelBtnClickAction = {});
    static InfoBoxArgs FromKeys(const QString& titleKey, const QString& messageKey);

    void SetTitleLanguageKey(const QString& key);
    void SetMessageLanguageKey(const QString& key);
    void SetOkBtnTextLanguageKey(const QString& key);
    void SetCancelBtnTextLanguageKey(const QString& key);

    BTN_COLORS okBtnColor = BTN_COLORS::GREEN;
    BTN_COLORS cancelBtnColor = BTN_COLORS::RED;
    Qt::AlignmentFlag messageTextAligment = Qt::AlignHCenter;
    PANEL_TYPE panelType = PANEL_TYPE::NORMAL;
    Callback OkBtnClickAction, CancelBtnClickAction, CloseBtnClickAction;
    QString Message, Title;
    bool IsCancelBtnEnable = false;
    bool IsCloseBtnEnable = false;
    /// The box fills these when they are empty.
    QString OkBtnText, CancelBtnText;
    bool ReverseButtonPositions = false;
    /// While the question waits, what lies beneath its dimmer stands still and draws nothing.
    bool HoldsWhatLiesBeneath = false;
    Sprite Image;
};

}  // namespace tessel
