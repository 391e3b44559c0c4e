/*
 * Turns a loadout into a hero ready for a stage: base stats, skill deck, conditional effects,
 * equipment modifiers and element bonus. The player's hero and the AI heroes take the same steps
 * in the same order and differ mainly in their flags and in who owns the level calculator. The
 * common step sets the base stats that the equipment and element steps then modify, so it comes
 * first. Heroes are pooled, so setup also clears what an earlier run left behind. Saved progress
 * is laid over a finished setup, since setup itself resets the hit points and the resurrect count.
 */
#include "client/stage/heroes/HeroSetup.h"

#include "client/stage/heroes/SpeechBubble.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/HPBar.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/heroes/HPBuffer.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PCAnimationController.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillSet.h"
#include "engine/scene/GameTime.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/CollectionStaticDataRepository.h"
#include "shared/static_data/account/EvolutionRepositories.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

// The hero alone, without equipment: what it wears is added later as modifiers, so that it can be
// taken off again without touching these base values.
BaseStats BaseStats::FromHeroData(const Shared::HeroStaticData& heroStaticData, const Shared::HeroData& heroData) {
    return {.MaxHP = Shared::AvatarLogic::CalculateHeroBasicMaxHp(heroData),
            .AttackPower = Shared::AvatarLogic::CalculateHeroBasicAttackPower(heroData),
            .BasicAttackSpeed = 0,
            .SkillAttackSpeed = 1,
            .MoveSpeed = heroStaticData.MoveSpeed,
            .KnockBackResistance = 0};
}

void PlayerCharacter::InitializePlayerCharacter(Stage& stage, const HeroLoadout& loadout) {
    // Set before the common step, which passes it on to the skill deck.
    _isAIPC = false;
    _isAbleToAcquireItem = true;
    // A new calculator for each setup, so the level of an earlier run does not carry over. AI
    // heroes take their share of this one, which is why the player's hero has to be set up before
    // them.
    _levelCalculator = std::make_shared<LevelCalculator>(stage.Data().ExpTable());
    _defenceSector = DefenceSector::Leader;
    _arriveInDefenceSectorAt = 0;
    InitializeCommonResources(stage, loadout);
    InitializeEquipmentEffects(loadout.EquippedEquipments);
    ApplyElementBonusToStats(loadout.ElementBonusRate);
    // The chapter challenge allows one resurrection more. It goes in as a modifier on the maximum,
    // after the common step has set up the stats.
    if (stage.GetStageType() == StageType::ChapterChallenge)
        HeroStats().MaxResurrectCount.AddModifier(MakeModifier(1, StatModType::Flat, this));
}

void PlayerCharacter::InitializeAIPC(Stage& stage, const HeroLoadout& loadout, bool isAbleToAcquireItem,
                                     PlayerCharacter& userPlayerCharacter, DefenceSector defenceSector,
                                     float arriveInDefenceSectorAt) {
    _isAIPC = true;
    _isAbleToAcquireItem = isAbleToAcquireItem;
    // Shared, not copied: experience reserved by either hero goes into the same count, and the AI
    // hero's offers follow the player's level. An AI hero set up before the player's would be left
    // holding the previous calculator.
    _levelCalculator = userPlayerCharacter._levelCalculator;
    _defenceSector = defenceSector;
    _arriveInDefenceSectorAt = arriveInDefenceSectorAt;
    InitializeCommonResources(stage, loadout);
    InitializeEquipmentEffects(loadout.EquippedEquipments);
    ApplyElementBonusToStats(loadout.ElementBonusRate);
}

