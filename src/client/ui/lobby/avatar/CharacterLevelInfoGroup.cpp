/*
 * Shows a hero's level, attack power and max HP, and sends the requests that raise the level or
 * reset it. Initialize stores the page and the hero's standing, so it has to come first;
 * RefreshLevelInfo then gives the one large button its face, level-up with a cost or a way to the
 * shop for a hero not owned. An accepted request refreshes the page, redraws the level from the
 * answer's hero and plays the effects. Changed stats are counted up or down from the last stored
 * figure.
 */
#include "client/ui/lobby/avatar/CharacterLevelInfoGroup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/AvatarRequests.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/CharacterCardLogic.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::HeroStaticDataRepository& Heroes() {
    return Shared::StaticDataRepository::Instance().Heroes();
}

// A stat's row: its icon, its figure with what the next level adds, and the arrow and flash of a change.
Label& StatRow(Widget& parent, std::string name, const char* icon, Label*& levelUpText, Label*& arrow, Image*& blink) {
    Widget& row = Theme::AddRow(parent, name + "Row");
    row.EditChildLayout()->Vertical = Align::Center;
    Image& picture = AddImage(row, name + "Icon", {.Size = {72, 72}, .Input = false});
    picture.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(icon));
    Label& value =
        AddText(row, std::move(name), "0", NumberText().Aligned(TextAlign::Left).OnOneLine(), {.Size = {230, 80}});
    // The flash is a child of the figure and stretched over it, so it follows the figure's place
    // and size.
    blink = &AddImage(value, "_blink", {.Input = false});
    blink->SetShape(Theme::PillShape(Color::White));
    blink->StretchOverParent();
    // `name` was moved into the figure above, so the names of the remaining parts are built from
    // value.Name().
    levelUpText = &AddText(row, value.Name() + "LevelUp", "", BodyText().Tinted(Colors::Positive).OnOneLine(),
                           {.Size = {150, 70}});
    arrow = &AddText(row, value.Name() + "Arrow", "", BodyText().OnOneLine(), {.Size = {50, 70}});
    return value;
}

}  // namespace

// The badge is for the main hero alone. The hero is looked up again in the cached player data, as
// the copy held here may be older than the last level-up.
RedDotStatus CharacterLevelUpButtonRedDotSensor::Check() {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data || _heroData.InstanceId != data->SelectedHero)
        return RedDotStatus::None;
    const Shared::HeroData* hero = data->Heroes.Find(_heroData.InstanceId);
    return hero && Shared::CharacterCardLogic::IsCharacterAbleToLevelUp(*data, *hero) ? RedDotStatus::Updated
                                                                                      : RedDotStatus::None;
}

