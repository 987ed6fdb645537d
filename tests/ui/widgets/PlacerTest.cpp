/*
 * Checks how a Placer picks the spot for a floater on a crowded screen: rectangles to leave in
 * sight go in through Keep, candidates through Try, TryIfNeeded or Offer, and Best returns the
 * winner with the names of what it still covers. Two tables drive parameterised tests, one over
 * hand-made candidate places and one over a floater whose moves the placer makes itself. Single
 * tests then cover the pull of the last resting place, later rounds, the memo and the free
 * stretches of a band. Two tests read Placements, whose state outlives a single test, so they pick
 * out their floater by name.
 */
#include "platform/scene/Scene.h"
#include "ui/header/IAPBtnFeature.h"
#include "ui/layout/Placer.h"
#include "ui/widgets/WidgetTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessel {
namespace {

using Need = Placer::Need;
using testing::ElementsAre;
using testing::ElementsAreArray;

// One rectangle that the floater should leave in sight. The parameterised tests hand its fields to
// Placer::Keep, and its name is what a placement reports when the rectangle is covered.
struct KeptFixture {
    QString name;
    QRectF rect;
    // Decides which list reports a covered rectangle: Must goes to coversMust, Should to
    // coversShould. A covered Should still means that not all is in sight.
    Need need = Need::Must;
    // Left empty, the placer's own gap applies; a value replaces it for this rectangle alone. The
    // dimmed pill sets 0: it ends at y 58 and the chosen header place starts at 62, so the row's
    // gap of 8 would count those 4 units as covering it.
    std::optional<double> gap = std::nullopt;
    /// The roles of the floater's rectangles that must leave it in sight; all of them where empty.
    QStringList by = {};
    // Scales how much covering this rectangle counts against a place, so a small overlap can lose
    // to a larger one. In the row with a button's own words, 60 x 20 hidden at weight 1e7 loses to
    // 90 x 30 hidden at 1e3.
    double weight = 1;
};

// One candidate place: a main rectangle plus the further rectangles that go with it, such as a
// stalk or a fingertip, all weighed together.
struct PlaceFixture {
    // Names the place in the result. Fixture::chosen is compared with it, so it has to be unique
    // within a row for the check to tell places apart.
    QString kind;
    QRectF body;
    QList<QRectF> parts = {};
    // Names the rectangles in order, the body first and then the parts: with {"glove", "tip"} the
    // body is the glove and parts[0] the tip. KeptFixture::by refers to these names. In the row of
    // the ace, the glove at {520, 560, 110, 70} overlaps the index, yet the place is clean because
    // only "tip" counts there and the tip starts at y 600, below the index's end at 578.
    QStringList roles = {};
};

/// A screen in y-down units, what it shows, the floater's places in its order, and what the placer must choose.
struct Fixture {
    // Serves as the failure message, so a red test tells which situation broke rather than only
    // its index.
    const char* fault;
    QRectF screen;
    QList<KeptFixture> kept;
    // Order matters: of two places that are equally good the earlier wins. In the first row both
    // "home" and "foot" cover nothing, and "home" is expected.
    QList<PlaceFixture> places;
    QString chosen;
    // Names of the covered Must rectangles, compared in order as well as content. Left empty, it
    // asserts that the chosen place covers no such rectangle.
    QStringList coversMust = {};
    QStringList coversShould = {};
    double margin = 0;
    // Distance to hold from kept rectangles that set no gap of their own. Exactly the gap is
    // enough: "beside the info" ends at 278 + 414 = 692, which is 8 short of the buttons at 700,
    // and is expected to cover nothing.
    double gap = 0;
};

// Each row is a fault seen in the app, boiled down to its rectangles at the shape where it was seen.
const Fixture fixtures[] = {
    {.fault = "a notice with room at the top rests at its home",
     .screen = {0, 0, 960, 720},
     .kept = {{"title", {380, 8, 200, 40}}},
     .places = {{"home", {330, 60, 300, 50}}, {"foot", {330, 660, 300, 50}}},
     .chosen = "home"},
    {.fault = "the gift notice on a 960-wide buddy list lay over the end of the search box",
     .screen = {0, 0, 960, 720},
     .kept = {{"title", {20, 8, 300, 48}},
              {"tabs", {0, 60, 960, 50}},
              {"search box", {20, 116, 700, 44}},
              {"invite button", {740, 116, 200, 44}},
              {"first row", {0, 170, 960, 90}}},
     .places = {{"beside the title", {330, 8, 620, 48}},
                {"in the tool row", {560, 116, 380, 44}},
                {"at the foot", {180, 650, 600, 52}}},
     .chosen = "at the foot",
     .gap = 8},
    {.fault = "with its foot taken too, the gift notice says it covers the search box",
     .screen = {0, 0, 960, 720},
     .kept = {{"title", {20, 8, 300, 48}},
              {"search box", {20, 116, 700, 44}},
              {"invite button", {740, 116, 200, 44}},
              {"last row", {0, 630, 960, 90}}},
     .places = {{"in the tool row", {160, 116, 380, 44}}, {"at the foot", {180, 650, 600, 52}}},
     .chosen = "in the tool row",
     .coversMust = {"search box"}},
    {.fault =
         "a notice in a popup's header kept its gap from the dimmed bar's pill just above the popup, and lay over the "
         "popup's first line instead",
     .screen = {0, 0, 1080, 720},
     .kept = {{"dimmed pill", {400, 20, 140, 38}, Need::Must, 0},
              {"header's title", {460, 70, 160, 50}},
              {"popup's first line", {100, 150, 260, 30}}},
     .places = {{"in the header", {88, 62, 340, 72}}, {"under the header", {88, 140, 340, 72}}},
     .chosen = "in the header",
     .gap = 8},
    {.fault =
         "the news of the last round's winner rested in the middle over the account of the round, which the table's "
         "top left it no room above",
     .screen = {0, 0, 960, 720},
     .kept = {{"table's information", {-410 + 480, 8, 249, 124}},
              {"round banner", {-67 + 480, 112, 133, 50}},
              {"account's title", {300, 175, 360, 40}}},
     .places = {{"home", {291, 16, 378, 64}},
                {"beside the table's information", {327, 16, 356, 64}},
                {"below the top", {291, 170, 378, 64}}},
     .chosen = "beside the table's information",
     .gap = 7.5},
    {.fault = "the cups tip and the pot tip lay over the far seat at Okey 101",
     .screen = {0, 0, 1280, 720},
     .kept = {{"far seat", {560, 10, 160, 130}},
              {"far seat's name", {560, 140, 160, 24}},
              {"stakes", {10, 10, 300, 70}},
              {"groups' tiles", {10, 150, 1260, 160}, Need::Should}},
     .places = {{"beside the pot", {320, 20, 260, 76}},
                {"under the pot", {120, 92, 260, 76}},
                {"under the pot, narrower", {120, 92, 180, 100}}},
     .chosen = "under the pot",
     .coversShould = {"groups' tiles"},
     .gap = 6},
    {.fault = "the balance's change flash lay over the tab under its pill",
     .screen = {0, 0, 960, 720},
     .kept = {{"balance", {700, 10, 180, 40}}, {"tab", {600, 56, 200, 44}}, {"title", {20, 10, 300, 40}}},
     .places = {{"under the pill", {740, 50, 100, 28}}, {"left of the pill", {590, 16, 100, 28}}},
     .chosen = "left of the pill"},
    {.fault = "the fake okey's reminder at the right end of the lower row had no place but to its left",
     .screen = {0, 0, 1280, 720},
     .kept = {{"the tile before it", {1090, 560, 60, 80}, Need::Should},
              {"the upper row", {300, 470, 900, 80}, Need::Should},
              {"sort buttons", {1210, 560, 60, 90}}},
     .places = {{"below", {1060, 652, 200, 70}},
                {"above", {1060, 380, 200, 70}, {{1175, 450, 10, 110}}},
                {"right", {1230, 560, 200, 70}},
                {"left", {880, 560, 200, 70}}},
     .chosen = "left",
     .margin = 6},
    {.fault = "a raised reminder whose stalk crosses the round's label is no place",
     .screen = {0, 0, 1080, 720},
     .kept = {{"round label", {500, 420, 120, 30}}, {"upper row", {100, 460, 880, 80}, Need::Should}},
     .places = {{"raised over the label", {460, 300, 200, 70}, {{550, 370, 4, 170}}},
                {"raised beside it", {660, 300, 200, 70}, {{700, 370, 4, 100}}}},
     .chosen = "raised beside it",
     .coversShould = {"upper row"}},
    {.fault = "a place off the screen loses to one that covers what should stay in sight",
     .screen = {0, 0, 960, 720},
     .kept = {{"tiles", {0, 500, 960, 100}, Need::Should}},
     .places = {{"past the edge", {900, 300, 200, 70}}, {"over the tiles", {400, 520, 200, 70}}},
     .chosen = "over the tiles",
     .coversShould = {"tiles"}},
    {.fault = "a notice kept its gap to the table's information panel and the tip under it",
     .screen = {0, 0, 960, 720},
     .kept = {{"table info", {8, 8, 260, 64}}, {"scores", {8, 72, 260, 30}}, {"top buttons", {700, 8, 250, 56}}},
     .places = {{"home", {255, 12, 450, 48}}, {"beside the info", {278, 12, 414, 48}}},
     .chosen = "beside the info",
     .gap = 8},
    {.fault = "the hand's fingertip rested on the corner index of the ace of diamonds that it pointed at",
     .screen = {0, 0, 1280, 720},
     .kept = {{"the ace's index", {600, 520, 32, 58}, Need::Must, 0, {"tip"}},
              {"the next card", {640, 520, 106, 148}, Need::Must, 0, {"tip"}}},
     .places = {{"on its top left", {560, 420, 70, 110}, {{605, 525, 10, 10}}, {"glove", "tip"}},
                {"on its left edge", {520, 560, 110, 70}, {{615, 600, 10, 10}}, {"glove", "tip"}}},
     .chosen = "on its left edge"},
    {.fault = "later the hand's cuff lay under the trump's badge and its finger on the nine's index",
     .screen = {0, 0, 1280, 720},
     .kept = {{"trump's badge", {960, 420, 64, 64}, Need::Must, 0, {"glove"}},
              {"the nine's index", {900, 530, 36, 58}, Need::Must, 0, {"glove", "tip"}}},
     .places = {{"from above", {900, 400, 90, 130}, {{905, 530, 10, 10}}, {"glove", "tip"}},
                {"from the left", {760, 560, 110, 70}, {{865, 600, 10, 10}}, {"glove", "tip"}}},
     .chosen = "from the left"},
    {.fault = "a lesson bubble covered the far seat's photo where the layout row put it",
     .screen = {0, 0, 960, 720},
     .kept = {{"far seat", {400, 10, 160, 130}}, {"table's information", {10, 10, 250, 100}}},
     .places = {{"home", {330, 100, 400, 100}, {{180, 90, 140, 140}}, {"bubble", "guide"}},
                {"moved down", {330, 152, 400, 100}, {{180, 142, 140, 140}}, {"bubble", "guide"}}},
     .chosen = "moved down",
     .gap = 6},
    {.fault = "the guide may stand on my cards, which the bubble must leave whole",
     .screen = {0, 0, 960, 720},
     .kept = {{"my cards", {200, 560, 560, 160}, Need::Must, std::nullopt, {"bubble"}}},
     .places = {{"home", {300, 420, 400, 100}, {{150, 500, 140, 140}}, {"bubble", "guide"}},
                {"over my cards", {300, 600, 400, 100}, {{150, 600, 140, 140}}, {"bubble", "guide"}}},
     .chosen = "home"},
    {.fault = "a glove over the words of the button that it points at hid more than one over the words beside it",
     .screen = {0, 0, 960, 720},
     .kept = {{"its own words", {400, 300, 120, 30}, Need::Must, 0, {}, 1e7},
              {"words beside it", {540, 300, 200, 30}, Need::Must, 0, {}, 1e3}},
     .places = {{"on its own words", {440, 300, 60, 20}}, {"on the words beside it", {540, 300, 90, 30}}},
     .chosen = "on the words beside it",
     .coversMust = {"words beside it"}},
    {.fault = "where every place covers a photo, the one that covers the least of it is taken and named",
     .screen = {0, 0, 960, 720},
     .kept = {{"far seat", {400, 0, 160, 140}}, {"my seat", {400, 580, 160, 140}}},
     .places = {{"top", {300, 100, 360, 60}}, {"bottom", {300, 570, 360, 30}}},
     .chosen = "bottom",
     .coversMust = {"my seat"}},
    {.fault = "a notice over the \"Orada mısın?\" question lay across the end of its header, half on the dimmed table",
     .screen = {0, 0, 1280, 720},
     .kept = {{"the popup's title", {560, 192, 160, 40}},
              {"the popup's left side", {390, 180, 38, 64}, Need::Must, 0},
              {"the popup's right side", {852, 180, 38, 64}, Need::Must, 0},
              {"the popup's face", {390, 252, 500, 288}}},
     .places = {{"in the header, past its end", {730, 186, 300, 52}}, {"above the popup", {490, 110, 300, 52}}},
     .chosen = "above the popup",
     .gap = 8},
    {.fault = "at 3:2 a notice over an Okey result lay over the end of the result's ribbon",
     .screen = {0, 0, 1080, 720},
     .kept = {{"the result's ribbon", {240, 90, 600, 70}},
              {"the result's close button", {850, 84, 50, 50}},
              {"the result's rows", {240, 170, 600, 400}}},
     .places = {{"at the top's right", {700, 100, 370, 60}},
                {"beside the result, below the top", {912, 180, 160, 120}}},
     .chosen = "beside the result, below the top",
     .gap = 8},
    {.fault = "on a wide window the Okey 101 lesson's guide lay over the left seat's newest discard",
     .screen = {0, 0, 1600, 720},
     .kept = {{"the left seat's newest discard", {120, 300, 44, 60}},
              {"the rack", {300, 560, 1000, 160}, Need::Should}},
     .places = {{"the guide on its left", {300, 300, 460, 110}, {{150, 280, 140, 150}}, {"bubble", "guide"}},
                {"the guide on its right", {300, 300, 460, 110}, {{770, 280, 140, 150}}, {"bubble", "guide"}}},
     .chosen = "the guide on its right"},
    {.fault =
         "the glove on a bid lay over the chooser's other numbers; where every way hides one, it hides a corner of the "
         "8 rather than the 6 that the words speak of or its own 7",
     .screen = {0, 0, 1280, 720},
     .kept = {{"its own words \"7\"", {595, 310, 30, 40}, Need::Must, 0, {"glove"}, 1e7},
              {"the 6 that the words speak of", {525, 310, 30, 40}, Need::Must, 0, {"glove"}, 1e7},
              {"a choice beside it \"5\"", {455, 310, 30, 40}, Need::Must, 0, {"glove"}, 1e5},
              {"a choice beside it \"8\"", {665, 310, 30, 40}, Need::Must, 0, {"glove"}, 1e5},
              {"a choice beside it \"9\"", {735, 310, 30, 40}, Need::Must, 0, {"glove"}, 1e5}},
     .places = {{"from the left, over the 5 and the 6", {470, 330, 110, 70}, {{575, 345, 10, 10}}, {"glove", "tip"}},
                {"from the right, over the 8 and the 9", {630, 320, 130, 70}, {{600, 335, 10, 10}}, {"glove", "tip"}},
                {"from below, on the 8's corner", {628, 345, 60, 110}, {{610, 340, 10, 10}}, {"glove", "tip"}}},
     .chosen = "from below, on the 8's corner",
     .coversMust = {"a choice beside it \"8\""}},
    {.fault =
         "at 20:9 a tour's words stretched to one line across the foot, over the dock's names, where the step's width "
         "reads in a few lines in the corner beside its screen",
     .screen = {0, 0, 1600, 720},
     .kept = {{"the days and the total", {310, 200, 950, 300}},
              {"the dock's names", {340, 680, 1260, 30}, Need::Must, std::nullopt, {"bubble"}}},
     .places =
         {{"one line across the foot", {10, 660, 1560, 50}, {{1480, 560, 100, 130}}, {"bubble", "guide"}},
          {"at the step's width, in the corner", {5, 570, 330, 145}, {{385, 590, 100, 130}}, {"bubble", "guide"}}},
     .chosen = "at the step's width, in the corner"},
    {.fault =
         "the glove on the wheel's door, shoulder to shoulder with the dock's other doors, lay over a door beside it "
         "from every side of its rim",
     .screen = {0, 0, 1280, 720},
     .kept = {{"the door beside it \"Mağaza\"", {560, 630, 120, 90}, Need::Must, 0, {"glove"}},
              {"the door beside it \"Ödüller\"", {800, 630, 120, 90}, Need::Must, 0, {"glove"}},
              {"the talk strip", {0, 570, 1280, 56}, Need::Must, 0, {"glove"}}},
     .places = {{"from its left rim", {580, 650, 110, 70}, {{685, 670, 10, 10}}, {"glove", "tip"}},
                {"from its right rim", {790, 650, 110, 70}, {{785, 670, 10, 10}}, {"glove", "tip"}},
                {"from its top rim", {705, 530, 70, 110}, {{735, 628, 10, 10}}, {"glove", "tip"}},
                {"inside it, over the door itself", {700, 650, 90, 70}, {{712, 645, 10, 10}}, {"glove", "tip"}}},
     .chosen = "inside it, over the door itself"},
};

// Carries one row of the table into each run of the test below, so every row passes or fails by
// itself.
class PlacerFixtures : public testing::TestWithParam<Fixture> {};

// Feeds a row to a fresh placer and compares the winner and what it covers. Where no place is
// clear, the cheapest overlap wins: in the row with two photos, "top" hides 160 x 40 of the far
// seat and "bottom" only 160 x 20 of mine, so "bottom" is taken and "my seat" is named.
TEST_P(PlacerFixtures, ChoosesThePlaceThatLeavesTheMostInSight) {
    const Fixture& fixture = GetParam();
    Placer placer(fixture.screen, fixture.margin, fixture.gap);
    // Each field is passed on by name, so a new field in KeptFixture has no effect on the test
    // until it is added here too.
    for (const KeptFixture& kept : fixture.kept)
        placer.Keep(kept.name, kept.rect, {.need = kept.need, .gap = kept.gap, .by = kept.by, .weight = kept.weight});
    // Keeps the row's order, which settles ties between equally good places.
    for (const PlaceFixture& place : fixture.places)
        placer.Try({.body = place.body, .parts = place.parts, .kind = place.kind, .roles = place.roles});
    // Asked for only after everything kept and every candidate is in, as the answer depends on all
    // of them.
    const Placer::Placement placement = placer.Best();
    EXPECT_EQ(placement.place.kind, fixture.chosen) << fixture.fault;
    EXPECT_THAT(placement.coversMust, ElementsAreArray(fixture.coversMust)) << fixture.fault;
    EXPECT_THAT(placement.coversShould, ElementsAreArray(fixture.coversShould)) << fixture.fault;
    // Ties the summary to the two lists: it must be true exactly when both are empty, so covering
    // only a Should rectangle also makes it false.
    EXPECT_EQ(placement.KeepsAllInSight(), fixture.coversMust.isEmpty() && fixture.coversShould.isEmpty());
}

// GoogleTest names the runs by row index, as in
// Faults/PlacerFixtures.ChoosesThePlaceThatLeavesTheMostInSight/0. A row put in the middle
// renumbers those after it, which matters to a test filter that names one.
INSTANTIATE_TEST_SUITE_P(Faults, PlacerFixtures, testing::ValuesIn(fixtures));

// Keeps a floater from hopping about: the last place wins a tie against an earlier candidate, but
// loses as soon as it covers something that another place leaves in sight.
TEST(PlacerTest, StaysWhereItRestedWhileThatPlaceIsAsGoodAndMovesWhenItIsCovered) {
    const Placer::Place home{.body = {100, 20, 200, 40}, .kind = "home"};
    const Placer::Place aside{.body = {400, 20, 200, 40}, .kind = "aside"};
    // Looks once with a new placer, so nothing carries over between looks except the last place
    // passed in.
    const auto place = [&](const QRectF& popup, const std::optional<Placer::Place>& last) {
        Placer placer({0, 0, 960, 720});
        placer.Keep("popup", popup);
        placer.Try(home);
        placer.Try(aside);
        // Without this hint a tie goes to home, which is tried first. The hint only favours a
        // place that is among those tried; it doesn't add one.
        if (last) placer.Prefer(*last);
        return placer.Best().place.kind;
    };
    // A popup over home sends it aside; once the popup goes, nothing covers either: it stays aside.
    EXPECT_EQ(place({90, 10, 100, 60}, std::nullopt), "aside");
    // The same screen without a last place would give "home", so this result comes from Prefer
    // alone.
    EXPECT_EQ(place({0, 600, 10, 10}, aside), "aside");
    // Covered aside, it goes back home.
    EXPECT_EQ(place({390, 10, 100, 60}, aside), "home");
    // A last place that is no longer offered is no choice.
    EXPECT_EQ(place({0, 600, 10, 10}, Placer::Place{.body = {700, 20, 200, 40}, .kind = "gone"}), "home");
}

// TryIfNeeded takes a callback that makes further places, and runs it only if what was tried
// before covers something. That spares the work of making them on a screen where the first place
// is already clear.
TEST(PlacerTest, MakesTheDearerPlacesOnlyWhereTheCheapOnesCoverSomething) {
    // Counts the runs of the callback over both looks below, so the expected values add up: 0
    // after the first, 1 after the second.
    int made = 0;
    const auto place = [&](const QRectF& label) {
        Placer placer({0, 0, 960, 720});
        placer.Keep("label", label);
        placer.Try({.body = {100, 100, 100, 40}, .kind = "home"});
        // The callback gets the placer as an argument and adds its places through that.
        placer.TryIfNeeded([&](Placer& more) {
            ++made;
            more.Try({.body = {300, 100, 100, 40}, .kind = "raised"});
        });
        return placer.Best();
    };
    // The label lies far down at y 600, so home covers nothing and the round must not run.
    EXPECT_EQ(place({0, 600, 10, 10}).place.kind, "home");
    EXPECT_EQ(made, 0);
    // This label lies inside home's top left corner, which makes the round necessary; "raised"
    // starts at x 300, clear of it.
    const Placer::Placement raised = place({100, 100, 10, 10});
    EXPECT_EQ(raised.place.kind, "raised");
    EXPECT_EQ(made, 1);
    // Counts the places weighed for the answer: home and then the raised one.
    EXPECT_EQ(raised.weighed, 2);
}

// A tip offers each narrower wording as a floater of its own in a later round: its places are weighed in that round,
// after what the round tried before it.
TEST(PlacerTest, AFloaterOfferedInARoundIsWeighedInThatRound) {
    // Home spans x 100 to 200 and y 100 to 140, so it covers the whole label and the round has to
    // run.
    Placer placer({0, 0, 960, 720});
    placer.Keep("label", {100, 100, 10, 10});
    placer.Try({.body = {100, 100, 100, 40}, .kind = "home"});
    placer.TryIfNeeded([](Placer& more) {
        // Still covers the label from x 105 to 110, so the search can't end here and goes on to
        // the floater offered next.
        more.Try({.body = {105, 95, 20, 20}, .kind = "tried first"});
        // Its first stance is clear of the label. No moves of it are needed, which is why one
        // offer adds just one place to the count.
        more.Offer({.forms = {{.stances = {{.body = {300, 100, 60, 40}, .kind = "narrower"}}}}});
    });
    const Placer::Placement best = placer.Best();
    EXPECT_EQ(best.place.kind, "narrower");
    // Home, "tried first" and "narrower", one each. A higher count would mean that further places
    // were made for the offered floater although its first was clear.
    EXPECT_EQ(best.weighed, 3);
}

// A round may look near the best place found so far, as a floater nudges it off the sliver of what it still covers:
// the round sees the place that covers the least, not the last one offered.
TEST(PlacerTest, ARoundSeesTheLeadingPlaceAndMayMoveItClear) {
    // The three overlaps differ in size: "over the trick" hides 100 x 40, the sliver only the 10
    // units from x 90 to 100 over a height of 40, and "half over the trick" again 100 x 40. So the
    // leader is the middle one of those tried, neither the first nor the last.
    Placer placer({0, 0, 960, 720});
    placer.Keep("seat", {0, 0, 100, 100});
    placer.Keep("trick", {400, 0, 200, 200});
    placer.Try({.body = {450, 50, 100, 40}, .kind = "over the trick"});
    placer.Try({.body = {90, 50, 100, 40}, .anchor = {90, 50}, .kind = "a sliver over the seat"});
    placer.Try({.body = {300, 50, 200, 40}, .kind = "half over the trick"});
    // Lives outside the callback so that the checks after Best can tell whether the round ran and
    // what it saw.
    std::optional<Placer::Place> seen;
    placer.TryIfNeeded([&](Placer& more) {
        seen = more.Leading();
        // Moving by 12 turns the left edge from 90 to 102, past the seat's end at 100, while the
        // right edge at 202 stays well short of the trick at 400.
        if (seen) more.Try({.body = seen->body.translated(12, 0), .kind = "nudged"});
    });
    // With nothing tried there is no leader, so a round must test the result before it uses it.
    EXPECT_FALSE(Placer({0, 0, 960, 720}).Leading());
    const Placer::Placement best = placer.Best();
    // Stops the test here if the round never ran or saw no leader, because the next line reads
    // through the optional.
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->kind, "a sliver over the seat");
    EXPECT_EQ(best.place.kind, "nudged");
    EXPECT_TRUE(best.KeepsAllInSight());
}

