import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

SupportListItem {
    id: row

    readonly property real textWidth: actions.x - 96

    objectName: "SupportRow"
    width: parent.width
    clip: true
    subject: title
    message: words
    button: action
    buttonText: action.label
    moreDetailButton: more
    collapseButton: less
    detailsBtnStates: UIUpdaterByState { states: [null, more, less] }

    RowPanel { anchors.fill: parent; highlighted: !row.didRead }
    Icon { x: 20; y: 20; size: 44; source: row.didRead ? "icons/check" : "icons/mail"; color: row.didRead ? Theme.textMuted : Theme.brass }
    HeadingText { id: title; x: 80; y: 14; width: row.textWidth; align: Text.AlignLeft; color: Theme.textGold }
    BodyText { id: words; x: 80; y: 56; width: row.textWidth; wrap: true; maxLines: row.isDetailedItem ? 1000 : 2; opacity: row.didRead ? 0.7 : 1 }
    Row {
        id: actions
        anchors { right: parent.right; rightMargin: Theme.gap }
        y: 38
        spacing: Theme.gapSmall

        TextButton { id: action; objectName: "Action"; width: 160; height: 56; tone: "green" }
        IconButton { id: more; objectName: "More"; icon: "icons/down"; key: "SUPPORT.MORE"; tone: "plain" }
        IconButton { id: less; objectName: "Less"; icon: "icons/up"; key: "SUPPORT.LESS"; tone: "plain" }
    }
}
