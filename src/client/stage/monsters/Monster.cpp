/*
 * Carries a monster through its life on a stage, on a body that is pooled and used again.
 * CreateMonster and SummonMonster take a body, initialize it from its static row and spawn data,
 * place it and add it to the stage. From then on UpdateLogic runs the base character, touch
 * damage, the AI and the shield in that order, and Hitted feeds both the shield and the AI. A
 * monster goes either by Dead, which pays out drops and counts the kill, or by DisappearFromStage,
 * which does neither. PuttingBackToPool strips the markers, while the initializers clear the
 * shield and AI left from the last spawn.
 */
#include "client/stage/monsters/Monster.h"

#include <utility>

#include <algorithm>
#include <cstddef>

#include "base/Format.h"
#include "base/Random.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/CharacterPool.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/SpriteMonsterAnimationController.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/monsters/MonsterAI.h"
#include "client/stage/monsters/MonsterActions.h"
#include "client/stage/monsters/MonsterDrops.h"
#include "client/stage/monsters/MonsterMarkers.h"
#include "client/stage/objects/DeadEffects.h"
#include "client/stage/runtime/StageHost.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

// Fields not named here keep the defaults of the struct, which holds for the two factories below
// as well.
MonsterInstanceInitialData MonsterInstanceInitialData::CreateForStageMonster(Vec2 spawnPoint, float hpWeight,
                                                                             float attackPowerWeight,
                                                                             std::int64_t dropExp,
                                                                             std::int64_t dropGolds,
                                                                             std::vector<DropItemType> dropItems) {
    return {.SpawnPoint = spawnPoint,
            .HpWeight = hpWeight,
            .AttackPowerWeight = attackPowerWeight,
            .DropExp = dropExp,
            .DropGolds = dropGolds,
            .DropItems = std::move(dropItems)};
}

// Takes the summoner's weights as they were before difficulty, which InitializeSummonMonster adds
// afresh. With weight 2 and 0.5 from difficulty, summoner and summoned both end at 2.5; starting
// from the final weight would give 3.
MonsterInstanceInitialData MonsterInstanceInitialData::CreateForSummonMonster(Vec2 spawnPoint,
                                                                              const Monster& summoner) {
    return {.SpawnPoint = spawnPoint,
            .HpWeight = summoner.InitialHPWeight,
            .AttackPowerWeight = summoner.InitialAttackPowerWeight};
}

MonsterInstanceInitialData MonsterInstanceInitialData::CreateForSummonedMonsterWithoutSummoner(
    Vec2 spawnPoint, float hpWeight, float attackPowerWeight) {
    return {.SpawnPoint = spawnPoint, .HpWeight = hpWeight, .AttackPowerWeight = attackPowerWeight};
}

// The assertion keeps the fields from _controller to _isCheckHitOnCollisionArea starting within
// offsets 256 to 319, a span of 64 bytes. A new field that pushes them out stops the build. The
// silenced warning is about offsetof on a class that is not standard-layout.
Monster::Monster() {
    // The line where the character's per-frame fields end holds the monster's own too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Monster, _controller) >= 256 && offsetof(Monster, _isCheckHitOnCollisionArea) < 320);
#pragma GCC diagnostic pop
}
Monster::~Monster() = default;

// Runs once for a newly built body, not for each spawn. The base call comes first, as the body and
// animation controller used below come from it.
void Monster::AllocateSharedResources(CharacterType characterType, const MonsterStaticData& row) {
    Character::AllocateSharedResources(characterType, row.SkeletonDataPath, row.ColliderRadius, row.HitBoxOffset,
                                       row.HitBoxSize, row.ShadowSize);
    _lastCollisionAttackedAt = 0;
    Body().SetLocalScale(AnimationController().BodyLocalScale());
    SetBodyPixelYOffset(row.BodyPixelYOffset);
}

