#include "app/GameManager.h"
#include "journeys/social/SocialJourney.h"
#include "protocol/account/AccountViewModel.h"
#include "social/buddies/BuddyListItem.h"
#include "social/buddies/BuddyListMenu.h"
#include "social/socializing/SocilazingMenu.h"
#include "social/who_viewed/WhoViewMenu.h"
#include "ui/badges/UIBadge.h"

namespace tessel::social {

namespace {

using devserver::Account;

class SocializingJourney : public SocialJourney {
protected:
    BuddyListMenu& List() { return *Get<BuddyListMenu>("BuddyList"); }

    QStringList RowNames() {
        QStringList names;
        std::vector<std::pair<double, QString>> rows;
        for (BuddyListItem* row : All<BuddyListItem>()) rows.emplace_back(row->y(), row->nameText->Text());
        std::ranges::sort(rows);
        for (const auto& row : rows) names.append(row.second);
        return names;
    }

    BuddyListItem* RowOf(const Account& person) {
        for (BuddyListItem* row : All<BuddyListItem>()) {
            if (row->DbId() == person.DbId()) return row;
        }
        throw Error("That person has no row");
    }

    Account& player = server.Player();
    Account& deniz = server.AddBot("Deniz", {{"level", 31}});
    Account& zeynep = server.AddBot("<b>Zeynep</b> <img src=x>", {{"level", 8}});
    Account& asker = server.AddBot("\u202eMert\u202c " + QString(80, QChar(u'ş')), {{"level", 3}});
};

TEST_F(SocializingJourney, TheBuddyListAnswersRequestsSendsGiftsAndForgetsBuddies) {
    LinkAccount();
    player.AddBuddy(deniz);
    player.AddBuddy(zeynep);
    zeynep.SetOnline(false);
    server.RunCommand(asker, "sendfriendrequest", {{"receiverDbId", player.DbId()}});
    SignIn();
    Tap("BuddiesBtn");
    WaitForMenu(Menus::Socilazing);
    WaitFor("BuddyRow");
    EXPECT_EQ(RowNames().front(), asker.DisplayName());
    EXPECT_EQ(RowNames().back(), zeynep.DisplayName());
    Picture("buddies");

    Tap(Scene::FindByName(RowOf(asker), "Accept"));
    EXPECT_EQ(Await("setnotificationresult").Get<int>("result"), 1);
    WaitFor([&] { return GameManager::Account()->GetBuddy(asker.DbId()) != nullptr; }, "the new buddy");
    WaitFor([&] { return RowOf(asker)->IsNew(); }, "the new mark");
    Picture("buddies-new");

    Tap(Scene::FindByName(RowOf(zeynep), "SendChip"));
    EXPECT_EQ(Await("sendchip").Get<int>("tid"), zeynep.DbId());
    WaitForText("250 çip hediye");
    WaitFor([&] { return RowOf(zeynep)->Action() == BaseOfSocializingItem::ACTIONS::SEND_CHIP_DISABLE; },
            "the sent gift");

    Type("BuddySearch/SearchField", "zEyN");
    Tap("BuddySearch/Search");
    WaitFor([&] { return List().SortedItemList().size() == 1; }, "one match");
    Tap("BuddySearch/ClearSearch");
    WaitFor([&] { return List().SortedItemList().size() == 3; }, "everyone again");

    Tap("Edit");
    WaitFor("InfoLine");
    Tap(Scene::FindByName(RowOf(deniz), "DeleteToggle"));
    Picture("buddies-edit");
    Tap("Delete");
    Tap("InfoBox/Ok");
    const auto removed = Await("removefriend").Get<std::vector<int>>("dbIds");
    EXPECT_EQ(removed, std::vector<int>{deniz.DbId()});
    WaitFor([&] { return GameManager::Account()->GetBuddy(deniz.DbId()) == nullptr; }, "the buddy to go");
    Back();
    WaitForMenu(Menus::MainLobby);
    EXPECT_EQ(Await("clear_new_buddies").Get<std::vector<int>>("dbIds"), std::vector<int>{asker.DbId()});
}

}  // namespace

}  // namespace tessel::social
