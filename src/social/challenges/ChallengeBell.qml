import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// The table's bell: public invitations and watchers, and the list of those invitations.
Item {
    id: root

    // Where the list opens; its screen places it above everything else.
    property BaseOfPopover popover
    property real size: Theme.touchSize
    property alias touchWidth: bell.touchWidth
    property alias touchHeight: bell.touchHeight

    width: size
    height: size
    // The bell swings as it rings; the box keeps to the place where it hangs.
    onPopoverChanged: if (popover) popover.opener = root
    Component.onCompleted: if (popover) popover.opener = root

    IconButton { id: bell; objectName: "ChallengeBell"; size: root.size; key: "GAMETABLE.INVITATIONS"; icon: "icons/bell"; tone: "walnut" }
    UIBadgePrefab { id: total; objectName: "BellBadge"; x: root.size - 22; y: -6 }
    NewsFeedBadge {
        bellAnimator: ring
        totalBadge: NotificationCounterArgs { notificationBox: total }
        challengeBadge: NotificationCounterArgs { notificationBox: total }
        spectatorBadge: NotificationCounterArgs {}
        bellButton: bell
        challengePopover: parent.popover
    }
    ClipAnimator {
        id: ring
        defaultClip: "StopState"
        Clip { name: "StopState"; Track { target: bell; name: "rotation"; values: [0] } }
        Clip { name: "Play"; seconds: 0.2; next: "BellState"; Track { target: bell; name: "rotation"; values: [0, 12] } }
        Clip { name: "BellState"; seconds: 1.2; loop: true; Track { target: bell; name: "rotation"; values: [12, -12, 8, -8, 0, 0, 12] } }
        Clip { name: "Stop"; seconds: 0.2; next: "StopState"; Track { target: bell; name: "rotation"; values: [0] } }
    }
}
