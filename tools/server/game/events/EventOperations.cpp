// Attendance and its rewards, the daily and event roulettes (spins draw one of the wheel's rows, claims pay every
// reward up to the points reached), and the unlimited-stamina event, which runs on the device's clock.
#include "shared/protocols/EventOperations.h"

#include <algorithm>
#include <utility>

#include "server/game/Grants.h"
#include "server/game/guild/Guilds.h"
#include "server/game/shop/StoreDeliveries.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/events/AttendanceStaticDataRepository.h"
#include "shared/static_data/events/EventRouletteStaticDataRepository.h"
#include "shared/static_data/events/RouletteStaticDataRepository.h"
#include "shared/static_data/events/UnlimitedStaminaEventStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Server {
namespace {

// Both ends of the event's period are inclusive. An unknown id, an event outside its period and an
// event without days all come back as null, so callers make one check. The day count matters to
// Attend: with zero days a repeating book would start over and count a day on every check-in.
const AttendanceEventStaticData* EventInProgress(AttendanceEventId id, DateTime now) {
    const AttendanceEventStaticData* event = StaticDataRepository::Instance().Attendances().Get(id);
    return event && event->BeginAt <= now && now <= event->EndAt && event->DayCount() > 0 ? event : nullptr;
}

// Finds the player's row for the event, or adds an empty one, so a claim that is refused
// afterwards still leaves a row behind. The reference points into the player's list. Adding a row
// may move the others, so a reference from an earlier call must not be used after a later one.
AttendanceStatus& StatusOf(UserGameData& data, AttendanceEventId id) {
    auto found = std::ranges::find(data.AttendanceStatuses, id, &AttendanceStatus::Id);
    if (found != data.AttendanceStatuses.end())
        return *found;
    return data.AttendanceStatuses.emplace_back(AttendanceStatus{.Id = id});
}

// One day of attendance for each event in progress that was not attended today. A repeating book starts over once all
// its days are attended and rewarded. The player checks in once a day, however many books count the day.
void Attend(OperationContext& context, DateTime now, bool countsAchievements) {
    UserGameData& data = context.Player();
    // Worked out before the loop, which itself moves LastAttendedAt to today and would hide
    // whether the player had checked in earlier. AttendedDays is tested as well, because a row
    // just added has no real attendance behind its date.
    bool checkedInToday = std::ranges::any_of(data.AttendanceStatuses, [&](const AttendanceStatus& status) {
        return status.AttendedDays > 0 && status.LastAttendedAt.Date() >= now.Date();
    });
    // Books are independent here: one that is over, attended today or waiting for its rewards is
    // skipped without holding back the others.
    for (const AttendanceEventId id : StaticDataRepository::Instance().Attendances().AttendanceEventIds) {
        const AttendanceEventStaticData* event = EventInProgress(id, now);
        if (!event)
            continue;
        AttendanceStatus& status = StatusOf(data, id);
        // The comparison is "on or after today", not "equal to today", because the test check-in
        // can leave a date in the future. After one made three days ahead on the 10th, the row
        // says the 13th, and ordinary check-ins count again from the 14th.
        if (status.AttendedDays > 0 && status.LastAttendedAt.Date() >= now.Date())
            continue;
        // A full book gains no more days by itself. With seven days, 7 attended and 6 rewarded
        // leaves a repeating book as it is, so the seventh reward can still be claimed. With 7 and
        // 7 both counts go to 0 and the increment below makes today day 1 of the new round.
        if (status.AttendedDays >= event->DayCount()) {
            if (event->AttendanceRepeatType == AttendanceRepeatType::Once || status.RewardedCount < event->DayCount())
                continue;
            // Both counts go back together: GetAttendanceReward compares them, and a RewardedCount
            // left at 7 would refuse day 1 of the new round. The points and the count of point
            // rewards paid are not touched.
            status.AttendedDays = 0;
            status.RewardedCount = 0;
        }
        ++status.AttendedDays;
        status.LastAttendedAt = now;
        // The exchange hands back the old flag and sets it, so when three books count the same day
        // the achievement goes up by one. It is reached after a day was really counted, so a
        // check-in that changes no book adds nothing.
        if (countsAchievements && !std::exchange(checkedInToday, true))
            context.Achieve(AchievementId::Attend, 1);
    }
}

CheckAttendanceStatusesResponse CheckAttendanceStatuses(OperationContext& context,
                                                        const CheckAttendanceStatusesRequest&) {
    // The ordinary check-in runs on the operation's own time and lets the attendance achievement
    // count; the answer then carries the whole list of rows, including those that did not change
    // today.
    Attend(context, context.Now, true);
    return {.ResultCode = CheckAttendanceStatusesResultCode::Success,
            .AttendanceStatuses = context.Player().AttendanceStatuses,
            .UpdatedAchievements = context.TakeAchievements()};
}

// Its client applies no achievements, so none are counted.
CheckAttendanceStatusesResponse TestCheckAttendanceStatuses(OperationContext& context,
                                                            const TEST_CheckAttendanceStatusesRequest& request) {
    // The offset moves the time for this attendance alone; context.Now stays as it was. A request
    // with an offset of one day attends tomorrow, which makes the ordinary check-in of today and
    // tomorrow count nothing.
    Attend(context, context.Now + request.OffsetToFuture, false);
    return {.ResultCode = CheckAttendanceStatusesResultCode::Success,
            .AttendanceStatuses = context.Player().AttendanceStatuses,
            .UpdatedAchievements = AchievementUpdates{}};
}

// Days are claimed in order, up to the days attended.
GetAttendanceRewardResponse GetAttendanceReward(OperationContext& context, const GetAttendanceRewardRequest& request) {
    using Code = GetAttendanceRewardResultCode;
    // Refusals repeat the event and the day asked for, next to the code.
    const auto refuse = [&](Code code) {
        return GetAttendanceRewardResponse{
            .ResultCode = code, .EventId = request.EventId, .TargetDayNumber = request.TargetDayNumber};
    };
    const AttendanceEventStaticData* event = EventInProgress(request.EventId, context.Now);
    if (!event)
        return refuse(Code::InvalidEventId);
    AttendanceStatus& status = StatusOf(context.Player(), request.EventId);
    // Day numbers start at 1, and the next one due is RewardedCount + 1. With 3 days attended and
    // 1 rewarded, day 2 passes, day 1 is a repeat and day 3 would skip one, so both are refused.
    // The same request sent twice therefore pays once. The last test keeps the reward lookup
    // within the book's days, should the stored count of attended days exceed them.
    if (request.TargetDayNumber != status.RewardedCount + 1 || request.TargetDayNumber > status.AttendedDays ||
        request.TargetDayNumber > event->DayCount())
        return refuse(Code::NoRightToReceiveReward);
    // A day's points come with its reward, as the book shows them among the day's cards: attending alone adds none.
    const AttendanceRewardStaticData& reward = event->GetReward(request.TargetDayNumber);
    // The status reference stays in use after the grant, so granting must not add rows to the
    // player's attendance list.
    AcquiredItemWrapper granted = GrantItemWrapper(context, *reward.AttendanceReward);
    status.AttendancePoint += reward.AttendancePoints;
    // This count is what makes the next day claimable, and what lets a repeating book start over
    // in Attend once it reaches the day count.
    ++status.RewardedCount;
    return {.ResultCode = Code::Success,
            .EventId = request.EventId,
            .TargetDayNumber = request.TargetDayNumber,
            .ResultAttendancePoints = status.AttendancePoint,
            .AcquiredItemWrapper = std::move(granted),
            .AttendanceStatuses = context.Player().AttendanceStatuses,
            .UpdatedAchievements = context.TakeAchievements()};
}

// Pays every point reward that the points have reached and that is not paid yet.
GetAttendancePointRewardResponse GetAttendancePointReward(OperationContext& context,
                                                          const GetAttendancePointRewardRequest& request) {
    using Code = GetAttendancePointRewardResultCode;
    const AttendanceEventStaticData* event = EventInProgress(request.EventId, context.Now);
    if (!event)
        return {.ResultCode = Code::InvalidEventId, .EventId = request.EventId};
    AttendanceStatus& status = StatusOf(context.Player(), request.EventId);
    // The result is a number of rewards, not of points: how many entries of PointRewards the
    // player's points have reached, counted from the start of the list.
    const int reached = event->CalculatePointRewardAmount(status.AttendancePoint);
    if (reached <= status.AttendancePointRewardedCount)
        return {.ResultCode = Code::NoRewardAvailable, .EventId = request.EventId};
    std::vector<const ItemWrapperStaticData*> bundles;
    // The paid count doubles as the index of the first unpaid reward. With 1 paid and 3 reached,
    // indexes 1 and 2 are paid, which are the second and third rewards. This relies on the order
    // of PointRewards staying the same while players hold counts into it.
    for (int index = status.AttendancePointRewardedCount; index < reached; ++index)
        bundles.push_back(event->PointRewards.at(index).AttendancePointReward);
    AcquiredItemWrapper granted = GrantItemWrappers(context, bundles);
    // Set to the count reached rather than raised by one, since a single claim can pay several
    // rewards. Asking again without new points then finds nothing above it and is refused.
    status.AttendancePointRewardedCount = reached;
    return {.ResultCode = Code::Success,
            .EventId = request.EventId,
            .AcquiredItemWrapper = std::move(granted),
            .AttendanceStatuses = context.Player().AttendanceStatuses,
            .UpdatedAchievements = context.TakeAchievements()};
}

// Null covers both an unknown roulette and one that is not running at the given time, so callers
// that want to tell a bad id apart test it beforehand.
const EventRouletteStaticData* RouletteInProgress(EventRouletteId id, DateTime now) {
    const EventRouletteStaticData* roulette = StaticDataRepository::Instance().EventRoulettes().FindEventRoulette(id);
    return roulette && roulette->IsInProgress(now) ? roulette : nullptr;
}

SpinEventRouletteResponse SpinEventRoulette(OperationContext& context, const SpinEventRouletteRequest& request) {
    using Code = SpinEventRouletteResultCode;
    // The id comes from the client and can hold a number that names no roulette. Testing it first
    // keeps that case apart from a known roulette that is not running.
    if (!IsDefined(request.EventRouletteId))
        return {.ResultCode = Code::InvalidEventRouletteId};
    if (!RouletteInProgress(request.EventRouletteId, context.Now))
        return {.ResultCode = Code::NotInProgress};
    // A reference, not a copy: the ticket and the points below are changed in the player's own
    // data. The row is fetched for the current time before its tickets are judged.
    EventRouletteStatusData& status = EventRouletteStatusDataExtension::Get(context.Player().EventRouletteStatusDatas,
                                                                            request.EventRouletteId, context.Now);
    if (status.Tickets < 1)
        return {.ResultCode = Code::NotEnoughTickets};
    // Drawn after every refusal, so a refused spin uses neither a ticket nor a number from the
    // random source.
    const std::int64_t points = StaticDataRepository::Instance().EventRoulettes().GetRandomEventRoulettePoints(
        request.EventRouletteId, context.Random);
    --status.Tickets;
    // Points add up over spins and are not spent by claims; ClaimEventRouletteReward keeps its own
    // mark of how far they have been paid.
    status.TotalPoints += points;
    return {.ResultCode = Code::Success,
            .EventRouletteId = request.EventRouletteId,
            .ResultTickets = status.Tickets,
            .ResultTotalPoints = status.TotalPoints,
            .RewardPoints = points};
}

ClaimEventRouletteRewardResponse ClaimEventRouletteReward(OperationContext& context,
                                                          const ClaimEventRouletteRewardRequest& request) {
    using Code = ClaimEventRouletteRewardResultCode;
    const auto& roulettes = StaticDataRepository::Instance().EventRoulettes();
    const auto* rewards = roulettes.FindEventRouletteRewardsGroup(request.EventRouletteId);
    // A roulette without a group of rewards is answered like an undefined id, and this keeps the
    // loop below from reading through a null pointer.
    if (!IsDefined(request.EventRouletteId) || !rewards)
        return {.ResultCode = Code::InvalidEventRouletteId};
    if (!RouletteInProgress(request.EventRouletteId, context.Now))
        return {.ResultCode = Code::NotInProgress};
    UserGameData& data = context.Player();
    EventRouletteStatusData& status =
        EventRouletteStatusDataExtension::Get(data.EventRouletteStatusDatas, request.EventRouletteId, context.Now);
    std::vector<const ItemWrapperStaticData*> bundles;
    // Starts at the old mark, so a claim with nothing due leaves the mark where it was. Such a
    // claim is not refused: it succeeds with an empty list of bundles.
    std::int64_t paidUpTo = status.LastRewardedPoints;
    // With a mark of 100 and a total of 350, rewards at 100, 200, 300 and 400 pay those at 200 and
    // 300, and the mark becomes 300. The strict lower bound keeps the one at 100 from being paid
    // again. Taking the maximum means the rows need not be sorted by points.
    for (const EventRouletteRewardStaticData& reward : *rewards)
        if (reward.Points > status.LastRewardedPoints && reward.Points <= status.TotalPoints) {
            bundles.push_back(reward.RewardItemWrapper);
            paidUpTo = std::max(paidUpTo, reward.Points);
        }
    AcquiredItemWrapper granted = GrantItemWrappers(context, bundles);
    // The mark is the points of the highest reward paid, not the player's total. In the case of
    // 350 points it is 300, and the client is told the same number.
    status.LastRewardedPoints = paidUpTo;
    // Its client adds the achievements without clearing them first.
    AchievementUpdates updates = std::exchange(context.PendingAchievements, {});
    // The pending updates are moved out of the context, applied to the stored achievements here
    // and then sent. Leaving them pending would let a later step of the operation report them a
    // second time.
    data.Achievement.UpdateAchievements(updates);
    return {.ResultCode = Code::Success,
            .EventRouletteId = request.EventRouletteId,
            .ResultLastRewardedPoints = paidUpTo,
            .AcquiredItemWrapper = std::move(granted),
            .UpdatedAchievements = std::move(updates)};
}

// Clocks more than this far from UTC are no time zone.
constexpr TimeSpan LargestUtcOffset = TimeSpan::FromHours(14);

// Shared by the ordinary start and the test start, which differ in where the server's time comes
// from; hence the separate parameter instead of context.Now.
StartUnlimitedStaminaEventResponse StartUnlimitedStamina(OperationContext& context, LocalizedLogicTime clientNow,
                                                         DateTime now) {
    using Code = StartUnlimitedStaminaEventResultCode;
    // The device's local time minus the server's time, taken as its time zone offset. A server at
    // 12:00 and a device at 21:00 give 9 hours; a device at 07:00 gives minus 5 hours.
    const TimeSpan offset = clientNow.ToDateTimeFormat() - now;
    // Negating the offset tests the other direction, so the limit holds both ahead and behind.
    // Exactly 14 hours passes either way; 15 hours behind is refused. Without the limit a device
    // could set its clock to the days of an event.
    if (offset > LargestUtcOffset || -offset > LargestUtcOffset)
        return {.ResultCode = Code::InvalidClientTimeOffset};
    // The event's period is matched against the device's clock, so it opens and closes at the
    // player's local time.
    if (!StaticDataRepository::Instance().UnlimitedStaminaEvents().FindEventInProgress(clientNow))
        return {.ResultCode = Code::NoEventInProgress};
    UnlimitedStaminaEventStatusData& status = context.Player().UnlimitedStaminaEventStatusData;
    if (!status.CanStart(clientNow, now))
        return {.ResultCode = Code::CanNotStart};
    // Both clocks are recorded for the same start, and CanStart is asked with both. Writing one
    // without the other would leave the pair describing two different moments.
    status.ClientStartAt = clientNow;
    status.StartAt = now;
    return {.ResultCode = Code::Success, .UnlimitedStaminaEventStatusData = status};
}

StartUnlimitedStaminaEventResponse StartUnlimitedStaminaEvent(OperationContext& context,
                                                              const StartUnlimitedStaminaEventRequest& request) {
    return StartUnlimitedStamina(context, request.ClientNow, context.Now);
}

StartUnlimitedStaminaEventResponse TestStartUnlimitedStaminaEvent(
    OperationContext& context, const TEST_StartUnlimitedStaminaEventRequest& request) {
    return StartUnlimitedStamina(context, request.ClientNow, request.TestTime);
}

// What a prize of the daily roulette pays, into the player's data.
void PayRoulettePrize(UserGameData& data, const RouletteRewardStaticData& prize) {
    // A prize may pay several kinds at once; the kinds it does not pay are zeros and change
    // nothing. GetOrAdd creates the entry for supply boxes when the player has none yet, even if
    // this prize adds zero.
    data.PaidGem += prize.PaidGems;
    data.FreeGem += prize.FreeGems;
    data.Gold += prize.Golds;
    data.PackageBoxKeys.GetOrAdd(PackageBoxKey::NormalSupplyBox) += prize.SupplyBoxes;
}

// Once the day's two spins are used, the special wheel goes on sale for a day, at most once a week: a week after the
// last sale ended, or a week into the game for the first.
void OfferSpecialRoulette(const UserGameData& data, DailyRouletteStatusData& status, DateTime now) {
    // Each early return leaves the state as the caller set it, Completed, so the day simply ends
    // without a sale. An empty product id counts as no sale, because DeliverSpecialRoulette could
    // not match a purchase to the wheel.
    const RouletteStaticData* special = StaticDataRepository::Instance().Roulettes().FindRoulette(RouletteId::Special);
    if (!special || special->RouletteRewards.empty() ||
        StaticDataRepository::Instance().GameService().SpecialRoulettePlatformProductId.empty())
        return;
    // MinValue stands for "never offered", and then the wait runs from the account's creation.
    // Otherwise it runs from the end of the last sale, whether or not the wheel was bought.
    const DateTime lastSaleEnd =
        status.EndOfSpecialRouletteAt == DateTime::MinValue() ? data.AccountCreatedAt : status.EndOfSpecialRouletteAt;
    // With a wait of a week and a sale of a day, an offer made on the 10th at noon ends on the
    // 11th at noon, and the next can come from the 18th at noon. Exactly the full wait is enough.
    if (now - lastSaleEnd < GameConstants::SPECIAL_ROULETTE_WAITING_TIME)
        return;
    status.RouletteState = RouletteState::SpecialRouletteForPurchase;
    // The end is stored at the moment of the offer. It limits this sale in DeliverSpecialRoulette
    // and is also the starting point of the next wait.
    status.EndOfSpecialRouletteAt = now + GameConstants::SPECIAL_ROULETTE_SALE_PERIOD;
}

// The free spin of the day, then one for an advert; a special roulette on sale holds the normal one back.
SpinNormalRouletteResponse SpinNormalRoulette(OperationContext& context, const SpinNormalRouletteRequest&) {
    using Code = SpinNormalRouletteResultCode;
    UserGameData& data = context.Player();
    DailyRouletteStatusData& status = data.DailyRouletteStatusData;
    // Must run before the state is read: the refusals below would otherwise judge the state left
    // by the last spin, perhaps on an earlier day.
    status.CheckAndUpdateRouletteState(context.Now);
    if (status.RouletteState == RouletteState::SpecialRouletteForPurchase)
        return {.ResultCode = Code::SpecialRouletteOnSale};
    if (status.RouletteState == RouletteState::Completed)
        return {.ResultCode = Code::AlreadyCompleted};
    // A missing or empty wheel is refused before the state moves on, so the player keeps the spin.
    // It also guarantees that the draw has a row to choose from.
    const RouletteStaticData* roulette = StaticDataRepository::Instance().Roulettes().FindRoulette(RouletteId::Normal);
    if (!roulette || roulette->RouletteRewards.empty())
        return {.ResultCode = Code::InvalidRoulette};
    const RouletteRewardStaticData& prize = roulette->GetRandomRouletteReward(context.Random);
    PayRoulettePrize(data, prize);
    // The day goes from the free spin to the advert's spin and then to Completed. The state must
    // be set to Completed before the special wheel is offered, since OfferSpecialRoulette replaces
    // it when a sale starts; the other order would cancel the sale at once.
    if (status.RouletteState == RouletteState::NormalRouletteForFree) {
        status.RouletteState = RouletteState::NormalRouletteForWatchingAd;
    } else {
        status.RouletteState = RouletteState::Completed;
        OfferSpecialRoulette(data, status, context.Now);
    }
    context.Achieve(AchievementId::SpinRoulette, 1);
    Contribute(context, ContributionPointCategory::SpinRoulette);
    // Built after the prize is paid and the state has moved on, so it shows the new balances and
    // the next spin. The reward fields hold this prize alone, while the result fields hold the
    // player's totals.
    return {.ResultCode = Code::Success,
            .DailyRouletteStatusData = status,
            .RewardGems = prize.GetTotalGemAmount(),
            .RewardGolds = prize.Golds,
            .RewardSupplyBoxes = prize.SupplyBoxes,
            .ResultPaidGems = data.PaidGem,
            .ResultFreeGems = data.FreeGem,
            .ResultGolds = data.Gold,
            .ResultSupplyBoxes = data.PackageBoxKeys.GetOr(PackageBoxKey::NormalSupplyBox),
            .UpdatedAchievements = context.TakeAchievements()};
}

SpinNormalRouletteResponse TestSpinNormalRoulette(OperationContext& context,
                                                  const TEST_SpinNormalRouletteRequest& request) {
    // The exchange puts the test time into Now and the replaced time into ClockNow, so the rest of
    // the operation runs at the test time while the real one is still at hand. This must precede
    // the spin, which reads context.Now for the state and for the sale.
    context.ClockNow = std::exchange(context.Now, request.TestTime);
    return SpinNormalRoulette(context, request);
}

}  // namespace

