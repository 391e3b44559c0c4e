/*
 * Runs a slime as a machine of four states, each with its own clip body under one node. The hero's
 * kit picks an area effect type, and that type picks the row of Skins and the SlimeLook used from
 * then on. AllocateSharedResources builds the bodies and the shadow and has to run before
 * Initialize, which resets them for a new throw. UpdateLogic then moves, hits and changes state,
 * with _stateChangeAt as the clock of the current state. The slide and the turn share one hit set,
 * which is emptied before the way back.
 */
#include "client/stage/area_effects/hero/attacks/StickySlimeObject.h"

#include <array>
#include <cmath>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/HeroEffectBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterDrops.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/objects/items/ItemObjects.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using Shared::DisguiseKitId;

namespace {

// How the two kinds of slime are drawn; they move and hit alike.
struct SlimeLook {
    // Goes only into the text of the exception in AllocateSharedResources.
    const char* ClassName;
    float TurnScale;    // times the radius
    float HopScale;     // times the radius
    float ShadowScale;  // times the radius
    Vec2 ShadowPosition;
    bool TurnFacesTheSlide;
    bool MarkOnLanding;  // and the shadow hidden while landed; else the mark when the next jump starts
    float MarkScale;
    bool EndsWhenClipReached;  // else once past the clip's length
};

// The scales are 1 over the radius the art is drawn for: at a radius of 0.4 the turn and the hops
// have scale 1 and the shadow 1.2.
constexpr SlimeLook StickySlimeNormalObject{
    "StickySlimeNormalObject", 1 / 0.4f, 1 / 0.4f, 1.2f / 0.4f, {0.1f, -0.2f}, false, false, 0.8f, false};
// Here the hops have scale 1 at a radius of 1.2, the shadow then has 1.5, and the turn takes the
// radius itself as its scale.
constexpr SlimeLook StickySlimeTranscendentObject{
    "StickySlimeTranscendentObject", 1, 1 / 1.2f, 1.5f / 1.2f, {0, -0.5f}, true, true, 1, true};

struct SlimeSkin {
    const char* Folder;
    std::array<const char*, 4> Bodies;  // forward, turn, jump, landing
    const char* Mark;
    // Under the weak-effects option.
    const char* WeakMark;
};

// Five plain rows, then five transcendent ones, both in the order of the variants in TypeFor. The
// index is the type minus FirstNormal, so a new kit needs a row in both halves and the matching
// enum values.
constexpr std::array<SlimeSkin, 10> Skins{{
    {"Stages/AreaEffects/StickySlime/Basic/Normal/",
     {"waterIdle", "waterTurn", "waterBackJump", "waterBackLanding"},
     "mark",
     "markWeakEffect"},
    {"Stages/AreaEffects/StickySlime/Tavick/Normal/",
     {"waterIdle", "waterTurn", "waterBackJump", "waterBackLanding"},
     "mark",
     "markWeakEffect"},
    {"Stages/AreaEffects/StickySlime/IceQueen/Normal/",
     {"IceIdle", "IceTurn", "IceBackJump", "IceBackLanding"},
     "Mark",
     "Mark_EffectWeak"},
    {"Stages/AreaEffects/StickySlime/Performer_Cobalt/Normal/",
     {"waterIdle", "waterTrun", "waterBackJump", "waterBackLanding"},
     "mark",
     "mark"},
    {"Stages/AreaEffects/StickySlime/Cindergrave_Yu/Normal/",
     {"waterIdle", "waterTrun", "waterBackJump", "waterBackLanding"},
     "mark",
     "mark"},
    {"Stages/AreaEffects/StickySlime/Basic/Transcendent/",
     {"waterIdle", "waterTurn", "waterBackJump", "waterBackLanding"},
     "mark",
     "markWeakEffect"},
    {"Stages/AreaEffects/StickySlime/Tavick/Transcendent/",
     {"waterIdle", "waterTurn", "waterBackJump", "waterBackLanding"},
     "mark",
     "markWeakEffect"},
    {"Stages/AreaEffects/StickySlime/IceQueen/Transcendent/",
     {"IceIdle", "IceTurn", "IceBackJump", "IceBackLanding"},
     "Mark",
     "Mark_EffectWeak"},
    {"Stages/AreaEffects/StickySlime/Performer_Cobalt/Transcendent/",
     {"WaterIdle", "WaterTurn", "waterBackJump", "WaterBackLanding"},
     "Mark",
     "MarkWeak"},
    {"Stages/AreaEffects/StickySlime/Cindergrave_Yu/Transcendent/",
     {"WaterIdle", "WaterTurn", "waterBackJump", "WaterBackLanding"},
     "Mark",
     "MarkWeak"},
}};

constexpr float WeakSlimeShadowAlpha = 0.5f;

// TypeFor adds a variant of 0 to 4 to one of these two, and AllocateSharedResources subtracts
// FirstNormal again to find the skin. This holds only while the five transcendent types directly
// follow the five plain ones in the enum.
constexpr int FirstNormal = static_cast<int>(AreaEffectType::StickySlimeNormalObject_Default);
constexpr int FirstTranscendent = static_cast<int>(AreaEffectType::StickySlimeTranscendentObject_Default);

const SlimeLook& LookOf(bool transcendent) {
    return transcendent ? StickySlimeTranscendentObject : StickySlimeNormalObject;
}

}  // namespace

