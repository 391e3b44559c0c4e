// Entering a main chapter from a run's result: another run of the same chapter, or, once the tutorial's chapter is
// done, straight into chapter 1. The server starts the run for its stamina; the scene's hook then changes to it.
#pragma once

#include <functional>
#include <string>

namespace Vexel {

// Plays the chapter in a new stage scene; the statue stands in it when the day's entries allow.
using PlayMainChapterHook = std::function<void(int chapterNumber, bool isSpawnUserStatue, const std::string& reason)>;

void StartCurrentChapterOneMoreTime(int chapterNumber, PlayMainChapterHook play);
void GoTo1ChapterDirectly(PlayMainChapterHook play);

}  // namespace Vexel
