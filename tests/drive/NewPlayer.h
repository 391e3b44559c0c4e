// The first launch of a new player, as the drive tests that start from one play it.
#pragma once

#include <string_view>

namespace Vexel {

// Skips the intro and stands through the tutorial, taking the first card at each level-up and reading the dialogues
// on, until the lobby's main page shows.
inline constexpr std::string_view ThroughTheTutorial = R"(
wait _skipButton
tap _skipButton
wait _pauseButton
until _mainLobbyPage _skillCard0 _continueButton DialogPopup/_nextButton
)";

// The mission guide's first mission as the lobby offers it after the tutorial: the talk, a tap on the raised panel, the
// shop's button and then the supply box's, the five boxes that the tutorial brought opened, the gems claimed, and back
// on the main page.
inline constexpr std::string_view ThroughTheGuidesFirstMission = R"(
wait DialogPopup/_skipButton
until !DialogPopup DialogPopup/_skipButton MissionGuide/_panelButton
ready _goToShopPageButton
tap _goToShopPageButton
ready _normalSupplyBox/_buyButton
tap _normalSupplyBox/_buyButton
wait PackageResultPopup/_skipAllButton
until !PackageResultPopup PackageResultPopup/_skipAllButton PackageResultPopup/_nextButton
run 1
until !DisplayCharacterPopup DisplayCharacterPopup/_confirmButton
until !DimmedScreen
ready MissionGuide/_acquireButton
tap MissionGuide/_acquireButton
wait RewardDisplayerPopup
run 1
until !RewardDisplayerPopup RewardDisplayerPopup/_blackBackgroundTouchScreen
tap _goToMainLobbyPageButton
wait _mainLobbyPage
run 1
)";

}  // namespace Vexel
