/*
 * Carries a dungeon run from the opening of its popup to the start of the fight. Initialize fills
 * in the title and monster names and then sends the first draw through ReSelectSkills, the same
 * path that a press of the refresh button takes. A successful answer goes to OnDrawn, which gives
 * the hero the skills at once and then chains the grade, the cascade and the unlocking of the
 * buttons through callbacks. The flag _isDrawing spans that whole chain and holds back
 * StartDungeonPhase, while the refresh button's enabled state keeps a second request from being
 * sent. Answers and animation callbacks reach the popup through a Handle, since it may be gone by
 * the time they run.
 */
#include "client/ui/stage/popups/DungeonStartingSkillPopup.h"

#include <algorithm>

#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillSet.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "engine/tween/Tweens.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr Color PriceRed = Color::FromBytes(255, 0, 0, 255);
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

const Sprite* LoadSprite(const std::string& address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

}  // namespace

// The old skills are cleared before the new ones are acquired, so a second draw replaces the first
// and does not add to it. Skills are acquired in the order of the list, each at the level in its
// key. An empty list leaves the hero with no skills, and a hero without a skill set is left as it
// is.
void ReplaceSkillsWithDungeonStartingSkills(Stage& stage, PlayerCharacter& hero,
                                            const std::vector<Shared::SkillKey>& skills) {
    IHeroSkillSet* held = hero.Skills();
    if (!held)
        return;
    held->DeactivateAndClearAllSkills(hero, stage);
    for (const Shared::SkillKey& key : skills)
        hero.ForceAcquireSkill(key.Id, key.Level, stage);
}

// Monster names

namespace {

// Rows of four: three monsters and the boss, whose name beside its mark needs the room of a wider pill, or four
// monsters with the boss on the row below. A name of two words takes two lines, which the height leaves at full size.
constexpr float MonsterNameWidth = 150;
constexpr float BossNameWidth = 296;
constexpr float NameHeight = 84;
// The boss's pill swells to a quarter over its size as it pulses, so the pills stand that far apart, and the rows a
// little farther at its height, for the swollen pill to stay clear of its neighbours.
constexpr float BossPulseScale = 1.25f;
// Half of the extra width, as the pill grows to both sides: 296 * 0.25 / 2 = 37.
constexpr float NameSpacing = BossNameWidth * (BossPulseScale - 1) / 2;
// By the same sum 84 * 0.25 / 2 = 10.5, and with the 2 on top the rows stand 12.5 apart.
constexpr float NameRowSpacing = NameHeight * (BossPulseScale - 1) / 2 + 2;
// Has to hold the widest row, three monsters and the boss: 3 * 150 + 296 + 3 * 37 = 857, or 881
// with the padding of 12 on either side. Wider pills or a larger pulse scale need this sum done
// again.
constexpr float NamesPanelWidth = 936;

// Bright and bold on the dark pills, so the names read at a glance over the panel.
TextStyle NameStyle() {
    TextStyle style = CaptionText().Sized(28).Tinted(Color::White);
    style.Weight = FontWeight::Bold;
    return style;
}

}  // namespace

DungeonStartingSkillAppearingMonsterName::DungeonStartingSkillAppearingMonsterName() {
    SetSize({MonsterNameWidth, NameHeight});
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 4, .Padding = Insets(8, 4), .Horizontal = Align::Center});
    _bossIcon = &AddChild<Image>("_bossIcon");
    _bossIcon->SetSize({40, 40});
    _bossIcon->SetSprite(LoadSprite("Stages/UIs/Popups/DungeonStartingSkillSelectionPopup/BossIcon"));
    _monsterNameText = &AddChild<Label>("_monsterNameText", "", NameStyle());
    // The label takes the width that the rest of the row leaves, so one widget serves both pill
    // widths that Initialize switches between.
    _monsterNameText->SetWidthMode(Sizing::Fill);
}

