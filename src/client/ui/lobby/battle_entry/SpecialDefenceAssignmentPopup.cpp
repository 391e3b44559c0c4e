/*
 * Lets the player start one of several special defence assignments or reroll the list, for free or
 * for gems. The popup's constructor lays out empty cards and buttons; Initialize fills the fixed
 * texts and calls Refresh, which redraws what depends on the gems held and the assignment status.
 * A reroll sends a request and on success calls Refresh again with the same status object. A start
 * button disables the start buttons of all cards and hands its assignment's id to the caller. The
 * status is held by reference, so it has to outlive the popup's handlers.
 */
#include "client/ui/lobby/battle_entry/SpecialDefenceAssignmentPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/battle_entry/ModeBadges.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"

namespace Vexel {
namespace {

using namespace ScreenKit;

constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};
// The popup builds this many cards once and reuses them; Refresh hides those without a candidate.
constexpr int CandidateCardCount = Shared::SpecialDefenceAssignmentStatusData::CANDIDATES_COUNT;

// The card comes from a shared pool and may have been used at another scale, as on the defence
// page, which sets 0.8. The scale is therefore set back to 1.
RewardItemCard& TakeCard(Widget& parent) {
    auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
    card.SetParent(&parent, Keep::Local);
    card.SetLocalScale(1);
    return card;
}

// The gems held and the price of a reroll are figures of gems; the picture says so.
void AddGemIcon(Widget& row, std::string name) {
    AddImage(row, std::move(name), {.Size = {52, 52}, .Input = false})
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>(SelectSpecialDefenceAssignmentPopup::GEM_ICON_PATH));
}

}  // namespace

// Has to run before Initialize, which writes through the pointers set here without testing them.
void SpecialDefenceAssignmentCandidate::Build() {
    SetSize({440, 760});
    Image& panel = AddPanel(*this, "Panel");
    panel.StretchOverParent();
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 14, .Padding = 20, .Horizontal = Align::Center});
    _nameBackground = &AddPanel(panel, "_nameBackground");
    _nameBackground->SetSize({400, 80});
    _nameText = &AddText(*_nameBackground, "_nameText", "", HeadingText());
    _nameText->StretchOverParent();
    _difficultyText = &AddText(panel, "_difficultyText", "", TitleText().Tinted(Colors::Gold));
    _successRequirementsText = &AddText(panel, "_successRequirementsText", "", CaptionText().Tinted(Colors::TextDim));
    _successRequirementsDescriptionText = &AddText(panel, "_successRequirementsDescriptionText", "", BodyText());
    _successRequirementsDescriptionText->SetSize({400, 120});
    _defaultRewardText = &AddText(panel, "_defaultRewardText", "", CaptionText().Tinted(Colors::TextDim));
    Widget& rewards = AddRow(panel, "_rewards");
    _defaultRewardItemCard = &TakeCard(rewards);
    _plusIcon = &AddText(rewards, "_plusIcon", "+", TitleText());
    _additionalRewardBackground = &AddColumn(rewards, "_additionalRewardBackground");
    _additionalRewardText =
        &AddText(*_additionalRewardBackground, "_additionalRewardText", "", CaptionText().Tinted(Colors::Gold));
    _additionalRewardItemCard = &TakeCard(*_additionalRewardBackground);
    _startButton = &PrimaryButton(panel, "_startButton");
    _startButton->SetWidth(360);
    // The condition is constantly true, so the dot does not depend on the player's state.
    _startButtonRedDot = &AddBadge(*_startButton, [] { return true; });
}

void SpecialDefenceAssignmentCandidate::Initialize(
    const Shared::SpecialDefenceAssignmentStaticData& specialDefenceAssignment, const OnStart& onStartButtonClick,
    const std::vector<SpecialDefenceAssignmentCandidate*>& specialDefenceAssignmentCandidates) {
    // One flag drives the whole look. With 1 or more additional coins the card shows difficulty S
    // and a second reward; with 0 it shows A, and the plus sign and second reward are hidden.
    const bool withAdditional = specialDefenceAssignment.AdditionalTemporarySpaceCoins >= 1;
    _nameBackground->SetShape(PillShape(withAdditional ? Colors::Negative : Colors::TextDim));
    _difficultyText->SetText(Localize(withAdditional ? "UI_DIFFICULTY_S" : "UI_DIFFICULTY_A"));
    _nameText->SetText(specialDefenceAssignment.Name);
    _successRequirementsText->SetText(Localize("UI_SUCCESS_REQUIREDMENTS"));
    _successRequirementsDescriptionText->SetText(specialDefenceAssignment.Description +
                                                 Localize("UI_SUCCEED_IN_SPACE_DEFENCE"));
    _defaultRewardText->SetText(Localize("UI_DEFAULT_REWARD"));
    _defaultRewardItemCard->Initialize(Shared::RewardItemType::TemporarySpaceCoin,
                                       specialDefenceAssignment.DefaultTemporarySpaceCoins);
    _plusIcon->SetActive(withAdditional);
    _additionalRewardBackground->SetActive(withAdditional);
    _additionalRewardText->SetText(Localize("UI_ADDITIONAL_REWARD"));
    // Filled even when the amount is 0; its parent is then inactive, so the card is not seen.
    _additionalRewardItemCard->Initialize(Shared::RewardItemType::TemporarySpaceCoin,
                                          specialDefenceAssignment.AdditionalTemporarySpaceCoins);
    // Cards are reused after a reroll, so the button is enabled again and its old handler dropped.
    // Without the clear, a tap would also start the assignment shown before.
    _startButton->SetInteractable(true);
    _startButton->ButtonText()->SetText(Localize("UI_MAINLOBBY_BATTLE_START_BUTTON"));
    _startButton->onClick().Clear();
    // The id, the callback and the list of cards are copied, so the handler does not depend on
    // this call's arguments.
    _startButton->onClick().Add(
        [id = specialDefenceAssignment.Id, onStartButtonClick, specialDefenceAssignmentCandidates] {
            // The cards are locked before the callback runs, so a quick tap on another card cannot
            // start a second assignment.
            for (SpecialDefenceAssignmentCandidate* candidate : specialDefenceAssignmentCandidates)
                candidate->_startButton->SetInteractable(false);
            onStartButtonClick(id);
        });
}

