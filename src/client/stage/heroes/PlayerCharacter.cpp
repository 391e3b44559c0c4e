/*
 * Carries one hero through a use from the pool: set-up, entry into a stage, frame-by-frame logic,
 * hits, death and revival, and the return to the pool. Combat events run through the Character
 * base and are passed on to the skill set and the conditional effects, two pointers that may be
 * null and are tested before use. InitializePlayerCharacter has to come first, because the static
 * data and the level are dereferenced without a test. Entry then starts the effects and skills,
 * UpdateLogic drives them, and PuttingBackToPool drops what belonged to that use. Units, aim
 * targets and the hologram can vanish on their own, so they are held by handles and looked up
 * again each time.
 */
#include "client/stage/heroes/PlayerCharacter.h"

#include "base/Format.h"
#include "base/ProcessWide.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SoundManager.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/HPBar.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/heroes/HPBuffer.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/Hologram.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PCAnimationController.h"
#include "client/stage/heroes/SpeechBubble.h"
#include "client/stage/heroes/SummonedUnits.h"
#include "client/stage/objects/SmallStageVisuals.h"
#include "client/stage/objects/StageEnterEffect.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/DynamicMonsterBaseStatsAdjuster.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/platform/Platform.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

namespace {

// Seconds of game time a chosen attack target is held before FindBasicAttackTarget searches again,
// so the hero does not switch back and forth between enemies at nearly the same distance.
constexpr float TargetKeptFor = 0.95f;

}  // namespace

// Defaulted here and not in the header, which only forward-declares HPBuffer, StageEnterEffect and
// other types held by unique_ptr; destroying them needs the full types.
PlayerCharacter::PlayerCharacter() = default;
PlayerCharacter::~PlayerCharacter() = default;

std::unique_ptr<CharacterActionController> PlayerCharacter::CreateCharacterActionController() {
    return std::make_unique<PCActionController>(AnimationController(), _isDead);
}

// HeroStats() casts to this type without a check, so the two must change together.
std::unique_ptr<CharacterStatCalculators> PlayerCharacter::CreateStatCalculators() {
    return std::make_unique<PlayerCharacterStatCalculators>();
}

std::unique_ptr<CharacterAnimationController> PlayerCharacter::CreateCharacterAnimationController(
    Node& body, const std::string& skeletonDataPath) {
    auto definition = ResourcePool::Instance().LoadResource<RigDefinition>(skeletonDataPath);
    // Without a rig definition the hero still works, only undrawn: HeroAnimator() then gives null,
    // and the aiming methods skip their animation part.
    if (!definition)
        return std::make_unique<NullAnimationController>(true);
    auto& rig = body.AddComponent<Rig>(std::move(definition));
    auto& renderer = body.AddComponent<RigRenderer>(rig);
    return std::make_unique<PCAnimationController>(rig, &renderer, true, PCAnimationNames{});
}

// Resets the state that a pooled hero would otherwise carry over from its last use: currencies,
// pickups, revivals, shield, buffer and target. The skill set and the effects are borrowed as raw
// pointers, so they must outlive this use.
void PlayerCharacter::InitializePlayerCharacter(const Setup& setup) {
    // The bubble is a child of the hero's node and survives pooling, so it is made on the first
    // use and kept for later ones.
    if (!_speechBubble)
        _speechBubble = &SpeechBubble::Create(GetNode());
    _staticData = setup.StaticData;
    _disguiseKitId = setup.DisguiseKitId;
    _isAIPC = setup.IsAIPC;
    // The set-up's flag counts only for an AI hero; the player's own hero can pick items up
    // whatever the flag says.
    _isAbleToAcquireItem = setup.IsAbleToAcquireItem || !setup.IsAIPC;
    _levelCalculator = setup.Level;
    _skills = setup.Skills;
    _conditionalEffects = setup.ConditionalEffects;
    _gold = 0;
    _gem = 0;
    AcquiredRandomEquipmentElement = AcquiredRandomEquipmentBox = AcquiredMainHeroElement = 0;
    AcquiredSubHeroElement = AcquiredTemporarySpaceCoin = AcquiredStarCores = AcquiredEventRouletteTickets = 0;
    _isInvincible = false;
    _leftSkillRefreshChances = 0;
    _isFakeDead = false;
    _isResurrecting = false;
    _leftResurrectCount = 0;
    _hpBuffer.reset();
    _shield.reset();
    _entryStatus = EntryStatus::NotEntered;
    _lastDamageTakenAt = 0;
    _previousTarget = nullptr;
    _targetChangedAt = 0;
    InitializeCharacter(AllianceType::Players, setup.Stats, DEFAULT_RIGIDBODY_MASS, DEFAULT_RIGIDBODY_DRAG);
}

