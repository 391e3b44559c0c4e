// Numbers that float up from characters: damage taken, hit points recovered, "AVOID!" and "FATAL!". At most 60 are
// on screen; the oldest make room for a new one, and texts are kept per whole value.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "base/Color.h"
#include "base/Random.h"
#include "client/foundation/ObjectPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/tween/Tween.h"

namespace Engine {
class WorldText;
}

namespace Vexel {

VEXEL_ENUM(DamageType, Normal = 0, Critical, Burn);

// (is the player's, kind)
using DamagePopupKey = std::pair<bool, DamageType>;

class ResourcePool;

class DamagePopupBehaviour final : public PooledComponent<DamagePopupKey> {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/DamagePopups/DamagePopup";
    static constexpr Color ORANGE{1, 0.6666667f, 0, 1};
    static constexpr float randomRange = 0.1f;
    static constexpr float initialScale = 0.35f;
    static constexpr float mainScale = 0.45f;
    static constexpr float inScale = 0.75f;
    static constexpr float outScale = 0.41f;

    DamagePopupKey PoolKey() const override { return _poolKey; }
    void InitializeSharedResources(DamagePopupKey key, Random& random,
                                   std::function<void(DamagePopupBehaviour&)> releasePopUpAction);
    void Show(const Character* attacker, Vec2 pos, float scale, float damage, const std::string& textValue,
              Vec2 hitVector, bool isAttack);
    void ShowWithFixedColor(Vec2 pos, float scale, const std::string& textValue, Vec2 hitVector, Color fixedColor);
    void Clear();
    void PuttingBackToPool() override;
    // Drifts along its hit vector for two seconds.
    void Update() override;

    Engine::WorldText& Text() const { return *_text; }
    Color TargetColor() const { return _targetColor; }
    Color TargetOutlineColor() const { return _targetOutlineColor; }
    Vec2 HitVector() const { return _hitVector; }

private:
    void SetupTransformAndText(Vec2 pos, const std::string& textValue, Vec2 hitVector);
    void SetInitialState();
    void Restart(float scale);

    Engine::WorldText* _text = nullptr;
    Engine::Tween _tweenSequence;
    Color _originalColor, _originalOutlineColor;
    Color _targetColor, _targetOutlineColor;
    Vec2 _hitVector;
    float _shownAt = 0;
    DamagePopupKey _poolKey{false, DamageType::Normal};
    Random* _random = nullptr;
    std::function<void(DamagePopupBehaviour&)> _release;
};

class DamagePopupManager final : public StageExtension {
public:
    static constexpr int MAX_DAMAGEPOPUPS_ON_SCREEN = 60;

    explicit DamagePopupManager(Stage& stage);

    // Makes the root and the popups a stage usually needs.
    void InitializeForStageScene();
    DamagePopupBehaviour& CreateDamagePopup(const Character* attacker, Vec2 pos, float damage, Vec2 hitVector,
                                            bool isAttack);
    DamagePopupBehaviour& CreateAvoidPopup(const Character* attacker, Vec2 pos, Vec2 hitVector);
    DamagePopupBehaviour& CreateFatalBleedingPopup(Vec2 pos, Vec2 hitVector);
    // The whole value, shortened above 999.
    const std::string& GetDamageString(float damage);
    void ClearBeforeChangingScene(Engine::Scene& relatedScene) override;
    int AliveCount() const { return static_cast<int>(_aliveDamagePopups.size()); }

private:
    DamagePopupBehaviour& Take(DamagePopupKey key);
    // Puts the popup on screen, giving back the oldest beyond the limit.
    DamagePopupBehaviour& KeepOnScreen(DamagePopupBehaviour& popup);
    void Release(DamagePopupBehaviour& popup);

    ObjectPool<DamagePopupKey, DamagePopupBehaviour> _pool;
    std::deque<Handle<DamagePopupBehaviour>> _aliveDamagePopups;
    std::map<std::int64_t, std::string> _damageStrings;
    Handle<Node> _damagePopupsRoot;
};

// The templates that the stage's objects build in code.
void RegisterStageObjectTemplates(ResourcePool& pool);

}  // namespace Vexel
