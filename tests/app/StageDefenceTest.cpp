// The defence mode: its support boxes, the choices that ask which hero, and the guards' builds.
#include "app/StageModesFixture.h"
#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/heroes/PCAIController.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"

namespace Vexel {
namespace {

// Taps the first of three offered bonuses and follows it to the defended rocket's maximum health.
// The run has to stand still while the choice is open and go on once it is made.
TEST_F(StageModesTest, ADefenceSupportBoxOffersThreeBonusesAndTheOneTakenActsOnTheRocket) {
    // Modes() lists chapter, challenge, raid, defence and dungeon in that order, so index 3 is the
    // defence. The check below stops the test if that order changes.
    const Mode defence = Modes()[3];
    ASSERT_EQ(defence.Setup.Type, StageType::Defence);
    StartRun(defence);
    // A failed ASSERT inside StartRun returns only from StartRun, so the test has to stop itself
    // here before it touches a stage that may not exist.
    ASSERT_FALSE(HasFatalFailure());
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    Character& rocket = DefendedRocket(*Scene()->CurrentStage());
    const float maxHP = rocket.MaxHP();
    // Cards follow the order of this list, so _skillCard0 is the rocket's health bonus that is
    // tapped below.
    root.OpenOneOffEffectChoice(
        *Hero(), {OneOffEffectId::IncreaseRocketMaxHp, OneOffEffectId::OneOffMagnet, OneOffEffectId::RecoverRocketHp});
    ASSERT_NE(root.OpenSkillSelector(), nullptr);
    // Game time is stopped, but frames still run, which is how the cards can appear in the wait
    // below.
    EXPECT_EQ(GameTime::Scale(), 0);
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_skillCard2") != nullptr; }, 2));
    // Bonuses, not skills: no level banner, held skills, refresh or bans.
    for (const char* absent : {"_skillRefreshButton", "_levelupText", "_acquiredSkillGroup", "_banSkillGroup"})
        EXPECT_EQ(UIProbe::Find(absent), nullptr) << absent;
    const std::string shown = UIProbe::TextOf(*root.OpenSkillSelector());
    EXPECT_NE(shown.find(Localize("UI_ONE_OFF_EFFECT_INCREASE_ROCKET_MAX_HP_NAME")), std::string::npos) << shown;
    if (const char* pictures = std::getenv("VEXEL_PICTURES")) {
        // The condition never holds, so this just lets half a second of frames pass before the
        // picture is taken.
        RunUntil([] { return false; }, 0.5f);
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "DefenceSupportBonuses.png");
    }
    UIProbe::Tap("_skillCard0");
    ASSERT_TRUE(RunUntil([&] { return root.OpenSkillSelector() == nullptr; }, 2));
    // Percentages add up: the bonus adds a tenth of the rocket's base to what the guild's ranking may already give.
    EXPECT_FLOAT_EQ(rocket.MaxHP(), maxHP + rocket.Stats().MaxHP.BaseValue() * 0.1f);
    EXPECT_GT(GameTime::Scale(), 0);
}

// A star-core box in a defence first asks for a hero, and its own popup opens only after the pick.
// The cards of allies still on their way are checked before the leader's card is tapped.
TEST_F(StageModesTest, ADefenceStarCoreBonusGoesToTheHeroPickedOnACardAndAlliesYetToArriveCannotBePicked) {
    const Mode defence = Modes()[3];
    StartRun(defence);
    ASSERT_FALSE(HasFatalFailure());
    Stage& stage = *Scene()->CurrentStage();
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    // This only queues the reward; the selector opens in a later frame, hence the wait.
    stage.EnqueueSkillBoxReward(*Hero(), 3, true);
    ASSERT_TRUE(RunUntil([&] { return root.OpenCharacterSelector() != nullptr; }, 2)) << UIProbe::DumpTree();
    EXPECT_EQ(GameTime::Scale(), 0);
    EXPECT_EQ(root.OpenSkillBoxPopup(), nullptr);
    const CharacterSelectorPopup& popup = *root.OpenCharacterSelector();
    EXPECT_NE(UIProbe::TextOf(popup).find(Localize("UI_STAR_CORE_BONUS")), std::string::npos);
    EXPECT_NE(UIProbe::TextOf(popup).find("⭐"), std::string::npos) << "the star-core sticker group";
    // Allies that arrive later in the run wait dimmed with the seconds to go; the cards past the party are hidden.
    for (std::size_t i = 0; i < popup.Buttons().size(); ++i) {
        const CharacterSelectorButton& card = *popup.Buttons()[i];
        if (i >= stage.PlayerCharacters().size()) {
            EXPECT_FALSE(card.IsActive()) << i;
            continue;
        }
        const PlayerCharacter& ally = *stage.PlayerCharacters()[i];
        // The leader and allies already in the arena show no countdown.
        if (!ally.IsAIPC() || ally.GetEntryStatus() == EntryStatus::Entered)
            continue;
        EXPECT_TRUE(card.IsDimmed()) << i;
        EXPECT_FALSE(card.Interactable()) << i;
        // The cast drops the fraction: an arrival at 60 with the run at 12.4 leaves 47.6 and shows
        // 47. An ally overdue by a second or more would give a negative number, which the max
        // below turns into 0.
        const int seconds = static_cast<int>(ally.ArriveInDefenceSectorAt() - stage.StageRunningTime());
        EXPECT_EQ(card.ArrivalTimeDescriptionText().Text(), Localize("UI_CALLABLE_CONDITION", std::max(0, seconds)));
    }
    EXPECT_FALSE(popup.Buttons()[0]->IsDimmed());
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_characterSelectorButton0") != nullptr; }, 2));
    if (const char* pictures = std::getenv("VEXEL_PICTURES")) {
        RunUntil([] { return false; }, 0.5f);
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "DefenceCharacterSelector.png");
    }
    UIProbe::Tap("_characterSelectorButton0");
    ASSERT_TRUE(RunUntil([&] { return root.OpenSkillBoxPopup() != nullptr; }, 2)) << UIProbe::DumpTree();
    EXPECT_EQ(root.OpenCharacterSelector(), nullptr);
}