float PlayerCharacter::RangeAttackPower() const {
    return Stats().AttackPower.Value();
}

PlayerCharacterStatCalculators& PlayerCharacter::HeroStats() const {
    return static_cast<PlayerCharacterStatCalculators&>(Stats());
}

void PlayerCharacter::SetInvincible(bool invincible) {
    _isInvincible = invincible;
    if (HPBar* bar = GetHPBar())
        invincible ? bar->PlayInvincibleEffect() : bar->StopInvincibleEffect();
}

// Any earlier hologram goes back to its pool first, so a hero has at most one. The new one copies
// the hero's position and body scale as they are at this moment.
void PlayerCharacter::CreateHologram(Stage& stage, std::function<Vec2()> getUserPlayerCharacterPosition) {
    DestroyHologram();
    auto& hologram = ResourcePool::Instance().InstantiateFromResource<Hologram>(Hologram::TEMPLATE_PATH);
    hologram.Initialize(
        {.DisguiseKitId = _disguiseKitId,
         .Position = Pos(),
         .LocalScale = AnimationController().BodyLocalScale(),
         .GetUserPlayerCharacterPosition = std::move(getUserPlayerCharacterPosition),
         .GetStageRunningTime =
             [&stage, life = stage.CurrentLifetime()] { return life.IsAlive() ? stage.StageRunningTime() : 0; },
         .ArriveInDefenceSectorAt = _arriveInDefenceSectorAt,
         .StageType = stage.GetStageType()});
    _hologram = hologram.GetNode();
}

void PlayerCharacter::DestroyHologram() {
    if (Node* hologram = _hologram.Get())
        ResourcePool::Instance().PutBackInstance(Hologram::TEMPLATE_PATH, *hologram);
    _hologram = nullptr;
}

void PlayerCharacter::OnEnterredIntoStage(Stage& stage) {
    _entryStatus = EntryStatus::Entered;
    DestroyHologram();
    if (_resumedProgress) {
        // Moved out and cleared in one step, so the saved progress is used once and a later entry
        // counts as an ordinary one. The local copy also stays valid for the whole call.
        const ResumedHeroProgress progress = *std::exchange(_resumedProgress, std::nullopt);
        OnEnterredIntoStageReconnect(stage, progress);
        return;
    }
    Character::OnEnterredIntoStage(stage);
    // A dungeon's hero comes back into sight for the boss with the run it took in the hideout.
    if (stage.IsDungeonStarted())
        return;
    if (_conditionalEffects)
        _conditionalEffects->EnterredIntoStage(*this, stage);
    // The argument is the gap and not the new value: with 500 maximum and 420 current it is 80. It
    // is measured after the effects have entered, so a maximum they changed is already counted.
    ForceAdjustCurrentHP(MaxHP() - CurrentHP());
    if (_skills)
        _skills->Initialize(*this, stage);
    // The effects are told twice on entry: once before the skills exist, and again here, when
    // those that need the initialized skill set can reach it.
    if (_conditionalEffects)
        _conditionalEffects->OnSkillSetInitialized(*this, stage);
    // The stat is a float and the cast truncates, so 1.9 gives one revival. This assignment
    // replaces whatever count stood before, and a dungeon gives none.
    _leftResurrectCount =
        stage.GetStageType() == StageType::Dungeon ? 0 : static_cast<int>(HeroStats().MaxResurrectCount.Value());
    // Comes after the effects and skills have started, so re-rolls they may have granted are wiped
    // too.
    if (stage.IsTutorialChapter())
        _leftSkillRefreshChances = 0;
    OfferLetsBringThisTooAfterEntry(stage);
    // The player sees which skills this run's deck leaves out, flying off the hero in a fan. The fan is only for
    // show, so it draws from a source of its own: the run plays the same with it as without it.
    if (!_isAIPC) {
        Random fanRandom = CosmeticRandomOf(stage.GetRandom());
        ShowLostSkills(*this, _skillDeck.GetBannedSkills(), fanRandom);
    }
}

