// Any ad settings document, read and put to work by a fresh ad mediation in a signed-in app.
//
// An input is a few operations, one byte each, then a zero byte and the settings. An operation's low three bits
// choose what to ask for, its high bits the place (one of the app's places, else one that the settings name) or how
// long to wait.

#include "app/GameManager.h"
#include "platform/services/LocalService.h"
#include "rig/AppRig.h"
#include "rig/FuzzedInput.h"
#include "store/ads/AdMedian.h"
#include "store/ads/AdMedianHelper.h"
#include "store/ads/network/LocalAdNetwork.h"
#include "store/ads/settings/AdSettingsResponseView.h"
#include "ui/navigation/MenuManager.h"

namespace {

using namespace tessel;
using namespace tessel::fuzz;
using namespace tessel::store;

RigKeeper& Keeper() {
    // Never destroyed: when the process ends, Qt has dropped what the app would need to close.
    static RigKeeper& keeper =
        *new RigKeeper([](AppRig& rig) { rig.SignIn(); }, [] { return AppRig::IsAt(Menus::MainLobby); }, 500);
    return keeper;
}

std::shared_ptr<AdSettingsResponseView> Read(const QString& json) {
    std::shared_ptr<AdSettingsResponseView> settings;
    Log::Guard([&] { settings = std::make_shared<AdSettingsResponseView>(json); });
    return settings;
}

QStringList Places(const AdSettingsResponseView& settings) {
    QStringList places;
    for (const AD_PLACES place : EnumValues<AD_PLACES>()) places.append(EnumName(place));
    for (const AdPlace& place : settings.AdPlaces()) places.append(place.Name());
    places.append(AdMedian::DEFAULT_PLACE);
    return places;
}

void Run(AdMedian& ads, quint8 operation, const QString& place, AppRig& rig) {
    switch (operation & 7) {
        case 0: return ads.LoadInterstitial(place);
        case 1: return ads.ShowInterstitial(place);
        case 2: return ads.LoadRewardedVideo(place);
        case 3: return ads.ShowRewardedVideo(place);
        case 4: ads.LoadBanner(place); return ads.ShowBanner(place);
        case 5: ads.DestroyBanner(place); return ads.DestoryNativeAd(place);
        case 6:
            return Local<LocalAdNetwork>().SetFailure(operation & 8 ? "Load" : "Show", operation & 16 ? "" : "no fill");
        default: return rig.Skip(operation / 8 * 0.25);
    }
}

/// Closes whatever ad is still on the screen, and returns to the lobby.
void CloseAds(AppRig& rig) {
    rig.Advance(0.2);
    if (rig.IsShown("SandboxAd/Close")) rig.Tap("SandboxAd/Close");
    MenuManager::CloseAllMenus(Menus::MainLobby);
    rig.Advance(0.2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedInput input(data, size);
    // Enough for a few rounds of every format, and short enough that a slow input means a fault.
    constexpr qsizetype maxOperations = 24;
    QByteArray operations = input.Piece();
    operations.truncate(maxOperations);
    const std::shared_ptr<AdSettingsResponseView> settings = Read(input.Text());
    if (!settings) return 0;

    AppRig& rig = Keeper().Rig();
    AdMedian ads;
    ads.Init(settings, GameManager::AdmedianHelper());
    const QStringList places = Places(*settings);
    for (const char operation : operations) {
        ads.IsInterstitialReady(places[0]);
        Run(ads, quint8(operation), places[(quint8(operation) >> 3) % places.size()], rig);
        rig.Step();
    }
    ads.Dispose();
    try {
        CloseAds(rig);
    } catch (const Error&) {
        // An ad that cannot be closed leaves the lobby covered, and the next input gets a new rig.
    }
    return 0;
}
