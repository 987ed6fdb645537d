#pragma once

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"

namespace tessel {

/// Asks for the topics of the contact form in a language.
class SetContactTypesRequest : public AbstractSFSZoneRequest {
public:
    explicit SetContactTypesRequest(QString languageCode) : languageCode(std::move(languageCode)) {}
    QString CMD() const override { return ServerZoneCmds::SET_CONTACT_TYPES; }
    SFSObject Params() const override { return {{"languageCode", languageCode}}; }

    QString languageCode;
};

/// The topics of the contact form, each with its subjects, both in display order.
class SetContactConfigsViewModel : public ServerResponse {
public:
    struct Choice {
        int order = 0;
        QString name;
        int id = 0;
    };
    struct ContactSubject : Choice {
        /// The id of its topic.
        int type = 0;
    };
    struct ContactType : Choice {
        std::vector<ContactSubject> subjects;
    };

    std::vector<ContactType> contactTypes;
    /// The app's language when these arrived.
    QString languageCode;

private:
    void Parse(const SFSObject& data) override;
};

/// A filled-in contact form.
class UserFeedbackRequest : public AbstractSFSZoneRequest {
public:
    using ContactType = SetContactConfigsViewModel::ContactType;
    using ContactSubject = SetContactConfigsViewModel::ContactSubject;

    UserFeedbackRequest(ContactType type, ContactSubject subject, QString mail, QString message, QString appVersion);
    QString CMD() const override { return ServerZoneCmds::USER_FEEDBACK; }
    SFSObject Params() const override;

    ContactType type;
    ContactSubject subject;
    QString mail;
    QString message;
    QString appVersion;
};

}  // namespace tessel
