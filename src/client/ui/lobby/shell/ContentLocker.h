// Which lobby contents are open. A content opens at the main page's check once the account level and its row's
// condition are met; the openings are kept per account on the device, so each is announced once, also across
// restarts. Features give their contents a look through `LobbyFeatures`; a content no feature shows changes nothing.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/shell/UnlockContentPopup.h"
#include "shared/types/ContentTypes.h"
#include "shared/types/SkillTypes.h"
#include "shared/user_data/UserGameData.h"

namespace Shared {
struct ContentLockStaticData;
struct SkillLockStaticData;
}  // namespace Shared

namespace Vexel {

class LobbySceneUIRoot;

// What a content's row asks besides the account level.
enum class ContentLockCondition { None, Chapter, Kits, Guild };

struct ContentLockRecord {
    Shared::ContentType Type;
    ContentLockCondition Condition;
};

// Every content of the game with its condition, in the order of the content types.
const std::vector<ContentLockRecord>& ContentLockTable();
const ContentLockRecord& ContentLockRecordOf(Shared::ContentType type);
// The row's conditions, which the locker reads only at its checks.
bool IsContentLockConditionMet(const Shared::ContentLockStaticData& row, ContentLockCondition condition,
                               const Shared::UserGameData& data);

// A registered feature's look of its content: locked or unlocked.
using ContentLook = std::function<void(LobbySceneUIRoot& root, bool unlocked)>;
// Where the unlock popup sends a content's icon, and the icon's picture. A content without one shows no icon.
struct ContentIcon {
    std::string Picture;
    std::function<Widget*(LobbySceneUIRoot& root)> Target;
};
// 50 of 255 in each channel, a dark grey: what a locked content's picture or button is tinted.
inline constexpr Color LOCKED_COLOR{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
inline constexpr Color UNLOCKED_COLOR{1, 1, 1, 1};

// The lock over the upper right of a content's button while it is locked, and the button's moving icon darkened: the
// look of the navigation bar's pages and of the harvest.
void ShowNavigationLock(VexelButton& button, bool locked);
// The lock, and the whole button darkened: the look of the raid and the pieces shop.
void ShowButtonLock(VexelButton& button, bool locked);
// Stands the button's badges on the corner that its lock leaves free.
void PinBadgesClearOfLock(VexelButton& button);

class ContentLocker {
public:
    static constexpr std::string_view UNLOCKED_CONTENTS_KEY = ".UnlockedContents";
    static constexpr std::string_view UNLOCKED_SKILLS_KEY = ".UnlockedSkills";

    // `accountId` 0 keeps nothing on the device, as in a preview.
    void Initialize(LobbySceneUIRoot& root, std::int64_t accountId, std::function<void()> onContentUnlocked);
    // True when it started an announcement, which ends the automatic popups' pass.
    bool CheckAndUnlockContents(LobbySceneUIRoot& root, const Shared::UserGameData& data);
    // Opens at once, announcing none, every content and skill whose conditions the player meets: a screen preview's
    // lobby, which shows the player as the main page's checks would have left it.
    void UnlockDueContentsSilently(LobbySceneUIRoot& root, const Shared::UserGameData& data);
    bool IsUnlocked(Shared::ContentType type) const { return _unlockedContents.contains(type); }
    // Locks again a content's buttons that were built anew, such as the battle passes' on a return to the main page.
    void ReapplyLook(LobbySceneUIRoot& root, Shared::ContentType type) const {
        ApplyLook(root, type, IsUnlocked(type));
    }
    UnlockContentPopup* OpenPopup() const;

private:
    enum class Announcement { FirstDue, None };
    bool UnlockDueContents(LobbySceneUIRoot& root, const Shared::UserGameData& data, Announcement announcement);
    void ApplyLook(LobbySceneUIRoot& root, Shared::ContentType type, bool unlocked) const;
    void WriteRecords() const;

    std::int64_t _accountId = 0;
    std::vector<Shared::ContentType> _contentLockers;
    std::set<Shared::ContentType> _unlockedContents;
    std::vector<Shared::SkillId> _skillLockers;
    std::set<Shared::SkillId> _unlockedSkills;
    Handle<UnlockContentPopup> _unlockContentPopup;
    std::function<void()> _onContentUnlocked;
};

}  // namespace Vexel
