/*
 * Maps enum values to localisation keys and looks the text up on each call, so nothing is cached
 * here.
 */
#include "client/ui/common/DisplayTexts.h"

#include "client/foundation/Localize.h"

namespace Vexel {

std::string GetDisplayText(Shared::ElementType element) {
    switch (element) {
        case Shared::ElementType::Water: return Localize("UI_ELEMENT_WATER");
        case Shared::ElementType::Wind: return Localize("UI_ELEMENT_WIND");
        case Shared::ElementType::Earth: return Localize("UI_ELEMENT_EARTH");
        case Shared::ElementType::Fire: return Localize("UI_ELEMENT_FIRE");
    }
    // Reached by a number outside the enum. The switch has no default, which lets a compiler warn
    // when a new element has no case.
    return {};
}

std::string GetDisplayText(Shared::ChapterChallengeType type) {
    switch (type) {
        case Shared::ChapterChallengeType::Hard: return Localize("UI_CHAPTER_CHALLENGE_HARD");
        case Shared::ChapterChallengeType::Nightmare: return Localize("UI_CHAPTER_CHALLENGE_NIGHTMARE");
        case Shared::ChapterChallengeType::Hell: return Localize("UI_CHAPTER_CHALLENGE_HELL");
    }
    return {};
}

}  // namespace Vexel
