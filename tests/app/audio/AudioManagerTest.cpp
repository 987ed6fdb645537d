/*
 * Drives the static AudioManager against a recording output, so a test reads clip names and
 * volumes instead of hearing them. The fixture loads the component and steps once before the test
 * body, after which calls to Play, Stop, SetMusic and the fades take effect as scene time passes.
 * The on and off switches live in the shared UserAppSettings instance, and the audio has to obey
 * them even for a sound already playing.
 */
#include "app/audio/AudioManager.h"

#include "app/settings/UserAppSettings.h"
#include "platform/system/AudioOutput.h"
#include "support/SceneTest.h"

namespace tessel {
namespace {

using enum SOUNDS;
using testing::ElementsAre;

class Audio : public SceneTest {
protected:
    Audio() {
        Load("AudioManager {}");
        Step();
    }

    static void Switch(USER_APP_SETTINGS setting, bool isOn) {
        UserAppSettings::Instance().SetAppSettings(setting, isOn, false, "none");
    }

    RecordingAudioOutput& output = Local<RecordingAudioOutput>();
};

TEST_F(Audio, EverySoundHasAClip) {
    for (const SOUNDS sound : EnumValues<SOUNDS>()) {
        EXPECT_EQ(AudioManager::ClipOf(sound).seconds > 0, sound != NONE) << qPrintable(EnumName(sound));
    }
}

TEST_F(Audio, PooledSoundsWaitLoopAndStopByName) {
    AudioManager::SetMusic(NONE);
    // BUTTON_CLICK is heard at once in spite of its 9, whereas TIMER with 1.5 is missing from the
    // first check and present in the second, ten seconds later.
    AudioManager::Play(BUTTON_CLICK, 9);
    AudioManager::Play(TIMER, 1.5f);
    AudioManager::Play(KNOCKOUT_MATCHING);
    AudioManager::Play(WIN, 1);
    // Stopped during its wait of one second, the sound must not start later; the last check looks
    // through all that was ever played.
    AudioManager::Stop(WIN);
    AudioManager::Play(MY_TURN);
    EXPECT_THAT(output.Playing(), ElementsAre("button_click", "knockout_matching", "my_turn"));
    Skip(10);
    AudioManager::Stop(KNOCKOUT_MATCHING);
    EXPECT_THAT(output.Playing(), ElementsAre("timer"));
    EXPECT_FALSE(output.played.contains("win"));
}

TEST_F(Audio, TheSettingsSilenceMusicAndEffects) {
    EXPECT_FLOAT_EQ(output.VolumeOf("music"), 0.35f);
    Switch(USER_APP_SETTINGS::backgroundMusicSetting, false);
    Switch(USER_APP_SETTINGS::soundSetting, false);
    AudioManager::Play(WIN);
    AudioManager::Instance()->PlayOneShootAudio("win");
    // Music chosen while the setting is off is silent but remembered: switching the setting on
    // starts this clip, not the one that played before.
    AudioManager::SetMusic(WHEEL_AMBIENT);
    EXPECT_TRUE(output.Playing().isEmpty());
    Switch(USER_APP_SETTINGS::backgroundMusicSetting, true);
    EXPECT_THAT(output.Playing(), ElementsAre("wheel_ambient"));
}

TEST_F(Audio, NewMusicEndsAFadeAndAThemeReplacesTheDefault) {
    AudioManager::FadeOutMusic(0.42f);
    Advance(1);
    EXPECT_NEAR(output.VolumeOf("music"), 0, 0.001);

    AudioManager::SetDefaultMusic();
    // Two fades overlap here on purpose. Either one left running would pull the volume of the next
    // music below the 0.35 expected at the end.
    AudioManager::FadeOutMusic(5);
    AudioManager::FadeOutMusic(5);
    AudioManager::SetThemeMusic(AudioManager::ClipOf(WHEEL_AMBIENT));
    AudioManager::SetMusic(MG_SM_BACKGROUND);
    AudioManager::SetDefaultMusic();
    Advance(1);
    EXPECT_FLOAT_EQ(output.VolumeOf("wheel_ambient"), 0.35f);
}

}  // namespace
}  // namespace tessel
