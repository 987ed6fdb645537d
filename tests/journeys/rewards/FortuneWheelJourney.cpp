#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "devserver/features/RewardsFeature.h"
#include "platform/scene/Scene.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/products/ProductItem.h"
#include "rewards/fortune_wheel/FortuneWheelBtn.h"
#include "rewards/fortune_wheel/FortuneWheelMoveControl.h"
#include "rewards/fortune_wheel/WheelChanceInfoItem.h"
#include "support/Journey.h"
#include "support/ShownTexts.h"

namespace tessel::rewards {
namespace {

class FortuneWheelJourney : public Journey {
protected:
    qint64 Chips() { return server.Player().Number("coin"); }

    SFSObject Await(const QString& cmd, size_t count = 1) {
        WaitFor([&] { return server.Received(cmd).size() >= count; }, "the request " + cmd);
        return server.Received(cmd).back();
    }

    /// Where the disc stands, in degrees counter-clockwise within one turn.
    float DiscAngle(const QString& page) {
        auto* motion = WaitFor(page)->findChild<FortuneWheelMoveControl*>();
        return std::fmod(motion->Angle(), 360.f);
    }

    /// The lobby wheel's motion: turning while a spin waits, rocking during the countdown.
    QString LobbyWheelMotion() {
        auto* door = WaitFor("MainLobby/FortuneWheelBtn_General")->findChild<FortuneWheelBtn*>();
        return Require(door, "The lobby's wheel")->findChild<ClipAnimator*>()->CurrentState();
    }

    devserver::RewardsFeature& Rewards() { return server.Get<devserver::RewardsFeature>(); }

