#pragma once

#include <any>

#include "app/audio/AudioManager.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/common/IInfinityResponse.h"

namespace tessel::lobby {

/// What an owner passes on to each of its rows.
using AdditionalParams = std::vector<std::any>;

/// A row that can show any entry of an answer.
template <class TResponse>
class IInfinityBaseItem {
public:
    virtual ~IInfinityBaseItem() = default;
    /// `index` counts over the whole list, from 0.
    virtual void Load(const TResponse& response, int index, const AdditionalParams& additionalParams) = 0;
};

/// Fills a ranking: a few fixed top rows, one after another, and then a list of the rest.
/// TItem is an IInfinityBaseItem node, and TResponse an IInfinityResponse. The host of a fill must own the loader.
template <class TItem, class TResponse>
class LeaderboardLoader {
public:
    LeaderboardLoader(QList<TItem*> items, RecyclingList* infinityScrollView, bool playSound)
        : items(std::move(items)), infinityScrollView(infinityScrollView), playSound(playSound) {}

    int ItemCount() const { return int(items.size()); }
    const std::shared_ptr<TResponse>& InfinityResponse() const { return infinityResponse; }
    void SetInfinityResponse(std::shared_ptr<TResponse> response) { infinityResponse = std::move(response); }

    /// Starts the fill anew. `onComplete` runs before the rows appear, for the owner to switch its looks.
    void LoadItems(SceneNode* host, Callback onComplete, std::function<bool()> scrollMyRankCondition,
                   AdditionalParams additionalParams = {}) {
        fill.Stop();
        fill = host->StartCoroutine(Fill(infinityResponse, std::move(onComplete), std::move(scrollMyRankCondition),
                                         std::move(additionalParams)));
    }

private:
    static constexpr double topRowSeconds = 0.5;

    Routine Fill(std::shared_ptr<TResponse> response, Callback onComplete, std::function<bool()> scrollMyRankCondition,
                 AdditionalParams params) {
        for (TItem* item : items) item->SetActive(false);
        if (onComplete) onComplete();
        const int shown = std::min(ItemCount(), int(response->InfinityItems().size()));
        for (int index = 0; index < shown; ++index) {
            items[index]->SetActive(true);
            items[index]->Load(*response, index, params);
            co_await WaitSeconds(topRowSeconds);
        }
        FillList(response, params);
        if (scrollMyRankCondition && scrollMyRankCondition()) ScrollToMyRank(*response);
    }

    void FillList(const std::shared_ptr<TResponse>& response, const AdditionalParams& params) {
        const int top = ItemCount();
        const int rest = std::max(int(response->InfinityItems().size()) - top, 0);
        if (rest > 0 && playSound) AudioManager::Play(SOUNDS::LEADERBOARD_PROFILES);
        infinityScrollView->Setup<TItem>(
            rest, [response, params, top](int index, TItem& row) { row.Load(*response, index + top, params); });
    }

    void ScrollToMyRank(const TResponse& response) {
        const int myPlace = response.HighlightAvailable() ? response.HighlightIndex() : 0;
        infinityScrollView->ScrollTo(myPlace - ItemCount() - 1);
    }

    QList<TItem*> items;
    RecyclingList* infinityScrollView;
    bool playSound;
    std::shared_ptr<TResponse> infinityResponse;
    RoutineHandle fill;
};

}  // namespace tessel::lobby
