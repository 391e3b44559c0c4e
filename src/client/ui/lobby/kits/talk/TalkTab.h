// The identity popup's talk tab: a daily talk with the focused kit, which the server counts for affinity and answers
// with the lines to play, or a look at the kit on the talk screen without a talk. Talks are limited per kit and per
// account each UTC day; the tab shows what is left and the time to the refill.
#pragma once

#include <cstdint>

#include "base/async/Task.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/kits/IdentityContent.h"

namespace Vexel {

class AffinityPointUpDisplayer;
class ITalkPlayable;
class TalkButtonRedDotSensor;

class TalkTab final : public Widget {
public:
    TalkTab();
    void Initialize(Shared::DisguiseKitId focusedDisguiseKitId, const Shared::DisguiseKitMap& disguiseKits,
                    Shared::DisguiseAffinityMissionStatusData& missionStatus, ITalkPlayable& talkPlayer,
                    ReinitializePopup reinitializePopup);
    void SwitchUIs(bool turnOn);
    void UpdateTalkCounts(Shared::DisguiseAffinityMissionStatusData& missionStatus);
    void BeginTalk(ReinitializePopup reinitializePopup, ITalkPlayable& talkPlayer);
    void BeginWatch(ITalkPlayable& talkPlayer);
    void Update() override;
    // "hh\hmm\mss\s" up to the next UTC midnight.
    static std::string RefillTimeText(DateTime utcNow);

    VexelButton* _watchButton = nullptr;
    VexelButton* _talkButton = nullptr;
    TalkButtonRedDotSensor* _talkButtonRedDotSensor = nullptr;
    AffinityPointUpDisplayer* _affinityPointUpDisplayer = nullptr;
    Widget* _dailyConversationChancePerAccountDisplayer = nullptr;
    Label* _leftConversationChancePerAccountText = nullptr;
    Image* _leftConversationChancePerAccountFill = nullptr;
    Label* _refillTimeText = nullptr;

private:
    static Task<> PlayTalk(Handle<TalkTab> tab, ITalkPlayable* talkPlayer, Handle<Widget> playerOwner,
                           std::string messageKey, std::string message);
    static Task<> PlayWatch(Handle<TalkTab> tab, ITalkPlayable* talkPlayer, Handle<Widget> playerOwner);

    Shared::DisguiseKitId _targetDisguiseKitId{};
    std::int64_t _targetDisguiseKitAffinityLevel = 0;
    bool _isReleased = false;
};

}  // namespace Vexel
