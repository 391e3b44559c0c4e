// The slot columns beside the hero on show: how they slide when another hero comes and when their cards are refilled.
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/equipment/EquipmentSlotGroup.h"

namespace Vexel {
namespace {

using namespace Shared;

class EquipmentSlotGroupTest : public LobbyFixture {
protected:
    EquipmentSlotGroupTest() {
        RegisterAvatarFeature(Features, Resources);
        UserGameData data = Player(5);
        Main = AddMainHero(data);
        Armour = EquipmentData{.InstanceId = EquipmentInstanceId::CreateNew(),
                               .EquipmentId = EquipmentId::InvaderArmor,
                               .Grade = Grade::C,
                               .Level = 4,
                               .CreateAt = Services.UtcNow()};
        data.Equipments.Add(Armour.InstanceId, Armour);
        data.EquipmentSlots.Set(EquipmentSlot::Armor, Armour.InstanceId);
        OpenLobby(data);
        Lobby->ChangeToPage(LobbyPageType::AvatarPage);
        Page = static_cast<AvatarPage*>(Lobby->PageOf(LobbyPageType::AvatarPage));
        StepSeconds(1);
    }

    EquipmentSlotGroup& Slots() const { return *Page->_equipmentSlotGroup; }
    EquipmentCardButton& ArmourSlot() const { return Slots().GetSlotButton(EquipmentSlot::Armor); }
    // How far the left column stands out of its place.
    float LeftOut() const { return 30 - Slots()._leftGroup->AnchoredPosition().X; }
    bool ShowsArmour() const { return ArmourSlot().EquipmentData().has_value(); }

    HeroData Main;
    EquipmentData Armour;
    AvatarPage* Page = nullptr;
};

// The columns go out and come back for another selected hero, go out and stay out for a hero without slots, and stay
// where they are for the same hero; the cards are refilled while the columns are out of sight, or at once when nothing
// has to go out.
TEST_F(EquipmentSlotGroupTest, TheColumnsSlideByWhoComesNextAndTheCardsAreRefilledOutOfSight) {
    struct Case {
        const char* name;
        bool otherHero;
        bool isSelected;
        float outAfter;  // seconds until the columns stand fully out, 0 when they never go
        bool comesBack;  // the show slide follows, as long as the hide
    };
    const Case cases[] = {
        {"another selected hero", true, true, 0.2f, true},
        {"a hero without slots", true, false, 0.3f, false},
        {"the same hero again", false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EquippedEquipments worn = Page->EquipmentInventory().GetEquippedEquipments(Main.InstanceId);
        const EquipmentsGroup group = Page->EquipmentInventory().EquipmentsGroup();
        Slots().Initialize(*Page, Main.InstanceId, true, worn, group);
        StepSeconds(1);
        ASSERT_FLOAT_EQ(LeftOut(), 0);
        ASSERT_TRUE(ShowsArmour());

        // The next hero wears nothing.
        const HeroInstanceId next = c.otherHero ? HeroInstanceId::CreateNew() : Main.InstanceId;
        const EquippedEquipments nothing;
        Slots().Initialize(*Page, next, c.isSelected, c.otherHero ? nothing : worn, group);
        EXPECT_EQ(Slots().IsDisplaying(), c.isSelected);
        if (c.outAfter == 0) {
            EXPECT_TRUE(ShowsArmour());
            StepSeconds(0.5f);
            EXPECT_FLOAT_EQ(LeftOut(), 0);
            continue;
        }
        EXPECT_TRUE(ShowsArmour());
        StepSeconds(c.outAfter - 0.05f);
        EXPECT_LT(LeftOut(), EquipmentSlotGroup::SlideDistance);
        EXPECT_TRUE(ShowsArmour());
        StepSeconds(0.1f);
        EXPECT_FALSE(ShowsArmour());
        StepSeconds(c.outAfter);
        EXPECT_FLOAT_EQ(LeftOut(), c.comesBack ? 0 : EquipmentSlotGroup::SlideDistance);
        EXPECT_FLOAT_EQ(Slots()._rightGroup->AnchoredPosition().X + 30, LeftOut());
    }
}

// Redrawing the page on the same hero, as every answer does, keeps the selected slot's look: its level and slot plate
// stay hidden under the selected frame. The refill used to come a frame later and brought them back.
TEST_F(EquipmentSlotGroupTest, ARedrawOnTheSameHeroKeepsTheSelectedSlotsLook) {
    Slots().EquipmentSlotTouched(EquipmentSlot::Armor);
    StepSeconds(1);
    ASSERT_FALSE(ArmourSlot()._levelText->IsActive());
    Page->Refresh(false);
    StepSeconds(1);
    EXPECT_TRUE(Slots().GetCardSlotSelectedDisplayer(EquipmentSlot::Armor).IsActive());
    EXPECT_FALSE(ArmourSlot()._levelText->IsActive());
    EXPECT_FALSE(ArmourSlot()._slotIcon->IsActive());
}

// The Watch slot comes with the first watch the player owns; until then the all-slots button takes its place.
TEST_F(EquipmentSlotGroupTest, TheWatchSlotComesWithTheFirstWatch) {
    EXPECT_FALSE(Slots().GetSlotButton(EquipmentSlot::Watch).IsActive());
    EXPECT_EQ(Slots()._allButton->Size(), Vec2(180, 180));
    const EquipmentData watch{.InstanceId = EquipmentInstanceId::CreateNew(),
                              .EquipmentId = EquipmentId::LaserDroneWatch,
                              .Grade = Grade::D,
                              .Level = 1,
                              .CreateAt = Services.UtcNow()};
    Lobby->MutablePlayerData().Equipments.Add(watch.InstanceId, watch);
    Page->Refresh(false);
    StepSeconds(1);
    EXPECT_TRUE(Slots().GetSlotButton(EquipmentSlot::Watch).IsActive());
    EXPECT_EQ(Slots()._allButton->Size(), Vec2(180, 90));
}

}  // namespace
}  // namespace Vexel