// The deck of a resumed run is drawn afresh, so it takes in the skills the hero held, which it may not have drawn:
// they stay offered and go on levelling. The skill choice of the start is given only to a run that held no skill yet,
// and the fan of left-out skills, shown when the run began, is not shown again.
void PlayerCharacter::OnEnterredIntoStageReconnect(Stage& stage, const ResumedHeroProgress& progress) {
    // Unlike a new run's entry, nothing here fills the hit points or reads the revival count from
    // the stats; both come from the saved progress in the last step.
    Character::OnEnterredIntoStage(stage);
    // The kit's watch puts its skill into the deck as the effects start; taking the held skills in after it keeps the
    // deck from refusing the watch as one it already holds.
    if (_conditionalEffects)
        _conditionalEffects->EnterredIntoStage(*this, stage);
    std::vector<Shared::SkillId> heldSkills;
    for (const Shared::SkillKey& key : progress.AcquiredSkills)
        heldSkills.push_back(key.Id);
    _skillDeck.ForceInclude(StaticData().HeroType, heldSkills);
    if (_skills)
        _skills->Initialize(*this, stage);
    if (_conditionalEffects)
        _conditionalEffects->OnSkillSetInitialized(*this, stage);
    // Assigned, not added, and after the effects have started: the saved number already stands for
    // the whole run so far, and adding would grant the start's re-rolls a second time.
    _leftSkillRefreshChances = progress.LeftSkillRefreshChances;
    if (progress.AcquiredSkills.empty())
        OfferLetsBringThisTooAfterEntry(stage);
    for (const Shared::SkillKey& key : progress.AcquiredSkills)
        ForceAcquireSkill(key.Id, key.Level, stage);
    // The skills first: one of them may bring the extra layer of hit points, which the status then spends.
    SetPlayerStatusByArchivedStageProgress(progress);
}

void PlayerCharacter::OfferLetsBringThisTooAfterEntry(Stage& stage) {
    // The parameter is read now, so whatever sets it must have run before this call; both entry
    // paths start the effects and skills first.
    if (_customParameters.GetParameterValue(CustomParameterType::LetsBringThisToo) <= 0 || _isAIPC ||
        stage.GetStageType() == StageType::Dungeon)
        return;
    // The candidates are drawn when the delay fires, not when it is set, so they reflect the deck
    // and the level of that moment.
    stage.Delays().At(GameTime::Now() + LETS_BRING_THIS_TOO_DELAY, *this,
                      [this, &stage] { stage.Host().Prompts.AskSkillChoice(*this, GetSkillCandidates(stage)); });
}

void PlayerCharacter::OnExitingFromStage(Stage& stage) {
    Character::OnExitingFromStage(stage);
    if (_conditionalEffects)
        _conditionalEffects->ExitingFromStage(*this, stage);
    if (_skills)
        _skills->DeactivateAndClearAllSkills(*this, stage);
    // PuttingBackToPool calls this as well, so a hero that leaves the stage and then returns to
    // its pool goes through it twice.
    DestroyEquipmentEffects();
    AnimationController().SetToInitialState();
}

// The order matters: the position is clamped before anything reads it, then the base, skills,
// effects and summoned units run. Skills stop updating when the hero dies, while effects and units
// go on. Past the check on the action state come the parts that need a hero able to act.
void PlayerCharacter::UpdateLogic(Stage& stage) {
    if (!GetNode().IsActive())
        return;
    // Heroes never leave the arena, nor the fence while one is up.
    stage.ForceClampCharacterToCurrentRect(*this);
    Character::UpdateLogic(stage);
    const float now = GameTime::Now();
    if (!IsDead() && _skills)
        _skills->Update(*this, stage, now);
    if (_conditionalEffects)
        _conditionalEffects->UpdateConditionalEffects(*this, stage, now);
    UpdateSummonedUnits(stage, now);
    const CharacterActionController& action = Action();
    // A stunned, dead or appearing hero stops here: it does not track its aim, collect items,
    // advance the level, or update its damage meter, shield and buffer.
    if (action.IsStunned() || action.IsDead() || action.IsAppearing())
        return;
    // The handle gives null once the target is gone, and the aim bone then stays where it last
    // pointed until a new aim begins or EndAiming is called.
    if (const Character* target = _aimTarget.Get())
        if (PCAnimationController* animator = HeroAnimator())
            animator->UpdateAimBoneToTargetWorldPosition(target->Pos());
    if (_isAbleToAcquireItem)
        AcquireItemsInReach(stage);
    // Heroes share one level, so only the player's own hero advances it; otherwise it would be
    // updated once per hero in a frame. It also waits while any hero is still on its way in, which
    // holds back level-ups and their skill choices until the entry is over.
    if (!_isAIPC) {
        bool isAnyEntering = false;
        for (const PlayerCharacter* hero : stage.PlayerCharacters())
            isAnyEntering = isAnyEntering || hero->GetEntryStatus() == EntryStatus::Entering;
        if (!isAnyEntering)
            UpdateLevelExp(stage);
    }
    UpdateDamagePerSecond(stage, now);
    if (_shield)
        _shield->UpdateLogic();
    if (_hpBuffer)
        _hpBuffer->UpdateLogic();
}

