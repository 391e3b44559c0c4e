#include "client/bosses/three_kingdoms/MingluFormation.h"

#include <optional>

#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/SummonedMonsterStrategy.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

ISummonedMonsterCommandSender* Commandable(const CharacterHandle& member) {
    auto* monster = dynamic_cast<Monster*>(member.Get());
    if (!monster || monster->IsDead() || !monster->Controller())
        return nullptr;
    return dynamic_cast<ISummonedMonsterCommandSender*>(monster->Controller()->Current());
}

namespace {

// One diamond of members with corners `sideDistance` above, right of, below and left of the boss, `sideCount` to a
// side with the corners shared; the shield ring faces its soldiers by whether they stand above the boss.
std::vector<FormationMember> SummonRing(Stage& stage, Monster& owner, int sideCount, float sideDistance,
                                        std::optional<CharacterType> type) {
    std::vector<FormationMember> ring;
    if (sideCount <= 1)
        return ring;
    const Vec2 p = owner.Pos();
    const Vec2 corners[] = {p + Vec2{0, sideDistance}, p + Vec2{sideDistance, 0}, p + Vec2{0, -sideDistance},
                            p + Vec2{-sideDistance, 0}};
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = corners[side];
        const Vec2 step = (corners[(side + 1) % 4] - from) / static_cast<float>(sideCount - 1);
        for (int j = 0; j < sideCount - 1; ++j) {
            const Vec2 point = from + step * static_cast<float>(j);
            const CharacterType memberType =
                type.value_or(point.Y > owner.Pos().Y ? CharacterType::Threekingdoms_MingluShield_B
                                                      : CharacterType::Threekingdoms_MingluShield_F);
            ISummonedMonsterCommandSender& sender =
                SummonMonster(stage,
                              {.Alliance = owner.Alliance(),
                               .Type = memberType,
                               .Data = MonsterInstanceInitialData::CreateForSummonMonster(point, owner)},
                              0);
            sender.SendChainCommand(&owner);
            sender.SendMoveCommand(stage, point);
            if (Character* member = dynamic_cast<SummonedMonsterAIStrategy&>(sender).Summoned())
                ring.push_back({CharacterHandle(*member), point});
        }
    }
    return ring;
}

std::vector<FormationMember> SummonMonsterShield(Monster& owner, Stage& stage, int sideCount, float sideDistance) {
    return SummonRing(stage, owner, sideCount, sideDistance, std::nullopt);
}

std::vector<FormationMember> SummonMonsterDiamond(Monster& owner, Stage& stage, int sideCount, float sideDistance,
                                                  CharacterType summonCharacterType) {
    return SummonRing(stage, owner, sideCount, sideDistance, summonCharacterType);
}

}  // namespace

void MingluFormation::Summon(Stage& stage, Monster& owner) {
    Soldiers = SummonMonsterShield(owner, stage, 7, 8.9f);
    Archers = SummonMonsterDiamond(owner, stage, 5, 6.5f, CharacterType::Threekingdoms_MingluArcher);
    const auto inner = SummonMonsterDiamond(owner, stage, 4, 4.8f, CharacterType::Threekingdoms_MingluArcher);
    Archers.insert(Archers.end(), inner.begin(), inner.end());
}

void MingluFormation::SendHome(Stage& stage) const {
    for (const auto* members : {&Soldiers, &Archers})
        for (const FormationMember& member : *members)
            if (ISummonedMonsterCommandSender* sender = Commandable(member.Member))
                sender->SendMoveCommand(stage, member.Point);
}

void MingluFormation::Disband(Stage& stage) const {
    for (const auto* members : {&Soldiers, &Archers})
        for (const FormationMember& member : *members)
            if (ISummonedMonsterCommandSender* sender = Commandable(member.Member))
                sender->SendForceKillSelfCommand(stage);
}

}  // namespace Vexel