void PlayerCharacter::InitializeCommonResources(Stage& stage, const HeroLoadout& loadout) {
    // Made once, when the pooled hero is first set up.
    if (!_speechBubble)
        _speechBubble = &SpeechBubble::Create(GetNode());
    // Kept beyond setup, because CreateHPBuffer later works out its size from the hero data, the
    // equipment and the evolutions in it.
    _loadout = loadout;
    _staticData = loadout.StaticData;
    _disguiseKitId = loadout.DisguiseKitId;
    // The hero owns one skill set, made at the first setup and used again after that. The pointer
    // set from it does not own it, and other methods take null there to mean that the hero has no
    // skills.
    if (!_ownSkills)
        _ownSkills = std::make_unique<SkillSet>();
    _skills = _ownSkills.get();
    InitializeCharacter(AllianceType::Players, BaseStats::FromHeroData(*loadout.StaticData, loadout.HeroData),
                        DEFAULT_RIGIDBODY_MASS, DEFAULT_RIGIDBODY_DRAG);
    // The laboratory replaces the base maximum, so the current hit points have to be filled again
    // to match. Equipment is still added on top of this value afterwards.
    if (stage.GetStageType() == StageType::Laboratory) {
        Stats().MaxHP.SetBaseValue(999999);
        InitializeHp();
    }
    InitializeSkillDeck(stage, loadout);
    InitializeConditionalEffects(stage, loadout);
    // The list should be empty here, since DestroyEquipmentEffects clears it and
    // InitializeEquipmentEffects fills it only after this step. Whatever is left belongs to an
    // earlier setup and is dropped from the list with a warning.
    if (!_equipmentStatModifiers.empty()) {
        Log::I().Warn(
            Format("{0} PC 초기화하려는데 {1}가 null이 아님. 초기화 잘못된듯.", Type, "_equipmentStatModifiers"));
        _equipmentStatModifiers.clear();
    }
    // From here on the state of the run goes back to its start: loot, aim, resurrection and entry
    // are reset so that a pooled hero brings nothing over from its last stage.
    _isInvincible = false;
    _isFakeDead = false;
    _gold = 0;
    _gem = 0;
    AnimationController().PlayIdleAttackActionInfinitely();
    _aimTarget = nullptr;
    if (PCAnimationController* animator = HeroAnimator())
        animator->EndAiming();
    AcquiredRandomEquipmentElement = AcquiredMainHeroElement = AcquiredSubHeroElement = 0;
    AcquiredTemporarySpaceCoin = AcquiredStarCores = 0;
    IsRuneTrapBombLayOnSide = false;
    // One refresh chance means that GetSkillCandidates draws two sets for the first offer.
    _leftSkillRefreshChances = 1;
    _isResurrecting = false;
    _leftResurrectCount = 0;
    // Until this changes to Entered, a hero picked in the defence mode's character choice is not
    // asked to choose a skill.
    _entryStatus = EntryStatus::NotEntered;
    // Starts from the present moment, so the time since the last damage is counted from setup and
    // not from an earlier run.
    _lastDamageTakenAt = GameTime::Now();
    SetImmuneToKnockBack();
}

// Settles the active and passive counts first, then builds the deck from them. Counts in the
// loadout win; without them a dungeon uses -1 and -1, and a chapter reads its own row.
void PlayerCharacter::InitializeSkillDeck(Stage& stage, const HeroLoadout& loadout) {
    std::optional<std::pair<int, int>> counts = loadout.SkillCounts;
    if (!counts && stage.GetStageType() == StageType::Dungeon)
        counts = std::pair{-1, -1};
    // A chapter number without a row leaves the counts empty, which ends in the error below.
    if (!counts && stage.GetStageType() == StageType::Chapter)
        if (const auto* chapter = stage.Data().Chapters().FindChapter(stage.ChapterNumber()))
            counts = std::pair{chapter->ActiveSkillCount, chapter->PassiveSkillCount};
    // Returns before the deck is touched, so the forced skill is not put in either.
    if (!counts) {
        Log::I().Error("스킬덱 초기화가 필요합니다. 스테이지 타입에 맞춰 스킬덱을 초기화 해주세요");
        return;
    }
    // Starts from an empty deck so that no skill of an earlier run stays in it.
    _skillDeck = {};
    _skillDeck.Initialize(loadout.HeroData.HeroType, _isAIPC, loadout.UserSkillDeck, counts->first, counts->second,
                          stage.GetRandom());
    // Comes after the draw, as it changes a deck that already exists. The span covers just the one
    // skill held by the optional.
    if (loadout.ForcedSkill)
        _skillDeck.ForceInclude(loadout.HeroData.HeroType, std::span(&*loadout.ForcedSkill, 1));
}

