#pragma once

#include <QMap>

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"
#include "platform/system/Event.h"
#include "platform/system/NamedEnum.h"

namespace tessel {

NAMED_ENUM(VoiceLoginState, LoggedOut = 0, LoggedIn = 1, LoggingIn = 2, LoggingOut = 3);

/// Someone in a voice channel.
struct VoiceParticipant {
    QString Account;
    QString Channel;
    bool IsSelf = false;
    bool InAudio = true;
    /// This device does not play them.
    bool LocalMute = false;
    bool SpeechDetected = false;
    Event<> OnSpeechDetected;
};

using VoiceParticipantPtr = std::shared_ptr<VoiceParticipant>;

/// The voice chat service. It calls back on the main thread; an empty error is success.
class IVoiceService : public OutsideService<IVoiceService> {
public:
    using Done = std::function<void(const QString& error)>;

    /// An account or a channel, and how the token for it is signed.
    struct Identity {
        QString issuer;
        QString name;
        QString domain;
        QString tokenKey;
        int tokenSeconds = 0;
    };

    struct Connection {
        bool audio = true;
        bool text = false;
        bool switchTransmission = true;
    };

    enum class Devices { Input, Output };

    static IVoiceService& LocalProvider();

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(int maxLoginsPerUser) = 0;
    virtual void Uninitialize() = 0;

    virtual VoiceLoginState State() const = 0;
    virtual void BeginLogin(const QString& server, const Identity& account, Done done) = 0;
    virtual void Logout() = 0;

    /// Those that are joined or being joined.
    virtual QStringList Channels() const = 0;
    virtual void BeginConnect(const Identity& channel, const Connection& connection, Done done) = 0;
    virtual void Disconnect(const QString& channel) = 0;
    virtual std::vector<VoiceParticipantPtr> Participants(const QString& channel) const = 0;

    /// Refreshes the device list first.
    virtual void AdjustVolume(Devices devices, int adjustment) = 0;
    virtual void SetInputMuted(bool isMuted) = 0;

    Event<VoiceLoginState> OnStateChanged;
    Event<VoiceParticipantPtr> OnParticipantAdded;
    Event<VoiceParticipantPtr> OnParticipantRemoved;
};

/// Keeps a roster, and no audio travels. "BeginLogin" and "BeginConnect" can be told to fail.
class LocalVoiceService : public IVoiceService, public LocalService {
public:
    /// Someone else comes into a channel that the app is in.
    VoiceParticipantPtr Admit(const QString& channel, const QString& account);
    void Dismiss(const VoiceParticipantPtr& participant);
    static void SetSpeaking(VoiceParticipant& participant, bool isSpeaking);
    bool IsInputMuted() const { return isInputMuted; }

    bool IsInitialized() const override { return isInitialized; }
    void Initialize(int maxLoginsPerUser) override { isInitialized = true; }
    void Uninitialize() override { isInitialized = false; }
    VoiceLoginState State() const override { return state; }
    void BeginLogin(const QString& server, const Identity& account, Done done) override;
    void Logout() override;
    QStringList Channels() const override { return rosters.keys(); }
    void BeginConnect(const Identity& channel, const Connection& connection, Done done) override;
    void Disconnect(const QString& channel) override;
    std::vector<VoiceParticipantPtr> Participants(const QString& channel) const override {
        return rosters.value(channel);
    }
    void AdjustVolume(Devices devices, int adjustment) override;
    void SetInputMuted(bool isMuted) override { isInputMuted = isMuted; }

private:
    void SetState(VoiceLoginState value);

    QMap<QString, std::vector<VoiceParticipantPtr>> rosters;
    QString ownAccount;
    VoiceLoginState state = VoiceLoginState::LoggedOut;
    bool isInitialized = false;
    bool isInputMuted = false;
};

}  // namespace tessel
