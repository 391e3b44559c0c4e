// The character viewer's screen: a searchable list of every hero and monster, the shown one's clips, its idle, move
// and die buttons, and the number fields and switches of its guides. Only the Development environment opens it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Random.h"

#include "client/foundation/scenes/SceneChanger.h"
#include "client/scenes/CharacterViewerScene.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "shared/types/CharacterType.h"

namespace Vexel {

class Character;
class ScreenPreviews;
class Stage;
class StageSceneUIRoot;

class CharacterViewerCanvas final : public Widget {
public:
    // The list shows this many matches of the search at once.
    static constexpr int ListedCharacters = 8;

    // Builds a quiet stage of chapter 1 to hold the shown character, and the viewer's guides.
    void Initialize(Scene& scene);
    ~CharacterViewerCanvas() override;

    // Entries whose name contains the text, case ignored, stay in the list.
    void SearchRefresh(const std::string& text);
    const std::vector<std::string>& ListedNames() const { return _listed; }
    void ShowCharacter(const std::string& characterTypeName);
    CharacterViewerScene& Viewer() const { return *_viewer; }
    // Over the panels too, unless a list scrolls.
    bool OnWheel(Vec2 notches) override;

private:
    // Every hero, then every monster and boss, by character type.
    std::vector<std::string> CharacterNames() const;
    Character& CreateShownMonster(CharacterType type);
    Character& CreateHero(CharacterType type);
    void RefreshAnimationList();
    void RefreshFields();

    CharacterViewerScene* _viewer = nullptr;
    StageSceneUIRoot* _stageRoot = nullptr;
    std::unique_ptr<Random> _random;
    std::unique_ptr<Stage> _stage;
    InputField* _characterSearchInputField = nullptr;
    Widget* _characterList = nullptr;
    Widget* _animationList = nullptr;
    Label* _shownName = nullptr;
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
    std::vector<std::string> _listed;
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