namespace {

// Each piece opens its alchemy grades from C upward; the first grade it has not reached ends the piece.
void InitializeAlchemyEffects(ConditionalEffectManager& effects, const Shared::StaticDataRepository& data,
                              const std::vector<Shared::EquipmentData>& equippedEquipments) {
    // The grades are cumulative: a piece gets the effects of each grade up to its own, and one
    // below C gets none.
    for (const Shared::EquipmentData& equipment : equippedEquipments)
        for (const Shared::AlchemyGrade grade : Shared::GameConstants::ALCHEMY_GRADES_WITH_EFFECT) {
            // Leaving at the first grade out of reach depends on the list rising. It also keeps
            // the read of AlchemyData below to grades that the piece has reached.
            if (equipment.AlchemyGrade() < grade)
                break;
            const auto& row = data.Alchemies().GetEquipmentAlchemyEffect(equipment.EquipmentId, grade);
            const Shared::AlchemyEffectStaticData& effect = data.Alchemies().GetAlchemyEffect(row.AlchemyEffectType);
            effects.AddConditionalEffectByAlchemyEffect(effect.Type, effect.Parameter1, effect.Parameter2);
            // The kind of the additional effect comes from the table, but its parameters come from
            // the piece itself, stored per grade. Two pieces of the same equipment and grade can
            // therefore differ here.
            effects.AddConditionalEffectByAlchemyAdditionalEffect(
                row.AlchemyAdditionalEffectType, equipment.AlchemyData->AdditionalEffectParametersByGrade.GetOr(grade));
        }
}

void InitializeCollectionEffects(ConditionalEffectManager& effects, const Shared::StaticDataRepository& data,
                                 const std::set<Shared::CollectionId>& completedCollections) {
    // Walks the set in order of id, so the effects enter in the same order whatever order the
    // collections were completed in.
    for (const Shared::CollectionId id : completedCollections) {
        const Shared::CollectionStaticData& collection = data.Collections().Get(id);
        // A collection may have no completion effect; it then adds nothing.
        if (collection.CompletionEffect)
            effects.AddConditionalEffectByGradeEffect(collection.CompletionEffect->GradeEffectType,
                                                      collection.CompletionEffectParameter1,
                                                      collection.CompletionEffectParameter2);
    }
}

// Reputation rewards by rising level and ranking rewards by falling required rank, each read until the first row the
// guild has not reached. Effects that work outside stages are left to the lobby.
void InitializeGuildEffects(ConditionalEffectManager& effects, const Shared::StaticDataRepository& data,
                            int guildReputationLevel, std::int64_t guildRank) {
    const Shared::GuildStaticDataRepository& guilds = data.Guilds();
    // With rewards at levels 1, 3 and 6, a guild at level 5 gets the first two and the loop ends
    // at the third.
    for (const Shared::ReputationLevelRewardStaticData& reward : guilds.ReputationLevelRewards()) {
        if (reward.RequiredLevel > guildReputationLevel)
            break;
        // Skips only this row, since the rows after it may still hold effects that work in a
        // stage.
        if (guilds.GetReputationEffect(reward.ReputationEffectType).IsMetaGameEffect)
            continue;
        effects.AddConditionalEffectByReputationEffect(reward.ReputationEffectType, reward.Parameter);
    }
    // Has to come before the loop: a rank of -1 is smaller than any real required rank, so the
    // test there would never stop and a guild without a rank would collect all the rewards.
    if (guildRank < 0)
        return;
    // A smaller rank is better. With rows requiring 100, 50 and 10, a guild at rank 30 gets the
    // first two, and 10 < 30 ends the loop.
    for (const Shared::GuildRankingRewardStaticData& reward : guilds.GuildRankingRewards()) {
        if (reward.RequiredRank < guildRank)
            break;
        effects.AddConditionalEffectByGuildRankingEffect(reward.GuildRankingEffectType, reward.Parameter);
    }
}

void InitializeAffinityEffects(ConditionalEffectManager& effects, const Shared::StaticDataRepository& data,
                               std::int64_t affinityLevel, Shared::DisguiseKitId disguiseKitId) {
    // A kit without affinity rows is normal and adds no effects.
    const std::vector<Shared::AffinityEffectStaticData>* rows = data.Affinities().FindAffinityEffects(disguiseKitId);
    if (!rows)
        return;
    for (const Shared::AffinityEffectStaticData& row : *rows) {
        // Goes on to the next row and does not stop, so the rows may be in any order: at level 4,
        // rows for levels 2, 5 and 3 give the effects of 2 and 3.
        if (affinityLevel < row.AffinityLevel)
            continue;
        effects.AddConditionalEffectByGradeEffect(row.GradeEffectType, row.Parameter1, row.Parameter2);
        Log::I().Debug(Format("변장 이름: {0}, 호감도 레벨: {1}, 호감도 효과 필요 레벨: {2}, 적용중인 효과: {3}",
                              disguiseKitId, affinityLevel, row.AffinityLevel, row.GradeEffectType));
    }
}

}  // namespace

