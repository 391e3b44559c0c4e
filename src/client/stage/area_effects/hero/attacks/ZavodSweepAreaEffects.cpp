/*
 * Runs the hero's tentacle attacks as pooled area effects that play a clip and strike when it
 * reaches its hit. Each factory takes an object from the pool, initializes it and hands it to the
 * stage; for the three sweeps the hero's disguise kit selects the area effect type, and the type
 * selects the body. After that UpdateLogic asks the body each time whether the hit is due, and
 * only then is the target area built and the damage dealt. The attack's numbers are copied in at
 * the start, while the hero is held through a handle that can come back null, in which case the
 * clip plays on without striking.
 */
#include "client/stage/area_effects/hero/attacks/ZavodSweepAreaEffects.h"

#include <cmath>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using Shared::DisguiseKitId;
using T = AreaEffectType;

namespace {

constexpr const char* BODY_FOLDER = "Stages/Characters/ZavodAttackEffects/";

// The tentacles of each of Zavod's kits.
struct ZavodLook {
    DisguiseKitId Kit;
    T Sweep;
    T Transcendent;
    T Vertical;
};
// Several kits may share a type: Zavod_Wyrmlet uses the default type in all three columns, and
// Zavod_Performer_Mirel only for the vertical slam. A kit without a row here makes LookOf throw,
// so a new kit needs a row even if it looks like the default.
constexpr ZavodLook LOOKS[] = {
    {DisguiseKitId::Zavod_Default, T::ZavodSweep_Default, T::ZavodSweepTranscendent_Default,
     T::ZavodSweepVertical_Default},
    {DisguiseKitId::Zavod_Wyrmlet, T::ZavodSweep_Default, T::ZavodSweepTranscendent_Default,
     T::ZavodSweepVertical_Default},
    {DisguiseKitId::Zavod_Tesk, T::ZavodSweep_Tesk, T::ZavodSweepTranscendent_Tesk, T::ZavodSweepVertical_Tesk},
    {DisguiseKitId::Zavod_Tavick, T::ZavodSweep_Tavick, T::ZavodSweepTranscendent_Tavick, T::ZavodSweepVertical_Tavick},
    {DisguiseKitId::Zavod_ChristmasTree, T::ZavodSweep_ChristmasTree, T::ZavodSweepTranscendent_ChristmasTree,
     T::ZavodSweepVertical_ChristmasTree},
    {DisguiseKitId::Zavod_Performer_Mirel, T::ZavodSweep_Performer_Mirel, T::ZavodSweepTranscendent_Performer_Mirel,
     T::ZavodSweepVertical_Default},
    {DisguiseKitId::Zavod_Explorer_Razu, T::ZavodSweep_Explorer_Razu, T::ZavodSweepTranscendent_Explorer_Razu,
     T::ZavodSweepVertical_Explorer_Razu},
};

struct BodyFile {
    T Type;
    const char* File;
};
// Each type that LOOKS can yield needs a row here, or allocating its body throws. Two types may
// name one file, as the default and Explorer_Razu vertical slams do. There is no Performer_Mirel
// vertical row because LOOKS sends that kit to the default one.
constexpr BodyFile BODIES[] = {
    {T::ZavodSweep_Default, "ZavodBasicAttack"},
    {T::ZavodSweep_Tesk, "TeskBasicAttack"},
    {T::ZavodSweep_Tavick, "TavickBasicAttack"},
    {T::ZavodSweep_ChristmasTree, "ChristmasTreeBasicAttack"},
    {T::ZavodSweep_Performer_Mirel, "Performer_MirelBasicAttack"},
    {T::ZavodSweep_Explorer_Razu, "ExplorerRazuBasicAttack"},
    {T::ZavodSweepTranscendent_Default, "ZavodBasicAttack_S"},
    {T::ZavodSweepTranscendent_Tesk, "TeskBasicAttack_S"},
    {T::ZavodSweepTranscendent_Tavick, "TavickBasicAttack_S"},
    {T::ZavodSweepTranscendent_ChristmasTree, "ChristmasTreeBasicAttack_S"},
    {T::ZavodSweepTranscendent_Performer_Mirel, "Perfomer_Mirel_Special_attack"},
    {T::ZavodSweepTranscendent_Explorer_Razu, "ExplorerRazuBasicAttack_S"},
    {T::ZavodSweepVertical_Default, "ZavodVerticalAttack"},
    {T::ZavodSweepVertical_Tesk, "TeskVerticalAttack"},
    {T::ZavodSweepVertical_Tavick, "TavickVerticalAttack"},
    {T::ZavodSweepVertical_ChristmasTree, "ChristmasTreeVerticalAttack"},
    {T::ZavodSweepVertical_Explorer_Razu, "ZavodVerticalAttack"},
};

// Searches the table from the top and returns a reference into it, which stays valid because the
// table is static. The skill text serves only the exception's message.
const ZavodLook& LookOf(DisguiseKitId kit, const char* skill) {
    for (const ZavodLook& look : LOOKS)
        if (look.Kit == kit)
            return look;
    throw InvalidOperationException(
        Format("{0}을 사용하는 플레이어 캐릭터의 변장 키트는 자보드여야 합니다. 현재 변장 키트: [{1}]", skill, kit));
}

// The body's address, for a type of the class's own range.
std::string BodyPathOf(T type, T first, T last) {
    // The range test relies on the enum keeping each class's types together, with the Default one
    // first and the Explorer_Razu one last. It stops an object of one class from being given
    // another class's body, which the search below would find without complaint.
    if (type < first || type > last)
        throw InvalidOperationException(Format("AreaEffectType {0}이 자보드 스윕이 아닙니다.", type));
    for (const BodyFile& body : BODIES)
        if (body.Type == type)
            return std::string(BODY_FOLDER) + body.File;
    // Reached by a type that lies inside the range but has no row in BODIES, such as one newly
    // added to the enum.
    throw InvalidOperationException(Format("AreaEffectType {0}이 자보드 스윕이 아닙니다.", type));
}

// Damages and pushes from the hero what the strip covers, and stuns the ordinary monsters among them.
void StrikeStrip(Stage& stage, Character& owner, const SquareTargetArea& strip, const ZavodSweepHit& hit,
                 CombatSystem::CharacterSet& struck) {
    // The call adds the characters it hits to struck, and the stun below reads them from there.
    // The set is not passed as an exception list, so what it already holds does not shield anyone
    // from this hit.
    CombatSystem::HitOnTargetArea(stage, strip, owner,
                                  {.Damage = hit.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = owner.Pos(),
                                   .KnockBackPower = hit.KnockBackPower,
                                   .HittedCharacterCollector = &struck,
                                   .HitSoundPrefabPath = hit.HitSoundPrefabPath});
    if (hit.NormalMonsterStunDuration <= 0)
        return;
    const float now = GameTime::Now();
    // Goes through the whole set, not just what this call added, so callers must pass an empty one
    // or earlier victims are stunned again. Bosses and elites keep the damage and the push but are
    // left out of the stun.
    for (Character* character : struck)
        if (!character->IsBoss() && !character->IsElite())
            character->StatusEffects().AddOrUpdateStatusEffect(stage, *character, StatusEffectType::Stun,
                                                               hit.NormalMonsterStunDuration, now, 0, 0);
}

// The sweep rides on the hero, drawn from its centre, where the strips start.
void RideOnHero(Node& effect, AnimationStrike& body, PlayerCharacter& owner, float areaRatio, Vec2 imageDirection) {
    // The object may come from an earlier use, so its parent, position and scale are all set
    // again. The root keeps scale 1 and the area ratio goes to the body through Play, so the ratio
    // is not applied twice.
    effect.SetParent(&owner.GetNode(), Keep::Local);
    effect.SetLocalPosition({});
    effect.SetLocalScale(1);
    body.Play(GameTime::Now(), areaRatio);
    // The root sits at the hero's own node, so the body is shifted by the gap between position and
    // centre. With the hero at (3, 2) and its centre at (3, 2.5), the shift is (0, 0.5).
    body.BodyNode().SetLocalPosition(owner.CenterPos() - owner.Pos());
    // The art points along +X when unturned: a direction of (1, 0) gives 0 degrees, (0, 1) gives
    // 90 and (-1, 0) gives 180.
    body.BodyNode().SetLocalRotation(std::atan2(imageDirection.Y, imageDirection.X) * Rad2Deg);
}

// The tentacles come out of the hero and never hide it: they draw just behind it, wherever it walks.
void DrawBehindHero(AnimationStrike& body, const Character* owner) {
    // Keeps the renderer's layer and changes only the order within it. If the body has no such
    // renderer or the hero is gone, the last order stays.
    if (auto* renderer = body.BodyNode().FindComponent<Engine::RigRenderer>(); renderer && owner)
        renderer->SetSorting(renderer->Layer, FloorOrder(owner->Pos().Y) - 1);
}

// Puts the near edge of the strip on the given centre by moving its middle out by half the length.
// From (0, 0) along (1, 0) with length 5 the middle is at (2.5, 0) and the strip covers X from 0
// to 5. The direction must be a unit vector: one of length 2 would put the middle at 5 and leave a
// gap of 2.5 before the hero. The angle is passed apart from the direction and must agree with it.
SquareTargetArea StripFrom(Vec2 center, Vec2 direction, float angle, Vec2 size) {
    return {center + direction * (size.X / 2), size, angle};
}

}  // namespace

