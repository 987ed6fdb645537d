/*
 * Plays WAV clips by timing them on the clock: a clip's length comes from its file, and a voice
 * schedules its own end from it. Play makes a voice and starts it now or after a delay. Destroying
 * a voice is what silences it, so Stop, a change of clip and the source's own death all work by
 * dropping voices.
 */
#include "platform/system/AudioSource.h"

#include <QFile>
#include <QtEndian>

#include "platform/system/AudioOutput.h"
#include "platform/system/Later.h"

namespace tessel {
namespace {

// Speakers run a little behind the clock, and the end of a sound must not be cut off.
constexpr double outputLagSeconds = 0.15;

PerRun<int> lastVoiceId{0};

// Walks the chunks: the byte rate comes from "fmt ", so 352800 bytes of data at 176400 a second
// last 2 seconds. Data met before the rate is known is skipped, which also avoids a division by
// zero.
std::optional<double> WavSeconds(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(4) != "RIFF" || !file.seek(12)) return std::nullopt;
    quint32 bytesPerSecond = 0;
    for (QByteArray header = file.read(8); header.size() == 8; header = file.read(8)) {
        const qint64 size = qFromLittleEndian<quint32>(header.data() + 4);
        if (header.startsWith("data") && bytesPerSecond > 0) return double(size) / bytesPerSecond;
        if (const QByteArray format = file.peek(12); header.startsWith("fmt ") && format.size() == 12) {
            bytesPerSecond = qFromLittleEndian<quint32>(format.data() + 8);
        }
        // The format was only peeked at, so this starts at the chunk's body. Chunks are padded to
        // even length: size 7 skips 8.
        file.skip(size + size % 2);
    }
    return std::nullopt;
}

}  // namespace

AudioClip AudioClip::Load(const QString& path) {
    static PerRun<QHash<QString, AudioClip>> loaded;
    if (!loaded->contains(path)) {
        const std::optional<double> seconds = WavSeconds(path);
        loaded->insert(path, seconds ? AudioClip{path, *seconds} : AudioClip());
    }
    return loaded->value(path);
}

/// One playing. It sounds from Start until it dies.
class AudioSource::Voice : public Tracked {
public:
    Voice() = default;
    Voice(const Voice&) = delete;
    ~Voice() {
        if (isStarted) IAudioOutput::Instance().Stop(id);
    }

    /// `onEnd` is never called for a loop.
    void Start(const AudioClip& clip, float volume, bool loop, Callback onEnd) {
        isStarted = true;
        IAudioOutput::Instance().Start(id, {clip.path, volume, loop});
        if (!loop) Later::After(clip.seconds + outputLagSeconds, this, std::move(onEnd));
    }

    void SetVolume(float volume) { IAudioOutput::Instance().SetVolume(id, volume); }

private:
    const int id = ++*lastVoiceId;
    bool isStarted = false;
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(const AudioClip& value) {
    if (value == clip) return;
    Stop();
    clip = value;
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    if (voice) voice->SetVolume(volume);
}

void AudioSource::Play(double delaySeconds) {
    Stop();
    if (!clip) return;
    voice = std::make_unique<Voice>();
    if (delaySeconds > 0) {
        // The voice owns the wait, so destroying it cancels the start. Volume and loop are read
        // when the wait ends.
        Later::After(delaySeconds, voice.get(), [this] { StartVoice(); });
    } else {
        StartVoice();
    }
}

void AudioSource::StartVoice() {
    voice->Start(clip, volume, loop, [this] { Stop(); });
}

void AudioSource::Stop() {
    voice.reset();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot) return;
    // List iterators stay valid while other one-shots come and go, so each can erase itself.
    const auto added = oneShots.emplace(oneShots.end());
    added->Start(oneShot, volume * volumeScale, false, [this, added] { oneShots.erase(added); });
}

}  // namespace tessel
