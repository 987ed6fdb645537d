import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

DiscoveryPermission {
    // One thing that discovery needs to know.
    component Need: RowPanel {
        property alias icon: sign.source
        property alias key: caption.key

        width: parent.width
        height: 64
        visible: false

        Icon { id: sign; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 36; color: Theme.textGold }
        BodyText { id: caption; x: 64; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x - Theme.gap }
    }

    objectName: "DiscoveryPermission"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]
    birthday: birthdayRow
    location: locationRow
    email: emailRow
    gender: genderRow
    givePermissionBtn: give

    PopupFrame {
        id: frame

        titleKey: "DISCOVERY.PERMISSION.TITLE"
        panelWidth: 600
        panelHeight: 360

        BodyText { id: why; width: parent.width; height: 60; key: "DISCOVERY.PERMISSION.INFO"; wrap: true; shrink: true; align: Text.AlignHCenter }
        Column {
            anchors { top: why.bottom; topMargin: Theme.gapSmall }
            width: parent.width
            spacing: Theme.gapSmall

            Need { id: birthdayRow; icon: "icons/calendar"; key: "DISCOVERY.PERMISSION.BIRTHDAY" }
            Need { id: locationRow; icon: "icons/location"; key: "DISCOVERY.PERMISSION.LOCATION" }
            Need { id: emailRow; objectName: "EmailRow"; icon: "icons/mail"; key: "DISCOVERY.PERMISSION.EMAIL" }
            Need { id: genderRow; icon: "icons/team"; key: "DISCOVERY.PERMISSION.GENDER" }
        }
        TextButton { id: give; objectName: "GivePermission"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } key: "DISCOVERY.PERMISSION.GIVE"; tone: "green" }
    }
}
