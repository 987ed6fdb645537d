/*
 * Sorts the typed text into a player number, a name, or neither. A number is sent to the server,
 * and the field stays busy until a profile answer opens the mini profile or reports that there is
 * none. A name goes into `lastSearch` and is announced through OnSearchTextChanged, with no
 * request from here.
 */
#include "lobby/search/SearchBuddy.h"

#include <QRegularExpression>

#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "protocol/profiles/ProfileMessages.h"
#include "social/mini_profile/MiniProfileArgs.h"
#include "store/analytics/AnalyticFactory.h"
#include "ui/navigation/MenuManager.h"
#include "ui/utils/UserUtils.h"

namespace tessel::lobby {

namespace {

void RefuseText() {
    InGameNotification::AddWithLocalizationUnique("SEARCH_PROFILE.INT_PARSE_ERROR", SOUNDS::NOTIFICATION_BAR);
}

}  // namespace

void SearchBuddy::Search() {
    static const QRegularExpression number(R"(^[\p{N}]+$)");
    const QString text = InputField()->Text();
    if (text.isEmpty()) return;
    // Has to come before the name check, because IsName accepts digits as well.
    if (number.match(text).hasMatch()) return FindByNumber(text);
    if (!IsName(text)) return RefuseText();
    lastSearch = text;
    OnSearchTextChanged.Execute();
}

void SearchBuddy::FindByNumber(const QString& digits) {
    // `digits` refers to the copy that Search took, so emptying the field does not change it.
    InputField()->SetText({});
    bool isNumber = false;
    const int tesselId = digits.toInt(&isNumber);
    // The pattern sets no limit on length: 99999999999 is all digits but does not fit an int, so
    // toInt fails and the text is refused.
    if (!isNumber) return RefuseText();
    // Added for each request and removed by its first answer, so that profiles arriving at other
    // times do not open the mini profile.
    listening.Add(SFSObserver::Instance().OnSetUserProfile, this, &SearchBuddy::OnSetUserProfile);
    GetUserProfileRequest(UserUtils::DatabaseId(tesselId)).Send();
    SetBusy(true);
}

void SearchBuddy::OnSetUserProfile(const std::shared_ptr<SetUserProfileViewModel>& profile) {
    SFSObserver::Instance().OnSetUserProfile.RemoveListener(this, &SearchBuddy::OnSetUserProfile);
    SetBusy(false);
    const bool isFound = profile->status == USER_PROFILE_RESPONSE_STATUS::SUCCESS;
    store::AnalyticFactory::Instance().UserSearchEvent(isFound);
    if (!isFound) return InGameNotification::AddWithLocalizationUnique("MINI_PROFILE.NOT_EXIST_ERROR");
    MenuManager::NavigateTo(Menus::MiniProfile,
                            social::MiniProfileArgs(profile->dbId, social::MiniProfileArgs::TABS::INFO, profile));
}

void SearchBuddy::DeleteSearchText(bool isCallMenuFunct) {
    SearchBase::DeleteSearchText(isCallMenuFunct);
    // By now the base has emptied `lastSearch`, so the listeners see an empty filter.
    if (isCallMenuFunct) OnSearchTextChanged.Execute();
}

}  // namespace tessel::lobby
