import QtQuick
import Tessel.Store
import Tessel.Ui

// TODO(store): the tabs and their offers.
StoreMenu {
    backButtons: [frame.backButton]

    ScreenFrame { id: frame }
}