CharacterLevelInfoGroup::CharacterLevelInfoGroup() {
    Theme::AddPanel(*this, "_panel").StretchOverParent();
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 24, .Horizontal = Align::Center});
    SetWidth(1000);
    Widget& top = Theme::AddRow(*this, "_levelRow");
    top.EditChildLayout()->Vertical = Align::Center;
    _levelText = &AddText(top, "_levelText", "", TitleText().OnOneLine(), {.Size = {300, 110}});
    _levelTextGlowImage = &AddImage(*_levelText, "_levelTextGlowImage", {.Input = false});
    _levelTextGlowImage->SetShape(Theme::PillShape(Colors::Gold));
    _levelTextGlowImage->StretchOverParent();
    _levelUpEffectParticle = &_levelText->AddChild<RigView>("_levelUpEffectParticle", LEVEL_UP_PARTICLE_PATH);
    _levelUpEffectParticle->ReceivesInput = false;
    // The negative margins let the burst reach 60 units past the level text on each side.
    _levelUpEffectParticle->StretchOverParent({-60, -60, -60, -60});
    _levelUpEffectParticle->SetActive(false);
    Widget& stats = Theme::AddColumn(top, "_stats");
    // StatRow returns the figure and fills the other three pointers through its reference
    // parameters.
    _attackPowerText = &StatRow(stats, "_attackPowerText", "Commons/Icon/AttackPower_Icon", _attackPowerLevelUpText,
                                _attackPowerUpDownArrow, _attackPowerBlink);
    _maxHPText =
        &StatRow(stats, "_maxHPText", "Commons/Icon/HP_Icon", _maxHPLevelUpText, _maxHPUpDownArrow, _maxHPBlink);

    Widget& buttons = Theme::AddRow(*this, "_buttons");
    buttons.EditChildLayout()->Vertical = Align::Center;
    _resetLevelButton = &SecondaryButton(buttons, "_resetLevelButton", Localize("UI_RESET_CHARACTER_LEVEL"));
    _resetLevelButton->SetWidth(340);
    _levelUpButton = &PrimaryButton(buttons, "_levelUpButton");
    _levelUpButton->SetSize({560, 150});
    // The button's own label is turned off, as _face carries the texts instead.
    _levelUpButton->ButtonText()->SetActive(false);
    // Holds both faces of the button: the level-up text with its cost bar, and the shop text.
    // SetLevelUpButtonAndResetLevelButton and SetGoToShopButton switch between them by turning the
    // parts on and off.
    Widget& face = _levelUpButton->AddChild<Widget>("_face");
    face.SetChildLayout({.Kind = LayoutKind::Column, .Horizontal = Align::Center, .Vertical = Align::Center});
    face.StretchOverParent({0, 0, 0, 12});
    // The face covers the button, so it takes no input and leaves the taps to the button.
    face.ReceivesInput = false;
    _levelUpButtonText = &AddText(face, "_levelUpButtonText", "", ButtonText(), {.Size = {500, 64}});
    _levelUpCostBar = &Theme::AddRow(face, "_levelUpCostBar");
    _levelUpCostBar->EditChildLayout()->Spacing = 8;
    _levelUpCostBar->EditChildLayout()->Vertical = Align::Center;
    _levelUpCostIcon = &AddImage(*_levelUpCostBar, "_levelUpCostIcon", {.Size = {56, 56}});
    _levelUpCostText =
        &AddText(*_levelUpCostBar, "_levelUpCostText", "", NumberText().OnOneLine(), {.Size = {220, 56}});
    _goToShopText = &AddText(face, "_goToShopText", "", ButtonText(), {.Size = {500, 64}});
    _levelUpButtonGlowImage = &AddImage(*_levelUpButton, "_levelUpButtonGlowImage", {.Input = false});
    _levelUpButtonGlowImage->SetShape(Theme::PillShape(Colors::Gold));
    _levelUpButtonGlowImage->StretchOverParent();
    _leveUpButtonRedDotSensor = &_levelUpButton->AddChild<CharacterLevelUpButtonRedDotSensor>("_redDotSensor");
    _leveUpButtonRedDotSensor->PinTo(Anchor::TopRight, {-10, -10});
}

