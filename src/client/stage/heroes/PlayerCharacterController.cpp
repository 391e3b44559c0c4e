/*
 * Once per Update, one source of direction is chosen: the joystick, then the keys, then the pilot
 * if auto-play is on and both are at rest. Whatever the source, the direction ends in
 * BeginControl, UpdateControl or EndControl, which move or stop the hero. A non-zero
 * _controlDirection is the only record that control is under way, and it decides which of the
 * three comes next. The pilot also keeps short-lived decisions between frames, so that the hero
 * does not change its mind on each one.
 */
#include "client/stage/heroes/PlayerCharacterController.h"

#include <algorithm>

#include "base/Format.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/PCAIController.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/DynamicMonsterBaseStatsAdjuster.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "shared/game_logic/DropItemExtension.h"

namespace Vexel {

namespace {

// The limit is on the squared length, so a vector shorter than 0.00001 counts as zero.
bool IsZero(Vec2 vector) {
    return vector.SqrMagnitude() < 1e-10f;
}

// Half a right angle toward the side: v plus s times v turned a quarter counter-clockwise.
Vec2 TurnBySide(Vec2 v, float side) {
    // With v = (1, 0), side 1 gives (1, 1) and side -1 gives (1, -1). The result is longer than v
    // by the square root of 2, so callers normalize it.
    return {v.X - v.Y * side, v.Y + v.X * side};
}

}  // namespace

PlayerCharacterController::PlayerCharacterController(PlayerCharacter& target, const IStageInput& input)
    : _pc(target), _input(input) {
    target.SetHeroController(this);
}

PlayerCharacterController::~PlayerCharacterController() {
    // The hero may be gone already, or may have been given another controller since; only a link
    // that still points here is cleared.
    if (PlayerCharacter* hero = _pc.Get(); hero && hero->HeroController() == this)
        hero->SetHeroController(nullptr);
}

PlayerCharacter& PlayerCharacterController::Hero() const {
    return *_pc;
}

void PlayerCharacterController::SwitchAutoPlay(bool activate) {
    _isAutoPlayActivated = activate;
}

bool PlayerCharacterController::IsControlling() const {
    return !IsZero(_controlDirection);
}

// Needs a living handle to the hero while the controller is valid, and throws otherwise.
// SwitchValidity(false) returns before that check, so it must come first if the hero is to go
// away.
void PlayerCharacterController::Update(Stage& stage) {
    if (!_isValid)
        return;
    PlayerCharacter* hero = _pc.Get();
    if (!hero)
        throw PlayerCharacterControllerException(Format(
            "exceptionIndex[{0}], _pc == null[{1}], stage == null[{2}], this == null[{3}], _joystick == null[{4}], "
            "_pc == stage.PC[{5}]",
            1, true, false, false, false, false));
    // A skipped frame leaves _controlDirection untouched, so the next handled frame carries on
    // from the same control state.
    if (!hero->GetNode().IsActiveInHierarchy() || GameTime::Scale() <= 0 || hero->Action().IsAppearing() ||
        hero->Action().IsDead())
        return;
    ReadJoystickAndControlPlayer(stage);
    if (stage.StageRunningTime() > ReportsStatsAfter) {
        DynamicMonsterBaseStatsAdjuster& adjuster = stage.MonsterBaseStatsAdjuster();
        adjuster.UpdateHp(hero->CurrentHP());
        adjuster.UpdateMaxHp(hero->MaxHP());
        adjuster.UpdateAttackPower(hero->Stats().AttackPower.Value());
    }
}

void PlayerCharacterController::BeginControl(Stage&, Vec2 joystickDirection) {
    _controlDirection = joystickDirection;
    Hero().Move(joystickDirection);
    if (joystickDirection.SqrMagnitude() > 0)
        _lastControlledDirection = joystickDirection;
}

// Normalizing drops the tilt of the stick: (0.3, 0.4) moves the hero along (0.6, 0.8).
void PlayerCharacterController::UpdateControl(Stage&, Vec2 joystickDirection) {
    _controlDirection = joystickDirection.Normalized();
    Hero().Move(_controlDirection);
    // A zero direction is not remembered, so the pilot's wandering has a heading to start from;
    // before any control that is (1, 0).
    if (joystickDirection.SqrMagnitude() > 0)
        _lastControlledDirection = joystickDirection;
}

// Clearing _controlDirection makes IsControlling false, so the next non-zero direction goes
// through BeginControl. _lastControlledDirection stays for the pilot.
void PlayerCharacterController::EndControl(Stage&) {
    _controlDirection = {};
    Hero().StopMovement();
}

Vec2 KeyboardDirection(const IStageInput& input) {
    using Engine::Key;
    const bool a = input.IsKeyHeld(Key::A), d = input.IsKeyHeld(Key::D);
    const bool s = input.IsKeyHeld(Key::S), w = input.IsKeyHeld(Key::W);
    if (!a && !d && !s && !w)
        return {};
    // Opposite keys cancel on their axis: A with D gives X = 0, while W with D gives (1, 1), which
    // becomes about (0.71, 0.71).
    const Vec2 direction{(a ? -1.0f : 0.0f) + (d ? 1.0f : 0.0f), (s ? -1.0f : 0.0f) + (w ? 1.0f : 0.0f)};
    return direction.Magnitude() > 1e-5f ? direction.Normalized() : Vec2{};
}

Vec2 PlayerCharacterController::ReadKeyboardInputAndMakeJoystickDirection() const {
    return KeyboardDirection(_input);
}

void PlayerCharacterController::ReadJoystickAndControlPlayer(Stage& stage) {
    const Vec2 joystick = _input.JoystickDirection();
    // The keys are read only while the joystick is at rest, so the two never add up.
    const Vec2 keys = IsZero(joystick) ? ReadKeyboardInputAndMakeJoystickDirection() : Vec2{};
    if (_isAutoPlayActivated && IsZero(joystick) && IsZero(keys)) {
        // The pilot stands aside while the stage's own hero AI walks the hero (into the defence's rocket at its end):
        // were it to steer, the hero would be left to it and never board.
        if (stage.PCAI().IsAttached(Hero()))
            Apply(stage, std::nullopt);
        else
            ReadStageAndAutoControlPlayer(stage);
        return;
    }
    const Vec2 direction = IsZero(joystick) ? keys : joystick;
    // Control ends once on release; with no control and no direction nothing is called.
    if (IsControlling()) {
        if (IsZero(direction))
            EndControl(stage);
        else
            UpdateControl(stage, direction);
    } else if (!IsZero(direction)) {
        BeginControl(stage, direction);
    }
}

PlayerCharacterController::ClosestMonsters PlayerCharacterController::FindClosestMonsterInDistance(
    Stage& stage, AllianceType enemyAlliance, Vec2 position, float distance) {
    return FindClosestMonsters(stage, enemyAlliance, position, distance, v_enemies);
}

// One monster can fill several slots: a boss that is also the nearest is both Boss and Closest.
// Slots with no match stay null, and on equal distances the first one listed wins.
PlayerCharacterController::ClosestMonsters FindClosestMonsters(Stage& stage, AllianceType enemyAlliance, Vec2 position,
                                                               float distance, std::vector<Character*>& enemies) {
    enemies.clear();
    stage.FindAliveCharactersInArea(enemyAlliance, CircularTargetArea(position, distance), enemies);
    PlayerCharacterController::ClosestMonsters found;
    float bestBoss = 9999999, bestElite = 999999, bestAny = 999999;
    for (Character* enemy : enemies) {
        const float distanceSquared = SqrDistance(enemy->Pos(), position);
        if (enemy->IsBoss() && distanceSquared < bestBoss) {
            bestBoss = distanceSquared;
            found.Boss = enemy;
        }
        if (enemy->IsElite() && distanceSquared < bestElite) {
            bestElite = distanceSquared;
            found.Elite = enemy;
        }
        if (distanceSquared < bestAny) {
            bestAny = distanceSquared;
            found.Closest = enemy;
        }
    }
    return found;
}

// Returns the experience item first and the other item second, each null if there is none.
// Distances are compared squared, which keeps the order and saves a root.
std::pair<IStageAcquirableItem*, IStageAcquirableItem*>
PlayerCharacterController::FindExpAndAcquirableItemObjectInDistance(Stage& stage, Vec2 position, float distance) {
    IStageAcquirableItem* exp = nullptr;
    IStageAcquirableItem* other = nullptr;
    float bestExp = 99999, bestOther = 99999;
    for (IStageAcquirableItem* item : stage.ForAcquirableItemObjectsInDistance(position, distance)) {
        const float distanceSquared = SqrDistance(item->Position(), position);
        if (Shared::DropItemExtension::IsExpItem(item->ItemType())) {
            if (distanceSquared < bestExp) {
                bestExp = distanceSquared;
                exp = item;
            }
        } else if (distanceSquared < bestOther) {
            bestOther = distanceSquared;
            other = item;
        }
    }
    return {exp, other};
}

// Picks a direction in falling urgency: dodge a monster, fetch a pickup, approach a monster,
// wander. Fences near a boss fight can then replace it, and area effects ahead can bend it. No
// direction at the end means the hero stands still.
void PlayerCharacterController::ReadStageAndAutoControlPlayer(Stage& stage) {
    PlayerCharacter& hero = Hero();
    const float now = GameTime::Now();
    const Vec2 position = hero.Pos();
    const AllianceType enemies = ToEnemyAlliance(hero.Alliance());
    std::optional<Vec2> direction;

    // A dodge or wander heading holds for 0.3 seconds, and the search below is skipped meanwhile.
    // The area effect check still runs on the held heading.
    if (_lastAutoHuntingDirection && now < _autoHuntingDecidedAt + 0.3f)
        direction = _lastAutoHuntingDirection;
    // The sidestep side flips at most once in 3 seconds; flipping it more often would make the
    // hero jitter in front of a striking monster.
    if (now > _lastAvoidingDirectionDecidedAt + 3) {
        _lastAvoidingDirectionDecidedAt = now;
        ++_avoidingDirectionCounter;
    }
    const float side = _avoidingDirectionCounter % 2 != 0 ? 1.0f : -1.0f;

    bool bossFound = false;
    if (!direction) {
        ClosestMonsters found = FindClosestMonsterInDistance(stage, enemies, position, 5);
        // The circle widens only while it is empty. With a monster 4 away and a boss 8 away, the
        // search stops at 5 and reports no boss.
        for (const float wider : {11.0f, 40.0f})
            if (!found.Boss && !found.Elite && !found.Closest)
                found = FindClosestMonsterInDistance(stage, enemies, position, wider);
        bossFound = found.Boss != nullptr;

        // An elite takes precedence over a nearer plain monster. During its skill the hero slips
        // off diagonally within 6 units; otherwise it backs straight off within 4. An idle elite 5
        // away causes no dodge.
        if (found.Elite) {
            const Vec2 away = position - found.Elite->Pos();
            const bool skilling = found.Elite->Action().IsSkilling();
            if (skilling && away.SqrMagnitude() <= 36)
                direction = TurnBySide(away, side).Normalized();
            else if (!skilling && away.SqrMagnitude() <= 16)
                direction = away.Normalized();
        } else if (found.Closest) {
            // The dodge starts where the two radii plus a margin meet: with radii adding up to 1,
            // a plain monster is avoided from 1.75 units. For a boss the margin is drawn anew at
            // each decision.
            const float reach = hero.ColliderRadius() + found.Closest->CollisionAttackRadius();
            const float margin = found.Closest == found.Boss ? stage.GetRandom().Range(2.0f, 4.0f) : 0.75f;
            const Vec2 away = position - found.Closest->Pos();
            const bool striking = found.Closest->Action().IsSkilling() || found.Closest->Action().IsAttacking();
            if (away.SqrMagnitude() <= (reach + margin) * (reach + margin))
                direction = striking ? TurnBySide(away, side).Normalized() : away.Normalized();
        }
        _autoHuntingDecidedAt = now;
        // Stored before pickups and approach are considered, so those are worked out afresh on
        // each frame and follow their target. An empty value here makes the next frame search
        // again.
        _lastAutoHuntingDirection = direction;

        if (!direction && !found.Boss) {
            const auto [exp, other] = FindExpAndAcquirableItemObjectInDistance(stage, position, 10);
            // Any other item beats experience, even if the experience lies closer.
            if (IStageAcquirableItem* target = other ? other : exp)
                direction = (target->Position() - position).Normalized();
        }
        if (!direction) {
            if (!found.Closest) {
                const ClosestMonsters farther = FindClosestMonsterInDistance(stage, enemies, position, 25);
                found.Boss = farther.Boss;
                found.Closest = farther.Closest;
            }
            if (found.Closest) {
                const Vec2 toward = found.Closest->Pos() - position;
                // The hero closes in to 3 units and then stops. With a dodge distance of 1.75, a
                // monster 2.5 away leaves it standing in between.
                if (toward.SqrMagnitude() >= 9)
                    direction = toward.Normalized();
            } else {
                Random& random = stage.GetRandom();
                const float a = random.Range(-0.5f, 0.5f), b = random.Range(-0.5f, 0.5f);
                // The jitter turns a heading of length one by at most 45 degrees. The result
                // becomes the new _lastControlledDirection through Apply, so the walk drifts on
                // from it.
                direction = (_lastControlledDirection + Vec2{a, b}).Normalized();
                _lastAutoHuntingDirection = direction;
                _autoHuntingDecidedAt = now;
            }
        }

        if (bossFound) {
            v_collidingFenceObjects.clear();
            stage.ForAllFenceObjects([&](IStageBreakableItem& fence) {
                const float distanceSquared = SqrDistance(fence.Position(), position);
                if (distanceSquared <= 8)
                    v_collidingFenceObjects.emplace_back(fence.Position(), distanceSquared);
            });
            // Two fences within about 2.8 units replace the chosen direction by one that runs
            // along them and away from the nearer. With the hero at (0, 0) and fences at (1, 0)
            // and (1, 2), (0, 1) plus (-1, 0) gives about (-0.71, 0.71).
            if (v_collidingFenceObjects.size() >= 2) {
                std::stable_sort(v_collidingFenceObjects.begin(), v_collidingFenceObjects.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
                const Vec2 f1 = v_collidingFenceObjects[0].first, f2 = v_collidingFenceObjects[1].first;
                direction = ((f2 - f1).Normalized() + (position - f1).Normalized()).Normalized();
            }
        }
    }

    if (direction) {
        v_collidingAreaEffectObjects.clear();
        const Vec2 heading = *direction;
        stage.ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            const float distanceSquared = SqrDistance(effect.Position(), position);
            // Counts only enemy effects within 5 units and on the forward side of the heading;
            // those beside or behind do not matter.
            if (effect.Alliance() == enemies && distanceSquared <= 25 && Dot(effect.Position() - position, heading) > 0)
                v_collidingAreaEffectObjects.emplace_back(effect.Position(), distanceSquared);
            return true;
        });
        if (!v_collidingAreaEffectObjects.empty()) {
            const auto nearest =
                std::min_element(v_collidingAreaEffectObjects.begin(), v_collidingAreaEffectObjects.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            const Vec2 u = (nearest->first - position).Normalized();
            // The left-hand perpendicular outweighs the heading eight to one. Heading (1, 0) with
            // an effect straight ahead becomes (1, 8), about (0.12, 0.99), nearly a full left
            // turn.
            direction = (heading + 8 * Vec2{-u.Y, u.X}).Normalized();
        }
    }
    Apply(stage, direction);
}

// Feeds the pilot's choice through the same begin, update and end steps as the player's input. An
// empty direction stops the hero only if control was under way.
void PlayerCharacterController::Apply(Stage& stage, std::optional<Vec2> direction) {
    if (IsControlling()) {
        if (direction)
            UpdateControl(stage, *direction);
        else
            EndControl(stage);
    } else if (direction) {
        BeginControl(stage, *direction);
    }
}

}  // namespace Vexel
