// Every value of every source of conditional effects, through its factory: it builds its effect, or fails as an
// argument error or as not built, and a value beyond the enumeration is not built.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/conditional_effects/EffectsTest.h"

namespace Vexel {
namespace {

using M = ConditionalEffectManager;

enum class Outcome { Created, ArgumentError, NotImplemented };

Outcome Build(const std::function<ConditionalEffectPtr()>& create) {
    try {
        return create() ? Outcome::Created : Outcome::NotImplemented;
    } catch (const ArgumentException&) {
        return Outcome::ArgumentError;
    } catch (const NotImplementedException&) {
        return Outcome::NotImplemented;
    }
}

// Every member of `E`, and one number past the last, each expected to build unless listed; `E` runs from `first` to
// `last`.
template <class E>
void ExpectEveryValue(const std::function<ConditionalEffectPtr(E)>& create, int first, int last,
                      const std::set<int>& argumentErrors, const std::set<int>& notImplemented) {
    EXPECT_EQ(EnumValues<E>().size(), static_cast<std::size_t>(last - first + 1));
    EXPECT_EQ(ToNumber(EnumValues<E>().front()), first);
    for (const E value : EnumValues<E>()) {
        const int number = ToNumber(value);
        const Outcome expected = argumentErrors.contains(number)   ? Outcome::ArgumentError
                                 : notImplemented.contains(number) ? Outcome::NotImplemented
                                                                   : Outcome::Created;
        EXPECT_EQ(Build([&] { return create(value); }), expected) << EnumName(value);
    }
    EXPECT_EQ(Build([&] { return create(static_cast<E>(last + 1)); }), Outcome::NotImplemented) << last + 1;
}

// Some effects take their look from the scene when they are made.
class EffectFactoriesTest : public EffectsTest {};

TEST_F(EffectFactoriesTest, EveryValueOfEverySourceBuildsOrFailsAsListed) {
    ExpectEveryValue<Shared::GradeEffectType>(
        [](auto type) { return M::CreateConditionalEffectByGradeEffect(type, 1, 1); }, 0, 171, {0}, {24, 26, 27});
    ExpectEveryValue<Shared::EvolutionType>(
        [](auto type) { return M::CreateConditionalEffectByEvolutionEffect(type, 1, 1); }, 1, 30, {},
        {12, 14, 16, 18, 25, 27});
    ExpectEveryValue<Shared::DisguiseEffectType>(
        [](auto type) { return M::CreateConditionalEffectByDisguiseEffect(type, 1, 1); }, -1, 150, {-1}, {});
    ExpectEveryValue<Shared::AlchemyEffectType>(
        [](auto type) { return M::CreateConditionalEffectByAlchemyEffect(type, 1, 1); }, 0, 13, {}, {});
    ExpectEveryValue<Shared::AlchemyAdditionalEffectType>(
        [](auto type) { return M::CreateConditionalEffectByAlchemyAdditionalEffect(type, 1); }, 0, 1, {}, {});
    ExpectEveryValue<Shared::ReputationEffectType>(
        [](auto type) { return M::CreateConditionalEffectByReputationEffect(type, 1); }, 0, 11,
        {4, 5, 6, 7, 8, 9, 10, 11}, {});
    ExpectEveryValue<Shared::GuildRankingEffectType>(
        [](auto type) { return M::CreateConditionalEffectByGuildRankingEffect(type, 1); }, 0, 6, {}, {});
}

}  // namespace
}  // namespace Vexel
