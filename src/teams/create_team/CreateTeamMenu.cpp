/*
 * Runs the form that founds or edits a team, together with the logo picker it opens. Showing the
 * form fills its fields from defaults or from the given team and subscribes to the server's
 * answers. The picker reports its choice through an event when it hides, and the form keeps only
 * the logo's id. Pressing the button checks the input on the device, locks the buttons, sends one
 * request and starts a wait; a failed answer or the end of the wait unlocks them, and a successful
 * answer closes the form.
 */
#include "teams/create_team/CreateTeamMenu.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/EnumerableUtils.h"
#include "app/utils/StringUtils.h"
#include "net/SFSObserver.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/teams/TeamActionResultNotifier.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamRequests.h"
#include "protocol/teams/TeamViewModel.h"
#include "store/store_menu/StoreMenu.h"
#include "teams/team_view/TeamViewMenu.h"
#include "ui/navigation/MenuManager.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::teams {

namespace {

void Toast(const QString& key) {
    InGameNotification::AddWithLocalizationUnique(key, SOUNDS::NOTIFICATION_BAR);
}

const std::vector<TeamAvatarModel>& Avatars() {
    return GameManager::Account()->TeamConfig().teamAvatars;
}

// The pointer leads into the account's own list, so use it at once rather than keep it. Null means
// that no logo has this id.
const TeamAvatarModel* FindAvatar(int id) {
    const auto found = std::ranges::find(Avatars(), id, &TeamAvatarModel::avatarId);
    return found == Avatars().end() ? nullptr : &*found;
}

}  // namespace

void TeamAvatarItem::OnCreated() {
    selectButton->OnClick.AddListener(this, &TeamAvatarItem::OnSelectItem);
}

// A cell of the recycling list may have shown another logo before, so picture, id, action and
// state are replaced together.
void TeamAvatarItem::SetData(const QString& avatarUrl, State state, int id, std::function<void(int)> action) {
    avatarPhoto->SetArgs(avatarUrl);
    avatarId = id;
    btnAction = std::move(action);
    SetState(state);
}

void TeamAvatarItem::SetState(State state) {
    const std::map<State, std::pair<QString, QString>> looks{{State::IN_USE, {inUseSprite, inUseLocKey}},
                                                             {State::SELECTABLE, {selectableSprite, selectableLocKey}},
                                                             {State::SELECTED, {selectedSprite, selectedLocKey}}};
    const auto look = looks.find(state);
    if (look == looks.end()) return Log::Error("Set avatar state doesn't exist.");
    SetCurrentState(int(state));
    statusImage->SetSprite(Sprite(look->second.first));
    localizationText->SetProperties(look->second.second);
}

void TeamAvatarItem::OnSelectItem() {
    // Taps on a logo that is in use or already selected do nothing.
    if (State(currentState) == State::SELECTABLE && btnAction) btnAction(avatarId);
}

void EditAvatarMenu::OnCreated() {
    changeAvatarButton->OnClick.AddListener(this, &EditAvatarMenu::OnChangeAvatarBtnClicked);
}

void EditAvatarMenu::Show(int inUseId) {
    // Must be stored before the menu opens, because OnShow reads it to find the starting logo.
    inUseAvatarId = inUseId;
    Show();
}

void EditAvatarMenu::OnShow() {
    const TeamAvatarModel* chosen = FindAvatar(inUseAvatarId);
    // If the given id is not in the list, the first logo becomes the choice. inUseAvatarId keeps
    // the unknown id, so that first logo is marked as selected, not as in use.
    if (!chosen && !Avatars().empty()) chosen = &Avatars().front();
    chosenAvatar->SetArgs(chosen ? chosen->avatarUrl : QString());
    currentSelectedAvatarId = chosen ? chosen->avatarId : 0;
    scrollView->Setup<TeamAvatarItem>(Avatars().size(), [this](int index, TeamAvatarItem& cell) {
        const TeamAvatarModel& avatar = Avatars()[index];
        // The cell keeps this callback and could outlive the menu, so it holds a guarded pointer
        // that turns null once the menu is destroyed.
        cell.SetData(avatar.avatarUrl, GetState(avatar.avatarId), avatar.avatarId, [menu = QPointer(this)](int id) {
            if (menu) menu->OnAvatarItemSelected(id);
        });
    });
}

void EditAvatarMenu::OnHide() {
    PopoverHide.Execute(currentSelectedAvatarId);
}

