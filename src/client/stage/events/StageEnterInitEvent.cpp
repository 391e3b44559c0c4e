// The opening show: the crowd that the hero lands in, the landing, and a resumed run's hero standing in.
#include "client/stage/events/StageEvents.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Random.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/events/DefenceEvents.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/StageEnterEffect.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

StageEnterInitEvent::StageEnterInitEvent(IStageTimerControllable& timer, const StageEventStaticData& row)
    : StageEventBase(row),
      _timer(timer),
      _monsterAmount(row.Amount),
      _totalExp(row.TotalExp),
      _spawnCharacterType(row.MonsterType) {}

// The controller calls this when a stage starts from the beginning, before the clock has run any
// event, so the crowd already stands there when Begin comes. A resumed stage skips it. The hero
// stays immune, and outside stage 0 also inactive, until End undoes both.
void StageEnterInitEvent::StageEnterInitialize(Stage& stage) {
    if (stage.GetStageType() != StageType::Dungeon)
        CreateMonsters(stage);
    if (PlayerCharacter* hero = stage.PC()) {
        hero->GetNode().SetActive(StageNumber == 0);
        hero->SetImmuneToHit();
    }
}

void StageEnterInitEvent::CreateMonsters(Stage& stage) {
    if (_monsterAmount <= 0)
        return;
    // Whole-number shares lose the remainder, so the last monster takes what is left: 100
    // experience over 3 monsters gives 33, 33 and 34.
    const std::int64_t share = _totalExp / _monsterAmount;
    for (int i = 0; i < _monsterAmount; ++i) {
        const std::int64_t exp =
            i == _monsterAmount - 1 ? std::max<std::int64_t>(0, _totalExp - share * (_monsterAmount - 1)) : share;
        // Points lie within 10 units of the world origin, not of the hero.
        const Vec2 point = 10 * stage.GetRandom().InsideUnitCircle();
        // A monster that cannot be created is logged and passed over with its share of experience,
        // so one bad row entry does not stop the opening.
        try {
            Monster& monster = CreateMonster(
                stage, {.Type = _spawnCharacterType,
                        .Data = MonsterInstanceInitialData::CreateForStageMonster(point, 1, 1, exp, 0, {})});
            monster.AnimationController().UpdateBodyDirectionByMoveDirection(
                {stage.GetRandom().Range(0, 2) == 0 ? -1.0f : 1.0f, 0});
            // The walking target lies 5 units from the monster's own starting point, in a random
            // direction.
            _monsters.push_back({monster, point + stage.GetRandom().Direction() * 5});
        } catch (const std::exception& error) {
            Log::I().Error(Format("Failed to create monster. [{0}] {1}", _spawnCharacterType, error.what()));
        }
    }
}

void StageEnterInitEvent::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    // From here on the controller stops running scheduled calls and gives this event an Update
    // each frame, until the clock is resumed. Without that resume the stage would stand still.
    _timer.PauseStageTimer(*this);
    // Stage 0 and dungeons keep this moment as the arrival time, so their hold ends on the first
    // held frame with a later game time.
    _arrivalTimeAt = GameTime::Now();
    if (StageNumber == 0)
        return;
    PlayerCharacter* hero = stage.PC();
    if (stage.GetStageType() != StageType::Dungeon) {
        _arrivalTimeAt += ArrivalTimeDuration;
        if (hero) {
            // The launch distance is speed times duration, and Update closes it at the same speed,
            // so the ring reaches the hero about when the arrival time runs out.
            _enterEffect.Launch(hero->Pos(), MoveSpeed * ArrivalTimeDuration);
            EngineGlobal::Sounds().PlayBySoundPrefab(StageEnterEffect::APPEAR_SOUND_PATH, hero->Pos());
        }
    } else {
        // A dungeon's hero waits out of sight, unmoved by anything, until its boss comes.
        stage.Host().View.SetHeroControl(false);
        if (hero)
            hero->SetMaxMassAndDrag();
    }
    stage.Host().View.ShowStageInfo(stage);
}