/// A floater whose places the placer makes: a bubble 200 x 50 at home, a glove past the screen's right edge that is
/// cut to it wherever the bubble goes, a narrower wrap after it, and what the screen shows.
struct OfferCase {
    const char* what;
    QList<KeptFixture> kept;
    // The kind expected of the winner. "home" and "narrower" are given by the test's own forms;
    // the others, such as "moved", "beside" and "anywhere", are put there by the placer according
    // to how it made the place.
    QString kind;
    // The bubble expected on the 960 x 720 screen, compared exactly. Home is {400, 300, 200, 50};
    // touching a kept rectangle is allowed, so a seat that ends at x 450 gives a bubble that
    // starts at 450.
    QRectF body;
    // What the floater speaks of. The placer may stand the bubble next to one of these: above the
    // target {700, 500, 100, 100} it is centred on x 750 and ends at y 500, which gives {650, 450,
    // 200, 50}.
    QList<QRectF> targets = {};
    // How far the bubble last rested from home, not a position: (50, 0) stands for a body at {450,
    // 300, 200, 50}.
    std::optional<QPointF> last = std::nullopt;
    // Index of the expected form, 0 for the wide wrap and 1 for the narrower one. Between walls
    // that end at 405 and start at 595 there are 190 units, too few for the wide 200 but enough
    // for 160.
    int form = 0;
    /// What the floater's forms allow: how far from home, and which rounds.
    Placer::Floater::Form::Leeway leeway = {};
    // Turned off, targets are passed over: the row that does so has a target and still expects the
    // grid's place.
    bool isBesideTargets = true;
    // Turned off, the placer ends by nudging its nearest place off what that still covers. The two
    // rows with the same band and column show the difference: the grid gives x 175, the nudge
    // 179.5, which ends half a unit short of the column at 380.
    bool isOnGrid = true;
    // Distance between bubble and target. Empty, the two touch in these rows; with 20, a bubble
    // above a target at y 400 ends at 380 and so starts at 330.
    std::optional<double> besideGap = std::nullopt;
    // Looks sideways from each height on the way up or down. With a band from y 280 and a column
    // from x 380, the bubble first goes up 70 to end at 280, then left 220 to end at 380: {180,
    // 230, 200, 50}.
    bool acrossAtEachDepth = false;
};

