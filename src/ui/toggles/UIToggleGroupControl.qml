import QtQuick
import Tessel.Scene
import Tessel.Ui

// Lays its toggles out in a row, or in that many `columns`. Copies made at run time go under `holder`.
UIToggleGroupControl {
    default property alias choices: grid.data
    property alias columns: grid.columns
    property alias spacing: grid.spacing

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight
    holder: grid

    Grid { id: grid; columns: 100; spacing: Theme.gapSmall }
}
