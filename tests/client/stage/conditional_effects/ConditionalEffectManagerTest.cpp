/*
 * Checks how the effect manager drives its effects: which calls reach them, in what order, and
 * what is refused. Recording effects write the name of each call into a list that the tests
 * compare, while the stat tests use real effects and read the hero's calculators. The order of
 * adding and spawning matters: effects added before the spawn are initialized as the hero enters,
 * those added later are not, and `ExitingFromStage` ends both. The last test calls the static
 * factories without a stage and compares how they fail.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "client/stage/conditional_effects/EffectsTest.h"

namespace Vexel {

namespace {

// Notes each call it gets.
class RecordingEffect final : public ConditionalEffectBase {
public:
    // With no conditions the effect still gets `Initialize`, `Update` and `Destroy`, but no
    // events. The list is held by reference and must live until the last of these calls.
    RecordingEffect(std::vector<std::string>& calls, std::vector<InstantConditionType> conditions = {})
        : ConditionalEffectBase(std::move(conditions)), _calls(calls) {}
    void Initialize(Stage&, PlayerCharacter&) override { _calls.push_back("Initialize"); }
    void Update(Stage&, PlayerCharacter&) override { _calls.push_back("Update"); }
    void Destroy(Stage&, PlayerCharacter&) override { _calls.push_back("Destroy"); }
    void OnLevelUp(Stage&, PlayerCharacter&) override { _calls.push_back("OnLevelUp"); }

private:
    std::vector<std::string>& _calls;
};

}  // namespace

class ConditionalEffectManagerTest : public EffectsTest {
protected:
    // The recording effects write into `Calls`, which goes before the stage is left.
    ~ConditionalEffectManagerTest() override { Effects.Clear(); }

    // Gives the warnings the logger still holds. Tests clear the logger after the spawn, so that
    // its lines do not count.
    std::vector<std::string> WarningsSinceStart() { return Logger.Lines(LogLevel::Warn); }

    std::vector<std::string> Calls;
};

TEST_F(ConditionalEffectManagerTest, UpdatesOnlyInStageAndDestroysOnce) {
    Effects.AddConditionalEffect(std::make_unique<RecordingEffect>(Calls));
    PlayerCharacter& hero = SpawnHero();
    // Drops what the spawn recorded, so the list starts with the explicit update. The second exit
    // and the update after it must add nothing.
    Calls.clear();
    Effects.UpdateConditionalEffects(hero, *TheStage, 0);
    Effects.ExitingFromStage(hero, *TheStage);
    Effects.ExitingFromStage(hero, *TheStage);
    Effects.UpdateConditionalEffects(hero, *TheStage, 0);
    EXPECT_EQ(Calls, (Lines{"Update", "Destroy"}));
}

TEST_F(ConditionalEffectManagerTest, FansOutOnlyToListenersAndTwiceForAConditionListedTwice) {
    std::vector<std::string> deaf;
    Effects.AddConditionalEffect(std::make_unique<RecordingEffect>(deaf));
    Effects.AddConditionalEffect(std::make_unique<RecordingEffect>(
        Calls, std::vector{InstantConditionType::OnLevelUp, InstantConditionType::OnLevelUp}));
    PlayerCharacter& hero = SpawnHero();
    // Leaving here lets `Destroy` write into `deaf` while that local list still exists. Both lists
    // are cleared next, so only the level-up is compared.
    Effects.ExitingFromStage(hero, *TheStage);
    Calls.clear();
    deaf.clear();
    // After exit the fan-out still reaches its listeners.
    Effects.OnLevelUp(*TheStage, hero);
    EXPECT_EQ(Calls, (Lines{"OnLevelUp", "OnLevelUp"}));
    EXPECT_EQ(deaf, Lines{});
}

TEST_F(ConditionalEffectManagerTest, WarnsOfAConditionListenedToButNotHandled) {
    // `RecordingEffect` does not override `KilledEnemy`, so the call lands in the base class,
    // which logs the warning.
    Effects.AddConditionalEffect(
        std::make_unique<RecordingEffect>(Calls, std::vector{InstantConditionType::KilledEnemy}));
    PlayerCharacter& hero = SpawnHero();
    TestMonster& monster = SpawnMonster({3, 0});
    Logger.Clear();
    Effects.KilledEnemy(hero, *TheStage, monster);
    EXPECT_EQ(WarningsSinceStart(), Lines{"ConditionalEffectBase에 KilledEnemy 구현 안 되었는데 호출됨"});
}

TEST_F(ConditionalEffectManagerTest, AnEffectAddedInTheStageRunsWithoutInitializeAndWarnsOnce) {
    PlayerCharacter& hero = SpawnHero();
    Logger.Clear();
    // Added with the hero already in the stage, the effect has missed the entry that would have
    // initialized it. It is still updated and destroyed, and one warning is logged.
    Effects.AddConditionalEffect(std::make_unique<RecordingEffect>(Calls));
    Effects.UpdateConditionalEffects(hero, *TheStage, 0);
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_EQ(Calls, (Lines{"Update", "Destroy"}));
    EXPECT_EQ(WarningsSinceStart().size(), 1u);
}

TEST_F(ConditionalEffectManagerTest, ConstantStatEffectsChangeTheStatsForTheStayOnly) {
    using Shared::GradeEffectType;
    // Multiplying effects and rates take percent, while added HP and attack are plain amounts: 20
    // here means x 1.2, and 5 below means 5 points.
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::MultiplyMaxHp, 20, 0);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::AddAttackPower, 5, 0);
    // The same stat from another source adds up with the grade effect. Additions come before the
    // multiplier: (20 + 10) x 0.8 = 24, whereas multiplying first would give 26.
    Effects.AddConditionalEffectByDisguiseEffect(Shared::DisguiseEffectType::AddAttackPower, 5, 0);
    // The first value lowers attack power by 20% and the second raises attack speed by 30%.
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::DecreaseAttackPowerButIncreaseAttackSpeed, 20, 30);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::AddDodgeRate, 100, 0);
    // One effect raises both knockback stats, of the character's attack and of skills.
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::MultiplyKnockbackPower, 50, 0);
    PlayerCharacter& hero = SpawnHero();
    PlayerCharacterStatCalculators& stats = hero.HeroStats();
    // 200 base maximum x 1.2, and the hero starts full.
    EXPECT_FLOAT_EQ(stats.MaxHP.Value(), 240);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 240);
    // (20 + 5 + 5) x (1 - 0.2)
    EXPECT_FLOAT_EQ(stats.AttackPower.Value(), 24);
    EXPECT_FLOAT_EQ(stats.SkillAttackSpeed.Value(), 1.3f);
    EXPECT_FLOAT_EQ(stats.DodgeRate.Value(), 1);
    EXPECT_FLOAT_EQ(stats.CharacterAttackKnockBackPower.Value(), 1.5f);
    EXPECT_FLOAT_EQ(stats.SkillAttackKnockBackPower.Value(), 1.5f);

    // `stats` still refers to the same calculators, so these lines show that each change was
    // undone and not merely replaced by a new hero's values.
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(stats.MaxHP.Value(), 200);
    EXPECT_FLOAT_EQ(stats.AttackPower.Value(), 20);
    EXPECT_FLOAT_EQ(stats.SkillAttackSpeed.Value(), 1);
    EXPECT_FLOAT_EQ(stats.DodgeRate.Value(), 0);
    EXPECT_FLOAT_EQ(stats.SkillAttackKnockBackPower.Value(), 1);
}

TEST_F(ConditionalEffectManagerTest, TheConsoleParsesAnyCaseAndAppliesInTheStage) {
    PlayerCharacter& hero = SpawnHero();
    // With a stage and hero given, the effect works at once, without a new entry: 200 + 10 = 210.
    // An unknown name returns false and adds nothing, so one effect remains.
    EXPECT_TRUE(Effects.AddConditionalEffectFromCheatCommandConsole("addmaxhp", 10, 0, TheStage.get(), &hero));
    EXPECT_FLOAT_EQ(hero.HeroStats().MaxHP.Value(), 210);
    EXPECT_FALSE(Effects.AddConditionalEffectFromCheatCommandConsole("NoSuchEffect", 1, 0, TheStage.get(), &hero));
    EXPECT_EQ(Effects.ConditionalEffects().size(), 1u);
}

TEST_F(ConditionalEffectManagerTest, NoneAndInvalidRegisterNothing) {
    // Adding by these types is silently ignored, although the grade factory itself throws for
    // `None`.
    Effects.AddConditionalEffectByGradeEffect(Shared::GradeEffectType::None, 1, 2);
    Effects.AddConditionalEffectByDisguiseEffect(Shared::DisguiseEffectType::Invalid, 1, 2);
    EXPECT_TRUE(Effects.ConditionalEffects().empty());
}

TEST(ConditionalEffectFactories, FailAsArgumentErrorsOrNotImplementedWithTheirMessages) {
    // This test has no fixture to register the effects, so it does so itself before calling a
    // factory.
    RegisterConditionalEffects();
    using M = ConditionalEffectManager;
    // Puts the kind of failure in front of its message, so one comparison covers both. An
    // exception of another type is not caught and fails the test.
    const auto message = [](const auto& create) {
        try {
            create();
        } catch (const ArgumentException& e) {
            return "argument: " + std::string(e.what());
        } catch (const NotImplementedException& e) {
            return "not implemented: " + std::string(e.what());
        }
        return std::string("created");
    };
    // The casts to 500 and 99 lie beyond the enumerations, so the message carries the number in
    // place of a name. The last two rows show that valid types build without a stage.
    const struct {
        std::function<void()> Create;
        std::string Expected;
    } cases[] = {
        {[] { M::CreateConditionalEffectByGradeEffect(Shared::GradeEffectType::None, 0, 0); },
         "argument: GradeEffectType.None의 조건부 효과를 생성할 수 없습니다."},
        {[] { M::CreateConditionalEffectByReputationEffect(Shared::ReputationEffectType::AcquireDailyStamina, 0); },
         "argument: ReputationEffectType.AcquireDailyStamina의 조건부 효과를 생성할 수 없습니다."},
        {[] { M::CreateConditionalEffectByGradeEffect(Shared::GradeEffectType::BurningLand, 0, 0); },
         "not implemented: BurningLand 구현 안 됨."},
        {[] { M::CreateConditionalEffectByEvolutionEffect(Shared::EvolutionType::TodayFateGoddess, 0, 0); },
         "not implemented: TodayFateGoddess 구현 안 됨."},
        {[] { M::CreateConditionalEffectByGradeEffect(static_cast<Shared::GradeEffectType>(500), 0, 0); },
         "not implemented: 500 구현 안 됨."},
        {[] { M::CreateConditionalEffectByAlchemyEffect(static_cast<Shared::AlchemyEffectType>(99), 0, 0); },
         "not implemented: AlchemyEffectType 99 구현 안 됨."},
        {[] { M::CreateConditionalEffectByGradeEffect(Shared::GradeEffectType::AddMaxHp, 1, 0); }, "created"},
        {[] { M::CreateConditionalEffectByAlchemyAdditionalEffect(Shared::AlchemyAdditionalEffectType::MaxHp, 1); },
         "created"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(message(c.Create), c.Expected);
}

}  // namespace Vexel