// Can run again whenever the page shows another hero. The three flags are stored before
// RefreshLevelInfo, which reads them, and the blinking of the shop text is built before it too, as
// SetGoToShopButton restarts it.
void CharacterLevelInfoGroup::Initialize(AvatarPage& page, const Shared::HeroData& heroData,
                                         Shared::DisguiseKitId /*disguiseKitId*/, int attackPower, int maxHP,
                                         bool isMain, bool isSelected, bool isOwned) {
    _page = &page;
    // Hides arrows and flashes that a change for the hero shown before may have left on.
    for (Widget* part :
         std::initializer_list<Widget*>{_attackPowerUpDownArrow, _maxHPUpDownArrow, _attackPowerBlink, _maxHPBlink})
        part->SetActive(false);
    // Only the first call writes the figures; later changes count up to theirs.
    if (_attackPower == 0 && _maxHP == 0) {
        _attackPower = attackPower;
        _maxHP = maxHP;
        _attackPowerText->SetText(std::to_string(attackPower));
        _maxHPText->SetText(std::to_string(maxHP));
    }
    _isMain = isMain;
    _isSelected = isSelected;
    _isOwned = isOwned;
    _goToShopText->SetText(Localize("UI_AVATAR_GOTOSHOP_TEXT"));
    // Built when none is alive and then kept, since it loops without end and isn't dropped on
    // completion; the two button faces just restart or pause it. One round takes 3 seconds: 2 of
    // waiting, 0.5 fading out and 0.5 fading in.
    if (!_goToShopTextAnimation.IsActive())
        _goToShopTextAnimation = Tweens::Sequence(*_goToShopText)
                                     .AppendInterval(2)
                                     .Append(Tweens::Fade(*_goToShopText, 0, 0.5f))
                                     .Append(Tweens::Fade(*_goToShopText, 1, 0.5f))
                                     .SetLoops(-1)
                                     .SetAutoKill(false)
                                     .Pause();
    RefreshLevelInfo(heroData);
    // The glows and the burst belong to a level-up just made, so a hero shown afresh starts
    // without them.
    _levelUpButtonGlowImage->SetActive(false);
    _levelTextGlowImage->SetActive(false);
    StopLevelUpEffectParticle();
}

void CharacterLevelInfoGroup::RefreshLevelInfo(const Shared::HeroData& heroData) {
    // The second number depends on the grade: level 18 with a limit of 40 reads "18/40".
    _levelText->SetText(Format("{0}/{1}", heroData.Level, Shared::GameConstants::HeroMaxLevel(heroData.Grade)));
    if (!_isOwned) {
        SetGoToShopButton();
        return;
    }
    // The flag picks the element to pay with. A sub hero in the team is priced in sub hero
    // elements; the main hero, and an owned hero outside the team, in main hero elements.
    SetLevelUpButtonAndResetLevelButton(heroData, _isMain || !_isSelected);
    // Has to come after the call above, which may make both buttons tappable and turns the badge
    // sensor on.
    if (!_isSelected) {
        // Shown for what it would cost; only the team is levelled.
        _levelUpButton->SetInteractable(false);
        _resetLevelButton->SetInteractable(false);
        _leveUpButtonRedDotSensor->TurnOff();
    }
}

// The bar shows a single price, so the caller decides whether gold or elements go in, and gives
// the colour that tells if the player has enough.
void CharacterLevelInfoGroup::SetCost(const char* iconPath, std::int64_t amount, Color color) {
    _levelUpCostIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(iconPath));
    _levelUpCostText->SetText(Shared::NumericText::ToShortNumericText(amount));
    _levelUpCostText->SetColor(color);
}