using Leeway = Placer::Floater::Form::Leeway;
/// A seat over home's right end and a label just left of it: off the seat to the left still covers the label.
const QList<KeptFixture> seatAndLabel = {{"seat", {560, 280, 100, 100}}, {"label", {330, 300, 40, 50}}};

// Follows the order of the search, each of the first rows blocking one step more than the row
// before. The seat and label rows show how leeway changes the nearest move: up 70 is the shortest;
// across only, right by 260 beats left by 270; with the right held to 100, the 270 to the left is
// taken, as it lies within the 300 allowed. No row needs to hide anything, since the test demands
// that all stays in sight.
const OfferCase offerCases[] = {
    {.what = "nothing in the way: home", .kept = {}, .kind = "home", .body = {400, 300, 200, 50}},
    {.what = "a seat over home's left end: the nearest move along the edges, just off it",
     .kept = {{"seat", {350, 280, 100, 100}}},
     .kind = "moved",
     .body = {450, 300, 200, 50}},
    {.what = "no move along the edges leaves the band and the column: beside what it speaks of",
     .kept = {{"band", {0, 250, 960, 150}}, {"column", {380, 0, 240, 720}}},
     .kind = "beside",
     .body = {650, 450, 200, 50},
     .targets = {{700, 500, 100, 100}}},
    {.what = "nor beside it: anywhere on the grid, nearest first",
     .kept = {{"band", {0, 250, 960, 150}}, {"column", {380, 0, 240, 720}}},
     .kind = "anywhere",
     .body = {175, 200, 200, 50}},
    {.what = "where the bubble rested last, while it is as good as home",
     .kept = {{"a button far off", {650, 600, 10, 10}}},
     .kind = "moved",
     .body = {450, 300, 200, 50},
     .last = QPointF(50, 0)},
    {.what = "no place for the wide wrap: the narrower one, at home",
     .kept = {{"left wall", {0, 0, 405, 720}}, {"right wall", {595, 0, 200, 720}}},
     .kind = "narrower",
     .body = {420, 300, 160, 80},
     .form = 1},
    {.what = "any way: up off the seat and the label",
     .kept = seatAndLabel,
     .kind = "moved",
     .body = {400, 230, 200, 50}},
    {.what = "across only: off the seat to the right, the nearer move that leaves the label too",
     .kept = seatAndLabel,
     .kind = "moved",
     .body = {660, 300, 200, 50},
     .leeway = Leeway::Across()},
    {.what = "across only and no farther right than 100: past the label on the left",
     .kept = seatAndLabel,
     .kind = "moved",
     .body = {130, 300, 200, 50},
     .leeway = Leeway::Across(-300, 100)},
    {.what = "up or down only: off the seat's top rather than across",
     .kept = {{"seat", {350, 280, 100, 100}}},
     .kind = "moved",
     .body = {400, 230, 200, 50},
     .leeway = Leeway::UpOrDown()},
    {.what = "held at home, still beside what it speaks of, its own gap away, in line with its nearer end",
     .kept = {{"seat", {350, 280, 100, 100}}},
     .kind = "beside",
     .body = {490, 330, 200, 50},
     .targets = {{490, 400, 100, 100}},
     .leeway = Leeway::None(),
     .besideGap = 20},
    {.what = "beside what it speaks of at the screen's foot: as near level with it as the screen lets it",
     .kept = {{"band", {0, 250, 960, 150}}, {"column", {380, 0, 240, 720}}},
     .kind = "beside",
     .body = {110, 670, 200, 50},
     .targets = {{10, 690, 100, 30}}},
    {.what = "no place beside what it speaks of: the grid",
     .kept = {{"band", {0, 250, 960, 150}}, {"column", {380, 0, 240, 720}}},
     .kind = "anywhere",
     .body = {175, 200, 200, 50},
     .targets = {{700, 500, 100, 100}},
     .isBesideTargets = false},
    {.what = "without the grid: off what the nearest place still covers",
     .kept = {{"band", {0, 250, 960, 150}}, {"column", {380, 0, 240, 720}}},
     .kind = "nudged",
     .body = {179.5, 200, 200, 50},
     .isOnGrid = false},
    {.what = "resting in rows: up off the band, then along it off the column, before the grid",
     .kept = {{"band", {0, 280, 960, 120}}, {"column", {380, 0, 240, 720}}},
     .kind = "along a row",
     .body = {180, 230, 200, 50},
     .acrossAtEachDepth = true},
};