// Hero grade, equipment grades, alchemy, the kit's slots, the evolutions, collections, guild and last affinity: the
// order of entry, of updates and of the handlers within one condition.
void PlayerCharacter::InitializeConditionalEffects(Stage& stage, const HeroLoadout& loadout) {
    // The manager is made once and emptied at each setup. Without the clearing, a pooled hero
    // would carry the effects of its last run along with the new ones.
    if (!_ownConditionalEffects)
        _ownConditionalEffects = std::make_unique<ConditionalEffectManager>();
    ConditionalEffectManager& effects = *_ownConditionalEffects;
    effects.Clear();
    _conditionalEffects = &effects;
    const Shared::StaticDataRepository& data = stage.Data();
    // Grades add up: a hero holds the effect of its own grade and of those below it. Each row is
    // tested, so this does not depend on their order.
    if (const auto* gradeEffects = data.Heroes().GetHeroGradeEffects(loadout.HeroData.HeroType))
        for (const auto& [grade, effect] : *gradeEffects)
            if (grade <= loadout.HeroData.Grade)
                effects.AddConditionalEffectByGradeEffect(effect.GradeEffectType, effect.Parameter1, effect.Parameter2);
    // The same rule for each piece worn, measured against the piece's own grade and not the
    // hero's.
    for (const Shared::EquipmentData& equipment : loadout.EquippedEquipments)
        if (const auto* gradeEffects = data.Equipments().GetEquipmentGradeEffects(equipment.EquipmentId))
            for (const auto& [grade, effect] : *gradeEffects)
                if (grade <= equipment.Grade)
                    effects.AddConditionalEffectByGradeEffect(effect.GradeEffectType, effect.Parameter1,
                                                              effect.Parameter2);
    InitializeAlchemyEffects(effects, data, loadout.EquippedEquipments);
    // The slot's type picks the effect and its tier picks the pair of parameters, so the same type
    // in two slots is added twice.
    for (const Shared::DisguiseEffectData& slot : loadout.DisguiseEffects) {
        const auto& parameters = data.Disguises().GetDisguiseEffect(slot.Type).ParametersByTier.At(slot.Tier);
        effects.AddConditionalEffectByDisguiseEffect(slot.Type, parameters.first, parameters.second);
    }
    // The account stores only the highest evolution reached, and all up to that id count as
    // gained. Stopping at the first higher id needs the rows in rising order: a highest id of 3
    // takes the rows up to 3 and ends at 4.
    for (const auto& [id, evolution] : data.BasicEvolutions().BasicEvolutionStaticDatas()) {
        if (id > loadout.EvolutionData.HighestBasicEvolutionID)
            break;
        // Basic evolutions have a single parameter, so the second is passed as 0; the special ones
        // below pass both.
        effects.AddConditionalEffectByEvolutionEffect(evolution.basicEvolutionType, evolution.param1, 0);
    }
    for (const auto& [id, evolution] : data.SpecialEvolutions().SpecialEvolutionStaticDatas()) {
        if (id > loadout.EvolutionData.HighestSpecialEvolutionID)
            break;
        effects.AddConditionalEffectByEvolutionEffect(evolution.specialEvolutionType, evolution.param1,
                                                      evolution.param2);
    }
    InitializeCollectionEffects(effects, data, loadout.CompletedCollections);
    InitializeGuildEffects(effects, data, loadout.GuildReputationLevel, loadout.GuildRank);
    InitializeAffinityEffects(effects, data, loadout.AffinityLevel, loadout.DisguiseKitId);
}

// Sums the flat stats over the equipment and adds them as one modifier per stat: pieces with 100
// and 50 max HP give a single +150. No equipment gives modifiers of 0.
void PlayerCharacter::InitializeEquipmentEffects(const std::vector<Shared::EquipmentData>& equippedEquipments) {
    float addMaxHP = 0, addAttackPower = 0;
    for (const Shared::EquipmentData& equipment : equippedEquipments) {
        const Shared::EquipmentStat stat = Shared::AvatarLogic::CalculateEquipmentStat(equipment);
        switch (stat.Type) {
            case Shared::StatType::MaxHP: addMaxHP += stat.Value; break;
            case Shared::StatType::AttackPower: addAttackPower += stat.Value; break;
            // Thrown while still summing, before any modifier has been added to the stats.
            default: throw NotImplementedException(Format("{0} 구현 안 됨", stat.Type));
        }
    }
    // Added to the max HP and attack power, then multiplied; only the two flat ones carry anything in play.
    _equipmentStatModifiers = {
        MakeModifier(addMaxHP, StatModType::Flat, this), MakeModifier(0, StatModType::PercentAdd, this),
        MakeModifier(addAttackPower, StatModType::Flat, this), MakeModifier(0, StatModType::PercentMult, this)};
    // The places in the list matter: the first two belong to max HP and the last two to attack
    // power, and DestroyEquipmentEffects tells them apart by index alone.
    Stats().MaxHP.AddModifier(_equipmentStatModifiers[0]);
    Stats().MaxHP.AddModifier(_equipmentStatModifiers[1]);
    Stats().AttackPower.AddModifier(_equipmentStatModifiers[2]);
    Stats().AttackPower.AddModifier(_equipmentStatModifiers[3]);
    // The maximum has just changed, so the current hit points are set up again from it.
    InitializeHp();
}

