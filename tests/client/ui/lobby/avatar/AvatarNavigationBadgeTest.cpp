// The heroes button's badge on the navigation bar, which also looks for pieces to combine.
#include <memory>

#include "base/Clock.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/services/NotificationService.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "network/api/Http.h"

namespace Vexel {
namespace {

using namespace Shared;

struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

class AvatarNavigationBadgeTest : public LobbyFixture {
protected:
    AvatarNavigationBadgeTest() {
        RegisterAvatarFeature(Features, Resources);
        Client.Initialize({.Logger = &Logger, .Transport = &Server, .Clock = &Clock});
        Client.CS().SetSessionInfo(31, "GV_a", "token");
    }

    // A player whose hero, seen, wears one armour, seen, and who holds `spares` more of its kind, seen too; with no
    // gold neither hero nor armour can be levelled, so only a combination can light the badge.
    UserGameData Wearing(int spares) {
        UserGameData data = Player(3);
        Service.SaveLastSeenHeroes({AddMainHero(data).InstanceId});
        std::set<EquipmentInstanceId> seen;
        for (int piece = 0; piece <= spares; ++piece) {
            const EquipmentData armour{.InstanceId = EquipmentInstanceId::CreateNew(),
                                       .EquipmentId = EquipmentId::InvaderArmor,
                                       .Grade = Grade::D,
                                       .Level = 1};
            data.Equipments.Add(armour.InstanceId, armour);
            seen.insert(armour.InstanceId);
            if (piece == 0)
                data.EquipmentSlots.Set(EquipmentSlot::Armor, armour.InstanceId);
        }
        Service.SaveLastSeenEquipmentIds(std::move(seen));
        return data;
    }

    RedDotStatus BadgeOfANewLobby(const UserGameData& data) {
        Client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);
        OpenLobby(data);
        Lobby->MutableLocker().UnlockDueContentsSilently(*Lobby, Lobby->PlayerData());
        const NavigationButton* button = Lobby->NavigationBar().NavigationButtonOf(LobbyPageType::AvatarPage);
        EXPECT_TRUE(button && button->_redDotSensor);
        return button && button->_redDotSensor ? button->_redDotSensor->Check() : RedDotStatus::None;
    }

    const ClientSettings Settings;
    // The seen pieces are kept by the start-up service, and a signed-in lobby schedules its mails' reminders.
    GameService Service{GameServiceDevice{.Settings = &Settings}};
    NotificationService Notifications;
    ProcessWide<NotificationService> CurrentNotifications{Notifications};
    Offline Server;
    ManualClock Clock{DateTime(2026, 3, 4, 9, 0, 0)};
    GameClient Client;
};

// Back in the lobby at once after combining elsewhere, the new lobby scans its pieces again rather than repeat the
// answer the last lobby kept for three seconds.
TEST_F(AvatarNavigationBadgeTest, ANewLobbyLooksForPiecesToCombineAtOnce) {
    EXPECT_EQ(BadgeOfANewLobby(Wearing(0)), RedDotStatus::None);
    DestroyLobby();
    EXPECT_EQ(BadgeOfANewLobby(Wearing(2)), RedDotStatus::Updated);

    // Within one lobby the answer stands for three seconds, and then the scan runs again.
    Client.CS().ReplaceCache(std::make_unique<UserGameData>(Wearing(0)), std::nullopt, std::nullopt, 100);
    const NavigationButton& button = *Lobby->NavigationBar().NavigationButtonOf(LobbyPageType::AvatarPage);
    EXPECT_EQ(button._redDotSensor->Check(), RedDotStatus::Updated);
    StepSeconds(3.1f);
    EXPECT_EQ(button._redDotSensor->Check(), RedDotStatus::None);
}

}  // namespace
}  // namespace Vexel