void CharacterLevelInfoGroup::SetLevelUpButtonAndResetLevelButton(const Shared::HeroData& heroData,
                                                                  bool showMainHeroElement) {
    _levelUpCostBar->SetActive(true);
    // Undoes the max-level branch, which takes the bar out of the layout.
    _levelUpCostBar->SetIgnoresLayout(false);
    _goToShopText->SetActive(false);
    _goToShopTextAnimation.Pause();
    _leveUpButtonRedDotSensor->Initialize(heroData);
    _leveUpButtonRedDotSensor->TurnOn();
    // Each call adds handlers that hold a copy of this hero. Without clearing the old ones, a
    // single tap would send one request for every refresh so far.
    _levelUpButton->onClick().Clear();
    _resetLevelButton->onClick().Clear();
    const Shared::UserGameData& data = _page->Root().PlayerData();
    const char* elementIcon = showMainHeroElement ? MAIN_HERO_ELEMENT_ICON_PATH : SUB_HERO_ELEMENT_ICON_PATH;
    if (heroData.Level < Shared::GameConstants::HeroMaxLevel(heroData.Grade)) {
        const Shared::HeroStatStaticData& stat = Heroes().GetHeroStat(heroData);
        _attackPowerLevelUpText->SetActive(true);
        _maxHPLevelUpText->SetActive(true);
        // The sheet's gains may have a fraction, which shows: a grade C hero gains 9.2 attack power a level.
        _attackPowerLevelUpText->SetText(
            "(+" + Shared::NumericText::ToShortNumericText(stat.AttackPowerIncrementalValue) + ")");
        _maxHPLevelUpText->SetText("(+" + Shared::NumericText::ToShortNumericText(stat.MaxHpIncrementalValue) + ")");
        _levelUpCostIcon->SetEnabled(true);
        _levelUpCostText->SetEnabled(true);
        const std::int64_t elements = showMainHeroElement ? data.HeroElement : data.SubHeroElement;
        // Costs are looked up by the level to be reached: a hero at level 18 pays the price listed
        // for 19.
        const Shared::HeroReinforcementCostStaticData& cost =
            Heroes().GetReinforcementCostForTargetLevel(heroData.Level + 1);
        const bool affordable =
            elements >= cost.RequiredElementsForReinforcement && data.Gold >= cost.RequiredGoldsForReinforcement;
        // A shortage is shown first, elements before gold: if 10 elements and 1000 gold are
        // needed, a player with 4 and 200 sees the 10 elements in ShortColor. When both are
        // covered the elements are shown, unless the level needs none, and then the gold is.
        if (elements < cost.RequiredElementsForReinforcement)
            SetCost(elementIcon, cost.RequiredElementsForReinforcement, ShortColor);
        else if (data.Gold < cost.RequiredGoldsForReinforcement)
            SetCost(GOLD_ICON_PATH, cost.RequiredGoldsForReinforcement, ShortColor);
        else if (cost.RequiredElementsForReinforcement < 1)
            SetCost(GOLD_ICON_PATH, cost.RequiredGoldsForReinforcement, AffordableColor);
        else
            SetCost(elementIcon, cost.RequiredElementsForReinforcement, AffordableColor);
        // Short of either, the button stays bright but takes no tap.
        _levelUpButton->SetInteractable(affordable, false);
        _levelUpButton->SetEnabled(affordable);
        _levelUpButtonText->SetActive(true);
        _levelUpButtonText->SetText(Localize("UI_AVATAR_LEVELUP_BUTTON_TEXT"));
        // The hero is copied into the handler, so the request and the level logged with it come
        // from the state drawn here.
        _levelUpButton->onClick().Add([this, heroData] {
            if (_levelUpButton->IsActive())
                RequestReinforceHero(heroData);
        });
    } else {
        _attackPowerLevelUpText->SetActive(false);
        _maxHPLevelUpText->SetActive(false);
        _levelUpCostIcon->SetEnabled(false);
        _levelUpCostText->SetEnabled(false);
        _levelUpCostText->SetText("-");
        _levelUpCostText->SetColor(AffordableColor);
        // The undrawn cost keeps no room, so "Max level" stands in the middle of the button.
        _levelUpCostBar->SetIgnoresLayout(true);
        _levelUpButtonText->SetActive(true);
        _levelUpButtonText->SetText(Localize("UI_AVATAR_MAX_LEVEL_TEXT"));
        _levelUpButton->SetInteractable(false);
        _levelUpButton->SetEnabled(false);
    }
    // Level 1 is the lowest, so there is something to reset from level 2 on. The answer
    // HeroLevelOne in RequestResetHeroLevel refuses the same case.
    const bool resettable = heroData.Level >= 2;
    _resetLevelButton->SetInteractable(resettable);
    _resetLevelButton->SetEnabled(resettable);
    if (resettable)
        _resetLevelButton->onClick().Add([this, heroData] {
            if (!_resetLevelButton->IsActive())
                return;
            // The request goes out only from the popup's Yes; No does nothing.
            _page->Root().AddOKCancelPopup(
                Localize("UI_RESET_CHARACTER_LEVEL"), Localize("UI_RESET_CHARACTER_LEVEL_POPUP_MESSAGE"),
                Localize("UI_YES"), [this, heroData] { RequestResetHeroLevel(heroData); }, Localize("UI_NO"), [] {});
        });
}