// Builds the fixed tree without player data. The popup is not usable until Initialize has supplied
// the root and the texts.
SelectSpecialDefenceAssignmentPopup::SelectSpecialDefenceAssignmentPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 1000);
    panel.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center});
    _titleText = &AddTitle(panel, "_titleText", "");
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText());
    _descriptionText->SetSize({920, 90});
    Widget& wallet = AddRow(panel, "_wallet");
    wallet.EditChildLayout()->Vertical = Align::Center;
    AddGemIcon(wallet, "_gemIcon");
    _gemAmountText = &AddText(wallet, "_gemAmountText", "", NumberText());
    Widget& candidates = AddRow(panel, "_candidates");
    for (int index = 0; index < CandidateCardCount; ++index) {
        auto& card = candidates.AddChild<SpecialDefenceAssignmentCandidate>(Format("_candidate{0}", index));
        // Built before it joins the list, so Refresh can initialize each card it finds there.
        card.Build();
        _specialDefenceAssignmentCandidates.push_back(&card);
    }
    Widget& buttons = AddRow(panel, "_buttons");
    _closeButton = &SecondaryButton(buttons, "_closeButton", Localize("UI_CANCEL"));
    _rerollButton = &PrimaryButton(buttons, "_rerollButton", Localize("UI_REROLL"));
    _rerollButton->SetWidth(360);
    Widget& counters = AddColumn(buttons, "_counters");
    _remainingChancesText = &AddText(counters, "_remainingChancesText", "", NumberText());
    _requiredGemBackground = &AddRow(counters, "_requiredGemBackground");
    _requiredGemBackground->EditChildLayout()->Vertical = Align::Center;
    AddGemIcon(*_requiredGemBackground, "_requiredGemIcon");
    _requiredGemAmountText = &AddText(*_requiredGemBackground, "_requiredGemAmountText", "", NumberText());
}

void SelectSpecialDefenceAssignmentPopup::Initialize(
    LobbySceneUIRoot& root, CloseRequester closeRequester,
    Shared::SpecialDefenceAssignmentStatusData& specialDefenceAssignmentStatusData, OnStart onStartButtonClick) {
    InitializeBase(std::move(closeRequester), true);
    // Set before Refresh, which reads the player's gems through it.
    _root = &root;
    _titleText->SetText(Localize("UI_SPECIAL_DEFENCE_ASSIGNMENT"));
    _descriptionText->SetText(Localize("UI_SPECIAL_DEFENCE_ASSIGNMENT_DESCRIPTION"));
    CloseOnClick(*_closeButton, false);
    // The price is a constant, so it is written once here; Refresh changes just its colour and
    // whether its row is shown.
    _requiredGemAmountText->SetText(
        std::to_string(Shared::GameConstants::SPECIAL_DEFENCE_ASSIGNMENT_CANDIDATES_REROLL_GEM_COST));
    Refresh(specialDefenceAssignmentStatusData, onStartButtonClick);
}

