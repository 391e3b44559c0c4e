/*
 * Steers a hero in the defence mode, choosing a movement direction on each update. The idle
 * strategy stops the hero and hands over to the combat strategy once the blackboard holds a circle
 * to guard. Combat decides between walking home and hunting, then bends the chosen direction round
 * hazards, and only then moves the hero. Remembered directions, decision times and the returning
 * state carry over between updates. A separate strategy walks a hero to the rocket and takes it
 * off the stage.
 */
#include "client/stage/heroes/DefenceHeroAI.h"

#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

Vec2 Perp(Vec2 w) {
    return {-w.Y, w.X};
}

// +1 when the centre lies on the left of the way to `w`, else -1.
float SideOfCentre(Vec2 toCentre, Vec2 w) {
    // The sign of the cross product of w and the way to the centre; a centre exactly in line
    // counts as right.
    return toCentre.Y * w.X - toCentre.X * w.Y > 0 ? 1.0f : -1.0f;
}

// Away from the monster, and the more sideways the farther it is.
Vec2 Sidestep(Vec2 w, float coefficient) {
    // With a coefficient of 1 or -1, the backward part has length |w| and the sideways part |w|
    // cubed: equal at distance 1, four times as much sideways at distance 2. The coefficient's
    // sign picks the side.
    return (-w + (w.SqrMagnitude() * coefficient) * Perp(w)).Normalized();
}

}  // namespace

void DefenceStageIdleAIStrategy::Begin(Stage&, PlayerCharacter& owner) {
    _aiBeginAt = GameTime::Now();
    owner.StopMovement();
}

std::unique_ptr<PCAIStrategyBase> DefenceStageIdleAIStrategy::Update(Stage&, PlayerCharacter& owner) {
    const auto* board = dynamic_cast<const DefenceStageAIBlackboard*>(Blackboard());
    if (!board || !board->DefencingArea || owner.Action().IsAppearing() || owner.IsDead())
        return nullptr;
    return std::make_unique<DefenceStageCombatAIStrategy>();
}

void DefenceStageCombatAIStrategy::Initialize(PCAIBlackboardBase* blackboard, PlayerCharacter& owner) {
    // Checked here once, so that Update can use a static cast without testing. A null blackboard
    // fails the cast and throws too.
    if (!dynamic_cast<DefenceStageAIBlackboard*>(blackboard))
        throw ArgumentException(
            "DefenceStageCombatAIStrategy는 반드시 DefenceStageAIBlackboard를 파라미터로 입력해야 합니다. "
            "(blackboard)");
    PCAIStrategyBase::Initialize(blackboard, owner);
    _currentMoveDirection.reset();
    _lastAutoHuntingDirection.reset();
    _lastAutoReturingDirection.reset();
}

std::unique_ptr<PCAIStrategyBase> DefenceStageCombatAIStrategy::Update(Stage& stage, PlayerCharacter& owner) {
    const auto& board = static_cast<const DefenceStageAIBlackboard&>(*Blackboard());
    if (owner.IsDead() || owner.Action().IsStunned() || owner.Action().IsAppearing() || !board.DefencingArea)
        return nullptr;
    const std::optional<Vec2> direction = DecideMoveDirection(stage, owner, *board.DefencingArea);
    // Stops only on the change from moving to standing, since the remembered direction is empty
    // from then on.
    if (direction)
        owner.Move(*direction);
    else if (_currentMoveDirection)
        owner.StopMovement();
    _currentMoveDirection = direction;
    return nullptr;
}