// The counterpart of SetLevelUpButtonAndResetLevelButton. Both work on the same button, so a part
// that one turns on has to be turned off by the other, and the click handler replaced.
void CharacterLevelInfoGroup::SetGoToShopButton() {
    _levelUpCostBar->SetActive(false);
    _levelUpButtonText->SetActive(false);
    _goToShopText->SetActive(true);
    _leveUpButtonRedDotSensor->TurnOff();
    _levelUpButton->SetInteractable(true);
    _levelUpButton->SetEnabled(true);
    _levelUpButton->onClick().Clear();
    // Invokes the navigation bar's own shop button, so the switch runs the same handlers as a tap
    // there. If the bar has no such button, nothing happens.
    _levelUpButton->onClick().Add([this] {
        if (VexelButton* shop = _page->Root().NavigationBar().ButtonOf(LobbyPageType::ShopPage))
            shop->onClick().Invoke();
    });
    _resetLevelButton->onClick().Clear();
    _resetLevelButton->SetInteractable(false);
    _resetLevelButton->SetEnabled(false);
    _attackPowerLevelUpText->SetActive(false);
    _maxHPLevelUpText->SetActive(false);
    // The blinking starts from its beginning each time this face is set; the level-up face pauses
    // it.
    _goToShopTextAnimation.Restart();
}

