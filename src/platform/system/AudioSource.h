#pragma once

#include <QString>
#include <list>

#include "platform/system/Callback.h"

namespace tessel {

/// A sound file and its length. The default one is no sound.
struct AudioClip {
    QString path;
    double seconds = 0;

    /// No sound when the file is missing or is not a WAV.
    static AudioClip Load(const QString& path);

    explicit operator bool() const { return !path.isEmpty(); }
    bool operator==(const AudioClip&) const = default;
};

/// Plays one clip at a time, plus one-shots on top. It keeps time by the clock, so it acts the same without speakers.
class AudioSource {
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    const AudioClip& Clip() const { return clip; }
    /// Another clip stops the one that plays.
    void SetClip(const AudioClip& value);
    void SetLoop(bool value) { loop = value; }
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// Starts the clip from its beginning.
    void Play(double delaySeconds = 0);
    /// Also cancels a delayed start.
    void Stop();
    /// Also true while a delay runs.
    bool IsPlaying() const { return voice != nullptr; }

    /// Plays to its end, whatever else the source does.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

private:
    class Voice;

    void StartVoice();

    AudioClip clip;
    bool loop = false;
    float volume = 1;
    std::unique_ptr<Voice> voice;
    std::list<Voice> oneShots;
};

}  // namespace tessel
