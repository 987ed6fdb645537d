/*
 * Checks small building blocks of the program, each in a test of its own: event dispatch, log
 * throttling, enum names, markup conversion and the isolation of text direction. The listeners of
 * the event test write into one shared list, so the order and the absence of calls can be compared
 * in one go. The log test moves the clock by hand, and its counts build on each other from step to
 * step. The direction test checks the exact characters and also where Qt puts the letters.
 */
#include <QGuiApplication>
#include <QTextLayout>

#include "platform/system/Clock.h"
#include "platform/system/Error.h"
#include "platform/system/Event.h"
#include "platform/system/Markup.h"
#include "platform/system/NamedEnum.h"
#include "support/Directions.h"
#include "support/LogLines.h"

namespace tessel {
namespace {

// FIG follows NONE and so is 0, which leaves a gap up to 1005 for the tests of unnamed values.
NAMED_ENUM(Fruit, NONE = -1, FIG, QUINCE = 1005);

// Holds the list by reference, so the list has to outlive each Ear.
struct Ear : Tracked {
    QStringList& heard;
    QString name;
    Callback then;

    void Hear(int value) {
        heard.append(name + QString::number(value));
        // Runs after the value is noted, so a listener that throws or destroys the event still
        // shows up in the list.
        if (then) then();
    }
};

TEST(Event, RunsASnapshotAndSurvivesItsListeners) {
    QStringList heard;
    auto event = std::make_unique<Event<int>>();
    Ear first{{}, heard, "a"}, removed{{}, heard, "b"}, late{{}, heard, "c"}, last{{}, heard, "d"};
    auto dead = std::make_unique<Ear>(Ear{{}, heard, "x"});
    // The second entry of the same listener must not count: "d1" is expected once.
    for (Ear* ear : {&removed, dead.get(), &last, &last}) event->AddListener(ear, &Ear::Hear);
    event->AddListenerToFirst(&first, &Ear::Hear);
    dead.reset();
    // While the first listener runs, one is removed, one is added and an Error is thrown. The
    // removed one is no longer called, the added one waits for the next run, and the last is
    // reached despite the throw.
    first.then = [&] {
        event->RemoveListener(&removed, &Ear::Hear);
        event->AddListener(&late, &Ear::Hear);
        throw Error("one listener fails");
    };
    event->Execute(1);
    EXPECT_EQ(heard, (QStringList{"a1", "d1"}));

    // Destroys the event in the middle of its own Execute; the listeners after the first must then
    // stay silent, so "a2" is all that is added.
    first.then = [&] { event.reset(); };
    event->Execute(2);
    EXPECT_EQ(heard, (QStringList{"a1", "d1", "a2"}));
}

TEST(Log, HoldsBackALineThatRepeatsAndLaterSaysHowMany) {
    LogLines log(LogLevel::Info);
    // Of 25 equal warnings 10 pass and 15 are held back. The 5 news lines in between neither count
    // towards that limit nor reset it.
    for (int time = 1; time <= 25; ++time) {
        Log::Warning("again");
        if (time % 5 == 0) Log::Info(QString("news %1").arg(time));
    }
    Clock::Advance(9.9);
    Log::Warning("again");
    const QStringList first = log.Take();
    EXPECT_EQ(first.size(), 15) << "no note while the window is open";
    EXPECT_EQ(first.count("again"), 10);
    EXPECT_EQ(first.filter("news").size(), 5);

    Clock::Advance(0.1);
    Log::Warning("again");
    // 15 held in the loop and 1 at 9.9 seconds make 16. The new line opens the next window as its
    // first.
    EXPECT_EQ(log.Take(), (QStringList{"16 more lines like the next were left out", "again"}));

    // Repeats that stop are still counted, by whatever is written after their window.
    for (int time = 1; time <= 15; ++time) Log::Warning("again");
    // One line of this window is already written, so 9 of the 15 pass and 6 are held.
    EXPECT_EQ(log.Take().count("again"), 9);
    Clock::Advance(10);
    Log::Info("news");
    // The 6 held lines come out as a note of 5 and the line itself, since no new repeat follows to
    // stand after the note.
    EXPECT_EQ(log.Take(), (QStringList{"5 more lines like the next were left out", "again", "news"}));
}

TEST(NamedEnum, ConvertsBothWaysAndRefusesStrangers) {
    EXPECT_EQ(EnumName(Fruit::FIG), "FIG");
    EXPECT_EQ(EnumName(Fruit(7)), "7");
    EXPECT_EQ(EnumFromName<Fruit>("QUINCE"), Fruit::QUINCE);
    EXPECT_EQ(EnumFromInt<Fruit>(-1), Fruit::NONE);
    // 1 lies between FIG and QUINCE, so being within the range is not enough.
    EXPECT_EQ(EnumFromInt<Fruit>(1), std::nullopt);
}

TEST(Markup, ConvertsOwnTagsAndShowsEverythingElseLiterally) {
    // In the first case the alpha digits 80 move from the end of the colour to its front, the
    // order Qt reads. Text escaped twice must look the same as text escaped once.
    const std::pair<QString, QString> cases[] = {
        {"<color=#11223380>a</color>\n>", "<font color=\"#80112233\">a</font><br>&gt;"},
        {"cut</b> <i>open", "cut <i>open</i>"},
        {"<img src=\"http://x\">&lt;", "&lt;img src=&quot;http://x&quot;&gt;&amp;lt;"},
        {"<b>" + Markup::Escape(Markup::Escape("</b><size=99>")) + "</b>", "<b>&lt;/b&gt;&lt;size=99&gt;</b>"},
        // Qt's styled text turns a literal no-break space into one where a line may break.
        {"<b>Lives:\u00a02</b>", "<b>Lives:&nbsp;2</b>"},
    };
    for (const auto& [markup, html] : cases) EXPECT_EQ(Markup{markup}.ToHtml(20).toStdString(), html.toStdString());
}

// Where the letters of `text` fall from left to right, as Qt lays the line out.
std::vector<qreal> Positions(const QString& text) {
    QTextLayout layout(text);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    // With no width set, ending the layout gives the line the whole text; positions can be asked
    // only after that.
    layout.endLayout();
    std::vector<qreal> positions;
    for (int index = 0; index < text.size(); ++index) positions.push_back(line.cursorToX(index));
    return positions;
}

TEST(Isolated, ShutsAnotherPersonsDirectionInsideIt) {
    const QString rlo(QChar(0x202E)), pdf(QChar(0x202C)), rli(QChar(0x2067)), pdi(QChar(0x2069));
    const QString fsi(QChar(0x2068));
    // In the fourth case the inner close ends both the isolate and the override opened within it,
    // so just the last override still needs its own close.
    const std::pair<QString, QString> cases[] = {
        {"Kemal Usta", fsi + "Kemal Usta" + pdi},
        {"ters" + rlo, fsi + "ters" + rlo + pdf + pdi},
        // A close of its own would close what holds it, and the override after it would reach the rest.
        {pdi + pdf + "a" + rlo, fsi + "a" + rlo + pdf + pdi},
        {rli + "b" + rlo + pdi + "c" + rlo, fsi + rli + "b" + rlo + pdi + "c" + rlo + pdf + pdi},
        {"", fsi + pdi},
    };
    for (const auto& [text, isolated] : cases) {
        EXPECT_EQ(Isolated(text), isolated) << text.toStdString();
        EXPECT_TRUE(KeepsDirectionsApart("x" + Isolated(text) + "y")) << text.toStdString();
        // Only texts with an override must fail when bare; a plain name does no harm without
        // isolation.
        EXPECT_FALSE(text.contains(rlo) && KeepsDirectionsApart("x" + text + "y")) << text.toStdString();
    }
    // Laid out by Qt, the words after it run from left to right again.
    for (const QString& hostile : {"Ali" + rlo, pdi + "Ali" + rlo}) {
        const QString line = Isolated(hostile) + ": merhaba";
        const std::vector<qreal> shown = Positions(line);
        const qsizetype start = line.indexOf("merhaba");
        for (qsizetype index = start; index + 1 < line.size(); ++index)
            EXPECT_LT(shown[index], shown[index + 1]) << index;
        const std::vector<qreal> bare = Positions(hostile + ": merhaba");
        // Past the name come a colon, a space and "m", so 3 and 4 are "e" and "r", here in reverse
        // order.
        EXPECT_GT(bare[hostile.size() + 3], bare[hostile.size() + 4]) << "the override turns the bare line around";
    }
}

TEST(Markup, LetsTheServersTextStyleOnlyItself) {
    const std::pair<QString, QString> cases[] = {
        {"<b>101</b> <i>new</i> <color=red>tables</color>",
         "<b>101</b> <i>new</i> <font color=\"#ff0000\">tables</font>"},
        {"<b>open", "<b>open</b>"},
        {"</i>x</b>", "x"},
        {"<size=300>big</size><sprite name=\"Hearts\">", "big"},
        {"a < b <img src=x>", "a &lt; b &lt;img src=x&gt;"},
    };
    for (const auto& [text, html] : cases) {
        // The brackets and the outer bold show a leak: a stray close in the server's text would
        // end the bold before the last bracket.
        const QString shown = Markup{"<b>[" + Markup::FromServer(text).text + "]</b>"}.ToHtml(20);
        EXPECT_EQ(shown.toStdString(), ("<b>[" + html + "]</b>").toStdString()) << text.toStdString();
    }
}

}  // namespace
}  // namespace tessel