// May be called again on the same widget: text, icon, width, background and pulse are all set
// anew, so a widget that held the boss can later hold a plain monster.
void DungeonStartingSkillAppearingMonsterName::Initialize(const std::string& monsterName, bool isBoss) {
    _monsterNameText->SetText(monsterName);
    _bossIcon->SetActive(isBoss);
    SetWidth(isBoss ? BossNameWidth : MonsterNameWidth);
    SetSprite(LoadSprite(isBoss ? BossBackgroundImagePath : MonsterBackgroundImagePath));
    // The pulse loops forever, so an earlier one has to be killed here, or it would go on scaling
    // the widget beside the new one. The empty value keeps Animate and CleanUp from touching the
    // old sequence when this name is not the boss.
    _scalingSequence.Kill();
    _scalingSequence = {};
    if (!isBoss)
        return;
    // One loop lasts 0.4 + 0.1 + 0.6 + 0.1 + 0.8 + 0.6 = 2.6 and ends at scale 1, where the next
    // begins, so there is no jump between loops. It is built paused and waits for Animate, and it
    // runs on unscaled time because play is paused while the popup is open.
    _scalingSequence = Tweens::Sequence(*this)
                           .Append(Tweens::Scale(*this, 1, 0.4f))
                           .Append(Tweens::Scale(*this, BossPulseScale, 0.1f))
                           .Append(Tweens::Scale(*this, 0.95f, 0.6f))
                           .Append(Tweens::Scale(*this, BossPulseScale, 0.1f))
                           .Append(Tweens::Scale(*this, 1, 0.8f))
                           .AppendInterval(0.6f)
                           .SetLoops(Tween::Forever)
                           .SetUnscaled()
                           .SetAutoKill(false)
                           .Pause();
}

// Only the boss has a sequence to play. The check passes over plain monsters and widgets without a
// name, so OnDrawn can call this on the whole list, and again after each redraw.
void DungeonStartingSkillAppearingMonsterName::Animate() {
    if (_scalingSequence.IsActive())
        _scalingSequence.Play();
}

// Ends the boss's endless loop, which would not finish by itself. Does nothing on a widget without
// a running sequence.
void DungeonStartingSkillAppearingMonsterName::CleanUp() {
    if (_scalingSequence.IsActive())
        _scalingSequence.Kill();
}

// The popup

DungeonStartingSkillSelectionPopup::DungeonStartingSkillSelectionPopup() {
    Image& panel = PopupPanel(*this, "_panel", NamesPanelWidth + 2 * Theme::Padding + 2);
    AddTitle(panel, "_titleText", "");
    _popupDescription = &AddText(panel, "_popupDescription", "", BodyText().Tinted(Colors::TextDim));
    _appearingMonsterNamesBackground = &panel.AddChild<Image>("_appearingMonsterNamesBackground", InsetShape());
    _appearingMonsterNamesBackground->SetWidth(NamesPanelWidth);
    _appearingMonsterNamesBackground->SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = NameRowSpacing, .Padding = Insets(12), .Horizontal = Align::Center});
    // All eight widgets are built once and only shown, hidden or refilled later. They enter the
    // list row by row, so the list index is also the place on screen: row 1, column 2 is 1 * 4 + 2
    // = 6.
    for (int row = 0; row < 2; ++row) {
        _appearingMonsterNameRows[row] =
            &AddRow(*_appearingMonsterNamesBackground, Format("_appearingMonsterNameRow{0}", row));
        _appearingMonsterNameRows[row]->EditChildLayout()->Spacing = NameSpacing;
        for (int i = 0; i < NamesPerRow; ++i)
            _appearingMonsterNames.push_back(
                &_appearingMonsterNameRows[row]->AddChild<DungeonStartingSkillAppearingMonsterName>(
                    Format("_appearingMonsterName{0}", row * NamesPerRow + i)));
    }
    _dungeonStartingSkillDisplayer = &panel.AddChild<DungeonStartingSkillDisplayer>("_dungeonStartingSkillDisplayer");
    _leftSkillRefreshCountText = &AddText(panel, "_leftSkillRefreshCountText", "", BodyText());
    Widget& buttons = AddRow(panel, "_buttons");
    _skillRefreshButton = &SecondaryButton(buttons, "_skillRefreshButton");
    _skillRefreshButton->SetWidth(420);
    _skillRefreshButtonText = _skillRefreshButton->ButtonText();
    _skillRefreshButtonGemCostDisplayer = &AddRow(*_skillRefreshButton, "_skillRefreshButtonGemCostDisplayer");
    _skillRefreshButtonGemCostDisplayer->PinTo(Anchor::Right, {-24, 0});
    _skillRefreshButtonGemCostDisplayer->AddChild<Label>("_gemIcon", "💎", BodyText().OnOneLine());
    _skillRefreshButtonGemCostText = &_skillRefreshButtonGemCostDisplayer->AddChild<Label>(
        "_skillRefreshButtonGemCostText", "", NumberText().OnOneLine());
    _skillRefreshDungeonStartButton = &PrimaryButton(buttons, "_skillRefreshDungeonStartButton");
    _skillRefreshDungeonStartButton->SetWidth(420);

    _dungeonStartingSkillCodeBreakerDisplayer =
        &AddChild<DungeonStartingSkillCodeBreakerDisplayer>("_dungeonStartingSkillCodeBreakerDisplayer");
    // The grade is a child of the popup and not of the panel, so stretching it covers the full
    // popup. It ignores the layout so as not to be placed as one more item next to the panel.
    _dungeonStartingSkillCodeBreakerDisplayer->StretchOverParent();
    _dungeonStartingSkillCodeBreakerDisplayer->SetIgnoresLayout(true);
}

