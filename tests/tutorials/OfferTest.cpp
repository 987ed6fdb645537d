/*
 * Compares the whole string that TutorialOnboardPopup::BodyMarkup returns for no reward, one
 * reward and two.
 */
#include "support/SceneTest.h"
#include "tutorials/offer/TutorialOnboardPopup.h"

namespace tessel::tutorials {
namespace {

using OfferTest = SceneTest;

TEST_F(OfferTest, TheBodyListsEachRewardOnItsOwnLineInLargeType) {
    const ProductItem chips(PRODUCT_TYPES(1), 1000);
    const ProductItem more(PRODUCT_TYPES(1), 250);
    // An empty list switches to another text key and gets no size tag.
    EXPECT_EQ(TutorialOnboardPopup::BodyMarkup({}), Text("TUTORIAL.ONBOARDING.BODY"));
    EXPECT_EQ(TutorialOnboardPopup::BodyMarkup({chips}),
              Text("TUTORIAL.ONBOARDING.REWARD_TEXT") + "\n\n<size=30>" + chips.ToString() + "</size>");
    // Both rewards share one size tag, with a newline between them and none after the last.
    EXPECT_EQ(TutorialOnboardPopup::BodyMarkup({chips, more}), Text("TUTORIAL.ONBOARDING.REWARD_TEXT") +
                                                                   "\n\n<size=30>" + chips.ToString() + '\n' +
                                                                   more.ToString() + "</size>");
}

}  // namespace
}  // namespace tessel::tutorials
