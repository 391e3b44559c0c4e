// The newest lines of the guild chat in a bottom corner of the stage, so that the guild can be read while playing.
// It only shows: the lines the chat client held when the stage began, then those that arrive. Where it sits, or
// whether it shows at all, is the player's choice, kept per account on the device.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "base/Enum.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

VEXEL_ENUM(StageChattingWindowPosition, Left = 0, Hide = 1, Right = 2);

class StageChattingWindow : public Image {
public:
    static constexpr int LineCount = 5;
    static constexpr const char* BackgroundLeftPath = "Stages/UIs/HUDs/StageChattingWindow/BackgroundLeft.png";
    static constexpr const char* BackgroundRightPath = "Stages/UIs/HUDs/StageChattingWindow/BackgroundRight.png";

    StageChattingWindow();

    // Of the logged-in account; Left when nothing readable is stored.
    static StageChattingWindowPosition Position();
    static void SetPosition(StageChattingWindowPosition position);

    void Initialize();
    // Sets the window in its corner with blank lines; previews show it without a chat channel.
    void ApplyPosition(StageChattingWindowPosition position);
    void AddNewChattingMessage(const std::string& nickname, const std::string& message);
    void AddNewSystemMessage(const std::string& message);
    void LateUpdate() override;

    // What each line shows, top to bottom, once rewritten.
    std::string LineText(int index) const { return _messageTexts[index]->Text(); }

private:
    struct Line {
        std::string Text;
        Base::Color Tint;
        // Another player's words are shown as written, markup and line breaks and all, on one line.
        bool IsPlain;
    };
    void AddLine(Line line);
    void ReloadCachedMessages();

    Widget* _verticalLayoutGroup;
    std::array<Label*, LineCount> _messageTexts{};
    std::deque<Line> _messagesAndColors;
    bool _isDirty = false;
};

}  // namespace Vexel