// A small body jumps and wobbles at a hit; a big one only shivers, and sooner.
void Monster::StartHitSquash() {
    // Each step is a scale and its seconds, ending at 1 so the body returns to its own size. The
    // small one takes 0.43 seconds in all, the big one 0.19.
    static const Engine::ScaleSteps Small{{1.2f, 0.13f}, {0.9f, 0.1f}, {1.15f, 0.1f}, {1, 0.1f}};
    static const Engine::ScaleSteps Big{{1.05f, 0.07f}, {0.95f, 0.05f}, {1.01f, 0.04f}, {1, 0.03f}};
    // Hits can come faster than the steps play out; the running one is stopped so that two do not
    // drive the same scale.
    _hitSquash.Kill();
    _hitSquash = Engine::Tweens::PlayScaleSteps(Body(), IsBigSizeMonster() ? Big : Small,
                                                AnimationController().BodyLocalScale());
}

void Monster::SetBodyPixelYOffset(float offsetPixel) {
    // Added to the position the body already has, so a second call would shift it again. 12 pixels
    // make 0.12 units.
    Body().SetLocalPosition(Body().LocalPosition() + Vec2{0, offsetPixel * 0.01f});
}

std::unique_ptr<CharacterAnimationController> Monster::CreateCharacterAnimationController(
    Node& body, const std::string& bodyDataPath) {
    // A rig for a skeleton's ".asset", frame-by-frame clips for any other body.
    if (!bodyDataPath.ends_with(".asset"))
        return std::make_unique<SpriteMonsterAnimationController>(body, bodyDataPath, false);
    if (auto definition = ResourcePool::Instance().LoadResource<RigDefinition>(bodyDataPath)) {
        auto& rig = body.AddComponent<Rig>(std::move(definition));
        auto& renderer = body.AddComponent<RigRenderer>(rig);
        return std::make_unique<SkeletalMonsterAnimationController>(rig, &renderer, false, Type);
    }
    Log::I().Error(bodyDataPath +
                   "에 해당하는 애니메이션 컨트롤러를 찾을 수 없습니다. 올바로 동작하지 않습니다. "
                   "리소스 경로 확인해주세요.");
    // A controller that does nothing stands in for the missing one, so the rest of the class can
    // go on using AnimationController().
    return std::make_unique<NullAnimationController>(false);
}

void Monster::InitializeMonster(AllianceType alliance, const MonsterStaticData& staticData,
                                const MonsterInstanceInitialData& initialData, Stage& stage, bool isBoss, bool isElite,
                                std::unique_ptr<MonsterAIBlackboardBase> aiBlackboard) {
    // Copied first, because the speed check below and CopySpawnValues read StaticData.
    StaticData = staticData;
    const StageDifficulty& difficulty = stage.Extension<StageDifficulty>();
    // Difficulty is added to the spawn's weight, not multiplied: 1.5 with 0.5 from difficulty
    // gives 2.
    const float hpWeight = initialData.HpWeight + difficulty.AdditionalMaxHPWeight;
    const float attackWeight = initialData.AttackPowerWeight + difficulty.AdditionalAttackPowerWeight;
    float moveSpeedWeight = 1;
    // Only monsters with a speed of 5 or less gain from difficulty; a faster one keeps weight 1.
    if (StaticData.MoveSpeed <= 5)
        moveSpeedWeight += isBoss || isElite ? difficulty.AdditionalEliteAndBossMoveSpeedWeight
                                             : difficulty.AdditionalBasicMonsterMoveSpeedWeight;
    InitializeCharacter(alliance, BaseStats::FromMonsterStaticData(staticData, hpWeight, attackWeight, moveSpeedWeight),
                        staticData.Mass, staticData.Drag);
    if (stage.IsMonsterCCImmune())
        SetImmuneToKnockBack();
    // Shields and the hit-animation switch belong to one spawn.
    if (_shield)
        DestroyShield();
    AnimationController().SkipHitAnimation(false);
    // The controller still belongs to the last spawn of this body, so it is cleared before the new
    // strategy goes in.
    _controller.Reset();
    _controller.InitializeAIStrategy(*this, stage, std::move(aiBlackboard));
    CopySpawnValues(initialData, isBoss, isElite, stage.GetRandom());
}

