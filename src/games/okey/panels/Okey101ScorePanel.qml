import QtQuick
import Tessel.Okey
import Tessel.Ui

Okey101ScorePanel {
    objectName: "RackScore"
    width: pills.width
    height: pills.height
    visible: false
    runSetBorder: runBorder
    locTextPairBorder: pairBorder
    locTextGroupScore: runScore
    locTextPairScore: pairScore
    upperScorePanelGO: borders

    Row {
        id: pills

        spacing: Theme.gapSmall

        InfoPill {
            Icon { size: 22; source: "icons/runs" }
            CaptionText { id: runScore; objectName: "RunScore"; color: Theme.text; bold: true }
        }
        InfoPill {
            Icon { size: 22; source: "icons/pairs" }
            CaptionText { id: pairScore; objectName: "PairScore"; color: Theme.text; bold: true }
        }
        InfoPill {
            id: borders

            objectName: "Borders"

            CaptionText { key: "OKEY101.BORDER" }
            CaptionText { id: runBorder; color: Theme.textGold; bold: true }
            CaptionText { id: pairBorder; color: Theme.textGold; bold: true }
        }
    }
}