std::optional<Vec2> DefenceStageCombatAIStrategy::DecideMoveDirection(Stage& stage, PlayerCharacter& owner,
                                                                      const CircularTargetArea& area) {
    const float now = GameTime::Now();
    if (now > _lastAvoidingDirectionDecidedAt + 3) {
        _lastAvoidingDirectionDecidedAt = now;
        _avoidingDirectionCoefficient = -_avoidingDirectionCoefficient;
    }
    const Vec2 home = area.Center - owner.Pos();
    // Once out, it keeps returning until it is within half the radius of its post.
    const float leash = _isReturningToArea ? 0.25f : 1.0f;
    // Distances are squared, so the factor 0.25 means half the radius: with radius 6 the return
    // starts beyond 6 and ends at 3 or less. A single limit would let the hero flip between the
    // two modes at the edge.
    _isReturningToArea = home.SqrMagnitude() > area.Radius * area.Radius * leash;
    const std::optional<Vec2> direction =
        _isReturningToArea ? Return(stage, owner, home, now) : Hunt(stage, owner, area, now);
    if (!direction)
        return std::nullopt;
    return AvoidHazards(stage, owner, *direction, home);
}

std::optional<Vec2> DefenceStageCombatAIStrategy::Return(Stage& stage, const PlayerCharacter& owner, Vec2 home,
                                                         float now) {
    if (_lastAutoReturingDirection && now < _autoReturningDecidedAt + 0.3f)
        return _lastAutoReturingDirection;
    Vec2 direction = home.Normalized();
    if (const Character* enemy = stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.Pos(), 3,
                                                            [](Character& c) { return !c.IsDead(); })) {
        // Bent round the enemy towards the side of the post, the more the closer it is.
        const Vec2 w = enemy->Pos() - owner.Pos();
        // Guards the division when both stand on the same spot. The bend has length 1 / distance,
        // 0.5 at distance 2, and is added to the full way home, so it weighs less the farther the
        // post is.
        if (w.SqrMagnitude() > 0)
            direction = (home + (SideOfCentre(home, w) / w.SqrMagnitude()) * Perp(w)).Normalized();
    }
    _lastAutoReturingDirection = direction;
    _autoReturningDecidedAt = now;
    return direction;
}

std::optional<Vec2> DefenceStageCombatAIStrategy::Hunt(Stage& stage, PlayerCharacter& owner,
                                                       const CircularTargetArea& area, float now) {
    if (now < _autoHuntingDecidedAt + 0.3f)
        return _lastAutoHuntingDirection;
    const AllianceType enemies = ToEnemyAlliance(owner.Alliance());
    const Vec2 position = owner.Pos();
    const float k = _avoidingDirectionCoefficient;
    auto found = FindClosestMonsters(stage, enemies, position, 5, v_enemies);
    if (!found.Boss && !found.Elite && !found.Closest)
        found = FindClosestMonsters(stage, enemies, area.Center, area.Radius, v_enemies);

    std::optional<Vec2> direction;
    // An elite goes before a closer ordinary monster: while one is found the branch below is not
    // tried, even if the elite is too far off to dodge.
    if (found.Elite) {
        const Vec2 w = found.Elite->Pos() - position;
        const bool skilling = found.Elite->Action().IsSkilling();
        if (skilling && w.SqrMagnitude() <= 36)
            direction = Sidestep(w, k);
        else if (!skilling && w.SqrMagnitude() <= 16)
            direction = -w.Normalized();
    } else if (found.Closest) {
        const float r = owner.ColliderRadius() + found.Closest->CollisionAttackRadius();
        // With r at 1, an ordinary monster is dodged within 1.75 and a boss within a random 3 to
        // 5.
        const float m = found.Closest == found.Boss ? stage.GetRandom().Range(2.0f, 4.0f) : 0.75f;
        const Vec2 w = found.Closest->Pos() - position;
        const bool striking = found.Closest->Action().IsSkilling() || found.Closest->Action().IsAttacking();
        if (w.SqrMagnitude() <= (r + m) * (r + m))
            direction = striking ? Sidestep(w, k) : -w.Normalized();
    }
    _autoHuntingDecidedAt = now;
    _lastAutoHuntingDirection = direction;
    if (direction)
        return direction;

    // A boss rules out collecting. The wider search stays well inside the circle: at radius 6 it
    // reaches 3.96 from the post.
    if (!found.Boss) {
        auto [exp, other] = PlayerCharacterController::FindExpAndAcquirableItemObjectInDistance(stage, position, 3);
        if (!exp && !other)
            exp = PlayerCharacterController::FindExpAndAcquirableItemObjectInDistance(stage, area.Center,
                                                                                      0.66f * area.Radius)
                      .first;
        if (exp)
            return (exp->Position() - position).Normalized();
    }
    const Character* closest =
        found.Closest ? found.Closest : FindClosestMonsters(stage, enemies, position, 4, v_enemies).Closest;
    if (closest && SqrDistance(closest->Pos(), position) >= 9)
        return (closest->Pos() - position).Normalized();
    // 0.36 is 0.6 squared: with radius 5 the hero drifts back from 3 outwards, before the limit at
    // 5 forces it.
    if (SqrDistance(area.Center, position) >= 0.36f * area.Radius * area.Radius)
        return (area.Center - position).Normalized();
    Random& random = stage.GetRandom();
    const float x = random.Range(-0.5f, 0.5f);
    const float y = random.Range(-0.5f, 0.5f);
    // From a standstill the random nudge alone sets the direction; on the move it shifts each axis
    // by at most 0.5 before normalizing, so the path wanders.
    direction = (_currentMoveDirection.value_or(Vec2{}) + Vec2{x, y}).Normalized();
    _lastAutoHuntingDirection = direction;
    _autoHuntingDecidedAt = now;
    return direction;
}

