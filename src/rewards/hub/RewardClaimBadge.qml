import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// Stands at a button's badge spot.
RewardClaimBadge {
    id: root

    implicitWidth: dot.implicitWidth
    implicitHeight: dot.implicitHeight
    badge: dot

    UIBadgePrefab { id: dot; objectName: "RewardBadge" }
}
