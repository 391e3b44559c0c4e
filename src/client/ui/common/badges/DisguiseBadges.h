// The badges of the disguise kits: a kit not looked at yet, an affinity reward to claim and a daily talk still to
// have. The rules are static checks of the cached player data, so that a hero's card and identity button can ask
// what the screens inside would show.
#pragma once

#include <cstdint>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/HeroTypes.h"

namespace Shared {
struct UserGameData;
}  // namespace Shared

namespace Vexel {

// Lit with the new dot while the kit may still be talked to today, on the selected hero wearing it.
class TalkButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(DisguiseKitId disguiseKitId);
    RedDotStatus Check() override { return Check(_disguiseKitId); }
    static RedDotStatus Check(DisguiseKitId disguiseKitId);

private:
    DisguiseKitId _disguiseKitId{};
};

// The talk tab follows the talk button's rule.
class TalkTabButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(DisguiseKitId disguiseKitId);
    RedDotStatus Check() override { return Check(_disguiseKitId); }
    static RedDotStatus Check(DisguiseKitId disguiseKitId) { return TalkButtonRedDotSensor::Check(disguiseKitId); }

private:
    DisguiseKitId _disguiseKitId{};
};

// Lit while the level of the row is reached and its gems are unclaimed.
class AffinityLevelRewardButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(DisguiseKitId disguiseKitId, std::int64_t affinityLevel);
    RedDotStatus Check() override { return Check(_disguiseKitId, _affinityLevel); }
    static RedDotStatus Check(DisguiseKitId disguiseKitId, std::int64_t affinityLevel);

private:
    DisguiseKitId _disguiseKitId{};
    std::int64_t _affinityLevel = 0;
};

// Lit while a reward of a level up to the one given at initialisation waits.
class AffinityTabButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(DisguiseKitId disguiseKitId, std::int64_t affinityLevel);
    RedDotStatus Check() override { return Check(_disguiseKitId, _affinityLevel); }
    static RedDotStatus Check(DisguiseKitId disguiseKitId, std::int64_t currentAffinityLevel);

private:
    DisguiseKitId _disguiseKitId{};
    std::int64_t _affinityLevel = 0;
};

// A talk, then an unseen kit, then an affinity reward.
class DisguiseKitButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(DisguiseKitId disguiseKitId);
    RedDotStatus Check() override { return Check(_disguiseKitId); }
    static RedDotStatus Check(DisguiseKitId disguiseKitId);
    // Counts an owned kit as seen.
    void OnClicked();

private:
    DisguiseKitId _disguiseKitId{};
};

// What any kit of the hero has waiting.
class IdentityButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(HeroType heroType);
    RedDotStatus Check() override { return Check(_heroType); }
    static RedDotStatus Check(HeroType heroType);

private:
    HeroType _heroType{};
};

}  // namespace Vexel
