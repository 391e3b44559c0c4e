/*
 * Implements pickups whose effect waits for the end of their flight. Collect passes FlyTo a
 * callback that applies the effect to the collector and removes the item from the stage; the bomb
 * differs, staying until its flash has faded. Values set by an Initialize method belong to one
 * use, and several kinds clear them on return to the pool, so callbacks read them before asking
 * for the removal. The bomb and the juice also own tweens, which have to be stopped before the
 * object is reused.
 */
#include "client/stage/objects/items/RunPickups.h"

#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SoundManager.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace Tweens = Engine::Tweens;
using Engine::Tween;

namespace {

constexpr const char* MeatCubeSound = "Sounds/SoundEffects/CommonSkills/6-MeatCube_SFX";
constexpr const char* GoldSound = "Sounds/SoundEffects/CommonSkills/7-AcquiredGold_SFX";
constexpr const char* HeartSound = "Sounds/SoundEffects/CommonSkills/9-AcquiredHP_SFX";
constexpr const char* BombSound = "Sounds/SoundEffects/CommonSkills/12-Bomb_SFX";
constexpr const char* MagnetSound = "Sounds/SoundEffects/CommonSkills/13-Magnet_SFX";

void PlaySound(const char* path, const Character& at) {
    EngineGlobal::Sounds().PlayBySoundPrefab(path, at.Pos());
}

}  // namespace

// Experience

DropItemType ExpObject::GetItemTypeByAmount(std::int64_t expAmount) {
    // Each bound belongs to the larger size: 199 is ExpS, 200 ExpM, 800 ExpL and 2400 ExpXL. Zero
    // and negative amounts also end up as ExpS.
    if (expAmount < 200)
        return DropItemType::ExpS;
    if (expAmount < 800)
        return DropItemType::ExpM;
    if (expAmount < 2400)
        return DropItemType::ExpL;
    return DropItemType::ExpXL;
}

void ExpObject::InitializeExpObject(std::int64_t expAmount, Vec2 spawnPosition) {
    InitializeAcquirableItemObject(spawnPosition);
    _expAmount = expAmount;
}

void ExpObject::Collect(PlayerCharacter& owner, Stage& stage, bool withSlime) {
    FlyTo(owner, withSlime, [this, &stage](PlayerCharacter& collector) {
        // Read before the removal, because PuttingBackToPool zeroes the amount.
        collector.ReserveToGainExp(_expAmount);
        stage.RemoveAcquirableItemObject(*this);
        PlaySound(MeatCubeSound, collector);
    });
}

void ExpObject::PuttingBackToPool() {
    AcquirableItemObject::PuttingBackToPool();
    _expAmount = 0;
}

// Gold and gems

const char* GoldObject::GetGoldAnimationStateName(std::int64_t amount) {
    // Tested from the largest down, so the first match decides: 50 stops here, 49 falls to the
    // second test and 9 to the third. Zero or less passes them all and throws.
    if (amount >= DEFAULT_GOLD_L_AMOUNT)
        return "GoldCoin";
    if (amount >= DEFAULT_GOLD_M_AMOUNT)
        return "SliverCoin";
    if (amount >= DEFAULT_GOLD_S_AMOUNT)
        return "BronzeCoin";
    throw NotImplementedException("비정상적인 값입니다. 골드의 양은 1보다 커야 합니다.");
}

void GoldObject::InitializeGoldObject(std::int64_t amount, Vec2 spawnPosition) {
    // Looked up first, so a bad amount throws before this use has changed anything.
    _animationState = GetGoldAnimationStateName(amount);
    InitializeAcquirableItemObject(spawnPosition);
    _spawnPos = spawnPosition;
    _amount = amount;
    // A body without a rig just shows no coin animation.
    if (auto* animator = BodyObject().FindComponent<Engine::Rig>())
        animator->SetAnimation(0, _animationState, true);
}

void GoldObject::Collect(PlayerCharacter& owner, Stage& stage, bool withSlime) {
    // Played when the coin is taken, at the place where it was dropped, not on arrival.
    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(GetEffectPath, _spawnPos, {1.5f, 1.5f});
    FlyTo(owner, withSlime, [this, &stage](PlayerCharacter& collector) {
        collector.GainGold(_amount);
        stage.RemoveAcquirableItemObject(*this);
        PlaySound(GoldSound, collector);
    });
}

void GemObject::InitializeGemObject(std::int64_t gemAmount, Vec2 spawnPosition) {
    InitializeAcquirableItemObject(spawnPosition);
    _gemAmount = gemAmount;
}

