/*
 * Runs a hero's flame attacks in three forms: a fan that hits once, a band that travels and hits
 * repeatedly, and burning ground that either can leave behind. The hero's kit selects a wave type,
 * and the type selects the clips. The fan acts when its clip calls Hit, while the band and the
 * ground act from UpdateLogic. Both waves light burns through Ignite and ask the hero's parameters
 * how long burning ground lasts, where 0 means none. Clip handlers also end the two waves' lives,
 * so a clip must be playing for a wave to finish.
 */
#include "client/stage/area_effects/hero/attacks/IgnitionWaveAreaEffects.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using Shared::DisguiseKitId;
using T = AreaEffectType;

namespace {

constexpr const char* FOLDER = "Stages/AreaEffects/IgnitionWaves/";
constexpr float BURN_UPDATE_THRESHOLD = 0.66f;
// One distance is used for every look, so the transcendent types must follow each other in the
// enum in the same order and spacing as the plain ones.
constexpr int TRANSCENDENT_OFFSET =
    static_cast<int>(T::IgnitionWaveTranscend_Default) - static_cast<int>(T::IgnitionWave_Default);

// Kits map to wave types and wave types to looks in two separate tables. A kit that reuses a look
// needs a row only in KITS; a new look needs a row in LOOKS as well.
struct DirerazKit {
    DisguiseKitId Kit;
    T Wave;
};
constexpr DirerazKit KITS[] = {
    {DisguiseKitId::Direraz_Default, T::IgnitionWave_Default},
    {DisguiseKitId::Direraz_Tuvio, T::IgnitionWave_Default},
    {DisguiseKitId::Direraz_Rirada, T::IgnitionWave_Default},
    {DisguiseKitId::Direraz_Oriel, T::IgnitionWave_Oriel},
    {DisguiseKitId::Direraz_Tavick, T::IgnitionWave_Tavick},
    {DisguiseKitId::Direraz_Album_Oriel, T::IgnitionWave_Album_Oriel},
    {DisguiseKitId::Direraz_Explorer_Diraz, T::IgnitionWave_Explorer_Diraz},
};

// Each look's narrow and wide fans, and its transcendent band's repeat and end.
struct WaveLook {
    T Wave;
    const char* Narrow;
    const char* Wide;
    const char* Repeat;
    const char* End;
};
constexpr WaveLook LOOKS[] = {
    {T::IgnitionWave_Default, "IgnitionWave", "IgnitionWave90", "IgnitionWaveS_Repeat", "IgnitionWaveS_End"},
    {T::IgnitionWave_Oriel, "OrielBasicAttack", "OrielBasicAttackWide", "OrielTranscendentAttackRepeat",
     "OrielTranscendentAttackEnd"},
    {T::IgnitionWave_Tavick, "GentleTavick_basic", "GentleTavick_basic90", "GentleTavickSS_Repeat",
     "GentleTavickSS_End"},
    {T::IgnitionWave_Album_Oriel, "DirerazAlbumOrielAttack", "DirerazAlbumOrielAttack_90",
     "DirerazAlbumOrielAttackSS_Repeat", "DirerazAlbumOrielAttackSS_End"},
    {T::IgnitionWave_Explorer_Diraz, "Diraz_basic", "Diraz_basic90", "DirazSS_Repeat", "DirazSS_End"},
};

// The skill is named with its object particle, which differs between the two: "를" and "을".
T WaveTypeOf(DisguiseKitId kit, const char* skillWithParticle) {
    for (const DirerazKit& entry : KITS)
        if (entry.Kit == kit)
            return entry.Wave;
    throw InvalidOperationException(
        Format("{0} 사용하는 플레이어 캐릭터의 변장 키트는 디레라즈여야 합니다. 현재 변장 키트: [{1}]",
               skillWithParticle, kit));
}

// One row serves both the fan and the band. The fan passes 0 and the band passes
// TRANSCENDENT_OFFSET: if the plain types were 10 and 11 and the offset 20, type 31 would find the
// row of 11.
const WaveLook& LookOf(T type, int offset) {
    for (const WaveLook& look : LOOKS)
        if (static_cast<int>(look.Wave) + offset == static_cast<int>(type))
            return look;
    throw InvalidOperationException(Format("AreaEffectType {0}이 이그니션 웨이브가 아닙니다.", type));
}

// Makes a clip at the parent's origin and leaves it hidden. Each effect owns two clips or one, and
// shows a clip only when a use starts it.
SpriteAnimationHandler& MakeClip(Node& parent, const std::string& path) {
    auto& clip = ResourcePool::Instance().InstantiateFromResource<SpriteAnimationHandler>(path);
    clip.AllocateSharedResources(path);
    clip.GetNode().SetParent(&parent, Keep::Local);
    clip.GetNode().SetLocalPosition({});
    clip.InitializeOnly();
    clip.GetNode().SetActive(false);
    return clip;
}

// A SpreadAmount of 1 or more selects the spreading burn and travels along as its second
// parameter. Below 1 the plain burn is used with 0 there.
void Ignite(Stage& stage, Character& character, const IgnitionBurn& burn) {
    const StatusEffectType type = burn.SpreadAmount >= 1 ? StatusEffectType::SpreadBurn : StatusEffectType::Burn;
    const float p2 = burn.SpreadAmount >= 1 ? static_cast<float>(burn.SpreadAmount) : 0;
    character.StatusEffects().AddOrUpdateStatusEffectThrottled(
        stage, character, type, EnumName(type), BURN_UPDATE_THRESHOLD, burn.Duration, GameTime::Now(), burn.Damage, p2);
}

// An owner who is not a player character has no such parameter and yields 0, which both waves take
// to mean that no ground burns.
float FlameFieldDurationOf(Character& owner) {
    auto* hero = dynamic_cast<PlayerCharacter*>(&owner);
    return hero ? hero->CustomParameters().GetParameterValue(CustomParameterType::IgnitionWaveFlameFieldDuration) : 0;
}

// A direction too short to normalize becomes zero instead of being divided by almost nothing. The
// band relies on that to recognise that it cannot move.
Vec2 NormalizedOrZero(Vec2 direction) {
    return direction.Magnitude() <= 0.00001f ? Vec2{} : direction.Normalized();
}

}  // namespace

