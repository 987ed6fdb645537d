/*
 * Builds the arguments of the message dialog from ready texts or from language keys. The key
 * setters look the text up at once and keep only the result, so a later language change does not
 * reach arguments that already exist.
 */
#include "ui/dialogs/InfoBoxArgs.h"

#include "app/localization/Localization.h"

namespace tessel {

InfoBoxArgs::InfoBoxArgs(QString title, QString message, bool isCancelBtnEnable, Callback okBtnClickAction,
                         Callback cancelBtnClickAction)
    : OkBtnClickAction(std::move(okBtnClickAction)),
      CancelBtnClickAction(std::move(cancelBtnClickAction)),
      Message(std::move(message)),
      Title(std::move(title)),
      IsCancelBtnEnable(isCancelBtnEnable) {}

// Leaves the cancel button off and the actions empty; a caller sets those on the result.
InfoBoxArgs InfoBoxArgs::FromKeys(const QString& titleKey, const QString& messageKey) {
    InfoBoxArgs args;
    args.SetTitleLanguageKey(titleKey);
    args.SetMessageLanguageKey(messageKey);
    return args;
}

void InfoBoxArgs::SetTitleLanguageKey(const QString& key) {
    Title = Localization::GetText(key);
}

void InfoBoxArgs::SetMessageLanguageKey(const QString& key) {
    Message = Localization::GetText(key);
}

void InfoBoxArgs::SetOkBtnTextLanguageKey(const QString& key) {
    OkBtnText = Localization::GetText(key);
}

void InfoBoxArgs::SetCancelBtnTextLanguageKey(const QString& key) {
    CancelBtnText = Localization::GetText(key);
}

}  // namespace tessel
