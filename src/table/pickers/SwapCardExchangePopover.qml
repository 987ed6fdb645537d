import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

SwapCardExchangePopover {
    component Page: SwapCardExchangePage {
        width: 516
        height: 184
        firstItem: upper
        secondItem: lower

        SwapSide { id: upper; width: parent.width }
        SwapSide { id: lower; y: 96; width: parent.width }
    }

    objectName: "SwapExchange"
    anchors.fill: parent
    visible: false
    scrollPaging: pager
    pages: [first, second, third]

    ChoicePanel {
        width: 548
        height: 274
        titleKey: "PICKER.EXCHANGE_TITLE"

        ScrollPagingPrefab {
            id: pager
            width: 516
            height: 184

            Page { id: first }
            Page { id: second }
            Page { id: third }
        }
        ScrollPagingPreviewPrefab { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -8 } scrollPaging: pager }
    }
}
