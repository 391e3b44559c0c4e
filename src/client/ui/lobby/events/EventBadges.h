// The badges of the collaboration events: the event's lobby button, the tabs of its popup, the board game's roll
// button and its lap rewards. Each rule is a static check of the player's data, so that the event button's badge can
// ask the others with the lists of its own event.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"
#include "shared/types/MissionTypes.h"
#include "shared/types/ShopTypes.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class DiceBoardGameRollDiceRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(const std::string& gameName);
    RedDotStatus Check() override;
    // Lit while the player has a move of the game left.
    static RedDotStatus Check(const std::string& gameName, const Shared::UserGameData& data);

private:
    std::string _gameName;
};

// One lap reward of a board: lit once its lap is reached and until it is claimed.
class DiceBoardGameCompletionRewardButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(const Shared::DiceBoardGameCompletionRewardStaticData& rewardStaticData);
    RedDotStatus Check() override;
    static RedDotStatus Check(const Shared::DiceBoardGameCompletionRewardStaticData* rewardStaticData,
                              const Shared::UserGameData& data);

private:
    std::optional<Shared::DiceBoardGameCompletionRewardStaticData> _rewardStaticData;
};

class DiceBoardGameButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(const std::string& gameName);
    RedDotStatus Check() override;
    // Moves left, or a lap reward reached and not claimed.
    static RedDotStatus Check(const std::string& gameName,
                              std::span<const Shared::DiceBoardGameCompletionRewardStaticData> completionRewards,
                              const Shared::UserGameData& data);

private:
    std::string _gameName;
    std::vector<Shared::DiceBoardGameCompletionRewardStaticData> _completionRewards;
};

class EventMissionButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(std::span<const std::string> eventNames);
    RedDotStatus Check() override;
    // A mission of a running game reached today and not yet claimed.
    static RedDotStatus Check(std::span<const Shared::EventMissionId> missionIds, const Shared::UserGameData& data);

private:
    std::vector<Shared::EventMissionId> _missionIds;
};

class EventShopButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(std::span<const Shared::SculptureId> sculptureIds,
                    std::span<const Shared::PeriodicProductId> periodicProductIds);
    RedDotStatus Check() override;
    // A free daily product not yet taken today, or for the Tavick box more keys than it costs.
    static RedDotStatus CheckPeriodicProducts(std::span<const Shared::PeriodicProductId> periodicProductIds,
                                              const Shared::UserGameData& data);
    static RedDotStatus CheckSculptureProduct(std::span<const Shared::SculptureId> sculptureIds,
                                              const Shared::UserGameData& data);

private:
    std::vector<Shared::SculptureId> _sculptureIds;
    std::vector<Shared::PeriodicProductId> _periodicProductIds;
};

class SculptureExchangeButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(std::span<const Shared::SculptureId> sculptureIds);
    RedDotStatus Check() override;
    // Any of the sculptures held.
    static RedDotStatus Check(std::span<const Shared::SculptureId> sculptureIds, const Shared::UserGameData& data);

private:
    std::vector<Shared::SculptureId> _sculptureIds;
};

// What an event asks of its lobby button's badge.
struct EventBadgeInputs {
    std::vector<std::string> BoardGameNames;
    int EventChapterLimit = 0;
    std::vector<Shared::PeriodicProductId> PeriodicProductIds;
    std::vector<Shared::SculptureId> SculptureIds;
};

class EventButtonRedDotSensor final : public RedDotSensorBase {
public:
    void Initialize(EventBadgeInputs inputs);
    RedDotStatus Check() override;

private:
    EventBadgeInputs _inputs;
    std::vector<Shared::DiceBoardGameCompletionRewardStaticData> _completionRewards;
    std::vector<Shared::EventMissionId> _missionIds;
};

}  // namespace Vexel
