#include <QJSValue>

#include "app/audio/AudioManager.h"
#include "app/utils/PlayerPrefsUtils.h"
#include "journeys/rewards/MiniGamesJourney.h"
#include "platform/scene/Scene.h"
#include "platform/system/AudioOutput.h"
#include "rewards/scratch/ScratchAndWinMenu.h"
#include "support/ShownTexts.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {

namespace {

class ScratchAndWinJourney : public MiniGamesJourney {
protected:
    void OpenGame() {
        SignIn();
        Tap("ScratchAndWinBtn");
        WaitForMenu(Menus::ScratchAndWin);
        WaitFor([&] { return Game().MachineState() == MACHINE_STATES::READY; }, "the cards on offer");
    }

    ScratchAndWinMenu& Game() { return *Get<ScratchAndWinMenu>("ScratchAndWin"); }
    ScratchCardManager& Card() { return *Get<ScratchCardManager>("ScratchAndWin/Card"); }

    /// Waits for the fan and picks the middle card.
    void PickCard(bool picture = false) {
        WaitFor("ScratchAndWin/FanCard3");
        Advance(1.2);
        if (picture) Screenshot("mini-games-scratch-fan");
        Tap("ScratchAndWin/FanCard3");
        WaitFor([&] { return !Card().ActiveAreas().isEmpty() && Card().ActiveAreas().front()->Area().CanScratch(); },
                "the card to be dealt");
        Advance(0.3);
    }

    /// Rubs one spot in rows from top to bottom, as a finger would.
    void Rub(int spot) {
        ScratchableArea& foil = Card().ActiveAreas().at(spot)->Area();
        const QVector2D centre = *ReachablePoint(&foil);
        const float size = float(foil.width());
        Press(centre + QVector2D(-0.45f * size, -0.45f * size));
        for (int row = 0; row < 10; ++row) {
            const float y = (-0.45f + 0.1f * float(row)) * size;
            MoveTo(centre + QVector2D(row % 2 ? -0.45f * size : 0.45f * size, y), 0.1);
            Step();
        }
        Release();
        Step();
    }

    /// The letters of the smallest prize amount on the card, in canvas units; each amount stays inside its round spot.
    double SmallestPrize() {
        double smallest = 1000;
        for (ScratchItem* cell : Card().ActiveItems()) {
            QQuickItem* letters = Scene::FindByName(cell, "Prize")->findChild<QQuickItem*>();
            EXPECT_LE(letters->property("contentWidth").toDouble(), cell->width() - 16)
                << letters->property("text").toString().toStdString();
            const double size = letters->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
            smallest = std::min(smallest, size);
        }
        return smallest;
    }

    /// Checks that every spot of a card lies on the plate under them, and the plate inside the card's metal frame,
    /// which its art draws 21 of 360 units in from the sides and 21 of 500 from the top and bottom.
    static void ExpectSpotsOnThePlate(QQuickItem* card, const QList<QQuickItem*>& spots) {
        const QQuickItem* plate = Scene::FindByName(card, "Plate");
        ASSERT_NE(plate, nullptr);
        const QRectF onCard = plate->mapRectToItem(card, plate->boundingRect());
        const QRectF frame = card->boundingRect().adjusted(card->width() * 21 / 360, card->height() * 21 / 500,
                                                           -card->width() * 21 / 360, -card->height() * 21 / 500);
        EXPECT_TRUE(frame.contains(onCard)) << card->objectName().toStdString();
        ASSERT_FALSE(spots.isEmpty());
        for (const QQuickItem* spot : spots) {
            EXPECT_TRUE(onCard.contains(spot->mapRectToItem(card, spot->boundingRect())))
                << card->objectName().toStdString();
        }
    }

