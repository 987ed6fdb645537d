/*
 * Guards the steps that every ad unit goes through and logs them. Callers use the underscored
 * methods, which check the state and only then call the network's own Load, Show or Destroy.
 * Results come back through the FireOn methods, which for interstitials write a log line before
 * they tell the listeners.
 */
#include "store/ads/objects/BaseOfAd.h"

#include "app/logging/Logger.h"
#include "platform/system/Json.h"

namespace tessel::store {
namespace {

void LogInfo(const QString& message) {
    Logger::LogInfo(message, LOG_TAGS::ADS);
}

}  // namespace

QString BaseOfAd::Describe(const char* line, const QString& place) const {
    return QString(line).arg(place, EnumName(Network()), EnumName(AdUnitType()));
}

void BaseOfAd::_Load(const QString& place) {
    // The checks ask the virtual methods, so an adapter may answer from its network instead of the
    // flags kept here.
    if (!IsInitialized())
        return LogInfo(Describe("SDK not initialized yet! Place : %1 , Network : %2 UnitType: %3 ", place));
    if (IsLoaded()) return LogInfo(Describe("Loaded.Use Show ; Place : %1 , Network : %2 UnitType: %3 ", place));
    if (IsLoadInProgress())
        return Logger::LogWarning(Describe("Load inprogress ; Place : %1 , Network : %2 UnitType: %3 ", place),
                                  LOG_TAGS::ADS);
    LogInfo(Describe("Load ; Place : %1 , Network : %2 UnitType: %3 ", place));
    // Raised before the call, because a network may answer within Load; raised afterwards, it
    // would undo the reset and block later loads.
    isLoadInProgress = true;
    Load(place);
}

void BaseOfAd::_Show(const QString& place) {
    if (IsOnScreen())
        return LogInfo(
            Describe("Ad is on Screen.Wait until is close ; Place : %1 , Network : %2 UnitType: %3 ", place));
    // Nothing is shown by this call, even if the load ends at once.
    if (!IsLoaded()) return _Load(place);
    LogInfo(Describe("Show ; Place : %1 , Network : %2 UnitType: %3 ", place));
    Show(place);
}

QString BaseOfAd::ToString() const {
    return QString("[BaseOfAd: Network=%1, AdUnitType=%2, IsLoaded=%3, IsOnScreen=%4, IsLoadInProgress=%5]")
        .arg(EnumName(Network()), EnumName(AdUnitType()), Json::TextOf(IsLoaded()), Json::TextOf(IsOnScreen()),
             Json::TextOf(IsLoadInProgress()));
}

void BaseOfInterstitial::FireOnLoadComplete(const InterstitialLoadCompleteArgs& result) {
    LogInfo("Interstitial Ad Load Complete : " + result.ToString() + " / " + EnumName(Network()));
    OnLoadComplete.Execute(result);
}

void BaseOfInterstitial::FireOnShowComplete(const InterstitialShowCompleteArgs& result) {
    LogInfo("Interstitial Ad Show Complete : " + result.ToString() + " / " + EnumName(Network()));
    OnShowComplete.Execute(result);
}

void BaseOfInterstitial::FireOnDisplay() {
    LogInfo("Interstitial Fire On Display : " + EnumName(Network()));
    OnDisplayEvent.Execute();
}

bool BaseOfBanner::_Destroy(const QString& place) {
    // Tells the caller by false that nothing was destroyed, so the network's Destroy only runs for
    // a visible banner.
    if (!IsOnScreen()) {
        LogInfo("Banner is not on Screen, Destroy is rejected");
        return false;
    }
    Destroy(place);
    return true;
}

}  // namespace tessel::store