// Only the player's own hero's figure is shown; an ally's would take turns with it on the same panel.
void PlayerCharacter::UpdateDamagePerSecond(Stage& stage, float now) {
    // Works in windows of _dpsCheckDelay seconds. 1200 damage gathered by AttackedEnemy over a
    // window of 5 gives 240; with an earlier peak of 300 the maximum stays 300, and the sum starts
    // again from 0. AI heroes go through the same steps without showing the result.
    if (now < _dpsNextCheckingAt)
        return;
    _dpsNextCheckingAt = now + _dpsCheckDelay;
    const float dps = _accumulatedDamage / _dpsCheckDelay;
    _maxDps = std::max(_maxDps, dps);
    _accumulatedDamage = 0;
    if (!_isAIPC)
        stage.Host().View.UpdateDPS(dps, _maxDps);
}

void PlayerCharacter::UpdateSummonedUnits(Stage& stage, float now) {
    // Walks by index, because a unit's update may add to the list and invalidate iterators. The
    // index moves on only past a living unit; after an erase the next unit has slid into the same
    // slot.
    for (std::size_t i = 0; i < _summonedUnits.size();) {
        SummonedUnitBase* unit = _summonedUnits[i].Get();
        if (unit && unit->IsAlive())
            unit->UpdateLogic(stage, now);
        // Asked again because the update just made may have ended the unit's life. It then leaves
        // the list in this same frame.
        if (unit && unit->IsAlive()) {
            ++i;
            continue;
        }
        // Leaves the list before Destroy runs, so nothing called from there finds a dying unit
        // among the hero's own.
        _summonedUnits.erase(_summonedUnits.begin() + static_cast<std::ptrdiff_t>(i));
        if (unit)
            unit->Destroy();
    }
}

LaserDrone& PlayerCharacter::CreateLaserDrone(const LaserDroneSetup& setup) {
    LaserDrone& drone = LaserDrone::Create(*this, setup);
    _summonedUnits.emplace_back(drone);
    // Each new drone changes the spacing of the others, so all are numbered anew with the total.
    // Adding a third gives 0 of 3, 1 of 3 and 2 of 3. The cast passes over turrets and handles
    // whose unit is gone.
    std::vector<LaserDrone*> drones;
    for (const auto& unit : _summonedUnits)
        if (auto* each = dynamic_cast<LaserDrone*>(unit.Get()))
            drones.push_back(each);
    for (std::size_t order = 0; order < drones.size(); ++order)
        drones[order]->SetOrder(static_cast<int>(order), static_cast<int>(drones.size()));
    return drone;
}

FlameTurret& PlayerCharacter::CreateFlameTurret(const FlameTurretSetup& setup) {
    FlameTurret& turret = FlameTurret::Create(*this, setup);
    _summonedUnits.emplace_back(turret);
    return turret;
}

void PlayerCharacter::DestroySummonedUnit(SummonedUnitBase& summonedUnit) {
    const auto found = std::find(_summonedUnits.begin(), _summonedUnits.end(), Handle<SummonedUnitBase>(summonedUnit));
    if (found == _summonedUnits.end()) {
        Log::I().Warn("소환물이 소환물 목록에 없습니다. 파괴를 거부합니다.");
        return;
    }
    _summonedUnits.erase(found);
    summonedUnit.Destroy();
}

void PlayerCharacter::ClearSummonedUnits() {
    // The list is emptied before the first Destroy, so a unit that calls back into the hero meets
    // an empty list and cannot disturb this loop.
    const auto units = std::move(_summonedUnits);
    _summonedUnits.clear();
    for (const auto& unit : units)
        if (SummonedUnitBase* alive = unit.Get())
            alive->Destroy();
}

// The reach is read from the stats on every call, so a change to the acquisition distance takes
// effect from the next frame.
void PlayerCharacter::AcquireItemsInReach(Stage& stage) {
    const auto items =
        stage.TakeAcquirableItemObjectsInDistance(Pos(), HeroStats().AcquisitionDistance.Value(), _isAIPC, this);
    for (IStageAcquirableItem* item : items)
        item->OnAcquired(*this, stage);
}

