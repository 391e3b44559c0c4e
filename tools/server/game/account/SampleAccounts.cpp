#include "server/game/account/SampleAccounts.h"

#include "base/Digest.h"
#include "server/game/Secrets.h"
#include "server/game/account/NewAccount.h"
#include "server/game/guild/Guilds.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/game_logic/GuildLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/EvolutionRepositories.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/static_data/localization/NicknameStaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

#include <algorithm>
#include <set>
#include <span>

namespace Server {
namespace {

struct Progress {
    int ClearedChapters = 0;  // of those the data holds
    int AccountLevel = 0;
    std::int64_t Gold = 0;
    std::int64_t Gems = 0;
    Grade HeroGrade = Grade::D;
    int HeroLevel = 0;
    // The leader wears a piece in every slot, all of one grade and level.
    Grade EquipmentGrade = Grade::D;
    int EquipmentLevel = 0;
    // Each hero's kit, of this grade, with effects of this tier; none below grade C.
    DisguiseGrade KitGrade = DisguiseGrade::D;
    DisguiseEffectTier KitTier = DisguiseEffectTier::Low;
    // The special line costs the special DNA that the chapter challenges pay.
    bool SpecialEvolutions = true;
    int Rivals = 0;
};

// Each hero and piece stays within its grade's level cap, as promotions and combining would have brought them.
Progress ProgressOf(SampleAccountStage stage) {
    using enum Grade;
    switch (stage) {
        case SampleAccountStage::MidGame:
            return {.ClearedChapters = 4,
                    .AccountLevel = 8,
                    .Gold = 25000,
                    .Gems = 1800,
                    .HeroGrade = C,
                    .HeroLevel = 12,
                    .EquipmentGrade = D,
                    .EquipmentLevel = 8,
                    .SpecialEvolutions = false,
                    .Rivals = 3};
        // Through the first seven chapters, for the last of the first twelve eras' chapters.
        case SampleAccountStage::RisingGame:
            return {.ClearedChapters = 8,
                    .AccountLevel = 16,
                    .Gold = 120000,
                    .Gems = 5000,
                    .HeroGrade = B,
                    .HeroLevel = 25,
                    .EquipmentGrade = C,
                    .EquipmentLevel = 18,
                    .KitGrade = DisguiseGrade::C,
                    .KitTier = DisguiseEffectTier::Low,
                    .Rivals = 4};
        case SampleAccountStage::LateGame:
            return {.ClearedChapters = 11,
                    .AccountLevel = 25,
                    .Gold = 400000,
                    .Gems = 12000,
                    .HeroGrade = A,
                    .HeroLevel = 40,
                    .EquipmentGrade = B,
                    .EquipmentLevel = 30,
                    .KitGrade = DisguiseGrade::C,
                    .KitTier = DisguiseEffectTier::Medium,
                    .Rivals = 6};
        // Past the eras of the first twelve chapters, at the level that the world war's chapters ask for.
        case SampleAccountStage::EndGame:
            return {.ClearedChapters = 13,
                    .AccountLevel = 40,
                    .Gold = 1500000,
                    .Gems = 30000,
                    .HeroGrade = S,
                    .HeroLevel = 75,
                    .EquipmentGrade = A1,
                    .EquipmentLevel = 60,
                    .KitGrade = DisguiseGrade::B,
                    .KitTier = DisguiseEffectTier::Medium,
                    .Rivals = 6};
        // Halfway to the earth guardians' base, at the level of its last chapters.
        case SampleAccountStage::SeasonedGame:
            return {.ClearedChapters = 26,
                    .AccountLevel = 45,
                    .Gold = 2200000,
                    .Gems = 38000,
                    .HeroGrade = S1,
                    .HeroLevel = 85,
                    .EquipmentGrade = S,
                    .EquipmentLevel = 80,
                    .KitGrade = DisguiseGrade::B,
                    .KitTier = DisguiseEffectTier::High,
                    .Rivals = 6};
        // Through the earth guardians' base, at the level of the mixed era, its account halfway from the seasoned
        // one's to the last level, with the evolutions learnt on the way.
        case SampleAccountStage::MixedGame:
            return {.ClearedChapters = 40,
                    .AccountLevel = 55,
                    .Gold = 3000000,
                    .Gems = 45000,
                    .HeroGrade = S2,
                    .HeroLevel = 100,
                    .EquipmentGrade = S2,
                    .EquipmentLevel = 100,
                    .KitGrade = DisguiseGrade::A,
                    .KitTier = DisguiseEffectTier::High,
                    .Rivals = 6};
        // Through the first mixed-era chapters, at the level of the hard era.
        case SampleAccountStage::HardGame:
            return {.ClearedChapters = 43,
                    .AccountLevel = 60,
                    .Gold = 5000000,
                    .Gems = 60000,
                    .HeroGrade = S3,
                    .HeroLevel = 105,
                    .EquipmentGrade = S2,
                    .EquipmentLevel = 95,
                    .KitGrade = DisguiseGrade::A,
                    .KitTier = DisguiseEffectTier::High,
                    .Rivals = 6};
        // Through the hard era's last chapter, for the mixed era's second series, at the last account level, the
        // heroes promoted to the last grade at the cap of the one before it and their pieces at that cap.
        case SampleAccountStage::VeteranGame:
            return {.ClearedChapters = 54,
                    .AccountLevel = 60,
                    .Gold = 8000000,
                    .Gems = 75000,
                    .HeroGrade = SS,
                    .HeroLevel = 110,
                    .EquipmentGrade = S3,
                    .EquipmentLevel = 110,
                    .KitGrade = DisguiseGrade::A,
                    .KitTier = DisguiseEffectTier::High,
                    .Rivals = 6};
        // Through chapter 65, one short of the mixed era's last, at the level of the earth guardians' second base,
        // every hero and piece at its cap.
        case SampleAccountStage::MasterGame:
            return {.ClearedChapters = 66,
                    .AccountLevel = 60,
                    .Gold = 12000000,
                    .Gems = 90000,
                    .HeroGrade = SS,
                    .HeroLevel = 150,
                    .EquipmentGrade = SS,
                    .EquipmentLevel = 150,
                    .KitGrade = DisguiseGrade::A,
                    .KitTier = DisguiseEffectTier::High,
                    .Rivals = 6};
    }
    throw ArgumentException(Format("There is no sample account stage {0}.", stage));
}

// The first piece of each slot that the grade can be had in.
std::vector<EquipmentData> EquipmentsOf(const Progress& progress, double share, DateTime now) {
    const auto& equipments = StaticDataRepository::Instance().Equipments();
    const int level = std::max(1, static_cast<int>(progress.EquipmentLevel * share));
    std::vector<EquipmentData> worn;
    for (const EquipmentId id :
         {EquipmentId::PredatorArmor, EquipmentId::PredatorGloves, EquipmentId::PredatorShoes,
          EquipmentId::PredatorNecklace, EquipmentId::PredatorRing, EquipmentId::LaserDroneWatch}) {
        equipments.RequireAcquirableGrade(id, progress.EquipmentGrade);
        worn.push_back({.InstanceId = EquipmentInstanceId::CreateNew(),
                        .EquipmentId = id,
                        .Grade = progress.EquipmentGrade,
                        .Level = level,
                        .CreateAt = now});
    }
    return worn;
}

// The last evolution of each line that the account's level has learnt; the lines are learnt in order.
EvolutionData EvolutionOf(const Progress& progress, int accountLevel) {
    const StaticDataRepository& data = StaticDataRepository::Instance();
    EvolutionData learnt;
    for (const auto& [id, row] : data.BasicEvolutions().BasicEvolutionStaticDatas())
        if (row.learnLevel <= accountLevel)
            learnt.HighestBasicEvolutionID = std::max(learnt.HighestBasicEvolutionID, id);
    if (progress.SpecialEvolutions)
        for (const auto& [id, row] : data.SpecialEvolutions().SpecialEvolutionStaticDatas())
            if (row.learnLevel <= accountLevel)
                learnt.HighestSpecialEvolutionID = std::max(learnt.HighestSpecialEvolutionID, id);
    return learnt;
}

// Every hero's first kit that is not a default one, at the progress's grade, each slot that the grade opens holding
// the effect its pool draws most often.
DisguiseKitMap KitsOf(const Progress& progress) {
    DisguiseKitMap kits;
    if (progress.KitGrade < DisguiseGrade::C)
        return kits;
    const DisguiseStaticDataRepository& disguises = StaticDataRepository::Instance().Disguises();
    for (const auto& [id, row] : disguises.DisguiseKits()) {
        if (row.IsDefault || std::ranges::any_of(kits, [&](const auto& owned) {
                return disguises.GetDisguiseKit(owned.first).TargetHero == row.TargetHero;
            }))
            continue;
        DisguiseKitData kit{.Id = id, .Grade = progress.KitGrade};
        if (const DisguiseEffectPoolStaticData* pool = disguises.FindDisguiseEffectPool(id))
            for (const DisguiseGrade slot : GameConstants::DISGUISE_GRADES_WITH_EFFECT) {
                const auto* effects = slot <= progress.KitGrade ? pool->DisguiseEffectPools.Find(slot) : nullptr;
                if (!effects || effects->empty())
                    continue;
                const auto heaviest =
                    std::ranges::max_element(*effects, {}, &DisguiseEffectPoolStaticData::WeightedEffect::second);
                kit.DisguiseEffectSlots.Add(slot, DisguiseEffectData(heaviest->first, progress.KitTier));
            }
        kits.Add(id, kit);
    }
    return kits;
}

int HighestChapter() {
    int highest = -1;
    for (const auto& [number, chapter] : StaticDataRepository::Instance().Chapters().ImplementedChapters())
        highest = std::max(highest, number);
    return highest;
}

int ClearedHighestChapterOf(const Progress& progress, double share) {
    return std::min(HighestChapter(), static_cast<int>(progress.ClearedChapters * share + 0.5) - 1);
}

// An account this far in has tried its next chapter too: it lasted a quarter of the run, short of the chapter's first
// survival reward, so that the record it shows opens nothing that it has not earned.
std::int64_t BestTimeInNextChapter(int clearedHighestChapter) {
    const StaticDataRepository& data = StaticDataRepository::Instance();
    const ChapterStaticData* next = data.Chapters().FindChapter(clearedHighestChapter + 1);
    if (!next || !next->StageStaticData)
        return 0;
    float seconds = next->StageStaticData->TotalStageTimeSec / 4;
    for (const ConquestRewardStaticData* reward :
         data.ConquestReward().FindChapterConquestRewardData(next->ChapterNumber))
        seconds = std::min(seconds, reward->GetConditionClearTime() - 1);
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(seconds));
}

int HeroLevelOf(const Progress& progress, double share) {
    return std::max(1, static_cast<int>(progress.HeroLevel * share));
}

// Every hero of the data, the first one leading and wearing the pieces, the next three following it, each in a set of
// pieces like the leader's; each hero wears its kit.
void GiveHeroes(UserGameData& data, const Progress& progress, double share, DateTime now) {
    const StaticDataRepository& staticData = StaticDataRepository::Instance();
    data.Heroes = {};
    data.SubHeroTemplates.clear();
    data.Equipments = {};
    const auto wear = [&](const std::vector<EquipmentData>& pieces) {
        EquipmentSlotMap slots;
        for (const EquipmentData& piece : pieces) {
            data.Equipments.Add(piece.InstanceId, piece);
            slots.Add(staticData.Equipments().Get(piece.EquipmentId).Slot, piece.InstanceId);
        }
        return slots;
    };
    for (const auto& [type, hero] : staticData.Heroes().HeroStaticDatas()) {
        const HeroData owned{.InstanceId = HeroInstanceId::CreateNew(),
                             .HeroType = type,
                             .Grade = progress.HeroGrade,
                             .Level = HeroLevelOf(progress, share),
                             .CreatedAt = now};
        data.Heroes.Add(owned.InstanceId, owned);
        if (data.Heroes.Count() == 1) {
            data.SelectedHero = owned.InstanceId;
            data.EquipmentSlots = wear(EquipmentsOf(progress, share, now));
        } else if (data.SubHeroTemplates.size() < 3) {
            data.SubHeroTemplates.push_back(
                {.SelectedHero = owned.InstanceId, .EquipmentSlots = wear(EquipmentsOf(progress, share, now))});
        }
    }
    data.DisguiseKits = KitsOf(progress);
    data.SelectedDisguiseKits = {};
    for (const auto& [id, kit] : data.DisguiseKits)
        data.SelectedDisguiseKits.Set(staticData.Disguises().GetDisguiseKit(id).TargetHero, id);
}

std::int64_t MakeAccount(OperationContext& context, const std::string& name, const std::string& secret,
                         const Progress& progress, double share) {
    const std::string salt = NewSalt();
    const std::int64_t id =
        context.Database.InsertAccount(name, salt, StretchSecret(secret, salt, context.Settings.SecretRounds));
    UserGameData data = MakeNewAccountData(context, id, LanguageType::English);
    data.ClearedHighestChapter = ClearedHighestChapterOf(progress, share);
    data.HighestStageTimeInSeconds = BestTimeInNextChapter(data.ClearedHighestChapter);
    data.AccountLevel = std::max(1, static_cast<int>(progress.AccountLevel * share));
    data.Gold = static_cast<std::int64_t>(progress.Gold * share);
    data.FreeGem = static_cast<std::int64_t>(progress.Gems * share);
    const EvolutionData evolution = EvolutionOf(progress, data.AccountLevel);
    data.HighestBasicEvolutionID = evolution.HighestBasicEvolutionID;
    data.HighestSpecialEvolutionID = evolution.HighestSpecialEvolutionID;
    GiveHeroes(data, progress, share, context.Now);
    // An account this far in has long followed the mission guide to its end.
    const auto& missions = StaticDataRepository::Instance().Missions();
    while (const auto guided = missions.FindMissionToGuide(data.CurrentMissionGuideOrder)) {
        data.MissionStatusData.CompletedLifetimeMissions.insert(*guided);
        ++data.CurrentMissionGuideOrder;
    }
    context.Database.SaveAccountData(id, data.ToJson().Dump());
    return id;
}

// A guild name is at most 16 units of letters and digits and unique on the server: the first of the names that is
// still free, then the same names with a number, as a player would pick one.
constexpr std::string_view HomeGuildNames[] = {"Lanternbearers", "IronOwls",    "EmberFoxes",  "SilverWake",
                                               "Starfallers",    "NightHarbor", "CopperCrows", "DawnRiders"};
constexpr std::string_view RivalGuildNames[] = {"ThornCrown", "VoidHounds", "AshenPact",  "FrostFangs",
                                                "RedComets",  "GloomTide",  "StormMarch", "BlackReef"};

void FoundGuild(OperationContext& context, std::span<const std::string_view> names,
                const std::vector<std::int64_t>& members, std::int64_t reputation) {
    KeptGuild guild{.Notice = "Sample guild", .ReputationPoint = reputation, .CreatedAt = context.Now};
    for (const std::int64_t member : members)
        guild.Members.push_back({.AccountId = member,
                                 .Role = guild.Members.empty() ? GuildMemberRole::Leader : GuildMemberRole::Member,
                                 .JoinedAt = context.Now});
    std::optional<std::int64_t> id;
    for (int round = 1; !id && round < 100; ++round)
        for (std::size_t i = 0; !id && i < names.size(); ++i) {
            guild.Name = round == 1 ? std::string(names[i]) : Format("{0}{1}", names[i], round);
            if (Shared::GuildLogic::IsValidGuildName(guild.Name))
                id = context.Database.InsertGuild(guild.Name, ToJsonText(guild));
        }
    if (!id)
        throw InvalidOperationException("No sample guild name is free.");
    guild.Id = *id;
    SaveGuild(context, guild);
    for (const std::int64_t member : members) {
        UserGameData data = UserGameData::FromJson(JsonValue::Parse(*context.Database.LoadAccountData(member)));
        data.GuildId = guild.Id;
        context.Database.SaveAccountData(member, data.ToJson().Dump());
    }
}

// The account and its companions are told apart in their guilds and rankings: a companion whose drawn nickname one of
// them bears already takes the table's first name that none of them bears. The table holds more names than a circle
// has people.
void GiveTheCircleTheirOwnNicknames(OperationContext& context, const std::vector<std::int64_t>& circle) {
    const std::vector<std::string> names = Localizer::Instance().Nicknames().Names(LanguageType::English);
    std::set<std::string> taken;
    for (const std::int64_t member : circle) {
        UserGameData data = UserGameData::FromJson(JsonValue::Parse(*context.Database.LoadAccountData(member)));
        if (taken.insert(Shared::AccountLogic::TrimNickname(data.Nickname)).second)
            continue;
        const auto free = std::ranges::find_if(names, [&](const std::string& name) { return !taken.contains(name); });
        if (free == names.end())
            continue;
        taken.insert(*free);
        data.Nickname = NicknameStaticDataRepository::Generate(*free, member);
        context.Database.SaveAccountData(member, data.ToJson().Dump());
    }
}

constexpr SampleAccountStage Stages[] = {
    SampleAccountStage::MidGame,  SampleAccountStage::RisingGame,   SampleAccountStage::LateGame,
    SampleAccountStage::EndGame,  SampleAccountStage::SeasonedGame, SampleAccountStage::MixedGame,
    SampleAccountStage::HardGame, SampleAccountStage::VeteranGame,  SampleAccountStage::MasterGame};

int Between(int from, int to, double t) {
    return std::max(1, static_cast<int>(from + (to - from) * t + 0.5));
}

}  // namespace

