// The character viewer's screen: a searchable list of every hero and monster, the shown one's clips, its idle, move
// and die buttons, and the number fields and switches of its guides. Only the Development environment opens it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Random.h"

#include "client/foundation/scenes/SceneChanger.h"
#include "client/scenes/CharacterViewerLists.h"
#include "client/scenes/CharacterViewerScene.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace Vexel {

class Character;
class ScreenPreviews;
class Stage;
class StageSceneUIRoot;

class CharacterViewerCanvas final : public Widget {
public:
    // Builds a quiet stage of chapter 1 to hold the shown character, and the viewer's guides.
    void Initialize(Scene& scene);
    ~CharacterViewerCanvas() override;

    CharacterViewerList& List() const { return *_characterList; }
    CharacterViewerScene& Viewer() const { return *_viewer; }
    // Over the panels too, unless a list scrolls.
    bool OnWheel(Vec2 notches) override;

private:
    // The list's action: the viewer shows the new character, and the screen follows it.
    void ChangeViewCharacterObject(Engine::Node& characterObject);
    void FrameCharacter(const Character& character);
    void RefreshFields();

    CharacterViewerScene* _viewer = nullptr;
    StageSceneUIRoot* _stageRoot = nullptr;
    std::unique_ptr<Random> _random;
    std::unique_ptr<Stage> _stage;
    InputField* _characterSearchInputField = nullptr;
    CharacterViewerList* _characterList = nullptr;
    CharacterViewerAnimationList* _animationList = nullptr;
    Label* _shownName = nullptr;
    Widget* _listPanel = nullptr;
    Widget* _toolPanel = nullptr;
    InputField* _inputBodyOffset = nullptr;
    InputField* _inputShadowSize = nullptr;
    InputField* _inputColliderRadius = nullptr;
    InputField* _inputHitBoxOffsetX = nullptr;
    InputField* _inputHitBoxOffsetY = nullptr;
    InputField* _inputHitBoxSizeX = nullptr;
    InputField* _inputHitBoxSizeY = nullptr;
    Toggle* _colliderToggle = nullptr;
    Toggle* _centerPosToggle = nullptr;
    Toggle* _hitBoxToggle = nullptr;
};

// The scene that the development starter opens: the viewer over a quiet stage.
class CharacterViewerSceneRoot final : public BaseScene {
public:
    CharacterViewerSceneRoot() : BaseScene(SceneType::CharacterViewer) {}
    void Initialize(const SceneInitialDataPtr& initialData) override;
    CharacterViewerCanvas& Canvas() const { return *_canvas; }

private:
    CharacterViewerCanvas* _canvas = nullptr;
};

void RegisterCharacterViewerScene(SceneChanger& scenes);
void RegisterCharacterViewerScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel
