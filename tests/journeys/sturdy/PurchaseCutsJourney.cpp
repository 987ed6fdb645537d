#include "journeys/sturdy/CutSweep.h"
#include "platform/services/AppStore.h"

namespace tessel {
namespace {

constexpr char product[] = "chips_1";
constexpr qint64 pile = 25'000;

/// Buys a pile of chips in the store and goes back to the lobby. A cut must never pay for it twice nor lose it: the
/// server credits the receipt once, and a purchase that missed its verdict is settled at the next sign-in.
class PurchaseCuts : public CutSweep {
protected:
    void Buy(std::optional<int> cut) {
        const qint64 before = server.Player().Number("coin");
        const size_t requests = server.Received("purchaserequest").size();
        Tap("MainLobby/StoreBtn");
        WaitForMenu(Menus::Store);
        Tap("Store/ChipsTab");
        Advance(0.5);
        ArmCut(cut);
        Tap(QString(product) + "/Buy");
        Tap("SandboxSheet/Pay");
        WaitFor([this] { return WasCut() || IsInFront(Menus::InfoBox); }, "the verdict or the cut");

        if (WasCut()) {
            ComeBack(cut == 1 ? "sturdy-purchase-reconnect" : "");
            WaitFor([] { return IsInFront(Menus::InfoBox) || (IsInFront(Menus::MainLobby) && !IsPending()); },
                    "the lobby, with nothing left to settle");
            if (IsInFront(Menus::InfoBox)) SettleAtTheSignIn();
        } else {
            EXPECT_TRUE(Sees(Text("PAYMENT_SUCCESS_MESSAGE_TITLE")));
            Tap("InfoBox/Ok");
            WaitForMenu(Menus::RewardClaim);
            WaitUntilGone("RewardClaim");
            WaitForMenu(Menus::Store);
            Back();
            WaitForMenu(Menus::MainLobby);
        }

        EXPECT_FALSE(LocalAppStore::IsPending(product));
        EXPECT_EQ(server.Player().Number("coin"), before + pile);
        EXPECT_LE(server.Received("purchaserequest").size(), requests + 2);
        ExpectChipsAgree();
    }

    static bool IsPending() { return LocalAppStore::IsPending(product); }

    /// At the sign-in the store hands the purchase over again, and the server knows the receipt: it tells of a
    /// duplicate, which is the success that the cut kept from the app.
    void SettleAtTheSignIn() {
        if (!hasShownDuplicate) Screenshot("sturdy-purchase-settled");
        hasShownDuplicate = true;
        EXPECT_TRUE(Sees(Text("PAYMENT_SUCCESS_MESSAGE_TITLE")));
        Tap("InfoBox/Ok");
        WaitForMenu(Menus::RewardClaim);
        WaitUntilGone("RewardClaim");
        WaitForMenu(Menus::MainLobby);
        ++settledLater;
    }

    int settledLater = 0;
    bool hasShownDuplicate = false;
};

TEST_F(PurchaseCuts, EveryCutInAPurchaseCreditsItOnce) {
    Sweep([this](std::optional<int> cut) { Buy(cut); });
    std::cout << "[ sweep    ] a purchase: " << messageCount << " messages, " << settledLater
              << " purchases settled at the next sign-in\n";
    EXPECT_GT(settledLater, 0);
}

}  // namespace
}  // namespace tessel