void GrowAsFarAsChapter(UserGameData& data, int clearedHighestChapter, int levelsBehind, DateTime now) {
    // The sample accounts are the way marks: a player between two of them has grown from the one towards the
    // other. The last of them stands at the last chapter the data holds, so that the players past the one before it
    // still grow apart.
    Progress from{.AccountLevel = 1, .HeroLevel = 1, .EquipmentLevel = 1};
    int fromChapter = -1;
    Progress to;
    int toChapter = 0;
    for (const SampleAccountStage stage : Stages) {
        to = ProgressOf(stage);
        toChapter = stage == Stages[std::size(Stages) - 1]
                        ? std::max(HighestChapter(), ClearedHighestChapterOf(to, 1.0))
                        : ClearedHighestChapterOf(to, 1.0);
        if (clearedHighestChapter <= toChapter)
            break;
        from = to;
        fromChapter = toChapter;
    }
    const double t =
        std::clamp(static_cast<double>(clearedHighestChapter - fromChapter) / (toChapter - fromChapter), 0.0, 1.0);
    Progress grown = to;
    grown.AccountLevel = Between(from.AccountLevel, to.AccountLevel, t);
    grown.HeroLevel = std::max(1, Between(from.HeroLevel, to.HeroLevel, t) - levelsBehind);
    grown.EquipmentLevel = Between(from.EquipmentLevel, to.EquipmentLevel, t);
    data.AccountLevel = grown.AccountLevel;
    const EvolutionData evolution = EvolutionOf(grown, grown.AccountLevel);
    data.HighestBasicEvolutionID = evolution.HighestBasicEvolutionID;
    data.HighestSpecialEvolutionID = evolution.HighestSpecialEvolutionID;
    GiveHeroes(data, grown, 1.0, now);
}