// Two kits share variant 0. For the IceQueen kit the variant is 2, so its transcendent slime has
// the type FirstTranscendent + 2 and row 7 of Skins.
AreaEffectType StickySlimeObject::TypeFor(DisguiseKitId kit, bool transcendent) {
    int variant = 0;
    switch (kit) {
        case DisguiseKitId::Vavodo_Default:
        case DisguiseKitId::Vavodo_Fenna: variant = 0; break;
        case DisguiseKitId::Vavodo_Tavick: variant = 1; break;
        case DisguiseKitId::Vavodo_IceQueen: variant = 2; break;
        case DisguiseKitId::Vavodo_Performer_Cobalt: variant = 3; break;
        case DisguiseKitId::Vavodo_Cindergrave_Yu: variant = 4; break;
        default:
            throw InvalidOperationException(Format(
                "StickySlime를 사용하는 플레이어 캐릭터의 변장 키트는 바보도여야 합니다. 현재 변장 키트: [{0}]", kit));
    }
    return static_cast<AreaEffectType>((transcendent ? FirstTranscendent : FirstNormal) + variant);
}

void StickySlimeObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    const int type = static_cast<int>(areaEffectType);
    // Keeps the index into Skins within 0 to 9.
    if (type < FirstNormal || type >= FirstTranscendent + 5)
        throw InvalidOperationException(Format("{0}을 사용하는 AreaEffectType이 아닙니다. 현재 AreaEffectType: [{1}]",
                                               LookOf(type >= FirstTranscendent).ClassName, areaEffectType));
    _isTranscendent = type >= FirstTranscendent;
    const SlimeSkin& skin = Skins[static_cast<std::size_t>(type - FirstNormal)];
    // Pointers to the members, in the same order as SlimeSkin::Bodies, so that the loop can fill
    // them by index.
    SpriteAnimationHandler** bodies[] = {&_forwardAnimation, &_turnAnimation, &_backwardJumpAnimation,
                                         &_backwardLandingAnimation};
    for (std::size_t i = 0; i < 4; ++i) {
        *bodies[i] = &MakeClipBody(GetNode(), std::string(skin.Folder) + skin.Bodies[i]);
        (*bodies[i])->GetNode().SetActive(false);
    }
    // Read here and not in Initialize, so the mark and the shadow's opacity stay as chosen when
    // the slime was allocated.
    const bool isWeak = Stage::IsCurrentPlayerEffectWeak();
    _floorEffectPath = std::string(skin.Folder) + (isWeak ? skin.WeakMark : skin.Mark);
    Node& shadow = GetNode().AddChild("Shadow");
    shadow.AddComponent<Engine::SpriteRenderer>(ResourcePool::Instance().LoadResource<Sprite>(SHADOW_PATH),
                                                Engine::SortingLayer::LowShadow);
    auto& renderer = shadow.GetComponent<Engine::SpriteRenderer>();
    renderer.SetColor({1, 1, 1, SHADOW_ALPHA});
    // The whole slime is drawn at the weak-effects alpha of its family. The plain slime's shadow keeps half its
    // strength; the transcendent one's is drawn at half alpha outright.
    if (isWeak) {
        const float shadowAlpha = _isTranscendent ? WeakSlimeShadowAlpha : SHADOW_ALPHA * WeakSlimeShadowAlpha;
        // Divides out the sprite's own alpha and the family's weak alpha, which are applied as
        // well, so that the shadow ends up at shadowAlpha: 0.5 for the transcendent slime, 0.9 *
        // 0.5 = 0.45 for the plain one.
        shadow.AddComponent<Engine::Opacity>().Value = shadowAlpha / (SHADOW_ALPHA * WeakHeroEffectAlpha);
    }
    shadow.SetLocalPosition(LookOf(_isTranscendent).ShadowPosition);
    shadow.SetActive(false);
    _backwardShadow = &shadow;
}

