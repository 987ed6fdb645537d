/*
 * Holds the analytics groups of one player, with three-way flags so that an unknown answer is not
 * taken for a no. Parse fills the fields, and the flags that have a setter can be changed
 * afterwards without a new message.
 */
#pragma once

#include "net/ServerResponse.h"

namespace tessel {

// True is 0 and False is 1, the reverse of bool. A plain cast of true would give 1, which is
// False, so convert with BoolToAnalyticResultType.
NAMED_ENUM(AnalyticResultTypes, True = 0, False = 1, NotAvaiable = 2);
NAMED_ENUM(AcquisitionTypes, New = 0, Existing = 1, Returning = 2, Unknown = 3);

/// The groups in which analytics count this player.
class SetAnalyticDimensionsViewModel : public ServerResponse {
public:
    static AnalyticResultTypes BoolToAnalyticResultType(bool flag);

    AnalyticResultTypes D1Retained() const { return d1Retained; }
    AnalyticResultTypes D7Retained() const { return d7Retained; }
    AnalyticResultTypes D28Retained() const { return d28Retained; }
    const QString& Gender() const { return gender; }
    int Age() const { return age; }
    const QString& Source() const { return source; }
    AnalyticResultTypes Influencing() const { return influencing; }
    AnalyticResultTypes Paying() const { return paying; }
    // The new value lasts until the next Parse, which assigns this flag again even when its key is
    // absent.
    void SetPaying(AnalyticResultTypes value) { paying = value; }
    AnalyticResultTypes Inviting() const { return inviting; }
    AnalyticResultTypes PayingCoin() const { return payingCoin; }
    void SetPayingCoin(AnalyticResultTypes value) { payingCoin = value; }
    AnalyticResultTypes PayingDiamond() const { return payingDiamond; }
    void SetPayingDiamond(AnalyticResultTypes value) { payingDiamond = value; }
    AnalyticResultTypes WasElit() const { return wasElit; }
    void SetWasElit(AnalyticResultTypes value) { wasElit = value; }
    int NumberOfActiveDays() const { return numberOfActiveDays; }
    int SinceDaysLastLogin() const { return sinceDaysLastLogin; }
    const QString& Acquisition() const { return acquisition; }
    // Worked out from the acquisition text at each call, so there is no second field to keep in
    // step with it.
    AcquisitionTypes AcquisitionByAcquisitionTypes() const;

private:
    // Private here, so outside code reaches it through the base class's virtual method.
    void Parse(const SFSObject& data) override;

    AnalyticResultTypes d1Retained{};
    AnalyticResultTypes d7Retained{};
    AnalyticResultTypes d28Retained{};
    QString gender;
    int age = 0;
    QString source;
    AnalyticResultTypes influencing{};
    AnalyticResultTypes paying{};
    AnalyticResultTypes inviting{};
    AnalyticResultTypes payingCoin{};
    AnalyticResultTypes payingDiamond{};
    AnalyticResultTypes wasElit{};
    int numberOfActiveDays = 0;
    int sinceDaysLastLogin = 0;
    QString acquisition;
};

}  // namespace tessel
