#pragma once

#include "devserver/Feature.h"

namespace tessel::devserver {

/// What players tell the hall about itself: how they rate the app, which chat lines they report, and where their
/// recorded sessions can be watched. None of it is answered; the hall's staff would read it.
class FeedbackFeature : public Feature {
public:
    struct Rating {
        int stars = 0;
        QString place;
        QString message;
        bool operator==(const Rating&) const = default;
    };
    struct Report {
        int reporterDbId = 0;
        int senderDbId = 0;
        int messageId = 0;
        bool operator==(const Report&) const = default;
    };

    explicit FeedbackFeature(DevServer& server);

    /// The latest rating of each player, by database id.
    std::map<int, Rating> ratings;
    /// Each line once per reporter, in the order reported.
    std::vector<Report> reports;
    /// The address of each player's recording, by database id.
    std::map<int, QString> recordings;

private:
    void Rate(Account& sender, const SFSObject& params);
    void ReportLine(Account& sender, const SFSObject& params);
    void KeepRecording(Account& sender, const SFSObject& params);
};

}  // namespace tessel::devserver
