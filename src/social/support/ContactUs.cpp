/*
 * Runs the contact form: it gets the kinds of question from the server, fills two dependent
 * drop-downs, checks the fields and sends the feedback. The kinds are kept in setContactTypes
 * after the form is hidden and are asked for again only if the language has changed. Both
 * drop-downs start with a prompt, so their selected index is one above the index in the data, and
 * sending relies on FirstFaultyField having ruled out the prompt.
 */
#include "social/support/ContactUs.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/StringUtils.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/contact/ContactMessages.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {
namespace {

/// Entry 0 is the prompt, so the choice at index i is `choices[i - 1]`.
template <class Choices>
void Fill(UIDropDown* dropDown, const char* promptKey, const Choices& choices) {
    dropDown->Clear();
    dropDown->AddItem(Localization::GetText(promptKey));
    for (const auto& choice : choices) dropDown->AddItem(choice.name);
    dropDown->SetSelectedIndex(0);
}

}  // namespace

// The anchors make the whole text count, so a trailing line break fails too. Before the @ stands a
// run of words joined by single dots or a quoted string, after it such a run or a bracketed
// literal. A name like a..b fails, while a domain without a dot passes. Letters of other scripts
// are accepted, as \w follows Unicode here.
bool ContactUs::IsValidEmail(const QString& email) {
    static const QString dotAtom = R"([\w!#$%&'*+/=?^`{|}~-]+(?:\.[\w!#$%&'*+/=?^`{|}~-]+)*)";
    static const QRegularExpression address(
        R"(\A(?:)" + dotAtom + R"(|"(?:[^"\\\r\n]|\\.)*")@(?:)" + dotAtom + R"(|\[[^\[\]\\\s]+\])\z)",
        QRegularExpression::UseUnicodePropertiesOption);
    return address.match(email).hasMatch();
}

void ContactUs::OnCreated() {
    messageInputField->OnValueChanged.AddListener(this, &ContactUs::OnMessageChange);
    sendButton->OnClick.AddListener(this, &ContactUs::OnSendBtnClicked);
    retryButton->OnClick.AddListener(this, &ContactUs::AskForTypes);
}

void ContactUs::OnShow() {
    // Subscribed before the kinds are filled in, so that a change of selection during the fill
    // reaches the subjects as well.
    listening.Add(typesDropDown->OnValueChangeEvent, this, &ContactUs::SetSubjectDropDownItems);
    if (setContactTypes && Localization::IsSameLanguage(setContactTypes->languageCode)) {
        SetTypesDropDownItems();
    } else {
        listening.Add(SFSObserver::Instance().OnSetContactTypes, this, &ContactUs::OnSetContactTypes);
        AskForTypes();
    }
    emailInputField->SetText(GameManager::Account() ? GameManager::Account()->Email() : QString());
    messageInputField->SetTextWithoutNotify({});
}

void ContactUs::OnHide() {
    // The subscriptions go first, so that emptying typesDropDown cannot call
    // SetSubjectDropDownItems.
    listening.Clear();
    typesDropDown->Clear();
    subjectDropDown->Clear();
}

void ContactUs::AskForTypes() {
    uiUpdater->SetState(0);
    SetContactTypesRequest(Localization::LanguageCode()).Send();
}

void ContactUs::OnSetContactTypes(const std::shared_ptr<SetContactConfigsViewModel>& configs) {
    setContactTypes = configs;
    SetTypesDropDownItems();
}

void ContactUs::SetTypesDropDownItems() {
    uiUpdater->SetState(1);
    Fill(typesDropDown, "SELECT_CONTACT_TYPE", setContactTypes->contactTypes);
}

void ContactUs::SetSubjectDropDownItems() {
    // Index 2 means contactTypes[1], whereas 0, the prompt, leaves the subjects with nothing but
    // their own prompt.
    const int type = typesDropDown->SelectedIndex();
    Fill(subjectDropDown, "SELECT_CONTACT_SUBJECT",
         type > 0 ? setContactTypes->contactTypes.at(type - 1).subjects
                  : std::vector<UserFeedbackRequest::ContactSubject>());
}

void ContactUs::OnMessageChange(const QString& text) {
    const QString cleaned = StringUtils::RemoveNonAsciiText(text);
    // Written back without notifying, or the correction would call this handler again.
    if (cleaned != text) messageInputField->SetTextWithoutNotify(cleaned);
    EngineSmartFoxManager::RefreshIdleTime();
}

// Checks in a fixed order and reports one field at a time; null means that the form can be sent.
// An index of 0 is the prompt, and a negative one is treated the same way.
QQuickItem* ContactUs::FirstFaultyField() const {
    if (!IsValidEmail(emailInputField->Text())) return emailInputField;
    if (typesDropDown->SelectedIndex() <= 0) return typesDropDown;
    if (subjectDropDown->SelectedIndex() <= 0) return subjectDropDown;
    return messageInputField->Text().isEmpty() ? messageInputField : nullptr;
}

void ContactUs::FieldRequired(QQuickItem* field) {
    Require(field->findChild<ClipAnimator*>(), "The field's animator")->SetTrigger("FieldRequired");
}

void ContactUs::OnSendBtnClicked() {
    if (QQuickItem* faulty = FirstFaultyField()) return FieldRequired(faulty);
    // Both indices are at least 1 here, so taking 1 away gives a valid position.
    const auto& type = setContactTypes->contactTypes.at(typesDropDown->SelectedIndex() - 1);
    // Not the player's culture: Turkish would turn the "I" of an address into a dotless letter.
    UserFeedbackRequest feedback(
        type, type.subjects.at(subjectDropDown->SelectedIndex() - 1), emailInputField->Text().toLower(),
        StringUtils::RemoveNonAsciiText(messageInputField->Text()), GameConfigs::Instance().AppVersion());
    // If sending fails, the menu stays open and the player's input is kept.
    if (!feedback.Send()) return;
    MenuManager::ReturnPreviousMenu();
    InGameNotification::AddWithLocalization("CONTACT_US_POPUP_MESSAGE_SENT_ALERT");
}

}  // namespace tessel::social
