import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// One requirement of an invite code, ticked or crossed.
CashoutInfo {
    id: root

    objectName: "CashoutInfo"

    width: 560
    height: 40
    iconImage: mark
    infoText: line
    animator: motion
    checkedSprite: "icons/check"
    notCheckedSprite: "icons/close"

    Item {
        id: body
        anchors.fill: parent

        Icon { id: mark; y: 4; size: 32; visible: root.hasCheck; color: source === "icons/check" ? Theme.positive : Theme.negative }
        BodyText { id: line; x: 44; width: parent.width - x; anchors.verticalCenter: parent.verticalCenter; shrink: true }
    }
    ClipAnimator {
        id: motion
        speed: 5
        Clip { name: "fadein"; seconds: 1; Track { target: body; name: "opacity"; values: [0, 1] } }
        Clip { name: "fadeout"; seconds: 1; Track { target: body; name: "opacity"; values: [1, 0] } }
        Clip { name: "NoReportSelected"; seconds: 2; Track { target: body; name: "x"; values: [0, -12, 12, -8, 8, 0] } }
    }
}
