#include "client/ui/lobby/guild/chat/GuildChattingButton.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/guild/GuildTexts.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Wide enough for "Guild chat" at the size of a toggle's caption between the speech bubble and the badge.
constexpr Vec2 ButtonSize{360, 120};
constexpr float CaptionSize = 40;

}  // namespace

GuildChattingButton::GuildChattingButton() {
    SetSize(ButtonSize);
    _button = &Place(PrimaryButton(*this, "_button"), {.Size = ButtonSize, .Pin = Anchor::Center});
    // The speech bubble at the left end, the caption beside it.
    _iconImage = &AddImage(*_button, "_iconImage", {.Size = {72, 72}, .Pin = {Anchor::Left, {14, 0}}, .Input = false});
    _iconImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(ICON_PATH));
    // The caption ends short of the badge in the top right corner.
    _button->ButtonText()->SetStyle(ButtonText().Sized(CaptionSize));
    _button->ButtonText()->StretchOverParent(Insets(92, 0, 60, 0));
    _redDotSensor = &_button->AddChild<CustomFuncRedDotSensor>("_redDotSensor");
    _redDotSensor->PinTo(Anchor::TopRight, {-8, -8});
}

void GuildChattingButton::Initialize(LobbySceneUIRoot& root) {
    _button->SetInteractable(true);
    _button->onClick().Clear();
    _button->onClick().Add([&root] {
        const GameClient* client = RunningClient();
        const std::optional<Shared::PublicGuildInfo> guild = client ? client->CS().GuildInfo() : std::nullopt;
        if (!guild) {
            Log::I().Warn("클라이언트에 길드 정보가 없는데 길드 팝업을 열려고 했습니다. 무시합니다.");
            return;
        }
        AddGuildChattingPopup(root, *guild);
    });
    _button->ButtonText()->SetText(Localize("UI_GUILD_CHAT"));
    _redDotSensor->Initialize(&HasUnreadChattingMessages);
}

}  // namespace Vexel
