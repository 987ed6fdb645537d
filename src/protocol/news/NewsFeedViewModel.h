#pragma once

#include "net/ServerResponse.h"

namespace tessel {

namespace NewsFeed {
/// The negative ones are the client's own items, whose id is the same number.
NAMED_ENUM(REASON, RATE = -2, VERSION_HISTORY = -1, SUPPORT = 0, INFO = 1, MAINTENANCE = 2, KNOCKOUT = 3, FB_LIKE = 4,
           IN_HOUSE_RATING = 5, STORE_RATING = 6, GAME_TIP = 7, REFERRAL = 8, PROMO = 9);
NAMED_ENUM(PLACE, NEWS_FEED = 0, NOTIFICATION_BAR = 1, POPUP_NOTIFICATION = 2, SUPPORT = 3);
NAMED_ENUM(CONTENT_TYPE, TEXT = 0, BUNDLE = 1);
}  // namespace NewsFeed

/// One item of the player's inbox. Items with one id are equal.
class NewsFeedViewModel : public ServerResponse {
public:
    /// The reward that an item may bring.
    class BaseDetail {
    public:
        explicit BaseDetail(const SFSObject& data) : rewardId(data.Get<int>("rewardId")) {}
        virtual ~BaseDetail() = default;

        int RewardId() const { return rewardId; }

    private:
        int rewardId = 0;
    };

    /// When the server will be down, in epoch milliseconds.
    class MaintenanceDetail : public BaseDetail {
    public:
        explicit MaintenanceDetail(const SFSObject& data);

        qint64 UtcStartDateTime() const { return utcStartDateTime; }
        qint64 UtcFinishDateTime() const { return utcFinishDateTime; }

    private:
        qint64 utcStartDateTime = 0;
        qint64 utcFinishDateTime = 0;
    };

    NewsFeedViewModel() = default;
    /// One of the client's own items: the version history, or the request for a rating.
    explicit NewsFeedViewModel(NewsFeed::REASON type);

    int Id() const { return id; }
    qint64 Date() const { return date; }
    const QString& Subject() const { return subject; }
    QString ShortSubject() const;
    const QString& Message() const { return message; }
    bool DidRead() const { return didRead; }
    void SetDidRead(bool value) { didRead = value; }
    int Priority() const { return priority; }
    NewsFeed::REASON Reason() const { return reason; }
    NewsFeed::PLACE Place() const { return place; }
    bool IsClicked() const { return isClicked; }
    void SetIsClicked(bool value) { isClicked = value; }
    NewsFeed::CONTENT_TYPE ContentType() const { return contentType; }
    bool ShowAutomatically() const { return showAutomatically; }
    void SetShowAutomatically(bool value) { showAutomatically = value; }
    const QString& BundleName() const { return bundleName; }
    const QString& ActionText() const { return actionText; }
    const std::shared_ptr<BaseDetail>& Detail() const { return detail; }
    /// What a tap runs, for SFSActions.
    const std::optional<SFSObject>& Action() const { return action; }

    bool HasAction() const { return action.has_value(); }
    bool HasReward() const { return RewardId() > 0; }
    int RewardId() const { return detail ? detail->RewardId() : 0; }

    bool operator==(const NewsFeedViewModel& other) const { return id == other.id; }

private:
    void Parse(const SFSObject& data) override;
    void ParseDetail(const SFSObject& data);

    QString shortSubject;
    int id = 0;
    qint64 date = 0;
    QString subject;
    QString message;
    bool didRead = false;
    int priority = 0;
    NewsFeed::REASON reason{};
    NewsFeed::PLACE place{};
    bool isClicked = false;
    NewsFeed::CONTENT_TYPE contentType{};
    bool showAutomatically = false;
    QString bundleName;
    QString actionText;
    std::shared_ptr<BaseDetail> detail;
    std::optional<SFSObject> action;
};

}  // namespace tessel
