#include "client/scenes/LobbyScene.h"

#include <optional>
#include <utility>
#include <vector>

#include "client/services/StageAnalytics.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/scenes/StageScene.h"
#include "client/services/AdvertisementService.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/battle/BattlePage.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/RaidPopup.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"
#include "client/ui/lobby/events/EventsFeature.h"
#include "client/ui/lobby/events/attendances/AttendanceFeature.h"
#include "client/ui/lobby/evolution/EvolutionResearchPage.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/kits/KitsFeature.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/ranking/RankingOpeners.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"
#include "engine/text/TextPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PaintAhead.h"
#include "shared/protocols/EquipmentOperations.h"

namespace Vexel {
namespace {

// A slot can still name a piece that was combined away or lost elsewhere; the lobby empties it on the server, whose
// answer brings the templates up to date in the player's data.
void UnequipMissingEquipment(const Shared::UserGameData& data) {
    if (!GameClient::CachedPlayerData())
        return;
    const auto unequipStale = [&data](const Shared::HeroTemplate& heroTemplate) {
        for (const auto& [slot, equipment] : heroTemplate.EquipmentSlots) {
            if (equipment == Shared::EquipmentInstanceId::Invalid || data.Equipments.Contains(equipment))
                continue;
            Shared::UnequipEquipmentRequest request;
            request.TargetHero = heroTemplate.SelectedHero;
            request.EquipmentSlot = slot;
            GameClient::Instance().CS().Call(
                std::move(request),
                [hero = heroTemplate.SelectedHero, slot](Shared::UnequipEquipmentResponse& response) {
                    if (response.ResultCode != Shared::UnequipEquipmentResultCode::Success)
                        Log::I().Warn(Format("Could not empty the {0} slot of hero {1} that names a missing piece: {2}",
                                             slot, hero, response.ResultCode));
                },
                GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
        }
    };
    unequipStale({data.SelectedHero, data.EquipmentSlots});
    for (const Shared::HeroTemplate& subHero : data.SubHeroTemplates)
        unequipStale(subHero);
}

// What a drawing of the built lobby shows, with the opacity that each is drawn at, the root's own left out: its labels,
// and its pictures, which its images and renderers draw.
struct ShownParts {
    std::vector<std::pair<Handle<Label>, float>> Labels;
    std::vector<std::pair<Handle<Image>, float>> Images;
    std::vector<std::pair<Handle<Renderer>, float>> Renderers;

    // In the order a drawing goes.
    void Collect(const Node& node, float opacity) { Collect(node, opacity, false); }

    // The labels of the pages that the lobby built and keeps hidden until the player opens one, as the page will show
    // them: the shop's and the hero page's first lists rasterised some 70 glyphs each. Their pictures wait until they
    // open, so that the picture queue paints what the main page shows first.
    void CollectHiddenPagesLabels(const Node& root) {
        for (const auto& child : root.Children())
            if (auto* page = dynamic_cast<LobbyPage*>(Widget::Of(child.get())); page && !child->IsActive())
                Collect(*child, page->Opacity, true);
    }

private:
    void Collect(const Node& node, float opacity, bool isHidden) {
        for (const auto& child : node.Children()) {
            if (isHidden ? !child->IsActive() : !child->IsActiveInHierarchy())
                continue;
            Widget* widget = Widget::Of(child.get());
            const float shown = widget ? opacity * widget->Opacity : opacity;
            if (shown <= 0)
                continue;
            if (auto* label = dynamic_cast<Label*>(widget))
                Labels.emplace_back(Handle<Label>(label), shown);
            else if (auto* image = dynamic_cast<Image*>(widget); image && !isHidden)
                Images.emplace_back(Handle<Image>(image), shown);
            for (const auto& component : child->Components())
                if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->IsRunning())
                    Renderers.emplace_back(Handle<Renderer>(renderer), shown);
            Collect(*child, shown, isHidden);
        }
    }
};

// Of the hidden pages' texts, in a frame ahead that draws pictures as well: half the share of the main page's texts,
// some 2 ms.
constexpr std::size_t HiddenPagesGlyphsAFrame = LobbyScene::GlyphsMadeAheadAFrame / 2;

// Labels drawn ahead a slice a frame: this frame's slice from the first to the one past the last.
struct LabelSlices {
    std::vector<std::pair<Handle<Label>, float>> Labels;
    std::size_t Start = 0;
    std::size_t End = 0;
    std::int64_t Frame = -1;

    bool IsDone() const { return End == Labels.size(); }