// Ends this use of the hero. Shield and buffer need their Destroy before the pointer is dropped,
// and the hero's own skill set and effects are cleared but kept for the next use. Resetting the
// level gives up just this hero's share of it; other heroes holding it keep it alive.
void PlayerCharacter::PuttingBackToPool() {
    _aimTarget = nullptr;
    _resumedProgress.reset();
    ClearSummonedUnits();
    DestroyHologram();
    PutBackEnterEffect();
    Character::PuttingBackToPool();
    DestroyEquipmentEffects();
    if (_hpBuffer) {
        _hpBuffer->Destroy();
        _hpBuffer.reset();
    }
    if (_shield) {
        _shield->Destroy();
        _shield.reset();
    }
    _customParameters.Clear();
    _levelCalculator.reset();
    // A skill set handed in by the set-up belongs to whoever handed it in.
    if (_ownSkills)
        _ownSkills->Clear(*this);
    if (_ownConditionalEffects)
        _ownConditionalEffects->Clear();
    _skills = nullptr;
    _conditionalEffects = nullptr;
}

float PlayerCharacter::Hitted(Stage& stage, Character* attacker, float inputDamage, bool isMinorHazardProjectile,
                              Vec2 hitVector, Vec2 hitPosition, const std::string& hitSoundPrefabPath) {
    // Reported before any defence is checked, so the adjuster also counts hits that invincibility,
    // shield, buffer or dodging then stop.
    stage.MonsterBaseStatsAdjuster().UpdateRawDamageTaken(inputDamage);
    if (_isInvincible)
        return 0;
    // The shield counts hits, not damage: a hit of 5 and one of 5000 both take one charge, and
    // nothing of either gets through.
    if (IsShieldActive()) {
        _shield->DecreaseShieldAmount(1);
        if (_conditionalEffects)
            _conditionalEffects->OnShieldDecreased(*this, stage);
        return 0;
    }
    // Set after the invincibility and shield checks but before the buffer and the dodge, so a
    // buffered or dodged hit still moves this time while a shielded one does not.
    _lastDamageTakenAt = GameTime::Now();
    float damage = inputDamage;
    if (_hpBuffer && _hpBuffer->IsActive()) {
        if (damage <= 0)
            return 0;
        // What comes back is the part the buffer did not take, and it replaces the damage. If 40
        // of 100 come back, the dodge roll and the base rules see 40; at 0 or less the hit ends
        // here.
        damage = _hpBuffer->TakeDamage(damage);
        if (damage <= 0)
            return 0;
    }
    if (damage <= 0)
        return 0;
    Random& random = stage.GetRandom();
    // A minor hazard projectile gets its own roll first and, if that fails, the ordinary one: with
    // rates of 0.2 and 0.1 the chance is 1 - 0.8 * 0.9 = 0.28. Other hits draw once. The draws
    // come from the stage's random source, so changing their number or order changes what later
    // draws in the run give.
    const bool dodged = isMinorHazardProjectile && HeroStats().MinorHazardProjectileDodgeRate.Value() >= random.Value()
                            ? true
                            : HeroStats().DodgeRate.Value() >= random.Value();
    if (dodged) {
        if (IStageVisuals* visuals = stage.Visuals())
            visuals->CreateAvoidPopup(CenterPos(), {0, 0.1f});
        return 0;
    }
    // The base returns the damage it really applied; the effects and the caller get that figure,
    // not the incoming one.
    const float applied =
        Character::Hitted(stage, attacker, damage, isMinorHazardProjectile, hitVector, hitPosition, hitSoundPrefabPath);
    if (_conditionalEffects)
        _conditionalEffects->HittedByEnemy(*this, stage, attacker, applied);
    // The player feels the hits on their own hero.
    if (!_isAIPC && EngineGlobal::Sounds().IsVibrationActivated())
        if (auto* platform = ProcessWide<Engine::IPlatform>::TryGet())
            platform->Device().PlayLightImpactHaptic();
    return applied;
}

void PlayerCharacter::AttackedEnemy(Stage& stage, Character& enemy, float damage) {
    Character::AttackedEnemy(stage, enemy, damage);
    // Feeds the meter that UpdateDamagePerSecond reads and empties.
    _accumulatedDamage += damage;
    if (_conditionalEffects)
        _conditionalEffects->AttackedEnemy(*this, stage, enemy, damage);
    if (_skills)
        _skills->AttackedEnemy(*this, stage, enemy, damage);
}

