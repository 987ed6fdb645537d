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

        LanguageRow { id: first; group: choices }
        LanguageRow { id: second; group: choices }
        LanguageRow { id: third; group: choices }
        LanguageRow { id: fourth; group: choices }
    }
}
