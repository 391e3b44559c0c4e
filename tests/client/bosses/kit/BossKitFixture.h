// The fixture of the boss kit's tests: a boss arena and a journal in which the test skills note what they did.
#pragma once

#include <string>
#include <vector>

#include "client/bosses/BossArena.h"

namespace Vexel {

// What the test skills did, in order.
inline std::vector<std::string> Journal;

inline void Note(const std::string& line) {
    Journal.push_back(line);
}

class BossKitTest : public testing::Test, public BossArena {
protected:
    BossKitTest() { Journal.clear(); }

    const BossRow& Golem() const { return *FindBoss(MonsterAIType::IceGolemAI); }

    // Runs the skill's updates at the moments given, counted from its start.
    void UpdateAt(BossSkill& skill, std::initializer_list<float> moments) {
        for (const float moment : moments) {
            Journal.push_back(Format("@{0}", moment));
            skill.Update(TheStage.get(), 0.02f, skill.Start() + moment);
        }
    }
};

}  // namespace Vexel
