#pragma once

#include "app/vocabulary/Sounds.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/SingletonComponent.h"
#include "platform/system/AudioSource.h"

namespace tessel {

/// Plays the sound effects and the background music, as far as the user's settings allow.
/// The static operations do nothing while there is no game scene.
class AudioManager : public SceneNode, public SingletonComponent<AudioManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, soundVolume, 1);

public:
    /// One sound that the app plays by its id.
    struct Sound {
        SOUNDS soundName = SOUNDS::NONE;
        /// Plays on the shared source, where it overlaps others and can be neither delayed nor stopped.
        bool isOneShotSound = true;
        bool isLoop = false;
        AudioClip clip;
    };

    static void Play(SOUNDS soundName, float delay = 0);
    /// Also cancels a delayed start. One-shot sounds play on.
    static void Stop(SOUNDS soundName);
    /// For a screen that plays a sound on a source of its own, or needs its length.
    static AudioClip ClipOf(SOUNDS soundName);

    /// NONE silences the music.
    static void SetMusic(SOUNDS soundName);
    static void SetMusic(const AudioClip& audioClip);
    /// Returns to the theme's music, or else to the app's own.
    static void SetDefaultMusic();
    /// Replaces the default music and plays it. No clip ends the theme.
    static void SetThemeMusic(const AudioClip& audioClip);
    /// The music stays silent until it is next set.
    static void FadeOutMusic(float second);
    static void PauseMusic();

    void UpdateMusic();
    void SetAudioSource(AudioSource& source, bool play = true);
    /// `audioName` is a file of "assets/sounds/", without its suffix.
    void SetAudioSource(AudioSource& source, const QString& audioName, bool play = true);
    void PlayOneShootAudio(const AudioClip& audioClip, float volume = 1);
    void PlayOneShootAudio(const QString& audioName, float volume = 1);

protected:
    void OnInit() override;
    void OnStarted() override;

private:
    /// A pooled source, and the sound that it last played.
    struct Channel {
        AudioSource source;
        SOUNDS sound = SOUNDS::NONE;
    };

    const Sound* FindSound(SOUNDS soundName) const;
    Channel& FreeChannel();
    Routine FadeOut(float seconds);

    AudioSource auidoSourceOneShoot;
    AudioSource backgroundMusiAudioSource;
    AudioClip defaultAudioClip;
    std::vector<Sound> sounds;
    std::list<Channel> audioSources;
    AudioClip overrideDefault;
    RoutineHandle fadeOut;
};

}  // namespace tessel
