/*
 * Checks the order in which queued toasts are shown, how waiting ones are merged or withdrawn, and
 * how a notice hides itself. Toasts are added through static calls to a queue that shows one at a
 * time in the loaded bar, and each toast reports its end through a callback that the fixture
 * writes down.
 */
#include "app/toasts/InGameNotification.h"
#include "support/SceneTest.h"

namespace tessel {
namespace {

using testing::ElementsAre;

class Toasts : public SceneTest {
protected:
    Toasts() {
        Load(R"(InGameNotification {
            infoNotificationController: bar
            InfoNotificationControllerPrefab { id: bar; objectName: "toast" }
        })");
    }

    void Add(const QString& text, const QString& id = {}, int priority = 1) {
        InGameNotification::Args toast(text, id);
        toast.priority = priority;
        toast.onShowComplete = [this, text] {
            finished.append(text);
            // The text is recorded before the error is thrown, so the list shows that the toast
            // ended and the queue must still move on to the next.
            if (text == "failing") throw Error("a callback fails");
        };
        InGameNotification::AddNotification(toast);
    }

    QStringList finished;
};

TEST_F(Toasts, GoByPriorityThenOrderAndMergeById) {
    AllowLog("a callback fails");
    Add("failing");
    Add("old", "same");
    // The two toasts of priority 2 overtake \"old\", which waits with priority 1. Its successor
    // with the same id replaces it, so \"old\" never reaches the list of finished toasts.
    Add("B", {}, 2);
    Add("C", {}, 2);
    Add("<b>new</b>", "same");
    WaitForText("<b>new</b>");
    EXPECT_THAT(finished, ElementsAre("failing", "B", "C"));
}

TEST_F(Toasts, CanBeTakenBackWhileWaitingOrShowing) {
    Add("shown", "first");
    Add("never", "second");
    Add("last");
    Advance(0.6);
    // A toast withdrawn while it waits does not report an end. The one on screen does, once it is
    // hidden, and \"last\" follows it.
    InGameNotification::RemoveNotificationByUniqeId("second");
    InGameNotification::RemoveNotificationByUniqeId("first");
    InGameNotification::HideCurrentNotification();
    Advance(0.6);
    EXPECT_EQ(TextOf("toast"), "last");
    WaitUntilGone("toast");
    EXPECT_THAT(finished, ElementsAre("shown", "last"));
}

TEST_F(Toasts, AnEarlierAutoHideAlsoEndsTheNextNotice) {
    auto* notice = Load<InfoNotificationController>("InfoNotificationControllerPrefab {}");
    notice->Show({"first"}, 3);
    Advance(1);
    // This call gives no time of its own, and the 3 seconds of the first notice run on: the second
    // is still there after 2.9 seconds and gone by 3.7.
    notice->Show({"second"});
    Advance(1.9);
    EXPECT_TRUE(Sees("second"));
    Advance(0.8);
    EXPECT_FALSE(notice->IsActiveSelf());
}

}  // namespace
}  // namespace tessel