TeamAvatarItem::State EditAvatarMenu::GetState(int id) const {
    // Tested first because both ids are equal when the menu opens on a known logo, and that logo
    // should read as in use.
    if (id == inUseAvatarId) return TeamAvatarItem::State::IN_USE;
    if (id == currentSelectedAvatarId) return TeamAvatarItem::State::SELECTED;
    return TeamAvatarItem::State::SELECTABLE;
}

void EditAvatarMenu::OnAvatarItemSelected(int id) {
    const TeamAvatarModel* avatar = FindAvatar(id);
    if (!avatar) return;
    chosenAvatar->SetArgs(avatar->avatarUrl);
    currentSelectedAvatarId = id;
    // Only the cells on screen are repainted; the callback given to the list in OnShow asks
    // GetState afresh for each cell it fills.
    for (TeamAvatarItem* cell : scrollView->VisibleRows<TeamAvatarItem>()) {
        if (cell) cell->SetState(GetState(cell->AvatarId()));
    }
}

const TeamConfigViewModel& CreateTeamMenu::TeamConfig() const {
    return GameManager::Account()->TeamConfig();
}

bool CreateTeamMenu::IsTeamNameLengthBetweenLimits(const QString& name) {
    // Both limits are inclusive, so 3 and 64 pass. QString counts UTF-16 units, so many emoji
    // count as 2.
    return name.size() >= minNameLength && name.size() <= maxNameLength;
}

bool CreateTeamMenu::IsTeamDescriptionLengthBetweenLimits(const QString& description) {
    return description.size() <= maxDescriptionLength;
}

void CreateTeamMenu::OnCreated() {
    teamNameInput->OnValueChanged.AddListener(this, &CreateTeamMenu::OnTeamNameAndDescriptionEdit);
    teamDescInput->OnValueChanged.AddListener(this, &CreateTeamMenu::OnTeamNameAndDescriptionEdit);
    changeAvatarButton->OnClick.AddListener(this, &CreateTeamMenu::OnChangeAvatarClicked);
    reqLevelSlider->SetWholeNumbers(true);
}

void CreateTeamMenu::Show(const TeamModel& team) {
    // The stored team is what makes IsCreate false, so it has to be in place before OnShow runs.
    teamModel = team;
    BaseOfPopover::Show();
}

void CreateTeamMenu::Show() {
    teamModel.reset();
    BaseOfPopover::Show();
}

void CreateTeamMenu::OnShow() {
    // Comes before the branch below, since edit mode overwrites these defaults and needs the
    // slider's range set before the team's level goes in.
    Clear();
    saveBtn->SetActive(!IsCreate());
    createTeamBtn->SetActive(IsCreate());
    const ProductItem& fee = TeamConfig().teamCreateFee;
    exchangeIconUpdater->SetState(fee.ProductType() == PRODUCT_TYPES::CHIP ? 0 : 1);
    createCostText->SetText(StringUtils::ToPlainNumber(fee.Value()));
    headerLocalizationTxt->SetProperties(IsCreate() ? "CREATE_TEAM.HEADER.CREATE" : "CREATE_TEAM.HEADER.EDIT");

    // These subscriptions last for one showing. Without the Clear in OnHide, each reopening would
    // add another set and one press would be handled several times.
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnCreateTeam, this, &CreateTeamMenu::OnCreateTeamResponse);
    listening.Add(hub.OnEditTeam, this, &CreateTeamMenu::OnEditTeamResponse);
    listening.Add(reqLevelSlider->OnValueChanged, this, &CreateTeamMenu::OnSliderValChanged);
    listening.Add(saveBtn->OnClick, this, &CreateTeamMenu::OnCreateSaveClicked);
    listening.Add(createTeamBtn->OnClick, this, &CreateTeamMenu::OnCreateSaveClicked);
    listening.Add(editAvatarMenu->PopoverHide, this, &CreateTeamMenu::OnEditAvatarPopoverClosed);
    listening.Add(privatePublicToggle->OnValueChangeEvent, this, &CreateTeamMenu::OnToggleChanged);

    if (IsCreate()) {
        const auto& avatars = TeamConfig().teamAvatars;
        // An empty list has nothing to pick from; id 0 then finds no logo and ShowLogo passes an
        // empty address.
        selectedAvatarId = avatars.empty() ? 0 : EnumerableUtils::PickRandom(avatars).avatarId;
        ShowLogo(selectedAvatarId);
    } else {
        ConfigureExistingValues();
    }
    // Frees buttons that an earlier showing may have left locked and stops its wait.
    SetButtonLoadingState(false);
    UpdateFooter();
    // The texts were set without notifying, so the colours are brought up to date by hand.
    OnTeamNameAndDescriptionEdit({});
}

