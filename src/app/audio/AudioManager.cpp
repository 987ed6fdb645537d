/*
 * Plays the app's sounds and its background music under the player's settings. OnInit loads a clip
 * for each sound, and OnStarted starts the music and subscribes to whatever can change it. Play
 * sends short interface sounds to one shared source and the others to a pool of channels that
 * grows on demand. Music has a source of its own, and changes of clip go through SetMusic, which
 * ends in UpdateMusic, where the music setting is applied.
 */
#include "app/audio/AudioManager.h"

#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "app/utils/EnumerableUtils.h"
#include "net/SFSObserver.h"
#include "platform/scene/widgets/Button.h"
#include "ui/themes/ThemeController.h"

namespace tessel {
namespace {

using enum SOUNDS;
using EnumerableUtils::Contains;

constexpr float defaultMusicVolume = 0.35f;
constexpr float fadeStepSeconds = 0.042f;

// Every other sound plays once on a pooled source, where it can be delayed and stopped.
constexpr SOUNDS oneShotSounds[] = {BUTTON_CLICK, TAB_CHANGE, SLIDER, BID_CLICK, NOTIFICATION_BAR};
// These go on until Stop is called, since their channels never finish by themselves.
constexpr SOUNDS loopSounds[] = {TIMER, KNOCKOUT_MATCHING, MG_HR_HORSES_RUNNING, MG_SM_SPIN_LOOP};

AudioClip GetAudioClip(const QString& audioName) {
    return AudioClip::Load(":/assets/sounds/" + audioName + ".wav");
}

UserAppSettings& Settings() {
    return UserAppSettings::Instance();
}

}  // namespace

void AudioManager::OnInit() {
    backgroundMusiAudioSource.SetLoop(true);
    defaultAudioClip = GetAudioClip("music");
    for (const SOUNDS soundName : EnumValues<SOUNDS>()) {
        if (soundName == NONE) continue;
        // The file is found by the enum name in lower case, so a sound named BUTTON_CLICK needs
        // button_click.wav. Renaming a value means renaming its file.
        sounds.push_back({.soundName = soundName,
                          .isOneShotSound = Contains(oneShotSounds, soundName),
                          .isLoop = Contains(loopSounds, soundName),
                          .clip = GetAudioClip(EnumName(soundName).toLower())});
    }
}

const AudioManager::Sound* AudioManager::FindSound(SOUNDS soundName) const {
    const auto found = std::ranges::find(sounds, soundName, &Sound::soundName);
    // A sound whose clip is empty counts as not found, so callers need no check of their own.
    return found == sounds.end() || !found->clip ? nullptr : &*found;
}

void AudioManager::OnStarted() {
    SetDefaultMusic();
    Settings().AddListener(USER_APP_SETTINGS::backgroundMusicSetting, this, &AudioManager::UpdateMusic);
    // The account brings the server's copy of the settings, which calls no listener.
    SFSObserver::Instance().OnSetAccount.AddListener(this, &AudioManager::UpdateMusic);
    Button::OnAnyClick().AddListener(this, [](Button* button) {
        if (button->clickSound) Play(BUTTON_CLICK);
    });
    if (ThemeController* themes = GameManager::ThemeController()) {
        // The listener hangs on the controller's own event, so the captured pointer is valid
        // whenever it is called.
        themes->onThemeChange.AddListener(this, [themes] { SetThemeMusic(themes->CurrentMusic()); });
    }
}

AudioClip AudioManager::ClipOf(SOUNDS soundName) {
    // Without a manager there is no loaded table, so the clip is read straight from the resources.
    if (!Instance()) return soundName == NONE ? AudioClip() : GetAudioClip(EnumName(soundName).toLower());
    const Sound* sound = Instance()->FindSound(soundName);
    return sound ? sound->clip : AudioClip();
}

void AudioManager::Play(SOUNDS soundName, float delay) {
    AudioManager* manager = Instance();
    if (!manager || GameManager::IsApplicationQuit() || !Settings().Sound()) return;
    const Sound* sound = manager->FindSound(soundName);
    if (!sound) return;
    // The delay is not used on this path, and Stop cannot reach the sound, because no channel
    // records it.
    if (sound->isOneShotSound) return manager->PlayOneShootAudio(sound->clip);

    Channel& channel = manager->FreeChannel();
    channel.sound = soundName;
    channel.source.SetLoop(sound->isLoop);
    channel.source.SetClip(sound->clip);
    channel.source.Play(delay);
}

AudioManager::Channel& AudioManager::FreeChannel() {
    for (Channel& channel : audioSources) {
        // A finished channel is reused, so the pool grows no larger than the number of sounds that
        // have overlapped. Play overwrites the old sound name, clip and loop flag.
        if (!channel.source.IsPlaying()) return channel;
    }
    Channel& added = audioSources.emplace_back();
    added.source.SetVolume(soundVolume);
    return added;
}

void AudioManager::Stop(SOUNDS soundName) {
    if (!Instance()) return;
    for (Channel& channel : Instance()->audioSources) {
        // One sound may be playing on several channels, so the search does not end at the first
        // match.
        if (channel.sound == soundName) channel.source.Stop();
    }
}

void AudioManager::SetMusic(SOUNDS soundName) {
    SetMusic(soundName == NONE ? AudioClip() : ClipOf(soundName));
}

void AudioManager::SetMusic(const AudioClip& audioClip) {
    AudioManager* manager = Instance();
    if (!manager) return;
    manager->backgroundMusiAudioSource.SetClip(audioClip);
    // The fade has to end before the volume is reset, or its next step would start lowering the
    // new music.
    manager->fadeOut.Stop();
    manager->backgroundMusiAudioSource.SetVolume(defaultMusicVolume);
    manager->UpdateMusic();
}

void AudioManager::SetDefaultMusic() {
    if (!Instance()) return;
    // Theme music comes before the default clip. An empty clip from the theme therefore brings the
    // default back.
    SetMusic(Instance()->overrideDefault ? Instance()->overrideDefault : Instance()->defaultAudioClip);
}

void AudioManager::SetThemeMusic(const AudioClip& audioClip) {
    if (Instance()) Instance()->overrideDefault = audioClip;
    SetDefaultMusic();
}

void AudioManager::FadeOutMusic(float second) {
    AudioManager* manager = Instance();
    if (!manager) return;
    // A second fade must not orphan the first, which would go on to mute whatever music comes next.
    manager->fadeOut.Stop();
    manager->fadeOut = manager->StartCoroutine(manager->FadeOut(second));
}

Routine AudioManager::FadeOut(float seconds) {
    // For one second this is about 23.8, so the loop runs 24 times, and from a volume of 0.35 each
    // step takes off about 0.015. The first step comes at once, before any wait.
    const float stepCount = seconds / fadeStepSeconds;
    const float startVolume = backgroundMusiAudioSource.Volume();
    for (float step = 0; step < stepCount; ++step) {
        backgroundMusiAudioSource.SetVolume(backgroundMusiAudioSource.Volume() - startVolume / stepCount);
        co_await WaitSeconds(fadeStepSeconds);
    }
}

void AudioManager::PauseMusic() {
    if (Instance()) Instance()->backgroundMusiAudioSource.Stop();
}

void AudioManager::UpdateMusic() {
    if (!Settings().BackgroundMusic()) {
        // Only the source is stopped. Its clip stays set, so switching the setting back on can
        // play it again.
        PauseMusic();
    } else if (!backgroundMusiAudioSource.IsPlaying()) {
        backgroundMusiAudioSource.Play();
    }
}

void AudioManager::SetAudioSource(AudioSource& source, bool play) {
    if (!Settings().Sound()) return;
    if (play) {
        source.Play();
    } else {
        source.Stop();
    }
}

void AudioManager::SetAudioSource(AudioSource& source, const QString& audioName, bool play) {
    if (!Settings().Sound()) return;
    source.SetClip(GetAudioClip(audioName));
    SetAudioSource(source, play);
}

void AudioManager::PlayOneShootAudio(const AudioClip& audioClip, float volume) {
    // The setting is checked here as well as in Play, because other code may call this directly.
    if (Settings().Sound()) auidoSourceOneShoot.PlayOneShot(audioClip, volume);
}

void AudioManager::PlayOneShootAudio(const QString& audioName, float volume) {
    PlayOneShootAudio(GetAudioClip(audioName), volume);
}

}  // namespace tessel
