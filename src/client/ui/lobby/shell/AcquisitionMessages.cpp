/*
 * Fetches news of other players' wins and shows it as a series of toasts in the lobby. A check
 * passes only on certain pages, for a player far enough along and more than thirty seconds after
 * the last read; it then stores the new time and sends the request. The answer's messages go to an
 * asynchronous job, which sorts and trims them, turns each into text and shows one at a time. The
 * request and the job both outlast the call that began them, so each later step asks again whether
 * there is still a lobby. The stored time of the last read is the state that links one check to
 * the next.
 */
#include "client/ui/lobby/shell/AcquisitionMessages.h"

#include <algorithm>
#include <charconv>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/platform/Preferences.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using Shared::AcquisitionSource;
using Shared::AcquisitionType;
using Shared::PublicAcquisitionMessage;

// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// new source. A value outside the listed ones leaves the switch and gets null as well.
const char* AcquisitionSourceTextKey(AcquisitionSource source) {
    switch (source) {
        case AcquisitionSource::CombineEquipment: return "UI_COMBINE_TITLE";
        case AcquisitionSource::CharacterPieceShop: return "UI_CONTENT_PIECES_SHOP";
        case AcquisitionSource::DailyShop: return "UI_CONTENT_DAILY_SHOP";
        case AcquisitionSource::NormalSupplyBox: return "SHOP_PRODUCT_NORMALSUPPLYBOX";
        case AcquisitionSource::RareSupplyBox: return "SHOP_PRODUCT_RARESUPPLYBOX";
        case AcquisitionSource::LegendarySupplyBox: return "SHOP_PRODUCT_LEGENDARYSUPPLYBOX";
        case AcquisitionSource::SpecialCharacterRateUp: return "SHOP_PRODUCT_SPECIAL_CHARACTER_RATE_UP_NAME";
        case AcquisitionSource::ZodovevoRateUp: return "SHOP_PRODUCT_SPECIAL_CHARACTER_RATE_UP_ZODOVEVO";
        case AcquisitionSource::DoduzRateUp: return "SHOP_PRODUCT_SPECIAL_CHARACTER_RATE_UP_DODUZ";
        case AcquisitionSource::GumRateUp: return "SHOP_PRODUCT_SPECIAL_CHARACTER_RATE_UP_GUM";
        case AcquisitionSource::TimeRulerRateUp: return "SHOP_PRODUCT_TIME_RULER_RATE_UP_NAME";
        case AcquisitionSource::TavickDisguiseKitRandomBox: return "SHOP_PRODUCT_TAVICKDISGUISEKITRANDOMBOX";
        case AcquisitionSource::AlphaPowerUp: return "LIMITED_TIME_IAP_PRODUCT_ALPHA_POWER_UP";
        case AcquisitionSource::DoNotGiveUp: return "LIMITED_TIME_IAP_PRODUCT_DO_NOT_GIVE_UP";
        case AcquisitionSource::SpecialZodovevoAtoA1: return "LIMITED_TIME_IAP_PRODUCT_SPECIAL_ZODOVEVO_A_TO_A1";
        case AcquisitionSource::SpecialGumAtoA1: return "LIMITED_TIME_IAP_PRODUCT_SPECIAL_GUM_A_TO_A1";
        case AcquisitionSource::SpecialDoduzAtoA1: return "LIMITED_TIME_IAP_PRODUCT_SPECIAL_DODUZ_A_TO_A1";
        case AcquisitionSource::WeekendTimeRulerArmor: return "LIMITED_TIME_IAP_PRODUCT_WEEKEND_TIME_RULER_ARMOR";
        case AcquisitionSource::WeekendTimeRulerGloves: return "LIMITED_TIME_IAP_PRODUCT_WEEKEND_TIME_RULER_GLOVES";
        case AcquisitionSource::WeekendTimeRulerShoes: return "LIMITED_TIME_IAP_PRODUCT_WEEKEND_TIME_RULER_SHOES";
        case AcquisitionSource::WeekendTimeRulerNecklace: return "LIMITED_TIME_IAP_PRODUCT_WEEKEND_TIME_RULER_NECKLACE";
        case AcquisitionSource::WeekendTimeRulerRing: return "LIMITED_TIME_IAP_PRODUCT_WEEKEND_TIME_RULER_RING";
        case AcquisitionSource::WeekendGem: return "LIMITED_TIME_IAP_PRODUCT_WEEKEND_GEM";
        case AcquisitionSource::GumCarnival: return "GUM_CARNIVAL_NAME";
        case AcquisitionSource::DoduzSpaceExploration: return "DODUZ_SPACE_EXPLORATION_NAME";
        case AcquisitionSource::ZodovevoFestival: return "ZODOVEVO_FESTIVAL_NAME";
        case AcquisitionSource::FullMoonFestival: return "FULL_MOON_FESTIVAL_NAME";
        case AcquisitionSource::YoyoXmas: return "YOYO_XMAS_CELEBRATION";
        case AcquisitionSource::TimeRulerShoesRush: return "RUSH_OF_TIME";
        case AcquisitionSource::TimeRulerGlovesTouch: return "TOUCH_OF_TIME";
        case AcquisitionSource::TimeRulerRingOath: return "OATH_OF_TIME";
        case AcquisitionSource::TimeRulerNecklaceKnot: return "KNOT_OF_TIME";
        case AcquisitionSource::TimeRulerArmorProtection: return "PROTECTION_OF_TIME";
        case AcquisitionSource::ZiduvSparklingInvasion: return "ZIDUV_SPARKLING_INVASION";
        case AcquisitionSource::ZiduvRateUp: return "SHOP_PRODUCT_SPECIAL_CHARACTER_RATE_UP_ZIDUV";
        case AcquisitionSource::SpecialZiduvAtoA1: return "LIMITED_TIME_IAP_PRODUCT_SPECIAL_ZIDUV_A_TO_A1";
        case AcquisitionSource::DiceBoardGame: return "COMMON_DICE_BOARD_GAME_NAME";
        case AcquisitionSource::DiceBoardGameOstrel: return "Ostrel_DICE_BOARD_GAME_NAME";
        case AcquisitionSource::DiceBoardGameTavick: return "TAVICK_DICE_BOARD_GAME_NAME";
        case AcquisitionSource::OstrelEvent: return "Ostrel_EVENTPASS_NAME";
        case AcquisitionSource::SpaceCoinExchangeShop: return "UI_SPACE_DEFENCE_EXCAHNGE";
        case AcquisitionSource::TavickEventSculptureExchangeShop: return "UI_TAVICK_EVENT_UI_MENU_TITLE_EXCHANGE";
        case AcquisitionSource::GalacticSpyRateUp:
            return "ACQUISITION_MESSAGE_SPECIAL_DISGUISE_KIT_RATE_UP_GALACTIC_SPY";
        case AcquisitionSource::DancerZiduvRateUp:
            return "ACQUISITION_MESSAGE_SPECIAL_DISGUISE_KIT_RATE_UP_DANCER_ZIDUV";
        case AcquisitionSource::FirstYearEventShop: return "UI_FIRSTYEAR_EVENTSHOP_ACQUISITIONSOURCE_NAME";
        case AcquisitionSource::BoardGameOstrel2A: return "UI_Ostrel2_EVENT_MINIGAME_ACQUISITIONSOURCE_NAME";
        case AcquisitionSource::Ostrel2EventSculptureExchangeShop:
            return "UI_Ostrel2_EVENT_SHOP_ACQUISITIONSOURCE_NAME";
        case AcquisitionSource::CindergraveBoardGame: return "UI_CINDERGRAVE_EVENT_MINIGAME_ACQUISITIONSOURCE_NAME";
        case AcquisitionSource::CindergraveEventSculptureExchangeShop:
            return "UI_CINDERGRAVE_EVENT_SHOP_ACQUISITIONSOURCE_NAME";
        // These two have no text key. SourceText then logs an error and shows the enumerator's
        // name.
        case AcquisitionSource::Unknown:
        case AcquisitionSource::FullMoonMegaDeal: break;
    }
    return nullptr;
}

