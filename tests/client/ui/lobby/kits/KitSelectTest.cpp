// Wearing a kit from the identity popup's row: what each answer of the server does with the button and the popup.
#include "base/Clock.h"
#include "base/JsonBinding.h"
#include "client/foundation/Localize.h"
#include "client/services/ClientSettings.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/kits/KitsFeature.h"
#include "client/ui/lobby/kits/disguise/DisguiseKitButtonGroup.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/protocols/DisguiseOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

// Plays one tap on a kit's wear button against a scripted server, once for each result code in a
// table. The transport answers the kit selection with a prepared response and fails other requests
// as offline. Each round opens a new lobby, gives a new client a copy of the same player data,
// builds the kit row and taps the second kit. The tap must disable the button first; only then are
// the requests answered and the button, focus callback, message, log and cache checked.
struct KitWearer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        if (request.Url.ToString().find("SelectDisguiseKit") == std::string::npos)
            throw HttpRequestException("offline");
        ++Sent;
        co_return HttpResponse{.Body = ToJsonText(Answer)};
    }
    SelectDisguiseKitResponse Answer;
    int Sent = 0;
};

class KitSelectTest : public LobbyFixture {
protected:
    KitSelectTest() { RegisterKitsFeature(Features, Resources); }

    // A tapped kit is marked seen, which the game service keeps.
    const ClientSettings Settings;
    // Keeps a pointer to Settings, so Settings has to be declared before it and outlive it.
    GameService Game{GameServiceDevice{.Settings = &Settings}};
};

// Worn, the popup focuses the kit again; already worn, only the button comes back; a kit or hero the player lacks is
// taken for a forged request, logged and answered with the restart popup.
TEST_F(KitSelectTest, EachAnswerToWearingAKitDoesItsOwnThing) {
    // Error also decides whether a message popup is expected. The player owns the hero and the kit
    // in all three cases, so the outcome depends on the answered code alone.
    const struct {
        SelectDisguiseKitResultCode Code;
        bool Refocused;
        const char* Error;  // none when nothing is logged
    } cases[] = {
        {SelectDisguiseKitResultCode::Success, true, nullptr},
        {SelectDisguiseKitResultCode::AlreadySelected, false, nullptr},
        {SelectDisguiseKitResultCode::NotOwnedHero, false, "SelectDisguiseKitRequest Result Code: NotOwnedHero"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.Code));
        UserGameData data = Player(5);
        const HeroData zavod{.InstanceId = HeroInstanceId::CreateNew(), .HeroType = HeroType::Zavod, .Level = 1};
        data.Heroes.Add(zavod.InstanceId, zavod);
        data.SelectedHero = zavod.InstanceId;
        data.DisguiseKits.Set(DisguiseKitId::Zavod_Tesk, {.Id = DisguiseKitId::Zavod_Tesk, .Grade = DisguiseGrade::C});
        Root->SetName("@TestUIRoot");
        OpenLobby(data).SetName(ISceneUIRoot::NodeName);
        KitWearer server;
        server.Answer = {.ResultCode = c.Code};
        // Only a success names the hero and kit, which the cache check at the end looks for.
        if (c.Code == SelectDisguiseKitResultCode::Success)
            server.Answer = {
                .ResultCode = c.Code, .TargetHero = HeroType::Zavod, .SelectedDisguiseKit = DisguiseKitId::Zavod_Tesk};
        ManualClock clock{DateTime(2026, 3, 4, 9, 0, 0)};
        GameClient client;
        client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
        client.CS().SetSessionInfo(1234, "GV_a", "token");
        // The cache gets its own copy, so a worn kit shows up there and not in the local data the
        // row was built from.
        client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);

        auto& row = Lobby->AddChild<DisguiseKitButtonGroup>("_row");
        std::vector<DisguiseKitId> focused;
        // The row starts focused on the default kit, so Zavod_Tesk can get into the list only
        // through the callback.
        row.Initialize(HeroType::Zavod, true, DisguiseKitId::Zavod_Default, data.DisguiseKits,
                       data.SelectedDisguiseKits, [&focused](DisguiseKitId kit) { focused.push_back(kit); });
        DisguiseKitButton& tesk = *row.Buttons()[1];
        ASSERT_EQ(tesk.DisguiseKitId(), DisguiseKitId::Zavod_Tesk);
        ASSERT_TRUE(tesk._disguiseButton->IsActive());
        // Drops whatever the setup logged, so that the errors read later come from the tap.
        Logger.Clear();
        tesk._disguiseButton->onClick().Invoke();
        EXPECT_FALSE(tesk._disguiseButton->IsEnabled()) << "one request until the answer";
        AnswerRequests(client);
        StepSeconds(0.3f);
        EXPECT_EQ(server.Sent, 1);
        EXPECT_TRUE(tesk._disguiseButton->IsEnabled());
        // Compares the whole list: a success must call back exactly once, the other codes not at
        // all.
        EXPECT_EQ(focused, c.Refocused ? std::vector{DisguiseKitId::Zavod_Tesk} : std::vector<DisguiseKitId>{});
        EXPECT_EQ(UIProbe::Find("_messageText") != nullptr, c.Error != nullptr);
        const Lines errors = TakeErrors();
        if (c.Error) {
            // Other errors may stand beside the expected one here, while the other branch accepts
            // none.
            EXPECT_NE(std::ranges::find(errors, c.Error), errors.end());
        } else {
            EXPECT_EQ(errors, Lines{});
        }
        if (c.Refocused) {
            EXPECT_EQ(client.CS().UserGameData()->SelectedDisguiseKits.GetOr(HeroType::Zavod),
                      DisguiseKitId::Zavod_Tesk);
        }
        // The row's callback refers to this round's list, so the lobby goes before the list does.
        DestroyLobby();
    }
}

}  // namespace
}  // namespace Vexel
