// How a grade looks: its colour, its word and its frames. Grades above SS have no look and throw.
#pragma once

#include <optional>
#include <string>

#include "base/Color.h"
#include "shared/types/Grade.h"

namespace Vexel::GradeExtension {

Color ToColor(Grade grade);
std::string ToDisplayText(Grade grade);
// The digit of A1, A2 and S1 to S3.
std::optional<int> DetailedGrade(Grade grade);

// Empty for a grade without a digit.
std::string DetailedGradeBackgroundPath(Grade grade, bool isSpecial);
// There is a special frame from A upwards.
std::string IconBackgroundPath(Grade grade, bool isSpecial);
std::string WatchBackgroundPath(Grade grade);
std::string SlotBackgroundPath(Grade grade);
std::string TitleBackgroundPath(Grade grade);

}  // namespace Vexel::GradeExtension
