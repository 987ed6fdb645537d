import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

NewsFeedMenu {
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton]
    // The news comes by itself after the sign-in; the note stands until it does.
    uiUpdater: UIUpdaterByState { states: [empty, loading, ready, unanswered]; waitingState: 1; unansweredState: 3 }
    toggleParent: strip
    toggleScrollView: stripPane
    contents: [textContent, bundleContent]
    delayedObjects: hold

    component FadeIn: ClipAnimator {
        id: fade
        Clip { name: "play"; seconds: 0.2; Track { target: fade.parent; name: "opacity"; values: [0, 1] } }
    }

    toggleTemplate: NewsFeedToggleItem {
        id: item

        width: parent.width
        height: 64
        shortSubject: face.label
        Accessible.role: Accessible.PageTab
        Accessible.name: face.label.text

        TabFace { id: face; toggle: item; fontSize: Theme.bodySize }
        BadgeDot { objectName: "New"; anchors { right: parent.right; top: parent.top; margins: 2 } visible: item.isNew }
    }

    DelayedButton { id: hold; buttons: [frame.closeButton] }
    PopupFrame {
        id: frame
        titleKey: "NEWSFEED.TITLE"
        panelWidth: 900
        panelHeight: 590

        EmptyNote { id: empty; anchors.centerIn: parent; key: "NEWSFEED.EMPTY"; icon: "features/news" }
        Spinner { id: loading; anchors.centerIn: parent }
        EmptyNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; visible: false; key: "NEWSFEED.NO_ANSWER"; icon: "icons/offline" }
        Item {
            id: ready
            anchors.fill: parent

            Inset {
                width: 216
                height: parent.height

                ScrollPane {
                    id: stripPane
                    anchors { fill: parent; margins: Theme.gapSmall }

                    Column { id: strip; objectName: "Strip"; width: stripPane.width; spacing: Theme.gapSmall }
                }
            }
            NewsFeedTextContent {
                id: textContent
                anchors { fill: parent; leftMargin: 240 }
                newsFeedView: textView
                animator: textFade

                FadeIn { id: textFade }
                BaseOfNewsFeedPrefab { id: textView; picture: "guide/welcome" }
            }
            NewsFeedBundleContent {
                id: bundleContent
                anchors.fill: textContent
                uiUpdater: UIUpdaterByState { states: [downloading, bundles, failed] }
                bundleParent: bundles
                retryButton: retry
                animator: bundleFade

                FadeIn { id: bundleFade }
                Spinner { id: downloading; anchors.centerIn: parent }
                Item { id: bundles; anchors.fill: parent }
                Column {
                    id: failed
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    EmptyNote { width: 420; key: "NEWSFEED.FAILED"; icon: "icons/warning" }
                    TextButton { id: retry; objectName: "Retry"; anchors.horizontalCenter: parent.horizontalCenter; key: "NEWSFEED.RETRY"; icon: "icons/refresh" }
                }
            }
        }
    }
}