// The sweep.

AreaEffectType ZavodSweepAreaEffectObject::TypeFor(DisguiseKitId kit) {
    return LookOf(kit, "자보드 스윕").Sweep;
}

// Prepares what stays with the object over all its uses. The body is fixed by the type here and
// Initialize never changes it, so an object can serve only the kits that map to its type.
void ZavodSweepAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    const std::string path = BodyPathOf(areaEffectType, T::ZavodSweep_Default, T::ZavodSweep_Explorer_Razu);
    _attackEffectBody.Allocate(GetNode(), path, "animation", {0, 0.5f});
}

// Sets everything that differs between uses, since the object may have been used before. The
// direction should be a unit vector, as StripFrom needs. The ratio scales both sides of the strip:
// at 1.5 the base 5 by 0.75 becomes 7.5 by 1.125.
void ZavodSweepAreaEffectObject::Initialize(AllianceType alliance, PlayerCharacter& owner, Vec2 attackDirection,
                                            const ZavodSweepHit& hit) {
    InitializeAreaObject(alliance);
    _owner = owner;
    _attackDirection = attackDirection;
    _use = hit;
    _attackSize = Vec2{BaseAttackAreaWidth, BaseAttackAreaHeight} * hit.AreaRatio;
    RideOnHero(GetNode(), _attackEffectBody, owner, hit.AreaRatio, attackDirection);
    DrawBehindHero(_attackEffectBody, &owner);
    // StrikeStrip stuns everyone in this set, so victims of an earlier use must not remain in it.
    _hittedCharacters.clear();
}

