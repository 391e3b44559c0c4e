/*
 * Runs a timed zone that ticks damage and a slow, bursts once, and stays alive while its closing
 * clip plays. The hero's kit selects the pooled type, and that type selects the bodies, ball art
 * and alphas. Initialize fixes the times that UpdateLogic later compares with the clock. The burst
 * then branches into gum balls or smaller zones, the latter going back through the same create
 * function with a reduced copy of the use. Both rigs live in every object, and one of them is
 * shown per use.
 */
#include "client/stage/area_effects/hero/attacks/BubbleGumAreaEffectObject.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectBodies.h"
#include "client/stage/area_effects/hero/attacks/StickyGumAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using Shared::DisguiseKitId;

namespace {

// The looks of one kit: the ordinary body, the transcendent body, the gum balls, and what the three are drawn at,
// plainly and under the player's weak-effects option. The bodies' values multiply their art's own alpha; the balls'
// are the alpha they fade to.
struct GumAlphas {
    float Body;
    float TranscendentBody;
    float GumBall;
};
struct GumSkin {
    const char* Body;
    const char* TranscendentBody;
    std::vector<std::string> GumBalls;
    GumAlphas Plain;
    GumAlphas Weak;
};

// Builds the paths gumball01 to gumball06. The zero is a fixed part of the path, so the names keep
// two digits only up to 9.
std::vector<std::string> DefaultGumBalls() {
    std::vector<std::string> paths;
    for (int i = 1; i <= BubbleGumAreaEffectObject::GUM_BALL_COUNT; ++i)
        paths.push_back(Format("Stages/Projectiles/Gum_Projectile/gumball0{0}", i));
    return paths;
}

// A new look needs a case both here and in TypeFor. A type without a case here throws as soon as
// its resources are allocated.
GumSkin SkinOf(AreaEffectType type) {
    switch (type) {
        case AreaEffectType::BubbleGum_Default:
            // The two alpha sets come in the order plain, then weak, and each lists the body, the
            // transcendent body and the gum ball.
            return {"Stages/AreaEffects/BubbleGum/BubbleGum",
                    "Stages/AreaEffects/BubbleGum/gum_s",
                    DefaultGumBalls(),
                    {1, 1, 0.6f},
                    {0.2f, 0.2f, 0.175f}};
        case AreaEffectType::BubbleGum_Spy:
            return {"Stages/AreaEffects/BubbleGum/BubbleGum_Spy",
                    "Stages/AreaEffects/BubbleGum/BubbleGum_Spy_S",
                    {"Stages/Projectiles/Gum_Projectile/gumball_Spy"},
                    {0.55f, 0.45f, 0.5f},
                    {0.25f, 0.2f, 0.15f}};
        case AreaEffectType::BubbleGum_PerfomerOriel:
            return {"Stages/AreaEffects/BubbleGum/BubbleGum_Perfomer_Oriel",
                    "Stages/AreaEffects/BubbleGum/BubbleGum_Perfomer_Oriel_S",
                    DefaultGumBalls(),
                    {1, 1, 1},
                    {0.25f, 0.2f, 0.175f}};
        case AreaEffectType::BubbleGum_Explorer_Vizez:
            return {"Stages/AreaEffects/BubbleGum/BubbleGum_Perfomer_ExplorerVizez",
                    "Stages/AreaEffects/BubbleGum/BubbleGum_Perfomer_ExplorerVizez_S",
                    {"Stages/Projectiles/Gum_Projectile/gumball_ExplorerVizez"},
                    {1, 1, 1},
                    {0.25f, 0.2f, 0.175f}};
        default: throw InvalidOperationException(Format("AreaEffectType {0}이 BubbleGum이 아닙니다.", type));
    }
}

GumAlphas AlphasOf(AreaEffectType type, bool isWeak) {
    const GumSkin skin = SkinOf(type);
    return isWeak ? skin.Weak : skin.Plain;
}

// The ball's scale shakes for its first seconds, ten times a second and dying away. It is a step of the ball's own
// timeline, so it ends with this use of the ball.
void Wobble(ProjectileObject& ball, float seed) {
    constexpr float Duration = 5, Strength = 0.5f, Vibrato = 10;
    const float startAt = GameTime::Now();
    ball.AddDurationalSubAction(startAt, Duration, [&ball, startAt, seed](const ProjectileSubActionParameters&) {
        const float t = Clamp01((GameTime::Now() - startAt) / Duration);
        // The floor holds the phase still for a tenth of a second at a time, so the scale jumps in
        // steps instead of gliding. The seed shifts the phase so that balls fired together do not
        // shake alike.
        const float phase = std::floor((GameTime::Now() - startAt) * Vibrato) + seed;
        // The strength falls in a straight line: at 2.5 of the 5 seconds t is 0.5, so the shake is
        // at most 0.5 * 0.5 = 0.25 and the scale stays between 0.75 and 1.25.
        const float shake = Strength * (1 - t) * std::sin(phase * 12.9898f) * (t < 1 ? 1.0f : 0.0f);
        ball.GetNode().SetLocalScale(1 + shake);
    });
}

}  // namespace

