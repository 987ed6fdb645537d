/*
 * Plays voices through the speakers, or only records them where no speakers are in use. The caller
 * picks the voice id in Start and uses it again for SetVolume and Stop. Both outputs keep a table
 * from id to voice, and SetVolume passes over ids that are not in it.
 */
#include "platform/system/AudioOutput.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>

namespace tessel {
namespace {

QString ClipName(const IAudioOutput::Voice& voice) {
    return QFileInfo(voice.path).completeBaseName();
}

class Speakers : public IAudioOutput {
public:
    void Start(int voiceId, const Voice& voice) override {
        QSoundEffect& effect = FreeEffect(voice.path);
        effect.setVolume(voice.volume);
        effect.setLoopCount(voice.loop ? int(QSoundEffect::Infinite) : 1);
        effect.play();
        voices[voiceId] = &effect;
    }

    void SetVolume(int voiceId, float volume) override {
        if (QSoundEffect* effect = voices.value(voiceId)) effect->setVolume(volume);
    }

    void Stop(int voiceId) override {
        if (QSoundEffect* effect = voices.take(voiceId)) effect->stop();
    }

private:
    // Effects are kept per file, because decoding one anew would make it late.
    QSoundEffect& FreeEffect(const QString& path) {
        std::list<QSoundEffect>& ofPath = effects[path];
        for (QSoundEffect& effect : ofPath) {
            // An effect stays taken while a voice id points to it, even after its clip has ended;
            // Stop frees it. Two voices of one file at once therefore get two effects.
            if (!voices.values().contains(&effect)) return effect;
        }
        QSoundEffect& effect = ofPath.emplace_back();
        effect.setSource(path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
        return effect;
    }

    // A list, because `voices` points into it: its elements stay in place when another is added.
    std::map<QString, std::list<QSoundEffect>> effects;
    QHash<int, QSoundEffect*> voices;
};

}  // namespace

IAudioOutput& IAudioOutput::LocalProvider() {
    return Local<RecordingAudioOutput>();
}

void IAudioOutput::UseSpeakers() {
    // Without an audio device nothing is installed.
    if (!QMediaDevices::defaultAudioOutput().isNull()) Install(std::make_shared<Speakers>());
}

QStringList RecordingAudioOutput::Playing() const {
    QStringList clips;
    for (const auto& [id, voice] : voices) clips.append(ClipName(voice));
    return clips;
}

// Answers for the first voice with that clip, and 0 if none plays it.
float RecordingAudioOutput::VolumeOf(const QString& clip) const {
    for (const auto& [id, voice] : voices) {
        if (ClipName(voice) == clip) return voice.volume;
    }
    return 0;
}

void RecordingAudioOutput::Start(int voiceId, const Voice& voice) {
    // This output also serves long sessions on machines without speakers.
    constexpr int longestHistory = 5000;
    // The oldest entry goes before the new one is added, so the history never exceeds 5000.
    if (played.size() == longestHistory) played.removeFirst();
    played.append(ClipName(voice));
    voices[voiceId] = voice;
}

void RecordingAudioOutput::SetVolume(int voiceId, float volume) {
    // Without the check, operator[] would create a voice for an unknown id, and Playing would list
    // it.
    if (voices.contains(voiceId)) voices[voiceId].volume = volume;
}

void RecordingAudioOutput::Stop(int voiceId) {
    voices.erase(voiceId);
}

}  // namespace tessel
