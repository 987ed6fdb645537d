// Qt Quick's software renderer and OpenGL draw the same screens, in the real window: the app chooses the first where
// OpenGL only rasterizes on the processor, so a player must not see the difference.

#include <gtest/gtest.h>

#include <QDir>

#include "devserver/games/TablesFeature.h"
#include "journeys/okey/OkeyTable.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/system/Clock.h"
#include "support/RealWindow.h"

namespace tessel {
namespace {

using namespace okey;

/// The two renderers draw the pictures from the same pixels, which come out the same within a few levels; what
/// differs is text, whose glyphs OpenGL draws from distance fields and the software renderer from rasterized glyphs,
/// so that the edges of every letter differ by anything up to 255 in a channel.
constexpr int pixelTolerance = 16;
/// The share of a screen's pixels that differ by more than that, a little above what its letters' edges make: on
/// llvmpipe (LLVM 15) 3.45 % of the lobby, 1.31-1.32 % of the store and 1.09 % of the Batak table, the same in each of
/// five runs, and 0.52-0.63 % of the Okey 101 table, where the two renderers also round the edges of some rack tiles
/// to neighbouring columns of pixels. A missing picture, panel or layer, or one drawn a shade off, is more.
const std::map<QString, double> mostDifferentPixels{
    {"lobby", 0.045}, {"store", 0.015}, {"batak", 0.014}, {"okey101", 0.008}};
constexpr double settleSeconds = 3;

using Pictures = std::map<QString, QImage>;

/// What one renderer drew, and what the screens that were left still held for drawing, as the inspector weighs it.
struct Drawn {
    QByteArray renderer;
    Pictures pictures;
    std::map<QString, QByteArray> leftWeights;
};

/// The lobby, the store, a Batak table at my bid, and an Okey 101 table on which the others have opened twenty groups,
/// at my turn. My turn comes first and lasts, so that each table waits for me as it is drawn; the other players come
/// and the deal goes quicker than usual. The store is weighed once it is left for the lobby, and the lobby while the
/// Batak table is in front.
Drawn DrawTheScreens(const XDisplay& display, const QString& renderer) {
    devserver::DevServer server{{.loginKey = "journey-key"}};
    devserver::TableScript& script = server.Get<devserver::TablesFeature>().script;
    script.roundCount = 1;
    script.turnMs = 600'000;
    script.firstStarter = 1;
    script.pace = 0.2;
    RealWindow app(display, server, {}, {renderer, PhoneLanguage(qEnvironmentVariable("TESSEL_LANGUAGE", "turkish"))});
    app.Start();
    Drawn drawn{.renderer = app.Renderer()};
    Pictures& pictures = drawn.pictures;
    app.SignInAsGuest();
    app.Pass(settleSeconds);
    pictures["lobby"] = app.Screenshot();
    app.Tap("MainLobby/StoreBtn");
    app.WaitFor("Store/ChipsTab");
    app.Pass(settleSeconds);
    pictures["store"] = app.Screenshot();
    app.Back();
    app.WaitForLobby();
    app.Pass(1);
    drawn.leftWeights["Store"] = app.Weigh("Store");

    app.Tap("Game_BIDDING/QuickPlay");
    app.WaitFor([&] { return app.Reach("BidSelection/Bid9").has_value(); }, "my bid");
    app.Pass(settleSeconds);
    pictures["batak"] = app.Screenshot();
    drawn.leftWeights["MainLobby"] = app.Weigh("MainLobby");
    app.LeaveTable();

    Tiles hand;
    for (int tile = Twin(Red(1)); hand.size() < 22; ++tile) hand.push_back(tile);
    script.deals = {{.hands = {hand}, .ground = {Red(13)}}};
    app.Tap("Game_OKEY_101/QuickPlay");
    app.WaitFor([&] { return app.Reach("OpenRuns").has_value() && !app.Shows("OpeningBanner"); }, "my turn");
    int nextIndex = 0;
    for (const int one : {Red(1), Blue(1), Orange(1), Black(1), Twin(Orange(1))}) {
        for (int first = one; first < one + 12; first += 3) {
            server.Player().Push("openhandokey", {{"currentPlayerId", 2},
                                                  {"cardGroups", SFSArray().Add(Tiles{first, first + 1, first + 2})},
                                                  {"groupsIndex", Tiles{nextIndex++}},
                                                  {"minOpenHandSerialScore", 140},
                                                  {"minOpenHandTwinScore", 6}});
        }
    }
    app.Pass(1);
    app.WaitFor([&] { return !app.Shows("OpeningBanner"); }, "the openings' banner to go");
    app.Pass(settleSeconds);
    pictures["okey101"] = app.Screenshot();
    return drawn;
}

/// A screen that is left keeps its pictures' pixels within the hidden pictures' budget, under either renderer.
void ExpectTheHiddenPicturesWithinTheBudget(const Drawn& drawn) {
    for (const auto& [screen, weight] : drawn.leftWeights) {
        // "items N pictures N shown_mb X hidden_mb X largest_hidden_kb N"
        const QList<QByteArray> fields = weight.split(' ');
        ASSERT_EQ(fields.size(), 10) << screen.toStdString() << ": " << weight.toStdString();
        EXPECT_GT(fields[3].toInt(), 10) << screen.toStdString() << "'s pictures";
        EXPECT_EQ(fields[5].toDouble(), 0) << screen.toStdString() << " still shows";
        EXPECT_LE(fields[7].toDouble(), double(Picture::HiddenBudgetBytes()) / (1 << 20))
            << drawn.renderer.toStdString() << ": " << screen.toStdString() << " keeps more than the budget, "
            << weight.toStdString();
    }
}

TEST(RenderersJourney, SoftwareAndOpenGlDrawTheLobbyTheTablesAndTheStoreAlike) {
    Clock::UseMachineTime();
    const XDisplay display;
    const Drawn drawnInSoftware = DrawTheScreens(display, "QT_QUICK_BACKEND=software");
    const Drawn drawnWithOpenGl = DrawTheScreens(display, "QSG_RHI_BACKEND=opengl");
    ASSERT_EQ(drawnInSoftware.renderer, "software");
    ASSERT_EQ(drawnWithOpenGl.renderer, "opengl");
    ExpectTheHiddenPicturesWithinTheBudget(drawnInSoftware);
    ExpectTheHiddenPicturesWithinTheBudget(drawnWithOpenGl);
    const Pictures& openGl = drawnWithOpenGl.pictures;
    const QDir gallery(qEnvironmentVariable("TESSEL_GALLERY"));
    for (const auto& [name, picture] : drawnInSoftware.pictures) {
        if (qEnvironmentVariableIsSet("TESSEL_GALLERY") && gallery.mkpath(".")) {
            picture.save(gallery.filePath("renderer-" + name + "-software.png"), "PNG", 70);
            openGl.at(name).save(gallery.filePath("renderer-" + name + "-opengl.png"), "PNG", 70);
        }
        const double share = ShareOfDifferentPixels(picture, openGl.at(name), pixelTolerance);
        std::fprintf(stderr, "%s: %.5f of the pixels differ\n", qPrintable(name), share);
        EXPECT_LE(share, mostDifferentPixels.at(name)) << name.toStdString() << " differs between the renderers";
    }
}

}  // namespace
}  // namespace tessel
