#pragma once

#include "journeys/batak_pisti/OnlineTable.h"
#include "platform/scene/Scene.h"
#include "social/mini_profile/MiniProfile.h"
#include "ui/header/IAPBtnFeature.h"

namespace tessel::social {

/// A journey among other people, which may lead to a table.
class SocialJourney : public OnlineTable {
protected:
    using TABS = MiniProfile::TABS;

    /// Before signing in: most of what players do together needs a linked account.
    void LinkAccount() {
        server.Player().SetVariables({{"account_linking", SFSObject{{"facebook_linked", QString("fb-1")}}}});
    }

    void OpenProfile(const devserver::Account& person, TABS tab = TABS::INFO) {
        MiniProfile::Open(person.DbId(), tab);
        WaitForMenu(Menus::MiniProfile);
    }

    SFSObject Await(const QString& cmd, size_t count = 1) {
        WaitFor([&] { return server.Received(cmd).size() >= count; }, "the request " + cmd);
        return server.Received(cmd).back();
    }

    void Ignore(const QString& cmd) {
        server.ReplaceCommand(cmd, [](auto&&...) {});
    }

    /// Waits until each balance on screen has counted up or down to what it holds and its flash has faded.
    void WaitForBalances() {
        const auto isSettled = [this](IAPBtnFeature* balance) {
            const QQuickItem* flash = Scene::FindByName(balance, "BalanceFlash");
            const qint64 amount = balance->CurrentBalance();
            const QStringList shown = Texts(balance);
            return (!flash || flash->opacity() == 0) && amount == balance->CurrentAmount() &&
                   (shown.contains(balance->ToLongString(amount)) || shown.contains(balance->ToShortString(amount)));
        };
        WaitFor([&] { return std::ranges::all_of(All<IAPBtnFeature>(), isSettled); }, "the balances to settle");
    }

    /// Lets pictures and animations settle first.
    void Picture(const QString& name) {
        Advance(0.6);
        WaitFor([this] { return BalancesAtRest(*this); }, "the balances to settle", 3);
        Screenshot("social-" + name);
    }
};

}  // namespace tessel::social