// Gives each offer row a test of its own, apart from the rows with hand-made places.
class PlacerOffers : public testing::TestWithParam<OfferCase> {};

// Offers one floater with two forms and checks the place that the placer made: its kind, body,
// form, offset from home and fitted glove. A row differs from the others only in what is kept and
// in what the forms allow.
TEST_P(PlacerOffers, MakesHomeTheEdgesBesideTheTargetAGridAndNarrowerFormsInThatOrder) {
    const OfferCase& row = GetParam();
    Placer placer({0, 0, 960, 720});
    // Passes name, rectangle, need and gap only. A by or weight set in an offer row wouldn't reach
    // the placer.
    for (const KeptFixture& kept : row.kept) placer.Keep(kept.name, kept.rect, kept.need, kept.gap);
    // Builds a bubble with its glove 340 to the right of it. At home the bubble ends at 600, so
    // the glove spans 940 to 1020 and only the 20 units up to the screen's edge can remain.
    const auto stance = [](const QRectF& body, int form, const QString& kind) {
        return Placer::Place{.body = body,
                             .parts = {QRectF(body.right() + 340, body.top(), 80, 40)},
                             .form = form,
                             .kind = kind,
                             .roles = {"bubble", "glove"}};
    };
    // Has to equal the placer's own screen above, as the expected glove is cut with it.
    const QRectF screen(0, 0, 960, 720);
    const auto cut = [screen](const QRectF& glove) { return glove.intersected(screen); };
    // Wraps one stance as a form. The entry 0 in fitted picks the glove, the first of the parts,
    // and fit is applied to it wherever the bubble goes; the bubble itself isn't cut.
    const auto form = [&](const QRectF& body, int number, const QString& kind) {
        return Placer::Floater::Form{.stances = {stance(body, number, kind)},
                                     .fitted = {0},
                                     .fit = cut,
                                     .leeway = row.leeway,
                                     .isBesideTargets = row.isBesideTargets,
                                     .isOnGrid = row.isOnGrid};
    };
    // The wide wrap comes first, so the narrower one is reached only when the wide one finds no
    // clear place by any of the ways it is allowed.
    Placer::Floater floater{.forms = {form({400, 300, 200, 50}, 0, "home"), form({420, 300, 160, 80}, 1, "narrower")},
                            .targets = row.targets,
                            .besideGap = row.besideGap,
                            .acrossAtEachDepth = row.acrossAtEachDepth};
    if (row.last) {
        // Has the same size, form and roles as home and differs only by the offset, so that it can
        // match a place the placer makes itself.
        Placer::Place last = stance(QRectF(400, 300, 200, 50).translated(*row.last), 0, "moved");
        // The anchor holds the offset from the form's home and has to agree with the translated
        // body.
        last.anchor = *row.last;
        floater.last = last;
    }
    placer.Offer(floater);
    const Placer::Placement best = placer.Best();
    EXPECT_EQ(best.place.kind, row.kind) << row.what;
    EXPECT_EQ(best.place.body, row.body) << row.what;
    EXPECT_EQ(best.place.form, row.form) << row.what;
    // Each form measures its anchor from its own home, so the narrower wrap at (420, 300) has an
    // anchor of (0, 0), not (20, 0).
    EXPECT_EQ(best.place.anchor, row.body.topLeft() - (row.form == 0 ? QPointF(400, 300) : QPointF(420, 300)))
        << row.what;
    // The glove goes with the bubble and is cut to the screen there.
    EXPECT_EQ(best.place.parts.value(0), cut(QRectF(row.body.right() + 340, row.body.top(), 80, 40))) << row.what;
    // Applies to every row, so a row whose best place still hides something doesn't fit this
    // table. The covered names are added to the message to show what got in the way.
    EXPECT_TRUE(best.KeepsAllInSight()) << row.what << ": " << best.coversMust.join(", ").toStdString();
}

