// What the stage shows over its fighters: damage numbers and particles, behind the stage's visuals interface.
#pragma once

#include <map>
#include <string>

#include "client/stage/objects/DamagePopups.h"
#include "client/stage/objects/ParticleManager.h"
#include "client/stage/runtime/StageObjects.h"

namespace Vexel {

class StageWorldEffects final : public StageExtension, public IStageVisuals {
public:
    explicit StageWorldEffects(Stage& stage);

    // Makes the stage show its numbers and particles through this.
    static StageWorldEffects& Install(Stage& stage);

    void CreateDamagePopup(Character* attacker, Vec2 position, float damage, Vec2 hitVector, bool isAttack,
                           bool isCritical) override;
    void CreateFatalBleedingPopup(Vec2 position) override;
    void CreateAvoidPopup(Vec2 position, Vec2 hitVector) override;
    int AttachEffectAnimation(const std::string& address, Character& owner, Vec2 localPosition, float scale,
                              float alpha) override;
    void DetachEffectAnimation(int id) override;
    void CreateParticle(const std::string& address, Character& at, bool follow) override;
    void ClearBeforeChangingScene(Engine::Scene& scene) override;
    int AttachedCount() const { return static_cast<int>(_attached.size()); }

private:
    struct Attached {
        std::string Address;
        Handle<Node> Animation;
    };

    Stage& _stage;
    int _nextAttachedId = 1;
    std::map<int, Attached> _attached;
};

}  // namespace Vexel
