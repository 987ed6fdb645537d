#pragma once

#include "app/localization/LocalizationText.h"
#include "app/timers/Timer.h"
#include "net/RoomParser.h"
#include "platform/scene/widgets/Button.h"
#include "table/screen/GameStartScoreBoardProfileItem.h"

namespace tessel {

class StartingGameViewModel;
class UserEnterExitRoomViewModel;

/// The message that the pre-game panel shows in one of its states.
class LocalizationKeyForGameStart : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The name of a member of `GameStart::UI_STATES`.
    SCENE_VALUE(QString, state);
    /// Whether "[0]" in the message is the number of seats.
    SCENE_VALUE(bool, includePlayerCountParam, false);
    SCENE_VALUE(QString, localizationKey);

    bool IncludePlayerCountParam() const { return includePlayerCountParam; }
    const QString& LocalizationKey() const { return localizationKey; }
};

/// Says what a table is waiting for, counts down to its game, and lets a private room's creator start it.
class GameStart : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, startBtn);
    SCENE_REF(QQuickItem, operationParent);
    SCENE_REF(LocalizationText, infoMessageText);
    /// One for each player id.
    SCENE_LIST(GameStartScoreBoardProfileItem, profileItems);
    /// The message of each state. While STARTING, "[0]" is the number of seconds left.
    SCENE_LIST(LocalizationKeyForGameStart, gameStartKeys);

public:
    NESTED_ENUM(UI_STATES, WAITING_PUBLIC_ROOM, ROOM_CREATOR_WAITING_TO_PLAYERS, PUBLIC_ROOM_READY, PRIVATE_ROOM_READY,
                STARTING, NOT_ROOM_CREATOR_WAITING_TO_PLAYERS);

    UI_STATES CurrentState() const { return currentState; }
    void SetCurrentState(UI_STATES value);
    bool IsUserRoomCreator() const { return currentRoomParser.IsMyRoomCreator(); }
    void OnStartBtnClicked();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ShowLineUp();
    void UpdateState();
    void UpdatePrivateRoom(int count);
    void UpdatePublicRoom(int count);
    void OnTimeElapsed(const Timer& countdown);
    void OnStartingGame(const StartingGameViewModel& e);
    void OnUserEnterRoom(const UserEnterExitRoomViewModel& e);
    void OnUserExitRoom(const UserEnterExitRoomViewModel& e);
    void OnJoinRoom();

    std::unique_ptr<Timer> timer;
    RoomParser currentRoomParser;
    UI_STATES currentState = UI_STATES::WAITING_PUBLIC_ROOM;
    Subscriptions listening;
};

}  // namespace tessel