// There is no flag of its own here: the effect lasts exactly as long as the body reports that it
// is playing, whether or not the hero still exists.
bool ZavodSweepAreaEffectObject::IsAlive() const {
    return _attackEffectBody.IsPlaying(GameTime::Now());
}

void ZavodSweepAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    // Repeated at each update because the hero's draw order changes with its Y as it walks. A null
    // owner is accepted.
    DrawBehindHero(_attackEffectBody, _owner.Get());
    if (_attackEffectBody.TakeHit(GameTime::Now(), true))
        AttackToTargetArea(stage);
}

// The strip starts from the hero's centre at this moment, but its direction is the one given to
// Initialize. A hero that walks during the clip carries the strip along, while one that turns does
// not turn it.
void ZavodSweepAreaEffectObject::AttackToTargetArea(Stage& stage) {
    Character* owner = _owner.Get();
    if (!owner)
        return;
    const SquareTargetArea strip =
        StripFrom(owner->CenterPos(), _attackDirection, _attackDirection.Angle(), _attackSize);
    StrikeStrip(stage, *owner, strip, _use, _hittedCharacters);
}

// The transcendent sweep.

AreaEffectType ZavodSweepTranscandentObject::TypeFor(DisguiseKitId kit) {
    return LookOf(kit, "자보드 스윕 초월").Transcendent;
}

void ZavodSweepTranscandentObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    const std::string path =
        BodyPathOf(areaEffectType, T::ZavodSweepTranscendent_Default, T::ZavodSweepTranscendent_Explorer_Razu);
    // This body is asked for the clip "attack", whereas the other bodies in use here play
    // "animation".
    _attackEffectBody.Allocate(GetNode(), path, "attack", {0, 0.5f});
}

// The hit is copied, but of the directions only the address is kept, so the caller's vector must
// live and stay unchanged until the strike; a temporary must not be passed. The image direction
// turns the drawing alone, and the strips follow the list.
void ZavodSweepTranscandentObject::Initialize(AllianceType alliance, PlayerCharacter& owner, Vec2 imageDirection,
                                              const ZavodSweepHit& hit, const std::vector<SweepDirection>& directions) {
    InitializeAreaObject(alliance);
    _owner = owner;
    _imageDirection = imageDirection;
    _use = hit;
    _directions = &directions;
    // The base strip is 7 by 1.4, and a ratio of 2 makes it 14 by 2.8.
    _attackSize = Vec2{BaseAttackAreaWidth, BaseAttackAreaHeight} * hit.AreaRatio;
    RideOnHero(GetNode(), _attackEffectBody, owner, hit.AreaRatio, imageDirection);
    DrawBehindHero(_attackEffectBody, &owner);
}

