/*
 * Puts a consumable product button on a bare widget and checks its caption for a known product and
 * its exception for an unknown one.
 */
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shop/ConsumableProductButton.h"

namespace Vexel {
namespace {

using namespace Shared;

class ConsumableProductButtonTest : public LobbyFixture {};

TEST_F(ConsumableProductButtonTest, NamesItsPackageAndRefusesAProductItDoesNotKnowAsNotImplemented) {
    auto& root = Frame.ActiveScene().CreateNode<Widget>("root");
    VexelButton& button = ScreenKit::PrimaryButton(root, "_package");
    auto& product = button.AddComponent<ConsumableProductButton>(button);
    product.Initialize(ConsumableProductId::StaminaPackage);
    EXPECT_EQ(button.ButtonText()->Text(), "스태미너 상자");
    try {
        // The cast makes an id without a button, and its number must appear in the message. The
        // next line is reached only if nothing was thrown.
        product.Initialize(static_cast<ConsumableProductId>(7));
        ADD_FAILURE() << "an unknown product was taken";
    } catch (const NotImplementedException& error) {
        EXPECT_EQ(std::string(error.what()), "7 프로덕트 버튼 구현 안 됨.");
    }
}

}  // namespace
}  // namespace Vexel
