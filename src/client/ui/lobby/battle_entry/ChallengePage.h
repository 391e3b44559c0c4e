// The challenge page: a selection of the play modes beside the main chapters, and a group for each mode. Choosing a
// mode slides its group in beside the selection; each group's back button slides back.
#pragma once

#include <memory>

#include "client/ui/common/DisplayTexts.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/types/ContentTypes.h"
#include "shared/types/ElementType.h"
#include "shared/types/RewardItemType.h"
#include "shared/types/ShopTypes.h"

namespace Shared {
struct AcquiredItemWrapper;
}

namespace Vexel {

class ChapterChallengeGroup;
class DungeonGroup;
class RewardItemCard;
class SpaceDefenceGroup;

// The title and back button at the top of a mode's group.
struct ModeGroupHeader {
    Label* TitleText = nullptr;
    VexelButton* BackButton = nullptr;
};
ModeGroupHeader AddModeGroupHeader(Widget& group, const std::string& title, std::function<void()> back);

// One big button of the selection group: a mode's picture, name, description and the kinds of its rewards.
class SelectChallengeButton final : public Widget {
public:
    void Initialize(const std::string& backgroundPath, const std::string& challengeIconPath,
                    const std::string& nameText, const std::string& descriptionText,
                    const std::vector<Shared::RewardItemType>& rewardItemTypes,
                    const std::vector<Shared::PackageBoxId>& packageBoxIds, std::function<void()> onButtonClick,
                    std::function<bool()> redDotCustomFunc);
    void SetLocked(bool locked, const std::string& lockedText);

    VexelButton* _button = nullptr;
    Image* _background = nullptr;
    Image* _challengeIcon = nullptr;
    Widget* _nameBackground = nullptr;
    Label* _nameText = nullptr;
    Label* _descriptionText = nullptr;
    Widget* _rewardsBackground = nullptr;
    Widget* _lockedImage = nullptr;
    Label* _lockedText = nullptr;
    Widget* _redDot = nullptr;

private:
    void ReturnCards();

    std::vector<RewardItemCard*> _rewardItemCards;
    std::function<bool()> _redDotCustomFunc;
};

class ChallengePage final : public LobbyPage {
public:
    enum class Group { SelectChallengeGroup = 0, ChapterChallengeGroup, SpaceDefenceGroup, DungeonGroup };
    static constexpr float SlideSeconds = 0.3f;

    void Initialize(LobbySceneUIRoot& root);
    void OnPageOpened(LobbySceneUIRoot& root, int selectedChapter) override;
    void OnPageTappedAgain() override { ScrollToSelectChallengeGroup(true); }
    void OnReturnedFromStage(Shared::StageType stageType) override;
    void ScrollToSelectChallengeGroup(bool withAnimation);
    void ScrollToChapterChallengeGroup(bool withAnimation);
    void ScrollToDungeonGroup(bool withAnimation);
    void ScrollToSpaceDefenceGroup(bool withAnimation);
    Group CurrentGroup() const { return _currentGroup; }
    ChapterChallengeGroup& GetChapterChallengeGroup() const { return *_chapterChallengeGroup; }
    SpaceDefenceGroup& GetSpaceDefenceGroup() const { return *_spaceDefenceGroup; }
    DungeonGroup& GetDungeonGroup() const { return *_dungeonGroup; }

    Widget* _challengeGroups = nullptr;
    Widget* _selectChallengeGroup = nullptr;
    SelectChallengeButton* _chapterChallengeButton = nullptr;
    SelectChallengeButton* _spaceDefenceButton = nullptr;
    SelectChallengeButton* _dungeonButton = nullptr;

private:
    void SlideTo(Group group, Widget* modeGroup, bool withAnimation);

    LobbySceneUIRoot* _root = nullptr;
    ChapterChallengeGroup* _chapterChallengeGroup = nullptr;
    DungeonGroup* _dungeonGroup = nullptr;
    SpaceDefenceGroup* _spaceDefenceGroup = nullptr;
    // The discs of a page shown without the API client's data, as in a preview.
    std::unique_ptr<Shared::HologramDiscData> _dungeonDiscs;
    Group _currentGroup = Group::SelectChallengeGroup;
};

// The challenge page, its chapter challenges, space defence and dungeon.
void RegisterChallengeEntry(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