// Runs are numbered by position in the table, as with the fixtures above.
INSTANTIATE_TEST_SUITE_P(Rows, PlacerOffers, testing::ValuesIn(offerCases));

// The hand that points at a card while the words speak of it is weighed with them: the words go where the hand still
// has a way to the card that leaves the faces in sight, rather than the hand going where it hides a face.
TEST(PlacerTest, WeighsTheHandThatPointsWithTheWordsAsOnePlace) {
    // Places the words once alone and once with the hand, on the same screen, so the difference
    // comes from the companion only.
    const auto place = [](bool withTheHand) {
        Placer placer({0, 0, 960, 720});
        // Counts against the hand only; the words could lie over the face without being charged
        // for it.
        placer.Keep("a face", {520, 400, 100, 100}, {.by = {"hand"}});
        Placer::Floater floater{
            .forms = {{.stances = {{.body = {450, 300, 200, 50}, .kind = "home", .roles = {"bubble"}}}}}};
        // Clear of the face, which starts at y 400 while the hand ends at 390, but it overlaps the
        // words at home from x 610 to 650 and y 330 to 350.
        const Placer::Place fromAbove{.body = {610, 330, 60, 60}, .roles = {"hand"}};
        // Lies wholly inside the face, so it is a poor way wherever the words stand.
        const Placer::Place fromTheLeft{.body = {530, 420, 60, 60}, .roles = {"hand"}};
        // Gives the hand's possible ways and the role that it must not lie over. One of the ways
        // is weighed with each place of the words.
        if (withTheHand) floater.companion = {{fromAbove, fromTheLeft}, {"bubble"}};
        placer.Offer(floater);
        return placer.Best();
    };
    // Alone, the words stay home; the hand would then come from the left, over the face.
    EXPECT_EQ(place(false).place.body, QRectF(450, 300, 200, 50));
    const Placer::Placement together = place(true);
    EXPECT_EQ(together.place.kind, "moved");
    // Up by 20: the words then end at y 330, just where the hand from above begins.
    EXPECT_EQ(together.place.body, QRectF(450, 280, 200, 50));
    // The chosen way of the hand comes back as a part of the place, with its role after the
    // bubble's, so the caller gets both from one answer.
    EXPECT_THAT(together.place.parts, ElementsAre(QRectF(610, 330, 60, 60)));
    EXPECT_THAT(together.place.roles, ElementsAre("bubble", "hand"));
    EXPECT_TRUE(together.KeepsAllInSight());
}