    /// The hint to rub the card is running text that a player reads at arm's length: body size, and its letters stand
    /// off the backdrop at a contrast of 4.5 even at the dimmest moment of their pulse.
    void ExpectHintReadable(const QQuickItem* hint) {
        EXPECT_GE(hint->property("fontSize").toInt(), 21);
        double dimmest = hint->opacity();
        for (int step = 0; step < 30; ++step) {
            Advance(0.05);
            dimmest = std::min(dimmest, hint->opacity());
        }
        WaitFor([&] { return hint->opacity() <= dimmest + 0.02; }, "the hint's dimmest moment", 2);
        EXPECT_GE(ContrastOf(Grab(), hint), 4.5) << "at opacity " << hint->opacity();
    }

    std::vector<int> SpotsOf(int prize) {
        std::vector<int> spots;
        for (int i = 0; i < Card().ActiveItems().size(); ++i)
            if (Card().ActiveItems()[i]->ItemId() == prize) spots.push_back(i);
        return spots;
    }
};

TEST_F(ScratchAndWinJourney, ABoughtCardIsPickedRubbedOpenAndItsPrizeCollected) {
    OpenGame();
    Picture("scratch-offers");
    const qint64 start = Chips();
    EXPECT_EQ(TextOf("ScratchAndWin/BuyGold"), Figure("$10.000").toStdString())
        << "the largest price under 5% of the balance";
    Tap("GoldCard/Prizes");
    WaitFor("GoldCard/PrizeList");
    Picture("scratch-prizes");
    // On a tall screen too the stake follows the prizes closely, with no bare panel between them (y is up).
    EXPECT_LT(
        Scene::CanvasBounds(Find("GoldCard/PrizeList")).top() - Scene::CanvasBounds(Find("GoldCard/Stake")).bottom(),
        80);
    Tap("GoldCard/Prizes");

    Script().scratchRewards.push_back(1);  // 10.000 chips
    Tap("ScratchAndWin/BuyGold");
    Tap("ScratchAndWin/BuyGold");
    Step();
    ASSERT_EQ(server.Received("run_scratch_n_win").size(), 1u) << "one card, however fast the taps";
    EXPECT_EQ(server.Received("run_scratch_n_win").back().Get<int>("i"), 2);
    PickCard(true);
    EXPECT_TRUE(PlayerPrefsUtils::GetBool("ScratchHelper", true));
    Picture("scratch-card");
    Back();
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::ScratchAndWin) << "the back key waits for the card";

    const std::vector<int> winning = SpotsOf(1);
    ASSERT_EQ(winning.size(), 3u);
    Rub(winning[0]);
    EXPECT_FALSE(PlayerPrefsUtils::GetBool("ScratchHelper", true)) << "the first scratch retires the help";
    EXPECT_GT(Card().ActiveAreas()[winning[0]]->Area().GetEraseProgress().CurrentProgress(), 0.5f);
    Picture("scratch-rubbed");
    Rub(winning[1]);
    EXPECT_EQ(Card().OpenedItemCount(), 2);
    Rub(winning[2]);
    EXPECT_EQ(Card().OpenedItemCount(), 3) << "three of a kind resolve the card";
    // The amounts keep nearly the caption's size (18) in either language, English "250,000 chips" too.
    EXPECT_GE(SmallestPrize(), 16.5);
    Picture("scratch-won");
    EXPECT_THAT(Texts(Card().ActiveItems()[winning[2]]), testing::Contains(Figure("$10.000")))
        << "a prize reads as chips do everywhere";
    WaitForMenu(Menus::RewardClaim);
    EXPECT_EQ(Chips(), start - 10'000 + 10'000);
    Picture("scratch-collect");
    WaitForMenu(Menus::ScratchAndWin);
    WaitFor("ScratchAndWin/BuyGold");
    EXPECT_EQ(Game().ScratchCardState(), CARD_STATE::BUY_CARD);
}

