pragma Singleton
import QtQuick

// The one palette, type scale and spacing scale: a Turkish coffee house at night.
QtObject {
    readonly property color felt: "#0F4D37"
    readonly property color feltLight: "#1C7A55"
    readonly property color feltDark: "#07281D"
    readonly property color walnut: "#4A2C17"
    readonly property color walnutLight: "#754724"
    readonly property color walnutDark: "#2A180B"
    readonly property color brass: "#E3B550"
    readonly property color brassLight: "#FBE39A"
    readonly property color brassDark: "#9A6A1C"
    readonly property color turquoise: "#1FA6A0"
    readonly property color coral: "#D9482F"
    readonly property color ivory: "#F7F0DF"
    readonly property color green: "#3FA34D"
    readonly property color cobalt: "#2C66BE"
    readonly property color plum: "#8447A0"
    readonly property color amber: "#EE8A12"
    readonly property color silver: "#C3CCD6"
    readonly property color bronze: "#C47B45"

    readonly property color text: ivory
    readonly property color textMuted: "#B9CDBE"
    readonly property color textGold: "#F8D777"
    readonly property color positive: "#8BE58F"
    readonly property color negative: "#FF9580"
    // For texts on paper and brass.
    readonly property color ink: "#33200F"
    readonly property color inkMuted: "#75604A"

    readonly property color dim: "#C4030F0B"
    readonly property color shade: "#66010C08"
    readonly property color shadow: "#26000000"
    readonly property color sheen: "#30FFFFFF"
    readonly property color hairline: "#4DE3B550"
    readonly property var seatColors: [turquoise, coral, brass, plum, cobalt]

    // Lato has the Turkish letters; the system falls back to Noto for Arabic and emoji.
    readonly property string fontFamily: "Lato"
    readonly property int captionSize: 18
    readonly property int bodySize: 21
    readonly property int headingSize: 25
    readonly property int titleSize: 32
    readonly property int displaySize: 48

    readonly property int gapTiny: 4
    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 24
    readonly property int radiusSmall: 10
    readonly property int radius: 16
    readonly property int touchSize: 56
    readonly property int barHeight: 72
    readonly property int quickMs: 120

    // The colours of buttons and bars, by `tone`.
    readonly property var tones: ({
        brass: { top: "#FFE28A", bottom: "#E2A32F", edge: "#87560F", text: "#40260A" },
        green: { top: "#5DBE4C", bottom: "#24842F", edge: "#11501C", text: "#FFFFFF" },
        turquoise: { top: "#2DB9B0", bottom: "#107C7C", edge: "#094A4C", text: "#FFFFFF" },
        coral: { top: "#F07050", bottom: "#C2351F", edge: "#741B0E", text: "#FFFFFF" },
        plum: { top: "#A366C2", bottom: "#6C3389", edge: "#3E1A52", text: "#FFFFFF" },
        walnut: { top: "#8A5830", bottom: "#58341A", edge: "#27150A", text: "#F7F0DF" },
        plain: { top: "#2C7560", bottom: "#17503F", edge: "#06241A", text: "#F7F0DF" },
        ivory: { top: "#FFFCF3", bottom: "#E9DDBF", edge: "#94825A", text: "#33200F" },
        disabled: { top: "#66766F", bottom: "#4C5A54", edge: "#2A3430", text: "#B4BFB9" }
    })

    // The colours of panels, by `variant`.
    readonly property var surfaces: ({
        felt: { top: "#17604A", bottom: "#0A3627", edge: "#B98F3A" },
        walnut: { top: "#66401F", bottom: "#39200F", edge: "#B98F3A" },
        paper: { top: "#FFFAEC", bottom: "#EBDDBB", edge: "#B98F3A" },
        glass: { top: "#C20A2E22", bottom: "#D9041810", edge: "#4DE3B550" },
        turquoise: { top: "#1FA6A0", bottom: "#0B5658", edge: "#E3B550" },
        coral: { top: "#CC4630", bottom: "#6E1A14", edge: "#E3B550" },
        cobalt: { top: "#2C66BE", bottom: "#132C63", edge: "#E3B550" },
        plum: { top: "#8447A0", bottom: "#3C1A52", edge: "#E3B550" },
        brass: { top: "#F8D777", bottom: "#C98C26", edge: "#FBE39A" }
    })
}
