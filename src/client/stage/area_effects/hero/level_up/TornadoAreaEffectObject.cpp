/*
 * Runs a pooled tornado from creation to its return to the pool, driven by two deadlines and by
 * animation callbacks. Initialize sets both deadlines and starts the clips, and UpdateLogic
 * compares the deadlines with the clock to deal ticks and then to begin the wind-down. From there
 * the rigs take over: the callbacks of the end clips clear the two alive flags, and the object
 * counts as alive until both are down. Shared resources must be allocated before Initialize, which
 * uses the rigs at once.
 */
#include "client/stage/area_effects/hero/level_up/TornadoAreaEffectObject.h"

#include "client/foundation/EngineGlobal.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

// Applied beneath a node that Initialize scales by the attack radius, so the two multiply: a
// radius of 4 gives the art a scale of 1.2.
constexpr float BODY_SCALE = 0.3f;

const char* Clip(bool isTranscendent, const char* normal, const char* transcendent) {
    return isTranscendent ? transcendent : normal;
}

}  // namespace

// Builds the parts that last through reuse. The rig pointers found here are kept and not looked up
// again, while everything tied to one use is set in Initialize.
void TornadoAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::TornadoObject);
    Node& bottom = AddLook(GetNode(), BODY_BOTTOM_PATH);
    bottom.SetLocalScale(BODY_SCALE);
    _bodyBottomSkeletonAnimation = &bottom.GetComponent<Engine::Rig>();
    Node& top = AddLook(GetNode(), BODY_TOP_PATH);
    top.SetLocalScale(BODY_SCALE);
    _bodyTopSkeletonAnimation = &top.GetComponent<Engine::Rig>();
}

// Sets every per-use field afresh, because the object may have served an earlier tornado. The tick
// period must be above zero, since it divides the loop length.
void TornadoAreaEffectObject::Initialize(Character& owner, const TornadoSetup& setup) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = setup;
    GetNode().SetPosition(setup.Position);
    GetNode().SetLocalScale(setup.AttackRadius);
    const bool s = setup.IsTranscendent;
    // Both lengths are read from the bottom skeleton alone and drive the top one too, so the clips
    // of the same name must be equally long in both for the halves to stay in step.
    const float repeat = _bodyBottomSkeletonAnimation->FindAnimation(Clip(s, "Stom_N", "Stom_S"))->Duration;
    const float start = _bodyBottomSkeletonAnimation->FindAnimation(Clip(s, "Stom_N_start", "Stom_S_start"))->Duration;
    // Stretches one loop to one tick: a loop of 1 s with a period of 0.5 s plays at speed 2, and a
    // start clip of 0.4 s then takes 0.2 s.
    const float timeScale = repeat / setup.AttackTickPeriod;
    const float now = GameTime::Now();
    _enemies.clear();
    // The duration counts from creation and includes the start clip. With the first tick due at
    // 0.2 s, a period of 0.5 s and a duration of 2 s, ticks fall due at 0.2, 0.7, 1.2 and 1.7 s,
    // which makes four.
    _disappearsAt = now + setup.AttackDuration;
    _isBottomAlive = _isTopAlive = true;
    _nextAttackTickAt = now + start / timeScale;
    for (Engine::Rig* rig : {_bodyBottomSkeletonAnimation, _bodyTopSkeletonAnimation}) {
        rig->TimeScale = timeScale;
        rig->SetAnimation(0, Clip(s, "Stom_N_start", "Stom_S_start"), false);
        rig->AddAnimation(0, Clip(s, "Stom_N", "Stom_S"), true);
    }
    EngineGlobal::Sounds().PlayBySoundPrefab(s ? TRANSCENDENT_CREATION_SFX : NORMAL_CREATION_SFX, setup.Position);
}

// The tick is checked before the end, so a tick that falls due in the same frame as the end is
// still dealt.
void TornadoAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    if (now > _nextAttackTickAt) {
        // On a fixed grid: a long frame delays ticks, one a frame, but loses none.
        _nextAttackTickAt += _use.AttackTickPeriod;
        Tick(stage);
    }
    if (now > _disappearsAt) {
        // Pushing both deadlines out of reach stops further ticks and lets the wind-down begin
        // only once. Otherwise each later frame would restart the end clips and the flags would
        // not fall.
        _disappearsAt = _nextAttackTickAt = std::numeric_limits<float>::max();
        WindDown(stage);
    }
}