// A variant for monsters called in by others: the AI takes commands through the returned sender,
// and the monster begins in a SummonedAction. It is never elite. The sender is a reference from
// the controller, not an object the caller owns.
ISummonedMonsterCommandSender& Monster::InitializeSummonMonster(AllianceType alliance,
                                                                const MonsterStaticData& staticData,
                                                                const MonsterInstanceInitialData& initialData,
                                                                Stage& stage, float summonTime, bool isBoss) {
    StaticData = staticData;
    const StageDifficulty& difficulty = stage.Extension<StageDifficulty>();
    InitializeCharacter(
        alliance,
        BaseStats::FromMonsterStaticData(staticData, initialData.HpWeight + difficulty.AdditionalMaxHPWeight,
                                         initialData.AttackPowerWeight + difficulty.AdditionalAttackPowerWeight,
                                         1 + difficulty.AdditionalBasicMonsterMoveSpeedWeight),
        staticData.Mass, staticData.Drag);
    if (_shield)
        DestroyShield();
    AnimationController().SkipHitAnimation(false);
    _controller.Reset();
    ISummonedMonsterCommandSender& sender = _controller.InitializeSummonMonsterAIStrategy(*this, stage);
    // While this action reports IsBeingSummoned, strategies such as the generic idle one neither
    // search nor react to hits.
    Action().ChangeTo(&stage, std::make_unique<SummonedAction>(AnimationController(), *this, summonTime));
    CopySpawnValues(initialData, isBoss, false, stage.GetRandom());
    return sender;
}

void Monster::CopySpawnValues(const MonsterInstanceInitialData& initialData, bool isBoss, bool isElite,
                              Random& random) {
    DropExp = initialData.DropExp;
    DropGolds = initialData.DropGolds;
    DropItems = initialData.DropItems;
    // Kept without the difficulty bonus, for CreateForSummonMonster to pass on.
    InitialHPWeight = initialData.HpWeight;
    InitialAttackPowerWeight = initialData.AttackPowerWeight;
    _isBoss = isBoss;
    _isCheckHitOnCollisionArea = initialData.IsHitOnCollision;
    _projectileCount = initialData.ProjectileCount;
    _projectileSpeed = initialData.ProjectileSpeed;
    _isElite = isElite;
    _attackRange = initialData.AttackRange;
    // The speed is in hits a second, so 2 gives a gap of 0.5 seconds. Zero or less would break the
    // division and gets a gap of 10 seconds.
    _collisionAttackDuration = StaticData.CollisionAttackSpeed <= 0 ? 10.0f : 1 / StaticData.CollisionAttackSpeed;
    // Backdated by a whole gap so the monster can hurt on touch almost at once. The random 0.05
    // seconds either way keeps monsters spawned together from striking in the same frame: spawned
    // at 20, they are ready between 19.95 and 20.05.
    _lastCollisionAttackedAt = GameTime::Now() - _collisionAttackDuration + random.Range(-0.05f, 0.05f);
}

float Monster::CollisionAttackDuration() const {
    return _collisionAttackDuration;
}

float Monster::CollisionAttackPower() const {
    return Stats().AttackPower.Value();
}

float Monster::SpecialAttackPower() const {
    return Stats().AttackPower.Value() * StaticData.SpecialAttack1DamageRate;
}

IMonsterAIEvent& Monster::AI() const {
    return _controller;
}

void Monster::OnEnterredIntoStage(Stage& stage) {
    Character::OnEnterredIntoStage(stage);
    // A body may enter before its AI has been set up, and the AI is then not told.
    if (_controller.IsInitialized())
        _controller.OnEnterredIntoStage(stage);
}

void Monster::UpdateLogic(Stage& stage) {
    const float now = GameTime::Now();
    Character::UpdateLogic(stage);
    // Asked after the base update, so a monster that is dead by then neither hurts by touch nor
    // thinks.
    if (Action().IsDead())
        return;
    if (_isCheckHitOnCollisionArea)
        HitOnCollisionArea(stage, now);
    _controller.Update(stage);
    if (_shield)
        _shield->UpdateLogic();
}

void Monster::Do(Stage& stage, std::unique_ptr<ActionBase> action) {
    Action().ChangeTo(&stage, std::move(action));
}

// Returns false and changes nothing when the target is immune or the cooldown still runs, so a
// caller may simply try again on a later update.
bool Monster::TryRangeAttack(Stage& stage, Character& target) {
    const float now = GameTime::Now();
    if (target.IsImmuneToHit() || !IsAbleToRangeAttackNow(now))
        return false;
    SetLastRangeAttackedAt(now);
    Do(stage, std::make_unique<MonsterRangeAttackAction>(target, *this, ProjectileBodyPath()));
    return true;
}

