// Small pieces of the stage picture: a banned skill flying out of a hero that enters, the blood trail of a rapier,
// the countdown ring of a rune trap, a constant turn, a ground effect that climbs in steps, and a trail that keeps
// its width in proportion to its object.
#pragma once

#include <vector>

#include "base/Random.h"
#include "base/Vec2.h"
#include "client/stage/characters/Character.h"
#include "client/stage/objects/ObjectShadow.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "shared/types/SkillTypes.h"

namespace Engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace Engine

namespace Vexel {

class ResourcePool;

class RuneTrapTimer final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/AreaEffects/TrapBomb/RuneTrapTimer";
    // 0 to 1 of the ring.
    void FillAmount(float amount);

private:
    Engine::SpriteRenderer& Mask() const;
};

class AutoTransformRotate final : public Component {
public:
    // Degrees a second.
    float RotateEulers = 0;
    void Update() override;
};

class BloodTrail final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/ETCEffects/BloodTrail";
    static constexpr const char* PREFAB_WEAK_EFFECT_PATH = "Stages/ETCEffects/BloodAlphaTrail";

    static Vec2 CalculateBezierPoint(float t, Vec2 startPosition, Vec2 curvePosition, Vec2 destination);
    void Initialize(Character& owner, Vec2 startPosition, Vec2 curvePosition, float duration);
    // Its creator runs it each frame; it ends on the owner's centre of that moment.
    void UpdateLogic(float deltaTime);
    bool IsEndPosition() const { return _use.IsEndPosition; }

private:
    struct Use {
        CharacterHandle Owner;
        Vec2 StartPosition;
        Vec2 CurvePosition;
        float Duration = 0;
        float Time = 0;
        bool IsEndPosition = false;
    } _use;
};

// Climbs by a step every tick, hides at the top, waits and starts again from the bottom.
class Floor0GroundEffect final : public Component {
public:
    float _startPositionY = 0;
    float _endPositionY = 1;
    float _addDistance = 0.1f;
    float _loopTickTime = 0.1f;
    float _waitTime = 1;
    Node* _groundEffect = nullptr;

    // Starts on its first frame, once its configuration is in place.
    void Update() override;

private:
    void Restart();

    bool _isStarted = false;
    float _nextAt = 0;
    float _waitingTime = 0;
};

// A skill banned from the hero's deck, thrown out of the hero as it enters: it bounces, is struck through, fades.
class LostSkillObject final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/ETCEffects/LostSkillObject";
    static constexpr const char* ActiveSkillBackgroundPath = "Stages/UIs/Popups/SkillBoxPopup/ball_active.png";
    static constexpr const char* PassiveSkillBackgroundPath = "Stages/UIs/Popups/SkillBoxPopup/ball_passive.png";
    static constexpr const char* BanIconPath = "Stages/ETCEffects/ban.png";
    static constexpr const char* ShadowPath = ObjectShadowSpritePath;

    static Node& MakeTemplate();
    // Throws the not-implemented error for a skill type it has no background for.
    static const char* BackgroundPathOf(Shared::SkillType skillType);
    // Starts at the start, whatever the last use left, and goes back to the instance pool at its end.
    void Initialize(Vec2 startPosition, Vec2 endPosition, Shared::SkillId skillId, Base::Random& random);
    void Update() override;
    const Engine::Tween& Sequence() const { return _sequence; }
    Node& ObjectTransform() const;

private:
    void Find();

    Node* _objectTransform = nullptr;
    Engine::SpriteRenderer* _backgroundSpriteRenderer = nullptr;
    Engine::SpriteRenderer* _iconSpriteRenderer = nullptr;
    Engine::SpriteRenderer* _banSpriteRenderer = nullptr;
    Node* _shadowTransform = nullptr;
    Engine::SpriteRenderer* _shadowSpriteRenderer = nullptr;
    Engine::Tween _sequence;
};

// For each banned skill, a lost-skill object fanned over 200 degrees around straight down from the hero.
void ShowLostSkills(Character& hero, const std::vector<Shared::SkillId>& bannedSkills, Base::Random& random);
// A source for what is only shown, seeded from where the stage's source stands but drawing nothing from it: the same
// seed shows the same, and the stage's own draws stay as they would be without the show.
Base::Random CosmeticRandomOf(const Base::Random& stageRandom);

class TrailRendererWidthUpdater final : public Component {
public:
    Node* _transform = nullptr;
    Engine::TrailRenderer* _trailRenderer = nullptr;
    float _widthCoefficient = 1;
    void Update() override;
};

}  // namespace Vexel