void StickySlimeObject::Initialize(PlayerCharacter& owner, const StickySlimeUse& use) {
    const float now = GameTime::Now();
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = use;
    GetNode().SetPosition(use.StartPosition);
    _hittedCharacters.clear();
    const SlimeLook& look = LookOf(_isTranscendent);
    const float r = use.ObjectRadius;
    // The transcendent body starts at nothing and is grown by UpdateLogic; the plain one has its
    // full size at once, scale 2 for a radius of 0.5.
    _forwardAnimation->GetNode().SetLocalScale(_isTranscendent ? 0 : 4 * r);
    _turnAnimation->GetNode().SetLocalScale(look.TurnScale * r);
    _backwardJumpAnimation->GetNode().SetLocalScale(look.HopScale * r);
    _backwardLandingAnimation->GetNode().SetLocalScale(look.HopScale * r);
    _backwardShadow->SetLocalScale(look.ShadowScale * r);
    _isAlive = true;
    _currentState = SlimeState::ForwardMove;
    _stateChangeAt = now;
    Show(*_forwardAnimation, true);
    // A reused slime ended its last run while jumping or landing, so one of these bodies may still
    // be showing.
    for (SpriteAnimationHandler* body : {_turnAnimation, _backwardJumpAnimation, _backwardLandingAnimation})
        body->GetNode().SetActive(false);
    _backwardShadow->SetActive(false);
    RotateToDirection(use.ForwardDirection);
}

void StickySlimeObject::Show(SpriteAnimationHandler& body, bool play) {
    body.GetNode().SetActive(true);
    if (play)
        body.InitializeAndPlay();
}

// Turns the forward body alone; the node stays upright, and with it the shadow and the hop bodies.
void StickySlimeObject::RotateToDirection(Vec2 dir) {
    _forwardAnimation->GetNode().SetLocalRotation(dir.Angle());
}

// Records the state and restarts its clock; swapping the bodies is left to the caller.
void StickySlimeObject::ChangeState(SlimeState state, float now) {
    _currentState = state;
    _stateChangeAt = now;
}

// The mark is given a position and no parent, so it stays on the floor while the slime hops on.
// Its size comes from the node's scale and not from the slime's radius.
void StickySlimeObject::PlayFloorMark() {
    const Vec2 scale = GetNode().LocalScale() * LookOf(_isTranscendent).MarkScale;
    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(_floorEffectPath, Position(), scale);
}

void StickySlimeObject::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = GameTime::Now();
    const SlimeLook& look = LookOf(_isTranscendent);
    // Taken once before the switch, so an update makes at most one change of state, however long
    // the frame was.
    const float inState = now - _stateChangeAt;
    // With a clip of 0.5 s and exactly 0.5 s in the state, the transcendent slime moves on now and
    // the plain one on a later update.
    const auto clipOver = [&](const SpriteAnimationHandler& body) {
        return look.EndsWhenClipReached ? inState >= body.AnimationDuration() : inState > body.AnimationDuration();
    };
    switch (_currentState) {
        case SlimeState::ForwardMove:
            // After 0.1 s of the 0.4 s a slime of radius 1.2 is drawn at 0.3. The hits use the
            // full radius from the start.
            if (_isTranscendent)
                _forwardAnimation->GetNode().SetLocalScale(
                    _use.ObjectRadius * Clamp01((now - _stateChangeAt) / TRANSCENDENT_GROW_DURATION));
            RotateToDirection(_use.ForwardDirection);
            // The direction is not normalized here, so it has to be of length 1 for the speed to
            // hold.
            GetNode().SetPosition(Position() + _use.ForwardDirection * _use.ForwardMoveSpeed * deltaTime);
            HitCheck(stage, now, false);
            if (now > _stateChangeAt + _use.ForwardMoveDuration) {
                ChangeState(SlimeState::Turn, now);
                _forwardAnimation->GetNode().SetActive(false);
                // Must come before the turn body is shown, or it would appear for a moment at the
                // angle of an earlier throw.
                if (look.TurnFacesTheSlide)
                    _turnAnimation->GetNode().SetLocalRotation(_forwardAnimation->GetNode().LocalRotation());
                Show(*_turnAnimation, true);
                // The slime stands still during the turn, so setting the order once is enough for
                // that state.
                SortingLayerOrder();
            }
            break;
        case SlimeState::Turn:
            // Still the hit set of the slide: an enemy already struck is spared, one that walks
            // into the turning slime is not.
            HitCheck(stage, now, false);
            if (inState > _turnAnimation->AnimationDuration()) {
                ChangeState(SlimeState::BackwardJump, now);
                _turnAnimation->GetNode().SetActive(false);
                Show(*_backwardJumpAnimation, true);
                _backwardLandingAnimation->GetNode().SetActive(false);
                _backwardShadow->SetActive(true);
                // Every enemy may be hit again on the way back.
                _hittedCharacters.clear();
            }
            break;
        case SlimeState::BackwardJump:
            // Moves first, so that the order, the hits, the end and the pick-ups below all use the
            // new position.
            MoveToOwnerPosition(deltaTime);
            SortingLayerOrder();
            HitCheck(stage, now, true);
            AliveCheck();
            // Also runs when AliveCheck has just ended the slime, so the loot around the hero is
            // still gathered on the last update.
            AcquirableItemObject(stage);
            if (clipOver(*_backwardJumpAnimation)) {
                ChangeState(SlimeState::BackLanding, now);
                _backwardJumpAnimation->GetNode().SetActive(false);
                Show(*_backwardLandingAnimation, true);
                if (look.MarkOnLanding) {
                    _backwardShadow->SetActive(false);
                    PlayFloorMark();
                }
            }
            break;
        case SlimeState::BackLanding:
            // No movement while landed, but hits, pick-ups and the end go on, so a hero who walks
            // into a resting slime ends it too.
            SortingLayerOrder();
            HitCheck(stage, now, true);
            AliveCheck();
            AcquirableItemObject(stage);
            if (clipOver(*_backwardLandingAnimation)) {
                ChangeState(SlimeState::BackwardJump, now);
                Show(*_backwardJumpAnimation, true);
                _backwardLandingAnimation->GetNode().SetActive(false);
                if (look.MarkOnLanding)
                    _backwardShadow->SetActive(true);
                else
                    PlayFloorMark();
            }
            break;
    }
}