// The order matters. The dungeon data must be set before InitializeSkills, as ReSelectSkills
// returns without it, and InitializeButtons comes last because it looks at whether that first draw
// is under way. Only a pointer to the dungeon data is kept, so the data must outlive the popup's
// use of it.
void DungeonStartingSkillSelectionPopup::Initialize(const Shared::DungeonStaticData& dungeonStaticData,
                                                    CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _dungeonStaticData = &dungeonStaticData;
    FindDescendant("_titleText")->FindComponent<Label>()->SetText(dungeonStaticData.DungeonName);
    InitializeDescription();
    InitializeAppearingMonsterDisplay(dungeonStaticData);
    InitializeSkills();
    InitializeButtons();
}

void DungeonStartingSkillSelectionPopup::InitializeDescription() {
    _popupDescription->SetText(Localize("UI_DUNGEON_REROLL_DESCRIPTION"));
}

// Collects the monsters of the stage's events in event order, each shown name once. Without stage
// data or events the list is empty and all the widgets stay hidden.
void DungeonStartingSkillSelectionPopup::InitializeAppearingMonsterDisplay(
    const Shared::DungeonStaticData& dungeonStaticData) {
    std::vector<std::string> names;
    if (dungeonStaticData.StageStaticData)
        if (const auto* events = Shared::StaticDataRepository::Instance().Stages().FindStageEvents(
                dungeonStaticData.StageStaticData->StageNumber))
            for (const Shared::StageEventStaticData& row : *events) {
                if (row.MonsterType == Shared::CharacterType::None)
                    continue;
                std::string name = Localize(EnumName(row.MonsterType));
                // Names are compared after localization, so two monster types that read the same
                // to the player share one pill.
                if (std::ranges::find(names, name) == names.end())
                    names.push_back(std::move(name));
            }
    for (DungeonStartingSkillAppearingMonsterName* widget : _appearingMonsterNames)
        widget->SetActive(false);
    // The boss is the last name; with more names than widgets it still takes the last widget, and the names before
    // it that find no widget go unshown.
    const std::size_t count = std::min(names.size(), _appearingMonsterNames.size());
    for (std::size_t i = 0; i < count; ++i) {
        // With ten names and eight widgets, the first seven widgets show names 0 to 6, the last
        // shows name 9 as the boss, and names 7 and 8 are left out. A single name is shown as the
        // boss.
        const bool isBoss = i + 1 == count;
        _appearingMonsterNames[i]->Initialize(isBoss ? names.back() : names[i], isBoss);
        _appearingMonsterNames[i]->SetActive(true);
    }
    // Up to four names fit in the first row, so the second is hidden and the background gets a
    // fixed height for one row. With five names the boss moves to the second row and both stay.
    if (static_cast<std::size_t>(NamesPerRow) >= names.size()) {
        _appearingMonsterNameRows[1]->SetActive(false);
        _appearingMonsterNamesBackground->SetHeight(150);
    }
}