TEST_F(StageModesTest, ADefenceLevelUpAsksWhichHeroLearnsUnderTheLeadersTitleSticker) {
    const Mode defence = Modes()[3];
    StartRun(defence);
    ASSERT_FALSE(HasFatalFailure());
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    bool chosen = false;
    // Opens the choice directly instead of earning a level. The callback runs only once a card is
    // picked, so `chosen` shows that the tap got through.
    root.ChooseCharacter(CharacterChoice::LevelUp, *Hero(), [&](PlayerCharacter&) { chosen = true; });
    ASSERT_NE(root.OpenCharacterSelector(), nullptr) << UIProbe::DumpTree();
    EXPECT_NE(UIProbe::TextOf(*root.OpenCharacterSelector()).find(Localize("UI_SKILLSELECTOR_TITLE")),
              std::string::npos);
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_characterSelectorButton0") != nullptr; }, 2));
    EXPECT_NE(UIProbe::Find("_titleSticker"), nullptr);
    UIProbe::Tap("_characterSelectorButton0");
    EXPECT_TRUE(RunUntil([&] { return chosen; }, 2));
    // The popup comes back for a skill box with that occasion's sticker group alone.
    ASSERT_TRUE(RunUntil([&] { return root.OpenCharacterSelector() == nullptr; }, 2));
    root.ChooseCharacter(CharacterChoice::SkillBox, *Hero(), [](PlayerCharacter&) {});
    ASSERT_NE(root.OpenCharacterSelector(), nullptr);
    EXPECT_EQ(UIProbe::Find("_titleSticker"), nullptr) << UIProbe::DumpTree();
}

