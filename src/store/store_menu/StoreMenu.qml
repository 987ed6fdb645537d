import QtQuick
import Tessel.Store
import Tessel.Ui

// TODO(store): the tabs and their offers.
StoreMenu {
    isPopup: true
    backButtons: [frame.backButton]

    ScreenFrame { id: frame }
}
