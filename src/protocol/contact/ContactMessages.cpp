/*
 * Reads the topics and subjects of the contact form and packs a filled-in form for sending. Topics
 * and subjects arrive as two flat lists, which Parse sorts and then joins by topic id. The chosen
 * topic and subject go back through UserFeedbackRequest, each as a name and a number.
 */
#include "protocol/contact/ContactMessages.h"

#include "app/localization/Localization.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"

namespace tessel {
namespace {

const CommandFamily contact([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::SET_CONTACT_TYPES, hub.OnSetContactTypes);
});

using Configs = SetContactConfigsViewModel;

Configs::Choice ReadChoice(const SFSObject& data) {
    return {.order = data.Get<int>("order"), .name = data.Get<QString>("name"), .id = data.Get<int>("id")};
}

// The nested subjects start empty and are filled by Parse once both lists are read.
Configs::ContactType ReadType(const SFSObject& data) {
    return {ReadChoice(data)};
}

Configs::ContactSubject ReadSubject(const SFSObject& data) {
    return {ReadChoice(data), data.Get<int>("type")};
}

}  // namespace

void SetContactConfigsViewModel::Parse(const SFSObject& data) {
    languageCode = Localization::LanguageCode();
    contactTypes = SFSUtils::GetArray(data.Get<SFSArray>("types"), ReadType);
    std::vector<ContactSubject> subjects = SFSUtils::GetArray(data.Get<SFSArray>("subjects"), ReadSubject);

    std::ranges::stable_sort(contactTypes, {}, &Choice::order);
    // Subjects are sorted before they are handed out, so each topic receives its own in display
    // order. Equal orders keep the server's sequence.
    std::ranges::stable_sort(subjects, {}, &Choice::order);
    for (ContactType& topic : contactTypes) {
        for (const ContactSubject& subject : subjects) {
            // A subject of type 3 is copied to the topic with id 3; one that matches no topic is
            // dropped.
            if (subject.type == topic.id) topic.subjects.push_back(subject);
        }
    }
}

UserFeedbackRequest::UserFeedbackRequest(ContactType type, ContactSubject subject, QString mail, QString message,
                                         QString appVersion)
    : type(std::move(type)),
      subject(std::move(subject)),
      mail(std::move(mail)),
      message(std::move(message)),
      appVersion(std::move(appVersion)) {}

SFSObject UserFeedbackRequest::Params() const {
    return {
        {"type", type.name},        {"mail", mail},       {"message", message},       {"subject", subject.name},
        {"appVersion", appVersion}, {"typeInt", type.id}, {"subjectInt", subject.id},
    };
}

}  // namespace tessel
