// Shows a cartoon in a popup over the stage, which stands paused behind it; it asks to be closed when the cartoon ends.
#pragma once

#include "client/ui/common/story/CartoonGroup.h"
#include "client/ui/framework/BasePopup.h"

namespace Vexel {

class CartoonPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Cartoons/CartoonPopup";
    // Played on entering chapter 53 for the first time.
    static constexpr const char* CHAPTER_CARTOON_1 = "Stages/UIs/Cartoons/ChapterCartoon1/Cartoon1Group";

    CartoonPopup();

    // The popup itself does not call `onCartoonEnded`.
    void Initialize(const std::string& cartoonGroupPath, std::function<void()> onCartoonEnded,
                    CloseRequester closeRequester);
    void Update() override;

    CartoonGroup* Group() const { return _cartoonGroup; }

private:
    Widget* _background;
    CartoonGroup* _cartoonGroup = nullptr;
};

// The chapter cartoons, as templates.
class ChapterCartoon1Group : public CartoonGroup {
public:
    ChapterCartoon1Group();
};

}  // namespace Vexel