    /// Signs in with a free spin waiting, opens the wheel and spins it onto the server's slice.
    void SpinTheFreeWheelOnto(int slice) {
        server.Player().SetVariables({{"next_spin_time", Clock::UtcMs() - 1000}});
        Rewards().script.wheelIndex = slice;
        SignIn();
        Tap("MainLobby/FortuneWheelBtn_General");
        WaitForMenu(Menus::FortuneWheel);
        Tap("FreeWheel/Spin");
    }
};

TEST_F(FortuneWheelJourney, TheFreeWheelStopsOnTheServersSliceAndTheVideoDoublesThePrize) {
    server.Player().SetVariables({{"next_spin_time", Clock::UtcMs() - 1000}});
    Rewards().script.wheelIndex = 3;
    SignIn();
    Advance(0.5);
    EXPECT_EQ(LobbyWheelMotion(), "Spinning");
    Tap("MainLobby/FortuneWheelBtn_General");
    WaitForMenu(Menus::FortuneWheel);
    Advance(0.5);
    Screenshot("rewards-wheel-ready");

    Tap("FreeWheel/Spin");
    Await("run_fortune_wheel");
    Advance(2);
    Screenshot("rewards-wheel-spinning");
    WaitFor("FreeWheel/Claim", 15);
    // Eight slices of 45 degrees: the middle of the fourth lies at 157.5.
    EXPECT_NEAR(DiscAngle("FreeWheel"), 157.5, 1);
    Advance(0.5);
    Screenshot("rewards-wheel-won");

    const qint64 chips = Chips();
    Tap("FreeWheel/WatchVideo");
    WatchVideo();
    WaitForMenu(Menus::RewardClaim);
    // The notice of the wheel's mission comes while the prize shows, and rests below the ribbon that names it.
    WaitFor("toast");
    Advance(0.6);
    EXPECT_FALSE(Scene::CanvasBounds(Find("toast")).intersects(Scene::CanvasBounds(WaitFor("TitleRibbon"))));
    Screenshot("rewards-wheel-mission");
    WaitUntilGone("RewardClaim");
    const SFSObject claim = Await("claim_fortune_wheel");
    EXPECT_TRUE(claim.Get<bool>("isShared"));
    EXPECT_TRUE(claim.Get<bool>("isdm"));
    EXPECT_EQ(Chips(), chips + 2000);
    EXPECT_EQ(server.Received("claim_fortune_wheel").size(), 1u);

    // The special wheel is on sale, so the screen turns to it; its countdown follows the server's time.
    WaitFor("SpecialWheel/Spin");
    // Texts that the sale's answer shows take their words at the start of the next frame.
    Advance(0.3);
    EXPECT_TRUE(Texts(Find("SpecialWheel")).contains(Text("WHEEL.SPECIAL_TITLE")));
    Screenshot("rewards-wheel-special");
    // The notice of the wheel's mission rests in the title bar, clear of the tabs and of the wheel's pointer.
    for (const char* part : {"FortuneWheel/FreeTab", "FortuneWheel/SpecialTab", "SpecialWheel/Wheel"}) {
        EXPECT_FALSE(Scene::CanvasBounds(WaitFor("toast")).intersects(Scene::CanvasBounds(Find(part)))) << part;
    }
    // On every shape the rim keeps clear of the balances and the texts beside the wheel.
    EXPECT_FALSE(
        Scene::CanvasBounds(Find("SpecialWheel/Wheel")).intersects(Scene::CanvasBounds(Find("SpecialWheel/Side"))));
    Tap("FortuneWheel/FreeTab");
    WaitFor("FreeWheel/NextSpin");
    EXPECT_TRUE(Sees("03:59:5") || Sees("04:00:0"));
    Back();
    WaitForMenu(Menus::MainLobby);
    Advance(0.5);
    EXPECT_EQ(LobbyWheelMotion(), "SpinIdling");
}

// A mission done while the wheel shows rests where it leaves the screen's header whole: its title, the way back and
// the tabs, in every shape.
TEST_F(FortuneWheelJourney, AMissionDoneLeavesTheHeaderInSight) {
    server.Player().SetVariables({{"next_spin_time", Clock::UtcMs() - 1000}});
    SignIn();
    Tap("MainLobby/FortuneWheelBtn_General");
    WaitForMenu(Menus::FortuneWheel);
    const QSize usual = Window().size();
    for (const QSize shape : everyShape) {
        Resize(shape);
        Advance(0.1);
        InGameNotification::AddWithLocalization("MISSION.COMPLETED.SNACK_BAR");
        WaitFor("toast");
        Advance(0.8);
        const QString where = QString("%1x%2").arg(shape.width()).arg(shape.height());
        Screenshot("rewards-wheel-mission-" + where);
        const QRectF notice = Scene::CanvasBounds(Find("toast"));
        for (const char* part : {"FortuneWheel/FreeTab", "FortuneWheel/SpecialTab", "FreeWheel/Spin"})
            EXPECT_FALSE(notice.intersects(Scene::CanvasBounds(Find(part)))) << part << " at " << where.toStdString();
        WaitUntilGone("toast");
    }
    Resize(usual);
}

TEST_F(FortuneWheelJourney, TheVideoOffersACoinPrizeInCoins) {
    // The seventh slice holds 5 tessel coins, and the video doubles what was won.
    SpinTheFreeWheelOnto(6);
    WaitFor("FreeWheel/Claim", 15);
    Advance(0.5);
    Screenshot("rewards-wheel-won-coins");
    const std::string doubled = ProductItem(PRODUCT_TYPES::TESSEL_MONEY, 10).ToStringProductValue().toStdString();
    EXPECT_EQ(TextOf("FreeWheel/WatchVideo"), doubled);

    const qint64 coins = server.Player().Number("tessel_money");
    Tap("FreeWheel/WatchVideo");
    WatchVideo();
    WaitForMenu(Menus::RewardClaim);
    WaitUntilGone("RewardClaim");
    Await("claim_fortune_wheel");
    EXPECT_EQ(server.Player().Number("tessel_money"), coins + 10);
}

TEST_F(FortuneWheelJourney, ABoughtSpecialSpinTurnsAndPays) {
    server.Player().SetVariables({{"next_spin_time_of_special_wheel", Clock::UtcMs() - 1000}});
    Rewards().script.wheelIndex = 2;
    SignIn();
    Tap("MainLobby/FortuneWheelBtn_General");
    WaitForMenu(Menus::FortuneWheel);
    Tap("FortuneWheel/SpecialTab");
    WaitFor("SpecialWheel/Spin");
    Tap("SpecialWheel/Chances");
    WaitFor("Chances/Close");
    EXPECT_TRUE(Sees("%25"));
    // Its veil dims the whole screen, the title bar and the tabs with the rest.
    const QRectF veil = Scene::CanvasBounds(Find("Chances"));
    for (const char* part : {"FortuneWheel/TitleBar", "FortuneWheel/SpecialTab"})
        EXPECT_TRUE(veil.contains(Scene::CanvasBounds(Find(part)))) << part;
    // Each prize wears its slice's icon, so that Tessel money reads apart from chips as it does on the wheel.
    const QList<WheelChanceInfoItem*> rows = All<WheelChanceInfoItem>();
    ASSERT_FALSE(rows.empty());
    for (WheelChanceInfoItem* row : rows) {
        auto* icon = qobject_cast<Picture*>(Scene::FindByName(row, "PrizeIcon"));
        ASSERT_TRUE(icon) << "a prize without its icon";
        const QString prize = Texts(Scene::FindByName(row, "Prize")).join(' ');
        EXPECT_EQ(icon->GetSprite().Name(), prize.startsWith('$') ? "items/chips_2" : "items/money_2")
            << prize.toStdString();
    }
    Screenshot("rewards-wheel-chances");
    // Every prize of the eight shows whole, uncut by the panel's foot, in each shape of a landscape phone.
    const QSize usual = Window().size();
    for (const QSize size : {QSize(960, 720), QSize(1600, 720), usual}) {
        Resize(size);
        Advance(0.3);
        auto* list = Require(All<RecyclingList>(Find("Chances")).value(0), "the list of chances");
        const QRectF view = Scene::CanvasBounds(list);
        QStringList whole;
        for (WheelChanceInfoItem* row : All<WheelChanceInfoItem>(list))
            if (view.contains(Scene::CanvasBounds(row))) whole.append(Texts(row).join(' '));
        EXPECT_EQ(whole.size(), 8) << size.width() << ": " << whole.join(", ").toStdString();
        EXPECT_FALSE(IsShown("Chances/EndShade")) << size.width();
    }
    Tap("Chances/Close");

    Tap("SpecialWheel/Spin");
    Tap("SandboxSheet/Pay");
    WaitFor([&] { return GameManager::Account()->FortuneWheelIAP() == 1; }, "the bought spin");
    Tap("InfoBox/Ok");
    const qint64 chips = Chips();
    Tap("SpecialWheel/Spin");
    Await("run_fortune_wheel_iap");
    WaitForMenu(Menus::RewardClaim, 15);
    EXPECT_NEAR(DiscAngle("SpecialWheel"), 112.5, 1);
    WaitUntilGone("RewardClaim");
    EXPECT_EQ(Chips(), chips + 100000);
    EXPECT_TRUE(server.Received("claim_fortune_wheel").empty());
}

TEST_F(FortuneWheelJourney, SharingTheWinRaisesThePrizeOnce) {
    SpinTheFreeWheelOnto(3);
    WaitFor("FreeWheel/Share", 15);
    Advance(0.5);
    Screenshot("rewards-wheel-share");

    // Backing out of the share sheet claims nothing; sending it claims the raised prize.
    Tap("FreeWheel/Share");
    Tap("SandboxSheet/Close");
    Advance(1);
    EXPECT_TRUE(IsShown("FreeWheel/Share"));
    EXPECT_TRUE(server.Received("claim_fortune_wheel").empty());

    const qint64 chips = Chips();
    Tap("FreeWheel/Share");
    Tap("SandboxSheet/Send");
    WaitForMenu(Menus::RewardClaim);
    WaitUntilGone("RewardClaim");
    const SFSObject claim = Await("claim_fortune_wheel");
    EXPECT_TRUE(claim.Get<bool>("isShared"));
    EXPECT_EQ(Chips(), chips + 2000);
    EXPECT_EQ(server.Received("claim_fortune_wheel").size(), 1u);
}

TEST_F(FortuneWheelJourney, AMissingOrImpossibleAnswerLeavesTheWheelUsable) {
    server.Player().SetVariables({{"next_spin_time", Clock::UtcMs() - 1000}});
    server.ReplaceCommand("run_fortune_wheel", [](auto&&...) {});
    SignIn();
    Tap("MainLobby/FortuneWheelBtn_General");
    WaitForMenu(Menus::FortuneWheel);
    Tap("FreeWheel/Spin");
    Advance(6);
    EXPECT_TRUE(Get<Button>("FreeWheel/Spin")->IsInteractable());

    // A slice that the wheel does not have wins nothing.
    const SFSObject wheel = server.fixtures.Get<SFSObject>("settings").Get<SFSObject>("fortuneWheel");
    server.Player().Push("run_fortune_wheel", {{"fortuneWheelIndex", 99},
                                               {"moreRewardMultiplier", 1.0f},
                                               {"fortuneWheelItems", wheel.Get<SFSArray>("items")}});
    Advance(3);
    EXPECT_FALSE(IsShown("FreeWheel/Claim"));
    EXPECT_TRUE(Get<Button>("FreeWheel/Spin")->IsInteractable());
    EXPECT_TRUE(server.Received("claim_fortune_wheel").empty());
}

}  // namespace
}  // namespace tessel::rewards
