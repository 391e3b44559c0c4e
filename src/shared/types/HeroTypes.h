// The playable heroes, how they attack and when they speak.
#pragma once

#include "base/Enum.h"

namespace Shared {

VEXEL_ENUM(HeroType, Invalid = 0, Zavod, Direraz, Alpha, Zodovevo, Yoyo, Dice, Gum, Doduz, Ziduv, Vavodo);

VEXEL_ENUM(HeroAttackActionType, BasicRangeAttackAction = 0, YunieSpecialAttackAction, SophiaBasicRangeAttackAction,
           SophiaSpecialAttackAction, TomoeBasicAttackAction, TomoeSpecialAttackAction, ZavodBasicAttackAction);

VEXEL_ENUM(HeroSpeechEventType, ChapterEnter = 0, ChapterClear, HeroDie, SkillTranscend);

}  // namespace Shared
