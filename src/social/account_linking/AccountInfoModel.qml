import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

AccountInfoModel {
    property alias titleKey: title.key
    property alias highlighted: ground.highlighted

    implicitWidth: 368
    implicitHeight: 236
    profileImg: photo
    profileNameText: name
    profileTesselIDText: number
    profileChipsText: chips.label
    profileTesselMoneyText: money.label

    RowPanel { id: ground; anchors.fill: parent }
    CaptionText { id: title; y: 12; width: parent.width; align: Text.AlignHCenter; color: Theme.textGold; bold: true }
    PhotoPrefab { id: photo; x: Theme.gap; y: 50; size: 96 }
    HeadingText { id: name; x: 128; y: 62; width: parent.width - x - Theme.gap; align: Text.AlignLeft }
    CaptionText { id: number; x: name.x; y: 102; width: name.width }
    AmountPill { id: chips; x: Theme.gap; y: 164; width: 200; icon: "items/chip" }
    AmountPill { id: money; x: 224; y: 164; width: 128; icon: "items/money" }
}
