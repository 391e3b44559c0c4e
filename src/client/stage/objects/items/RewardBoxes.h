// Pickups that open a choice when they arrive: the skill box offers a rolled number of skills, the tutorial box a
// fixed number. The stage opens the choices one at a time.
#pragma once

#include <cstdint>
#include <optional>

#include "client/stage/objects/items/ItemObjects.h"

namespace Base {
class Random;
}

namespace Vexel {

// The look all reward boxes share: their glow, their shadow, and an arrow at the screen's edge while they wait.
class RewardBoxObject : public AcquirableItemObject {
public:
    void PuttingBackToPool() override;
    Node& Effect() const { return *_effect; }
    bool HasNavigationArrow() const { return _navigationArrow.has_value(); }

protected:
    void AllocateBox(DropItemType dropItemType, ItemObjectPool& pool, const char* effectPath);
    // With an arrow of that template, or none.
    void InitializeBox(Stage& stage, Vec2 spawnPosition, const char* arrowTemplatePath);
    // The glow and the arrow go as soon as the box is taken.
    void Taken(Stage& stage);

private:
    Node* _effect = nullptr;
    std::optional<int> _navigationArrow;
};

class SkillBoxObject : public RewardBoxObject {
public:
    static constexpr const char* effectPath = "Stages/ETCEffects/fx_skillrouletteBox";
    static constexpr const char* NavigationArrowPath =
        "Stages/UIs/HUDs/SkillBoxNavigationArrow/SkillBoxNavigationArrow";

    // 1, 3 or 5 skills, 30, 50 and 20 times in a hundred.
    static int RollSelectSkillCount(Base::Random& random);

    void AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) override;
    void InitializeSkillBoxObject(Stage& stage, Vec2 spawnPosition);
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override;
    void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, true, {}); }

protected:
    // Without a count, the box rolls one on arrival.
    void Collect(PlayerCharacter& owner, Stage& stage, bool withSlime, std::optional<int> selectSkillCount);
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

// Opens the gold roulette for the player's hero, whoever took it.
class GoldBoxObject final : public RewardBoxObject {
public:
    static constexpr const char* EffectPath = "Stages/ETCEffects/fx_GoldBox";
    static constexpr const char* NavigationArrowPath = "Stages/UIs/HUDs/GoldBoxNavigationArrow/GoldBoxNavigationArrow";

    void AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) override;
    void InitializeGoldBoxObject(Stage& stage, Vec2 spawnPosition, std::int64_t defaultGoldAmount);
    // Takes an uncollected box off the stage when its event ends; a taken one flies on.
    void Disappear(Stage& stage);
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, false); }
    void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, true); }

private:
    void Collect(PlayerCharacter& owner, Stage& stage, bool withSlime);

    std::int64_t _defaultGoldAmount = 0;
};

// Offers the defence mode's one-off bonuses on arrival.
class DefenceSupportBoxObject final : public RewardBoxObject {
public:
    static constexpr const char* EFFECT_PATH = "Stages/ETCEffects/fx_DefenceSupportBox";

    void AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) override;
    void InitializeDefenceSupportBoxObject(Stage& stage, Vec2 spawnPosition) {
        InitializeBox(stage, spawnPosition, nullptr);
    }
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, false); }
    void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, true); }

private:
    void Collect(PlayerCharacter& owner, Stage& stage, bool withSlime);
};

}  // namespace Vexel
