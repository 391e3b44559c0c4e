// Effects that shape what the hero learns and keeps during a run: a skill or a basic-skill level to start with, a
// watch skill in the deck, more offer refreshes, skill boxes at a level, after a while or after the second revival,
// an experience magnet at the start and one more resurrection after enough kills. Nothing is taken back at exit.
#include "base/Errors.h"
#include "base/Math.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/types/SkillTypes.h"

namespace Vexel {

namespace {

Shared::SkillId SkillArgument(float value) {
    return static_cast<Shared::SkillId>(ToInt(value));
}

int SkillLevel(const PlayerCharacter& owner, Shared::SkillId skill) {
    return owner.Skills() ? owner.Skills()->GetSkillLevel(skill) : 0;
}

// (skillId, level = 1): the skill acquired or raised that many times right after the basic skill. A run whose deck
// did not draw the skill starts without it, and the raising ends at the skill's top: the hero's entry goes on.
class StartWithSkill final : public ConditionalEffectBase {
public:
    explicit StartWithSkill(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::OnSkillSetInitialized}) {
        if (arguments.empty() || arguments.size() > 2)
            throw ArgumentException("StartWithSkill takes a skill and perhaps a level.");
        _skillId = SkillArgument(arguments[0]);
        _level = arguments.size() == 2 ? ToInt(arguments[1]) : 1;
    }
    void OnSkillSetInitialized(Stage& stage, PlayerCharacter& owner) override {
        for (int i = 0; i < _level && owner.CanAcquireOrUpgradeSkill(_skillId); ++i)
            owner.AcquireOrUpgradeSkill(_skillId, stage);
    }

private:
    Shared::SkillId _skillId{};
    int _level = 1;
};

// (int skillLevel): the basic skill raised to that level at the start. A level the skill cannot reach ends the
// raising at its top instead of asking for ever.
class StartWithBasicSkillLevel final : public ConditionalEffectBase {
public:
    explicit StartWithBasicSkillLevel(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::OnSkillSetInitialized}) {
        ExpectConditionalEffectArguments("StartWithBasicSkillLevel", arguments, 1);
        _skillLevel = ToInt(arguments[0]);
    }
    void OnSkillSetInitialized(Stage& stage, PlayerCharacter& owner) override {
        const Shared::SkillId basic = owner.StaticData().BasicSkill;
        for (int level = SkillLevel(owner, basic); level < _skillLevel; level = SkillLevel(owner, basic)) {
            owner.AcquireOrUpgradeSkill(basic, stage);
            if (SkillLevel(owner, basic) <= level)
                return;
        }
    }

private:
    int _skillLevel = 0;
};

// (skillId): a watch skill that level-up offers may now propose.
class AddWatchSkillToSkillDeck final : public ConditionalEffectBase {
public:
    explicit AddWatchSkillToSkillDeck(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("AddWatchSkillToSkillDeck", arguments, 1);
        _skillId = SkillArgument(arguments[0]);
    }
    void Initialize(Stage&, PlayerCharacter& owner) override { owner.SkillDeck().AddWatchSkill(_skillId); }

private:
    Shared::SkillId _skillId{};
};

// (int additionalSkillRefreshChances): more offer refreshes at entry, or for each boss killed.
class IncreaseSkillRefreshChance final : public ConditionalEffectBase {
public:
    IncreaseSkillRefreshChance(const char* className, bool onKillBoss, const std::vector<float>& arguments)
        : ConditionalEffectBase(onKillBoss ? std::vector{InstantConditionType::KilledBoss}
                                           : std::vector<InstantConditionType>{}),
          _onKillBoss(onKillBoss) {
        ExpectConditionalEffectArguments(className, arguments, 1);
        _additionalSkillRefreshChances = ToInt(arguments[0]);
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        if (!_onKillBoss)
            owner.IncreaseSkillRefreshChances(_additionalSkillRefreshChances);
    }
    void KilledBoss(Stage&, PlayerCharacter& owner, Character&) override {
        owner.IncreaseSkillRefreshChances(_additionalSkillRefreshChances);
    }

private:
    bool _onKillBoss;
    int _additionalSkillRefreshChances = 0;
};

// (int targetLevel): a skill box three units below the hero when it reaches that level.
class CreateSkillBoxOnLevelUp final : public ConditionalEffectBase {
public:
    explicit CreateSkillBoxOnLevelUp(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::OnLevelUp}) {
        ExpectConditionalEffectArguments("CreateSkillBoxOnLevelUp", arguments, 1);
        _targetLevel = ToInt(arguments[0]);
    }
    void OnLevelUp(Stage& stage, PlayerCharacter& owner) override {
        if (owner.Level().Level() == _targetLevel)
            CreateSkillBoxObject(stage, owner.Pos() + Vec2{0, -3});
    }

private:
    int _targetLevel = 0;
};