// The choice that an ally's first revival brings wears that ally's title sticker, not the leader's.
TEST_F(StageModesTest, ADefenceAllysRevivalChoiceWearsTheAllysTitleSticker) {
    const Mode defence = Modes()[3];
    StartRun(defence);
    ASSERT_FALSE(HasFatalFailure());
    Stage& stage = *Scene()->CurrentStage();
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    // The ally must differ from the leader, as the sticker is looked up by hero type: Zavod, or
    // Direraz when the leader is Zavod.
    const HeroType allyType = Hero()->StaticData().HeroType == HeroType::Zavod ? HeroType::Direraz : HeroType::Zavod;
    // The ally is created on the spot with a fresh instance id, so the test need not wait for one
    // to arrive.
    const PlayerCharacter& ally = stage.CreateAIPC(
        PCAIType::FollowLeader,
        {.StaticData = &stage.Data().Heroes().Get(allyType),
         .HeroData = {.InstanceId = Shared::HeroInstanceId::CreateNew(), .HeroType = allyType, .Level = 1},
         .DisguiseKitId = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(allyType),
         .SkillCounts = std::pair{-1, -1}},
        false, Hero()->Pos(), DefenceSector::None, 0);
    const auto stickerOf = [&](const PlayerCharacter& hero) {
        return ResourcePool::Instance().LoadResource<Sprite>(
            stage.Data().CharacterImagePaths().Get(hero.StaticData().HeroType).SkillSelectorTitleStickerGroupPath);
    };
    // If both heroes had the same sticker, the comparison at the end would pass even with the
    // leader's.
    ASSERT_NE(stickerOf(ally), stickerOf(*Hero()));
    root.ChooseCharacter(CharacterChoice::SkillAfterFirstRevival, ally, [](PlayerCharacter&) {});
    ASSERT_NE(root.OpenCharacterSelector(), nullptr);
    // The cast gives null both when the sticker is missing and when it is not an image, so one
    // check covers both.
    const auto* sticker = dynamic_cast<const Image*>(UIProbe::Find("_titleSticker"));
    ASSERT_NE(sticker, nullptr) << UIProbe::DumpTree();
    EXPECT_EQ(sticker->GetSprite(), stickerOf(ally));
    if (const char* pictures = std::getenv("VEXEL_PICTURES")) {
        RunUntil([] { return false; }, 0.5f);
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "DefenceAllyRevivalChoice.png");
    }
}

