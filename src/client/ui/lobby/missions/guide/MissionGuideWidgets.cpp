#include "client/ui/lobby/missions/guide/MissionGuideWidgets.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/missions/guide/MissionGuide.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/protocols/MissionOperations.h"

namespace Vexel {

using namespace ScreenKit;

MissionGuidePointer::MissionGuidePointer() {
    SetSize({0, 0});
    ReceivesInput = false;
    _pointerImage = &AddImage(*this, "_pointerImage", {.Size = {150, 150}, .Input = false});
    _pointerImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(MissionGuideWidgets::POINTER_IMAGE_PATH));
    // The tip sits a little short of the control's centre, so that the finger does not hide its label.
    _pointerImage->SetLocalPosition(ImagePosition);
}

// The finger reaches in from the side that the pointer's turn gives it, unless that side runs past the screen's left or
// right edge, as beside a control at the edge; then it is mirrored across the tip and reaches in from the other side.
// The tip stays where the guide put it. Asked again in every frame, as the pointer moves and turns with its step.
void MissionGuidePointer::LateUpdate() {
    Widget::LateUpdate();
    const auto* screen = dynamic_cast<const Widget*>(Parent());
    if (!screen)
        return;
    const Rect bounds = screen->CanvasRect();
    PlaceImage(false);
    const Rect image = _pointerImage->CanvasRect();
    if (image.XMin() < bounds.XMin() || image.XMax() > bounds.XMax())
        PlaceImage(true);
}

// Mirrored left for right on the screen: across the pointer's own turn, that is a flip of the image's x axis and a
// turn back by twice the pointer's.
void MissionGuidePointer::PlaceImage(bool mirrored) {
    const float turn = mirrored ? -2 * Rotation() : 0;
    _pointerImage->SetLocalScale(Vec2{mirrored ? -1.0f : 1.0f, 1.0f});
    _pointerImage->SetLocalRotation(turn);
    _pointerImage->SetLocalPosition(mirrored ? Vec2{-ImagePosition.X, ImagePosition.Y}.Rotated(turn) : ImagePosition);
}

MissionGuideDimmedScreen::MissionGuideDimmedScreen() {
    _dimImage = &AddImage(*this, "_dimImage");
    _dimImage->SetShape(Shape{.Top = {0, 0, 0, 0.7f}});
    _dimImage->StretchOverParent();
    _dimImage->BlocksPointer = true;
    _guideMessageText = &AddText(*this, "_guideMessageText", "", HeadingText(),
                                 {.Size = {900, 200}, .Pin = {Anchor::Center, MessageOffset}, .Input = false});
}

// The message stands a little above the centre unless the raised control is there; then it goes above the control, or
// below it where the screen has no room above. The control may still be scrolling into place, so this is asked again
// in every frame.
void MissionGuideDimmedScreen::LateUpdate() {
    Widget::LateUpdate();
    Vec2 offset = MessageOffset;
    const Widget* target = _target.Get();
    if (target && target->IsActiveInHierarchy()) {
        const Rect screen = CanvasRect();
        const Rect around = target->CanvasRect();
        const Vec2 size = _guideMessageText->Size();
        if (Rect::FromCenter(screen.Center() + offset, size).Overlaps(around)) {
            float y = around.YMax() + size.Y / 2;
            if (y + size.Y / 2 > screen.YMax())
                y = around.YMin() - size.Y / 2;
            offset.Y = y - screen.Center().Y;
        }
    }
    if (offset == _messageOffset)
        return;
    _messageOffset = offset;
    _guideMessageText->PinTo(Anchor::Center, offset);
}

void MissionGuide::EmphasizeTarget(const std::function<Widget*()>& getTarget, const std::string& guideMessage) {
    auto& dimmed =
        ResourcePool::Instance().InstantiateFromResource<MissionGuideDimmedScreen>(DIMMED_SCREEN_TEMPLATE_PATH);
    _dimmedScreen = Handle<Widget>(&dimmed);
    dimmed.SetParent(_lobbySceneUIRoot, Keep::Local);
    dimmed.StretchOverParent();
    dimmed.SetLocalScale(1);
    dimmed.SortOrder = DimmedScreenSortOrder;
    dimmed.SetActive(true);
    dimmed.SetMessage(guideMessage);
    Widget* target = getTarget();
    dimmed.SetTarget(target);
    if (target) {
        _emphasizedTarget = Handle<Widget>(target);
        _emphasizedTargetSortOrder = target->SortOrder;
        target->SortOrder = EmphasizedTargetSortOrder;
    }
    if (Widget* pointer = _pointer.Get()) {
        pointer->SetActive(true);
        pointer->SortOrder = PointerSortOrder;
    }
}