void CharacterLevelInfoGroup::RequestReinforceHero(const Shared::HeroData& targetHero) {
    // Off while the request is under way, so that a second tap doesn't send another.
    _levelUpButton->SetInteractable(false);
    // Noted before the call, so that on success it can be set against the cached player data to
    // log what was spent.
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::CachedPlayerData());
    Shared::ReinforceHeroRequest request;
    request.TargetHero = targetHero.InstanceId;
    const int levelBefore = targetHero.Level;
    // The group may be gone by the time the answer comes. The handle tells, and the widgets are
    // touched only after it has been checked; the logging and the session reaction need no widget
    // and run either way.
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, handle = Handle<CharacterLevelInfoGroup>(this), noted,
         levelBefore](Shared::ReinforceHeroResponse& response) {
            using Code = Shared::ReinforceHeroResultCode;
            const CSClient& cs = GameClient::Instance().CS();
            if (response.ResultCode == Code::Success)
                AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::HeroReinforcement,
                                                         MoneyChangeCategory::Content, Format("Lv.{0}", levelBefore),
                                                         levelBefore, noted, GameClient::CachedPlayerData());
            // A stale session needs a new login whether or not the page is still open.
            if (response.ResultCode == Code::InvalidSessionInfo) {
                if (handle.Get())
                    _levelUpButton->SetInteractable(true);
                ReactToInvalidSession("ReinforceHeroRequest");
                return;
            }
            if (!handle.Get())
                return;
            // Has to come before the switch. On success RefreshLevelInfo decides anew whether the
            // button takes taps, and enabling it afterwards would undo that for a player who can't
            // pay for the next level.
            _levelUpButton->SetInteractable(true);
            switch (response.ResultCode) {
                case Code::Success:
                    _page->Refresh(false);
                    // The answer may come without a hero. When it has one, level, gains and cost
                    // are redrawn from it, as the copy the request was made from still has the old
                    // level.
                    if (response.ResultHero)
                        RefreshLevelInfo(*response.ResultHero);
                    PlayLevelUpEffects();
                    EngineGlobal::Sounds().PlayBySoundTemplate(LEVEL_UP_SOUND_PATH, {});
                    break;
                case Code::InsufficientGold:
                    ShowCommonMessage("Insufficient Gold", "Not enough gold to reinforcement.", "OK");
                    break;
                case Code::InsufficientElement:
                    ShowCommonMessage("Insufficient Elements", "Not enough reinforcement elements.", "OK");
                    break;
                case Code::MaxLevel:
                    ShowCommonMessage("Max Level", "Your Hero has already reached to max level. ", "OK");
                    break;
                // Any other refusal is written to the log with the account and shows no message;
                // the button has been given back above.
                default:
                    Log::I().Error(Format("ReinforceHeroRequest refused with {0} for account {1}",
                                          EnumName(response.ResultCode), cs.CachedAccountId()));
                    break;
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// Runs once the player has confirmed the popup. The reactions to a stale session, a broken request
// and a hero already at level 1 don't touch the group, so they come before the check that it still
// exists; the refresh and the effects come after it.
void CharacterLevelInfoGroup::RequestResetHeroLevel(const Shared::HeroData& targetHero) {
    _resetLevelButton->SetEnabled(false);
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::CachedPlayerData());
    const int levelBefore = targetHero.Level;
    Shared::ResetHeroLevelRequest request;
    request.TargetHero = targetHero.InstanceId;
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, handle = Handle<CharacterLevelInfoGroup>(this), noted,
         levelBefore](Shared::ResetHeroLevelResponse& response) {
            using Code = Shared::ResetHeroLevelResultCode;
            if (response.ResultCode == Code::Success)
                AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::ResetHeroLevel,
                                                         MoneyChangeCategory::Content, Format("Lv.{0}", levelBefore),
                                                         levelBefore, noted, GameClient::CachedPlayerData());
            // Given back before the result is looked at. On success RefreshLevelInfo may turn it
            // off again, as it does when the hero comes back at level 1.
            if (handle.Get())
                _resetLevelButton->SetEnabled(true);
            // A stale session goes to a new login and a broken request to a restart, each by its own code.
            if (response.ResultCode == Code::InvalidSessionInfo) {
                ReactToInvalidSession("ResetHeroLevelRequest");
                return;
            }
            if (response.ResultCode == Code::SystemError || response.ResultCode == Code::InvalidHeroInstanceId) {
                ShowRestartPopup(EnumName(response.ResultCode), "ResetHeroLevelRequest");
                return;
            }
            if (response.ResultCode == Code::HeroLevelOne) {
                ShowCommonMessage(Localize("UI_CHARACTER_LEVEL_ONE"), Localize("UI_CHARACTER_LEVEL_ONE_POPUP_MESSAGE"),
                                  Localize("UI_OK"));
                return;
            }
            // Refusals not handled above end here without a message, as does a success whose group
            // is gone.
            if (!handle.Get() || response.ResultCode != Code::Success)
                return;
            _page->Refresh(false);
            if (response.ResultHero)
                RefreshLevelInfo(*response.ResultHero);
            // A reset plays the same glow, burst and sound as a level-up.
            PlayLevelUpEffects();
            EngineGlobal::Sounds().PlayBySoundTemplate(LEVEL_UP_SOUND_PATH, {});
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void CharacterLevelInfoGroup::PlayLevelUpEffects() {
    // Completes a run still going, so its end puts the glows away before the new one lights them.
    // Two quick level-ups then don't leave two sequences fading the same images.
    _levelUpEffectAnimation.Kill(true);
    _levelUpEffectAnimation = Tweens::Sequence(*this)
                                  .OnStart([this] {
                                      _levelUpButtonGlowImage->SetActive(true);
                                      _levelTextGlowImage->SetActive(true);
                                      // Clears what is left of an earlier burst before the clip is
                                      // played again.
                                      StopLevelUpEffectParticle();
                                      _levelUpEffectParticle->SetActive(true);
                                      // The burst hides itself when its own clip ends, which need
                                      // not fall together with the half-second fade of the glows.
                                      _levelUpEffectParticle->Play(LEVEL_UP_PARTICLE_CLIP, false).OnComplete = [this] {
                                          _levelUpEffectParticle->SetActive(false);
                                      };
                                  })
                                  .Append(Tweens::Fade(*_levelTextGlowImage, 0, 0.5f).From(1.0f))
                                  .Join(Tweens::Fade(*_levelUpButtonGlowImage, 0, 0.5f).From(1.0f))
                                  .OnComplete([this] {
                                      // Faded to nothing by now, the glows are also turned off, as
                                      // Initialize leaves them.
                                      _levelUpButtonGlowImage->SetActive(false);
                                      _levelTextGlowImage->SetActive(false);
                                  });
}

