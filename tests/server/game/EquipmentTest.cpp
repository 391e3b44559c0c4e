#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Server {
namespace {

TEST(Equipment, APieceReplacesTheOneInItsSlotAndComesOffAgain) {
    GameWorld world;
    world.StartGuest();
    const auto& kinds = StaticDataRepository::Instance().Equipments();
    std::vector<EquipmentData> pieces;
    EquipmentId armor = EquipmentId::Invalid;
    for (const auto& member : EnumTableOf(EquipmentId{}).Members())
        if (const auto* kind = kinds.Find(static_cast<EquipmentId>(member.Value));
            kind && kind->Slot == EquipmentSlot::Armor) {
            armor = kind->Id;
            break;
        }
    ASSERT_NE(armor, EquipmentId::Invalid);
    for (int copy = 0; copy < 2; ++copy)
        pieces.push_back({.InstanceId = EquipmentInstanceId::CreateNew(), .EquipmentId = armor, .Level = 1});
    world.EditStoredData([&](UserGameData& data) {
        for (const EquipmentData& piece : pieces)
            data.Equipments.Add(piece.InstanceId, piece);
    });
    const HeroInstanceId hero = world.Client->UserGameData()->SelectedHero;
    EquipEquipmentRequest wear;
    wear.TargetHero = hero;
    wear.EquipmentToEquip = pieces[0].InstanceId;
    const auto first = world.Call(wear);
    ASSERT_EQ(first.ResultCode, EquipEquipmentResultCode::Success);
    EXPECT_FALSE(first.UnequippedEquipment);
    EXPECT_EQ(world.Call(wear).ResultCode, EquipEquipmentResultCode::AlreadyEquipped);
    wear.EquipmentToEquip = pieces[1].InstanceId;
    const auto second = world.Call(wear);
    ASSERT_EQ(second.ResultCode, EquipEquipmentResultCode::Success);
    EXPECT_EQ(second.UnequippedEquipment->InstanceId, pieces[0].InstanceId);
    EXPECT_EQ(world.Client->UserGameData()->EquipmentSlots.At(EquipmentSlot::Armor), pieces[1].InstanceId);

    UnequipEquipmentRequest takeOff;
    takeOff.TargetHero = hero;
    takeOff.EquipmentSlot = EquipmentSlot::Armor;
    EXPECT_EQ(world.Call(takeOff).ResultCode, UnequipEquipmentResultCode::Success);
    EXPECT_EQ(world.Call(takeOff).ResultCode, UnequipEquipmentResultCode::InvalidEquipmentSlot);
    EXPECT_FALSE(world.Client->UserGameData()->EquipmentSlots.Contains(EquipmentSlot::Armor));
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server
