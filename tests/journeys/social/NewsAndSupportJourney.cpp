/*
 * Drives the running app against a development server and checks the news feed, the urgent
 * notices, the support answers and the contact form. A test seeds or pushes entries as JSON, acts
 * on the screen through item names and visible texts, then compares what is shown with the
 * requests that the server recorded. What must exist at sign-in is seeded before SignIn; what must
 * arrive live is pushed after it. The last test calls the address check directly and needs neither
 * server nor screen.
 */
#include "devserver/Fixtures.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/ScrollView.h"
#include "platform/services/SystemBridge.h"
#include "social/news/NewsFeedMenu.h"
#include "social/support/ContactUs.h"
#include "social/support/SupportMenu.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {
namespace {

class NewsJourney : public Journey {
protected:
    // Takes one whole entry as a JSON object. The short advance lets the app handle the push
    // before the caller looks at the screen.
    void PushNews(const char* json) {
        server.Player().Push("addnewsfeed", devserver::FromJson(json));
        Advance(0.2);
    }

    void Read(const QString& shortSubject, const QString& screenshot) {
        TapText(shortSubject);
        Advance(0.4);
        ExpectChosenSubjectWhole(shortSubject);
        Screenshot("social-news-" + screenshot);
    }

    // A short screen holds fewer subjects than the strip has: the chosen one is scrolled wholly into sight.
    void ExpectChosenSubjectWhole(const QString& shortSubject) {
        QQuickItem* strip = WaitFor("Strip");
        const ScrollView* view = Require(Scene::FindInParents<ScrollView>(strip->parentItem()), "The strip's list");
        // The strip may hold other children and hidden entries, so both are passed over. The first
        // visible entry that is on decides the result; running out of children means that nothing
        // was chosen and fails the test.
        for (QQuickItem* child : strip->childItems()) {
            const auto* toggle = qobject_cast<NewsFeedToggleItem*>(child);
            if (!toggle || !toggle->isVisible() || !toggle->IsOn()) continue;
            EXPECT_EQ(toggle->shortSubject->Text(), shortSubject);
            // The entry's rectangle is moved into the list's coordinates, because its own do not
            // change when the list scrolls.
            const QRectF shown = toggle->mapRectToItem(view, toggle->boundingRect());
            EXPECT_TRUE(view->boundingRect().contains(shown))
                << shortSubject.toStdString() << " lies partly out of sight";
            return;
        }
        ADD_FAILURE() << "no subject is chosen";
    }

    /// The server answers in the language that the sign-in names: the run's own, known before the app starts.
    QString InLanguage(const QString& turkish, const QString& english) const {
        // Any value but "english" selects Turkish, and so does an unset variable.
        return qEnvironmentVariable("TESSEL_LANGUAGE", "turkish") == "english" ? english : turkish;
    }

    // The index counts from zero in the order of the drop-down's items and must lie within them.
    // The wait at the end lets the list close before the next tap.
    void Choose(const QString& dropDown, int index) {
        Tap(dropDown);
        Tap(Get<UIDropDown>(dropDown)->Items()[index].dropDownItem);
        Advance(0.5);
    }

    bool IsMarked(const QString& field) { return WaitFor(field + "/Required")->opacity() > 0; }
};

TEST_F(NewsJourney, EachKindOfEntryShowsAndIsReportedOnce) {
    SignIn();
    MenuManager::NavigateTo(Menus::NewsFeed);
    WaitForMenu(Menus::NewsFeed);
    EXPECT_TRUE(Sees("1.0.0")) << "the unread version history comes first";
    Screenshot("social-news-versions");
    Read(InLanguage("Hoş geldin", "Welcome"), "text");
    // Compares the latest report as a whole: it must carry id 101 and no other id.
    EXPECT_EQ(server.Received("readnewsfeed").back().Get<std::vector<int>>("ids"), std::vector{101});
    Read(InLanguage("Turnuva", "Tournament"), "knockout");
    EXPECT_NE(TextOf("TimeLeft"), "");
    Read(InLanguage("Bakım", "Maintenance"), "maintenance");
    EXPECT_TRUE(IsShown("Window"));

    // The hall sends its subjects in the player's language.
    const QString campaign = InLanguage("Kampanya", "Offer");
    PushNews(QString(R"({"id": 7, "didRead": false, "contentType": 1, "bundle": "../../qml/Tessel/Ui/qmldir",
                         "shortSubject": "%1", "subject": "%2"})")
                 .arg(campaign, InLanguage("Hafta sonu çip kampanyası", "A weekend of chip offers"))
                 .toUtf8()
                 .constData());
    // The maintenance entry was chosen before the push, so its window must still be showing
    // afterwards.
    EXPECT_TRUE(IsShown("Window")) << "a new entry keeps the selection";
    Read(campaign, "failed");
    EXPECT_TRUE(IsShown("Retry"));

    Reveal("Strip");
    Read(InLanguage("Fikrin", "Your view"), "rating");
    // The action is tapped three times in all: once before a star is picked and twice after the
    // opinion is typed. One report in total is expected, so neither the first tap nor the repeated
    // last one may add another.
    Tap("NewsFeed/Action");
    Tap("Star4");
    Type("Opinion", "Güzel");
    Tap("NewsFeed/Action");
    Tap("NewsFeed/Action");
    ASSERT_EQ(server.Received("news_feed_action_clicked").size(), 1u);
    EXPECT_EQ(server.Received("news_feed_action_clicked")[0].Get<SFSObject>("details"),
              (SFSObject{{"star", 4}, {"description", "Güzel"}}));