// The wave.

AreaEffectType IgnitionWaveAreaEffectObject::TypeFor(DisguiseKitId kit) {
    return WaveTypeOf(kit, "이그니션 웨이브를");
}

void IgnitionWaveAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    const WaveLook& look = LookOf(areaEffectType, 0);
    _noraml60degreeAnimation = &MakeClip(GetNode(), std::string(FOLDER) + look.Narrow);
    _noraml90degreeAnimation = &MakeClip(GetNode(), std::string(FOLDER) + look.Wide);
    // The alphas are read before anything changes them. ApplyAlpha multiplies these stored values,
    // so repeated uses do not make the flames fainter each time.
    _artAlphas = {_noraml60degreeAnimation->GetSpriteRenderer().Alpha(),
                  _noraml90degreeAnimation->GetSpriteRenderer().Alpha()};
    _plainAlphaFactor = areaEffectType == T::IgnitionWave_Explorer_Diraz ? 0.6f : 1;
    _isAlive = false;
}

void IgnitionWaveAreaEffectObject::ApplyAlpha(const Stage& stage) {
    // The explorer's flames are drawn fainter; the weak-effects option's faintness stands in for that, not on top.
    const float factor = stage.IsPlayerEffectWeakActivated() ? 1 : _plainAlphaFactor;
    // An art alpha of 0.5 with the explorer's factor of 0.6 is drawn at 0.3.
    _noraml60degreeAnimation->GetSpriteRenderer().SetAlpha(_artAlphas[0] * factor);
    _noraml90degreeAnimation->GetSpriteRenderer().SetAlpha(_artAlphas[1] * factor);
}