std::vector<PublicAcquisitionMessage> OrderAcquisitionMessages(std::vector<PublicAcquisitionMessage> messages) {
    // A hero's bonus of 1000 equals ten grade steps: a hero of grade value 2 scores 1200 and
    // equipment of grade value 5 scores 500. Heroes stay in front as long as grade values lie less
    // than ten apart.
    const auto key = [](const PublicAcquisitionMessage& message) {
        return (message.AcquisitionType == AcquisitionType::Hero ? 1000 : 0) +
               100 * static_cast<int>(message.ProductGrade);
    };
    // The stable sort is what keeps equal keys in the order they arrived; a plain sort could
    // shuffle them.
    std::ranges::stable_sort(messages, std::greater{}, key);
    // Trimmed after sorting, or a hero that arrived seventh would be lost to lesser wins before
    // it.
    if (messages.size() > MaxDisplayedAcquisitionMessages)
        messages.resize(MaxDisplayedAcquisitionMessages);
    return messages;
}

namespace {

// A missing key does not drop the message: the toast still appears, with the enumerator's name in
// place of the source.
std::string SourceText(AcquisitionSource source) {
    if (const char* key = AcquisitionSourceTextKey(source))
        return Localize(key);
    Log::I().Error(
        Format("[{0}] Localization연결 안 됨. 디스플레이 그냥 상품식별자로 처리함. 잘못됨", EnumName(source)));
    return EnumName(source);
}

// The product key is plain text whose meaning depends on the acquisition type, so each case parses
// it as a different enum.
std::optional<std::string> ProductName(const PublicAcquisitionMessage& message) {
    const auto& data = Shared::StaticDataRepository::Instance();
    const std::string& key = message.ProductKey;
    switch (message.AcquisitionType) {
        case AcquisitionType::Equipment:
            // Two failures end in the same log line: a key that does not parse, and an id that
            // parses but has no record.
            if (const auto id = TryParseEnum<Shared::EquipmentId>(key))
                if (const auto* equipment = data.Equipments().Find(*id))
                    return equipment->Name;
            Log::I().Error("[" + key + "]를 EquipmentId로 해석할수없음. AcquisitionMessage디스플레이 생략합니다.");
            return std::nullopt;
        case AcquisitionType::Hero:
            // Get hands back a record and not a pointer, so a hero type that parses is expected to
            // have one; the error below covers the parsing alone.
            if (const auto hero = TryParseEnum<HeroType>(key))
                return data.Heroes().Get(*hero).HeroName;
            Log::I().Error("[" + key + "]를 HeroType으로 해석할 수 없음. AcquisitionMessage디스플레이 생략합니다.");
            return std::nullopt;
        case AcquisitionType::DisguiseKit:
            if (const auto id = TryParseEnum<Shared::DisguiseKitId>(key))
                if (const auto* kit = data.Disguises().FindDisguiseKit(*id))
                    return kit->Name;
            Log::I().Error("[" + key + "]를 DisguiseKitId로 해석할 수 없음. AcquisitionMessage디스플레이 생략합니다.");
            return std::nullopt;
    }
    // Reached by acquisition types without a case above.
    Log::I().Error(
        Format("[{0}] 구현 안 됨. AcquisitionMessage 디스플레이 생략합니다.", EnumName(message.AcquisitionType)));
    return std::nullopt;
}

// Runs on after the pass that asked, and stops by itself once the lobby is left.
Task<> DisplayAcquisitionMessages(std::vector<PublicAcquisitionMessage> messages) {
    // The messages are taken by value because this coroutine outlives its caller, and a reference
    // could dangle after the first wait. The sorted list is a temporary that the loop itself keeps
    // alive across the waits.
    for (const PublicAcquisitionMessage& message : OrderAcquisitionMessages(std::move(messages))) {
        // Checked on each round, since the player may have left during the wait; it also spares
        // building a text nobody will see.
        if (!CurrentLobby())
            co_return;
        const std::optional<std::string> text = AcquisitionMessageText(message);
        // Skipping passes over the wait below too, so an unresolved product leaves no gap between
        // toasts.
        if (!text)
            continue;
        // Fetched anew for each toast: a pointer kept over the wait could refer to a lobby that is
        // gone.
        LobbySceneUIRoot* lobby = CurrentLobby();
        if (!lobby)
            co_return;
        lobby->AddToastMessageDisplayer(message.Hero, message.Grade, *text, AcquisitionMessageDuration);
        // A toast is given five seconds and the next follows after six, so two of them do not
        // overlap. Six messages take 36 seconds, counting the wait after the last. The wait uses
        // unscaled time, so a change of game speed does not stretch it.
        co_await EngineGlobal::WaitUnscaled(AcquisitionMessageInterval);
    }
}

// Anything but a number counts as the earliest time.
DateTime LastReadAt() {
    // A device with nothing stored gets "0", which passes the checks below and becomes tick zero.
    const std::string text = Preferences::Current().GetString(KEY_LAST_READ_AM_AT, "0");
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The comparison with the text's end rejects input such as "12x", from which from_chars would
    // take 12 and report no error. Empty text and numbers too large for 64 bits come back as
    // errors, and the last two tests keep the value within DateTime's range.
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0 || ticks > DateTime::MaxTicks)
        return DateTime::MinValue();
    return DateTime(ticks);
}

}  // namespace

