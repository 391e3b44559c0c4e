#include "client/foundation/Localize.h"
#include "client/ui/lobby/shell/AcquisitionMessages.h"
#include "client/ui/support/UITesting.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

using Shared::AcquisitionSource;
using Shared::AcquisitionType;
using Shared::PublicAcquisitionMessage;

PublicAcquisitionMessage Found(const char* nickname, AcquisitionType type, Grade grade) {
    return {.Nickname = nickname, .AcquisitionType = type, .ProductGrade = grade};
}

// Of ten, the six with the highest keys: a hero weighs ten grades more, so a top-grade kit ties with the lowest hero
// and equals keep the server's order.
TEST(AcquisitionMessages, TheSixRarestAreShownHeroesFirstAndEqualsInTheServersOrder) {
    const std::vector<PublicAcquisitionMessage> messages = {
        Found("e1", AcquisitionType::Equipment, Grade::S),    Found("h1", AcquisitionType::Hero, Grade::D),
        Found("k1", AcquisitionType::DisguiseKit, Grade::SS), Found("e2", AcquisitionType::Equipment, Grade::S),
        Found("e3", AcquisitionType::Equipment, Grade::D),    Found("h2", AcquisitionType::Hero, Grade::A),
        Found("e4", AcquisitionType::Equipment, Grade::C),    Found("k2", AcquisitionType::DisguiseKit, Grade::S),
        Found("e5", AcquisitionType::Equipment, Grade::B),    Found("h3", AcquisitionType::Hero, Grade::D),
    };
    std::vector<std::string> shown;
    for (const PublicAcquisitionMessage& message : OrderAcquisitionMessages(messages))
        shown.push_back(message.Nickname);
    EXPECT_EQ(shown, (std::vector<std::string>{"h2", "h1", "k1", "h3", "e1", "e2"}));
}

// Every named source has a text; the two without one fall back to their own name.
TEST(AcquisitionMessages, EveryNamedSourceHasAText) {
    SampleData();
    for (const AcquisitionSource source : EnumValues<AcquisitionSource>()) {
        const char* key = AcquisitionSourceTextKey(source);
        if (source == AcquisitionSource::Unknown || source == AcquisitionSource::FullMoonMegaDeal) {
            EXPECT_EQ(key, nullptr) << EnumName(source);
            continue;
        }
        ASSERT_NE(key, nullptr) << EnumName(source);
        EXPECT_FALSE(Localize(key).empty()) << key;
    }
}

}  // namespace
}  // namespace Vexel