// (delay, int skillBoxAmount): skill boxes around the hero once the stage has run that long.
class CreateSkillBoxAfterDelayFromGameStart final : public ConditionalEffectBase {
public:
    explicit CreateSkillBoxAfterDelayFromGameStart(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("CreateSkillBoxAfterDelayFromGameStart", arguments, 2);
        _delay = arguments[0];
        _skillBoxAmount = ToInt(arguments[1]);
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        if (_isActivated || !(_delay < stage.StageRunningTime()))
            return;
        for (int i = 0; i < _skillBoxAmount; ++i)
            CreateSkillBoxObject(stage, owner.Pos() + stage.GetRandom().InsideUnitCircle() * 3);
        _isActivated = true;
    }

private:
    float _delay = 0;
    int _skillBoxAmount = 0;
    bool _isActivated = false;
};

// (): an experience magnet three units below the hero at entry, except in a dungeon.
class CreateExpMagnetOnEnterStage final : public ConditionalEffectBase {
public:
    explicit CreateExpMagnetOnEnterStage(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("CreateExpMagnetOnEnterStage", arguments, 0);
    }
    void Initialize(Stage& stage, PlayerCharacter& owner) override {
        if (stage.GetStageType() != StageType::Dungeon)
            CreateExpMagnetObject(stage, owner.Pos() + Vec2{0, -3});
    }
};

// (int dropSkillBoxCount): skill boxes where the hero stood, a second of real time after its second revival. The
// drop belongs to this effect's stay in the stage: once the hero has left, or the effect is gone, nothing falls.
class DropSkillBoxAfterSecondRevival final : public ConditionalEffectBase, public Tracked {
public:
    static constexpr float DropDelay = 1;
    static constexpr float DropRange = 0.5f;

    explicit DropSkillBoxAfterSecondRevival(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::Resurrected}) {
        ExpectConditionalEffectArguments("DropSkillBoxAfterSecondRevival", arguments, 1);
        _dropSkillBoxCount = ToInt(arguments[0]);
    }
    void Resurrected(Stage& stage, PlayerCharacter& owner) override {
        if (_resurrectedCount++ != 1)
            return;
        _resurrectedPos = owner.Pos();
        Engine::Tweens::Delay(*this, DropDelay, [this, &stage] {
            for (int i = 0; i < _dropSkillBoxCount; ++i)
                CreateSkillBoxObject(stage, _resurrectedPos + stage.GetRandom().InsideUnitCircle() * DropRange);
        }).SetUnscaled();
    }
    void Destroy(Stage&, PlayerCharacter&) override { InvalidateHandles(); }

private:
    int _dropSkillBoxCount = 0;
    int _resurrectedCount = 0;
    Vec2 _resurrectedPos;
};

// (int targetKillCount, int additionalResurrectionAmount): more resurrections once, at that many kills, outside
// dungeons.
class AddResurrectionAmountOnKillEnemy final : public ConditionalEffectBase {
public:
    explicit AddResurrectionAmountOnKillEnemy(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::KilledEnemy}) {
        ExpectConditionalEffectArguments("AddResurrectionAmountOnKillEnemy", arguments, 2);
        _targetKillCount = ToInt(arguments[0]);
        _additionalResurrectionAmount = ToInt(arguments[1]);
    }
    void Initialize(Stage& stage, PlayerCharacter&) override {
        _isDungeonStage = stage.GetStageType() == StageType::Dungeon;
    }
    void KilledEnemy(Stage&, PlayerCharacter& owner, Character&) override {
        if (_hasAdded || _isDungeonStage || ++_currentKillCount < _targetKillCount)
            return;
        owner.IncreaseResurrectCount(_additionalResurrectionAmount);
        _hasAdded = true;
    }

private:
    int _targetKillCount = 0;
    int _additionalResurrectionAmount = 0;
    int _currentKillCount = 0;
    bool _hasAdded = false;
    bool _isDungeonStage = false;
};

void RegisterRefreshChance(const char* className, bool onKillBoss) {
    RegisterConditionalEffect(className, [className, onKillBoss](const std::vector<float>& arguments) {
        return std::make_unique<IncreaseSkillRefreshChance>(className, onKillBoss, arguments);
    });
}

}  // namespace

void RegisterSkillDeckEffects() {
    RegisterConditionalEffectClass<StartWithSkill>("StartWithSkill");
    RegisterConditionalEffectClass<StartWithBasicSkillLevel>("StartWithBasicSkillLevel");
    RegisterConditionalEffectClass<AddWatchSkillToSkillDeck>("AddWatchSkillToSkillDeck");
    RegisterRefreshChance("IncreaseSkillRefreshChance", false);
    RegisterRefreshChance("IncreaseSkillRefreshChanceOnKillBoss", true);
    RegisterConditionalEffectClass<CreateSkillBoxOnLevelUp>("CreateSkillBoxOnLevelUp");
    RegisterConditionalEffectClass<CreateSkillBoxAfterDelayFromGameStart>("CreateSkillBoxAfterDelayFromGameStart");
    RegisterConditionalEffectClass<CreateExpMagnetOnEnterStage>("CreateExpMagnetOnEnterStage");
    RegisterConditionalEffectClass<DropSkillBoxAfterSecondRevival>("DropSkillBoxAfterSecondRevival");
    RegisterConditionalEffectClass<AddResurrectionAmountOnKillEnemy>("AddResurrectionAmountOnKillEnemy");
}

}  // namespace Vexel