void StageEnterInitEvent::Update(Stage& stage, int) {
    const bool hasFlight = StageNumber != 0 && stage.GetStageType() != StageType::Dungeon;
    if (GameTime::Now() > _arrivalTimeAt) {
        // The landing bursts the ring into the stage's first experience.
        if (hasFlight) {
            _enterEffect.Land();
            CameraShakeController::StageEnterEffectShake();
            // Kills the crowd, whose monsters carry the experience shared out in CreateMonsters,
            // before the clock moves on to the waves.
            stage.KillAllMonsterAllianceCharacters();
        }
        _timer.ResumeStageTimer(*this);
        return;
    }
    if (const PlayerCharacter* hero = stage.PC(); hero && hasFlight)
        _enterEffect.MoveTowards(hero->Pos(), MoveSpeed * GameTime::Delta());
    // The handles may have lost their monster during the show, so each one is looked up anew every
    // frame.
    for (const Walker& walker : _monsters)
        if (Character* monster = walker.Monster.Get(); monster && !monster->IsDead())
            monster->Move((walker.Target - monster->Pos()).Normalized());
}

void StageEnterInitEvent::End(Stage& stage) {
    if (StageNumber != 0) {
        // At most one of the two opens: the cartoon is looked for only when there is no dialog for
        // this visit.
        if (const std::optional<int> dialog = FirstVisitDialog(stage.GetStageType(), StageNumber, stage.ChapterNumber(),
                                                               stage.ClearedHighestChapter()))
            stage.Host().View.AddDialogPopup(*dialog, {});
        else if (const char* cartoon = FirstVisitCartoon(stage.GetStageType(), StageNumber, stage.ChapterNumber(),
                                                         stage.ClearedHighestChapter()))
            stage.Host().View.AddCartoonPopup(cartoon, {});
    } else {
        // Begin leaves early in stage 0, before showing the stage info, and Update has no landing
        // there, so the info, the shake and the end of the crowd all come here.
        stage.Host().View.ShowStageInfo(stage);
        CameraShakeController::StageEnterEffectShake();
        stage.KillAllMonsterAllianceCharacters();
    }
    _monsters.clear();
    if (PlayerCharacter* hero = stage.PC()) {
        // Undoes what StageEnterInitialize did to the hero. For a dungeon the node becomes active
        // while the body and shadow stay hidden, so the hero can run its entry without being seen.
        hero->UnsetImmuneToHit();
        hero->GetNode().SetActive(true);
        // A dungeon's hero enters out of sight and waits there, drawing its starting skills, until its boss is about
        // to come.
        const bool dungeon = stage.GetStageType() == StageType::Dungeon;
        hero->Body().SetActive(!dungeon);
        hero->ShowShadow(!dungeon);
        hero->OnEnterredIntoStage(stage);
        stage.Extension<StageDifficulty>().OnPlayerEnterredIntoStage(*hero);
    }
    // The rocket starts the defence whole, whatever the opening show did to it, and at the maximum the hero's entry
    // may have raised.
    if (Character* rocket = stage.GetStageType() == StageType::Defence ? stage.Rocket() : nullptr;
        rocket && !rocket->IsDead())
        rocket->ForceAdjustCurrentHP(rocket->MaxHP() - rocket->CurrentHP());
    // The speech bubble waits for the stat display to finish; the view returns how long that
    // takes.
    if (PlayerCharacter* hero = stage.PC()) {
        const float statShow = stage.Host().View.DisplayPlayerCharacterStat(stage, *hero);
        stage.Delays().At(GameTime::Now() + statShow, *hero, [hero, &stage] {
            hero->DisplaySpeechBubble(stage, Shared::HeroSpeechEventType::ChapterEnter);
        });
    }
    // The landing's burst, a frame old, plays to its end first.
    _enterEffect.PutBackUnlessBursting();
}

// Does the hero's part of End for a run resumed past the opening, where neither the crowd nor the
// immunity was set up and so nothing has to be undone.
void StandResumedHeroIn(Stage& stage, PlayerCharacter& hero) {
    hero.GetNode().SetActive(true);
    hero.OnEnterredIntoStage(stage);
    stage.Extension<StageDifficulty>().OnPlayerEnterredIntoStage(hero);
}

}  // namespace Vexel
