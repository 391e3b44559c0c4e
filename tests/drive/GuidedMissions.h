// The mission guide's tutorial greets a new account on every visit of the lobby until the guide's first mission is
// claimed. The lobby's drive tests take it as claimed; the guide's own test plays it.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

#include "base/Files.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

// The first row of the guide's order, read from its sheet, as the static data lives only while a client runs.
inline Shared::NormalMissionId FirstGuidedMission() {
    std::ifstream sheet(ShareFolder() / "data" / "sheets" / "GameDataTable" / "MissionGuides.tsv");
    std::string line;
    while (std::getline(sheet, line))
        if (line.starts_with("0\t"))
            return TryParseEnum<Shared::NormalMissionId>(line.substr(2)).value();
    throw std::runtime_error("The guide's order has no first mission.");
}

inline void ClaimFirstGuidedMission(Shared::UserGameData& data) {
    data.MissionStatusData.CompletedLifetimeMissions.insert(FirstGuidedMission());
    data.CurrentMissionGuideOrder = 1;
}

}  // namespace Vexel