    // Labels from where the last slice ended until the glyphs rasterised since `first` come to `glyphs`, or all that
    // are left. A list made again in the same frame draws the same labels again, and no more: their glyphs are made
    // by then.
    void DrawNext(DrawList& list, std::size_t first, std::size_t glyphs) {
        const bool isDrawnAgain = std::exchange(Frame, GameTime::FrameCount()) == GameTime::FrameCount();
        const auto isSliceOver = [&](std::size_t index) {
            return isDrawnAgain ? index == End : index == Labels.size() || RasterizedGlyphCount() - first >= glyphs;
        };
        std::size_t index = isDrawnAgain ? Start : End;
        Start = index;
        for (; !isSliceOver(index); ++index) {
            if (Label* shown = Labels[index].first.Get()) {
                list.SetTransform(shown->WorldTransform());
                shown->Draw(list, Labels[index].second);
            }
        }
        End = index;
    }
};

// Keeps the loading screen on the window in the frames of the set-up and those drawn ahead, then holds the lobby's
// first frame until it leaves out no picture. A list made twice in a frame is told twice.
//
// Left to the lobby's first lists, the glyphs of every text of the main page and the bars would take some 10 ms of
// the first, and the pictures that the picture queue painted meanwhile, halved for the window and put on the atlas,
// some 7 ms of the next. In the frames drawn ahead it draws the built lobby's labels a slice at a time into the list
// that the window will not show, so that their glyphs are made there, and a share more of its pictures in each, so
// that those already painted are taken there.
class ComeInBehindTheLoadingScreen final : public Renderer {
public:
    explicit ComeInBehindTheLoadingScreen(const LobbyScene& lobby) : _lobby(&lobby) {}

protected:
    Rect LocalBounds() const override { return Everywhere; }
    bool IsInWorldSpace() const override { return true; }
    void Draw(DrawList& list) const override {
        const LobbyScene* lobby = _lobby.Get();
        if (!lobby)
            return;
        if (lobby->IsStillSettingUp()) {
            list.MarkUnfinished();
        } else if (lobby->IsDrawingAhead()) {
            list.MarkUnfinished();
            DrawAhead(list, *lobby);
        } else if (GameTime::FrameCount() == lobby->FirstShownFrame()) {
            list.HoldUntilWhole();
        }
    }

private:
    void DrawAhead(DrawList& list, const LobbyScene& lobby) const {
        if (!_parts) {
            _parts.emplace();
            _parts->Collect(lobby.Root(), 1);
            _shownLabels.Labels = std::move(_parts->Labels);
            ShownParts hidden;
            hidden.CollectHiddenPagesLabels(lobby.Root());
            _hiddenLabels.Labels = std::move(hidden.Labels);
        }
        const Transform2D drawnAt = list.Transform();
        _shownLabels.DrawNext(list, RasterizedGlyphCount(), LobbyScene::GlyphsMadeAheadAFrame);
        // Then the pictures, which the picture queue paints meanwhile, in equal shares over the frames left: each
        // frame draws the shares up to its own, and a picture already taken draws from the atlas.
        if (_shownLabels.IsDone()) {
            const int frame = lobby.FramesDrawnAhead();
            if (!_firstPicturesFrame)
                _firstPicturesFrame = frame;
            const auto shares = static_cast<std::size_t>(LobbyScene::FramesDrawingAhead - *_firstPicturesFrame + 1);
            const auto drawn = static_cast<std::size_t>(frame - *_firstPicturesFrame + 1);
            const auto upTo = [&](std::size_t count) { return (count * drawn + shares - 1) / shares; };
            for (std::size_t index = 0; index < upTo(_parts->Images.size()); ++index)
                if (const auto& [handle, opacity] = _parts->Images[index]; Image* image = handle.Get()) {
                    list.SetTransform(image->WorldTransform());
                    image->Draw(list, opacity);
                }
            for (std::size_t index = 0; index < upTo(_parts->Renderers.size()); ++index)
                if (const auto& [handle, opacity] = _parts->Renderers[index]; Renderer* renderer = handle.Get())
                    renderer->DrawInto(list, {}, opacity, &renderer->GetNode().WorldTransform());
            // And a few of the hidden pages' texts, the shop's first; those that the frames ahead do not reach are
            // made as their page first opens.
            _hiddenLabels.DrawNext(list, RasterizedGlyphCount(), HiddenPagesGlyphsAFrame);
        }
        list.SetTransform(drawnAt);
        list.SetOpacity(1);
    }