void DungeonStartingSkillSelectionPopup::InitializeSkills() {
    _dungeonStartingSkillCodeBreakerDisplayer->Initialize();
    _dungeonStartingSkillDisplayer->Initialize();
    // Must come before ReSelectSkills, which takes a disabled refresh button to mean that a draw
    // is already running and returns.
    _skillRefreshButton->SetEnabled(true);
    ReSelectSkills();
}

void DungeonStartingSkillSelectionPopup::InitializeButtons() {
    // Handlers are cleared first, so that a second Initialize does not leave two of them and make
    // one press act twice.
    _skillRefreshButton->onClick().Clear();
    _skillRefreshButton->onClick().Add([this] { ReSelectSkills(); });
    _skillRefreshButtonText->SetText(Localize("UI_REFRESH_BUTTON"));
    _skillRefreshDungeonStartButton->onClick().Clear();
    _skillRefreshDungeonStartButton->onClick().Add([this] { StartDungeonPhase(); });
    _skillRefreshDungeonStartButton->ButtonText()->SetText(Localize("UI_MAINLOBBY_BATTLE_START_BUTTON"));
    // Without cached player data both values count as 0, which hides the refresh button.
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    UpdateSkillReselectButtonStatus(data ? data->LeftDungeonSkillSelectChances : 0,
                                    data ? data->GetTotalGemAmount() : 0);
    // A draw is on its way from the opening on.
    if (_isDrawing)
        _skillRefreshDungeonStartButton->SetInteractable(false);
}

