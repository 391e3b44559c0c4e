// A piece's level reset and its disassembly: the gems they show and ask for, and how each refusal is met.
#include <algorithm>

#include "client/ui/lobby/avatar/AvatarAnswersFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/equipment/ResetEquipmentPopup.h"
#include "shared/protocols/EquipmentOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

class ResetEquipmentPopupTest : public AvatarAnswersFixture {
protected:
    // An S armour at level 12, with the given gems, its reset popup open.
    ResetEquipmentPopup& Open(std::int64_t gems) {
        UserGameData data = Player(5);
        data.Id = 31;
        data.FreeGem = gems;
        AddMainHero(data);
        Piece = EquipmentData{.InstanceId = EquipmentInstanceId::CreateNew(),
                              .EquipmentId = EquipmentId::InvaderArmor,
                              .Grade = Grade::S,
                              .Level = 12,
                              .CreateAt = Services.UtcNow()};
        data.Equipments.Add(Piece.InstanceId, Piece);
        OpenLobbyAsTheScene(data);
        SignIn(data);
        EXPECT_TRUE(Lobby->ChangeToPage(LobbyPageType::AvatarPage));
        Step();
        auto& page = static_cast<AvatarPage&>(*Lobby->PageOf(LobbyPageType::AvatarPage));
        AddResetEquipmentPopup(*Lobby, page, Piece, {});
        StepSeconds(0.5f);
        return static_cast<ResetEquipmentPopup&>(UIProbe::Get("ResetEquipmentPopup"));
    }

    bool Logged(LogLevel level, const std::string& line) const {
        const Lines lines = Logger.Lines(level);
        return std::ranges::find(lines, line) != lines.end();
    }

    EquipmentData Piece;
};

// The wallet shows the gems in full up to 100000 and short above; the disassembly of an S piece takes 150 gems, and
// exactly 150 are enough.
TEST_F(ResetEquipmentPopupTest, TheGemsShowInFullUpToTheThresholdAndPayForTheDisassemblyFromItsPrice) {
    struct Case {
        std::int64_t gems;
        const char* shown;
        bool affordable;
    };
    ResetEquipmentPopup& popup = Open(0);
    for (const Case& c :
         {Case{99999, "99999", true}, Case{150000, "150.0K", true}, Case{150, "150", true}, Case{149, "149", false}}) {
        SCOPED_TRACE(c.gems);
        GameClient::CachedPlayerData()->FreeGem = c.gems;
        Lobby->MutablePlayerData().FreeGem = c.gems;
        popup._resetLevelToggle->SetIsOn(true);
        popup._disassembleEquipmentToggle->SetIsOn(true);
        Step();
        EXPECT_EQ(popup._gemText->Text(), c.shown);
        EXPECT_EQ(popup._button->Interactable(), c.affordable);
        EXPECT_EQ(popup._requiredGemsText->Text(), "150");
        EXPECT_EQ(popup._requiredGemsText->GetColor(), c.affordable ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1));
    }
}

struct Refusal {
    bool disassemble;
    int code;
    const char* logged;  // the line logged, a warning unless the code is a server fault
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << (refusal.disassemble ? "disassembly " : "reset ") << refusal.code;
}

class ResetEquipmentRefusalTest : public ResetEquipmentPopupTest, public testing::WithParamInterface<Refusal> {};

// A stale session goes to a new login, a server fault restarts with the request's name as the reason, and any other
// code is logged and taken as a forged request.
TEST_P(ResetEquipmentRefusalTest, EachRefusalMeetsItsOwnReaction) {
    const Refusal& c = GetParam();
    ResetEquipmentPopup& popup = Open(1000);
    if (c.disassemble) {
        Server.Operation = "DisassembleEquipment";
        Server.Body =
            ToJsonText(DisassembleEquipmentResponse{.ResultCode = static_cast<DisassembleEquipmentResultCode>(c.code)});
    } else {
        Server.Operation = "ResetEquipmentLevel";
        Server.Body =
            ToJsonText(ResetEquipmentLevelResponse{.ResultCode = static_cast<ResetEquipmentLevelResultCode>(c.code)});
    }
    Logger.Clear();
    if (c.disassemble)
        popup.DisassembleEquipment();
    else
        popup.ResetEquipmentLevel();
    AnswerRequests(Client);
    StepSeconds(0.3f);
    EXPECT_EQ(Server.Sent, 1);
    EXPECT_TRUE(Logged(c.code == 2 ? LogLevel::Error : LogLevel::Warn, c.logged));
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_messageText")),
              Localize(c.code == 2 ? "UI_ERROR_INTERNAL_ERROR" : "UI_INVALID_REQUEST_AND_RESTARTING"));
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(
    Avatar, ResetEquipmentRefusalTest,
    testing::Values(Refusal{false, 1, "[ResetEquipmentLevel] 세션정보가 유효하지 않음. 재시작합니다."},
                    Refusal{false, 2, "ResetEquipmentLevel"},
                    Refusal{false, 4, "레벨 초기화 실패. 결과 코드: [EquipmentLevelOne]"},
                    Refusal{false, 3, "[ResetEquipmentLevel] 어뷰징 유저 적발. 재시작합니다."},
                    Refusal{true, 1, "[DisassembleEquipment] 세션정보가 유효하지 않음. 재시작합니다."},
                    Refusal{true, 2, "DisassembleEquipment"},
                    Refusal{true, 5, "장비 분해 실패. 결과 코드: [NotEnoughGems]"},
                    Refusal{true, 4, "[DisassembleEquipment] 어뷰징 유저 적발. 재시작합니다."}),
    [](const auto& info) {
        return std::string(info.param.disassemble ? "Disassembly" : "Reset") + std::to_string(info.param.code);
    });

}  // namespace
}  // namespace Vexel