bool Monster::TryPoisonousRangeAttack(Stage& stage, Character& target, float poisonousAreaEffectLifeTime,
                                      float poisonousAreaEffectRadius, float projectileLifeTime) {
    const float now = GameTime::Now();
    if (target.IsImmuneToHit() || !IsAbleToRangeAttackNow(now))
        return false;
    // The same cooldown as the plain range attack, so using one holds back the other.
    SetLastRangeAttackedAt(now);
    Do(stage,
       std::make_unique<MonsterRangeAttackAction>(target, *this, ProjectileBodyPath(),
                                                  PoisonShot{.PoisonousAreaEffectLifeTime = poisonousAreaEffectLifeTime,
                                                             .PoisonousAreaEffectRadius = poisonousAreaEffectRadius,
                                                             .ProjectileLifeTime = projectileLifeTime}));
    return true;
}

void Monster::DoDashAction(Stage& stage, Character& target, float dashSpeed, float dashPreDaly, float dashDuration,
                           float dashPostDelay) {
    // A dash needs the sprite controller; with another the error is logged and the monster keeps
    // its present action.
    if (!SpriteAnimator("DoDashAction"))
        return;
    Do(stage, std::make_unique<DashAction>(*this, target, dashSpeed, dashPreDaly, dashDuration, dashPostDelay));
}

MonsterAnimationController* Monster::Animator() const {
    return dynamic_cast<MonsterAnimationController*>(&AnimationController());
}

// Null for a monster animated any other way, after logging which attack asked. Callers must check
// the result.
SpriteMonsterAnimationController* Monster::SpriteAnimator(const char* attackName) const {
    auto* animator = dynamic_cast<SpriteMonsterAnimationController*>(&AnimationController());
    if (!animator)
        Log::I().Error(
            Format("{0}은 SpriteMonsterAnimationController를 사용하는 몬스터만 사용할 수 있습니다. "
                   "MonsterType[{1}]은 사용할 수 없으니 수정해주세요.",
                   attackName, Type));
    return animator;
}

std::string Monster::ProjectileBodyPath() const {
    return StaticData.SpecialAttack1ResourcePath.empty() ? DummyProjectileBodyPath
                                                         : StaticData.SpecialAttack1ResourcePath;
}

void Monster::HitOnCollisionArea(Stage& stage, float now) {
    // One gap covers the whole monster, not each target: a hit on one enemy also delays the hit on
    // the next to come near.
    if (now < _lastCollisionAttackedAt + _collisionAttackDuration)
        return;
    // The list is this call's own: a hit may kill this monster through a thorn effect, and one kept on the monster
    // would be one more line for every monster's frame, where most find nobody and allocate nothing.
    std::vector<Character*> targets;
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea{Pos(), CollisionAttackRadius()},
                                    targets);
    // Leaves without starting the gap, so the first enemy to step in is hit at once.
    if (targets.empty())
        return;
    // Damage and position are read once before the loop, so the targets are treated alike even if
    // a hit changes this monster.
    const float damage = CollisionAttackPower();
    const Vec2 position = Pos();
    for (Character* target : targets) {
        const Vec2 toTarget = target->Pos() - position;
        // The hit point lies 0.4 of the way to the target: from (0, 0) to (1, 0) it is (0.4, 0).
        target->Hitted(stage, this, damage, false, toTarget.Normalized(), position + 0.4f * toTarget, {});
    }
    _lastCollisionAttackedAt = now;
}

void Monster::Move(Vec2 moveVector) {
    Character::Move(moveVector);
}

void Monster::StopMovement() {
    Character::StopMovement();
    AnimationController().PlayIdleAttackActionInfinitely();
}

float Monster::Hitted(Stage& stage, Character* attacker, float inputDamage, bool isMinorHazardProjectile,
                      Vec2 hitVector, Vec2 hitPosition, const std::string& hitSoundPrefabPath) {
    // An active shield swallows the hit whole and loses 1, whatever the damage. The caller gets 0,
    // and the AI does not hear of the hit.
    if (IsShieldActive()) {
        _shield->DecreaseShieldAmount(1);
        return 0;
    }
    const float damage = Character::Hitted(stage, attacker, inputDamage, isMinorHazardProjectile, hitVector,
                                           hitPosition, hitSoundPrefabPath);
    // Told after the damage is dealt, so a strategy reacting to the attacker sees the monster's
    // state after the hit.
    _controller.OnHitted(stage, attacker);
    Body().SetLocalScale(AnimationController().BodyLocalScale());
    if (!IsDead())
        StartHitSquash();
    return damage;
}