Vec2 DefenceStageCombatAIStrategy::AvoidHazards(Stage& stage, const PlayerCharacter& owner, Vec2 direction, Vec2 home) {
    const AllianceType enemies = ToEnemyAlliance(owner.Alliance());
    const Vec2 position = owner.Pos();
    v_collidingAreaEffectObjects.clear();
    stage.ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        const float distanceSquared = SqrDistance(effect.Position(), position);
        // A positive dot product means less than a right angle off the direction, so a hazard
        // beside or behind the hero is ignored.
        if (effect.IsAlive() && effect.Alliance() == enemies && distanceSquared <= 25 &&
            Dot(effect.Position() - position, direction) > 0)
            v_collidingAreaEffectObjects.emplace_back(&effect, distanceSquared);
        return true;
    });
    if (v_collidingAreaEffectObjects.empty())
        return direction;
    const auto nearest = std::min_element(v_collidingAreaEffectObjects.begin(), v_collidingAreaEffectObjects.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    const Vec2 w = nearest->first->Position() - position;
    if (w.SqrMagnitude() <= 0)
        return direction;
    // With the hazard at (2, 0) from the hero, direction (1, 0) and the post to the left, the bend
    // is (0, 0.5) and the result points along (1, 0.5), passing on the side of the post.
    return (direction + (SideOfCentre(home, w) / w.SqrMagnitude()) * Perp(w)).Normalized();
}

std::unique_ptr<PCAIStrategyBase> DefenceStageMoveToRocketAIStrategy::Update(Stage& stage, PlayerCharacter& owner) {
    if (const PlayerCharacterController* steering = owner.HeroController();
        &owner == stage.PC() && steering && steering->IsControlling())
        return nullptr;
    const Character* rocket = stage.Rocket();
    if (!rocket)
        return nullptr;
    owner.Move((rocket->Pos() - owner.Pos()).Normalized());
    // The extra 0.5 lets the hero board just short of touching: radii of 0.5 and 2 give a reach of
    // 3.
    const float reach = owner.ColliderRadius() + rocket->ColliderRadius() + 0.5f;
    if (SqrDistance(owner.Pos(), rocket->Pos()) < reach * reach)
        owner.DisappearFromStage(stage);
    return nullptr;
}

}  // namespace Vexel