TEST_F(ScratchAndWinJourney, AnUntouchedFreeCardThatLosesResolvesByItselfAndFades) {
    OpenGame();
    const qint64 start = Chips();
    Script().scratchRewards.push_back(-1);
    Tap("BlueCard/WatchVideo");
    WatchVideo();
    EXPECT_EQ(Await("run_scratch_n_win").Get<int>("i"), 4) << "the video pays for the free card";
    PickCard();
    Skip(20);  // the card's own patience
    // The filter comes on clear and fades in once the card has been shown open for a while; the picture shows it
    // whole, with its words over the card.
    QQuickItem* lose = WaitFor("ScratchAndWin/LoseFilter");
    WaitFor([&] { return lose->opacity() >= 1; }, "the lose filter to fade in", 4);
    EXPECT_THAT(ShownTextsIn(All<QQuickItem>(lose), lose),
                testing::Contains(testing::Field(&ShownText::text, testing::Eq(Text("SCRATCH_AND_WIN.LOSE")))));
    Picture("scratch-lost");
    WaitFor("ScratchAndWin/BuyGold", 10);
    EXPECT_EQ(Game().ScratchCardState(), CARD_STATE::BUY_CARD);
    EXPECT_EQ(Chips(), start);
    EXPECT_EQ(TextOf("ScratchAndWin/Chips"), ProductStringUtils::ChipToString(start).toStdString());
    Back();
    WaitForMenu(Menus::MainLobby);
}

TEST_F(ScratchAndWinJourney, ACardWithAllItsSpotsOpenResolvesThoughNoPrizeShowsThrice) {
    OpenGame();
    Script().scratchRewards.push_back(-1);
    Tap("ScratchAndWin/BuyGold");
    PickCard();
    for (int spot = 0; spot < 5; ++spot) Rub(spot);
    EXPECT_FALSE(IsShown("ScratchAndWin/LoseFilter")) << "five open spots decide nothing yet";
    Rub(5);
    EXPECT_EQ(Card().OpenedItemCount(), 6);
    WaitFor("ScratchAndWin/LoseFilter");
    for (const ScratchableAreaParent* spot : Card().ActiveAreas()) EXPECT_FALSE(spot->Area().CanScratch());
    WaitFor("ScratchAndWin/BuyGold", 10);
}

TEST_F(ScratchAndWinJourney, TheScratchingSoundRepeatsAfterItsOwnLengthOnlyWhileTheFoilComesOff) {
    auto& output = static_cast<RecordingAudioOutput&>(IAudioOutput::LocalProvider());
    const auto scratches = [&] { return output.played.count("mg_sw_scratch"); };
    OpenGame();
    Script().scratchRewards.push_back(-1);
    Tap("ScratchAndWin/BuyGold");
    PickCard();
    Advance(1);
    EXPECT_EQ(scratches(), 0) << "no sound before a finger rubs";

    // One slow stroke in rows over a spot, a frame at a time, until long after it has opened.
    const double cycle =
        AudioManager::ClipOf(SOUNDS::MG_SW_SCRATCH).seconds + Game().property("offsetBetweenCycles").toDouble();
    ScratchableArea& foil = Card().ActiveAreas().at(0)->Area();
    const QVector2D centre = *ReachablePoint(&foil);
    const float size = float(foil.width());
    std::vector<int> frames;
    Press(centre + QVector2D(-0.45f * size, 0.45f * size));
    for (int frame = 0; frame < 150; ++frame) {
        const int row = frame / 15;
        const float along = float(frame % 15) / 14;
        const float x = (row % 2 ? 0.45f - 0.9f * along : -0.45f + 0.9f * along) * size;
        const int before = scratches();
        MoveTo(centre + QVector2D(x, (0.45f - 0.1f * float(row)) * size), frameSeconds);
        if (scratches() > before) frames.push_back(frame);
    }
    Release();
    ASSERT_GE(frames.size(), 2u);
    for (size_t i = 1; i < frames.size(); ++i) {
        const double gap = (frames[i] - frames[i - 1]) * frameSeconds;
        EXPECT_GE(gap, cycle - 0.001) << "the sound plays to its end and pauses before it repeats";
        EXPECT_LE(gap, cycle + 2 * frameSeconds);
    }
    EXPECT_LT(frames.back() * frameSeconds, 150 * frameSeconds - cycle - frameSeconds)
        << "an opened spot rubs no sound";
    const int heard = scratches();
    Advance(2);
    EXPECT_EQ(scratches(), heard) << "silent once the finger is lifted";
}

