// Circles of standing stones that a hero's kit drops on the arena for a while. The projectile-removal zone (three
// stones) clears the enemy's removable projectiles inside it; the enemy-attracting totem (one stone) keeps pulling the
// non-boss enemies inside towards its centre. A body plays the stones' drop, light-up, pulse and fade for exactly the
// zone's life; the zone is scaled by its radius, so the body's drawing is in units of it.
#pragma once

#include <array>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vexel {

class Character;
class IStageProjectile;

// How a circle of stones comes and goes.
struct StoneCircleLook {
    const char* TemplatePath;
    int StoneCount;
    // From the first stone's drop to the next one's.
    float DropInterval;
    // The circle fades in, and the stones drop, before the zone works.
    float ArriveDuration;
};

// The animated stones of a zone, on the root of its template: an "Area" ground circle, then "ShadowN", "StoneN" and
// "LightN" for each stone. A stone's light is carried by the stone.
class StoneCircleBody final : public Engine::Component {
public:
    static constexpr float TURN_DURATION = 0.4f;

    void Bind(const StoneCircleLook& look);
    // Restarts the animation for a zone of that duration; it ends as the zone does.
    void Initialize(float duration);
    void Stop();
    int WholePulses() const { return _wholePulses; }

private:
    struct Stone {
        Engine::SpriteRenderer* Shadow = nullptr;
        Engine::SpriteRenderer* Body = nullptr;
        Engine::SpriteRenderer* Light = nullptr;
        // Where the stone stands in the template; its drop heights are counted from there.
        Vec2 Anchor;
    };

    void SetInitialState();
    Engine::Tween DropStone(const Stone& stone, float duration) const;
    Engine::Tween TurnOn(float duration) const;
    Engine::Tween Loop(float duration);
    Engine::Tween TurnOff(float duration) const;
    std::vector<Engine::SpriteRenderer*> Lit() const;

    StoneCircleLook _look{};
    Engine::SpriteRenderer* _area = nullptr;
    std::vector<Stone> _stones;
    float _maxOpacity = 1;
    int _wholePulses = 0;
};

class StoneCircleZone : public AreaEffectObjectBase {
public:
    void Initialize(Character& owner, Vec2 position, float radius, float duration);
    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    // Stops the body's animation, which outlasts a zone shorter than its light-up and fade.
    void PuttingBackToPool() override;
    const StoneCircleBody& Body() const { return *_body; }

protected:
    void AllocateZone(AreaEffectType type, const StoneCircleLook& look);
    virtual void Work(Stage& stage) = 0;

    float _radius = 0;
    float _activateAt = 0;
    float _deactivateAt = 0;
    float _removeAt = 0;

private:
    StoneCircleBody* _body = nullptr;
    StoneCircleLook _look{};
};

class ProjectileRemovalAreaEffect final : public StoneCircleZone {
public:
    static constexpr StoneCircleLook LOOK{
        "Stages/AreaEffects/ProjectileRemovalAreaEffects/ProjectileRemovalAreaEffectBody", 3, 0.2f, 0.6f};

    void AllocateSharedResources() { AllocateZone(AreaEffectType::ProjectileRemovalAreaEffect, LOOK); }

private:
    void Work(Stage& stage) override;

    std::vector<IStageProjectile*> _projectiles;
};

class EnemyAttractingTotem final : public StoneCircleZone {
public:
    static constexpr StoneCircleLook LOOK{"Stages/AreaEffects/EnemyAttractingTotems/EnemyAttractingTotemBody", 1, 0,
                                          0.2f};
    static constexpr float ATTRACTION_PERIOD = 0.15f;

    void AllocateSharedResources() { AllocateZone(AreaEffectType::EnemyAttractingTotem, LOOK); }
    void Initialize(Character& owner, Vec2 position, float radius, float duration);

private:
    void Work(Stage& stage) override;

    std::vector<Character*> _enemies;
    float _attractAt = 0;
};

ProjectileRemovalAreaEffect& CreateProjectileRemovalAreaEffect(Stage& stage, Character& owner, Vec2 position,
                                                               float radius, float duration);
EnemyAttractingTotem& CreateEnemyAttractingTotem(Stage& stage, Character& owner, Vec2 position, float radius,
                                                 float duration);

}  // namespace Vexel
