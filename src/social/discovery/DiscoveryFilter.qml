import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

DiscoveryFilter {
    id: root

    // One end of the age range.
    component AgeLine: Item {
        property alias key: caption.key
        readonly property alias slider: bar
        readonly property alias field: number

        width: parent.width
        height: Theme.touchSize

        CaptionText { id: caption; width: 90; height: parent.height; verticalAlign: Text.AlignVCenter; color: Theme.textMuted }
        ValueSlider { id: bar; x: 96; width: parent.width - x - number.width - Theme.gapSmall; minValue: 0; maxValue: 37; wholeNumbers: true; Accessible.name: caption.text }
        TextField { id: number; objectName: "Age"; anchors.right: parent.right; width: 76; align: Text.AlignHCenter; characterLimit: 3; inputMethodHints: Qt.ImhDigitsOnly }
    }

    objectName: "DiscoveryFilter"
    width: 460
    height: column.height + 2 * Theme.gap
    visible: false
    genderToggleGroup: genders
    minAgeSlider: youngest.slider
    minAgeField: youngest.field
    maxAgeSlider: oldest.slider
    maxAgeField: oldest.field
    closeButtons: [done]

    Panel { anchors.fill: parent; variant: "walnut" }
    Column {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gapSmall

        HeadingText { width: parent.width; key: "DISCOVERY.FILTER.TITLE"; color: Theme.textGold }
        UIToggleGroupControlPrefab {
            id: genders

            TabToggle { objectName: "AllGenders"; width: (column.width - 2 * Theme.gapSmall) / 3; key: "DISCOVERY.FILTER.ALL" }
            TabToggle { objectName: "Men"; width: (column.width - 2 * Theme.gapSmall) / 3; key: "DISCOVERY.FILTER.MALE"; icon: "icons/male" }
            TabToggle { objectName: "Women"; width: (column.width - 2 * Theme.gapSmall) / 3; key: "DISCOVERY.FILTER.FEMALE"; icon: "icons/female" }
        }
        AgeLine { id: youngest; objectName: "MinAge"; key: "DISCOVERY.FILTER.MIN_AGE" }
        AgeLine {
            id: oldest

            objectName: "MaxAge"
            key: "DISCOVERY.FILTER.MAX_AGE"
            // Its value counts down from the top age, so it runs the other way.
            slider.transform: Scale { origin.x: oldest.slider.width / 2; xScale: -1 }
        }
        TextButton { id: done; objectName: "Apply"; anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: Theme.touchSize; key: "DISCOVERY.FILTER.APPLY"; tone: "green"; fontSize: Theme.bodySize }
    }
}
