import QtQuick
import Tessel.Store
import Tessel.Ui

SavePercentArgs {
    width: 66
    height: 66
    rotation: 10
    text: percent

    Panel { anchors.fill: parent; visible: percent.visible; variant: "coral"; radius: width / 2; shadowSize: 3 }
    HeadingText { id: percent; anchors { fill: parent; margins: 5 } key: "STORE.ADVANTAGE"; fontSize: Theme.captionSize; align: Text.AlignHCenter }
}