// A floater that looks again and again, as a notice four times a second, weighs only when something under it moved:
// a look at the same screen takes the last look's place without making or weighing a place, and one where what it
// leaves in sight moved, or where the caller adds a round of its own, weighs anew.
TEST(PlacerTest, ALookThatWeighsAsTheLastTakesItsPlaceAndOneWhereSomethingMovedWeighsAnew) {
    // Holds the last look's result between calls. It has to outlive the placers, since each look
    // builds a new one.
    Placer::Memo memo;
    // Stands in for the work done: it grows only when places are made and fitted, so an unchanged
    // count proves that the memo answered.
    int fitted = 0;
    const auto look = [&](const QRectF& seat, bool withARoundOfItsOwn) {
        Placer placer({0, 0, 960, 720});
        placer.Keep("seat", seat);
        // A stalk fitted to wherever the bubble goes: it is fitted only where places are weighed.
        placer.Offer(
            {.forms = {{.stances = {{.body = {100, 100, 200, 50}, .parts = {{190, 150, 4, 20}}, .kind = "home"}},
                        .fitted = {0},
                        .fit = [&fitted](const QRectF& moved) {
                            ++fitted;
                            return moved;
                        }}}});
        // An empty round adds no place at all, yet its presence is enough to make the look weigh
        // anew.
        if (withARoundOfItsOwn) placer.TryIfNeeded([](Placer&) {});
        return placer.Best(memo).place.body;
    };
    const QRectF home(100, 100, 200, 50);
    EXPECT_EQ(look({600, 100, 100, 100}, false), home);
    // Later checks compare with this count rather than a fixed number, so they don't depend on how
    // many places one look weighs.
    const int firstLook = fitted;
    EXPECT_GT(firstLook, 0);
    EXPECT_EQ(look({600, 100, 100, 100}, false), home);
    EXPECT_EQ(fitted, firstLook);
    // The seat comes under home: it moves off it, and stays there while the seat stays.
    const QRectF moved = look({150, 90, 100, 100}, false);
    EXPECT_NE(moved, home);
    EXPECT_GT(fitted, firstLook);
    const int secondLook = fitted;
    EXPECT_EQ(look({150, 90, 100, 100}, false), moved);
    EXPECT_EQ(fitted, secondLook);
    // The place is the same as before, but the next check shows that it was found again rather
    // than remembered.
    EXPECT_EQ(look({150, 90, 100, 100}, true), moved);
    EXPECT_GT(fitted, secondLook);
}