void TornadoAreaEffectObject::Tick(Stage& stage) {
    Character* owner = _owner.Get();
    // Once the owner is gone a tick does nothing, but the tornado goes on playing and ends on
    // time.
    if (!owner)
        return;
    const Vec2 centre = GetNode().Position();
    _enemies.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(centre, _use.AttackRadius),
                                    _enemies);
    // The direction runs from the enemy to the centre, which makes the hit pull: with the centre
    // at (1, 0) and an enemy at (3, 0) it is (-2, 0).
    for (Character* enemy : _enemies)
        enemy->Hitted(stage, owner, _use.AttackDamagePerTick, false, centre - enemy->Pos(), enemy->Pos(), "");
    BreakItemsInside(stage, CircularTargetArea(centre, _use.AttackRadius), *owner, _use.AttackDamagePerTick);
}

// Replaces the running loops with the end clips, still at the tick-matched speed. The object stays
// on the stage until both halves have reported completion.
void TornadoAreaEffectObject::WindDown(Stage& stage) {
    const bool s = _use.IsTranscendent;
    const char* end = Clip(s, "Stom_N_end", "Stom_S_end");
    _bodyBottomSkeletonAnimation->SetAnimation(0, end, false).OnComplete = [this] { _isBottomAlive = false; };
    Engine::TrackEntry& topEnd = _bodyTopSkeletonAnimation->SetAnimation(0, end, false);
    if (!s) {
        topEnd.OnComplete = [this] { _isTopAlive = false; };
        return;
    }
    // The strike is queued behind the end clip, and the top half's flag is cleared by this last
    // clip. Clearing it after the end clip could retire the tornado before the strike.
    Engine::TrackEntry& lightning =
        _bodyTopSkeletonAnimation->AddAnimation(0, TRANSCENDENT_TOP_LIGHTNING_ANIMATION_NAME, false);
    // The callback runs after this method has returned, so the stage must still exist when the
    // clip starts.
    Stage* at = &stage;
    lightning.OnStart = [this, at] { Lightning(*at); };
    lightning.OnComplete = [this] { _isTopAlive = false; };
}

// Returns the top rig to normal speed, so the lightning clip does not depend on the tick period.
// Without an owner nobody is hurt, but the sound still plays. The empty direction means this hit
// does not pull.
void TornadoAreaEffectObject::Lightning(Stage& stage) {
    _bodyTopSkeletonAnimation->TimeScale = 1;
    Character* owner = _owner.Get();
    _enemies.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()),
                                    CircularTargetArea(GetNode().Position(), _use.AttackRadius), _enemies);
    if (owner)
        for (Character* enemy : _enemies)
            enemy->Hitted(stage, owner, _use.TranscendentAttackDamage, false, {}, enemy->Pos(), "");
    EngineGlobal::Sounds().PlayBySoundPrefab(TRANSCENDENT_LIGHTNING_SFX, GetNode().Position());
}

// Takes the last clips off both rigs, along with callbacks that point at this object, so that the
// next use starts from an empty track.
void TornadoAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    for (Engine::Rig* rig : {_bodyBottomSkeletonAnimation, _bodyTopSkeletonAnimation})
        rig->SetEmptyAnimation(0, 0);
    _owner = nullptr;
    _isBottomAlive = _isTopAlive = false;
}

// Initialize comes before the stage gets the tornado, because a pooled one has both alive flags
// down and would count as dead.
TornadoAreaEffectObject& CreateTornadoAreaEffectObject(Stage& stage, Character& owner, const TornadoSetup& setup) {
    auto& tornado = TakeAreaEffect<TornadoAreaEffectObject>(stage, AreaEffectType::TornadoObject);
    tornado.Initialize(owner, setup);
    stage.AddAreaEffect(tornado);
    return tornado;
}

}  // namespace Vexel