// Heads for where the hero is now, not where the throw began. A step that would overshoot stops on
// the target: at speed 8 and 0.05 s the step is 0.4, so a slime 0.3 away lands exactly on it.
void StickySlimeObject::MoveToOwnerPosition(float deltaTime) {
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    const Vec2 target = owner->CenterPos();
    const float step = _use.BackwardMoveSpeed * deltaTime;
    const Vec2 position = Position();
    if (Distance(position, target) < step)
        GetNode().SetPosition(target);
    else
        GetNode().SetPosition(position + (target - position).Normalized() * step);
}

// Uses two sets: _hittedCharacters holds those to pass over, _currentHittedCharacters those struck
// by this call, so that the effects and drops below are applied to fresh hits alone. Without an
// owner nothing is hit.
void StickySlimeObject::HitCheck(Stage& stage, float now, bool isSlimeReturning) {
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(Position(), _use.ObjectRadius), *owner,
                                  {.Damage = _use.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = Position(),
                                   .KnockBackPower = 0.1f,
                                   .HittedCharacterCollector = &_currentHittedCharacters,
                                   .ExceptedCharacters = &_hittedCharacters});
    for (Character* character : _currentHittedCharacters) {
        // A killed enemy gets a drop roll at the slime's position in place of the status effects,
        // and is not added to the hit set.
        if (character->IsDead()) {
            DropCheckGoldOrGem(stage, _use.DropChance, _use.GoldChance, _use.DropGoldAmount, Position());
            continue;
        }
        _hittedCharacters.insert(character);
        StatusEffectSet& effects = character->StatusEffects();
        // Unlike the stun below, the slow is also given to bosses, and on the way out as well as
        // on the way back.
        if (_use.SlowDuration > 0 && _use.SlowedMoveSpeedRate < 1)
            effects.AddOrUpdateStatusEffect(stage, *character, StatusEffectType::SlowMove, _use.SlowDuration, now,
                                            _use.SlowedMoveSpeedRate, 0);
        if (_use.ReturningSlimeStunDuration > 0 && isSlimeReturning && !character->IsBoss())
            effects.AddOrUpdateStatusEffect(stage, *character, StatusEffectType::Stun, _use.ReturningSlimeStunDuration,
                                            now, 0, 0);
    }
    // Emptied so that the next call's loop sees that call's hits alone.
    _currentHittedCharacters.clear();
}

