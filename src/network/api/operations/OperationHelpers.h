// What the answer handlers of the operations share. Only the operations' own files include this, since it
// instantiates the JSON code of the records.
#pragma once

#include "network/api/CSClient.h"

namespace VexelClient {

// A success that lacks a value its handler reads.
struct MissingResponseValueException : Exception {
    using Exception::Exception;
};

template <class Request>
std::optional<typename Request::Response> DecodeResponse(const JsonValue& json) {
    return FromJson<std::optional<typename Request::Response>>(json);
}

template <class Request>
JsonValue EncodeRequest(const Request& request) {
    return ToJson(request);
}

template <class Request>
OperationRules<Request> MakeRules(void (*apply)(CSClient&, const Request&, typename Request::Response&),
                                  std::optional<typename Request::Response> (*check)(const CSClient&,
                                                                                     const Request&) = nullptr,
                                  bool checksBeforeSession = false) {
    return {.Encode = &EncodeRequest<Request>,
            .Decode = &DecodeResponse<Request>,
            .Check = check,
            .ChecksBeforeSession = checksBeforeSession,
            .Apply = apply};
}

// An operation whose answer changes nothing here.
template <class Request>
OperationRules<Request> PassThroughRules() {
    return {.Encode = &EncodeRequest<Request>, .Decode = &DecodeResponse<Request>};
}

#define VEXEL_OPERATION_RULES(Request, ...)                                  \
    const OperationRules<Shared::Request>& RulesOf(const Shared::Request*) { \
        static const OperationRules<Shared::Request> rules = __VA_ARGS__;    \
        return rules;                                                        \
    }

template <class T>
const T& ValueOf(const std::optional<T>& value, std::string_view name) {
    if (!value)
        throw MissingResponseValueException(Format("The answer lacks {0}.", name));
    return *value;
}

#define VEXEL_VALUE(response, member) ValueOf((response).member, #member)

// The cached data, which every handler that changes it needs.
UserGameData& CachedData(CSClient& client);

template <class Response>
bool Succeeded(const Response& response) {
    return ToNumber(ResultCodeOf(response)) == 0;
}

// Clears the daily and weekly counters that are due, then adds the answer's updates.
void RefreshAchievements(CSClient& client, const std::optional<AchievementUpdates>& updatedAchievements);
// The same, with the clearing done as of another time.
void RefreshAchievementsAt(CSClient& client, const std::optional<AchievementUpdates>& updatedAchievements,
                           DateTime clearAt);

// The developers' twins act as of their request's TestTime.
template <class Request>
DateTime ClearTimeOf(const CSClient& client, const Request& request) {
    if constexpr (requires { request.TestTime; })
        return request.TestTime;
    else
        return client.UtcNow();
}

// Adds each new piece of equipment; one already held means the answer and the cache disagree.
void InsertNewEquipments(UserGameData& data, const std::vector<EquipmentData>& equipments);
// Adds each hero, or replaces the one of the same id.
void StoreHeroes(UserGameData& data, const std::vector<HeroData>& heroes);

}  // namespace VexelClient
