#pragma once

#include <QStringList>
#include <map>

#include "platform/services/OutsideService.h"

namespace tessel {

/// Where sounds come out. A voice is one playing of one WAV file; AudioSource starts and stops each.
class IAudioOutput : public OutsideService<IAudioOutput> {
public:
    struct Voice {
        QString path;
        float volume = 1;
        bool loop = false;
    };

    static IAudioOutput& LocalProvider();
    /// Plays through the machine's speakers from now on. Without any, the app stays silent.
    static void UseSpeakers();

    virtual void Start(int voiceId, const Voice& voice) = 0;
    virtual void SetVolume(int voiceId, float volume) = 0;
    virtual void Stop(int voiceId) = 0;
};

/// The silent output, which notes what would have been heard. A clip is named like its file, as in "my_turn".
class RecordingAudioOutput : public IAudioOutput {
public:
    /// The clips that were started, oldest first.
    QStringList played;

    /// The clips that sound now.
    QStringList Playing() const;
    /// 0 when the clip does not sound.
    float VolumeOf(const QString& clip) const;

    void Start(int voiceId, const Voice& voice) override;
    void SetVolume(int voiceId, float volume) override;
    void Stop(int voiceId) override;

private:
    std::map<int, Voice> voices;
};

}  // namespace tessel