// One spin of the special wheel, bought in the store while it is on sale; the day's spins are then all used.
std::optional<StoreDelivery> DeliverSpecialRoulette(OperationContext& context, std::string_view platformProductId) {
    using Code = DeliverStorePurchaseResultCode;
    // An empty result means that the product is not this wheel's at all, unlike NotOnSale, which
    // recognises it but refuses to deliver. The test for an empty id keeps an unset product from
    // matching an empty one in the purchase.
    const std::string& productId = StaticDataRepository::Instance().GameService().SpecialRoulettePlatformProductId;
    if (productId.empty() || platformProductId != productId)
        return std::nullopt;
    UserGameData& data = context.Player();
    DailyRouletteStatusData& status = data.DailyRouletteStatusData;
    // Brings the state up to the current time before the sale is checked, as the normal spin does.
    status.CheckAndUpdateRouletteState(context.Now);
    const RouletteStaticData* special = StaticDataRepository::Instance().Roulettes().FindRoulette(RouletteId::Special);
    // The end of the sale is tested as well as the state, and a purchase at the very moment of the
    // end still counts. The wheel is looked up again because static data may offer none, and the
    // draw below needs at least one row.
    if (status.RouletteState != RouletteState::SpecialRouletteForPurchase ||
        context.Now > status.EndOfSpecialRouletteAt || !special || special->RouletteRewards.empty())
        return StoreDelivery{.ResultCode = Code::NotOnSale};
    const RouletteRewardStaticData& prize = special->GetRandomRouletteReward(context.Random);
    PayRoulettePrize(data, prize);
    // Ends the sale, so a second purchase is answered NotOnSale. EndOfSpecialRouletteAt stays, and
    // the wait for the next offer still runs from it.
    status.RouletteState = RouletteState::Completed;
    context.Achieve(AchievementId::SpinRoulette, 1);
    Contribute(context, ContributionPointCategory::SpinRoulette);
    // PayRoulettePrize has already added the prize to the player's data; this repeats it as a list
    // of acquired items for the answer and must not be granted again.
    StoreDelivery delivery;
    delivery.Items.AcquiredPaidGems = prize.PaidGems;
    delivery.Items.AcquiredFreeGems = prize.FreeGems;
    delivery.Items.AcquiredGolds = prize.Golds;
    // An entry is written for a positive number alone, so the answer does not list a box key with
    // a count of zero.
    if (prize.SupplyBoxes > 0)
        delivery.Items.AcquiredPackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, prize.SupplyBoxes);
    return delivery;
}

// Ties each request type to its handler. The test requests have handlers of their own, which
// change the time and then run the same code as the ordinary ones.
void ServeEventOperations(GameServer& server) {
    server.Serve<SpinNormalRouletteRequest>(&SpinNormalRoulette);
    server.Serve<TEST_SpinNormalRouletteRequest>(&TestSpinNormalRoulette);
    server.Serve<CheckAttendanceStatusesRequest>(&CheckAttendanceStatuses);
    server.Serve<TEST_CheckAttendanceStatusesRequest>(&TestCheckAttendanceStatuses);
    server.Serve<GetAttendanceRewardRequest>(&GetAttendanceReward);
    server.Serve<GetAttendancePointRewardRequest>(&GetAttendancePointReward);
    server.Serve<SpinEventRouletteRequest>(&SpinEventRoulette);
    server.Serve<ClaimEventRouletteRewardRequest>(&ClaimEventRouletteReward);
    server.Serve<StartUnlimitedStaminaEventRequest>(&StartUnlimitedStaminaEvent);
    server.Serve<TEST_StartUnlimitedStaminaEventRequest>(&TestStartUnlimitedStaminaEvent);
}

}  // namespace Server