std::optional<SampleAccountStage> SampleAccountStageNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, SampleAccountStage> Names[] = {
        {"mid", SampleAccountStage::MidGame},           {"rising", SampleAccountStage::RisingGame},
        {"late", SampleAccountStage::LateGame},         {"end", SampleAccountStage::EndGame},
        {"seasoned", SampleAccountStage::SeasonedGame}, {"mixed", SampleAccountStage::MixedGame},
        {"hard", SampleAccountStage::HardGame},         {"veteran", SampleAccountStage::VeteranGame},
        {"master", SampleAccountStage::MasterGame}};
    for (const auto& [candidate, stage] : Names)
        if (candidate == name)
            return stage;
    return std::nullopt;
}

SampleAccountProgress ProgressOfSampleAccount(SampleAccountStage stage) {
    const Progress progress = ProgressOf(stage);
    return {.ClearedHighestChapter = ClearedHighestChapterOf(progress, 1.0),
            .HeroGrade = progress.HeroGrade,
            .HeroLevel = HeroLevelOf(progress, 1.0),
            .Equipments = EquipmentsOf(progress, 1.0, DateTime{}),
            .Evolution = EvolutionOf(progress, progress.AccountLevel),
            .DisguiseKits = KitsOf(progress)};
}

SampleAccount MakeSampleAccount(GameServer& server, SampleAccountStage stage, const std::string& accountName,
                                const std::string& accountSecret) {
    if (!server.Settings().DevelopmentMode)
        throw InvalidOperationException("Sample accounts are made by development servers only.");
    SampleAccount made{.AccountName = accountName};
    server.WithTransaction([&](OperationContext& context) {
        const Progress progress = ProgressOf(stage);
        made.AccountId = MakeAccount(context, accountName, accountSecret, progress, 1.0);
        std::vector<std::int64_t> circle{made.AccountId};
        std::vector<std::int64_t> ours{made.AccountId};
        std::vector<std::int64_t> theirs;
        for (int rival = 0; rival < progress.Rivals; ++rival) {
            const double share = 0.6 + 0.15 * rival;
            const std::string name = Format("{0}-rival-{1}", accountName, rival + 1);
            const std::int64_t id = MakeAccount(context, name, ToHex(SecureRandomBytes(16)), progress, share);
            circle.push_back(id);
            (rival % 2 == 0 ? ours : theirs).push_back(id);
        }
        GiveTheCircleTheirOwnNicknames(context, circle);
        FoundGuild(context, HomeGuildNames, ours, 1000L * progress.Rivals);
        if (!theirs.empty())
            FoundGuild(context, RivalGuildNames, theirs, 1500L * progress.Rivals);
    });
    return made;
}

}  // namespace Server
