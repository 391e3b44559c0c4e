#include "client/services/GameClient.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "network/chat/protocol/ChattingSystemMessageAssembler.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

GameClient::GameClient() = default;

GameClient::~GameClient() {
    if (_ciClient)
        _ciClient->Dispose();
    if (_asyncDispatcher)
        _asyncDispatcher->Dispose();
}

void GameClient::Initialize(GameClientSettings settings) {
    if (_hasInitialized)
        return;
    _hasInitialized = true;
    _settings = std::move(settings);
    _asyncDispatcher = std::make_unique<PassiveSequentialAsyncDispatcher>(
        [this](std::exception_ptr error) { return OnDispatcherError(std::move(error)); });
    _ciClient = std::make_unique<CIClient>(*_settings.Logger, *_asyncDispatcher, this, *_settings.Clock);
}

const Shared::StaticDataRepository& GameClient::StaticData() {
    return Shared::StaticDataRepository::Instance();
}

bool GameClient::OnDispatcherError(std::exception_ptr error) {
    Log::I().Error(Format("Error from JobDispatcher [{0}]", MessageOf(error)));
    return true;
}

void GameClient::Update(SceneType sceneType) {
    if (sceneType == SceneType::Stage)
        _cameraController.Update();
    if (_asyncDispatcher)
        _asyncDispatcher->Dispatch();
}

void GameClient::ClearBeforeChangingScene(Scene&, SceneType) {}

Task<> GameClient::OnMemberEntered(ChattingMemberPublicInfo) {
    co_return;
}

Task<> GameClient::OnMemberLeft(ChattingMemberPublicInfo) {
    co_return;
}

Task<> GameClient::OnNewChattingMessage(ChattingMemberPublicInfo memberInfo, std::string message,
                                        GlobalTime createdAt) {
    auto* view = dynamic_cast<IGuildChatView*>(EngineGlobal::Scenes().GetCurrentSceneUI());
    if (!view)
        co_return;
    bool isShown = false;
    if (memberInfo.AccountId == ChattingMemberPublicInfo::SYSTEM.AccountId) {
        isShown = view->AddNewGuildChattingSystemMessage(
            ChattingSystemMessageAssembler::ParseAndMakeLocalizedSystemMessage(message), createdAt);
    } else {
        const bool isMyself = _ciClient && _ciClient->AccountId() == memberInfo.AccountId;
        isShown = view->AddNewGuildChattingMessage(memberInfo, message, createdAt, isMyself);
    }
    if (!isShown && view->CountsUnreadMessages())
        ++UnreadChattingMessageCount;
}

}  // namespace Vexel