void GemObject::Collect(PlayerCharacter& owner, Stage& stage, bool withSlime) {
    // Shares the gold's effect, but plays it at the collector's position instead of the drop
    // point.
    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(GoldObject::GetEffectPath, owner.Pos(), {1.5f, 1.5f});
    FlyTo(owner, withSlime, [this, &stage](PlayerCharacter& collector) {
        collector.GainGem(_gemAmount);
        stage.RemoveAcquirableItemObject(*this);
        PlaySound(GoldSound, collector);
    });
}

void GemObject::PuttingBackToPool() {
    AcquirableItemObject::PuttingBackToPool();
    _gemAmount = 0;
}

// Heart and magnet

void HpResorativeObject::Collect(PlayerCharacter& owner, Stage& stage, bool withSlime) {
    FlyTo(owner, withSlime, [this, &stage](PlayerCharacter& collector) {
        collector.RecoverHPFromResorativeObject(stage);
        stage.RemoveAcquirableItemObject(*this);
        collector.CustomParameters().IncreaseParameterValue(CustomParameterType::AcquiredHpResorative, 1);
        PlaySound(HeartSound, collector);
    });
}

void ExpMagnetObject::Collect(PlayerCharacter& owner, Stage& stage, bool withSlime) {
    FlyTo(owner, withSlime, [this, &stage](PlayerCharacter& collector) {
        PlaySound(MagnetSound, collector);
        // The magnet leaves the stage first; then the experience is taken over as a list, and
        // every piece starts its own flight and pays on its own arrival.
        stage.RemoveAcquirableItemObject(*this);
        collector.CustomParameters().IncreaseParameterValue(CustomParameterType::AcquiredExpMagnets, 1);
        // The pulled experience always takes the ordinary flight.
        for (IStageAcquirableItem* exp : stage.TakeAllExpObjects())
            exp->OnAcquired(collector, stage);
    });
}

// Bomb

void BombObject::AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) {
    AcquirableItemObject::AllocateSharedResources(dropItemType, pool);
    for (Engine::SpriteRenderer* renderer : GetNode().ComponentsInChildren<Engine::SpriteRenderer>())
        if (renderer->GetNode().Name() == "BombScreenCover") {
            _coverRenderer = renderer;
            break;
        }
    // Fails at allocation, as the tweens and every later use of the bomb rely on the cover.
    if (!_coverRenderer)
        throw DataErrorException(BodyObject().Name() + " has no BombScreenCover.");
    _cover = &_coverRenderer->GetNode();
    _cover->SetActive(false);
    // Owned by the cover, which stays with the bomb between uses.
    _fadeIn = Tweens::Fade(*_coverRenderer, 0, 0.15f)
                  .SetAutoKill(false)
                  .OnComplete([this] {
                      if (_currentStage)
                          _currentStage->RemoveAcquirableItemObject(*this);
                  })
                  .Pause();
    _fadeOut =
        Tweens::Fade(*_coverRenderer, 1, 0.15f).SetAutoKill(false).OnComplete([this] { _fadeIn.Restart(); }).Pause();
    _coverRenderer->SetColor({1, 1, 1, 0});
}

void BombObject::InitializeBombObject(Vec2 spawnPosition) {
    InitializeAcquirableItemObject(spawnPosition);
    _cover->SetActive(false);
}

void BombObject::Collect(PlayerCharacter& owner, Stage& stage, bool withSlime) {
    _currentStage = &stage;
    // Detached so that it stays where the collector stood on taking the bomb, while the body flies
    // on. PuttingBackToPool attaches it again.
    _cover->SetParent(nullptr);
    _cover->SetPosition(owner.Pos());
    FlyTo(owner, withSlime, [this, &stage](PlayerCharacter& collector) { Explode(collector, stage); });
}

void BombObject::Explode(PlayerCharacter& owner, Stage& stage) {
    PlaySound(BombSound, owner);
    _cover->SetActive(true);
    const float damage = CombatSystem::CalculateSkillAttackDamage(owner.Stats(), 6);
    // A ninth more than the camera's target size: 18 gives a radius of 20.
    const float radius = CameraController::Current().TargetOrthographicSize() * 20 / 18;
    // Gathered in full before the first hit, so whatever a hit changes on the stage doesn't alter
    // the list being walked.
    std::vector<Character*> targets;
    stage.FindAliveCharactersInArea(ToEnemyAlliance(owner.Alliance()), CircularTargetArea(owner.Pos(), radius),
                                    targets);
    for (Character* target : targets)
        target->Hitted(stage, &owner, damage, false, {}, target->CenterPos(), {});
    // Starts the flash, whose end removes the bomb; until then it remains on the stage.
    _fadeOut.Restart();
}

