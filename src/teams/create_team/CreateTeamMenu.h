/*
 * Declares the team form, its logo picker and the picker's cells. The form passes the current
 * logo's id to the picker, the picker hands each cell a callback for taps, and the choice travels
 * back through PopoverHide. The form has one mode switch, the optional team it holds, and what it
 * shows, checks and sends depends on it.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "platform/scene/widgets/Slider.h"
#include "protocol/teams/TeamModel.h"
#include "ui/pictures/Photo.h"
#include "ui/popovers/BaseOfPopover.h"
#include "ui/states/UIImageGroup.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/toggles/UIToggleGroupControl.h"

namespace tessel {
// Used here by reference only, so declarations are enough and the full headers stay in the source
// file.
class CreateTeamViewModel;
class EditTeamViewModel;
class TeamConfigViewModel;
}  // namespace tessel

namespace tessel::teams {

/// One logo of the picker.
class TeamAvatarItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, avatarPhoto);
    SCENE_REF(LocalizationText, localizationText);
    /// The mark of the state.
    SCENE_REF(Picture, statusImage);
    // Each state has a sprite and a text key, which SetState looks up as a pair; a new state needs
    // both, and an entry in that lookup.
    SCENE_VALUE(QString, inUseSprite, "icons/shield");
    SCENE_VALUE(QString, selectableSprite, "icons/plus");
    SCENE_VALUE(QString, selectedSprite, "icons/check");
    SCENE_VALUE(QString, inUseLocKey, "EDIT_AVATAR.IN_USE");
    SCENE_VALUE(QString, selectableLocKey, "EDIT_AVATAR.SELECTABLE");
    SCENE_VALUE(QString, selectedLocKey, "EDIT_AVATAR.SELECTED");
    /// By State; the frame follows it.
    SCENE_STATE(int, currentState, SetCurrentState, 1);
    SCENE_REF(Button, selectButton);

public:
    // The number is stored as currentState, whose default of 1 therefore means SELECTABLE.
    // Changing the values also changes which frame is shown.
    NESTED_ENUM(State, IN_USE = 0, SELECTABLE = 1, SELECTED = 2);

    void SetData(const QString& avatarUrl, State state, int avatarId, std::function<void(int)> action);
    void SetState(State state);
    void OnSelectItem();
    int AvatarId() const { return avatarId; }

protected:
    void OnCreated() override;
    // Activation puts the cell back to selectable, so its true state has to be set afterwards.
    void OnActivated() override { SetState(State::SELECTABLE); }

private:
    int avatarId = 0;
    // Empty until SetData has run, which is why OnSelectItem tests it before the call.
    std::function<void(int)> btnAction;
};

/// The grid of logos that a team may wear. Hiding it in any way hands back the choice.
class EditAvatarMenu : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, chosenAvatar);
    SCENE_REF(RecyclingList, scrollView);
    SCENE_REF(Button, changeAvatarButton);

public:
    // The using line below is needed because this overload would otherwise hide the base class's
    // Show(), which it calls itself.
    void Show(int inUseId);
    using BaseOfPopover::Show;
    void OnChangeAvatarBtnClicked() { Hide(); }
    TeamAvatarItem::State GetState(int id) const;
    int CurrentSelectedAvatarId() const { return currentSelectedAvatarId; }

    // Carries the current choice even if the player changed nothing, so a listener may receive the
    // id it already has.
    Event<int> PopoverHide;

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnAvatarItemSelected(int id);

    // Stays fixed during one showing, while currentSelectedAvatarId follows the taps.
    int inUseAvatarId = 0;
    int currentSelectedAvatarId = 0;
};

/// Founds a team, or edits the player's own: name, description, type, level and logo.
class CreateTeamMenu : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    /// 0 chips, 1 another currency.
    SCENE_REF(UIImageGroup, exchangeIconUpdater);
    SCENE_REF(LocalizationText, headerLocalizationTxt);
    SCENE_REF(Photo, teamLogo);
    SCENE_REF(InputField, teamNameInput);
    SCENE_REF(InputField, teamDescInput);
    /// By TEAM_TYPE.
    SCENE_REF(UIToggleGroupControl, privatePublicToggle);
    /// By FooterState.
    SCENE_REF(UIUpdaterByState, footerUpdater);
    SCENE_REF(Label, reqLevelTxt);
    SCENE_REF(Slider, reqLevelSlider);
    SCENE_REF(QQuickItem, maxLevelInfoTxtGO);
    SCENE_REF(Button, saveBtn);
    SCENE_REF(Button, createTeamBtn);
    SCENE_REF(Label, createCostText);
    SCENE_REF(QQuickItem, buttonLoading);
    SCENE_REF(Button, changeAvatarButton);
    SCENE_REF(tessel::teams::EditAvatarMenu, editAvatarMenu);
    SCENE_VALUE(QColor, validTextColor);
    SCENE_VALUE(QColor, invalidTextColor);
    SCENE_REF(Label, teamNameText);
    SCENE_REF(Label, teamDescText);

public:
    // The numbers are the states of footerUpdater, so both have to change together.
    NESTED_ENUM(FooterState, READY = 0, LEVEL_BARRIER = 1);

    static constexpr int minNameLength = 3;
    static constexpr int maxNameLength = 64;
    static constexpr int maxDescriptionLength = 256;

    /// Edit mode.
    void Show(const TeamModel& team);
    /// Create mode.
    void Show() override;
    // OnHide clears the team, so a hidden menu reads as create mode whatever it was opened for.
    bool IsCreate() const { return !teamModel.has_value(); }
    bool IsFormValid() const;

    static bool IsTeamNameLengthBetweenLimits(const QString& name);
    static bool IsTeamDescriptionLengthBetweenLimits(const QString& description);

    void OnTeamNameAndDescriptionEdit(const QString& text);
    void OnChangeAvatarClicked();
    void OnCreateSaveClicked();

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    const TeamConfigViewModel& TeamConfig() const;
    void Clear();
    void ConfigureExistingValues();
    // Also starts or stops the wait for an answer, whereas ShowButtonsBusy changes only the
    // controls.
    void SetButtonLoadingState(bool isLoading);
    void ShowButtonsBusy(bool isBusy);
    /// An answer that does not come in time frees the buttons again, so that the player may try once more.
    Routine GiveUpWaiting();
    void UpdateFooter();
    void OnSliderValChanged(float value);
    void OnToggleChanged(int index);
    void OnEditAvatarPopoverClosed(int id);
    void ShowLogo(int id);
    QString GetUrlFromAvatarId(int id) const;
    bool AnyChanges() const;
    // The cast drops any fraction, but OnCreated limits the slider to whole numbers, so the level
    // shown is the level sent.
    int ChosenLevel() const { return int(reqLevelSlider->Value()); }
    void OnCreateTeamResponse(const CreateTeamViewModel& answer);
    void OnEditTeamResponse(const EditTeamViewModel& answer);

    // A copy of the team as it was when the form opened. AnyChanges compares the fields with it,
    // so it must not be updated while the player types.
    std::optional<TeamModel> teamModel;
    TEAM_TYPE currentlySelectedTeamType = TEAM_TYPE::PUBLIC;
    // An id from the team config, or 0 when a new team has no logos to choose from.
    int selectedAvatarId = 0;
    Subscriptions listening;
    // The running GiveUpWaiting. It is also stopped when no wait was ever started, as on the first
    // showing.
    RoutineHandle answerWait;
};

}  // namespace tessel::teams