// Takes off exactly the modifiers kept in the list, indexes 0 and 1 from max HP and the rest from
// attack power. The element bonus is not in the list and stays. With an empty list this does
// nothing, so a second call is harmless.
void PlayerCharacter::DestroyEquipmentEffects() {
    for (std::size_t i = 0; i < _equipmentStatModifiers.size(); ++i)
        (i < 2 ? Stats().MaxHP : Stats().AttackPower).RemoveModifier(_equipmentStatModifiers[i]);
    _equipmentStatModifiers.clear();
}

// Strengthens attack power by the hero's own parameter for its element, scaled by the rate. A
// parameter of 0.5 at a rate of 1 adds 0.5 as PercentAdd; a rate of 0 adds a modifier with no
// effect.
void PlayerCharacter::ApplyElementBonusToStats(float elementBonusRate) {
    const Shared::ElementType element = _staticData->ElementType;
    if (ToNumber(element) < 0 || ToNumber(element) > 3)
        throw NotImplementedException(Format("원소 종류 {0}에 대한 처리가 구현되지 않았습니다.", element));
    // The four elements lie side by side in the parameter enum, 0 to 3 becoming 45 to 48.
    // Renumbering either enum breaks this link, and the range check above keeps other values from
    // reading an unrelated parameter.
    const auto multiplier = static_cast<CustomParameterType>(ToNumber(element) + 45);
    Stats().AttackPower.AddModifier(MakeModifier(_customParameters.GetParameterValue(multiplier) * elementBonusRate,
                                                 StatModType::PercentAdd, this));
}

// The percentage is taken of a maximum worked out from the loadout and not of the current stat, so
// modifiers gained during the stage do not change the size of the buffer.
void PlayerCharacter::CreateHPBuffer(float maxHpPercentage) {
    CreateHPBuffer(maxHpPercentage, Shared::AvatarLogic::CalculateMaxHp(_loadout.HeroData, _loadout.EquippedEquipments,
                                                                        _loadout.EvolutionData));
}

void PlayerCharacter::InitializeEffects() {
    Character::InitializeEffects();
    // The bar's colour depends on the AI flag, so that flag has to be set before the effects are
    // initialised.
    ShowHPBar({0, -0.4f}, {1, 1}, _isAIPC ? HPBar::AIPC_COLOR : HPBar::PC_COLOR, true);
    AnimationController().SetToInitialState();
}

// Puts a saved run back onto a hero that has been set up already. Run before setup, it would be
// undone, because setup refills the hit points and clears the resurrect count.
void PlayerCharacter::SetPlayerStatusByArchivedStageProgress(const ResumedHeroProgress& progress) {
    const int leftResurrectCount = progress.LeftResurrectCount;
    // The calculator is started at the saved level first and then given the experience held within
    // it.
    _levelCalculator->Initialize(progress.Level);
    _levelCalculator->SetExp(progress.Exp);
    SetCurrnetHP(progress.CurrentHP);
    // The maximum is read from the stat, so modifiers such as the chapter challenge's extra
    // resurrection must already be in place, or a valid count would be turned down.
    const float maximumStat = HeroStats().MaxResurrectCount.Value();
    const int maximum = static_cast<int>(maximumStat);
    // A count over the maximum is not lowered to it but lost: with a maximum of 1, a saved 1 is
    // kept and a saved 3 becomes 0.
    if (leftResurrectCount <= maximum) {
        _leftResurrectCount = leftResurrectCount;
    } else {
        Log::I().Error(
            Format("어뷰징 유저. AccountId[{0}][{1}] 저장된 최대부활횟수[{2}]가 플레이어 최대부활가능횟수[{3}]를 넘음.",
                   progress.AccountId, progress.AccountName, leftResurrectCount, maximumStat));
        // The device's record is not corrected here: the next save writes the hero's count over it.
        _leftResurrectCount = 0;
    }
    // What the extra layer of hit points held was not saved, so the run goes on with it spent.
    if (_hpBuffer && _hpBuffer->IsActive() && _hpBuffer->MaxHP.Value() > 0)
        _hpBuffer->TakeDamage(_hpBuffer->MaxHP.Value());
}

}  // namespace Vexel
