import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

AccountLinkingMenu {
    isPopup: true
    coverPanel: frame.panel
    closeButton: frame.closeButton
    buttons: [facebook, google]

    component Benefit: Row {
        property alias icon: sign.source
        property alias key: words.key

        spacing: Theme.gap

        Icon { id: sign; size: 56 }
        BodyText { id: words; width: 370; height: 56; wrap: true; shrink: true }
    }

    PopupFrame {
        id: frame
        titleKey: "ACCOUNT_LINK.TITLE"
        panelWidth: 740
        panelHeight: 430

        Picture { width: 230; height: 210; source: "games/invite" }
        Column {
            x: 250
            y: Theme.gapSmall
            spacing: 12

            Benefit { icon: "items/lock"; key: "ACCOUNT_LINK.BENEFIT_SAFE" }
            Benefit { icon: "features/chat"; key: "ACCOUNT_LINK.BENEFIT_CHAT" }
            Benefit { icon: "features/add_buddy"; key: "ACCOUNT_LINK.BENEFIT_BUDDIES" }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            AccountLinkButtonPrefab { id: facebook; linkType: "FACEBOOK" }
            AccountLinkButtonPrefab { id: google; linkType: "GOOGLE" }
        }
    }
}
