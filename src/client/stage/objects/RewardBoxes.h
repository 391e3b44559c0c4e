// Pickups that open a choice when they arrive: the skill box offers a rolled number of skills, the tutorial box a
// fixed number. The stage opens the choices one at a time.
#pragma once

#include "client/stage/objects/ItemObjects.h"

namespace Base {
class Random;
}

namespace Vexel {

class SkillBoxObject : public AcquirableItemObject {
public:
    static constexpr const char* effectPath = "Stages/ETCEffects/fx_skillrouletteBox";

    // 1, 3 or 5 skills, 30, 50 and 20 times in a hundred.
    static int RollSelectSkillCount(Base::Random& random);

    void AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) override;
    void InitializeSkillBoxObject(Stage& stage, Vec2 spawnPosition);
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override;
    void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, true, {}); }
    Node& Effect() const { return *_effect; }

protected:
    // Without a count, the box rolls one on arrival.
    void Collect(PlayerCharacter& owner, Stage& stage, bool withSlime, std::optional<int> selectSkillCount);

private:
    Node* _effect = nullptr;
};

class TutorialSkillBoxObject final : public SkillBoxObject {
public:
    void SetSelectSkillCount(int count) { _selectSkillCount = count; }
    int SelectSkillCount() const { return _selectSkillCount; }
    // A slime takes it as an ordinary skill box.
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, false, _selectSkillCount); }

private:
    int _selectSkillCount = 3;
};

}  // namespace Vexel