void MissionGuide::Deemphasize() {
    if (auto* dimmed = static_cast<MissionGuideDimmedScreen*>(_dimmedScreen.Get())) {
        dimmed->SetTarget(nullptr);
        dimmed->SetActive(false);
        dimmed->SortOrder.reset();
        ResourcePool::Instance().PutBackInstance(DIMMED_SCREEN_TEMPLATE_PATH, *dimmed);
        _dimmedScreen = nullptr;
    }
    Widget* target = _emphasizedTarget.Get();
    if (!target) {
        Log::I().Warn(Format("{0}을 강조 해제하려고 하는데 null입니다.", "_emphasizedTarget"));
        return;
    }
    if (target->SortOrder != EmphasizedTargetSortOrder)
        Log::I().Warn(Format("{0}을 강조 해제하려고 하는데 {1} 컴포넌트가 없습니다.", target->Name(), "SortOrder"));
    target->SortOrder = _emphasizedTargetSortOrder;
    _emphasizedTarget = nullptr;
    _emphasizedTargetSortOrder.reset();
    Widget* pointer = _pointer.Get();
    if (pointer && pointer->SortOrder)
        pointer->SortOrder.reset();
    else
        Log::I().Warn(
            Format("{0}을 강조 해제하려고 하는데 {1} 컴포넌트가 없습니다.", POINTER_TEMPLATE_PATH, "SortOrder"));
}

void MissionGuide::RequestCompleteNormalMission() {
    if (_isClaimSent || !_missionStaticData)
        return;
    _isClaimSent = true;
    _acquireButton->SetInteractable(false);
    CSClient& cs = GameClient::Instance().CS();
    const std::optional<NotedMoney> noted = NotedMoney::Of(cs.UserGameData());
    const Shared::NormalMissionId id = _missionStaticData->Id;
    Shared::CompleteNormalMissionRequest request;
    request.NormalMissionIds = {id};
    auto onCompleted = [self = Handle<MissionGuide>(this), id, noted](Shared::CompleteNormalMissionResponse& response) {
        using Code = Shared::CompleteNormalMissionResultCode;
        constexpr const char* Name = "RequestCompleteNormalMission";
        CSClient& client = GameClient::Instance().CS();
        if (response.ResultCode == Code::Success)
            AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::MissionReward, MoneyChangeCategory::Content,
                                                     EnumName(id), ToNumber(id), noted, client.UserGameData());
        // Without the guide only what it would show is lost: a stale session, a forged request or a restart still
        // happens.
        MissionGuide* guide = self.Get();
        if (!guide && response.ResultCode == Code::Success)
            return;
        if (guide)
            guide->_isClaimSent = false;
        switch (response.ResultCode) {
            case Code::Success: guide->OnCompleteNormalMissionSucceeded(response.RewardGems.value_or(0)); return;
            case Code::InvalidSession: ReactToInvalidSession(Name); return;
            case Code::NotAchievedTargetAmount:
            case Code::NotCompletedPreviousMission:
            case Code::InvalidMission: ReactToAbuse(Name); return;
            case Code::AlreadyCompletedMission:
                Log::I().Warn(Format("CompleteNormalMission received errorCode[{0}] from Server.",
                                     EnumName(response.ResultCode)));
                if (guide)
                    guide->_acquireButton->SetInteractable(true);
                return;
            default: ReactToSystemError(Name); return;
        }
    };
    cs.Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
            GameClient::StandardWaitBeforeRetry());
}

// The next mission of the order is guided at once, without a tap.
void MissionGuide::OnCompleteNormalMissionSucceeded(std::int64_t rewardGems) {
    _lobbySceneUIRoot->AddRewardDisplayerPopup(
        {Shared::RewardItemData{.RewardItemType = Shared::RewardItemType::Gem, .Amount = rewardGems}});
    Initialize(*_lobbySceneUIRoot, *_achievement, *_missionStatus);
    if (!IsActive())
        return;
    StartMissionGuide();
    PlayShowAndHide(ClaimedShowSeconds);
}

namespace {

MissionGuide& CreateMissionGuide(LobbySceneUIRoot& root, const Shared::Achievement& achievement,
                                 const Shared::MissionStatusData& missionStatus) {
    auto& guide = ResourcePool::Instance().InstantiateFromResource<MissionGuide>(MissionGuide::TEMPLATE_PATH);
    guide.SetParent(&root, Keep::Local);
    guide.Initialize(root, achievement, missionStatus);
    return guide;
}

}  // namespace

void ReinitializeMissionGuide(LobbySceneUIRoot& root) {
    if (MissionGuide* guide = root.FindOverlay<MissionGuide>()) {
        const Shared::UserGameData& data = root.PlayerData();
        guide->Initialize(root, data.Achievement, data.MissionStatusData);
    }
}

void RegisterMissionGuide(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<MissionGuide>(MissionGuide::TEMPLATE_PATH);
    pool.RegisterTemplate<MissionGuidePointer>(MissionGuide::POINTER_TEMPLATE_PATH);
    pool.RegisterTemplate<MissionGuideDimmedScreen>(MissionGuide::DIMMED_SCREEN_TEMPLATE_PATH);
    features.RegisterOverlay([](LobbySceneUIRoot& root) -> LobbyOverlay& {
        const Shared::UserGameData& data = root.PlayerData();
        return CreateMissionGuide(root, data.Achievement, data.MissionStatusData);
    });
}

}  // namespace Vexel