AreaEffectType BubbleGumAreaEffectObject::TypeFor(DisguiseKitId kit) {
    switch (kit) {
        case DisguiseKitId::Gum_Default: return AreaEffectType::BubbleGum_Default;
        case DisguiseKitId::Gum_Spy:
        // This kit has no look of its own and shares the one above.
        case DisguiseKitId::Gum_IceSpy: return AreaEffectType::BubbleGum_Spy;
        case DisguiseKitId::Gum_Performer_Oriel: return AreaEffectType::BubbleGum_PerfomerOriel;
        case DisguiseKitId::Gum_Explorer_Vizez: return AreaEffectType::BubbleGum_Explorer_Vizez;
        default:
            throw InvalidOperationException(Format(
                "BubbleGum 스킬을 사용하는 플레이어 캐릭터의 변장 키트는 껌이어야 합니다. 현재 변장 키트: [{0}]", kit));
    }
}

void BubbleGumAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    const GumSkin skin = SkinOf(areaEffectType);
    _areaEffectType = areaEffectType;
    _bubbleGumSkeletonAnimation = &MakeRigBody(GetNode(), skin.Body, Vec2::One * BODY_SCALE);
    _gumPoppingProjectilePaths = skin.GumBalls;
    _poppingGumSkeletonAnimation = &MakeRigBody(GetNode(), skin.TranscendentBody, Vec2::One * BODY_SCALE);
    // The art's own alphas are kept because Initialize sets a product of them on each use.
    // Multiplying the current alpha instead would compound over reuses: 0.2 would become 0.04 on
    // the second weak use.
    _bodyArtAlpha = _bubbleGumSkeletonAnimation->Alpha();
    _transcendentBodyArtAlpha = _poppingGumSkeletonAnimation->Alpha();
}

void BubbleGumAreaEffectObject::Initialize(Stage& stage, PlayerCharacter& owner, const BubbleGumUse& use) {
    const float now = GameTime::Now();
    // Read once per use, so the gum balls fired at the burst follow the same option as the zone
    // they came from, even if the player changes it in between.
    _isWeak = stage.IsPlayerEffectWeakActivated();
    const GumAlphas alphas = AlphasOf(_areaEffectType, _isWeak);
    _bubbleGumSkeletonAnimation->SetAlpha(_bodyArtAlpha * alphas.Body);
    _poppingGumSkeletonAnimation->SetAlpha(_transcendentBodyArtAlpha * alphas.TranscendentBody);
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = use;
    // Elites lose half as much speed, from the ratio as given.
    _moveSpeedChangeRatioForElite = 1 - 0.5f * (1 - use.MoveSpeedChangeRatio);
    // A negative ratio becomes 0.1 and one above 1 becomes 1, so -0.2 gives 0.1 and 1.3 gives 1,
    // while 0.6 stays as it is.
    _moveSpeedChangeRatio = use.MoveSpeedChangeRatio < 0 ? 0.1f : std::min(use.MoveSpeedChangeRatio, 1.0f);
    _explosionAt = now + use.Lifetime;
    // Due immediately, so the first tick comes with the first update and not one period later.
    _nextDotDamageAt = now;
    _hittedCharacters.clear();

    // The two rigs name their clips differently, so the body and its three clip names have to be
    // chosen together.
    Engine::Rig& shown = use.IsTranscendent ? *_poppingGumSkeletonAnimation : *_bubbleGumSkeletonAnimation;
    Engine::Rig& hidden = use.IsTranscendent ? *_bubbleGumSkeletonAnimation : *_poppingGumSkeletonAnimation;
    const char* begin = use.IsTranscendent ? "start" : "create";
    const char* loop = use.IsTranscendent ? "ing" : "idle";
    const char* end = use.IsTranscendent ? "boom" : "end";
    // Taken off the lifetime below to get the delay of the closing clip. With a lifetime of 3 and
    // an opening clip of 0.5 the loop runs for 2.5, and the closing clip starts at 3, together
    // with the burst.
    _createAnimationDuration = ClipLength(shown, begin);
    _endAnimationDuration = ClipLength(shown, end);
    shown.SetAnimation(0, begin, false);
    shown.AddAnimation(0, loop, true);
    // The closing clip starts at the burst; a zero delay would wait for the end of a whole loop instead.
    shown.AddAnimation(0, end, false, std::max(use.Lifetime - _createAnimationDuration, 0.0001f));
    shown.Advance(0);
    shown.GetNode().SetActive(true);
    hidden.GetNode().SetActive(false);
    // A gum made at 10 with a lifetime of 3 and a closing clip of 0.4 bursts at 13 and stays alive
    // until 13.4.
    _aliveUntil = _explosionAt + _endAnimationDuration;

    GetNode().SetPosition(use.SpawnPosition);
    // The scale is the diameter of the zone, while the hit area is built from the radius; both
    // have to come from AreaRadius to agree.
    GetNode().SetLocalScale(2 * use.AreaRadius);
    SetRigOrder(shown, FloorOrder(use.SpawnPosition.Y));
    EngineGlobal::Sounds().PlayBySoundTemplate(
        use.IsTranscendent ? TRANSCENDENT_CREATION_SFX_PATH : NORMAL_CREATION_SFX_PATH, use.SpawnPosition);
}

