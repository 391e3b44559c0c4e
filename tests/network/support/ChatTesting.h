// A chat event handler that writes down what it hears, a line per event.
#pragma once

#include "network/chat/CIClient.h"

namespace VexelClient {

struct RecordedChatEvents final : IGuildChattingEventHandler {
    Task<> OnMemberEntered(ChattingMemberPublicInfo member) override { return Record("+" + member.Nickname); }
    Task<> OnMemberLeft(ChattingMemberPublicInfo member) override { return Record("-" + member.Nickname); }
    Task<> OnNewChattingMessage(ChattingMemberPublicInfo member, std::string message, GlobalTime) override {
        return Record(member.Nickname + ": " + message);
    }
    void OnDisconnectedFromCIServer() override { Record("disconnected"); }

    Task<> Record(std::string line) {
        Lines.push_back(std::move(line));
        return CompletedTask();
    }

    std::vector<std::string> Lines;
};

}  // namespace VexelClient
