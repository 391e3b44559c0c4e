// The avatar page as a player goes through it, one script step at a time, each checked against the account that the
// server keeps. The steps are tests/drive/scripts/avatar.txt, run in sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "base/Math.h"
#include "drive/LobbyModes.h"
#include "engine/ui/UIProbe.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

class AvatarPageDrive : public ScriptedLobby {
protected:
    AvatarPageDrive() : ScriptedLobby("avatar.txt") {}

    // The player has played on: a second hero, gold and elements, and chapters enough for sub heroes.
    void GiveProgress() {
        EditPlayer([](Shared::UserGameData& data) {
            data.ClearedHighestChapter = 3;
            data.Gold = 200000;
            data.HeroElement = 400;
            data.SubHeroElement = 400;
            const Shared::HeroData direraz{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                           .HeroType = Shared::HeroType::Direraz,
                                           .Grade = Grade::C,
                                           .Level = 1,
                                           .CreatedAt = DriveClock::FirstMorning()};
            data.Heroes.Add(direraz.InstanceId, direraz);
        });
    }

    // A new piece at level 1, as the first morning found it.
    static Shared::EquipmentInstanceId AddPiece(Shared::UserGameData& data, Shared::EquipmentId id, Grade grade) {
        const Shared::EquipmentData piece{.InstanceId = Shared::EquipmentInstanceId::CreateNew(),
                                          .EquipmentId = id,
                                          .Grade = grade,
                                          .Level = 1,
                                          .CreateAt = DriveClock::FirstMorning()};
        data.Equipments.Add(piece.InstanceId, piece);
        return piece.InstanceId;
    }

    static std::int64_t BattlePower(const Shared::UserGameData& data) {
        const Shared::HeroData& hero = data.Heroes.At(data.SelectedHero);
        return Shared::AvatarLogic::CalculateHeroBattlePower(hero, nullptr, data.EquipmentSlots, data.Equipments);
    }
};