bool BubbleGumAreaEffectObject::IsAlive() const {
    return GameTime::Now() <= _aliveUntil;
}

// Bosses are left out altogether, and elites get their own milder ratio. Zone ticks, bursts and
// gum balls all pass the same key.
void BubbleGumAreaEffectObject::Slow::Apply(Stage& stage, Character& character) const {
    if (character.IsBoss())
        return;
    character.StatusEffects().AddOrUpdateStatusEffect(stage, character, StatusEffectType::SlowMove,
                                                      SLOW_STATUS_EFFECT_KEY, Duration, GameTime::Now(),
                                                      character.IsElite() ? RatioForElite : Ratio, 0);
}

void BubbleGumAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    // Without its owner the zone neither ticks nor bursts. It stays until _aliveUntil, which does
    // not depend on the owner.
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    const float now = GameTime::Now();
    const CircularTargetArea area(Position(), _use.AreaRadius);
    if (now >= _nextDotDamageAt) {
        // Counted from the current time, not from the time the tick was due, so a late update
        // shifts later ticks and never causes a run of catch-up ticks. With a period of 0.5, a
        // tick due at 10.00 but run at 10.03 makes the next one due at 10.53.
        _nextDotDamageAt = now + _use.DotDamagePeriod;
        // The collector serves one tick at a time. Enemies left in it from an earlier tick would
        // be slowed again after walking out of the zone.
        _tickCollector.clear();
        CombatSystem::HitOnTargetArea(stage, area, *owner,
                                      {.Damage = _use.DotDamage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = Position(),
                                       .HittedCharacterCollector = &_tickCollector});
        const Slow slow = CurrentSlow();
        for (Character* character : _tickCollector)
            slow.Apply(stage, *character);
        _tickCollector.clear();
    }
    // Checked after the tick, so when both fall due in one update the tick's damage lands before
    // the burst.
    if (now >= _explosionAt)
        Burst(stage);
}

void BubbleGumAreaEffectObject::Burst(Stage& stage) {
    // Dereferenced without a check: UpdateLogic calls this only after it has found the owner alive
    // in its handle.
    PlayerCharacter& owner = *_owner.Get();
    // Pushes the burst out of the clock's reach. The object keeps updating while its closing clip
    // plays and would otherwise burst again on each update.
    _explosionAt = std::numeric_limits<float>::max();
    // One set is both the collector and the list of exceptions. It comes in empty, since
    // Initialize clears it and the burst runs once per use, so nobody in the zone is exempt
    // beforehand.
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(Position(), _use.AreaRadius), owner,
                                  {.Damage = _use.ExplosionDamage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = Position(),
                                   .HittedCharacterCollector = &_hittedCharacters,
                                   .ExceptedCharacters = &_hittedCharacters});
    const Slow slow = CurrentSlow();
    for (Character* character : _hittedCharacters)
        slow.Apply(stage, *character);
    EngineGlobal::Sounds().PlayBySoundTemplate(BOOM_SFX_PATH, Position());
    // The transcendent form takes precedence: with it set, a MiniGumAmount above 0 has no effect.
    // The sticky area below is independent of this choice and can follow either form.
    if (_use.IsTranscendent)
        FireGumBalls(stage, owner);
    else if (_use.MiniGumAmount > 0)
        SplitIntoMiniGums(stage, owner);
    if (_use.IsCreateStickyGumArea)
        CreateStickyGumAreaEffectObject(stage, owner,
                                        {.Position = Position(),
                                         .LifeTime = _use.StickyGumAreaLifeTime,
                                         .Period = _use.StickyGumAreaDamagePeriod,
                                         .Damage = _use.StickyGumAreaTickDamage,
                                         .Radius = _use.AreaRadius});
}