void PlayerCharacter::KilledEnemy(Stage& stage, Character& enemy) {
    Character::KilledEnemy(stage, enemy);
    if (!_conditionalEffects)
        return;
    // A boss sets off both calls, the general one first, so an effect that listens to both acts
    // twice for one kill.
    _conditionalEffects->KilledEnemy(*this, stage, enemy);
    if (enemy.IsBoss())
        _conditionalEffects->KilledBoss(*this, stage, enemy);
}

void PlayerCharacter::KilledStunnedEnemy(Stage& stage, Character& enemy) {
    Character::KilledStunnedEnemy(stage, enemy);
    if (_conditionalEffects)
        _conditionalEffects->KilledStunnedEnemy(*this, stage, enemy);
}

void PlayerCharacter::RecoverHP(Stage& stage, float increment) {
    // Healing that comes through this override is scaled by the recovery rate, so callers must not
    // apply that rate themselves.
    Character::RecoverHP(stage, increment * HeroStats().HPRecoveryRate.Value());
}

void PlayerCharacter::RecoverHPFromResorativeObject(Stage& stage) {
    // Two rates multiply here, since RecoverHP adds its own. With 1000 maximum HP, an eating rate
    // of 1 and a recovery rate of 1.2, the hero is asked to heal 0.3 * 1000 * 1.2 = 360.
    RecoverHP(stage, HeroStats().EatingHPRecoveryRate.Value() * 0.3f * MaxHP());
    if (_conditionalEffects)
        _conditionalEffects->AcquiredHeart(*this, stage);
}

// A hero with revivals left dies as usual but is marked as fake dead, and its return is put on the
// stage's delays. Both flags are set before the base runs, so code reached from there can already
// tell this death from a final one. The hit's direction is not passed on.
void PlayerCharacter::Dead(Stage& stage, Vec2 /*hitVector*/) {
    if (IsDead())
        return;
    if (_leftResurrectCount > 0 && !_isResurrecting) {
        _isFakeDead = true;
        _isResurrecting = true;
        const float now = GameTime::Now();
        // Both steps belong to this use of the hero and to this stage: a hero taken back by its pool, or a stage
        // that has ended, drops them.
        stage.Delays().At(now + 0.25f, *this, [this, &stage] { stage.Host().View.PlayResurrectSequence(*this); });
        // For a death at 10.0 the sequence starts at 10.25 and the hero returns at 12.25. The
        // revival is spent only now, so until then LeftResurrectCount still includes it. With 800
        // maximum HP and a rate of 0.5 the hero comes back with 400.
        stage.Delays().At(now + 2.25f, *this, [this, &stage] {
            --_leftResurrectCount;
            stage.OnResurrected(*this, MaxHP() * HeroStats().ResurrectHpRate.Value());
            _isResurrecting = false;
        });
    }
    // In a defence stage a fallen AI hero counts as fake dead even with no revivals left; this
    // branch schedules no return of its own.
    if (stage.GetStageType() == StageType::Defence && _isAIPC)
        _isFakeDead = true;
    Character::Dead(stage, {});
    DisplaySpeechBubble(stage, Shared::HeroSpeechEventType::HeroDie);
    if (_skills)
        _skills->OnPlayerCharacterDead(*this, stage, GameTime::Now());
}

// The skills hear of it while the hero still counts as fallen; the effects once it stands again.
void PlayerCharacter::OnResurrected(Stage& stage) {
    if (_skills)
        _skills->OnPlayerCharacterResurrected(*this, stage, GameTime::Now());
    _isFakeDead = false;
    if (_conditionalEffects)
        _conditionalEffects->OnResurrected(*this, stage);
}

// Leaving is treated like a death by the skills, though Dead is not called here. With its node
// inactive, UpdateLogic returns at its first check, so skills, effects and summoned units stop
// being updated as well.
void PlayerCharacter::DisappearFromStage(Stage& stage) {
    _entryStatus = EntryStatus::Exited;
    Character::DisappearFromStage(stage);
    if (_skills)
        _skills->OnPlayerCharacterDead(*this, stage, GameTime::Now());
    _isFakeDead = true;
    GetNode().SetActive(false);
}

bool PlayerCharacter::IsAbleToRangeAttackNow(float now) const {
    return Character::IsAbleToRangeAttackNow(now) && !Action().IsReloading();
}

// One shield object serves a whole use of the hero. It stays after its charges are spent, so a
// second call logs a warning and returns the same object with its amount untouched.
Shield& PlayerCharacter::CreateShield() {
    if (_shield) {
        Log::I().Warn(
            "방어막이 이미 생성되어 있습니다. 방어막은 여러 번 생성할 수 없습니다. 등급 효과를 확인해주세요.");
        return *_shield;
    }
    _shield = std::make_unique<PlayerShield>(*this);
    return *_shield;
}