// Prepares one use of the fan but hurts no one; damage waits for the clip's first handler.
// Everything that handler reads must be set before the clip starts on the last line.
void IgnitionWaveAreaEffectObject::Initialize(Stage& stage, PlayerCharacter& owner, const IgnitionWaveFire& fire) {
    InitializeAreaObject(owner.Alliance());
    _stage = &stage;
    _owner = owner;
    _use = fire;
    ApplyAlpha(stage);
    _firingDirection = NormalizedOrZero(fire.FiringDirection);
    // The fan hangs on the hero's node and moves with the hero until Hit releases it.
    GetNode().SetParent(&owner.GetNode(), Keep::Local);
    GetNode().SetLocalPosition({0, 0.4f});
    GetNode().SetLocalScale(1);
    const Vec2 areaOffsetFromOwner = _firingDirection * OFFSET_DISTANCE;
    // An angle of exactly 60 still uses the narrow clip. This chooses the drawing only; the hit
    // uses the real angle.
    _selectedAniamtion = fire.AttackAngle > 60 ? _noraml90degreeAnimation : _noraml60degreeAnimation;
    Node& shown = _selectedAniamtion->GetNode();
    shown.SetActive(true);
    // The clip is centred on its own length, so it is pushed half the attack distance forward,
    // plus the fixed offsets.
    shown.SetLocalPosition(areaOffsetFromOwner + _firingDirection * (fire.AttackDistance * 0.5f + 0.5f));
    shown.SetRight(fire.FiringDirection);
    // The factor is 1 / 3.8, so an attack distance of 3.8 shows the clip at its own size and 7.6
    // at double.
    shown.SetLocalScale(fire.AttackDistance * 0.2631579f);
    _isFired = false;
    _isAlive = true;
    // The handlers belong to this use: the clip drops them when the wave goes back to the pool.
    _selectedAniamtion->InitializeAndPlay([this] { Hit(); }, [this] { _isAlive = false; });
}

// Deals all the fan's damage in one go: first the sector, then a small circle around the hero,
// then burns for everyone touched by either, and last the burning ground.
void IgnitionWaveAreaEffectObject::Hit() {
    // However often the handler is called, one use hits once.
    if (_isFired)
        return;
    _isFired = true;
    Character* owner = _owner.Get();
    // Released into the hero's surroundings with its world position kept, the flames stay where
    // they were fired while the hero walks on. With the hero gone the node has no parent.
    GetNode().SetParent(owner ? owner->GetNode().Parent() : nullptr, Keep::World);
    if (!owner || !_stage)
        return;
    Stage& stage = *_stage;
    _hittedCharacters.clear();
    const Vec2 center = Position();
    const CombatSystem::AreaHit hit{.Damage = _use.Damage,
                                    .KnockBack = CombatSystem::KnockBackType::Pivot,
                                    .KnockBackPivot = center,
                                    .KnockBackPower = _use.KnockbackPower,
                                    .HittedCharacterCollector = &_hittedCharacters,
                                    .HitSoundPrefabPath = _use.HitSoundPrefabPath};
    // The sector reaches 1.7 past the attack distance, so a distance of 4 hits up to 5.7 from the
    // centre.
    CombatSystem::HitOnTargetArea(
        stage, CircularSectorTargetArea(center, _firingDirection, _use.AttackDistance + 1 + 0.7f, _use.AttackAngle),
        *owner, hit);
    CombatSystem::AreaHit close = hit;
    // The circle catches enemies pressed against the hero but outside the fan's angle. Those
    // already hit by the sector are excluded, so nobody takes the damage twice. The same set also
    // collects the new hits, which is how they receive their burn below.
    close.ExceptedCharacters = &_hittedCharacters;
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(center, 1.65f), *owner, close);
    for (Character* character : _hittedCharacters)
        Ignite(stage, *character, _use.Burn);
    // The ground burns at the far end of the fan. A fan with damage 20 and distance 4 leaves a
    // field of radius 2 that deals 10 per second.
    if (const float duration = FlameFieldDurationOf(*owner); duration > 0)
        CreateFlameFieldAreaEffectObject(stage, *owner, center + _firingDirection * _use.AttackDistance, duration,
                                         _use.AttackDistance * 0.5f, _use.Damage * 0.5f);
}

void IgnitionWaveAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    for (SpriteAnimationHandler* clip : {_noraml60degreeAnimation, _noraml90degreeAnimation}) {
        // The handlers capture this object, so both clips are reset before it can serve another
        // use.
        clip->InitializeOnly();
        clip->GetNode().SetActive(false);
    }
    // A fan returned before its hit still hangs on the hero's node and has to be taken off it.
    // This needs the owner, so it comes before the handle is cleared.
    if (Character* owner = _owner.Get(); owner && GetNode().Parent() == &owner->GetNode())
        GetNode().SetParent(owner->GetNode().Parent(), Keep::World);
    _owner = nullptr;
    _stage = nullptr;
    _hittedCharacters.clear();
}

// The transcendent wave.

AreaEffectType IgnitionWaveTranscendAreaEffectObject::TypeFor(DisguiseKitId kit) {
    // WaveTypeOf returns the plain type, and the offset turns it into the matching transcendent
    // one.
    return static_cast<T>(static_cast<int>(WaveTypeOf(kit, "이그니션 웨이브 초월을")) + TRANSCENDENT_OFFSET);
}

void IgnitionWaveTranscendAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    const WaveLook& look = LookOf(areaEffectType, TRANSCENDENT_OFFSET);
    _repeatAnimation = &MakeClip(GetNode(), std::string(FOLDER) + look.Repeat);
    _endAnimation = &MakeClip(GetNode(), std::string(FOLDER) + look.End);
}

// Sets the band on its way from the hero's position. What limits the flight is the distance still
// to go, not a time.
void IgnitionWaveTranscendAreaEffectObject::Initialize(PlayerCharacter& owner, const IgnitionWaveTranscendFire& fire) {
    _isAlive = true;
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = fire;
    _leftAliveDistance = fire.AttackRange;
    _firingDirection = NormalizedOrZero(fire.FiringDirection);
    _moveVector = _firingDirection * fire.MoveSpeed;
    for (SpriteAnimationHandler* clip : {_repeatAnimation, _endAnimation}) {
        clip->GetNode().SetRight(_firingDirection);
        // The factor is 1 / 2.8, so a band 2.8 wide shows at its own size.
        clip->GetNode().SetLocalScale(fire.AttackWidth * 0.35714287f);
    }
    _repeatAnimation->GetNode().SetActive(true);
    _repeatAnimation->InitializeAndPlay();
    _endAnimation->GetNode().SetActive(false);
    _isDisappearing = false;
    GetNode().SetPosition(owner.Pos());
    _attackSize = {fire.AttackWidth, ATTACK_DEPTH};
    _hitTargetsOnThisFrame.clear();
    _hittedAtByCharacter.clear();
    _removeCandidates.clear();
    _hittedAtCheckTimeSlice = HITTED_AT_CHECK_PERIOD;
    // A band that cannot move would never reach its range: it ends where it starts.
    if (fire.MoveSpeed <= 0 || _moveVector.SqrMagnitude() == 0) {
        _leftAliveDistance = 0;
        // Returning here also keeps the division by MoveSpeed below from meeting zero. With no
        // distance left, the first update starts the end clip.
        return;
    }
    const float flameFieldDuration = FlameFieldDurationOf(owner);
    if (flameFieldDuration <= 0)
        return;
    const float damagePerSecond = fire.Damage * 0.5f;
    Handle<Character> hero(owner);
    // Range divided by speed is the travel time, so a range of 12 at speed 6 lays fields for 2
    // seconds, each where the band is at that moment. The lambda holds a handle and not a
    // reference, because the hero may be gone before the last field is due.
    AddPeriodicSubAction(GameTime::Now(), fire.AttackRange / fire.MoveSpeed, FLAME_FIELD_PERIOD,
                         [this, hero, flameFieldDuration, damagePerSecond](const AreaEffectSubActionParameters& at) {
                             if (Character* attacker = hero.Get(); attacker && at.TheStage)
                                 CreateFlameFieldAreaEffectObject(*at.TheStage, *attacker, Position(),
                                                                  flameFieldDuration, FLAME_FIELD_RADIUS,
                                                                  damagePerSecond);
                         });
}

// Swaps the looping clip for the ending one. The band stays alive, and goes on hitting from where
// it stands, until the end clip's handler clears _isAlive.
void IgnitionWaveTranscendAreaEffectObject::Disappear() {
    _isDisappearing = true;
    _repeatAnimation->GetNode().SetActive(false);
    _endAnimation->GetNode().SetActive(true);
    _endAnimation->InitializeAndPlay({}, [this] { _isAlive = false; });
}