void Monster::CreateDamagePopup(Stage& stage, Character* attacker, Vec2 hitPosition, float finalDamage, Vec2,
                                bool isAttack) {
    if (Alliance() == AllianceType::Players || !stage.Visuals())
        return;
    const Vec2 center = CenterPos();
    // The popup appears beyond the centre, away from the hit: centre (0, 1) and hit (-0.4, 1) put
    // it at (0.2, 1).
    stage.Visuals()->CreateDamagePopup(attacker, center + 0.5f * (center - hitPosition), finalDamage, {0, 0.05f},
                                       isAttack, IsLastHittedCritical());
}

// A random point within 2 units of the monster, drawn anew on each call so several drops spread
// out.
Vec2 Monster::DropPoint(Stage& stage) const {
    return Pos() + 2 * stage.GetRandom().InsideUnitCircle();
}

void Monster::Dead(Stage& stage, Vec2 hitVector) {
    // A second death would pay out the drops and count the kill again.
    if (Action().IsDead()) {
        Log::I().Warn("이미 죽엇는데 또 죽으려함. 뭔가 이상합니다. 확인해주세요. " + GetNode().Name());
        return;
    }
    Character::Dead(stage, hitVector);
    MonsterDrops& drops = stage.Extension<MonsterDrops>();
    // Experience falls where the monster stood; gold and items are scattered round it.
    if (DropExp > 0)
        drops.DropExp(DropExp, Pos());
    if (DropGolds > 0)
        drops.DropGold(DropGolds, DropPoint(stage));
    // Has to come before the kill is counted below, as the share is worked out with this boss not
    // yet among the eliminated.
    if (_isBoss && stage.GetStageType() == StageType::Chapter)
        DropChapterBossEquipmentElements(stage);
    if (stage.GetStageType() == StageType::Raid) {
        // All three are asked, in this order, though only the raid's chosen reward gives any.
        const std::int64_t heroElements = drops.TakeRaidMonsterDropMainHeroElements();
        const std::int64_t equipmentElements = drops.TakeRaidMonsterDropRandomEquipmentElements();
        const std::int64_t equipmentBoxes = drops.TakeRaidMonsterDropRandomEquipmentBox();
        // A count becomes that many separate pickups, each with its own random point; a count of 0
        // drops nothing.
        for (const auto& [item, count] : {std::pair{DropItemType::MainHeroElement, heroElements},
                                          std::pair{DropItemType::RandomEquipmentElement, equipmentElements},
                                          std::pair{DropItemType::RandomEquipmentBox, equipmentBoxes}})
            for (std::int64_t i = 0; i < count; ++i)
                drops.DropItem(item, DropPoint(stage));
    }
    for (DropItemType item : DropItems)
        CreateDropItem(item, stage);
    EnableColliders(false);
    RemoveMarkers();
    _controller.OnDead(stage);
    // Monsters fighting on another side die without adding to the kill count.
    if (Alliance() == AllianceType::Monsters)
        stage.IncreaseMonsterKillCount(_isBoss, _isElite);
    stage.Extension<DeadEffectManager>().CreateNormalDeadEffect(*this, hitVector);
}