// Nothing in the tutorial's chapter, where the hero says nothing of its own.
void PlayerCharacter::DisplaySpeechBubble(Stage& stage, Shared::HeroSpeechEventType type) {
    if (stage.IsTutorialChapter() || !_speechBubble)
        return;
    _speechBubble->DisplaySpeechBubble(stage.Data(), stage.GetRandom(), _disguiseKitId, type);
}

void PlayerCharacter::DisplaySpeechBubble(const std::string& text) {
    // A given text needs a current stage for its data and is dropped without one. Unlike the
    // overload for events, this one also speaks in the tutorial's chapter.
    if (const Stage* stage = Stage::Current(); stage && _speechBubble)
        _speechBubble->DisplaySpeechBubble(stage->Data(), _disguiseKitId, text);
}

void PlayerCharacter::GainGold(std::int64_t incrementGold) {
    if (incrementGold <= 0) {
        Log::I().Warn(Format("골드 증가량({0})이 비정상입니다. 무시합니다. 확인해주세요.", incrementGold));
        return;
    }
    // The bonus is truncated on its own before it is added: a rate of 0.25 on 10 gold adds 2 and
    // gives 12, while on 3 gold it adds nothing.
    _gold += incrementGold +
             static_cast<std::int64_t>(HeroStats().GoldIncreaseRate.Value() * static_cast<float>(incrementGold));
    if (Stage* stage = Stage::Current())
        stage->Host().View.UpdateGold(_gold);
}

void PlayerCharacter::GainGem(std::int64_t incrementGem) {
    if (incrementGem <= 0) {
        Log::I().Warn(Format("보석 증가량({0})이 비정상입니다. 무시합니다. 확인해주세요.", incrementGem));
        return;
    }
    // Gems take no bonus rate, unlike gold.
    _gem += incrementGem;
    if (Stage* stage = Stage::Current())
        stage->Host().View.UpdateGem(_gem);
}

void PlayerCharacter::InitializeStarCoreDisplayer() {
    // A counter still alive from an earlier call is reused and just set up again; a new one is
    // taken from the pool only when the handle is empty.
    if (!_starCoreDisplayer.Get())
        _starCoreDisplayer = Handle<StarCoreDisplayer>(
            ResourcePool::Instance().InstantiateFromResource<StarCoreDisplayer>(StarCoreDisplayer::TEMPLATE_PATH));
    StarCoreDisplayer& displayer = *_starCoreDisplayer.Get();
    const float y = StaticData().HeroType == Shared::HeroType::Gum ? -1.05f : -0.85f;
    displayer.Initialize(
        {.SortingOrder = 0, .Parent = &GetNode(), .Pivot = {0, 0.5f}, .LocalPosition = {-0.8f, y}, .LocalScale = 0.5f});
    displayer.GetNode().SetActive(false);
}

void PlayerCharacter::AcquireStarCore() {
    ++AcquiredStarCores;
    // The count is kept in either case; a hero that was never given a counter simply shows none.
    if (StarCoreDisplayer* displayer = _starCoreDisplayer.Get()) {
        displayer->UpdateStarCoreAmountText(AcquiredStarCores);
        displayer->GetNode().SetActive(true);
    }
}

void PlayerCharacter::ClearAcquiredStarCores() {
    AcquiredStarCores = 0;
    if (StarCoreDisplayer* displayer = _starCoreDisplayer.Get()) {
        displayer->UpdateStarCoreAmountText(0);
        displayer->GetNode().SetActive(false);
    }
}

void PlayerCharacter::AcquireMainHeroElement(bool isMainHeroElement) {
    if (isMainHeroElement)
        ++AcquiredMainHeroElement;
    else
        ++AcquiredSubHeroElement;
}

