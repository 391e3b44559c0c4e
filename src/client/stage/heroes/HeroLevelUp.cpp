// The hero's side of a run's level: experience gained with its bonus, the level-ups, and the skill offers that each
// brings and the deck answers.
#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

namespace {

// What a hero knows before it has learnt anything.
class NoSkills final : public Shared::ISkillSet {
public:
    // Stands in where the hero has no skill set, so the deck can be asked for offers without a
    // null check. It owns nothing and its slots are not full.
    std::vector<Shared::SkillId> GetAcquiredSkillIds() const override { return {}; }
    std::vector<Shared::SkillKey> GetAcquiredSkillKeys() const override { return {}; }
    bool IsAbleToTranscend(Shared::SkillId) const override { return false; }
    int GetSkillLevel(Shared::SkillId) const override { return 0; }
    bool HasSkill(Shared::SkillId) const override { return false; }
    // Nothing is closed to a hero without skills, so this answer rules no skill of the deck out of
    // an offer.
    bool IsAcquirableSkill(Shared::SkillId) const override { return true; }
    bool IsSlotFull() const override { return false; }
};

const Shared::ISkillSet& HeldSkills(const IHeroSkillSet* skills) {
    static const NoSkills noSkills;
    return skills ? static_cast<const Shared::ISkillSet&>(*skills) : noSkills;
}

}  // namespace

// The bonus is worked out in float and cut to a whole number: 150 at a rate of 0.25 gives 37.5, so
// 37 is added and 187 reserved. The increment itself is added as an integer, so a large gain loses
// no precision to float. The reserve counts only once UpdateLevelExp conveys it.
void PlayerCharacter::ReserveToGainExp(std::int64_t increment) {
    const float bonus = HeroStats().ExpIncreaseRate.Value() * static_cast<float>(increment);
    _levelCalculator->ReserveToGainExp(increment + static_cast<std::int64_t>(bonus));
}

// Conveys the reserved experience once, then takes the levels one at a time, so that each brings
// its own offer. Levels still due when a prompt is open wait for a later call.
void PlayerCharacter::UpdateLevelExp(Stage& stage) {
    LevelCalculator& level = *_levelCalculator;
    level.CalculateAndConveyExp();
    IStagePrompts& prompts = stage.Host().Prompts;
    while (true) {
        // Redrawn on each pass, also the last, so the bar shows what is left after a level has
        // been taken.
        stage.Host().View.UpdateExp(*this);
        // The order matters: the last test takes the level as it checks it, so it must run only
        // when no choice is open. Put first, it would use up a level and then break without an
        // offer.
        if (prompts.IsSkillChoiceOpen() || prompts.IsCharacterChoiceOpen() || !level.CheckAndIncreaseOneLevel())
            break;
        stage.Host().View.UpdateLevel(*this);
        if (_conditionalEffects)
            _conditionalEffects->OnLevelUp(stage, *this);
        // The tutorial chapter gets a single set picked for the level reached, with no spare sets
        // for refreshing.
        if (stage.IsTutorialChapter()) {
            prompts.AskSkillChoice(
                *this, {_skillDeck.SelectSkillsForTutorialChapter(HeldSkills(_skills), level.Level(), *_staticData)});
        } else {
            OfferSkillChoice(stage, CharacterChoice::LevelUp);
        }
    }
}

// In the defence mode the player first picks which of the heroes learns; one that has not yet arrived learns nothing.
void PlayerCharacter::OfferSkillChoice(Stage& stage, CharacterChoice occasion) {
    // Outside the defence mode the hero that levelled up is asked directly.
    IStagePrompts& prompts = stage.Host().Prompts;
    if (stage.GetStageType() != StageType::Defence) {
        prompts.AskSkillChoice(*this, GetSkillCandidates(stage));
        return;
    }
    // The callback captures nothing and looks the stage up again, because the answer may come
    // after this call has ended. The candidates are drawn for the chosen hero, which need not be
    // the one that levelled up.
    prompts.ChooseCharacter(occasion, *this, [](PlayerCharacter& chosen) {
        Stage* current = Stage::Current();
        if (current && chosen.GetEntryStatus() == EntryStatus::Entered)
            current->Host().Prompts.AskSkillChoice(chosen, chosen.GetSkillCandidates(*current));
    });
}

