/*
 * Collects a stage's difficulty effects in a list and turns them into public weights that other
 * code reads, as a wave does for its amount and experience when it begins. Effects come in two
 * kinds: the weights and the crowd control immunity act once, when the list is initialised, while
 * blindness and the boss clock wait for the hero or a boss to enter. Effects are added first and
 * initialised after; destruction walks the same list with the opposite sign, so the list must not
 * change in between. A single timer serves the boss clock.
 */
#include "client/stage/events/StageDifficulty.h"

#include "base/Format.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterDrops.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/stages/ChallengeRepositories.h"

namespace Vexel {

// The raid rates are not part of the effect list, so DestroyDifficultyEffects leaves them in
// place.
StageDifficulty::StageDifficulty(Stage& stage) : _stage(stage) {
    if (const Shared::RaidStaticData* raid = FindRaidOfStage(stage)) {
        AdditionalMaxHPWeight += raid->AdditionalMaxHpRate;
        AdditionalAttackPowerWeight += raid->AdditionalAttackPowerRate;
    }
}

void StageDifficulty::AddDifficultyEffect(DifficultyEffectType type) {
    switch (type) {
        case DifficultyEffectType::None: return;
        case DifficultyEffectType::MonsterMoveSpeedUp:
        case DifficultyEffectType::MonsterHPUp:
        case DifficultyEffectType::MonsterAttackPowerUp:
        case DifficultyEffectType::MonsterSpawnUp:
        case DifficultyEffectType::MonsterCCImmune:
        case DifficultyEffectType::ExpDropDown:
        case DifficultyEffectType::ItemBoxDropDown:
        case DifficultyEffectType::PlayerBlind:
        case DifficultyEffectType::BossTimeAttack: {
            // The parameters are copied here and nothing acts yet. Adding a type twice stacks it:
            // two hit point effects of 0.5 raise the weight by 1.0.
            const auto& row = _stage.Data().DifficultyEffects().Get(type);
            _difficultyEffects.push_back({type, row.Parameter1, row.Parameter2});
            return;
        }
        default: throw NotImplementedException(Format("{0} 구현 안 됨.", type));
    }
}

// The weight effects add on initialisation and take back on destruction.
void StageDifficulty::Apply(const Effect& effect, float sign) {
    // With sign 1 an ExpDropDown of 0.3 brings the experience weight from 0 to -0.3, and a wave
    // then multiplies its experience by 0.7. With sign -1 the same 0.3 is added back.
    switch (effect.Type) {
        case DifficultyEffectType::MonsterMoveSpeedUp:
            AdditionalBasicMonsterMoveSpeedWeight += sign * effect.Parameter1;
            AdditionalEliteAndBossMoveSpeedWeight += sign * effect.Parameter2;
            break;
        case DifficultyEffectType::MonsterHPUp: AdditionalMaxHPWeight += sign * effect.Parameter1; break;
        case DifficultyEffectType::MonsterAttackPowerUp: AdditionalAttackPowerWeight += sign * effect.Parameter1; break;
        case DifficultyEffectType::MonsterSpawnUp: AdditionalMonsterSpawnWeight += sign * effect.Parameter1; break;
        case DifficultyEffectType::MonsterCCImmune:
            if (sign > 0)
                _stage.ActivateMonsterCCImmune();
            else
                _stage.DeactivateMonsterCCImmune();
            break;
        case DifficultyEffectType::ExpDropDown: AdditionalExpDropWeight -= sign * effect.Parameter1; break;
        case DifficultyEffectType::ItemBoxDropDown: AdditionalItemBoxDropPercentage -= sign * effect.Parameter1; break;
        // PlayerBlind and BossTimeAttack end up here, as they have no weight to move.
        default: break;
    }
}

void StageDifficulty::InitializeDifficultyEffects() {
    // A second call must not add the weights again, since destruction takes them back only once.
    if (_isApplied)
        return;
    _isApplied = true;
    for (const Effect& effect : _difficultyEffects)
        Apply(effect, 1);
}

void StageDifficulty::DestroyDifficultyEffects() {
    // Scene clearing also calls this, so it has to do nothing when the effects were never applied
    // or are already taken back.
    if (!_isApplied)
        return;
    _isApplied = false;
    for (const Effect& effect : _difficultyEffects)
        Apply(effect, -1);
    for (const Effect& effect : _difficultyEffects)
        if (effect.Type == DifficultyEffectType::BossTimeAttack) {
            _bossTimeAttackTimer.StopTimer();
            _stage.Host().View.HideBossTimeAttackTimer();
        }
}

void StageDifficulty::UpdateDifficultyEffects() {
    if (!_bossTimeAttackTimer.IsTimerOn())
        return;
    _bossTimeAttackTimer.UpdateTime(GameTime::Delta());
    _bossTimeAttackTimer.UpdateView(_stage.Host().View);
}

// The fight is lost outright: no revival is offered.
void StageDifficulty::OnTimeOut() {
    // The skip is set before the kill, so it is already in force when the hero's death is handled.
    _stage.ActivatePlayerResurrectionSkip();
    if (PlayerCharacter* hero = _stage.PC())
        hero->ForceKillSelf(_stage);
}

void StageDifficulty::Blind(Character& player, const Effect& effect) {
    player.StatusEffects().AddOrUpdateStatusEffect(_stage, player, StatusEffectType::VisionRestriction, 9999,
                                                   GameTime::Now(), effect.Parameter1);
}

void StageDifficulty::OnPlayerEnterredIntoStage(Character& player) {
    for (const Effect& effect : _difficultyEffects)
        if (effect.Type == DifficultyEffectType::PlayerBlind)
            Blind(player, effect);
}

void StageDifficulty::OnPlayerResurrected(Character& player, bool isAIPC) {
    // An AI hero is not blinded again; for the player's own hero, coming back counts as entering
    // anew.
    if (isAIPC)
        return;
    OnPlayerEnterredIntoStage(player);
}

void StageDifficulty::OnBossEnterredIntoStage(Character& boss) {
    for (const Effect& effect : _difficultyEffects)
        if (effect.Type == DifficultyEffectType::BossTimeAttack) {
            IStageView& view = _stage.Host().View;
            view.ShowBossTimeAttackTimer();
            // Another boss entering sets the one timer up again with the full limit. The timer is
            // a member, so the `this` held by its time-out callback stays valid as long as the
            // timer does.
            _bossTimeAttackTimer.Initialize({.TimeLimit = effect.Parameter1,
                                             .HurryTime = BossTimeAttackHurryTime,
                                             .Hero = _stage.PC(),
                                             .Boss = boss,
                                             .OnBossDeath = [&view] { view.HideBossTimeAttackTimer(); },
                                             .OnTimeOut = [this] { OnTimeOut(); }});
            _bossTimeAttackTimer.StartTimer();
            // Shows the starting time at once instead of leaving the display to the next frame's
            // update.
            _bossTimeAttackTimer.UpdateView(view);
        }
}

}  // namespace Vexel