    const QString rating = InLanguage("Puanla", "Rate us");
    PushNews(QString(R"({"id": 8, "didRead": false, "contentType": 1, "bundle": "news_rate_on_store",
                         "shortSubject": "%1", "subject": "%2"})")
                 .arg(rating, InLanguage("Bizi mağazada puanla", "Rate us in the store"))
                 .toUtf8()
                 .constData());
    // The new entry comes first, above the chosen one that the strip keeps in sight: a swipe brings it down.
    const QVector2D strip = ReachablePoint(WaitFor("Strip")).value();
    Drag(strip, strip - QVector2D(0, 400));
    Advance(0.5);
    Read(rating, "store-rating");
    Tap("NewsFeed/Action");
    // The local bridge records the calls made to the system, so opening the store shows up as an
    // "OpenAddress" entry.
    EXPECT_FALSE(Local<LocalSystemBridge>().Calls().filter("OpenAddress").isEmpty());
}

TEST_F(NewsJourney, UrgentEntriesComeOneAfterAnother) {
    SignIn();
    PushNews(R"({"id": 1, "didRead": false, "place": 2, "subject": "First", "message": "<b>one</b>"})");
    // Arrives while the first box is still open. The single read report below shows that the
    // second entry waits its turn and is not counted as read until then.
    PushNews(R"({"id": 2, "didRead": false, "place": 2, "subject": "Second", "message": "two"})");
    // The tags are expected as typed: a message from the server is shown as plain text, not as
    // markup.
    EXPECT_EQ(TextOf("InfoBox/Message"), "<b>one</b>");
    EXPECT_EQ(server.Received("readnewsfeed").size(), 1u);
    Tap("InfoBox/Ok");
    WaitForText("Second");
    Tap("InfoBox/Ok");

    PushNews(R"({"id": 3, "didRead": false, "place": 1, "message": "On the bar"})");
    WaitForText("On the bar");
    server.Player().SendModeratorMessage("SFS_WORD_FILTER_WARNING");
    WaitForText(Text("SFS_WORD_FILTER_WARNING"));
}

TEST_F(NewsJourney, SupportRowsExpandAndTheFormChecksItself) {
    // An answer that the support team wrote in the player's language.
    const QString answers =
        R"({"notifications": {"announcements2": [{"id": 5, "didRead": false, "place": 3, "subject": "%1", "message": "%2"}]}})";
    // Seeded before signing in, so the answer belongs to the notifications that the sign-in
    // delivers.
    server.Seed(answers.arg(InLanguage("Çip iadesi", "Chips refunded"), InLanguage("Tamamlandı.", "Done."))
                    .toUtf8()
                    .constData());
    SignIn();
    MenuManager::NavigateTo(Menus::Support, SupportMenu::TABS::SUPPORT);
    WaitForMenu(Menus::Support);
    const QList<QQuickItem*> rows = FindAll("SupportRow");
    ASSERT_EQ(rows.size(), 2);
    for (QQuickItem* row : rows) {
        Tap(Scene::FindByName(row, "More"));
        Advance(0.5);
    }
    // Both rows were opened in turn, yet the second is taller: opening a row closes the one opened
    // before it.
    EXPECT_GT(rows[1]->height(), rows[0]->height());
    EXPECT_EQ(server.Received("readnewsfeed").size(), 1u) << "the first row was collapsed by the second";
    Screenshot("social-support-answers");

    Tap("Support/Contact");
    // Typing adds to what a field holds, as the two halves of the address below show, so the field
    // is emptied first.
    Get<InputField>("Email")->SetText({});
    Type("Email", "ISIK");
    Tap("Support/Send");
    EXPECT_TRUE(IsMarked("Email"));
    Screenshot("social-support-form");
    Type("Email", "@Posta.example");
    Choose("Type", 2);
    Type("Words", "Çipler 😢yok");
    Tap("Support/Send");
    EXPECT_TRUE(IsMarked("Subject"));
    Choose("Subject", 1);
    Tap("Support/Send");
    WaitForText(Text("CONTACT_US_POPUP_MESSAGE_SENT_ALERT"));

    ASSERT_EQ(server.Received("userfeedback").size(), 1u);
    const SFSObject feedback = server.Received("userfeedback")[0];
    EXPECT_EQ(feedback.Get<QString>("mail"), "isik@posta.example");
    // The emoji typed between the words is left out of what is sent, while the Turkish letters
    // stay.
    EXPECT_EQ(feedback.Get<QString>("message"), "Çipler yok");
    EXPECT_EQ(feedback.Get<int>("subjectInt"), 21);
}

// The whole string must be the address: surrounding spaces, a trailing line break or a display
// name with angle brackets make it invalid. Quoted local parts and bracketed IP addresses are
// accepted, doubled dots and a second @ are not.
TEST(ContactForm, TakesOnlyABareAddress) {
    for (const char* good : {"a@b", "Ay.se+1@posta.example", "\"a b\"@c.example", "a@[10.0.0.1]"})
        EXPECT_TRUE(ContactUs::IsValidEmail(good)) << good;
    for (const char* bad : {"", "a", " a@b", "a@b\n", "A <a@b>", "a..b@c", "a@b@c"})
        EXPECT_FALSE(ContactUs::IsValidEmail(bad)) << bad;
}

}  // namespace
}  // namespace tessel::social