void CreateTeamMenu::OnHide() {
    // Goes before the picker is hidden: its PopoverHide event would otherwise reach
    // OnEditAvatarPopoverClosed while this menu is closing.
    listening.Clear();
    editAvatarMenu->Hide();
    teamModel.reset();
}

void CreateTeamMenu::Clear() {
    teamNameInput->SetTextWithoutNotify({});
    teamDescInput->SetTextWithoutNotify({});
    privatePublicToggle->SetSelectedIndex(int(TEAM_TYPE::PUBLIC));
    currentlySelectedTeamType = TEAM_TYPE::PUBLIC;
    const int ownLevel = GameManager::Account()->Level();
    // The upper end never falls below the lower one. With a minimum of 10, a player at level 25
    // gets 10 to 25, and one at level 3 gets 10 to 10.
    reqLevelSlider->SetRange(float(TeamConfig().minAvailableLevel),
                             float(std::max(ownLevel, TeamConfig().minAvailableLevel)));
    reqLevelSlider->SetValueWithoutNotify(reqLevelSlider->MinValue());
    OnSliderValChanged(reqLevelSlider->Value());
}

void CreateTeamMenu::ConfigureExistingValues() {
    selectedAvatarId = TeamConfig().GetIdFromUrl(teamModel->logoUrl);
    // Uses the team's own address instead of looking one up by id, so a logo that has left the
    // list is still passed on.
    teamLogo->SetArgs(teamModel->logoUrl);
    teamNameInput->SetTextWithoutNotify(teamModel->name);
    teamDescInput->SetTextWithoutNotify(teamModel->description);
    privatePublicToggle->SetSelectedIndex(int(teamModel->type));
    currentlySelectedTeamType = teamModel->type;
    reqLevelSlider->SetValueWithoutNotify(float(teamModel->requiredLevel));
    OnSliderValChanged(reqLevelSlider->Value());
}

void CreateTeamMenu::SetButtonLoadingState(bool isLoading) {
    ShowButtonsBusy(isLoading);
    // An earlier wait is stopped in both cases, so at most one runs and an answer that came in
    // time is not followed by the "no answer" notice.
    answerWait.Stop();
    if (isLoading) answerWait = StartCoroutine(GiveUpWaiting());
}

void CreateTeamMenu::ShowButtonsBusy(bool isBusy) {
    saveBtn->SetInteractable(!isBusy);
    createTeamBtn->SetInteractable(!isBusy);
    buttonLoading->setVisible(isBusy);
}

Routine CreateTeamMenu::GiveUpWaiting() {
    co_await WaitSeconds(UIUpdaterByState::defaultPatienceSeconds);
    // Calls ShowButtonsBusy and not SetButtonLoadingState, which would stop this very routine. The
    // request is not withdrawn: a late answer is still handled while the menu is open.
    ShowButtonsBusy(false);
    InGameNotification::AddWithLocalizationUnique("WIDGETS.NO_ANSWER");
}

void CreateTeamMenu::UpdateFooter() {
    const bool isBelow = GameManager::Account()->Level() < TeamConfig().minAvailableLevel;
    footerUpdater->SetState(isBelow ? FooterState::LEVEL_BARRIER : FooterState::READY);
}

void CreateTeamMenu::OnTeamNameAndDescriptionEdit(const QString&) {
    // An empty name keeps the normal colour, so a fresh form does not start out in the error
    // colour. OnCreateSaveClicked still refuses it.
    const bool isNameValid = IsTeamNameLengthBetweenLimits(teamNameInput->Text()) || teamNameInput->Text().isEmpty();
    teamNameText->SetColor(isNameValid ? validTextColor : invalidTextColor);
    teamDescText->SetColor(IsTeamDescriptionLengthBetweenLimits(teamDescInput->Text()) ? validTextColor
                                                                                       : invalidTextColor);
}

void CreateTeamMenu::OnSliderValChanged(float value) {
    const int level = int(value);
    reqLevelTxt->SetText(QString::number(level));
    maxLevelInfoTxtGO->setVisible(level == GameManager::Account()->Level());
}

