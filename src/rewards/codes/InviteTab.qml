import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

InviteTab {
    id: root

    objectName: "Invite"
    getFreeChipText: headline
    redeemReward: forThem
    inviteReward: forYou
    inviteCodeText: ownCode
    copyButton: copy

    Panel {
        anchors { fill: parent; margins: Theme.gapSmall }
        variant: "walnut"

        Picture { x: parent.width - width - Theme.gapLarge; anchors.verticalCenter: parent.verticalCenter; width: 260; height: 200; source: "games/invite" }
        Column {
            x: Theme.gapLarge
            y: Theme.gapLarge
            width: parent.width - 300 - Theme.gapLarge
            spacing: Theme.gap

            TitleText { id: headline; objectName: "Headline"; width: parent.width; key: "INVITE_CODE.HEADLINE"; color: Theme.textGold }
            BodyText { id: forYou; width: parent.width; key: "INVITE_CODE.INVITE_REWARD"; wrap: true; maxLines: 2; shrink: true }
            BodyText { id: forThem; width: parent.width; key: "INVITE_CODE.REDEEM_REWARD"; wrap: true; maxLines: 2; shrink: true }
            CaptionText { key: "INVITE_CODE.YOUR_CODE"; color: Theme.textMuted }
            Row {
                spacing: Theme.gap

                Panel {
                    width: 300
                    height: Theme.touchSize
                    variant: "paper"

                    TitleText { id: ownCode; objectName: "InviteCode"; anchors.centerIn: parent; color: Theme.ink }
                }
                TextButton { id: copy; objectName: "Copy"; key: "INVITE_CODE.COPY"; icon: "icons/copy"; tone: "turquoise" }
            }
        }
    }
}
