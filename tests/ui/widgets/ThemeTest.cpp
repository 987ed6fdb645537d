/*
 * Builds theme bundles out of small files in a temporary folder, adds that folder to the
 * AssetCatalogue and applies the bundles through a ThemeController. The files are written before
 * the folder is added. The tests then check which bundles were announced, what Preferences
 * remember and which music is current.
 */
#include <QTemporaryDir>

#include "platform/system/AssetCatalogue.h"
#include "platform/system/Clock.h"
#include "platform/system/Preferences.h"
#include "protocol/settings/ClientThemeViewModel.h"
#include "ui/themes/ThemeController.h"
#include "ui/widgets/WidgetTest.h"

namespace tessel {
namespace {

class ThemeTest : public WidgetTest {
protected:
    // The path is relative to the folder, and its directories are made on the way. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void Put(const QString& path, const QByteArray& bytes) {
        QDir(folder.path()).mkpath(QFileInfo(path).path());
        QFile file(folder.filePath(path));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(bytes);
    }

    void PutSound(const QString& path) {
        QFile sound(":/assets/sounds/accept.wav");
        ASSERT_TRUE(sound.open(QFile::ReadOnly));
        Put(path, sound.readAll());
    }

    // The end date is read at the time of the call, so a test can change it between two calls.
    void Apply(const QString& bundle) { themes->ApplyTheme(std::make_shared<ClientThemeViewModel>(bundle, endDate)); }

    QTemporaryDir folder;
    ThemeController* themes = Load<ThemeController>("ThemeController {}");
    qint64 endDate = Clock::UtcMs() + 7 * 24 * 3600 * 1000;
};

TEST_F(ThemeTest, OnlyASoundBundleThatIsStillWantedIsApplied) {
    PutSound("spring/Music.wav");
    PutSound("twice/Music.wav");
    Put("twice/Music.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>");
    Put("scripted/Login.qml", "import QtQuick\nItem {}");
    AssetCatalogue::AddFolder(folder.path());
    QStringList applied;
    themes->onThemeChange.AddListener(this,
                                      [&](const ClientThemeViewModel& theme) { applied.append(theme.AppBundle()); });

    // No time passes before the next bundle is asked for, so this one is no longer wanted.
    Apply("winter");
    for (const char* bundle : {"unknown", "twice", "scripted", "spring", "spring"}) {
        Apply(bundle);
        Advance(0.2);
    }
    // Six calls give one announcement: the second "spring" in a row must not be announced again.
    EXPECT_EQ(applied, QStringList{"spring"});
    EXPECT_EQ(Preferences::GetString("theme"), QString(R"({"bundleName":"spring","endDateMs":%1})").arg(endDate));

    // An end date in the past ends the theme within the call itself: the stored choice and the
    // music are both gone without any Advance.
    endDate = 0;
    Apply("spring");
    EXPECT_FALSE(Preferences::HasKey("theme"));
    EXPECT_FALSE(themes->CurrentMusic());
}

TEST_F(ThemeTest, TheMusicFollowsTheTimeOfDay) {
    for (const char* clip : {"Night", "Day", "Evening"}) PutSound(QString("hours/%1.wav").arg(clip));
    Put("hours/MusicSelector.json", R"({"musicsByTime": [{"hour": 6, "clip": "Night"}, {"hour": 18, "clip": "Day"},
                                                        {"hour": 23, "minute": 30, "clip": "Evening"}]})");
    AssetCatalogue::AddFolder(folder.path());
    Apply("hours");
    Advance(0.2);

    // An entry's time is the last minute in which its clip plays: Night still at 6:00:30, Day from
    // 6:01. After the last entry the list starts over with Night. A missing minute counts as 0.
    const std::pair<QTime, QString> cases[] = {
        {{6, 0, 30}, "Night"}, {{6, 1, 30}, "Day"}, {{23, 30, 30}, "Evening"}, {{23, 31, 30}, "Night"}};
    for (const auto& [time, clip] : cases) {
        // Moves the clock only forwards, by less than a day. From 10:00:00 to 6:00:30 secsTo gives
        // -14370, which becomes 72030 seconds, or 20 hours and 30 seconds.
        Clock::Advance((Clock::LocalNow().time().secsTo(time) + 24 * 3600) % (24 * 3600));
        EXPECT_EQ(QFileInfo(themes->CurrentMusic().path).baseName(), clip);
    }
}

}  // namespace

}  // namespace tessel
