/*
 * Derives a grade's colour, text and frame addresses from one table of grade classes. Each
 * function looks up the class of its grade, and a grade outside the table throws there. The digit
 * is not stored but computed as the distance from the class's lowest grade.
 */
#include "client/foundation/display/GradeExtension.h"

#include "base/Format.h"

namespace Vexel::GradeExtension {

namespace {

// A plain grade and the numbered ones above it share a look.
struct GradeClass {
    Grade Lowest;
    Grade Highest;
    std::string Letter;
    std::string Word;
    // Differs from `Word` for S alone, whose slot art is named "Mythic" while the text says
    // "Legendary".
    std::string SlotWord;
    int Rgb;
};

const GradeClass& ClassOf(Grade grade, std::string_view failure = "{0} 구현안됨") {
    // Ranges include both ends and must not overlap, as the first match wins. The table is static,
    // so the returned reference stays valid.
    static const GradeClass Classes[] = {
        {Grade::D, Grade::D, "D", "Normal", "Normal", 0x000000},
        {Grade::C, Grade::C, "C", "Advanced", "Advanced", 0x399E11},
        {Grade::B, Grade::B, "B", "Rare", "Rare", 0x4174F4},
        {Grade::A, Grade::A2, "A", "Epic", "Epic", 0xCB1E2B},
        {Grade::S, Grade::S3, "S", "Legendary", "Mythic", 0x59037B},
        {Grade::SS, Grade::SS, "SS", "Unique", "Unique", 0xEFBB2A},
    };
    for (const GradeClass& gradeClass : Classes) {
        if (grade >= gradeClass.Lowest && grade <= gradeClass.Highest)
            return gradeClass;
    }
    throw NotImplementedException(Format(failure, EnumName(grade)));
}

// The special suffix is dropped below A: a special B gives "ClassB_Back", a special A1
// "ClassA_Back_Special".
std::string BackName(Grade grade, bool isSpecial) {
    return "Class" + ClassOf(grade).Letter + "_Back" + (isSpecial && grade >= Grade::A ? "_Special" : "");
}

}  // namespace

Color ToColor(Grade grade) {
    return Color::FromHex(ClassOf(grade, "{0}색상 구현 안 됨").Rgb);
}

std::string ToDisplayText(Grade grade) {
    // This lookup comes first so that a grade without a class throws the message about display
    // text.
    const std::string& word = ClassOf(grade, "{0} 표시 텍스트 구현 안됨").Word;
    const auto digit = DetailedGrade(grade);
    return digit ? word + std::to_string(*digit) : word;
}

std::optional<int> DetailedGrade(Grade grade) {
    // Relies on consecutive numbering within a class: S2 lies 2 above S, so its text is
    // "Legendary2". A plain grade gives 0 and thus no digit.
    const int digit = ToNumber(grade) - ToNumber(ClassOf(grade).Lowest);
    return digit > 0 ? std::optional(digit) : std::nullopt;
}

std::string DetailedGradeBackgroundPath(Grade grade, bool isSpecial) {
    return DetailedGrade(grade) ? "Commons/CardIcons/Detailed_" + BackName(grade, isSpecial) : "";
}

std::string IconBackgroundPath(Grade grade, bool isSpecial) {
    return "Commons/CardIcons/" + BackName(grade, isSpecial);
}

std::string WatchBackgroundPath(Grade grade) {
    return IconBackgroundPath(grade, false) + "_Watch";
}

std::string SlotBackgroundPath(Grade grade) {
    return "Commons/CardIcons/SlotBackground_" + ClassOf(grade).SlotWord;
}

std::string TitleBackgroundPath(Grade grade) {
    return "Commons/Popups/CommonTitle_" + ClassOf(grade).Letter;
}

}  // namespace Vexel::GradeExtension