// Shares out a chapter's equipment tickets among its bosses. It needs both the chapter's row and a
// StageEventController as the schedule, and drops nothing without either.
void Monster::DropChapterBossEquipmentElements(Stage& stage) {
    const auto* chapter = stage.Data().Chapters().FindChapterByStageNumber(stage.StageNumber());
    const auto* schedule = dynamic_cast<const StageEventController*>(stage.Schedule());
    if (!chapter || !schedule)
        return;
    MonsterDrops& drops = stage.Extension<MonsterDrops>();
    const std::int64_t tickets = chapter->TotalRandomEquipmentTicket;
    const std::int64_t bosses = schedule->GetTotalBossAmount();
    const std::int64_t eliminated = stage.EliminatedBosses();
    const std::int64_t remaining = drops.RemainingRandomEquipmentElements();
    std::int64_t request = 0;
    // With fewer tickets than bosses, one is forced once more remain than there are bosses after
    // this one: 3 left, 5 bosses and 2 eliminated give 3 > 2, so 1; otherwise chance decides. With
    // enough tickets, the draw leaves one for each later boss: 6 left and 3 bosses to go give a
    // range from 1 to 5, and a draw below 5 is cut to 1 to 4, leaving at least 2.
    if (tickets < bosses)
        request = remaining > bosses - eliminated - 1 ? 1 : stage.GetRandom().Range(0, 2);
    else
        request = static_cast<std::int64_t>(
            stage.GetRandom().Range(1.0f, static_cast<float>(remaining - (bosses - eliminated) + 2)));
    // The drops extension has the last word, so the loop follows what was granted, not what was
    // asked.
    const std::int64_t granted = drops.TakeMonsterDropRandomEquipmentElement(request);
    for (std::int64_t i = 0; i < granted; ++i)
        drops.DropItem(DropItemType::RandomEquipmentElement, DropPoint(stage));
}

// Only the types listed can come from a monster. Gold is logged as an error and still drops, as 1;
// an unlisted type is logged and drops nothing.
void Monster::CreateDropItem(DropItemType itemType, Stage& stage) {
    MonsterDrops& drops = stage.Extension<MonsterDrops>();
    const Vec2 position = DropPoint(stage);
    switch (itemType) {
        case DropItemType::ExpMagnet:
        case DropItemType::SkillBox:
        case DropItemType::Tutorial3SkillBox:
        case DropItemType::Tutorial5SkillBox:
        case DropItemType::HpResorative:
        case DropItemType::StarCore: drops.DropItem(itemType, position); return;
        case DropItemType::Gold:
            Log::I().Error(Format("스테이지[{0}]의 몬스터[{1}]에서 골드[{2}]가 드롭되었습니다.\n", stage.StageNumber(),
                                  Type, itemType) +
                           "몬스터 한테 골드 드랍 될 시 기획확인이 필요합니다.\n스테이지마다 드랍 가능한 골드량이 "
                           "정해져있습니다. 영향이 있는지 없는지 확인하고 수정해주세요.\n");
            drops.DropGold(1, position);
            return;
        default: Log::I().Error(Format("{0}은 몬스터에서 스폰할 수 없음", itemType));
    }
}

// A way out without dying: no drops and no kill counted, and the AI hears OnDisappearing in place
// of OnDead. Nothing happens to a monster already dead.
void Monster::DisappearFromStage(Stage& stage, bool withDeadEffect) {
    if (Action().IsDead())
        return;
    Character::DisappearFromStage(stage);
    EnableColliders(false);
    RemoveMarkers();
    _controller.OnDisappearing(stage);
    if (withDeadEffect)
        stage.Extension<DeadEffectManager>().CreateNormalDeadEffect(*this, {});
}

// Markers

void Monster::AddEmphasisCircle(Color color) {
    // One circle at a time: a second call is ignored, even with another color.
    if (_emphasisCircle)
        return;
    auto& circle = ResourcePool::Instance().InstantiateFromResource<EmphasisCircle>(EmphasisCircle::TEMPLATE_PATH);
    circle.Initialize(*this, color);
    _emphasisCircle = Handle<EmphasisCircle>(circle);
}

void Monster::RemoveEmphasisCircle() {
    // The handle is emptied as it is read, so a repeated call finds nothing and the circle goes
    // back to its pool once.
    if (EmphasisCircle* circle = std::exchange(_emphasisCircle, {}).Get())
        ResourcePool::Instance().PutBackInstance(EmphasisCircle::TEMPLATE_PATH, *circle);
}

void Monster::AddMonsterNameDisplayer(Color color) {
    // As with the circle, the first name stays until it is removed.
    if (_monsterNameDisplayer)
        return;
    auto& name =
        ResourcePool::Instance().InstantiateFromResource<MonsterNameDisplayer>(MonsterNameDisplayer::TEMPLATE_PATH);
    name.Initialize(*this, color);
    _monsterNameDisplayer = Handle<MonsterNameDisplayer>(name);
}

