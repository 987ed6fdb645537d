/*
 * Lays out the swaps of a round, one to a page, and opens on the page picked for the viewer. When
 * none was picked and there are several, a coroutine moves on to the second page halfway through
 * the showing time. A page change or a drag stops that coroutine, so it does not pull the pages
 * from under the player's hand.
 */
#include "table/pickers/SwapCardExchangePopover.h"

#include "app/GameManager.h"
#include "platform/system/Error.h"
#include "store/packs/CardPackController.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"

namespace tessel {

void SwapCardExchangePageItem::Load(PlayerActor* seat, const std::vector<int>& cards) {
    playerColor->SetPlayer(seat);
    // Pictures beyond the number of cards are switched off, since a page is reused and may still
    // hold more cards from an earlier swap.
    for (int index = 0; index < cardImgs.size(); ++index) {
        const bool hasCard = index < std::ssize(cards);
        cardImgs[index]->SetActive(hasCard);
        if (hasCard) cardImgs[index]->SetSprite(GameManager::CardPackController()->GetCardSprite(cards[index]));
    }
}

void SwapCardExchangePopover::OnCreated() {
    scrollPaging->onPageChanged.AddListener(this, &SwapCardExchangePopover::StopSliding);
    scrollPaging->OnBeginDrag.AddListener(this, &SwapCardExchangePopover::StopSliding);
}

void SwapCardExchangePopover::Show(const batak::SwapCardsViewModel& e, float showTime) {
    const TurnBasedGame& game = *Require(GamePlayControl::CurrentGame(), "The game");
    const int myId = game.Config().MyPlayerId();
    // Swaps beyond the pages in the scene are left out, and pages beyond the swaps are switched
    // off below.
    const int pageCount = int(std::min<qsizetype>(std::ssize(e.swapCards), pages.size()));

    std::optional<int> myPage;
    for (int index = 0; index < pages.size(); ++index) pages[index]->SetActive(index < pageCount);
    for (int index = 0; index < pageCount; ++index) {
        const batak::SwapCardsViewModel::SwapCard& swap = e.swapCards[index];
        SwapCardExchangePageItem* perpetrator = pages[index]->firstItem;
        SwapCardExchangePageItem* victim = pages[index]->secondItem;
        if (swap.victimId == myId) {
            // Exchanging the two items puts the viewer's own seat in the first one, though the
            // victim otherwise goes in the second.
            std::swap(perpetrator, victim);
            myPage = index;
        }
        perpetrator->Load(game.GetPlayerByPlayerId(swap.perpetratorId), swap.givenCards);
        victim->Load(game.GetPlayerByPlayerId(swap.victimId), swap.takenCards);
    }

    Show();
    Scene::ForceLayout(scrollPaging);
    scrollPaging->changeCurrentPage(myPage.value_or(0), true);
    StopSliding();
    // Started last, because the page jump and StopSliding above would end it. With a showTime of
    // 6, the slide comes after 3 seconds.
    if (pageCount > 1 && !myPage) autoSlide = StartCoroutine(SlideAfter(showTime / 2));
}

Routine SwapCardExchangePopover::SlideAfter(float seconds) {
    co_await WaitSeconds(seconds);
    scrollPaging->changeCurrentPage(1, false);
}

}  // namespace tessel