void SelectSpecialDefenceAssignmentPopup::Refresh(
    Shared::SpecialDefenceAssignmentStatusData& specialDefenceAssignmentStatusData, const OnStart& onStartButtonClick) {
    using Status = Shared::SpecialDefenceAssignmentStatusData;
    Shared::SpecialDefenceAssignmentStatusData& status = specialDefenceAssignmentStatusData;
    // Read anew on each call, because a paid reroll changes the amount held.
    const std::int64_t gems = _root->PlayerData().GetTotalGemAmount();
    _gemAmountText->SetText(std::to_string(gems));
    const bool hasFree = status.RemainingRerollChancesForFree >= 1;
    const bool hasGemRerolls = status.RemainingRerollChancesByGem >= 1;
    const bool canAfford = gems >= Shared::GameConstants::SPECIAL_DEFENCE_ASSIGNMENT_CANDIDATES_REROLL_GEM_COST;
    _rerollButtonImage = hasFree ? REROLL_BUTTON_YELLOW : REROLL_BUTTON_PINK;
    _rerollButton->SetShape(PillShape(hasFree ? Colors::Gold : Colors::Negative));
    // Refresh runs again after each successful reroll, so without this the handlers would pile up
    // and one tap would run them all.
    _rerollButton->onClick().Clear();
    // Gems do not matter while a free chance is left. With 0 free, 2 gem rerolls and one gem less
    // than the price, the button is disabled, the count is white and the price red.
    const bool canReroll = hasFree || (hasGemRerolls && canAfford);
    _rerollButton->SetInteractable(canReroll);
    // `status` refers to the caller's object, so this capture binds to that object and not to a
    // local that ends with the call. The start callback is copied.
    if (canReroll)
        _rerollButton->onClick().Add([this, &status, onStartButtonClick] {
            RequestRerollSpecialDefenceAssignmentCandidates(status, onStartButtonClick);
        });
    // Free chances are counted down first and the gem ones after them, each against its own
    // default. The count turns red when both are 0.
    _remainingChancesText->SetText(
        hasFree ? Format("{0}/{1}", status.RemainingRerollChancesForFree, Status::DEFAULT_REROLL_CHANCES_FOR_FREE)
                : Format("{0}/{1}", status.RemainingRerollChancesByGem, Status::DEFAULT_REROLL_CHANCES_BY_GEM));
    _remainingChancesText->SetStyle(NumberText().Tinted(!hasFree && !hasGemRerolls ? Red : White));
    _requiredGemBackground->SetActive(!hasFree);
    // The price is coloured just when it decides whether a reroll is possible.
    if (!hasFree && hasGemRerolls)
        _requiredGemAmountText->SetStyle(NumberText().Tinted(canAfford ? White : Red));

    const auto& defences = Shared::StaticDataRepository::Instance().Defences();
    // Walks the cards and not the candidates, so spare cards are covered too: with one candidate
    // fewer than cards, the last index fails the size test, gives null and hides its card. An id
    // without static data hides its card in the same way.
    for (int index = 0; index < static_cast<int>(_specialDefenceAssignmentCandidates.size()); ++index) {
        SpecialDefenceAssignmentCandidate& card = *_specialDefenceAssignmentCandidates[index];
        const Shared::SpecialDefenceAssignmentStaticData* assignment =
            index < static_cast<int>(status.Candidates.size())
                ? defences.FindSpecialDefenceAssignment(status.Candidates[index])
                : nullptr;
        card.SetActive(assignment != nullptr);
        if (assignment)
            card.Initialize(*assignment, onStartButtonClick, _specialDefenceAssignmentCandidates);
    }
}

void SelectSpecialDefenceAssignmentPopup::RequestRerollSpecialDefenceAssignmentCandidates(
    Shared::SpecialDefenceAssignmentStatusData& specialDefenceAssignmentStatusData, OnStart onStartButtonClick) {
    // The request is sent from inside TrySend, which supplies the `unlock` that a successful
    // answer calls.
    RequestButtonLock::TrySend(
        *_rerollButton, [this, &specialDefenceAssignmentStatusData, onStartButtonClick](std::function<void()> unlock) {
            auto onCompleted = [this, unlock, &specialDefenceAssignmentStatusData, onStartButtonClick,
                                handle = Handle<SelectSpecialDefenceAssignmentPopup>(this)](
                                   Shared::RerollSpecialDefenceAssignmentCandidatesResponse& response) {
                using Code = Shared::RerollSpecialDefenceAssignmentCandidatesResultCode;
                constexpr const char* Name = "RerollSpecialDefenceAssignmentCandidatesRequest";
                switch (response.ResultCode) {
                    case Code::Success:
                        // The popup may be gone by the time the answer arrives, so the handle is
                        // tested before the button or the texts are touched.
                        if (!handle.Get())
                            return;
                        // Unlocked before the redraw, so that Refresh has the last word on the
                        // button: once the last chance is spent it must end up disabled.
                        unlock();
                        // The answer gives just its result code here; gems, chances and candidates
                        // are read again from the player data and the status.
                        Refresh(specialDefenceAssignmentStatusData, onStartButtonClick);
                        return;
                    case Code::InvalidSession: ReactToInvalidSession(Name); return;
                    // Refresh leaves the button without a handler when gems or chances run short,
                    // so these codes do not come up in normal use.
                    case Code::NotEnoughGem:
                    case Code::NoRemainingChances: ReactToAbuse(Name); return;
                    default: ReactToSystemError(Name); return;
                }
            };
            GameClient::Instance().CS().Call(Shared::RerollSpecialDefenceAssignmentCandidatesRequest{},
                                             std::move(onCompleted), GameClient::StandardOnError(),
                                             GameClient::StandardWaitBeforeRetry());
        });
}

}  // namespace Vexel
