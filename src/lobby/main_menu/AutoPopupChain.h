#pragma once

#include "app/utils/DictionaryWithDefault.h"
#include "platform/system/Callback.h"
#include "protocol/settings/AutoLbConfig.h"

namespace tessel::lobby {

/// Walks the server's list of automatic pop-ups, and keeps each within its limits.
class AutoPopupChain {
public:
    using Test = std::function<bool()>;

    /// A pop-up that counts as shown whenever it is due, even if opening it then fails.
    void Add(AUTO_LB kind, Test isDue, Callback show) { rules[kind] = {std::move(isDue), std::move(show)}; }
    /// One that only knows by trying.
    void Add(AUTO_LB kind, Test tryToShow) { Add(kind, std::move(tryToShow), {}); }

    void BeginVisit() { autoPopupShowOnEnable.clear(); }
    /// Opens the first pop-up that is allowed and due. False when there is none.
    bool ShowNext();
    void CountAsShown(AUTO_LB kind);

private:
    struct Rule {
        Test isDue;
        Callback show;
    };

    bool IsAllowed(const AutoPopupArgs& entry) const;
    bool TryToShow(AUTO_LB kind) const;

    std::map<AUTO_LB, Rule> rules;
    /// Those of this visit.
    QList<AUTO_LB> autoPopupShowOnEnable;
    /// Since the app started, for the account `userId`.
    DictionaryWithDefault<AUTO_LB, int> showCounts;
    QString userId;
};

}  // namespace tessel::lobby
