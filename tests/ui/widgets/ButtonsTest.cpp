#include <QAccessible>

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "ui/widgets/WidgetTest.h"

namespace tessel {
namespace {

class ButtonsTest : public WidgetTest {
protected:
    static std::pair<QAccessible::Role, QString> Heard(QQuickItem* item) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item);
        return reader ? std::pair(reader->role(), reader->text(QAccessible::Name))
                      : std::pair(QAccessible::NoRole, QString());
    }
};

TEST_F(ButtonsTest, AKitButtonCarriesNoScreenReadersWordsOfItsOwn) {
    // The screens keep a few thousand of these, and each carried a screen reader's role and words bound to its text,
    // about 2 kB, for a reader that is seldom there; a round button also an item of its touch's reach that most never
    // widen. Each now weighs well below the same button with its words bound.
    const QString place = "y: index % 20 * 30";
    const QString spoken = "; Accessible.role: Accessible.Button; Accessible.name: label.text";
    const QString buttons[] = {
        "TextButton { " + place + "; width: 150; height: 60; text: 'Play'",
        "IconButton { " + place + "; icon: 'icons/close'; key: 'WIDGETS.OPEN_PROFILE'",
    };
    for (const QString& button : buttons) {
        const double weight = Weigh(button + " }"), withWords = Weigh(button + spoken + " }");
        EXPECT_LT(weight, withWords - 1500)
            << qPrintable(button) << " weighs " << weight << " bytes, with its words " << withWords;
    }
}

TEST_F(ButtonsTest, AKitButtonWeighsLittleMoreThanWhatItShows) {
    // A text button carried two plates for its face, a binding for each part of its caption's layout and an icon that
    // most never name; a round button the same face. Each now weighs little more than a button, a plate and what it
    // shows on it.
    const QString place = "y: index % 20 * 30";
    const struct {
        QString button, parts;
    } buttons[] = {
        {"TextButton { " + place + "; width: 150; height: 60; text: 'Play' }",
         "Button { " + place + "; width: 150; height: 60; Plate { anchors.fill: parent; color: 'red' } " +
             "HeadingText { anchors.fill: parent; text: 'Play' } }"},
        {"IconButton { " + place + "; icon: 'icons/close'; key: 'WIDGETS.OPEN_PROFILE' }",
         "Button { " + place + "; width: 56; height: 56; Plate { anchors.fill: parent; color: 'red' } " +
             "Icon { source: 'icons/close' } LocalizationText { key: 'WIDGETS.OPEN_PROFILE' } }"},
    };
    for (const auto& [button, parts] : buttons) {
        const double weight = Weigh(button), shown = Weigh(parts);
        EXPECT_LT(weight, shown + 14000) << qPrintable(button) << " weighs " << weight << " bytes, its parts " << shown;
    }
    // An icon named later is made then, beside the words, on a whole unit as a centring anchor put it.
    auto* later = Load<Button>("TextButton { width: 200; height: 61; text: 'Play' }");
    DrawOnce();
    EXPECT_EQ(later->findChildren<Picture*>().size(), 1) << "the face alone";
    later->setProperty("icon", "icons/play");
    DrawOnce();
    const QList<Picture*> pictures = later->findChildren<Picture*>();
    const auto icon =
        std::ranges::find_if(pictures, [](Picture* p) { return p->ShownSprite().Name() == "icons/play"; });
    ASSERT_NE(icon, pictures.end());
    EXPECT_LT((*icon)->mapToItem(later, {0, 0}).x() + (*icon)->width(),
              later->property("label").value<QQuickItem*>()->mapToItem(later, {0, 0}).x())
        << "the icon stands before the words";
    EXPECT_EQ((*icon)->y(), std::round((*icon)->y())) << "of a caption 55 high";
}

