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

}  // namespace Vexel