TEST_F(AvatarPageDrive, AHeroIsLevelledResetAndMadeMainThenSub) {
    GiveProgress();
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("open"), 0) << Out.str();
    // The data is the running client's.
    const auto& heroes = Shared::StaticDataRepository::Instance().Heroes();
    const Shared::HeroReinforcementCostStaticData& cost = heroes.GetReinforcementCostForTargetLevel(2);
    ASSERT_EQ(Play("level up"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.Heroes.At(data.SelectedHero).Level, 2);
    EXPECT_EQ(data.Gold, before.Gold - cost.RequiredGoldsForReinforcement);
    EXPECT_EQ(data.HeroElement, before.HeroElement - cost.RequiredElementsForReinforcement);
    // The shared rule of the battle power rises with the level.
    EXPECT_GT(BattlePower(data), BattlePower(before));

    ASSERT_EQ(Play("reset level"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.Heroes.At(data.SelectedHero).Level, 1);
    EXPECT_EQ(data.Gold, before.Gold);
    EXPECT_EQ(data.HeroElement, before.HeroElement);

    ASSERT_EQ(Play("make sub"), 0) << Out.str();
    data = StoredPlayer();
    ASSERT_EQ(data.SubHeroTemplates.size(), 1U);
    EXPECT_EQ(data.Heroes.At(data.SubHeroTemplates[0].SelectedHero).HeroType, Shared::HeroType::Direraz);

    ASSERT_EQ(Play("make main"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.Heroes.At(data.SelectedHero).HeroType, Shared::HeroType::Direraz);
}

// Gloves of grade A1 to wear and grow, three plain armours to combine by hand and three more for the automatic
// combining, with the gold, tickets and gems they cost.
TEST_F(AvatarPageDrive, EquipmentIsWornReinforcedResetDisassembledAndCombined) {
    Shared::EquipmentInstanceId gloves;
    EditPlayer([&gloves](Shared::UserGameData& data) {
        data.Gold = 50000;
        data.FreeGem = 500;
        data.EquipmentElementGloves = 20;
        const auto add = [&data](Shared::EquipmentId id, Grade grade) { return AddPiece(data, id, grade); };
        gloves = add(Shared::EquipmentId::PredatorGloves, Grade::A1);
        for (int i = 0; i < 3; ++i) {
            add(Shared::EquipmentId::PredatorArmor, Grade::D);
            add(Shared::EquipmentId::InvaderArmor, Grade::D);
        }
    });
    const Shared::UserGameData before = StoredPlayer();
    const auto countOf = [](const Shared::UserGameData& data, Shared::EquipmentId id, Grade grade) {
        return std::ranges::count_if(data.Equipments, [&](const auto& entry) {
            return entry.second.EquipmentId == id && entry.second.Grade == grade;
        });
    };

    ASSERT_EQ(Play("equip"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    ASSERT_NE(data.EquipmentSlots.Find(Shared::EquipmentSlot::Gloves), nullptr);
    EXPECT_EQ(*data.EquipmentSlots.Find(Shared::EquipmentSlot::Gloves), gloves);

    // A double tap on the reinforce button raises one level, paid once.
    ASSERT_EQ(Play("reinforce"), 0) << Out.str();
    const auto& equipments = Shared::StaticDataRepository::Instance().Equipments();
    const Shared::EquipmentReinforcementCostStaticData& cost = equipments.GetReinforcementCostForTargetLevel(2);
    data = StoredPlayer();
    EXPECT_EQ(data.Equipments.At(gloves).Level, 2);
    EXPECT_EQ(data.Gold, before.Gold - cost.RequiredGoldsForReinforcement);
    EXPECT_EQ(data.EquipmentElementGloves, before.EquipmentElementGloves - cost.RequiredElementsForReinforcement);

    // The reset pays back to the gold what the levels cost; a second tap sends nothing more.
    ASSERT_EQ(Play("reset"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.Equipments.At(gloves).Level, 1);
    EXPECT_EQ(data.Gold, before.Gold);
    EXPECT_EQ(data.EquipmentElementGloves, before.EquipmentElementGloves);

    ASSERT_EQ(Play("disassemble"), 0) << Out.str();
    data = StoredPlayer();
    const Shared::EquipmentDisassemblyStaticData& disassembly = *equipments.FindEquipmentDisassemblyData(Grade::A1);
    EXPECT_EQ(data.Equipments.At(gloves).Grade, disassembly.DisassembledGrade);
    EXPECT_EQ(data.GetTotalGemAmount(), before.GetTotalGemAmount() - disassembly.RequiredGems);
    EXPECT_EQ(data.EquipmentMaterialsData.GetAmount(Shared::EquipmentSlot::Gloves, disassembly.DisassembledGrade),
              disassembly.EquipmentMaterialsAmount);

    // By hand, a double tap combines once: three plain armours of one kind become one of grade C.
    ASSERT_EQ(Play("combine"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(countOf(data, Shared::EquipmentId::PredatorArmor, Grade::C) +
                  countOf(data, Shared::EquipmentId::InvaderArmor, Grade::C),
              1);
    EXPECT_EQ(data.Equipments.Count(), before.Equipments.Count() - 2);

    // Automatically, the other three; an empty second round leaves the button working.
    ASSERT_EQ(Play("auto-combine"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(countOf(data, Shared::EquipmentId::PredatorArmor, Grade::C), 1);
    EXPECT_EQ(countOf(data, Shared::EquipmentId::InvaderArmor, Grade::C), 1);
    EXPECT_EQ(countOf(data, Shared::EquipmentId::PredatorArmor, Grade::D), 0);
    EXPECT_EQ(countOf(data, Shared::EquipmentId::InvaderArmor, Grade::D), 0);

    // The chapter that follows fights with what the hero now wears.
    std::vector<Shared::EquipmentData> worn;
    for (const auto& [slot, piece] : data.EquipmentInventory().GetEquippedEquipments())
        worn.push_back(piece);
    const int attack =
        ToInt(Shared::AvatarLogic::CalculateAttackPower(data.Heroes.At(data.SelectedHero), worn, data.EvolutionData()));
    // In the chapter the gloves' grade effects add to it: +10 from grade D, then +5% from grade C beside the 5% that
    // the first chapter's element gives Zavod, so (126 + 10) x 1.10 = 149.6; without the gloves it would read 105.
    EXPECT_EQ(attack, 126);
    ASSERT_EQ(Play("stage"), 0) << Out.str();
    EXPECT_EQ(Continue("expect _stagePCStatGroup/_attackPowerText 149\n"), 0) << Out.str();
}

// Worn gloves of grade SS and six plain gloves of grade S3, each worth 50 alchemy points: two make the first alchemy

// Worn armour at level 30 and three lower pieces of higher grades: put on by hand without and then with the level
// question answered yes, then by auto-equip, which takes over the level without asking. Levels move, never appear.
TEST_F(AvatarPageDrive, APiecePutOnTakesOverTheLevelOfTheOneItReplaces) {
    Shared::EquipmentInstanceId a, a1, a2, s;
    EditPlayer([&](Shared::UserGameData& data) {
        const auto add = [&data](Grade grade, int level) {
            const Shared::EquipmentInstanceId id = AddPiece(data, Shared::EquipmentId::PredatorArmor, grade);
            data.Equipments.At(id).Level = level;
            return id;
        };
        a = add(Grade::A, 30);
        a1 = add(Grade::A1, 20);
        a2 = add(Grade::A2, 1);
        s = add(Grade::S, 1);
        data.EquipmentSlots.Set(Shared::EquipmentSlot::Armor, a);
    });
    const Shared::UserGameData before = StoredPlayer();
    const auto levels = [&](const Shared::UserGameData& data) {
        return std::vector<int>{data.Equipments.At(a).Level, data.Equipments.At(a1).Level, data.Equipments.At(a2).Level,
                                data.Equipments.At(s).Level};
    };
    const auto wornArmor = [](const Shared::UserGameData& data) {
        return data.EquipmentSlots.At(Shared::EquipmentSlot::Armor);
    };

    ASSERT_EQ(Play("keep the level"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(wornArmor(data), a1);
    EXPECT_EQ(levels(data), (std::vector{30, 20, 1, 1}));

    ASSERT_EQ(Play("take over the level"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(wornArmor(data), a2);
    EXPECT_EQ(levels(data), (std::vector{30, 1, 20, 1}));

    ASSERT_EQ(Play("auto-equip takes over the level"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(wornArmor(data), s);
    EXPECT_EQ(levels(data), (std::vector{30, 1, 1, 20}));
    // Every level is still there, so nothing was paid for or back.
    EXPECT_EQ(data.Gold, before.Gold);
    EXPECT_EQ(data.EquipmentElementArmor, before.EquipmentElementArmor);
    EXPECT_GT(BattlePower(data), BattlePower(before));
}

// The side panel grows from nothing: `ready` hands its button over only once it stands at its full size, where a
// tap in a window finds it, and no longer straight after the panel opens.
TEST_F(AvatarPageDrive, ReadyWaitsForTheInspectButtonToGrowToItsPlace) {
    EditPlayer([](Shared::UserGameData& data) { AddPiece(data, Shared::EquipmentId::PredatorGloves, Grade::A1); });
    ASSERT_EQ(Play("equip"), 0) << Out.str();
    ASSERT_EQ(Continue("until !EquipmentCardDetailPopup\nrun 1\ntap _equipmentSlotGloves/_button\n"
                       "ready _equipmentSidePopup/_inspectButton\n"),
              0)
        << Out.str();
    const Widget& button = UIProbe::Get("_equipmentSidePopup/_inspectButton");
    const Rect readyAt = button.CanvasRect();
    ASSERT_EQ(Continue("run 1\n"), 0) << Out.str();
    const Rect settled = UIProbe::Get("_equipmentSidePopup/_inspectButton").CanvasRect();
    EXPECT_NEAR(readyAt.X, settled.X, 0.5f);
    EXPECT_NEAR(readyAt.Y, settled.Y, 0.5f);
    EXPECT_NEAR(readyAt.Width, settled.Width, 0.5f);
    EXPECT_NEAR(readyAt.Height, settled.Height, 0.5f);
}

// sure (100 of 100), four the top tier of its additional effect (200 of 150).
TEST_F(AvatarPageDrive, GlovesAreAlchemisedAndTheirAdditionalEffectRolledAgain) {
    Shared::EquipmentInstanceId gloves;
    std::vector<Shared::EquipmentInstanceId> materials;
    EditPlayer([&gloves, &materials](Shared::UserGameData& data) {
        const auto add = [&data](Shared::EquipmentId id, Grade grade) { return AddPiece(data, id, grade); };
        gloves = add(Shared::EquipmentId::PredatorGloves, Grade::SS);
        data.EquipmentSlots.Set(Shared::EquipmentSlot::Gloves, gloves);
        for (int i = 0; i < 6; ++i)
            materials.push_back(add(Shared::EquipmentId::InvaderGloves, Grade::S3));
    });
    const auto owned = [&materials](const Shared::UserGameData& data) {
        return std::ranges::count_if(materials, [&data](auto id) { return data.Equipments.Find(id) != nullptr; });
    };

    ASSERT_EQ(Play("alchemise"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    const Shared::EquipmentData& alchemised = data.Equipments.At(gloves);
    ASSERT_TRUE(alchemised.AlchemyData);
    EXPECT_EQ(alchemised.AlchemyGrade(), Shared::AlchemyGrade::C);
    EXPECT_EQ(owned(data), 4);

    ASSERT_EQ(Play("reroll"), 0) << Out.str();
    data = StoredPlayer();
    const Shared::EquipmentData& rolled = data.Equipments.At(gloves);
    EXPECT_EQ(rolled.AlchemyGrade(), Shared::AlchemyGrade::C);
    EXPECT_EQ(owned(data), 0);
    // From the top-tier point on, the roll is one of Tier1's values.
    const float value = *rolled.AlchemyData->AdditionalEffectParametersByGrade.Find(Shared::AlchemyGrade::C);
    const auto& alchemies = Shared::StaticDataRepository::Instance().Alchemies();
    const Shared::AlchemyAdditionalEffectType type =
        alchemies.GetEquipmentAlchemyEffect(rolled.EquipmentId, Shared::AlchemyGrade::C).AlchemyAdditionalEffectType;
    const std::vector<float>& top = alchemies.GetAlchemyAdditionalEffectParameters(type, Shared::AlchemyGrade::C)
                                        .ParametersByTier.At(Shared::AlchemyAdditionalEffectTier::Tier1);
    EXPECT_NE(std::ranges::find(top, value), top.end()) << value;
}

// Direraz joins at grade B and Zavod stands at the highest grade with seven spare data chips: the lobby reveals the
// new hero and each promotion one after another, then turns Zavod's chips into star candies, once.
TEST_F(AvatarPageDrive, NewAndPromotedHeroesAreRevealedAndSpareChipsBecomeCandies) {
    EditPlayer([](Shared::UserGameData& data) {
        Shared::HeroData& zavod = data.Heroes.At(data.SelectedHero);
        zavod.Grade = Grade::SS;
        zavod.PromotionPoint = 7;
        const Shared::HeroData direraz{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                       .HeroType = Shared::HeroType::Direraz,
                                       .Grade = Grade::B,
                                       .Level = 1,
                                       .CreatedAt = DriveClock::FirstMorning()};
        data.Heroes.Add(direraz.InstanceId, direraz);
    });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("reveals"), 0) << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.Heroes.At(data.SelectedHero).PromotionPoint, 0);
    EXPECT_GT(data.StarCandy, before.StarCandy);
    // Back in the lobby nothing is revealed or converted again: the way to the avatar page is free.
    EXPECT_EQ(Continue("run 2\ntap _goToAvatarPageButton\nwait _avatarPage\n"), 0) << Out.str();
}

}  // namespace
}  // namespace Vexel