void BubbleGumAreaEffectObject::FireGumBalls(Stage& stage, PlayerCharacter& owner) {
    Random& random = stage.GetRandom();
    const Slow slow = CurrentSlow();
    const float gumBallAlpha = AlphasOf(_areaEffectType, _isWeak).GumBall;
    for (int i = 0; i < GUM_BALL_COUNT; ++i) {
        // Each ball draws its art independently, so one burst can repeat some art and miss other
        // art. A skin with a single path gives all the balls the same one.
        const std::string& path = _gumPoppingProjectilePaths[static_cast<std::size_t>(
            random.Range(0, static_cast<int>(_gumPoppingProjectilePaths.size())))];
        // The 60 degree step closes the circle only for six balls: 0, 60, 120, 180, 240 and 300. A
        // change of GUM_BALL_COUNT needs a matching step. The slow goes into the callback as a
        // copy, as the ball can outlive this use of the zone.
        ProjectileObject& ball = CreateProjectile(
            stage,
            {path,
             Position(),
             {.Alliance = owner.Alliance(),
              .Owner = &owner,
              .BaseDamage = _use.SubProjectileDamage,
              .Direction = Vec2{0, 1}.Rotated(60.0f * static_cast<float>(i)),
              .Speed = 10,
              .Acceleration = 1,
              .CollidingRadius = _use.PoppingProjectileRadius,
              .BodyResourceSizeRate = _use.PoppingProjectileRadius,
              .AliveDistance = 50,
              .HitChances = 99999,
              .IsRemovableBySpinBladeObject = false,
              .OnHitCharacter = [slow](Stage& at, Character& target, Vec2 hitPosition, ProjectileObject& projectile) {
                  // The slow is tied to an accepted hit. A refused one returns false and leaves
                  // the target's speed alone.
                  if (!projectile.TryHitCharacter(at, target, hitPosition, projectile))
                      return false;
                  slow.Apply(at, target);
                  return true;
              }}});
        ball.ProjectileBody().Fade(gumBallAlpha);
        ball.GetNode().SetLocalScale(1);
        Wobble(ball, random.Range(0.0f, 1000.0f));
    }
}

void BubbleGumAreaEffectObject::SplitIntoMiniGums(Stage& stage, PlayerCharacter& owner) {
    // One random turn for the whole ring, so the gums stay evenly spaced while the ring itself
    // faces a different way each time.
    const float start = stage.GetRandom().Range(0.0f, 360.0f);
    const int count = _use.MiniGumAmount;
    for (int i = 0; i < count; ++i) {
        // With three gums and a start of 20 the angles are 20, 140 and 260. The count is above 0
        // here because Burst checks it before calling.
        const Vec2 direction = Vec2{0, 1}.Rotated(start + 360.0f / static_cast<float>(count) * static_cast<float>(i));
        // Starts as a full copy, so the values not changed below, such as the tick period and the
        // slow's duration, carry over from the parent.
        BubbleGumUse mini = _use;
        // The centre of each small gum sits on the rim of the parent's zone. With a parent radius
        // of 2 it lies 2 away and covers a radius of 1.
        mini.SpawnPosition = Position() + direction * _use.AreaRadius;
        mini.DotDamage *= 0.5f;
        mini.ExplosionDamage *= 0.5f;
        mini.SubProjectileDamage *= 0.5f;
        mini.AreaRadius *= 0.5f;
        mini.Lifetime *= 0.5f;
        // The already limited ratio is handed on, so the small gum's own limiting leaves it
        // unchanged, and its elite ratio is worked out from this value.
        mini.MoveSpeedChangeRatio = _moveSpeedChangeRatio;
        // Ends the chain: with 0 here the small gum's burst does not split again.
        mini.MiniGumAmount = 0;
        mini.IsTranscendent = false;
        mini.PoppingProjectileRadius = 1;
        mini.IsCreateStickyGumArea = false;
        CreateBubbleGumAreaEffectObject(stage, owner, mini);
    }
}

void BubbleGumAreaEffectObject::PuttingBackToPool() {
    _hittedCharacters.clear();
    _tickCollector.clear();
    AreaEffectObjectBase::PuttingBackToPool();
    // Picks the body that this use showed, so _use must still hold the values of the use that is
    // ending. The other body was already switched off in Initialize.
    ResetRigBody(_use.IsTranscendent ? *_poppingGumSkeletonAnimation : *_bubbleGumSkeletonAnimation);
    _owner = nullptr;
}

BubbleGumAreaEffectObject& CreateBubbleGumAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                           const BubbleGumUse& use) {
    // The type is worked out before the pool is asked, so a kit that is not Gum's throws without
    // taking an object.
    auto& gum =
        TakeAreaEffect<BubbleGumAreaEffectObject>(stage, BubbleGumAreaEffectObject::TypeFor(owner.DisguiseKitId()));
    gum.Initialize(stage, owner, use);
    stage.AddAreaEffect(gum);
    return gum;
}

}  // namespace Vexel