// FreeLeftAlong takes the band, the floater's width, the left edge it would like, and the lowest
// and highest left edge allowed. It returns the nearest left edge that keeps clear, or nothing if
// none fits.
TEST(PlacerTest, FindsTheFreeStretchOfABandNearestWhereTheFloaterWouldStand) {
    Placer placer({0, 0, 960, 720}, 0, 8);
    placer.Keep("title", {20, 8, 300, 48});
    placer.Keep("close", {900, 8, 48, 48});
    // Starts at y 100, and even with the gap of 8 only at 92, while the band ends at 56. It must
    // not cut the band.
    placer.Keep("below the band", {400, 100, 100, 40});
    const QRectF band(0, 8, 960, 48);
    // Centred it would cover the title's end: it moves right of it, not into the close button.
    EXPECT_EQ(placer.FreeLeftAlong(band, 300, 250, 0, 960), 328);
    // From 500 to 800 nothing is in the way, as the button with its gap begins at 892, so the wish
    // is met unchanged.
    EXPECT_EQ(placer.FreeLeftAlong(band, 300, 500, 0, 960), 500);
    // Between title and button, 328 to 892 leaves 564, too little for 600; the 12 units left of
    // the title are no help either.
    EXPECT_EQ(placer.FreeLeftAlong(band, 600, 328, 0, 960), std::nullopt);
    // Kept within the range that its tail allows.
    EXPECT_EQ(placer.FreeLeftAlong(band, 300, 600, 0, 540), 540);
    // The limits bound the left edge. Here the lower one wins over the wish of 100, and 400 to 700
    // is free.
    EXPECT_EQ(placer.FreeLeftAlong(band, 300, 100, 400, 960), 400);
}

// FreeStretches lists the open spans of a band as start and end, whatever their length, so a
// caller still has to check that its floater fits: the last span here is only 12 wide.
TEST(PlacerTest, FindsStretchesOverWhatOnlyShouldStayInSightWhenAskedFor) {
    Placer placer({0, 0, 960, 720}, 0, 8);
    placer.Keep("title", {20, 8, 300, 48});
    // Cuts the band at its own edges, 500 and 600, whereas the title takes the gap of 8 on both
    // sides and blocks 12 to 328.
    placer.Keep("tiles", {500, 20, 100, 20}, Need::Should);
    const QRectF band(0, 8, 960, 48);
    using Stretch = std::pair<double, double>;
    // Nearest where the floater would stand first; the tiles cut the band only where all must stay in sight.
    EXPECT_THAT(placer.FreeStretches(band, 400), ElementsAre(Stretch{328, 500}, Stretch{600, 960}, Stretch{0, 12}));
    // The final true leaves only Must rectangles to cut the band, so the two spans around the
    // tiles join into one from 328 to 960.
    EXPECT_THAT(placer.FreeStretches(band, 400, std::nullopt, true), ElementsAre(Stretch{328, 960}, Stretch{0, 12}));
}

