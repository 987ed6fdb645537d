// Qt Quick's software renderer and OpenGL draw the same screens, in the real window: the app chooses the first where
// OpenGL only rasterizes on the processor, so a player must not see the difference.

#include <gtest/gtest.h>

#include <QDir>

#include "devserver/games/TablesFeature.h"
#include "journeys/okey/OkeyTable.h"
#include "platform/system/Clock.h"
#include "support/RealWindow.h"

namespace tessel {
namespace {

using namespace okey;

/// A channel may differ by this much where the two renderers blend a gradient or an edge.
constexpr int pixelTolerance = 48;
/// Glyphs are drawn by two different rasterizers, so the edges of the text differ; a missing picture, panel or
/// layer is far more.
constexpr double mostDifferentPixels = 0.03;
constexpr double settleSeconds = 3;

using Pictures = std::map<QString, QImage>;

/// The lobby, the store, a Batak table at my bid, and an Okey 101 table on which the others have opened twenty groups,
/// at my turn. My turn comes first and lasts, so that each table waits for me as it is drawn; the other players come
/// and the deal goes quicker than usual.
Pictures DrawTheScreens(const XDisplay& display, const QString& renderer) {
    devserver::DevServer server{{.loginKey = "journey-key"}};
    devserver::TableScript& script = server.Get<devserver::TablesFeature>().script;
    script.roundCount = 1;
    script.turnMs = 600'000;
    script.firstStarter = 1;
    script.pace = 0.2;
    RealWindow app(display, server, {}, {renderer});
    app.Start();
    Pictures pictures;
    app.SignInAsGuest();
    app.Pass(settleSeconds);
    pictures["lobby"] = app.Screenshot();
    app.Tap("MainLobby/StoreBtn");
    app.WaitFor("Store/ChipsTab");
    app.Pass(settleSeconds);
    pictures["store"] = app.Screenshot();
    app.Back();

    app.Tap("Game_BIDDING/QuickPlay");
    app.WaitFor([&] { return app.Reach("BidSelection/Bid9").has_value(); }, "my bid");
    app.Pass(settleSeconds);
    pictures["batak"] = app.Screenshot();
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
    return pictures;
}

TEST(RenderersJourney, SoftwareAndOpenGlDrawTheLobbyTheTablesAndTheStoreAlike) {
    Clock::UseMachineTime();
    const XDisplay display;
    const Pictures software = DrawTheScreens(display, "QT_QUICK_BACKEND=software");
    const Pictures openGl = DrawTheScreens(display, "QSG_RHI_BACKEND=opengl");
    const QDir gallery(qEnvironmentVariable("TESSEL_GALLERY"));
    for (const auto& [name, picture] : software) {
        if (qEnvironmentVariableIsSet("TESSEL_GALLERY") && gallery.mkpath(".")) {
            picture.save(gallery.filePath("renderer-" + name + "-software.png"), "PNG", 70);
            openGl.at(name).save(gallery.filePath("renderer-" + name + "-opengl.png"), "PNG", 70);
        }
        const double share = ShareOfDifferentPixels(picture, openGl.at(name), pixelTolerance);
        std::fprintf(stderr, "%s: %.4f of the pixels differ\n", qPrintable(name), share);
        EXPECT_LE(share, mostDifferentPixels) << name.toStdString() << " differs between the renderers";
    }
}

}  // namespace
}  // namespace tessel
