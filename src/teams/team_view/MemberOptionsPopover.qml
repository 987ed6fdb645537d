import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

MemberOptionsPopover {
    id: root

    component Option: TextButton { width: 236; height: Theme.touchSize; fontSize: Theme.bodySize; visible: false }

    objectName: "MemberOptions"
    width: 260
    height: column.height + 24
    visible: false
    z: 20
    kickButton: kick
    promoteButton: promote
    degradeButton: demote
    infoBoxImages: ["icons/exit", "icons/up", "icons/down"]
    infoBoxLocalizationKeys: ["TEAM_VIEW.KICK.MESSAGE", "TEAM_VIEW.PROMOTE.MESSAGE", "TEAM_VIEW.DEMOTE.MESSAGE"]
    buttonsByViewType: StateBy {
        ItemsBy { state: "LEADER"; items: [column] }
        ItemsBy { state: "COLEADER"; items: [column] }
    }
    optionConfigs: [
        MemberEditionCondition {
            viewType: "LEADER"
            conditions: StateBy {
                ItemsBy { state: "CO_LEADER"; items: [promote, demote, kick] }
                ItemsBy { state: "MEMBER"; items: [promote, kick] }
            }
        },
        MemberEditionCondition {
            viewType: "COLEADER"
            conditions: StateBy { ItemsBy { state: "MEMBER"; items: [kick] } }
        }
    ]
    pointer: arrow

    Panel { anchors.fill: parent; variant: "walnut" }
    Icon { id: arrow; width: 36; height: 24; size: 36; source: "icons/up"; color: Theme.brass }
    Column {
        id: column

        x: 12
        y: 12
        spacing: Theme.gapSmall

        Option { id: promote; objectName: "Promote"; key: "TEAM_VIEW.PROMOTE"; icon: "icons/up"; tone: "green" }
        Option { id: demote; objectName: "Demote"; key: "TEAM_VIEW.DEMOTE"; icon: "icons/down"; tone: "plain" }
        Option { id: kick; objectName: "Kick"; key: "TEAM_VIEW.KICK"; icon: "icons/exit"; tone: "coral" }
    }
}