// Record stores a placement as it was found; Watch stores a function that is asked on each
// ShownNow, so it follows a floater that moves later. Under one name only the watched reading
// shows up.
TEST(PlacerTest, AWatchedFloaterIsReadWhenAskedForAndTakesTheRecordedOnesName) {
    // Offers a single place, so Best has to return it even when it covers the title. That makes it
    // a way to measure what a given rectangle covers.
    const auto placed = [](const QRectF& body, const QRectF& title) {
        Placer placer({0, 0, 960, 720});
        placer.Keep("title", title);
        placer.Try({.body = body});
        return placer.Best();
    };
    Placements::Record("a watched tip", placed({0, 0, 10, 10}, {500, 500, 10, 10}), [] { return true; });
    // The reader below holds this and isShown by reference, so changing them later changes what
    // the next ShownNow reports.
    QRectF drawn(0, 0, 10, 10);
    bool isShown = true;
    Placements::Watch("a watched tip", [&]() -> std::optional<Placer::Placement> {
        // An empty result means that the floater isn't on screen now, and ShownNow then leaves it
        // out.
        if (!isShown) return std::nullopt;
        return placed(drawn, {100, 100, 50, 20});
    });
    // Adds the word "nothing" for a floater that is shown and covers nothing, so that this differs
    // from an empty list, which means that it isn't shown. Two entries under the name would give
    // two words and fail the first check.
    const auto coversOf = [] {
        QStringList covers;
        for (const auto& [floater, placement] : Placements::ShownNow()) {
            if (floater == "a watched tip")
                covers += placement.coversMust.isEmpty() ? QStringList{"nothing"} : placement.coversMust;
        }
        return covers;
    };
    EXPECT_THAT(coversOf(), ElementsAre("nothing"));
    // Moved onto the title after it found its place, it is seen there.
    drawn.moveTo(110, 105);
    EXPECT_THAT(coversOf(), ElementsAre("title"));
    isShown = false;
    EXPECT_TRUE(coversOf().isEmpty());
    // Replaces the reader with an empty function before the test ends. The reader refers to local
    // variables here, and the next ShownNow would otherwise read them after they are gone.
    Placements::Watch("a watched tip", {});
}

// Runs the placing through real widgets in a loaded scene instead of bare rectangles.
class FloatersTest : public WidgetTest {};

// The words span x 420 to 740 and y 60 to 90: they lie below Chips at x 500 and end short of Money
// at 760. So one flash can hang under its pill and the other has to go beside it.
TEST_F(FloatersTest, ABalancesFlashHangsUnderItsPillUnlessThatCoversWhatThePageShows) {
    // The page's words start right under the bar at the chips, and leave room under the other balance.
    Load(R"(SceneNode { anchors.fill: parent
        IAPBtnFeaturePrefab { objectName: "Chips"; x: 500; y: 10 }
        IAPBtnFeaturePrefab { objectName: "Money"; x: 760; y: 10 }
        BodyText { x: 420; y: 60; width: 320; height: 30; text: "Words right under the bar" }
    })");
    // Raises the balance from its current value so that there is a change to show, then lets 0.2
    // seconds pass and finds the flash inside that widget. The search starts at the widget because
    // both balances use the same name for it.
    const auto flashOf = [&](const QString& balance) {
        auto* feature = Named<IAPBtnFeature>(balance);
        feature->UpdateUserAmount(feature->CurrentBalance() + 250000, true);
        Advance(0.2);
        return Scene::FindByName(feature, "BalanceFlash");
    };
    const QQuickItem* money = flashOf("Money");
    // Positions are relative to the flash's parent. Centred under it, the two middles agree within
    // 1 unit, and the top lies no higher than 1 unit above the parent's lower edge.
    EXPECT_NEAR(money->x() + money->width() / 2, money->parentItem()->width() / 2, 1);
    EXPECT_GE(money->y(), money->parentItem()->height() - 1);
    const QQuickItem* chips = flashOf("Chips");
    // A right end below 0 puts the flash wholly left of its parent, and a top above the parent's
    // lower edge rules out that it hangs underneath.
    EXPECT_LT(chips->x() + chips->width(), 0);
    EXPECT_LT(chips->y(), chips->parentItem()->height());
}

TEST_F(FloatersTest, ABalancesFlashIsReadWhereItIsDrawnOverWhatThePageShowsNow) {
    // An open list's backdrop lies over the whole page, and the page's words lie well below the bar.
    Load(R"(SceneNode { anchors.fill: parent
        Dimmer { color: "transparent" }
        IAPBtnFeaturePrefab { objectName: "Money"; x: 760; y: 10 }
        BodyText { objectName: "Words"; x: 420; y: 400; width: 320; height: 30; text: "Words well below the bar" }
    })");
    // The widget's object name is also the first half of the name under which the flash is listed.
    auto* feature = Named<IAPBtnFeature>("Money");
    feature->UpdateUserAmount(feature->CurrentBalance() + 250000, true);
    Advance(0.2);
    // Reads the flash's entry anew on each call, with the same distinction as above: "nothing" for
    // shown and clear, an empty list for not shown.
    const auto coversOf = [] {
        QStringList covers;
        for (const auto& [floater, placement] : Placements::ShownNow()) {
            if (floater == "Money/BalanceFlash")
                covers += placement.coversMust.isEmpty() ? QStringList{"nothing"} : placement.coversMust;
        }
        return covers;
    };
    // The backdrop fills the page and so lies under the flash too, but it must not be counted as
    // something covered.
    EXPECT_THAT(coversOf(), ElementsAre("nothing"));
    // Words that come up under it after it found its place are named as it shows over them.
    const QQuickItem* flash = Scene::FindByName(feature, "BalanceFlash");
    QQuickItem* words = Named<QQuickItem>("Words");
    // The two items have different parents, and setPosition works in the parent's coordinates, so
    // the flash's top left corner is first mapped into those of the words' parent.
    words->setPosition(words->parentItem()->mapFromItem(flash, QPointF(0, 0)));
    // A covered text is reported by the words it shows, not by its object name "Words", so this
    // must match the text in the scene above.
    EXPECT_THAT(coversOf(), ElementsAre("Words well below the bar"));
    // Once it has faded, it covers nothing.
    Advance(3);
    EXPECT_TRUE(coversOf().isEmpty());
}

}  // namespace
}  // namespace tessel
