import QtQuick
import Tessel.Scene
import Tessel.Ui

LanguageComponent {
    property alias columns: grid.columns

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight
    languageItems: [first, second, third, fourth]

    ToggleSet { id: choices }
    Grid {
        id: grid
        columns: 1

        LanguageItemPrefab { id: first; group: choices }
        LanguageItemPrefab { id: second; group: choices }
        LanguageItemPrefab { id: third; group: choices }
        LanguageItemPrefab { id: fourth; group: choices }
    }
}
