import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

SearchBuddy {
    implicitWidth: 400
    implicitHeight: Theme.touchSize
    searchProfile: look.field
    searchButton: look.findButton
    deleteBtnGO: look.clearButton
    uiUpdater: look.looks

    SearchLook { id: look; placeholderKey: "SEARCH_PROFILE.HINT" }
}
