import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

AccountLinkButton {
    id: root

    readonly property bool isFacebook: linkType === "FACEBOOK"
    property bool isLinked: false

    implicitWidth: 300
    implicitHeight: 64
    linkBtn: button
    uiUpdater: UIUpdaterByState { states: [spinner, null] }
    anmtr: animator

    TextButton {
        id: button
        objectName: root.isFacebook ? "LinkFacebook" : "LinkGoogle"
        anchors.fill: parent
        enabled: !root.isLinked
        key: "ACCOUNT_LINK." + root.linkType + (root.isLinked ? "_LINKED" : "")
        icon: root.isLinked ? "icons/check" : "icons/link"
        tone: root.isLinked ? "plain" : root.isFacebook ? "turquoise" : "ivory"
    }
    Spinner { id: spinner; anchors.centerIn: parent; size: 48 }
    ClipAnimator {
        id: animator

        Clip { name: "OnNotYetLinked"; Track { target: root; name: "isLinked"; values: [false] } }
        Clip { name: "OnAlreadyLinked"; Track { target: root; name: "isLinked"; values: [true] } }
        Clip {
            name: "OnLinkSuccessful"
            seconds: 0.4
            Track { target: root; name: "isLinked"; values: [true] }
            Track { target: button; name: "scale"; values: [1, 1.1, 1] }
        }
    }
}
