import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

StorePremiumFeatureItem {
    id: root
    property alias group: header.group
    height: header.height + (header.isOn ? details.height : 0)
    titleText: featureName
    remainingTimeText: timeLeft
    productIcon: sign
    accordion: header
    description: about
    exchangeButtonGroup: buttons

    Panel { anchors.fill: parent; visible: header.isOn; variant: "glass"; edgeColor: Theme.brass }
    Toggle {
        id: header
        objectName: "Open"
        width: root.width
        height: 68
        clickSound: false
        Accessible.role: Accessible.Button
        Accessible.name: featureName.text

        Panel { anchors.fill: parent; variant: root.isActiveColor ? "walnut" : "felt"; shadowed: false; edgeColor: Theme.hairline }
        Icon { id: sign; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 54 }
        HeadingText { id: featureName; x: 84; width: parent.width / 2; height: parent.height }
        Row {
            anchors { right: arrow.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: Theme.gapSmall

            Icon { visible: root.isOwned; source: "icons/clock"; color: Theme.positive }
            BodyText { id: timeLeft; objectName: "TimeLeft"; height: 32; visible: root.isOwned; color: Theme.positive }
            BodyText { height: 32; visible: root.isFree && !root.isOwned; key: "FREE"; color: Theme.positive }
        }
        Icon { id: arrow; x: parent.width - size - Theme.gap; anchors.verticalCenter: parent.verticalCenter; source: header.isOn ? "icons/up" : "icons/down"; color: Theme.brass }
    }
    Item {
        id: details
        y: header.height
        width: root.width
        height: 116
        visible: header.isOn

        BodyText { id: about; anchors { left: parent.left; right: buttons.left; top: parent.top; bottom: parent.bottom; margins: Theme.gap } wrap: true; shrink: true }
        TesselExchangeButtonGroupPrefab { id: buttons; anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } }
    }
}