SquareTargetArea IgnitionWaveTranscendAreaEffectObject::CurrentTargetArea() const {
    // The angle is measured from straight up, so the depth lies along the flight and the width
    // across it. A band flying to the right has its width upright.
    return {Position(), _attackSize, SignedAngle(Vec2{0, 1}, _firingDirection)};
}

void IgnitionWaveTranscendAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    // An ended band neither moves nor hits in this call.
    if (!_isAlive)
        return;
    const float now = GameTime::Now();
    if (_leftAliveDistance > 0) {
        const Vec2 step = _moveVector * deltaTime;
        GetNode().Translate(step);
        // The step is taken whole and only the remainder is clamped, so the band may stop up to
        // one step past its range. The end clip starts on the following update.
        _leftAliveDistance = std::max(0.0f, _leftAliveDistance - step.Magnitude());
    } else if (!_isDisappearing) {
        Disappear();
    }
    // An enemy can be hit again once its entry is removed, and removal happens only at these
    // checks. The real gap is thus HIT_AGAIN_AFTER plus up to about one HITTED_AT_CHECK_PERIOD.
    _hittedAtCheckTimeSlice -= deltaTime;
    if (_hittedAtCheckTimeSlice <= 0) {
        _hittedAtCheckTimeSlice = HITTED_AT_CHECK_PERIOD;
        _removeCandidates.clear();
        for (const auto& [character, hitAt] : _hittedAtByCharacter)
            if (now - hitAt > HIT_AGAIN_AFTER)
                _removeCandidates.push_back(character);
        // Removal is a second pass because erasing an entry while the loop above walks the map
        // would invalidate its iterator.
        for (Character* character : _removeCandidates)
            _hittedAtByCharacter.erase(character);
    }
    Character* owner = _owner.Get();
    if (!owner)
        return;
    // Taken after the move, so the hits match where the band is drawn this frame.
    const SquareTargetArea band = CurrentTargetArea();
    _hitTargetsOnThisFrame.clear();
    stage.FindCharactersInArea(
        ToEnemyAlliance(owner->Alliance()), band,
        [this](Character& c) { return !c.IsDead() && !_hittedAtByCharacter.contains(&c); }, _hitTargetsOnThisFrame);
    for (Character* character : _hitTargetsOnThisFrame) {
        // The push leads away from the hero, not from the band, so enemies behind the band are
        // also driven outward.
        character->Hitted(stage, owner, _use.Damage, false,
                          (character->Pos() - owner->Pos()).Normalized() * _use.KnockBackPower, Position(),
                          _use.HitSoundPrefabPath);
        Ignite(stage, *character, _use.Burn);
        // Bosses are burned and hurt but not stunned.
        if (_use.StunDuration > 0 && !character->IsBoss())
            character->StatusEffects().AddOrUpdateStatusEffect(stage, *character, StatusEffectType::Stun,
                                                               _use.StunDuration, now, 0, 0);
        // The time of the hit keeps this enemy out of the search above until a check finds the
        // entry old enough.
        _hittedAtByCharacter[character] = now;
    }
    BreakItemsInside(stage, band, *owner, _use.Damage);
}

void IgnitionWaveTranscendAreaEffectObject::PuttingBackToPool() {
    SmartAreaEffectObjectBase::PuttingBackToPool();
    _owner = nullptr;
    for (SpriteAnimationHandler* clip : {_repeatAnimation, _endAnimation}) {
        clip->InitializeOnly();
        clip->GetNode().SetActive(false);
    }
    // The map is keyed by character pointers, which must not outlast the use that gathered them.
    _hittedAtByCharacter.clear();
    _hitTargetsOnThisFrame.clear();
}

// The burning ground.

void FlameFieldAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(T::FlameFieldAreaEffectObject);
    _body = &MakeClip(GetNode(), BODY_PATH);
    // The node is scaled by the radius in Initialize and this factor applies on top: a radius of 2
    // draws the body at 1.2.
    _body->GetNode().SetLocalScale(0.6f);
}