void BombObject::PuttingBackToPool() {
    // Undoes the detachment made in Collect, so the cover goes into the pool with its bomb.
    _cover->SetParent(&BodyObject(), Engine::Keep::Local);
    _cover->ResetLocalTransform();
    AcquirableItemObject::PuttingBackToPool();
    // Paused, not killed, because the next use restarts the same tweens.
    _fadeIn.Pause();
    _fadeOut.Pause();
    _coverRenderer->SetColor({1, 1, 1, 0});
    _cover->SetActive(false);
    _currentStage = nullptr;
}

// Protein juice

void ProteinJuiceObject::AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) {
    AcquirableItemObject::AllocateSharedResources(dropItemType, pool);
    BodyObject().SetLocalScale(0.6f);
    AddShadow("ProteinJuiceShadow", {-0.12f, -0.62f}, {3.5f, 1.5f}, 0.46f);
}

void ProteinJuiceObject::InitializeProteinJuiceObject(Vec2 spawnPosition, float lifeTime, float bulkUpDuration) {
    InitializeAcquirableItemObject(spawnPosition);
    // Before _use is overwritten, since that drops the handles needed to kill running tweens.
    StopBlinking();
    _use = {.LifeTime = lifeTime, .CreatedAt = GameTime::Now(), .BulkUpDuration = bulkUpDuration};
}

// With a creation time of 100 and a lifetime of 20, blinking starts after 117 and the juice goes
// after 120. A juice already in flight is left for its arrival to remove. A lifetime under 3
// seconds blinks from the first update.
void ProteinJuiceObject::UpdateLogic(Stage& stage) {
    const float now = GameTime::Now();
    const float end = _use.CreatedAt + _use.LifeTime;
    if (now > end - 3)
        CheckAndStartBlinking();
    if (now > end && !_use.IsAcquiring)
        stage.RemoveAcquirableItemObject(*this);
}

void ProteinJuiceObject::CheckAndStartBlinking() {
    // UpdateLogic calls this on every update of the last seconds; a running blink must not start
    // over.
    if (_use.BlinkTween.IsActive())
        return;
    _body->SetAlpha(1);
    _use.BlinkTween = Tweens::Fade(*_body, 0.25f, 0.2f)
                          .SetEase(Engine::Ease::InOutSine)
                          .SetLoops(Tween::Forever, Engine::LoopType::Yoyo);
    // The callback holds its own copy of the handle. Speed goes from 1 to 2.5, so one fade shrinks
    // from 0.2 to 0.08 seconds. The cubic ease puts most of that near the end: halfway through,
    // the speed is only about 1.19.
    const Tween blink = _use.BlinkTween;
    _use.SpeedUpTween = Tweens::Value(*this, 1, 2.5f, 3, [blink](float speed) {
                            blink.SetSpeed(speed);
                        }).SetEase(Engine::Ease::InCubic);
}

void ProteinJuiceObject::StopBlinking() {
    _use.BlinkTween.Kill();
    _use.SpeedUpTween.Kill();
    _use.BlinkTween = {};
    _use.SpeedUpTween = {};
    // A blink can be killed at any alpha down to 0.25, so full opacity is restored by hand.
    _body->SetAlpha(1);
}

void ProteinJuiceObject::Collect(PlayerCharacter& owner, Stage& stage, bool withSlime) {
    // Keeps UpdateLogic from removing the juice if its lifetime ends during the flight.
    _use.IsAcquiring = true;
    FlyTo(owner, withSlime, [this, &stage](PlayerCharacter& collector) {
        const IHeroSkillSet* skills = collector.Skills();
        // Only a level of exactly 6 gives the bonuses; for other collectors the juice is used up
        // without effect.
        if (skills && skills->GetSkillLevel(Shared::SkillId::SpaceCoin) == 6) {
            collector.CustomParameters().IncreaseParameterValue(CustomParameterType::GuaranteedJackpotFireCount,
                                                                INCREASE_GUARANTEED_JACKPOT_FIRE_COUNT);
            collector.StatusEffects().AddOrUpdateStatusEffect(stage, collector, StatusEffectType::BulkUp,
                                                              _use.BulkUpDuration, GameTime::Now(), 0, 0);
        }
        stage.RemoveAcquirableItemObject(*this);
    });
}

void ProteinJuiceObject::PuttingBackToPool() {
    // Has to precede the reset of _use, which holds the tweens to kill.
    StopBlinking();
    AcquirableItemObject::PuttingBackToPool();
    _use = {};
}

}  // namespace Vexel