std::optional<std::string> AcquisitionMessageText(const PublicAcquisitionMessage& message) {
    // Resolved first, so a message that will not be shown does not also log an error about its
    // source.
    const std::optional<std::string> product = ProductName(message);
    if (!product)
        return std::nullopt;
    // The arguments must keep the order the localized format expects. Ranks count from zero, so
    // rank 11 reads as 12.
    return Localize("UI_ACQUISITION_MESSAGE_FORMAT",
                    LocalizerExtensions::TrimAndLocalizeNickname(Localizer::Instance(), message.Nickname),
                    message.Rank + 1, SourceText(message.Source), *product,
                    "(" + GradeExtension::ToDisplayText(message.ProductGrade) + ")");
}

bool CheckAndDisplayAcquisitionMessages(LobbySceneUIRoot& root) {
    const LobbyPageType page = root.CurrentPage();
    if (page != LobbyPageType::ShopPage && page != LobbyPageType::AvatarPage && page != LobbyPageType::MainLobbyPage)
        return false;
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // Chapter 3 must be cleared and the player must have a ranking group; group 0 counts as one.
    // The player data may still be absent, hence the null test first.
    if (!data || data->ClearedHighestChapter <= 2 || data->RankingGroupId < 0)
        return false;
    const DateTime lastReadAt = LastReadAt();
    const DateTime now = UIServices::Current().UtcNow();
    // Exactly thirty seconds is still too soon. A stored time ahead of the clock gives a negative
    // difference and is refused too, while a first read, measured from the earliest time, passes.
    if (now - lastReadAt <= TimeSpan::FromSeconds(30))
        return false;
    // Written before the request, so a failed read still waits its turn.
    Preferences::Current().SetString(KEY_LAST_READ_AM_AT, std::to_string(now.Ticks()));
    Shared::ReadAcquisitionMessageChannelRequest request;
    // The earlier time, read before the preference was overwritten; sending the new one would ask
    // for nothing but what follows this moment.
    request.LastReadAt = lastReadAt;
    // The answer comes later, so the handler does not capture root, which may no longer exist by
    // then.
    GameClient::Instance().CS().Call(
        std::move(request),
        [](Shared::ReadAcquisitionMessageChannelResponse& response) {
            // An answer that arrives after the lobby was left is dropped. The stored time is not
            // put back, so the next request starts from the newer one.
            if (!CurrentLobby())
                return;
            if (response.ResultCode != Shared::ReadAcquisitionMessageChannelResultCode::Success) {
                Log::I().Error(Format("ReadAcquisitionMessageChannelRequest 실패. {0}", EnumName(response.ResultCode)));
                return;
            }
            // The list may be absent as well as empty, and neither is an error.
            if (!response.Messages || response.Messages->empty())
                return;
            GameClient::Instance().AsyncDispatcher().RunOrReserveAsyncJob(
                [messages = std::move(*response.Messages)]() -> Task<> {
                    // Copied into the coroutine's own parameter, so the running job does not
                    // depend on this lambda staying alive. A move would not help here, because
                    // captures are const in a lambda that is not mutable.
                    return DisplayAcquisitionMessages(messages);
                });
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
    // Tells that a request went out, not that any toast will follow.
    return true;
}

}  // namespace Vexel
