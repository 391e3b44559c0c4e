/*
 * Turns guild data and moments in time into what the guild screens draw: level texts, role names,
 * dates, faces and failure popups. ReputationOf reads the static tables into a plain struct and
 * ShowReputation writes that struct to the widgets, so the numbers can be worked out without a
 * screen. The date and time texts only read the fields of the moment they get, so a UTC moment has
 * to go through ToDeviceLocalTime first. RunningClient gives null until the game client exists and
 * is initialized, and callers treat that as nothing to show.
 */
#include "client/ui/lobby/guild/GuildTexts.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"
#include "shared/user_data/LocalizedLogicTime.h"

namespace Vexel {

using namespace ScreenKit;

ReputationProgress ReputationOf(std::int64_t reputationPoint) {
    const auto& guilds = Shared::StaticDataRepository::Instance().Guilds();
    const auto [level, remaining] = guilds.GetReputationLevelAndRemainingPoint(reputationPoint);
    // Read for the level just found, so the bar measures progress inside that level and not the
    // total: 1250 remaining points of a required 5000 give a Fill of 0.25.
    const std::int64_t next = guilds.GetReputationLevel(level).RequiredPointForNextLevel;
    // Past the top level's requirement the points read beyond it ("5800 / 5000"); the slider stops at full itself.
    return {.Level = level,
            .Remaining = remaining,
            .Next = next,
            .MemberCap = guilds.GetMaxMembersCountByReputationLevel(level)};
}

void ShowReputation(const ReputationProgress& progress, Label& levelText, Slider& slider, Label& pointText) {
    levelText.SetText(Localize("UI_REPUTATION_LEVEL", progress.Level));
    slider.SetValue(progress.Fill(), false);
    pointText.SetPlainText(Format("{0} / {1}", progress.Remaining, progress.Next));
}

void ThrowUnknownRole(Shared::GuildMemberRole role) {
    throw NotImplementedException(Format("길드원 역할 {0}에 대한 처리가 구현되지 않았습니다.", EnumName(role)));
}

std::string RoleText(Shared::GuildMemberRole role) {
    switch (role) {
        case Shared::GuildMemberRole::Leader: return Localize("UI_GUILD_MEMBER_ROLE_LEADER");
        case Shared::GuildMemberRole::Deputy: return Localize("UI_GUILD_MEMBER_ROLE_DEPUTY");
        case Shared::GuildMemberRole::Member: return Localize("UI_GUILD_MEMBER_ROLE_MEMBER");
    }
    // Reached only by a value outside the three cases, such as a number cast to the enum.
    // ThrowUnknownRole is [[noreturn]], which is why no return has to follow.
    ThrowUnknownRole(role);
}

void ShowRequestFailure(BaseSceneUIRoot& root, const std::string& titleKey, const std::string& messageKey) {
    root.AddCommonMessagePopup(Localize(titleKey), Localize(messageKey), Localize("UI_OK"), {});
}

void HandleUnexpectedResult(const char* requestName, const std::string& codeName) {
    // Logged first, because the reaction below is given the request's name but not the result
    // code.
    Log::I().Error(Format("{0} Result Code: {1}", requestName, codeName));
    ReactToSystemError(requestName);
}

namespace {

Shared::LanguageType CurrentLanguage() {
    return Shared::Localizer::Instance().CurrentLanguage();
}

}  // namespace

std::string ShortDateText(DateTime localTime) {
    switch (CurrentLanguage()) {
        case Shared::LanguageType::Korean:
            return Format("{0}. {1}. {2}.", localTime.Year(), localTime.Month(), localTime.Day());
        case Shared::LanguageType::English:
            return Format("{0}/{1}/{2}", localTime.Month(), localTime.Day(), localTime.Year());
        // The fallback pads month and day to two digits, so 4 March 2026 gives 2026-03-04; the two
        // forms above leave them unpadded.
        default: return Format("{0}-{1:D2}-{2:D2}", localTime.Year(), localTime.Month(), localTime.Day());
    }
}

std::string ShortTimeText(DateTime localTime) {
    const int hour = localTime.Hour();
    // Hours 0 and 12 both leave remainder 0 and must read 12: 0:05 becomes 12:05 AM and 12:05
    // becomes 12:05 PM, while 15:05 becomes 3:05 PM. The fallback format uses the untouched
    // 24-hour value.
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    switch (CurrentLanguage()) {
        case Shared::LanguageType::Korean:
            return Format("{0} {1}:{2:D2}", hour < 12 ? "오전" : "오후", twelve, localTime.Minute());
        case Shared::LanguageType::English:
            return Format("{0}:{1:D2} {2}", twelve, localTime.Minute(), hour < 12 ? "AM" : "PM");
        default: return Format("{0:D2}:{1:D2}", hour, localTime.Minute());
    }
}

DateTime ToDeviceLocalTime(DateTime utcTime) {
    // The offset is looked up for the moment being converted and not for the present, which
    // matters where the offset changes over the year. Converting a moment twice would add the
    // offset twice.
    return utcTime + Shared::LocalizedLogicTime::GetLocalUtcOffset(utcTime);
}

GameClient* RunningClient() {
    GameClient* client = ProcessWide<GameClient>::TryGet();
    // A client that exists but is still starting counts as absent too, so callers need just one
    // null test.
    return client && client->IsInitialized() ? client : nullptr;
}

void AskGuildChatToPublishNews(GameClient& client) {
    if (client.CI().IsConnectionAvailable() && client.CI().ChattingChannel())
        client.CI().NotifyPublishSystemMessage(TimeSpan::FromSeconds(5));
}

bool HasUnreadChattingMessages() {
    const GameClient* client = RunningClient();
    return client && client->UnreadChattingMessageCount > 0;
}

void ShowFace(Image& image, DisguiseKitId disguiseKitId) {
    if (disguiseKitId == DisguiseKitId::Invalid) {
        image.SetSprite(nullptr);
        image.SetAlpha(0);
        return;
    }
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    image.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        disguises.GetDisguiseKitImagePath(disguiseKitId).SD_FaceImagePath));
    // Set on this path as well because chat lines are pooled: a face hidden for one message has to
    // become visible again when its line is reused for another.
    image.SetAlpha(1);
}

Slider& AddReputationSlider(Widget& parent, std::string name, Vec2 size) {
    auto& slider = parent.AddChild<Slider>(std::move(name), 4.0f);
    slider.SetShape(InsetShape());
    slider.FillImage().SetShape(PillShape(Colors::Positive));
    slider.SetSize(size);
    // The bar only displays a value set by code, so the player must not be able to drag it.
    slider.ReceivesInput = false;
    return slider;
}

}  // namespace Vexel
