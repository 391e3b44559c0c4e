// A hero's entry by air, for those that come in after the stage has begun: the guards of a defence, and a dungeon's
// hero when its boss comes.
#include <utility>

#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/HPBar.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/StageEnterEffect.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

namespace {

// What the landing strikes around the hero.
constexpr float LandingRadius = 5;
constexpr float LandingAttackPowerRate = 2;
constexpr float LandingKnockBackPower = 1;

}  // namespace

void PlayerCharacter::EnterIntoStage(Stage& stage) {
    PutBackEnterEffect();
    _enterEffect = std::make_unique<StageEnterEffect>();
    _enterEffect->Launch(Pos(), StageEnterEffect::FLIGHT_DISTANCE);
    EngineGlobal::Sounds().PlayBySoundPrefab(StageEnterEffect::APPEAR_SOUND_PATH, Pos());
    // A hero that flies in has a panel of its own on the screen from the moment it sets off; a dungeon's hero coming
    // back for the boss already has its place there.
    if (!stage.IsDungeonStarted()) {
        const auto& disguises = stage.Data().Disguises();
        stage.Host().View.AddAllyCharacterDisplayer(
            *this, disguises.GetDisguiseKitImagePath(disguises.GetDefaultKitId(StaticData().HeroType)).SD_FaceImagePath,
            HPBar::AIPC_COLOR);
    }
    _entryStatus = EntryStatus::Entering;
    Engine::Node* comet = _enterEffect->Comet();
    if (!comet)
        return;
    Engine::Tweens::Move(*comet, Pos(), StageEnterEffect::FLIGHT_DURATION)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([hero = Handle<PlayerCharacter>(this), stageLife = stage.CurrentLifetime(), &stage] {
            if (PlayerCharacter* landed = hero.Get(); landed && stageLife.IsAlive())
                landed->LandIntoStage(stage);
        });
}

void PlayerCharacter::LandIntoStage(Stage& stage) {
    UnsetImmuneToHit();
    OnEnterredIntoStage(stage);
    GetNode().SetActive(true);
    DestroyHologram();
    PutBackEnterEffect();
    CameraShakeController::StageEnterEffectShake();
    const PlayerCharacter* leader = stage.PC();
    CombatSystem::HitOnTargetArea(
        stage, CircularTargetArea(Pos(), LandingRadius), *this,
        {.Damage = LandingAttackPowerRate * (leader ? *leader : *this).Stats().AttackPower.Value(),
         .KnockBack = CombatSystem::KnockBackType::Pivot,
         .KnockBackPivot = Pos(),
         .KnockBackPower = LandingKnockBackPower});
}

// The comet alone flies a hero in; its burst stays unseen.
void PlayerCharacter::PutBackEnterEffect() {
    if (std::unique_ptr<StageEnterEffect> effect = std::move(_enterEffect))
        effect->PutBack();
}

}  // namespace Vexel