// Checks everything before it changes anything: a call that returns early leaves the buttons and
// _isDrawing as they were. The opening draw passes the same checks on chances and gems as a
// redraw.
void DungeonStartingSkillSelectionPopup::ReSelectSkills() {
    Stage* stage = Stage::Current();
    if (!stage || !stage->PC() || !_dungeonStaticData)
        return;
    const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
    const int left = data ? data->LeftDungeonSkillSelectChances : 5;
    if (left < 0)
        return;
    const std::int64_t gems = data ? data->GetTotalGemAmount() : 0;
    // The last chances are the ones that cost gems. If the paid count were 3, a player with 5 left
    // would draw for free and one with 3 left would pay. UpdateSkillReselectButtonStatus splits
    // free from paid at the same point, so the two must change together.
    const bool paid = left <= Shared::GameConstants::DUNGEON_PAIED_SKILL_SELECT_COUNT;
    if (paid && gems < Shared::GameConstants::DUNGEON_SKILL_SELECT_GEM_COST) {
        Log::I().Warn("스킬 재선택 무료기회는 다 소진했는데, 보석이 부족합니다. 스킬 재선택 불가함.");
        return;
    }
    if (!_skillRefreshButton->IsActiveInHierarchy() || !_skillRefreshButton->IsEnabled())
        return;
    _skillRefreshButton->SetEnabled(false);
    // Has to be read before start is switched off below, since a refused draw puts this value
    // back.
    const bool startWasInteractable = _skillRefreshDungeonStartButton->Interactable();
    _isDrawing = true;
    _skillRefreshDungeonStartButton->SetInteractable(false);

    Shared::SelectDungeonStartingSkillsRequest request;
    request.DungeonNumber = _dungeonStaticData->DungeonNumber;
    request.PayByGem = paid;
    // The answer arrives later, when the popup may already be gone; the handle then yields null
    // and the answer is dropped.
    Handle<DungeonStartingSkillSelectionPopup> self(*this);
    GameClient::Instance().CS().Call(
        std::move(request),
        [self, startWasInteractable](Shared::SelectDungeonStartingSkillsResponse& response) {
            DungeonStartingSkillSelectionPopup* popup = self.Get();
            if (!popup)
                return;
            // Frees the button for every outcome. After a success OnDrawn disables it again at
            // once, for the length of the show.
            popup->_skillRefreshButton->SetEnabled(true);
            CSClient& cs = GameClient::Instance().CS();
            const Shared::UserGameData* data = cs.UserGameData();
            const int left = data ? data->LeftDungeonSkillSelectChances : 0;
            const std::int64_t gems = data ? data->GetTotalGemAmount() : 0;
            using Code = Shared::SelectDungeonStartingSkillsResultCode;
            if (response.ResultCode == Code::Success) {
                // A list missing from the answer counts as empty, so the hero simply gets no
                // skills of that kind.
                popup->OnDrawn(response.SelectedActiveSkills.value_or(std::vector<Shared::SkillKey>{}),
                               response.SelectedPassiveSkills.value_or(std::vector<Shared::SkillKey>{}));
                return;
            }
            // A refused draw leaves the last one as it was, and start as it was.
            popup->_isDrawing = false;
            popup->_skillRefreshDungeonStartButton->SetInteractable(startWasInteractable);
            switch (response.ResultCode) {
                case Code::InvalidSessionInfo: ReactToInvalidSession("SelectDungeonStartingSkillsRequest"); return;
                case Code::InvalidDungeonNumber:
                    Log::I().Warn(Format("DungeonNumber 랑 플레이중인 번호랑 안 맞아서 서버에서 거절. [{0}]",
                                         popup->_dungeonStaticData->DungeonNumber));
                    return;
                case Code::NotInDungeon: Log::I().Warn("지하은신처 플레이중이 아닌데, 스킬선택 요청함. 거절."); return;
                case Code::NoChancesLeft:
                    Log::I().Warn(Format(
                        "지하은신처 스킬 재선택 기회 모두 소진함. 서버에서 거절. LeftSkillSelectChances[{0}] Gems[{1}]",
                        left, gems));
                    return;
                case Code::NotEnoughGems:
                    Log::I().Warn(Format(
                        "보석이 없어서 구매 못함. 서버에서 거절. LeftSkillSelectChances[{0}] Gems[{1}]", left, gems));
                    return;
                default:
                    Log::I().Warn(Format("서버에서 거절. [{0}] LeftSkillSelectChances[{1}] Gems[{2}]",
                                         EnumName(response.ResultCode), left, gems));
                    ReactToSystemError("SelectDungeonStartingSkillsRequest");
                    return;
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// The hero holds the new skills before the show begins; the animations only present them. Each
// callback looks the popup up again, as it can vanish during the grade as well as during the
// cascade.
void DungeonStartingSkillSelectionPopup::OnDrawn(const std::vector<Shared::SkillKey>& actives,
                                                 const std::vector<Shared::SkillKey>& passives) {
    // Also disables the refresh button, so ReSelectSkills returns early until the cascade has
    // ended.
    ActivateButtons(false);
    // Comes before the grade and the cascade, which both work from the skills stored here.
    _dungeonStartingSkillDisplayer->SetAcquiredSkillData(actives, passives);
    if (Stage* stage = Stage::Current())
        if (PlayerCharacter* hero = stage->PC()) {
            std::vector<Shared::SkillKey> all = actives;
            all.insert(all.end(), passives.begin(), passives.end());
            ReplaceSkillsWithDungeonStartingSkills(*stage, *hero, all);
        }
    Handle<DungeonStartingSkillSelectionPopup> self(*this);
    _dungeonStartingSkillCodeBreakerDisplayer->Show(_dungeonStartingSkillDisplayer->TranscendentSkillCount(), [self] {
        if (DungeonStartingSkillSelectionPopup* popup = self.Get())
            popup->_dungeonStartingSkillDisplayer->Show([self] {
                DungeonStartingSkillSelectionPopup* shown = self.Get();
                if (!shown)
                    return;
                for (DungeonStartingSkillAppearingMonsterName* name : shown->_appearingMonsterNames)
                    name->Animate();
                shown->_isDrawing = false;
                // This must run before UpdateSkillReselectButtonStatus. It makes the refresh
                // button pressable on chances alone, and the update then switches it off again if
                // the gems fall short; the other way round, a redraw the player can't pay for
                // would be pressable.
                shown->ActivateButtons(true);
                const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
                shown->UpdateSkillReselectButtonStatus(data ? data->LeftDungeonSkillSelectChances : 0,
                                                       data ? data->GetTotalGemAmount() : 0);
            });
    });
}

// Hides the refresh button at 0 chances and shows either the free draws left or the price. It only
// ever takes interactability away; giving it back is the work of ActivateButtons.
void DungeonStartingSkillSelectionPopup::UpdateSkillReselectButtonStatus(int left, std::int64_t gems) {
    _skillRefreshButton->SetActive(left > 0);
    // Chances beyond the paid ones are free: if the paid count were 3, then 5 left would give 2
    // free draws, and 3 left would give 0 and show the price.
    const int freeLeft = left - Shared::GameConstants::DUNGEON_PAIED_SKILL_SELECT_COUNT;
    if (freeLeft >= 1) {
        _leftSkillRefreshCountText->SetText(Localize("UI_DUNGEON_FREE_REROLLS_LEFT", freeLeft));
        _skillRefreshButtonGemCostDisplayer->SetActive(false);
        return;
    }
    const std::int64_t cost = Shared::GameConstants::DUNGEON_SKILL_SELECT_GEM_COST;
    _skillRefreshButtonGemCostDisplayer->SetActive(true);
    _skillRefreshButtonGemCostText->SetText(std::to_string(cost));
    _leftSkillRefreshCountText->SetText(Localize("UI_DUNGEON_PAID_REROLLS_LEFT", left));
    const bool affordable = gems >= cost;
    _skillRefreshButtonGemCostText->SetStyle(NumberText().Tinted(affordable ? Color::White : PriceRed).OnOneLine());
    if (!affordable)
        _skillRefreshButton->SetInteractable(false);
}

// Start follows the argument alone, while refresh also needs cached player data with at least one
// chance left. The count's text turns grey whenever refresh is off. Gems are not looked at here.
void DungeonStartingSkillSelectionPopup::ActivateButtons(bool active) {
    _skillRefreshDungeonStartButton->SetInteractable(active);
    _skillRefreshDungeonStartButton->SetEnabled(active);
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    const bool refresh = active && data && data->LeftDungeonSkillSelectChances > 0;
    _skillRefreshButton->SetInteractable(refresh);
    _skillRefreshButton->SetEnabled(refresh);
    _leftSkillRefreshCountText->SetStyle(BodyText().Tinted(refresh ? Color::White : Grey));
}

// Skips the server, the grade and the cascade, and leaves the hero's skills alone. The price is
// checked against a fixed 100 gems.
void DungeonStartingSkillSelectionPopup::ShowDrawForPreview(const std::vector<Shared::SkillKey>& actives,
                                                            const std::vector<Shared::SkillKey>& passives, int left) {
    _dungeonStartingSkillDisplayer->SetAcquiredSkillData(actives, passives);
    _dungeonStartingSkillDisplayer->ShowAtOnce();
    _isDrawing = false;
    ActivateButtons(true);
    UpdateSkillReselectButtonStatus(left, 100);
}

// Refuses while a draw is being fetched or shown, and once closing has begun, so a double press
// closes the popup once. No skills are handed over here, because OnDrawn has already given them to
// the hero.
void DungeonStartingSkillSelectionPopup::StartDungeonPhase() {
    if (_isDrawing || IsClosing())
        return;
    for (DungeonStartingSkillAppearingMonsterName* name : _appearingMonsterNames)
        name->CleanUp();
    Close(false);
}

}  // namespace Vexel