TEST_F(ButtonsTest, AButtonsRaisedFaceIsOneDrawingOnWhichWhatItHoldsSinks) {
    // Every button of the kit wears this face, and the screens keep a few hundred of them: its top and the base it
    // stands on were two plates, each with its bindings and its drawing, and now are one.
    const QString place = "y: index % 20 * 30; width: 150; height: 60";
    const double plate = Weigh("Item { " + place + "; Plate { anchors.fill: parent; color: 'red'; shadowSize: 3 } }");
    const double face = Weigh("Item { " + place + "; ButtonFace {} }");
    EXPECT_LT(face, plate + 5000) << "a face weighs " << face << " bytes, a plate " << plate;

    auto* button = Load<Button>(R"(Button { width: 150; height: 60
        ButtonFace { pressed: parent.pressed; Item { objectName: "Held"; anchors.fill: parent } } })");
    DrawOnce();
    const auto heldTop = [this] { return Named("Held")->mapToScene({0, 0}).y(); };
    const double unit = button->mapToScene({0, 1}).y() - button->mapToScene({0, 0}).y();
    const double atRest = heldTop();
    EXPECT_NEAR(atRest, button->mapToScene({0, 1}).y(), 0.01) << "what it holds lies on its top";
    const std::optional<QVector2D> reach = ReachablePoint(button);
    ASSERT_TRUE(reach);
    Press(*reach);
    EXPECT_NEAR(heldTop() - atRest, 3 * unit, 0.01) << "and sinks with it";
    Release();
    EXPECT_NEAR(heldTop(), atRest, 0.01);
}

TEST_F(ButtonsTest, AScreenReaderHearsAKitButtonsWordsOnlyOnceItListens) {
    Load(R"(Item { anchors.fill: parent
        TextButton { objectName: "Text"; width: 200; height: 60; text: "Play now" }
        IconButton { objectName: "Icon"; y: 100; icon: "icons/close"; key: "WIDGETS.OPEN_PROFILE" }
        PhotoPrefab { objectName: "Photo"; y: 200 }
    })");
    DrawOnce();
    auto* text = Named<Button>("Text");
    auto* icon = Named<Button>("Icon");
    auto* photo = Named<QQuickItem>("Photo")->findChild<Button*>();
    ASSERT_TRUE(photo);
    for (Button* button : {text, icon, photo})
        EXPECT_NE(Heard(button).first, QAccessible::Button) << qPrintable(button->objectName());

    QAccessible::setActive(true);
    EXPECT_EQ(Heard(text), std::pair(QAccessible::Button, QString("Play now")));
    const QString openProfile = icon->findChild<Label*>()->Text();
    EXPECT_FALSE(openProfile.isEmpty());
    EXPECT_EQ(Heard(icon), std::pair(QAccessible::Button, openProfile));
    EXPECT_EQ(Heard(photo), std::pair(QAccessible::Button, openProfile));
    text->setProperty("text", "Play later");
    EXPECT_EQ(Heard(text).second, "Play later");
    auto* later = Load<Button>("TextButton { width: 200; height: 60; text: 'Made while it listens' }");
    DrawOnce();
    EXPECT_EQ(Heard(later), std::pair(QAccessible::Button, QString("Made while it listens")));
    QAccessible::setActive(false);
}

TEST_F(ButtonsTest, ARoundButtonTakesATouchWithinItsReach) {
    // The drawn button is 40 wide; a touch 35 from its middle reaches it only where its reach is widened to 100.
    for (const double reach : {0.0, 100.0}) {
        auto* button = Load<Button>(
            QString("IconButton { anchors.centerIn: parent; size: 40; icon: 'icons/close'; touchWidth: %1 }")
                .arg(reach));
        DrawOnce();
        int clicks = 0;
        button->OnClick.AddListener(this, [&clicks] { ++clicks; });
        TapAt({35, 0});
        TapAt({0, 35});
        EXPECT_EQ(clicks, reach > 0 ? 1 : 0) << "reach " << reach;
        TapAt({0, 0});
        EXPECT_EQ(clicks, reach > 0 ? 2 : 1) << "reach " << reach;
    }
}

}  // namespace
}  // namespace tessel
