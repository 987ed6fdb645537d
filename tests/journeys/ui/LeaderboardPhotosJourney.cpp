#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"
#include "ui/pictures/Photo.h"

namespace tessel {
namespace {

class LeaderboardPhotosJourney : public Journey {
protected:
    /// A picture that came over the network, not packaged art or the stand-in.
    bool IsDownloaded(const QString& path) {
        auto* photo = qobject_cast<Photo*>(Find(path));
        if (!photo) return false;
        const Sprite& shown = photo->PhotoImage()->ShownSprite();
        return !shown.IsNull() && shown.Name().isEmpty();
    }
};

TEST_F(LeaderboardPhotosJourney, ThePodiumFillsWithDownloadedPhotosAndAPhotoOpensItsProfile) {
    SignIn();
    Skip(3);
    Tap("LeaderboardBtn");
    WaitFor("Podium1");
    Advance(0.3);
    EXPECT_FALSE(IsShown("Podium2"));
    // The places below are filled once the podium stands, and until then they do not say that nobody is there.
    EXPECT_FALSE(Sees(Text("LEADERBOARD.ONLY_PODIUM")));
    Advance(0.4);
    EXPECT_TRUE(IsShown("Podium2") && !IsShown("Podium3"));
    Advance(0.5);
    EXPECT_TRUE(IsShown("Podium3"));

    for (const char* place : {"Podium1/Photo", "Podium2/Photo", "Podium3/Photo"})
        WaitFor([&] { return IsDownloaded(place); }, QString("the photo of ") + place);
    // The list has been scrolled to the player's own row.
    EXPECT_TRUE(ReachablePoint(WaitFor("MyRow")));
    Screenshot("leaderboard-photos");

    Tap("Podium1/Photo");
    WaitForMenu(Menus::MiniProfile);
}

}  // namespace
}  // namespace tessel
