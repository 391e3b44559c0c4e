// The lines of the guild chat: a member's message beside their face, on the right for the player's own, and a system
// line for the guild's news. Whatever another player wrote is drawn as written, markup and line breaks included, on
// one line, so no message can pass itself off as several or dress itself up.
#pragma once

#include "base/Time.h"
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/GuildTypes.h"

namespace Vexel {

using namespace Engine;

// A line of the chat list, returned to the pool under the address it came from.
class IMessageDisplayer {
public:
    virtual ~IMessageDisplayer() = default;
    virtual Widget& Line() = 0;
    virtual const char* TemplatePath() const = 0;
};

class GuildChattingMessageDisplayer final : public Widget, public IMessageDisplayer {
public:
    static constexpr const char* LEFT_TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildChattingMessageDisplayerLeft";
    static constexpr const char* RIGHT_TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildChattingMessageDisplayerRight";

    explicit GuildChattingMessageDisplayer(bool isRight);
    void Initialize(const std::string& nickname, const std::string& message, DisguiseKitId disguiseKitId, Grade grade,
                    Shared::GuildMemberRole role, DateTime time);
    Widget& Line() override { return *this; }
    const char* TemplatePath() const override { return _isRight ? RIGHT_TEMPLATE_PATH : LEFT_TEMPLATE_PATH; }

    Image* _characterImage = nullptr;
    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
    Label* _nicknameAndRoleText = nullptr;
    Image* _bubble = nullptr;
    Label* _messageText = nullptr;
    Label* _timeText = nullptr;
    const bool _isRight;
};

class GuildChattingSystemMessageDisplayer final : public Widget, public IMessageDisplayer {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildChattingSystemMessageDisplayer";

    GuildChattingSystemMessageDisplayer();
    void Initialize(const std::string& message, DateTime time);
    Widget& Line() override { return *this; }
    const char* TemplatePath() const override { return TEMPLATE_PATH; }

    Label* _messageText = nullptr;
    Label* _timeText = nullptr;
};

}  // namespace Vexel