void CreateTeamMenu::OnToggleChanged(int index) {
    // The toggle's index is cast straight to the type, so the order of the toggles must follow the
    // values of TEAM_TYPE.
    currentlySelectedTeamType = TEAM_TYPE(index);
}

void CreateTeamMenu::OnChangeAvatarClicked() {
    editAvatarMenu->Show(selectedAvatarId);
}

void CreateTeamMenu::OnEditAvatarPopoverClosed(int id) {
    selectedAvatarId = id;
    ShowLogo(id);
}

void CreateTeamMenu::ShowLogo(int id) {
    teamLogo->SetArgs(GetUrlFromAvatarId(id));
}

QString CreateTeamMenu::GetUrlFromAvatarId(int id) const {
    const TeamAvatarModel* avatar = FindAvatar(id);
    return avatar ? avatar->avatarUrl : QString();
}

bool CreateTeamMenu::IsFormValid() const {
    return IsTeamNameLengthBetweenLimits(teamNameInput->Text()) &&
           IsTeamDescriptionLengthBetweenLimits(teamDescInput->Text()) && AnyChanges();
}

bool CreateTeamMenu::AnyChanges() const {
    // Must come first: in create mode teamModel is empty and reading it below would be undefined
    // behaviour.
    if (IsCreate()) return true;
    return teamNameInput->Text() != teamModel->name || teamDescInput->Text() != teamModel->description ||
           GetUrlFromAvatarId(selectedAvatarId) != teamModel->logoUrl || currentlySelectedTeamType != teamModel->type ||
           ChosenLevel() != teamModel->requiredLevel;
}

// Stops at the first failed check, with one notice and nothing sent. The fee is tested only when
// creating: with a fee of 5000, a balance of 5000 passes, while 4999 opens the store at the tab of
// the missing currency.
void CreateTeamMenu::OnCreateSaveClicked() {
    if (IsCreate()) {
        const ProductItem& fee = TeamConfig().teamCreateFee;
        const bool isMoney = fee.ProductType() == PRODUCT_TYPES::TESSEL_MONEY;
        const auto account = GameManager::Account();
        const qint64 balance = isMoney ? account->TesselMoney() : account->Chip();
        if (balance < fee.Value()) {
            Toast("TEAM.NOTIFICATIONS.CREATE_TEAM_RESULT.INSUFFICIENT_BALANCE");
            using Tabs = store::StoreMenu::TABS;
            return store::StoreMenu::OpenStore(STORE_PATHS::CREATE_TEAM, isMoney ? Tabs::TESSEL_MONEY : Tabs::CHIP);
        }
    }
    if (!IsTeamNameLengthBetweenLimits(teamNameInput->Text())) {
        return Toast("TEAM.NOTIFICATIONS.CREATE_TEAM.NAME_OUT_OF_LIMITS");
    }
    if (!IsTeamDescriptionLengthBetweenLimits(teamDescInput->Text())) {
        return Toast("TEAM.NOTIFICATIONS.CREATE_TEAM.DESC_OUT_OF_LIMITS");
    }
    if (!AnyChanges()) return Toast("TEAM.NOTIFICATIONS.CREATE_TEAM.NO_CHANGE");

    // Locks the buttons before sending, so that a second press cannot send the request twice.
    SetButtonLoadingState(true);
    const TeamModel team(teamNameInput->Text(), teamDescInput->Text(), currentlySelectedTeamType, ChosenLevel(),
                         selectedAvatarId);
    if (IsCreate()) {
        CreateTeamRequest(team).Send();
    } else {
        EditTeamRequest(team).Send();
    }
}

void CreateTeamMenu::OnCreateTeamResponse(const CreateTeamViewModel& answer) {
    if (!TeamActionResultNotifier::NotifyUniqueExceptSuccess(answer.result)) return SetButtonLoadingState(false);
    Hide();
    // The id comes from the account, not from the answer, so the account must already hold the new
    // team when this event arrives.
    MenuManager::NavigateTo(Menus::TeamView, TeamViewMenu::Args(GameManager::Account()->Team().TeamId()));
}

void CreateTeamMenu::OnEditTeamResponse(const EditTeamViewModel& answer) {
    if (TeamActionResultNotifier::NotifyUniqueExceptSuccess(answer.result)) return Hide();
    SetButtonLoadingState(false);
}

}  // namespace tessel::teams
