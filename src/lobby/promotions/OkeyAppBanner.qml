import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

DownloadableAppHighlight {
    objectName: "OkeyAppBanner"
    width: parent.width
    height: parent.height
    tesselApp: "OKEY"
    Accessible.role: Accessible.Link
    Accessible.name: look.label.text

    BannerLook { id: look; variant: "turquoise"; art: "games/okey"; key: "TESSEL_APP_3"; noteKey: "PROMOTION.GET_THE_APP" }
}