    Handle<const LobbyScene> _lobby;
    mutable std::optional<ShownParts> _parts;
    mutable LabelSlices _shownLabels;
    mutable LabelSlices _hiddenLabels;
    // The frame among those drawn ahead, from 1, in which the labels ran out.
    mutable std::optional<int> _firstPicturesFrame;
};

}  // namespace

void LobbyScene::Initialize(const SceneInitialDataPtr& initialData) {
    BaseScene::Initialize(initialData);
    const auto& data = DataAs<LobbySceneInitialData>(initialData);
    UnequipMissingEquipment(data.UserGameData);
    _root = &GetScene().CreateNode<LobbySceneUIRoot>(ISceneUIRoot::NodeName);
    _root->BeginSetUp(data.UserGameData,
                      {.PlayMainChapter =
                           [](int chapterNumber, bool isSpawnUserStatue) {
                               auto stage = std::make_shared<StageSceneInitialData>();
                               stage->Type = StageType::Chapter;
                               stage->ChapterNumber = chapterNumber;
                               stage->IsSpawnUserStatue = isSpawnUserStatue;
                               EngineGlobal::Scenes().ChangeTo(SceneType::Stage, stage, "메인 챕터 시작");
                           },
                       .PlayStage =
                           [](const StageEntry& entry, const char* reason) {
                               // The stage reads the hero's loadout from the cached player data.
                               auto stage = std::make_shared<StageSceneInitialData>();
                               stage->Type = entry.Type;
                               stage->ChapterNumber = entry.ChapterNumber;
                               stage->ChallengeType = entry.ChallengeType.value_or(Shared::ChapterChallengeType::Hard);
                               stage->ModeNumber = entry.ModeNumber.value_or(0);
                               stage->RaidRewardType = entry.RaidRewardType.value_or(Shared::RaidRewardType::Gold);
                               stage->QuestIds = entry.QuestIds;
                               stage->SpecialDefenceAssignmentId = entry.SpecialDefenceAssignmentId.value_or(
                                   Shared::SpecialDefenceAssignmentId::Invalid);
                               stage->SectorHeroes = entry.SectorHeroes;
                               if (entry.Type == StageType::Laboratory)
                                   stage->LentHero = entry.Hero;
                               std::vector<Shared::HeroData> heroes{entry.Hero.HeroData};
                               heroes.insert(heroes.end(), entry.SectorHeroes.begin(), entry.SectorHeroes.end());
                               StageAnalytics::LogStarted({.Type = entry.Type,
                                                           .ChapterNumber = entry.ChapterNumber,
                                                           .ChallengeType = stage->ChallengeType,
                                                           .ModeNumber = stage->ModeNumber},
                                                          heroes);
                               EngineGlobal::Scenes().ChangeTo(SceneType::Stage, stage, reason);
                           },
                       .QuitApplication = _quit});
    // The lobby is built a page a frame behind the loading screen, as a whole lobby takes longer than a frame, then
    // drawn ahead there a few frames more, and first shown in the frame after those, which waits, as a stage's first
    // frame does, for the pictures that it shows, so that the lobby comes in whole.
    _root->Opacity = 0;
    _isSettingUp = true;
    GetNode().AddComponent<ComeInBehindTheLoadingScreen>(*this);
}

// The base scene hands the end of the loading screen to the root, which opens the automatic popups.
void LobbyScene::OnLoadingSceneRemoved() {
    // A change of scene asked in the frames drawn ahead ends them here.
    if (std::exchange(_framesAheadLeft, 0) > 0)
        ComeIn();
    BaseScene::OnLoadingSceneRemoved();
    // A run the player has come back to the lobby from is over, whether it was finished, given up or declined.
    GameClient::ClearCurrentStageProgress();
    EngineGlobal::Sounds().PlayBGM(Music, BGMPlayRule::SkipRePlayIfSameBGM);
    // Adverts take a while to load, so every unit is asked for as soon as the lobby shows.
    if (AdvertisementService* ads = GameService::Instance().Ads())
        ads->PreloadAndCacheAllAdUnits();
}

// A root whose set-up failed (its error logged once on the way out) stays as far as it got, shown: ticking it would
// fail again on every frame on what it never built.
void LobbyScene::UpdateScene() {
    BaseScene::UpdateScene();
    if (_root && _isSettingUp && !_root->IsCompleteInitialize()) {
        // A step that fails ends the set-up there, and what was built shows.
        _isSettingUp = false;
        _root->Opacity = 1;
        _root->SetUpNextStep();
        _isSettingUp = true;
        _root->Opacity = 0;
        // The pictures of what the lobby shows are painted from here on, while its texts are made; the hidden pages'
        // wait until they open.
        if (_root->IsCompleteInitialize())
            for (const auto& child : _root->Children())
                if (child->IsActiveInHierarchy())
                    PaintAheadUnder(*child);
        return;
    }
    if (_root && std::exchange(_isSettingUp, false))
        _framesAheadLeft = FramesDrawingAhead;
    else if (_framesAheadLeft > 0 && --_framesAheadLeft == 0)
        ComeIn();
    if (_root && _root->IsCompleteInitialize())
        _root->UpdateLogic();
}

void LobbyScene::ComeIn() {
    _root->Opacity = 1;
    _firstShownFrame = GameTime::FrameCount();
}

void LobbyScene::Clear() {
    if (_root)
        _root->Clear();
    _root = nullptr;
    BaseScene::Clear();
}

void RegisterLobbyScene(SceneChanger& scenes, std::function<void()> quit) {
    RegisterLobbyTemplates(ResourcePool::Instance());
    RegisterBattleEntry(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterChallengeEntry(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterRaidEntry(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterSurvivalRewardEntry(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterAvatarFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterKitsFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterShopFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterEvolutionFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterMissionsFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterGuildFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterEventsFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterRankingFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterAttendanceFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    scenes.RegisterScene(SceneType::Lobby, [quit = std::move(quit)](Scene& scene) -> BaseScene& {
        return scene.CreateNode("@Scene").AddComponent<LobbyScene>(quit);
    });
}

}  // namespace Vexel
