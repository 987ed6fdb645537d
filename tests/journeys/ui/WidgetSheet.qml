import QtQuick
import Tessel.Scene
import Tessel.Ui

// The shared widgets on one screen.
ScreenFrame {
    objectName: "Sheet"
    trailing: MenuHeaderPrefab {}

    Column {
        width: parent.width
        spacing: Theme.gap

        Row {
            spacing: Theme.gap

            MineProfileBarPrefab {}
            PhotoPrefab { objectName: "Buddy" }
            PhotoPrefab { round: false }
            TeamPhotoPrefab { objectName: "Team" }
            GifImagePrefab { objectName: "Broken"; height: 72 }
            UIBadgePrefab { objectName: "Unread" }
        }
        UITabManagerPrefab {
            objectName: "Tabs"
            width: 640
            lastIndexPlayerPrefKey: "sheet_tab"
            setIndexOnEnable: true

            UITabArgPrefab { key: "PRODUCT.CHIP"; icon: "items/chip" }
            UITabArgPrefab { key: "LOBBY.BUDDIES"; icon: "icons/buddy" }
            UITabArgPrefab { objectName: "News"; key: "LOBBY.NEWS" }
        }
        // A narrow screen moves what does not fit onto a second line.
        Flow {
            width: parent.width
            spacing: Theme.gapLarge

            UIDropDownPrefab { objectName: "Games" }
            LanguageComponentPrefab {}
            Column {
                ScrollPagingPrefab {
                    id: pager
                    objectName: "Pager"
                    width: 260
                    height: 200

                    Repeater { model: ["okey", "batak", "pisti"]; Picture { width: pager.width; height: pager.height; source: "games/" + modelData } }
                }
                ScrollPagingPreviewPrefab { width: pager.width; scrollPaging: pager }
            }
            Column {
                spacing: Theme.gap

                ShareLinkButtonPrefab { objectName: "Invite" }
                SurveyButtonPrefab {
                    NewFeatureTagPrefab { anchors { right: parent.right; rightMargin: -8; top: parent.top; topMargin: -12 } newFeatureTags: ["VOICE_CHAT"] }
                }
            }
        }
    }
    UITooltipPrefab { objectName: "Tip"; x: 420; y: 440; key: "GENERAL.COPIED_TO_CLIPBOARD" }
}