// Keeps a target for up to TargetKeptFor, then searches afresh even if the old one is still valid.
// The time is restarted by every search, whatever it finds. When nothing is in range the previous
// target is cleared, so the next call searches at once instead of waiting.
Character* PlayerCharacter::FindBasicAttackTarget(Stage& stage, float effectiveRange) {
    const float now = GameTime::Now();
    Character* target = _previousTarget.Get();
    const bool keep = target && IsHittable(*target) && target->GetNode().IsActiveInHierarchy() &&
                      now - _targetChangedAt <= TargetKeptFor;
    if (!keep) {
        const AllianceType enemies = ToEnemyAlliance(Alliance());
        target = stage.FindClosestCharacter(enemies, Pos(), effectiveRange, IsHittable);
        if (!target) {
            // The wider search is for large enemies whose centre lies outside the range while
            // their edge is inside. With a range of 5, an enemy of radius 2 at a distance of 6.5
            // passes, since 2 + 5 = 7; one of radius 1 does not.
            target = stage.FindClosestCharacter(enemies, Pos(), effectiveRange + 6, IsHittable);
            if (target && Distance(target->Pos(), Pos()) > target->ColliderRadius() + effectiveRange)
                target = nullptr;
        }
        _targetChangedAt = now;
    }
    // A kept target has not been measured in this call, so the range is checked here for it too.
    // One that has walked out of reach is dropped even if its time is not up.
    if (target && !target->IsDead() && Distance(target->Pos(), Pos()) <= target->ColliderRadius() + effectiveRange) {
        _previousTarget = target;
        return target;
    }
    _previousTarget = nullptr;
    return nullptr;
}

PCAnimationController* PlayerCharacter::HeroAnimator() const {
    return dynamic_cast<PCAnimationController*>(&AnimationController());
}

void PlayerCharacter::BeginAiming(Character& target) {
    // Safe to ask every frame for the same target: the aim is not started again, and UpdateLogic
    // does the following.
    if (_aimTarget.Get() == &target)
        return;
    _aimTarget = &target;
    if (PCAnimationController* animator = HeroAnimator()) {
        animator->BeginAiming(target.Pos());
        animator->UpdateBodyDirectionByMoveDirection(MoveDir);
    }
}

// Does not touch _aimTarget. While a character is still set there, UpdateLogic goes on pointing
// the aim at it, so call EndAiming before switching from a character to an object.
void PlayerCharacter::BeginAiming(const IStageBreakableItem& target) {
    if (PCAnimationController* animator = HeroAnimator())
        animator->BeginAiming(target.Position());
}

void PlayerCharacter::ForceSetAimPosition(Vec2 position) {
    if (PCAnimationController* animator = HeroAnimator())
        animator->UpdateAimBoneToTargetWorldPosition(position);
}

void PlayerCharacter::EndAiming() {
    _aimTarget = nullptr;
    if (PCAnimationController* animator = HeroAnimator())
        animator->EndAiming();
}

IStageBreakableItem* PlayerCharacter::FindClosestBreakableItemObjectExceptFence(Stage& stage,
                                                                                float effectiveRange) const {
    IStageBreakableItem* item = stage.FindClosestBreakableItemObjectExceptFence(Pos());
    // Allows one unit beyond the range and, unlike the search for enemies, ignores the object's
    // size: with a range of 5 it accepts up to 6. Only the closest object is considered.
    return item && Distance(item->Position(), Pos()) <= effectiveRange + 1 ? item : nullptr;
}

void PlayerCharacter::CreateHPBuffer(float maxHpPercentage, float baseMaxHp) {
    if (_hpBuffer) {
        Log::I().Warn(
            "체력 버퍼가 이미 생성되어 있습니다. 체력 버퍼는 여러 번 생성할 수 없습니다. 등급 효과를 "
            "확인해주세요.");
        return;
    }
    // The constructor takes the base maximum HP before the percentage, the reverse of this method.
    // Both are floats, so a swap would compile without a word.
    _hpBuffer = std::make_unique<HPBuffer>(*this, baseMaxHp, maxHpPercentage);
}

void PlayerCharacter::DestroyHPBuffer() {
    if (!_hpBuffer) {
        Log::I().Warn("체력 버퍼가 null인데 파괴하려고 했습니다.");
        return;
    }
    _hpBuffer->Destroy();
    _hpBuffer.reset();
}

bool PlayerCharacter::IsHPBufferActive() const {
    // Existing and active are two things: a buffer can be present yet inactive, and Hitted then
    // passes damage straight on to the dodge roll.
    return _hpBuffer && _hpBuffer->IsActive();
}

void PlayerCharacter::SetCustomFlag(StatusEffectType type, bool on) {
    // Every type other than BulkUp ends up on the gym flag, so a further effect needs a case of
    // its own here.
    _customParameters.ChangeParameterValue(
        type == StatusEffectType::BulkUp ? CustomParameterType::IsBulkedUp : CustomParameterType::IsInGym, on ? 1 : 0);
}

void PlayerCharacter::SetMassAndDrag(float mass, float drag) {
    RigidBody().Mass = mass;
    RigidBody().Drag = drag;
}

}  // namespace Vexel