bool ZavodSweepTranscandentObject::IsAlive() const {
    return _attackEffectBody.IsPlaying(GameTime::Now());
}

void ZavodSweepTranscandentObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    DrawBehindHero(_attackEffectBody, _owner.Get());
    if (_attackEffectBody.TakeHit(GameTime::Now(), true))
        AttackToTargetArea(stage);
}

// Strikes the strips one after another in the list's order, each with the full damage and push. An
// empty list strikes nothing.
void ZavodSweepTranscandentObject::AttackToTargetArea(Stage& stage) {
    Character* owner = _owner.Get();
    if (!owner || !_directions)
        return;
    // One set per strip, so that an enemy inside two strips is struck twice.
    CombatSystem::CharacterSet struck;
    for (const auto& [angle, direction] : *_directions) {
        StrikeStrip(stage, *owner, StripFrom(owner->CenterPos(), direction, angle, _attackSize), _use, struck);
        // Without this the stun in StrikeStrip would also reach the victims of the earlier strips
        // again.
        struck.clear();
    }
}

// The vertical slam.

AreaEffectType ZavodSweepVerticalObject::TypeFor(DisguiseKitId kit) {
    return LookOf(kit, "자보드 스윕").Vertical;
}

void ZavodSweepVerticalObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    const std::string path =
        BodyPathOf(areaEffectType, T::ZavodSweepVertical_Default, T::ZavodSweepVertical_Explorer_Razu);
    _attackEffectBody.Allocate(GetNode(), path, "animation", {0, 0.5f});
    _hittedMonsters.clear();
}

// Unlike the sweeps, the slam is not attached to the hero: it stays at the attack position while
// the hero moves on. It takes its alliance from the hero. The ratio scales the base area of 1 by
// 3.5, so a ratio of 2 gives 2 by 7.
void ZavodSweepVerticalObject::Initialize(PlayerCharacter& owner, const ZavodSweepVerticalHit& hit) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = hit;
    _attackArea = DEFAULT_ATTACK_AREA * hit.AreaRatio;
    GetNode().SetPosition(hit.AttackPosition);
    _attackEffectBody.Play(GameTime::Now(), hit.AreaRatio);
    _isAlive = true;
}

// The hit and the end are tested independently, so the update that ends the slam can still strike.
// A slam started at 10 with a clip of 0.8 ends at the first update at or after 10.8.
void ZavodSweepVerticalObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    if (_attackEffectBody.TakeHit(now))
        AttackToTargetArea(stage);
    if (now >= _attackEffectBody.StartedAt() + _attackEffectBody.AnimationDuration())
        _isAlive = false;
}

void ZavodSweepVerticalObject::AttackToTargetArea(Stage& stage) {
    Character* owner = _owner.Get();
    if (!owner)
        return;
    // The attack position is the middle of the strip's bottom edge, so the centre is raised by
    // half the height. For a position of (4, 1) and an area of 1 by 3.5 the centre is (4, 2.75),
    // covering Y from 1 to 4.5.
    const SquareTargetArea rising(_use.AttackPosition + Vec2{0, _attackArea.Y / 2}, _attackArea, 0);
    // The set's size decides the healing below, so it must count this strike's victims alone.
    _hittedMonsters.clear();
    CombatSystem::HitOnTargetArea(stage, rising, *owner,
                                  {.Damage = _use.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = owner->Pos(),
                                   .KnockBackPower = _use.KnockBackPower,
                                   .HittedCharacterCollector = &_hittedMonsters,
                                   .HitSoundPrefabPath = _use.HitSoundPrefabPath});
    // Despite its name the value is a fraction, not a number out of 100. With 200 maximum HP, 0.01
    // and three enemies hit, the hero drains 200 * 0.01 * 3 = 6. No upper limit is applied here to
    // the number of enemies.
    if (_use.HpDrainPercent > 0)
        owner->DrainHP(stage, owner->MaxHP() * _use.HpDrainPercent * static_cast<float>(_hittedMonsters.size()));
}

// The ominous strike.

void ZavodOminousAttackAreaEffectObject::AllocateSharedResources() {
    // One type and one body serve every owner, so there is no lookup by kit.
    AllocateSharedResourcesForBase(T::ZavodOminousAttack);
    _attackEffectBody.Allocate(GetNode(), BODY_PATH, "animation");
}

