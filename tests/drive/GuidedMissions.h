// The mission guide's tutorial greets a new account on every visit of the lobby until the guide's first mission is
// claimed. The lobby's drive tests take it as claimed; the guide's own test plays it.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Files.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

// The guide's order, read from its sheet row by row, as the static data lives only while a client runs.
inline std::vector<Shared::NormalMissionId> GuidedMissions() {
    std::ifstream sheet(ShareFolder() / "data" / "sheets" / "GameDataTable" / "MissionGuides.tsv");
    std::vector<Shared::NormalMissionId> order;
    std::string line;
    std::getline(sheet, line);
    while (std::getline(sheet, line))
        if (const std::size_t tab = line.find('\t'); tab != std::string::npos)
            order.push_back(TryParseEnum<Shared::NormalMissionId>(line.substr(tab + 1)).value());
    return order;
}

inline Shared::NormalMissionId FirstGuidedMission() {
    const std::vector<Shared::NormalMissionId> order = GuidedMissions();
    if (order.empty())
        throw std::runtime_error("The guide's order has no first mission.");
    return order.front();
}

// Claims the guide's missions in order up to, not including, `next`, which the guide then shows.
inline void ClaimGuidedMissionsBefore(Shared::UserGameData& data, Shared::NormalMissionId next) {
    const std::vector<Shared::NormalMissionId> order = GuidedMissions();
    data.CurrentMissionGuideOrder = 0;
    for (const Shared::NormalMissionId id : order) {
        if (id == next)
            return;
        data.MissionStatusData.CompletedLifetimeMissions.insert(id);
        ++data.CurrentMissionGuideOrder;
    }
    throw std::runtime_error("The guide's order has no mission " + EnumName(next) + ".");
}

inline void ClaimFirstGuidedMission(Shared::UserGameData& data) {
    data.MissionStatusData.CompletedLifetimeMissions.insert(FirstGuidedMission());
    data.CurrentMissionGuideOrder = 1;
}

}  // namespace Vexel