TEST_F(ScratchAndWinJourney, TheSpotsLieOnTheirPlateInTheFanAndOnTheDealtCardOfEveryShape) {
    // Rich enough for the dearest gold card, of $50.000, which has three rows of spots; the one of $10.000 has two.
    server.Player().SetVariables({{"coin", 2'000'000.0}});
    OpenGame();
    const QSize own = Window().size();
    for (const int rows : {3, 2}) {
        SCOPED_TRACE(rows);
        // Back from a card, the next one is bought at another price.
        if (rows == 2) Tap("GoldCard/DecreaseBet");
        ASSERT_EQ(TextOf("ScratchAndWin/BuyGold"), Figure(rows == 2 ? "$10.000" : "$50.000").toStdString());
        Script().scratchRewards.push_back(-1);
        Tap("ScratchAndWin/BuyGold");
        WaitFor("ScratchAndWin/FanCard3");
        Advance(1.2);
        for (const QSize shape : everyShape) {
            SCOPED_TRACE(QString("%1x%2").arg(shape.width()).arg(shape.height()).toStdString());
            Resize(shape);
            Advance(0.2);
            for (int i = 0; i < 7; ++i) {
                QQuickItem* fanCard = Find(QString("ScratchAndWin/FanCard%1").arg(i));
                QList<QQuickItem*> spots;
                for (QQuickItem* item : All<QQuickItem>(fanCard)) {
                    if (item->objectName() == "Spot" && item->isVisible()) spots.append(item);
                }
                EXPECT_EQ(spots.size(), 3 * rows);
                ExpectSpotsOnThePlate(fanCard, spots);
            }
        }
        Resize(own);
        Advance(0.2);
        PickCard();
        for (const QSize shape : everyShape) {
            SCOPED_TRACE(QString("%1x%2").arg(shape.width()).arg(shape.height()).toStdString());
            Resize(shape);
            Advance(0.2);
            QList<QQuickItem*> spots;
            for (ScratchableAreaParent* spot : Card().ActiveAreas()) spots.append(spot);
            EXPECT_EQ(spots.size(), 3 * rows);
            ExpectSpotsOnThePlate(&Card(), spots);
            // The card stands whole on the screen, under its title bar, and so does the hint to rub it, off the card.
            const QRectF room = Scene::CanvasBounds(Find("ScratchAndWin/Dealing"));
            EXPECT_TRUE(room.contains(Scene::CanvasBounds(&Card())));
            const QQuickItem* hint = Find("ScratchAndWin/Hint");
            ASSERT_GT(hint->opacity(), 0) << "the help shows until the first scratch";
            const QRectF letters = LettersOf(hint);
            const std::string spelt = QString("%1,%2 %3x%4")
                                          .arg(letters.x())
                                          .arg(letters.y())
                                          .arg(letters.width())
                                          .arg(letters.height())
                                          .toStdString();
            EXPECT_TRUE(room.contains(letters)) << spelt;
            EXPECT_FALSE(letters.intersects(Scene::CanvasBounds(&Card()))) << spelt;
            EXPECT_FALSE(hint->findChild<QQuickItem*>()->property("truncated").toBool());
            ExpectHintReadable(hint);
        }
        Resize(own);
        SettleAfterResize();
        if (rows == 3) Picture("scratch-nine-spots");
        Skip(20);
        WaitFor("ScratchAndWin/BuyGold", 10);
    }
}

}  // namespace

}  // namespace tessel::rewards