void ZavodOminousAttackAreaEffectObject::Initialize(Character& owner, Vec2 attackPosition, float radius, float damage,
                                                    float knockBackPower) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _attackPosition = attackPosition;
    _radius = radius;
    _damage = damage;
    _knockBackPower = knockBackPower;
    GetNode().SetPosition(attackPosition);
    // The body is drawn for BODY_RADIUS, so this ratio makes the picture match the circle that is
    // struck: a radius of 3 over 1 gives 3.
    _attackEffectBody.Play(GameTime::Now(), radius / BODY_RADIUS);
    _isAlive = true;
}

void ZavodOminousAttackAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    Character* owner = _owner.Get();
    // TakeHit stands first so that it is asked even when the owner is gone. The push starts from
    // the hero's centre, not the circle's: with the hero at (0, 0) and the circle at (5, 0), an
    // enemy at (4, 0) is pushed along +X, across the middle of the circle.
    if (_attackEffectBody.TakeHit(now) && owner)
        CombatSystem::HitOnTargetArea(stage, CircularTargetArea(_attackPosition, _radius), *owner,
                                      {.Damage = _damage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = owner->CenterPos(),
                                       .KnockBackPower = _knockBackPower});
    // The order comes from the strike's own position, not from the hero's. A lower Y gives a
    // higher order, with the fraction cut off: Y 2.5 gives -250 and Y -1.5 gives 150.
    if (auto* renderer = _attackEffectBody.BodyNode().FindComponent<Engine::RigRenderer>())
        renderer->SetSorting(renderer->Layer, static_cast<int>(std::trunc(-100 * _attackPosition.Y)));
    if (now >= _attackEffectBody.StartedAt() + _attackEffectBody.AnimationDuration())
        _isAlive = false;
}

// Factories.

ZavodSweepAreaEffectObject& CreateZavodSweepObject(Stage& stage, AllianceType alliance, PlayerCharacter& owner,
                                                   Vec2 attackDirection, const ZavodSweepHit& hit) {
    // An unknown kit throws in TypeFor before anything is taken from the pool.
    auto& sweep =
        TakeAreaEffect<ZavodSweepAreaEffectObject>(stage, ZavodSweepAreaEffectObject::TypeFor(owner.DisguiseKitId()));
    // Initialize comes before AddAreaEffect so that the stage receives the object with its clip
    // already started; before that IsAlive would answer for the previous use.
    sweep.Initialize(alliance, owner, attackDirection, hit);
    stage.AddAreaEffect(sweep);
    return sweep;
}

ZavodSweepTranscandentObject& CreateZavodSweepTranscendentObject(Stage& stage, AllianceType alliance,
                                                                 PlayerCharacter& owner, Vec2 imageDirection,
                                                                 const ZavodSweepHit& hit,
                                                                 const std::vector<SweepDirection>& directions) {
    auto& sweep = TakeAreaEffect<ZavodSweepTranscandentObject>(
        stage, ZavodSweepTranscandentObject::TypeFor(owner.DisguiseKitId()));
    // The list is passed on by reference and read only at the hit, so it has to outlast this call.
    sweep.Initialize(alliance, owner, imageDirection, hit, directions);
    stage.AddAreaEffect(sweep);
    return sweep;
}

ZavodSweepVerticalObject& CreateZavodSweepVerticalObject(Stage& stage, PlayerCharacter& owner,
                                                         const ZavodSweepVerticalHit& hit) {
    auto& slam =
        TakeAreaEffect<ZavodSweepVerticalObject>(stage, ZavodSweepVerticalObject::TypeFor(owner.DisguiseKitId()));
    // Sets the alive flag, which must be up before the stage takes the slam over.
    slam.Initialize(owner, hit);
    stage.AddAreaEffect(slam);
    return slam;
}

ZavodOminousAttackAreaEffectObject& CreateZavodOminousAttackAreaEffectObject(Stage& stage, Character& owner,
                                                                             Vec2 attackPosition, float radius,
                                                                             float damage, float knockBackPower) {
    // Takes any Character as owner, as no disguise kit is needed to find the type.
    auto& strike = TakeAreaEffect<ZavodOminousAttackAreaEffectObject>(stage, T::ZavodOminousAttack);
    strike.Initialize(owner, attackPosition, radius, damage, knockBackPower);
    stage.AddAreaEffect(strike);
    return strike;
}

}  // namespace Vexel