void Monster::RemoveMonsterNameDisplayer() {
    if (MonsterNameDisplayer* name = std::exchange(_monsterNameDisplayer, {}).Get())
        ResourcePool::Instance().PutBackInstance(MonsterNameDisplayer::TEMPLATE_PATH, *name);
}

void Monster::AddNavigationArrow(Stage& stage, bool showAlways, const std::string& templatePath,
                                 const std::string& iconText) {
    if (_removeNavigationArrow)
        return;
    IStageView& view = stage.Host().View;
    const int arrow = view.AddNavigationArrow(GetNode(), templatePath, showAlways, iconText);
    // The stored function is both the way to remove the arrow and the sign that there is one. It
    // holds the view by reference, so it must not be called after the view is gone.
    _removeNavigationArrow = [&view, arrow] { view.RemoveNavigationArrow(arrow); };
}

void Monster::RemoveNavigationArrow() {
    // Emptied before it is called, so the arrow's number is not used twice.
    if (auto remove = std::exchange(_removeNavigationArrow, nullptr))
        remove();
}

// Reached on death, on disappearing and on going back to the pool. A monster may pass through more
// than one of these, which works because each removal does nothing when its marker is absent.
void Monster::RemoveMarkers() {
    RemoveEmphasisCircle();
    RemoveMonsterNameDisplayer();
    RemoveNavigationArrow();
}

// A marker left on a pooled body would single out whatever monster it serves next.
void Monster::PuttingBackToPool() {
    RemoveMarkers();
    Character::PuttingBackToPool();
}

// Always returns a shield: a second call warns and gives back the one in place, with its amount as
// it stands.
Shield& Monster::CreateShield() {
    if (_shield)
        Log::I().Warn(
            "방어막이 이미 생성되어 있습니다. 방어막은 여러 번 생성할 수 없습니다. 등급 효과를 확인해주세요.");
    else
        _shield = std::make_unique<MonsterShield>(*this);
    return *_shield;
}

// Spawning

Monster& CreateMonster(Stage& stage, MonsterSpawn spawn) {
    // The spawn is taken by value because its blackboard is moved into the monster; its data stays
    // usable below.
    const MonsterStaticData& row = stage.Data().Monsters().Get(spawn.Type);
    // The cast to a reference throws if the pool hands back a character that is not a Monster.
    auto& monster = dynamic_cast<Monster&>(stage.Characters().TakeOne(spawn.Type));
    monster.GetNode().SetActive(true);
    monster.InitializeMonster(spawn.Alliance, row, spawn.Data, stage, spawn.IsBoss, spawn.IsElite,
                              std::move(spawn.Blackboard));
    // Set after initialization, so an AI strategy must not rely on the monster's position while it
    // is being set up. By the time the stage and the AI hear of its entry, the position is right.
    monster.GetNode().SetPosition(spawn.Data.SpawnPoint);
    stage.AddCharacter(monster);
    monster.OnEnterredIntoStage(stage);
    return monster;
}

ISummonedMonsterCommandSender& SummonMonster(Stage& stage, const MonsterSpawn& spawn, float summonTime) {
    const MonsterStaticData& row = stage.Data().Monsters().Get(spawn.Type);
    auto& monster = dynamic_cast<Monster&>(stage.Characters().TakeOne(spawn.Type));
    monster.GetNode().SetActive(true);
    // The spawn's elite flag and blackboard play no part in a summon.
    ISummonedMonsterCommandSender& sender =
        monster.InitializeSummonMonster(spawn.Alliance, row, spawn.Data, stage, summonTime, spawn.IsBoss);
    monster.GetNode().SetPosition(spawn.Data.SpawnPoint);
    stage.AddCharacter(monster);
    return sender;
}

void RegisterMonsters() {
    // Called when a body of a monster type has to be built. The row comes from the current stage's
    // data, so without a stage it throws instead of building a body with no skeleton or sizes.
    CharacterPool::RegisterMonsterAllocator([](Node& node, CharacterType type) -> Character& {
        const Stage* stage = Stage::Current();
        if (!stage)
            throw InvalidOperationException(Format("{0} can only be built on a stage.", type));
        auto& monster = node.AddComponent<Monster>();
        monster.AllocateSharedResources(type, stage->Data().Monsters().Get(type));
        return monster;
    });
}

}  // namespace Vexel