void CharacterLevelInfoGroup::StopLevelUpEffectParticle() {
    // Hiding alone would leave the clip on its track; with the tracks cleared, nothing of it is
    // left when the burst is next turned on.
    _levelUpEffectParticle->GetRig().ClearTracks();
    _levelUpEffectParticle->SetActive(false);
}

// Hands over the stored figure and the animation by pointer, so that PlayChangeStat can update
// them and each stat keeps a run of its own.
void CharacterLevelInfoGroup::PlayChangeAttackPowerStat(int attackPower, float delay) {
    PlayChangeStat(
        {_attackPowerText, _attackPowerUpDownArrow, _attackPowerBlink, &_attackPower, &_attackPowerBlinkAnimation},
        attackPower, delay);
}

void CharacterLevelInfoGroup::PlayChangeMaxHpPowerStat(int maxHP, float delay) {
    PlayChangeStat({_maxHPText, _maxHPUpDownArrow, _maxHPBlink, &_maxHP, &_maxHPBlinkAnimation}, maxHP, delay);
}

// The flash fades for 0.5 seconds, the rest of `delay` passes, and then the arrow fades while the
// figure counts. With a delay of 1.2 the wait is 0.7 and the count starts at 1.2; with 0.3 the
// wait is held at 0 and the count starts at 0.5.
void CharacterLevelInfoGroup::PlayChangeStat(const StatParts& parts, int value, float delay) {
    // The direction is read against the stored figure, so this has to stand before the exchange
    // below overwrites it.
    if (value < *parts.Value) {
        parts.Arrow->SetText("▼");
        parts.Arrow->SetColor({1, 0, 0, 1});
    } else if (value > *parts.Value) {
        parts.Arrow->SetText("▲");
        parts.Arrow->SetColor({0, 1, 0, 1});
    }
    // The field takes the new figure at once, ahead of what is on screen. If a count from 100 to
    // 150 is still running when 180 comes in, `previous` is 150, the old run is completed at 150,
    // and the new one counts from 150 to 180.
    const int previous = std::exchange(*parts.Value, value);
    // Completing the running change writes its own figure first, so this one counts on from there.
    parts.Animation->Kill(true);
    Label* text = parts.Text;
    Label* arrow = parts.Arrow;
    Image* blink = parts.Blink;
    *parts.Animation = Tweens::Sequence(*text)
                           .OnStart([blink] { blink->SetActive(true); })
                           .Append(Tweens::Fade(*blink, 0, 0.5f).From(1.0f))
                           .AppendInterval(std::max(0.0f, delay - 0.5f))
                           .AppendCallback([arrow] { arrow->SetActive(true); })
                           .Append(Tweens::Fade(*arrow, 0, 0.5f).From(1.0f).SetEase(Ease::InQuint))
                           .Join(Tweens::Counter(*text, previous, value, 0.5f,
                                                 [text](std::int64_t shown) { text->SetText(std::to_string(shown)); }))
                           .OnComplete([text, arrow, blink, value] {
                               // Also reached when a later change completes this run early, so in
                               // both cases the arrow and flash are hidden and the exact figure is
                               // written.
                               arrow->SetActive(false);
                               blink->SetActive(false);
                               text->SetText(std::to_string(value));
                           });
}

}  // namespace Vexel
