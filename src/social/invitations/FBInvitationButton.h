#pragma once

#include "platform/scene/widgets/Button.h"

namespace tessel::social {

/// Opens Facebook's own friend picker and reports the invitations sent.
class FBInvitationButton : public Button {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnInviteButtonClicked();
    /// The app request's message, with the own name.
    static QString InviteMessage();

protected:
    void OnCreated() override { OnClick.AddListener(this, &FBInvitationButton::OnInviteButtonClicked); }
};

}  // namespace tessel::social
