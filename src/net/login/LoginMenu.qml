import QtQuick
import Tessel.Net
import Tessel.Scene
import Tessel.Ui

LoginMenu {
    id: screen

    btnCanvasGroup: choices
    guestBtn: guest
    facebookBtn: facebook
    googleBtn: google
    offlineBtn: offline
    helpBtn: help
    privacyBtn: privacy
    termsBtn: terms
    versionNumTextMesh: version
    loginAnimator: cardAnimator
    spadeAnimator: spadeMotion

    LoginTerrace { id: terrace }

    Item {
        id: stage

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(screen.width - 2 * Theme.gapLarge, 1020)
        height: screen.height - terrace.railHeight

        Item {
            id: brand

            anchors { left: parent.left; right: card.left; rightMargin: Theme.gap; top: parent.top; bottom: parent.bottom }

            Picture { anchors.centerIn: logo; width: 680; height: 500; source: "effects/glow"; preserveAspect: false; color: Theme.brass; opacity: 0.25 }

            Picture {
                id: logo

                anchors { centerIn: parent; verticalCenterOffset: -56 }
                width: Math.min(brand.width, 528)
                height: width * 280 / 480
                source: "room/logo"
            }

            HeadingText {
                anchors { top: logo.bottom; horizontalCenter: parent.horizontalCenter }
                width: parent.width
                key: "LOGIN.GAMES"
                color: Theme.textGold
                align: Text.AlignHCenter
                raised: true
            }

            // Refreshments and stakes, standing on the rail.
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -10 }
                spacing: Theme.gapSmall

                Picture { anchors.bottom: parent.bottom; width: 112; height: 112; source: "gifts/tea" }
                Picture { anchors.bottom: parent.bottom; width: 150; height: 135; source: "items/chips_4" }
                Picture { anchors.bottom: parent.bottom; width: 104; height: 104; source: "gifts/coffee" }
            }
        }

        Panel {
            id: card

            anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 20 }
            width: 400
            height: choices.height + 2 * Theme.gapLarge + 44
            radius: 24

            Icon { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } source: "room/emblem"; size: 72 }

            SceneNode {
                id: choices

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapLarge + Theme.gapTiny }
                height: buttons.height

                Column {
                    id: buttons

                    width: parent.width
                    spacing: 12

                    TitleText { width: parent.width; height: 48; key: "LOGIN.WELCOME" }
                    TextButton { id: guest; objectName: "Guest"; width: parent.width; height: 80; key: "LOGIN.GUEST"; icon: "icons/play"; tone: "brass"; fontSize: Theme.headingSize }
                    TextButton { id: facebook; objectName: "Facebook"; width: parent.width; height: 62; key: "LOGIN.FACEBOOK"; icon: "icons/buddy"; tone: "turquoise" }
                    TextButton { id: google; objectName: "Google"; width: parent.width; height: 62; key: "LOGIN.GOOGLE"; icon: "icons/profile"; tone: "ivory" }
                    Divider { width: parent.width; visible: offline.visible }
                    TextButton { id: offline; objectName: "Offline"; width: parent.width; height: 62; key: "LOGIN.OFFLINE"; icon: "icons/bot"; tone: "plain" }
                }
            }

            Column {
                id: waiting

                objectName: "Connecting"
                anchors.centerIn: parent
                spacing: Theme.gapLarge
                opacity: 0
                visible: opacity > 0

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 130
                    height: 130

                    Picture { anchors.centerIn: parent; width: 300; height: 300; source: "effects/glow"; color: Theme.brass; opacity: 0.5 }
                    Picture { id: spade; anchors.fill: parent; source: "suits/spades" }
                }

                HeadingText { width: card.width - 2 * Theme.gapLarge; key: "LOGIN.CONNECTING"; align: Text.AlignHCenter }
            }
        }
    }

    Item {
        anchors { left: stage.left; right: stage.right; bottom: parent.bottom }
        height: terrace.railHeight - 2

        CaptionText { id: version; objectName: "Version"; anchors.verticalCenter: parent.verticalCenter }

        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }

            LoginLink { id: privacy; objectName: "Privacy"; key: "LOGIN.PRIVACY" }
            LoginLink { id: terms; objectName: "Terms"; key: "LOGIN.TERMS" }
        }

        TextButton { id: help; objectName: "Help"; x: 90; y: 2; height: Theme.touchSize; key: "LOGIN.HELP"; icon: "icons/mail"; tone: "coral" }
    }

    ClipAnimator {
        id: cardAnimator

        Clip {
            name: "WaitLogin"; trigger: "Stop"; seconds: 0.2
            Track { target: choices; name: "opacity"; values: [0, 1] }
            Track { target: waiting; name: "opacity"; values: [1, 0] }
            Cue { name: "SpadeOff" }
        }
        Clip {
            name: "SigningIn"; trigger: "Play"; seconds: 0.2
            Track { target: choices; name: "opacity"; values: [1, 0] }
            Track { target: waiting; name: "opacity"; values: [0, 1] }
            Cue { name: "SpadeOn" }
        }
    }

    ClipAnimator {
        id: spadeMotion

        Clip {
            name: "Stop"
            Track { target: spade; name: "scale"; values: [1, 1] }
        }
        Clip {
            name: "Play"; seconds: 0.9; loop: true
            Track { target: spade; name: "scale"; values: [1, 0.82, 1] }
        }
    }
}