// How many active and passive skills an offer must hold. Up to level 13 the two add up to the 3
// skills of a set: level 5 gives 3 and 0, level 6 gives 2 and 1, level 11 gives 1 and 2. From
// level 14 on both are 0.
std::pair<int, int> PlayerCharacter::RequiredActiveAndPassiveSkills(int level) {
    if (level <= 5)
        return {3, 0};
    if (level <= 10)
        return {2, 1};
    if (level <= 13)
        return {1, 2};
    return {0, 0};
}

// Draws the set to show and one more for each refresh chance left: with 1 chance the loop runs for
// 0 and 1 and returns two sets. Nothing here compares the sets, so a skill may turn up in more
// than one.
std::vector<std::vector<Shared::SkillKey>> PlayerCharacter::GetSkillCandidates(Stage& stage) const {
    const Shared::ISkillSet& held = HeldSkills(_skills);
    const auto [active, passive] = RequiredActiveAndPassiveSkills(_levelCalculator->Level());
    std::vector<std::vector<Shared::SkillKey>> offers;
    for (int set = 0; set <= _leftSkillRefreshChances; ++set)
        offers.push_back(_skillDeck.Select3SkillsToLearn(_isAIPC, held, active, passive, stage.GetRandom()));
    return offers;
}

// Unlike the offers, this needs a real skill set: without one the answer is false.
bool PlayerCharacter::CanAcquireOrUpgradeSkill(Shared::SkillId skillId) const {
    return _skillDeck.ContainsSkill(skillId) && _skills && _skills->IsAcquirableSkill(skillId);
}

// A skill outside the deck is thrown back to the caller as a logic error, while a hero without a
// skill set just learns nothing.
void PlayerCharacter::AcquireOrUpgradeSkill(Shared::SkillId skillId, Stage& stage) {
    if (!_skillDeck.ContainsSkill(skillId))
        throw LogicErrorException("스킬덱에 없는 스킬을 획득하려 함. 무시합니다.");
    if (!_skills)
        return;
    _skills->AcquireOrUpgradeSkill(skillId, *this, stage);
    SayIfBasicSkillTranscended(stage, skillId);
}

// Skips the deck check and sets the level given, so it also reaches skills that the deck does not
// hold.
void PlayerCharacter::ForceAcquireSkill(Shared::SkillId skillId, int level, Stage& stage) {
    if (!_skills)
        return;
    _skills->ForceAcquireSkill(skillId, level, *this, stage);
    SayIfBasicSkillTranscended(stage, skillId);
}

// Reads the level after the change, so it has to follow the acquisition. Both callers have already
// returned if there is no skill set, and the level is read here on that ground.
void PlayerCharacter::SayIfBasicSkillTranscended(Stage& stage, Shared::SkillId skillId) {
    if (_staticData && skillId == _staticData->BasicSkill &&
        _skills->GetSkillLevel(skillId) >= Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL)
        DisplaySpeechBubble(stage, Shared::HeroSpeechEventType::SkillTranscend);
}

void PlayerCharacter::IncreaseSkillRefreshChances(int amount) {
    // Zero is refused as well as a negative amount; either leaves the chances as they were.
    if (amount < 1) {
        Log::I().Warn(Format("스킬 새로고침 기회 증가량 {0}가 음수입니다. 무시합니다.", amount));
        return;
    }
    _leftSkillRefreshChances += amount;
}

void PlayerCharacter::DecreaseSkillRefreshChances(int amount) {
    // A negative amount would add chances here, so anything below 1 is refused with a warning.
    if (amount < 1) {
        Log::I().Warn(Format("스킬 새로고침 기회 감소량 {0}가 음수입니다. 무시합니다.", amount));
        return;
    }
    _leftSkillRefreshChances -= amount;
}

}  // namespace Vexel
