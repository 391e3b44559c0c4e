/*
 * Holds the talks as a table of lines and flattens a chosen one into the event records that the
 * dialog popup plays. A line couples the portrait moves of one moment with what is said and by
 * whom, and small helpers build the moves. DialogScript looks a talk up, numbers its lines from 1
 * and turns each move into a record through Record, followed by a typing record with the same
 * number. The popup groups by that number, so everything in a line plays together.
 */
#include "client/ui/common/story/DialogScripts.h"

#include <map>

#include "base/Format.h"

namespace Vexel {

namespace {

// Record puts this in front of the bare picture names of the table, so "zavod_hungry" becomes
// "Stages/UIs/Popups/DialogPopup/zavod_hungry". The trailing slash has to stay.
constexpr const char* PortraitFolder = "Stages/UIs/Popups/DialogPopup/";

// The table uses these names unqualified. A new speaker also needs a case in NickNameKey, or its
// lines get the fallback there.
enum class Speaker { Zavod, Pirate, System, CCTV, XxperMan };

// Returns a key and looks nothing up; DialogScript passes it on as it is. The return after the
// switch is reached only by a value outside the enumerators, as each of them has its case.
const char* NickNameKey(Speaker speaker) {
    switch (speaker) {
        case Speaker::Zavod: return "DIALOG_ZAVOD_NICKNAME";
        case Speaker::Pirate: return "DIALOG_PIRATE_NIKCNAME";
        case Speaker::System: return "DIALOG_SYSTEM_NIKCNAME";
        case Speaker::CCTV: return "DIALOG_CCTV_NICKNAME";
        case Speaker::XxperMan: return "DIALOG_XXPERMAN_NICKNAME";
    }
    return "";
}

// One portrait move, before it is tied to a step. Duration comes before Delay here, while the
// factories in Record are handed Delay first; both are floats, so a mix-up would compile.
struct Portrait {
    DialogEventType Event;
    DialogEventTargetType Target;
    float Duration = 0;
    float Delay = 0;
    const char* Image = nullptr;
};

constexpr auto L = DialogEventTargetType::LeftImage;
constexpr auto R = DialogEventTargetType::RightImage;

// Record does not hand on the two zeros, as a load has no length of its own. The picture name must
// not be null, since Record appends it to the folder; the other helpers leave that field null.
Portrait Load(DialogEventTargetType side, const char* image) {
    return {DialogEventType::LoadImage, side, 0, 0, image};
}
// The wait counts from the start of the step, not from the end of the move listed before, because
// the moves of a line run in parallel. In script 1, Shake(R, 0.5f, 0.3f) beside FadeIn(R, 0.2f)
// starts 0.1 after the fade has ended and finishes at 0.8.
Portrait FadeIn(DialogEventTargetType side, float duration, float after = 0) {
    return {DialogEventType::FadeInImage, side, duration, after};
}
// Can share a line with a fade-in of the same side. In script 2 the right portrait fades in from 0
// to 0.5, stands until 1 and is gone at 1.5. The fade-in has to be listed first, because a tap
// completes the moves in list order and the last one sets the final colour.
Portrait FadeOut(DialogEventTargetType side, float duration, float after = 0) {
    return {DialogEventType::FadeOutImage, side, duration, after};
}
// Takes no wait, so it starts with the step. It ends in full white, so it can also show a side
// that has not faded in, as the first lines of scripts 5 and 13 do.
Portrait Enable(DialogEventTargetType side, float duration) {
    return {DialogEventType::EnableImage, side, duration};
}
Portrait Disable(DialogEventTargetType side, float duration) {
    return {DialogEventType::DisableImage, side, duration};
}
// Moves the portrait and leaves its colour alone, so a side that is still transparent needs a
// FadeIn, Enable or Disable as well to be seen shaking.
Portrait Shake(DialogEventTargetType side, float duration, float after = 0) {
    return {DialogEventType::ShakeImage, side, duration, after};
}

// One step of a talk. Portraits may be empty, which keeps the faces as the line before left them,
// as at the end of script 9. SpeechKey is a bare pointer, so its text has to outlive the table;
// string literals do.
struct Line {
    std::vector<Portrait> Portraits;
    const char* SpeechKey;
    Speaker Who;
};

using enum Speaker;

// The staging follows one pattern: the speaker is lit and the listener dimmed, a portrait enters with a fade, and a
// shake marks emphasis.
const std::map<int, std::vector<Line>>& Scripts() {
    // Built on the first call and shared by later ones. Portraits carry over from line to line
    // within a talk, but the popup starts each talk with both sides empty and transparent, so a
    // side has to be loaded and shown before it can be seen. A number used twice would silently
    // keep just one of its talks, and DialogScriptCount in the header is a separate constant to
    // raise along with the table.
    static const std::map<int, std::vector<Line>> scripts{
        {1,
         {{{Load(L, "zavod_hungry"), FadeIn(L, 0.5f)}, "DIALOG_SPEECH_0_0", Zavod},
          {{Load(R, "pirate_appear"), FadeIn(R, 0.2f), Disable(L, 0.2f), Shake(R, 0.5f, 0.3f)},
           "DIALOG_SPEECH_0_1",
           Pirate},
          {{Load(L, "zavod_normal"), Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_0_2", Zavod},
          {{Disable(L, 0.2f), Enable(R, 0.2f)}, "DIALOG_SPEECH_0_3", Pirate},
          {{Load(L, "zavod_hungry"), Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_0_4", Zavod},
          {{Enable(R, 0.2f), Disable(L, 0.2f)}, "DIALOG_SPEECH_0_5", Pirate},
          {{Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_0_6", Zavod},
          {{Load(L, "zavod_happy"), Shake(L, 0.3f)}, "DIALOG_SPEECH_0_7", Zavod}}},
        {2,
         {{{Load(L, "zavod_normal"), Load(R, "pirate_die"), FadeIn(L, 0.5f), FadeIn(R, 0.5f), FadeOut(R, 0.5f, 1)},
           "DIALOG_SPEECH_0_8",
           Pirate},
          {{Load(L, "zavod_hungry"), Enable(L, 0.2f)}, "DIALOG_SPEECH_0_9", Zavod},
          {{Load(R, "spaceship_system"), FadeIn(R, 0.5f), Disable(L, 0.2f)}, "DIALOG_SPEECH_0_10", System},
          {{Load(L, "zavod_happy"), Enable(L, 0.2f), Disable(R, 0.2f), Shake(L, 0.3f)}, "DIALOG_SPEECH_0_11", Zavod},
          {{Enable(R, 0.2f), Disable(L, 0.2f)}, "DIALOG_SPEECH_0_12", System},
          {{Enable(L, 0.2f), Disable(R, 0.2f), Shake(L, 0.3f)}, "DIALOG_SPEECH_0_13", Zavod}}},
        {3,
         {{{Load(L, "zavod_hungry"), Load(R, "Cctv"), Disable(L, 0.2f), Enable(R, 0.2f)}, "DIALOG_SPEECH_3_0", CCTV},
          {{Load(L, "zavod_happy"), Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_3_1", Zavod}}},
        {4,
         {{{Load(L, "zavod_normal"), Load(R, "xxperman"), FadeIn(L, 0.5f), FadeIn(R, 0.5f)},
           "DIALOG_SPEECH_3_2",
           XxperMan},
          {{Load(L, "zavod_hungry"), Disable(R, 0.2f)}, "DIALOG_SPEECH_3_3", Zavod}}},
        {5, {{{Load(L, "zavod_angry"), Enable(L, 0.2f), Shake(L, 0.5f)}, "DIALOG_SPEECH_0_FAIL_LOBBY_0", Zavod}}},
        {6,
         {{{Load(L, "zavod_hungry"), Load(R, "pirate_appear"), Disable(L, 0), Enable(R, 0), FadeIn(R, 0.5f)},
           "DIALOG_SPEECH_0_FAIL_0",
           Pirate},
          {{Load(L, "zavod_hungry"), Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_0_FAIL_1", Zavod},
          {{Load(R, "spaceship_system"), Disable(L, 0.2f), Enable(R, 0.2f)}, "DIALOG_SPEECH_0_FAIL_2", Zavod}}},
        {7,
         {{{Load(L, "zavod_normal"), Load(R, "pirate_die"), FadeIn(L, 0.5f), FadeIn(R, 0.5f), FadeOut(R, 0.5f, 1)},
           "DIALOG_SPEECH_0_CLEAR_0",
           Pirate},
          {{Load(L, "zavod_hungry"), Enable(L, 0.2f)}, "DIALOG_SPEECH_0_CLEAR_1", Zavod},
          {{Load(R, "spaceship_system"), Enable(R, 0.2f), Disable(L, 0.2f)}, "DIALOG_SPEECH_0_CLEAR_2", System},
          {{Load(L, "zavod_happy"), Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_0_CLEAR_3", Zavod}}},
        {8,
         {{{Load(L, "zavod_normal"), Enable(L, 0), FadeIn(L, 0.5f)}, "DIALOG_SPEECH_49_0", Zavod},
          {{Load(L, "zavod_hungry"), Enable(L, 0.2f)}, "DIALOG_SPEECH_49_1", Zavod},
          {{Load(L, "zavod_hungry_time"), Enable(L, 0.2f)}, "DIALOG_SPEECH_49_2", Zavod},
          {{Load(L, "zavod_hungry"), Load(R, "spaceship_system"), Disable(L, 0.2f), Enable(R, 0.2f), FadeIn(R, 0.2f)},
           "DIALOG_SPEECH_49_3",
           System},
          {{Load(L, "zavod_angry"), Enable(L, 0.2f), Disable(R, 0.2f), Shake(L, 0.4f, 0.3f)},
           "DIALOG_SPEECH_49_4",
           Zavod},
          {{Load(R, "pirate_appear"), Disable(L, 0.2f), Enable(R, 0.2f), FadeIn(R, 0.2f, 0.5f)},
           "DIALOG_SPEECH_49_5",
           Pirate}}},
        {9,
         {{{Load(L, "zavod_angry"), Enable(L, 0), FadeIn(L, 0.5f), Shake(L, 0.4f, 0.5f)}, "DIALOG_SPEECH_50_0", Zavod},
          {{Load(R, "spaceship_system"), Disable(L, 0.2f), Enable(R, 0.2f)}, "DIALOG_SPEECH_50_1", System},
          {{Load(L, "zavod_normal"), Enable(L, 0.2f), FadeIn(L, 0.2f)}, "DIALOG_SPEECH_50_2", Zavod},
          {{Load(L, "zavod_happy")}, "DIALOG_SPEECH_50_3", Zavod},
          {{}, "DIALOG_SPEECH_50_4", Zavod},
          {{}, "DIALOG_SPEECH_50_5", Zavod}}},
        {10,
         {{{Load(L, "zavod_normal"), Load(R, "spaceship_system"), Enable(L, 0), FadeIn(L, 0.5f), Enable(R, 0),
            FadeIn(R, 0.5f)},
           "DIALOG_SPEECH_51_0",
           System},
          {{Load(L, "zavod_happy"), Enable(L, 0.2f), FadeIn(L, 0.2f)}, "DIALOG_SPEECH_51_1", Zavod},
          {{Load(R, "pirate_appear_angry"), Disable(L, 0.2f), Enable(R, 0.2f), FadeIn(R, 0.2f), Shake(R, 0.4f, 0.5f)},
           "DIALOG_SPEECH_51_2",
           Pirate},
          {{Load(L, "zavod_hungry"), Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_51_3", Zavod}}},
        {11,
         {{{Load(L, "zavod_angry"), Enable(L, 0), FadeIn(L, 0.5f)}, "DIALOG_SPEECH_52_0", Zavod},
          {{Load(L, "zavod_normal"), Enable(L, 0.2f), FadeIn(L, 0.2f)}, "DIALOG_SPEECH_52_1", Zavod},
          {{Load(L, "zavod_normal"), Enable(L, 0.2f), FadeIn(L, 0.2f)}, "DIALOG_SPEECH_52_2", Zavod},
          {{Load(R, "pirate_appear_angry"), Disable(L, 0.2f), Enable(R, 0.2f), FadeIn(R, 0.2f), Shake(R, 0.4f, 0.5f)},
           "DIALOG_SPEECH_52_3",
           Pirate},
          {{Load(L, "zavod_hungry"), Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_52_4", Zavod}}},
        {12,
         {{{Load(L, "zavod_angry"), Enable(L, 0), FadeIn(L, 0.5f)}, "DIALOG_SPEECH_52_CLEAR_0", Zavod},
          {{Load(R, "pirate_hurt"), Disable(L, 0.2f), Enable(R, 0.2f), FadeIn(R, 0.2f), Shake(R, 0.4f, 0.5f)},
           "DIALOG_SPEECH_52_CLEAR_1",
           Pirate},
          {{Load(L, "zavod_embarrassed"), Enable(L, 0), FadeIn(L, 0.5f), Disable(R, 0.2f)},
           "DIALOG_SPEECH_52_CLEAR_2",
           Zavod},
          {{Load(R, "pirate_hurt"), Disable(L, 0.2f), Enable(R, 0.2f), FadeIn(R, 0.2f), Shake(R, 0.4f, 0.5f)},
           "DIALOG_SPEECH_52_CLEAR_3",
           Pirate},
          {{Load(L, "zavod_embarrassed"), Enable(L, 0), FadeIn(L, 0.5f), Disable(R, 0.2f)},
           "DIALOG_SPEECH_52_CLEAR_4",
           Zavod},
          {{Load(R, "pirate_hurt"), Disable(L, 0.2f), Enable(R, 0.2f), FadeIn(R, 0.2f), Shake(R, 0.4f, 0.5f)},
           "DIALOG_SPEECH_52_CLEAR_5",
           Pirate}}},
        {13,
         {{{Load(L, "zavod_normal"), Enable(L, 0.2f)}, "DIALOG_SPEECH_100_0", Zavod},
          {{Load(L, "zavod_angry")}, "DIALOG_SPEECH_100_1", Zavod},
          {{Load(R, "xxperman"), Load(L, "zavod_keen"), Disable(L, 0.2f), Enable(R, 0.2f)},
           "DIALOG_SPEECH_100_2",
           XxperMan},
          {{}, "DIALOG_SPEECH_100_3", XxperMan},
          {{Shake(R, 0.4f)}, "DIALOG_SPEECH_100_4", XxperMan},
          {{Load(L, "zavod_hungry"), Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_100_5", Zavod}}},
        {14,
         {{{Load(L, "zavod_normal"), Load(R, "spaceship_system"), Disable(L, 0.2f), Enable(R, 0.2f)},
           "DIALOG_SPEECH_101_0",
           System},
          {{Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_101_1", Zavod},
          {{Disable(L, 0.2f), Enable(R, 0.2f)}, "DIALOG_SPEECH_101_2", System},
          {{Load(R, "pirate_appear"), Disable(L, 0.2f), Enable(R, 0.2f)}, "DIALOG_SPEECH_101_3", Pirate},
          {{Load(L, "zavod_happy"), Shake(L, 0.4f), Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_101_4", Zavod}}},
        {15,
         {{{Load(L, "zavod_normal"), Load(R, "spaceship_system"), Disable(L, 0.2f), Enable(R, 0.2f)},
           "DIALOG_SPEECH_102_0",
           System},
          {{Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_102_1", Zavod},
          {{Load(R, "pirate_appear"), Disable(L, 0.2f), Enable(R, 0.2f)}, "DIALOG_SPEECH_102_2", Pirate},
          {{Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_102_3", Zavod},
          {{Load(L, "zavod_happy"), Shake(L, 0.4f), Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_102_4", Zavod}}},
        {16,
         {{{Load(L, "zavod_hungry"), Enable(L, 0.2f)}, "DIALOG_SPEECH_103_0", Zavod},
          {{Load(L, "zavod_normal"), Load(R, "spaceship_system"), Disable(L, 0.2f), Enable(R, 0.2f)},
           "DIALOG_SPEECH_103_1",
           System},
          {{Load(R, "pirate_appear"), Disable(L, 0.2f), Enable(R, 0.2f)}, "DIALOG_SPEECH_103_2", Pirate},
          {{Load(L, "zavod_angry"), Enable(L, 0.2f), Disable(R, 0.2f), Shake(L, 0.4f)}, "DIALOG_SPEECH_103_3", Zavod}}},
        {17,
         {{{Load(R, "pirate_hurt"), Load(L, "zavod_normal"), Enable(R, 0.2f), Disable(L, 0.2f)},
           "DIALOG_SPEECH_104_0",
           Pirate},
          {{Enable(R, 0.2f), Shake(R, 0.4f)}, "DIALOG_SPEECH_104_1", Pirate},
          {{Load(L, "zavod_gloomy"), Enable(L, 0.2f), FadeOut(R, 0.2f)}, "DIALOG_SPEECH_104_2", Zavod},
          {{Load(L, "zavod_happy"), Shake(L, 0.4f)}, "DIALOG_SPEECH_104_3", Zavod}}},
        {18,
         {{{Load(L, "zavod_normal"), Load(R, "spaceship_system"), Disable(L, 0.2f), Enable(R, 0.2f)},
           "DIALOG_SPEECH_105_0",
           System},
          {{Load(L, "zavod_gloomy"), Enable(L, 0.2f), Disable(R, 0.2f)}, "DIALOG_SPEECH_105_1", Zavod},
          {{Load(L, "zavod_happy"), Enable(L, 0.2f), Shake(L, 0.4f)}, "DIALOG_SPEECH_105_2", Zavod}}},
    };
    return scripts;
}

// Ties a move to its step. Shake(R, 0.5f, 0.3f) in the second line of a talk becomes a shake event
// for step 2 with 0.3 handed over as the delay and 0.5 as the duration.
DialogEventData Record(int step, const Portrait& portrait) {
    switch (portrait.Event) {
        case DialogEventType::LoadImage:
            return DialogEventData::CreateLoadImageEvent(step, portrait.Target,
                                                         std::string(PortraitFolder) + portrait.Image);
        case DialogEventType::FadeInImage:
            return DialogEventData::CreateFadeInEvent(step, portrait.Target, portrait.Delay, portrait.Duration, 0);
        case DialogEventType::FadeOutImage:
            return DialogEventData::CreateFadeOutEvent(step, portrait.Target, portrait.Delay, portrait.Duration, 0);
        case DialogEventType::EnableImage:
            return DialogEventData::CreateEnableEvent(step, portrait.Target, portrait.Delay, portrait.Duration, 0);
        case DialogEventType::DisableImage:
            return DialogEventData::CreateDisableEvent(step, portrait.Target, portrait.Delay, portrait.Duration, 0);
        case DialogEventType::ShakeImage:
            return DialogEventData::CreateShakeEvent(step, portrait.Target, portrait.Delay, portrait.Duration, 0);
        case DialogEventType::TypingText: break;
    }
    // Reached by TypingText or by a value without a case. No helper above makes such a move, so
    // the table does not get here; a new kind of portrait event would until it has its own case.
    throw LogicErrorException(Format("DialogEventType [{0}] 구현 안 됨.", EnumName(portrait.Event)));
}

}  // namespace

// Script 5, one line with three moves, gives four records that all carry step 1: load, enable,
// shake and typing.
std::vector<DialogEventData> DialogScript(int dialogIndex) {
    std::vector<DialogEventData> records;
    const auto script = Scripts().find(dialogIndex);
    if (script == Scripts().end())
        return records;
    // Raised before use, so the first line is step 1. The number only grows, which is why the
    // records come out already in step order.
    int step = 0;
    for (const Line& line : script->second) {
        ++step;
        for (const Portrait& portrait : line.Portraits)
            records.push_back(Record(step, portrait));
        // Added even when a line has no portraits, so no step number is left without a record.
        // Script 9 gives 17 records for its six lines, the last two lines holding this one alone.
        records.push_back(DialogEventData::CreateTypingTextEvent(step, 1, line.SpeechKey, NickNameKey(line.Who)));
    }
    return records;
}

}  // namespace Vexel
