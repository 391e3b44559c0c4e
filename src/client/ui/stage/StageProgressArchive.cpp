/*
 * Carries a main chapter's run to the device's archive and back as JSON. MakePlayerStageProgress
 * joins the stage's record with what the hero holds, WritePlayerStageProgress dumps that to text
 * through GameClient, and ReadPlayerStageProgress turns the archived text into the same struct.
 * The key names and the skills' enum names are the contract between writer and reader, so both
 * sides must change together.
 */
#include "client/ui/stage/StageProgressArchive.h"

#include "base/Format.h"
#include "base/Json.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {

PlayerStageProgress MakePlayerStageProgress(int chapterNumber, const StageProgressRecord& record,
                                            const PlayerCharacter* hero) {
    // Designated initializers must follow the order in which the struct declares its fields, so
    // moving a field there means moving it here. The cast drops any fraction of the experience.
    PlayerStageProgress progress{.MainChapterKey = chapterNumber,
                                 .StageRunningTime = record.StageRunningTime,
                                 .CurrentHP = record.CurrentHP,
                                 .CurrentLevel = record.Level,
                                 .CurrentExp = static_cast<std::int64_t>(record.Exp)};
    // Without a hero the refreshes and revivals stay 0 and the skill map stays empty; the record's
    // own values are still kept.
    if (hero) {
        progress.LeftSkillRefreshChances = hero->LeftSkillRefreshChances();
        progress.LeftResurrectCount = hero->LeftResurrectCount();
        if (const IHeroSkillSet* skills = hero->Skills())
            for (const Shared::SkillKey& key : skills->GetAcquiredSkillKeys())
                progress.AcquiredSkills[key.Id] = key.Level;
    }
    return progress;
}

void WritePlayerStageProgress(const PlayerStageProgress& progress) {
    JsonValue::Object skills;
    // Skills are stored by enum name rather than by number, so renumbering SkillId keeps old
    // archives readable, while renaming a value does not.
    for (const auto& [id, level] : progress.AcquiredSkills)
        skills.emplace_back(EnumName(id), level);
    // Chapter is the fixed stage type here, and the challenge and raid keys are written as null.
    const JsonValue json(JsonValue::Object{
        {"StageType", ToNumber(Shared::StageType::Chapter)},
        {"MainChapterKey", progress.MainChapterKey},
        {"ChapterChallengeKey", JsonValue()},
        {"RaidNumber", JsonValue()},
        {"StageRunningTime", progress.StageRunningTime},
        {"CurrentHP", progress.CurrentHP},
        {"CurrentLevel", progress.CurrentLevel},
        {"CurrentExp", progress.CurrentExp},
        {"LeftSkillRefreshChances", progress.LeftSkillRefreshChances},
        {"AcquiredSkills", JsonValue(std::move(skills))},
        {"LeftResurrectCount", progress.LeftResurrectCount},
    });
    GameClient::WriteCurrentStageProgressJson(json.Dump());
}

std::optional<PlayerStageProgress> ReadPlayerStageProgress() {
    const std::optional<JsonValue> json = GameClient::ReadArchivedStageProgressJson();
    // A missing archive and one that is not a JSON object both count as no run to continue.
    if (!json || !json->IsObject())
        return std::nullopt;
    try {
        const JsonValue* type = json->Find("StageType");
        const JsonValue* key = json->Find("MainChapterKey");
        // The type and key are checked before the other fields, so an archive of another stage
        // type is passed over quietly instead of ending in the error log below.
        if (!type || type->AsInt() != ToNumber(Shared::StageType::Chapter) || !key || key->IsNull())
            return std::nullopt;
        PlayerStageProgress progress{.MainChapterKey = key->AsInt(),
                                     .StageRunningTime = static_cast<float>(json->At("StageRunningTime").AsDouble()),
                                     .CurrentHP = static_cast<float>(json->At("CurrentHP").AsDouble()),
                                     .CurrentLevel = json->At("CurrentLevel").AsInt(),
                                     .CurrentExp = json->At("CurrentExp").AsLong(),
                                     .LeftSkillRefreshChances = json->At("LeftSkillRefreshChances").AsInt(),
                                     .LeftResurrectCount = json->At("LeftResurrectCount").AsInt()};
        // Reverses the writer's EnumName, turning each name back into its id.
        for (const auto& [name, level] : json->At("AcquiredSkills").AsObject())
            progress.AcquiredSkills[ParseEnum<Shared::SkillId>(name)] = level.AsInt();
        return progress;
    } catch (const std::exception& error) {
        Log::I().Error(
            Format("ReadLastStageProgress 처리 중 예외 발생. DecdedValue[{0}] [{1}]", json->Dump(), error.what()));
        return std::nullopt;
    }
}

}  // namespace Vexel
