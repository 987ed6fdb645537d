import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

CreateTeamMenu {
    id: root

    component Caption: CaptionText { width: 130; height: Theme.touchSize; verticalAlign: Text.AlignVCenter; color: Theme.textGold }

    objectName: "CreateTeam"
    anchors.fill: parent
    visible: false
    closeButtons: [frame.closeButton]
    exchangeIconUpdater: UIImageGroup { UIImageElement { image: feePill.picture; graphic: ["items/chip", "items/money"] } }
    headerLocalizationTxt: frame.titleLabel
    teamLogo: crest
    teamNameInput: nameField
    teamDescInput: descriptionField
    privatePublicToggle: types
    footerUpdater: UIUpdaterByState { states: [footer, barrier] }
    reqLevelTxt: levelValue.label
    reqLevelSlider: levelSlider
    maxLevelInfoTxtGO: maxNote
    saveBtn: save
    createTeamBtn: createButton
    createCostText: feePill.label
    buttonLoading: busy
    changeAvatarButton: change
    editAvatarMenu: picker
    validTextColor: Theme.text
    invalidTextColor: Theme.negative
    teamNameText: nameCaption
    teamDescText: descriptionCaption

    PopupFrame {
        id: frame

        titleKey: "CREATE_TEAM.HEADER.CREATE"
        panelWidth: 860
        panelHeight: 600

        Column {
            id: logoColumn

            width: 190
            spacing: Theme.gapSmall

            Panel {
                width: parent.width
                height: 190
                variant: "walnut"
                PhotoPrefab { id: crest; objectName: "Crest"; anchors.centerIn: parent; size: 160; opensProfile: false; placeholder: "icons/shield" }
            }
            TextButton { id: change; objectName: "ChangeLogo"; width: parent.width; height: Theme.touchSize; key: "CREATE_TEAM.CHANGE_LOGO"; icon: "icons/camera"; tone: "turquoise"; fontSize: Theme.bodySize }
        }
        Column {
            anchors { left: logoColumn.right; leftMargin: Theme.gapLarge; right: parent.right }
            spacing: Theme.gapSmall

            Row {
                spacing: Theme.gapSmall
                Caption { id: nameCaption; key: "CREATE_TEAM.NAME"; color: Theme.text }
                TextField { id: nameField; objectName: "TeamNameField"; width: 450; characterLimit: 80; placeholderKey: "CREATE_TEAM.NAME_HINT" }
            }
            Row {
                spacing: Theme.gapSmall
                Caption { id: descriptionCaption; key: "CREATE_TEAM.DESCRIPTION"; color: Theme.text }
                TextBox { id: descriptionField; objectName: "TeamDescriptionField"; width: 450; height: 96; characterLimit: 300; placeholderKey: "CREATE_TEAM.DESCRIPTION_HINT" }
            }
            Row {
                spacing: Theme.gapSmall
                Caption { key: "CREATE_TEAM.TYPE" }
                UIToggleGroupControl {
                    id: types
                    Row {
                        spacing: Theme.gapSmall
                        TabToggle { objectName: "Public"; width: 221; height: Theme.touchSize; key: "TEAM.TEAM_TYPE.PUBLIC"; icon: "icons/unlock" }
                        TabToggle { objectName: "Private"; width: 221; height: Theme.touchSize; key: "TEAM.TEAM_TYPE.PRIVATE"; icon: "icons/lock" }
                    }
                }
            }
            Row {
                spacing: Theme.gapSmall
                Caption { key: "CREATE_TEAM.REQUIRED_LEVEL" }
                ValueSlider { id: levelSlider; objectName: "LevelSlider"; width: 370; Accessible.name: levelValue.text }
                LevelMark { id: levelValue; size: 52 }
            }
            CaptionText { id: maxNote; x: 138; width: 450; key: "CREATE_TEAM.MAX_LEVEL"; color: Theme.textMuted; visible: false }
        }
        Item {
            id: footer

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.touchSize

            AmountPill { id: feePill; objectName: "Fee"; anchors { left: parent.left; verticalCenter: parent.verticalCenter } width: 190; icon: "items/chip" }
            TextButton { id: createButton; objectName: "Create"; anchors.right: parent.right; width: 240; height: Theme.touchSize; key: "CREATE_TEAM.CREATE"; tone: "green"; icon: "icons/check" }
            TextButton { id: save; objectName: "Save"; anchors.right: parent.right; width: 240; height: Theme.touchSize; key: "CREATE_TEAM.SAVE"; tone: "green"; icon: "icons/check"; visible: false }
            Spinner { id: busy; anchors { right: createButton.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } size: 40; visible: false }
        }
        CaptionText { id: barrier; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: Theme.touchSize; verticalAlign: Text.AlignVCenter; align: Text.AlignHCenter; key: "CREATE_TEAM.LEVEL_BARRIER"; color: Theme.negative; visible: false }
    }

    EditAvatarMenu {
        id: picker

        objectName: "LogoPicker"
        anchors.fill: parent
        visible: false
        closeButtons: [pickerFrame.closeButton, pickerFrame.dimmer]
        chosenAvatar: preview
        scrollView: grid
        changeAvatarButton: choose

        PopupFrame {
            id: pickerFrame

            titleKey: "EDIT_AVATAR.TITLE"
            panelWidth: 820
            panelHeight: 580

            Column {
                id: previewColumn
                width: 190
                spacing: Theme.gap
                Panel {
                    width: parent.width
                    height: 190
                    variant: "walnut"
                    PhotoPrefab { id: preview; anchors.centerIn: parent; size: 160; opensProfile: false; placeholder: "icons/shield" }
                }
                TextButton { id: choose; objectName: "ChooseLogo"; width: parent.width; height: Theme.touchSize; key: "EDIT_AVATAR.CHOOSE"; tone: "green"; icon: "icons/check" }
            }
            Inset {
                anchors { fill: parent; leftMargin: previewColumn.width + Theme.gap }

                ListPane {
                    id: grid
                    objectName: "Logos"
                    anchors { fill: parent; margins: Theme.gapSmall }
                    columns: 4
                    rowSize: 128
                    spacing: Theme.gapSmall
                    rowTemplate: Component {
                        TeamAvatarItem {
                            id: cell
                            objectName: "Logo"
                            avatarPhoto: logo
                            localizationText: state
                            statusImage: mark
                            selectButton: tap

                            Plate {
                                anchors.fill: parent
                                // The chosen frame stands out by growing to the edges of the cell, so that the list does not cut it.
                                anchors.margins: cell.currentState === 2 ? 0 : 4
                                radius: Theme.radiusSmall
                                color: cell.currentState === 2 ? Theme.brassDark : Theme.walnut
                                edgeColor: cell.currentState === 2 ? Theme.brass : Theme.sheen
                                edgeWidth: cell.currentState === 2 ? 3 : 1
                            }
                            Icon {
                                id: mark
                                anchors { right: parent.right; top: parent.top; margins: 6 }
                                z: 1
                                size: 22
                                color: [Theme.brass, Theme.textMuted, Theme.ink][cell.currentState] ?? Theme.brass
                            }
                            PhotoPrefab { id: logo; y: 8; anchors.horizontalCenter: parent.horizontalCenter; size: 84; opensProfile: false; placeholder: "icons/shield" }
                            CaptionText { id: state; y: 96; width: cell.width; height: 24; align: Text.AlignHCenter; fontSize: 18; shrink: true; color: cell.currentState === 1 ? Theme.textMuted : Theme.textGold }
                            Button { id: tap; anchors.fill: parent; Accessible.role: Accessible.Button; Accessible.name: state.text }
                        }
                    }
                }
            }
        }
    }
}
