// The instant bonuses that the player picks in the defence mode after collecting a support box: each happens once,
// at once, and leaves only its consequences.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/stage/objects/OneOffEffectId.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

class IOneOffEffect {
public:
    virtual ~IOneOffEffect() = default;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    virtual const char* IconPath() const = 0;
    virtual void Invoke(Stage& stage) = 0;
};

// The stage's effects and the order of the draw, which carries over from one draw to the next.
class OneOffEffectManager final : public StageExtension {
public:
    explicit OneOffEffectManager(Stage& stage);

    static std::unique_ptr<IOneOffEffect> CreateOneOffEffect(OneOffEffectId oneOffEffectId);
    // Distinct ids in random order; at most as many as there are effects.
    std::vector<OneOffEffectId> GetRandomOneOffEffectIds(int count);
    IOneOffEffect& GetOneOffEffect(OneOffEffectId oneOffEffectId) const;

private:
    Stage& _stage;
    std::vector<OneOffEffectId> _oneOffEffectIds;
    std::map<OneOffEffectId, std::unique_ptr<IOneOffEffect>> _oneOffEffects;
};

// The defended rocket of the defence mode; throws on a stage without one.
Character& DefendedRocket(Stage& stage);

}  // namespace Vexel