// Draws twice: first whether anything drops, then gold or gem. With a drop chance of 0.2 and a
// gold chance of 0.75, a kill gives gold in 15% of cases and a gem in 5%, while the stage can pay.
// The draws stay below 1, so a chance of 1 always passes.
void StickySlimeObject::DropCheckGoldOrGem(Stage& stage, float dropChance, float goldChance,
                                           std::int64_t dropGoldAmount, Vec2 createPos) {
    Random& random = stage.GetRandom();
    if (dropChance < random.Range(0.0f, 0.9999999f))
        return;
    if (goldChance < random.Range(0.0f, 0.9999999f)) {
        // From the stage's own gems, so that the slimes pay no more than the run holds.
        if (const std::int64_t granted = stage.Extension<MonsterDrops>().TakeMonsterDropGems(1); granted > 0)
            CreateGemObject(stage, granted, createPos);
        // When the stage has no gems left the drop is lost; it does not turn into gold.
        return;
    }
    // The coin is made with the amount granted, which may be less than asked, and not made at all
    // for 0.
    if (const std::int64_t granted = stage.Extension<ItemDropSupply>().TakeItemBoxDropGolds(dropGoldAmount);
        granted > 0)
        CreateGoldObject(stage, granted, createPos);
}

// Height alone sets the order: Y = 1.5 gives -150, and a lower slime gets a higher value. Hidden
// bodies are set too, so they have the right order when shown. The forward body is left out and
// keeps its own.
void StickySlimeObject::SortingLayerOrder() {
    const int order = static_cast<int>(std::trunc(-100 * Position().Y));
    const struct {
        SpriteAnimationHandler* Body;
        const char* Name;
    } bodies[] = {{_turnAnimation, "_turnAnimation"},
                  {_backwardJumpAnimation, "_backwardJumpAnimation"},
                  {_backwardLandingAnimation, "_backwardLandingAnimation"}};
    for (const auto& body : bodies) {
        if (!body.Body) {
            Log::I().Warn(Format("{0} 이 비어있습니다. 로직이 변경되었으면 해당 코드 수정이 필요합니다.", body.Name));
            continue;
        }
        SpriteRenderer& renderer = body.Body->GetSpriteRenderer();
        renderer.SetSorting(renderer.Layer, order);
    }
}

// Called in the two return states only; during the slide it would end a slime that starts within
// its radius of the hero. A slime whose hero is gone finishes its slide and turn without hitting
// and ends on its first jump update.
void StickySlimeObject::AliveCheck() {
    if (PlayerCharacter* owner = _owner.Get(); !owner || Distance(Position(), owner->CenterPos()) < _use.ObjectRadius)
        _isAlive = false;
}

void StickySlimeObject::AcquirableItemObject(Stage& stage) {
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    // The reach is measured from the slime, not the hero: a radius of 0.5 with an extra range of 1
    // takes in items within 1.5.
    for (IStageAcquirableItem* item : stage.TakeAcquirableItemObjectsInDistance(
             Position(), _use.ObjectRadius + _use.ItemAcquireAdditionalRange, owner->IsAIPC(), owner)) {
        // The namespace is needed: inside this class the bare name means the method, not the item
        // type.
        if (auto* pickup = dynamic_cast<Vexel::AcquirableItemObject*>(item))
            pickup->OnAcquiredWithSlime(*owner, stage);
        else
            item->OnAcquired(*owner, stage);
    }
}

// Both sets hold plain pointers to characters, so they are emptied here lest a waiting slime keep
// them past the characters' lives.
void StickySlimeObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _hittedCharacters.clear();
    _currentHittedCharacters.clear();
    _owner = nullptr;
}

StickySlimeObject& CreateStickySlimeNormalObject(Stage& stage, PlayerCharacter& owner, const StickySlimeUse& use) {
    // TypeFor runs before the pool is asked, so a wrong kit throws without a slime having been
    // taken.
    auto& slime = TakeAreaEffect<StickySlimeObject>(stage, StickySlimeObject::TypeFor(owner.DisguiseKitId(), false));
    slime.Initialize(owner, use);
    stage.AddAreaEffect(slime);
    return slime;
}

StickySlimeObject& CreateStickySlimeTranscendentObject(Stage& stage, PlayerCharacter& owner,
                                                       const StickySlimeUse& use) {
    auto& slime = TakeAreaEffect<StickySlimeObject>(stage, StickySlimeObject::TypeFor(owner.DisguiseKitId(), true));
    // Initialize is not told which kind it is; the slime knows from the type it was allocated
    // with. It has to come before AddAreaEffect, so that the stage gets a slime that is alive and
    // set up for this throw.
    slime.Initialize(owner, use);
    stage.AddAreaEffect(slime);
    return slime;
}

}  // namespace Vexel