// Accepts any character as owner, and the damage is per second, to be split over the ticks.
void FlameFieldAreaEffectObject::Initialize(Character& owner, Vec2 position, float duration, float radius,
                                            float damagePerSecond) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    const float now = GameTime::Now();
    _createdAt = now;
    _endAt = now + duration;
    _radius = radius;
    _damagePerSecond = damagePerSecond;
    GetNode().SetPosition(position);
    GetNode().SetLocalScale(radius);
    _isAlive = true;
    _ticks.Start(now, TICK_PERIOD);
    _body->GetNode().SetActive(true);
    _body->InitializeAndPlay();
    SpriteRenderer& renderer = _body->GetSpriteRenderer();
    // A later field draws over an earlier one.
    renderer.SetSorting(renderer.Layer, static_cast<int>(now));
    // The field starts invisible and UpdateLogic raises the alpha, so it does not flash at full
    // strength before its first update.
    renderer.SetAlpha(0);
}

void FlameFieldAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    // Every tick due by the end runs, each in the first frame after its moment.
    while (_ticks.NextTickAt() <= _endAt && _ticks.TakeTick(now, true))
        if (Character* owner = _owner.Get())
            Attack(stage, *owner);
    // Checked after the ticks, so a frame that jumps past the end still deals the ones that were
    // due. With the owner gone, ticks are used up without effect.
    if (now > _endAt) {
        _isAlive = false;
        _ticks.Stop();
    }
    const float fadeIn = std::min(1.0f, (now - _createdAt) / FADE_DURATION);
    // With a duration of 3 the fade-out starts FADE_DURATION + 2 seconds after creation. For a
    // duration of 1 or less it starts as soon as the fade-in is over.
    const float fadeOutFrom = _createdAt + FADE_DURATION + std::max(0.0f, _endAt - _createdAt - 1);
    const float fadeOut = std::clamp(1 - (now - fadeOutFrom) / FADE_DURATION, 0.0f, 1.0f);
    // The smaller of the two wins, so one expression covers rising, steady and falling brightness.
    _body->GetSpriteRenderer().SetAlpha(std::min(fadeIn, fadeOut));
}

void FlameFieldAreaEffectObject::Attack(Stage& stage, Character& owner) {
    _targets.clear();
    // Multiplying by the tick length keeps the damage per second the same whatever TICK_PERIOD is:
    // 10 per second with ticks of 0.5 seconds would be 5 each.
    HurtEnemiesInZone(stage, owner, CircularTargetArea(Position(), _radius), _damagePerSecond * TICK_PERIOD, _targets);
}

// Factories.

IgnitionWaveAreaEffectObject& CreateIgnitionWaveAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                 const IgnitionWaveFire& fire) {
    // TypeFor throws for a kit that is not Direraz's before an object is taken.
    auto& wave = TakeAreaEffect<IgnitionWaveAreaEffectObject>(
        stage, IgnitionWaveAreaEffectObject::TypeFor(owner.DisguiseKitId()));
    wave.Initialize(stage, owner, fire);
    stage.AddAreaEffect(wave);
    return wave;
}

IgnitionWaveTranscendAreaEffectObject& CreateIgnitionWaveTranscendAreaEffectObject(
    Stage& stage, PlayerCharacter& owner, const IgnitionWaveTranscendFire& fire) {
    auto& wave = TakeAreaEffect<IgnitionWaveTranscendAreaEffectObject>(
        stage, IgnitionWaveTranscendAreaEffectObject::TypeFor(owner.DisguiseKitId()));
    // The band takes no stage here; it receives one with each update, whereas the fan stores it
    // for its clip handler.
    wave.Initialize(owner, fire);
    stage.AddAreaEffect(wave);
    return wave;
}

FlameFieldAreaEffectObject& CreateFlameFieldAreaEffectObject(Stage& stage, Character& owner, Vec2 position,
                                                             float duration, float radius, float damagePerSecond) {
    // Fields have a single type, so the look does not depend on the hero's kit.
    auto& field = TakeAreaEffect<FlameFieldAreaEffectObject>(stage, T::FlameFieldAreaEffectObject);
    field.Initialize(owner, position, duration, radius, damagePerSecond);
    stage.AddAreaEffect(field);
    return field;
}

}  // namespace Vexel
