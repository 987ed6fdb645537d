/*
 * Gives store tests their shared steps: walking through the shop, paying, answering boxes and
 * checking that a purchase counts once. Taps go through the screens as a player's would, while
 * balances are read from the server's record, so a test compares what was done with what was
 * booked. The steps follow the order of the screens: EnterStore starts in the lobby, and PayFor
 * needs the product's tab to be open.
 */
#pragma once

#include <QQmlComponent>

#include "devserver/Fixtures.h"
#include "devserver/features/StoreFeature.h"
#include "devserver/games/TablesFeature.h"
#include "platform/scene/Templates.h"
#include "platform/services/AppStore.h"
#include "platform/system/Callback.h"
#include "store/store_menu/StoreMenu.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::store {

/// A journey on which something is bought.
class StoreJourney : public Journey {
protected:
    // Tests add their gains to these, so they must equal what the server gives the player at the
    // start.
    static constexpr qint64 startChips = 250'000;
    static constexpr qint64 startMoney = 120;

    qint64 Chips() { return server.Player().Number("coin"); }
    qint64 Money() { return server.Player().Number("tessel_money"); }
    StoreMenu::TABS OpenTab() { return Get<StoreMenu>("Store")->CurrentTab(); }

    void EnterStore(const QString& tab) {
        Tap("MainLobby/StoreBtn");
        WaitForMenu(Menus::Store);
        Tap("Store/" + tab);
        Advance(0.5);
    }

    void PayFor(const QString& productId) {
        Tap("Store/" + productId + "/Buy");
        Tap("SandboxSheet/Pay");
    }

    void ConfirmBox(const QString& titleKey) {
        WaitForMenu(Menus::InfoBox);
        EXPECT_TRUE(Sees(Text(titleKey))) << titleKey.toStdString();
        Tap("InfoBox/Ok");
    }

    // Taps nothing, since the claim closes by itself.
    void SitOutClaim() {
        WaitForMenu(Menus::RewardClaim);
        WaitUntilGone("RewardClaim");
    }

    /// The server judges each receipt it received in turn, the later ones once the first one's thanks were read: the
    /// purchase is thanked for and credited once, and nothing of it stays pending.
    void JudgeEachAndExpectOneThanks(const std::vector<SFSObject>& requests, const QString& productId,
                                     const QString& thanksKey, qint64 credited) {
        // Guards the front() below, which is undefined on an empty list.
        ASSERT_FALSE(requests.empty());
        const qint64 before = server.Player().Number("coin");
        int boxes = 0;
        // Declared after the counter that its listener writes to, so it is destroyed first.
        const Tracked counting;
        MenuManager::OnMenuChangeEvent().AddListener(&counting, [&boxes](const MenuChangeArgs& change) {
            if (change.CurrentMenu == Menus::InfoBox) ++boxes;
        });
        server.RunCommand(server.Player(), "purchaserequest", requests.front());
        ConfirmBox(thanksKey);
        SitOutClaim();
        for (std::size_t later = 1; later < requests.size(); ++later)
            server.RunCommand(server.Player(), "purchaserequest", requests[later]);
        // Leaves time for a second box to appear, which would otherwise go uncounted.
        Advance(2);
        EXPECT_EQ(boxes, 1) << "thanked once";
        EXPECT_EQ(server.Player().Number("coin"), before + credited);
        EXPECT_FALSE(LocalAppStore::IsPending(productId));
    }

    // The server seats the player itself, without a tap, at the stake of the first public room in
    // the fixtures.
    void SitDown() {
        const auto stake = server.fixtures.Get<SFSObject>("settings").Get<SFSArray>("publicRooms").Get<SFSObject>(0);
        server.Get<devserver::TablesFeature>()
            .Open(devserver::TableSetup::FromGroup(stake, ROOM_TYPE::PUBLIC))
            .Admit(server.Player());
        WaitForMenu(Menus::GameTable);
    }

    /// Puts a widget, written in place, over the screens.
    template <class T>
    T* Place(const QByteArray& qml) {
        // The component lives only for this call, while the widget becomes a child of the current
        // menu, so a menu must be up.
        QQmlComponent source(&Stage::Current().Engine());
        source.setData("import QtQuick; import Tessel.Scene; import Tessel.Ui; import Tessel.Store\n" + qml, {});
        return Instantiate<T>(&source, MenuManager::GetMenu(MenuManager::CurrentMenu()));
    }
};

}  // namespace tessel::store