// The sub heroes deployed in a defence guard the top, left and right sectors with their own kits and pieces, and with
// what the account adds to every hero, as the leader does.
TEST_F(StageModesTest, TheDefenceGuardsFightWithTheirOwnBuildAndWhatTheAccountAddsToEveryHero) {
    // Prepares three sub heroes in the client's copy of the account, starts a defence with them as
    // sector heroes, and compares each guard's loadout with what was prepared and with the
    // leader's.
    const auto& staticData = Shared::StaticDataRepository::Instance();
    Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    const HeroType leaderType = data.GetSelectedHeroData()->HeroType;
    // Three other heroes, each in a kit of its own with affinity rows, at the highest level they ask.
    std::vector<Shared::HeroData> sectorHeroes;
    std::vector<std::size_t> affinityRowCounts;
    for (const Shared::DisguiseKitId kit : EnumValues<Shared::DisguiseKitId>()) {
        const auto* rows = staticData.Affinities().FindAffinityEffects(kit);
        // Kits without affinity rows are passed over, and once three heroes are found the rest of
        // the loop does nothing.
        if (!rows || sectorHeroes.size() == 3)
            continue;
        const HeroType type = staticData.Disguises().GetDisguiseKit(kit).TargetHero;
        // A hero may own several kits with rows; the first one met is used, so the three guards
        // are three different heroes.
        if (type == leaderType ||
            std::ranges::any_of(sectorHeroes, [&](const Shared::HeroData& hero) { return hero.HeroType == type; }))
            continue;
        const Shared::HeroData hero{.InstanceId = Shared::HeroInstanceId::CreateNew(), .HeroType = type, .Level = 20};
        data.Heroes.Set(hero.InstanceId, hero);
        data.SubHeroTemplates.push_back({.SelectedHero = hero.InstanceId});
        // A kit the account already owns keeps its record, and only its affinity level is changed.
        if (!data.DisguiseKits.Contains(kit))
            data.DisguiseKits.Set(kit, {.Id = kit});
        // The last row's level is taken as the highest, so every row is in force. Rows asking for
        // levels 1, 3 and 5 would set level 5 and count as three effects.
        data.DisguiseKits.Find(kit)->AffinityLevel = rows->back().AffinityLevel;
        data.SelectedDisguiseKits.Set(type, kit);
        sectorHeroes.push_back(hero);
        // Kept in step with sectorHeroes, so the same index gives a guard and its number of rows.
        affinityRowCounts.push_back(rows->size());
    }
    ASSERT_EQ(sectorHeroes.size(), 3u);
    // The top guard wears a piece of its own.
    Shared::EquipmentData piece = data.EquipmentInventory().GetEquippedEquipments().begin()->second;
    piece.InstanceId = Shared::EquipmentInstanceId::CreateNew();
    data.Equipments.Set(piece.InstanceId, piece);
    const auto slot = data.EquipmentInventory().GetEquippedEquipments().begin()->first;
    // Looked up by hero id, since the account may hold templates from before the loop.
    std::ranges::find(data.SubHeroTemplates, sectorHeroes[0].InstanceId, &Shared::HeroTemplate::SelectedHero)
        ->EquipmentSlots.Set(slot, piece.InstanceId);

    const Mode defence = Modes()[3];
    // StartRun cannot be used here, because its setup carries no sector heroes. The run is entered
    // and the scene changed by hand.
    ASSERT_EQ(defence.Enter(), 0);
    auto setup = std::make_shared<StageSceneInitialData>();
    setup->Type = StageType::Defence;
    setup->ModeNumber = defence.Setup.ModeNumber;
    // The order decides the posts: the first hero guards the top, the second the left and the
    // third the right.
    setup->SectorHeroes = sectorHeroes;
    EngineGlobal::Scenes().ChangeTo(SceneType::Stage, setup, "테스트");
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); })) << UIProbe::DumpTree();
    Stage& stage = *Scene()->CurrentStage();
    const HeroLoadout& leader = Hero()->Loadout();
    // The leader and three guards, who are in the list from the start even though they arrive
    // later.
    ASSERT_EQ(stage.PlayerCharacters().size(), 4u);
    const DefenceSector sectors[] = {DefenceSector::Top, DefenceSector::Left, DefenceSector::Right};
    const auto& row = *staticData.Defences().FindDefence(setup->ModeNumber);
    const float arrivals[] = {row.TopSectorCharacterArrivalTime, row.LeftSectorCharacterArrivalTime,
                              row.RightSectorCharacterArrivalTime};
    for (std::size_t i = 0; i < 3; ++i) {
        // Index 0 is the leader, so guard i stands at i + 1.
        PlayerCharacter& guard = *stage.PlayerCharacters()[i + 1];
        const HeroLoadout& loadout = guard.Loadout();
        ASSERT_TRUE(guard.IsAIPC()) << i;
        EXPECT_EQ(loadout.HeroData.HeroType, sectorHeroes[i].HeroType) << i;
        EXPECT_FLOAT_EQ(guard.ArriveInDefenceSectorAt(), arrivals[i]) << i;
        EXPECT_EQ(loadout.DisguiseKitId, data.SelectedDisguiseKits.GetOr(sectorHeroes[i].HeroType, {})) << i;
        // Only the top guard was given a piece. The others must have none, which shows that the
        // leader's equipment is not handed on to them.
        EXPECT_EQ(loadout.EquippedEquipments.size(), i == 0 ? 1u : 0u) << i;
        EXPECT_EQ(loadout.UserSkillDeck, leader.UserSkillDeck) << i;
        EXPECT_EQ(loadout.EvolutionData.HighestBasicEvolutionID, leader.EvolutionData.HighestBasicEvolutionID) << i;
        EXPECT_EQ(loadout.CompletedCollections, leader.CompletedCollections) << i;
        EXPECT_EQ(loadout.GuildReputationLevel, leader.GuildReputationLevel) << i;
        EXPECT_EQ(loadout.GuildRank, leader.GuildRank) << i;
        // The kit's affinity rows are among its conditional effects.
        const auto effectCount = [&] {
            return dynamic_cast<ConditionalEffectManager&>(*guard.ConditionalEffects()).ConditionalEffects().size();
        };
        const std::size_t withAffinity = effectCount();
        // The same build without affinity. If a guard had 12 effects and its kit 3 rows, 9 must be
        // left after it is set up again, so the difference comes from the rows alone.
        HeroLoadout plain = loadout;
        plain.AffinityLevel = 0;
        // This replaces the guard's build, so it comes after the checks of the loadout it entered
        // with.
        guard.InitializeAIPC(stage, plain, true, *Hero(), sectors[i], guard.ArriveInDefenceSectorAt());
        EXPECT_EQ(withAffinity, effectCount() + affinityRowCounts[i]) << i;
    }
}

}  // namespace
}  // namespace Vexel
