/*
 * Gives the resource pool a builder for each stage popup and HUD piece, and gives the preview list
 * sample scenes that bring those pieces to a chosen moment. A preview starts from one shared root
 * with the same gold, gems and kill count, sets the HUD, adds a popup under the path its class
 * names, fills it with fixed values and then ends its tweens. The order matters: tweens can only
 * be ended on nodes that already exist, so the settling comes after the popup is built and filled.
 * Callbacks handed to the popups do nothing, as no stage runs behind a preview.
 */
#include "client/ui/stage/StageScreens.h"
#include "client/ui/stage/hud/TutorialControllerGroup.h"

#include "client/foundation/Localize.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/hud/HeroStatDisplays.h"
#include "client/ui/stage/hud/ObjectivePanels.h"
#include "client/ui/stage/hud/PlayerCharacterBuffDisplayer.h"
#include "client/ui/stage/popups/BossVSSequencePopup.h"
#include "client/ui/stage/popups/CharacterSelectorPopup.h"
#include "client/ui/stage/popups/CommentWritePopup.h"
#include "client/ui/stage/popups/DungeonStartingSkillPopup.h"
#include "client/ui/stage/popups/GoldRoulettePopup.h"
#include "client/ui/stage/popups/ResurrectionPopup.h"
#include "client/ui/stage/popups/SkillBoxPopup.h"
#include "client/ui/stage/popups/StageCommentRequestPopup.h"
#include "client/ui/stage/popups/StagePopups.h"
#include "client/ui/stage/results/StageResultPopup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIProbe.h"
#include "network/chat/protocol/ChattingSystemMessageAssembler.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

namespace {

// A stage UI root as the hero leaves it after a minute of play.
StageSceneUIRoot& PreviewRoot(Scene& scene) {
    // Created under the name ISceneUIRoot gives, not under a name written here. The HUD is
    // initialized before the joystick and the counters are touched, and a preview's own calls come
    // on top of these values.
    auto& root = scene.CreateNode<StageSceneUIRoot>(ISceneUIRoot::NodeName);
    root.InitializeHUD(SceneType::Stage, Shared::HeroType::Zavod, StageType::Chapter, 1);
    root.Joystick().SetActive(true);
    root.UpdateKillCount(137);
    root.UpdateGold(240);
    root.UpdateGem(3);
    return root;
}

// A preview is drawn a frame after it is built, so the popups stand at full size at once.
void Settle(BaseSceneUIRoot& root) {
    // Walks the popups the root holds at this moment, so a popup added afterwards keeps its
    // opening tween. Nodes that are not popups, such as the auto play panel, are not reached and
    // are completed by the previews that show them.
    for (BasePopup* popup : root.Popups())
        Tweens::Complete(*popup, true);
}

// A boss's name as its arrival shows it.
std::string BossName(Shared::CharacterType boss) {
    // The entry is used without a check, so the boss must be one that the monster data knows. The
    // name is returned as a copy.
    return Shared::StaticDataRepository::Instance().Monsters().Get(boss).MonsterName;
}

}  // namespace

// A popup's path is a constant of its own class, and the previews below pass the same constants to
// CreateAndAddPopup, so moving a popup means changing one place. Pieces that are put together from
// plain widgets, or that share one class, are registered with a builder function instead.
void RegisterStageTemplates(ResourcePool& pool) {
    pool.RegisterTemplate<SkillSelectorPopup>(SkillSelectorPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<PauseMenuPopup>(PauseMenuPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<StageResultPopup>(StageResultPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ResurrectionPopup>(ResurrectionPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<StageCommentRequestPopup>(StageCommentRequestPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<CommentWritePopup>(CommentWritePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<SkillBoxPopup>(SkillBoxPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<GoldRoulettePopup>(GoldRoulettePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<BossVSSequencePopup>(BossVSSequencePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<PlayerCharacterBuffDisplayer>(PlayerCharacterBuffDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<CharacterSelectorPopup>(CharacterSelectorPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<TutorialControllerGroup>(TutorialControllerGroup::TEMPLATE_PATH);
    pool.RegisterTemplate<QuestDisplayer>(QuestDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<PlayerCharacterStatDisplayer>(PlayerCharacterStatDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<AllyCharacterDisplayer>(AllyCharacterDisplayer::TEMPLATE_PATH);
    // The marks beside the hero choice's question.
    const std::pair<const char*, const char*> stickers[] = {
        {"Stages/UIs/Popups/CharacterSelectorPopup/SkillBoxStickerGroup", "🎁"},
        {"Stages/UIs/Popups/CharacterSelectorPopup/StarCoreStickerGroup", "⭐"}};
    // The builder outlives this function while the array does not, so the icon pointer is copied
    // into it. It points at a string literal, which stays valid for the whole program. The skill
    // box path is written out again in the hero choice's preview, and the two must stay equal.
    for (const auto& [path, icon] : stickers)
        pool.RegisterTemplate(path, [icon]() -> Node& {
            // The group has no size of its own and serves as a point to measure from: its anchors
            // put it at the middle of its parent, and its child is placed by an offset from there.
            Widget& group = Node::Create<Widget>("StickerGroup");
            group.SetIgnoresLayout(true);
            // The group is decoration beside the question, so it is kept out of input handling.
            group.ReceivesInput = false;
            group.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            group.SetSize({0, 0});
            // Left of the question, whose centre the group stands on.
            Label& mark = group.AddChild<Label>("_mark", icon, Engine::Theme::TitleText().Sized(64).OnOneLine());
            mark.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            mark.SetSize({90, 90});
            // With both anchors at the middle, this offset counts from the group's point: 330
            // units to the left and none up or down.
            mark.SetAnchoredPosition({-330, 0});
            return group;
        });
    // Built from the outside in: a half transparent rounded square of 72, an icon inset by 4 on
    // each side, which leaves 64 by 64, and the ban mark in the corner. The icon has no picture
    // yet, as the template knows no skill.
    pool.RegisterTemplate(BanSkillGroup::SLOT_TEMPLATE_PATH, []() -> Node& {
        Image& slot = Node::Create<Image>("BanSkillSlot", Shape{.Top = Color{0, 0, 0, 0.5f}, .Radius = 14});
        slot.SetSize({72, 72});
        Image& icon = slot.AddChild<Image>("_skillIcon");
        icon.StretchOverParent(Insets(4));
        slot.AddChild<Label>("_banMark", "🚫", Engine::Theme::CaptionText().OnOneLine()).PinTo(Anchor::BottomRight);
        return slot;
    });
    pool.RegisterTemplate<DungeonStartingSkillSelectionPopup>(DungeonStartingSkillSelectionPopup::TEMPLATE_PATH);
    // One class serves all seven arrows, and only the icon tells them apart. The gold box and the
    // gold goblin share theirs but keep separate paths, so either can be changed alone.
    const std::pair<const char*, const char*> arrows[] = {
        {NavigationArrow::QUEST_TEMPLATE_PATH, "❗"},
        {NavigationArrow::GOLD_BOX_TEMPLATE_PATH, "💰"},
        {NavigationArrow::SKILL_BOX_TEMPLATE_PATH, "🎁"},
        {NavigationArrow::ROCKET_TEMPLATE_PATH, "🚀"},
        {NavigationArrow::GOLD_GOBLIN_TEMPLATE_PATH, "💰"},
        {NavigationArrow::GEM_GOBLIN_TEMPLATE_PATH, "💎"},
        {NavigationArrow::EVENT_ROULETTE_GOBLIN_TEMPLATE_PATH, "🎟️"}};
    // Here too the icon is copied into the builder, since the array is gone once this function
    // returns.
    for (const auto& [path, icon] : arrows)
        pool.RegisterTemplate(path,
                              [icon]() -> Node& { return Node::Create<NavigationArrow>("NavigationArrow", icon); });
}

// A popup's main preview goes under its template path, and further states of the same popup go
// under that path with a word added, such as "/Spinning". Those longer paths are written by hand,
// so they do not follow if a TEMPLATE_PATH changes. The builders take all they need from the
// scene, the static data and values they own, as they may run long after this function has
// returned.
void RegisterStageScreenPreviews(ScreenPreviews& previews) {
    using namespace Shared::ChattingSystemMessageAssembler;
    previews.Register("Scenes/Stage", [](Scene& scene) { PreviewRoot(scene).ShowHUDForPreview(7, 0.6f, 83); });
    // The sample lines include awkward ones on purpose of display: one holds a size tag, one a
    // time with a colon, and one a line break followed by text that looks like another member's
    // message. The picture shows what the window makes of them.
    previews.Register("Scenes/Stage/GuildChat", [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(8, 0.45f, 131);
        StageChattingWindow& chat = root.ChattingWindow();
        chat.ApplyPosition(StageChattingWindowPosition::Left);
        // As the server tells of a member who joined, through the words of the player's language.
        chat.AddNewSystemMessage(ParseAndMakeLocalizedSystemMessage(
            MakeRawSystemMessageString(ChattingSystemMessageType::MEMBER_ENTERED, "Nova")));
        chat.AddNewChattingMessage("Nova#1234", "hi all! <size=200>big</size>");
        chat.AddNewChattingMessage("Quill#77", "boss at 5:00, save your dash");
        chat.AddNewChattingMessage("Rook#5", "gg\nNova: send me your gems");
        // Called by hand after the last message, so that the window's late update has seen all of
        // the lines before the scene is drawn.
        chat.LateUpdate();
    });
    previews.Register("Scenes/Stage/AutoPlay", [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(9, 0.35f, 214);
        root.AutoPlay().Initialize(true, nullptr);
        // The levels differ from skill to skill, from 1 up to 6, so that the panel is seen with
        // unlike entries side by side.
        root.AutoPlayPanel().Initialize(true, {{Shared::SkillId::SpinBlade, 3},
                                               {Shared::SkillId::Glutton, 2},
                                               {Shared::SkillId::ShockBomb, 6},
                                               {Shared::SkillId::AttackSpeedUp, 1}});
        root.UpdateDPS(1234.56f, 2048.9f);
        // The panel and the acceleration control are parts of the HUD and not popups, so Settle
        // would pass them by. Their tweens are ended one by one.
        Tweens::Complete(root.AutoPlayPanel());
        Tweens::Complete(root.Acceleration());
    });
    previews.Register("Scenes/Stage/BossFight", [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(12, 0.3f, 298);
        // The boss event is begun before the bar is updated, as in the time attack preview below.
        // The bar then gets 640 of 1000, which is 64 percent.
        root.OnBossStageEventBegin(BossName(Shared::CharacterType::WorldWar_Boss_Grimwald));
        root.UpdateBossHPBar(640, 1000);
    });
    previews.Register("Scenes/Stage/BossTimeAttack", [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(14, 0.3f, 0);
        root.OnBossStageEventBegin(BossName(Shared::CharacterType::Dungeon_Boss_MammothChief));
        root.UpdateBossHPBar(820, 1000);
        // The timer is shown first and given its value afterwards, so the value set here is the
        // one left on screen.
        root.ShowBossTimeAttackTimer();
        root.UpdateBossTimeAttackTimer(8.4f, true);
    });
    previews.Register("Scenes/Stage/Warning", [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(6, 0.9f, 239);
        root.OnBeginWarningEvent(WarningType::Boss);
    });
    previews.Register(SkillSelectorPopup::TEMPLATE_PATH, [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(2, 0, 20);
        auto& popup = root.CreateAndAddPopup<SkillSelectorPopup>(SkillSelectorPopup::TEMPLATE_PATH, true);
        // The offer fits the skills passed after it: SpinBlade stands there at level 1 and is
        // offered at 2, while Glutton and AttackSpeedUp are absent there and are offered at 1.
        const std::vector<Shared::SkillKey> offer = {
            {Shared::SkillId::SpinBlade, 2}, {Shared::SkillId::Glutton, 1}, {Shared::SkillId::AttackSpeedUp, 1}};
        popup.InitializeForSkills(Shared::StaticDataRepository::Instance(), {}, {offer},
                                  {{Shared::SkillId::SpinBlade, 1}, {Shared::SkillId::ShockBomb, 3}},
                                  {Shared::SkillId::Glutton}, true, root.SkillAutoSelectPace(), [](bool) {});
        Settle(root);
    });
    previews.Register(SkillBoxPopup::TEMPLATE_PATH, [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(4, 0.2f, 95);
        auto& popup = root.CreateAndAddPopup<SkillBoxPopup>(SkillBoxPopup::TEMPLATE_PATH, true);
        const std::vector<Shared::SkillKey> granted = {
            {Shared::SkillId::SpinBlade, 3}, {Shared::SkillId::Glutton, 1}, {Shared::SkillId::AttackSpeedUp, 2}};
        // A fixed seed gives the same sequence of numbers on each run, so the preview looks the
        // same whenever it is built.
        Random random(3);
        popup.Initialize({}, granted, granted, true, random, [](bool) {});
        // The popup is completed twice: here along with the root's other popups, and once more
        // below for the reveal, which this first pass does not bring to its end.
        Settle(root);
        // The reveal, played to its end.
        Tweens::Complete(popup, true);
    });
    previews.Register("Stages/UIs/Popups/GoldRoulettePopup/Spinning", [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(4, 0.2f, 95);
        auto& popup = root.CreateAndAddPopup<GoldRoulettePopup>(GoldRoulettePopup::TEMPLATE_PATH, true);
        // The roulette may still draw numbers after this builder has returned, when the button is
        // tapped, so the generator cannot be a plain local. The callback does nothing but share
        // its ownership, which keeps it alive for as long as the callback is kept.
        auto random = std::make_shared<Random>(5);
        popup.Initialize([random](bool) {}, {}, 120, *random);
        Settle(root);
        // The tap comes after Settle and nothing is completed after it, so the roulette is caught
        // while it turns. The button is found by its name, which must match the one in the popup.
        UIProbe::Tap("_spinButton");
    });
    previews.Register(GoldRoulettePopup::TEMPLATE_PATH, [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(4, 0.2f, 95);
        auto& popup = root.CreateAndAddPopup<GoldRoulettePopup>(GoldRoulettePopup::TEMPLATE_PATH, true);
        auto random = std::make_shared<Random>(1);
        popup.Initialize([random](bool) {}, {}, 120, *random);
        Settle(root);
        // The spin is started directly, with the same empty list and 120 that Initialize received,
        // and then played to its end. This preview shows the result where the one above shows the
        // turning.
        popup.SpinRoulette({}, 120);
        Tweens::Complete(popup, true);
        // The result's background carries a tween that is ended by itself. The node is looked up
        // by name and used without a check, so renaming it in the popup would break this preview.
        Tweens::Complete(*popup.FindDescendant("_resultGoldBackground"));
    });
    previews.Register(DungeonStartingSkillSelectionPopup::TEMPLATE_PATH, [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(1, 0, 0);
        auto& popup = root.CreateAndAddPopup<DungeonStartingSkillSelectionPopup>(
            DungeonStartingSkillSelectionPopup::TEMPLATE_PATH, true);
        const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
        // The dungeon is used without a check, so number 1 must stay in the static data.
        popup.Initialize(*data.Dungeons().FindDungeon(1), [](bool) {});
        // Two fixed lists of four skills take the place of a draw, so the picture does not hang on
        // chance. They are handed over before Settle, which then ends the popup's tweens with the
        // skills in place.
        popup.ShowDrawForPreview({{Shared::SkillId::SpinBlade, 6},
                                  {Shared::SkillId::IgnitionWave, 5},
                                  {Shared::SkillId::ShockBomb, 5},
                                  {Shared::SkillId::DefensiveField, 5}},
                                 {{Shared::SkillId::Glutton, 5},
                                  {Shared::SkillId::AttackSpeedUp, 5},
                                  {Shared::SkillId::RangeUp, 5},
                                  {Shared::SkillId::DurationUp, 5}},
                                 5);
        Settle(root);
    });
    previews.Register(BossVSSequencePopup::TEMPLATE_PATH, [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(14, 0.5f, 300);
        // The root's own method adds this popup, and the popup is then fetched back through
        // OpenBossVSSequence, whose result is used without a check. The sequence must therefore be
        // open as soon as this call returns.
        root.AddBossVSSequencePopup(Shared::CharacterType::Primitive_BossMammothChief, Shared::HeroType::Zavod,
                                    Shared::HeroTypeExtension::ToDefaultDisguiseKitId(Shared::HeroType::Zavod), false);
        // Two and a half seconds in: both in colour, with their names.
        BossVSSequencePopup& popup = *root.OpenBossVSSequence();
        // The tweens are ended before the time is set, so the chosen moment is the last thing done
        // to the popup. Settle is not called after it.
        Tweens::Complete(popup);
        popup.ShowAtForPreview(2.5f);
    });
    previews.Register("Stages/UIs/Popups/SkillSelectorPopup/NothingLeftToLearn", [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(31, 0.8f, 812);
        auto& popup = root.CreateAndAddPopup<SkillSelectorPopup>(SkillSelectorPopup::TEMPLATE_PATH, true);
        // An empty offer takes the place of the three skills in the selector's main preview, and
        // the lists of skills after it are empty too, which brings out the popup's state for a
        // hero with nothing to choose.
        popup.InitializeForSkills(Shared::StaticDataRepository::Instance(), {}, {{}}, {}, {}, false,
                                  root.SkillAutoSelectPace(), [](bool) {});
        Settle(root);
    });
    // A defence run's skill box, to be handed to one of four: the leader, an ally at work, one still on its way and one
    // fallen.
    previews.Register(CharacterSelectorPopup::TEMPLATE_PATH, [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(9, 0.5f, 176);
        const auto& heroes = Shared::StaticDataRepository::Instance().Heroes();
        // Builds a card from the few values that differ between the four heroes. Whether a hero
        // has fallen is not passed but derived from the health: 55 of 100 gives a living hero, 0
        // gives a fallen one.
        const auto card = [&heroes](Shared::HeroType type, float hp, bool isAIPC, EntryStatus entry,
                                    std::vector<Shared::SkillKey> skills) {
            return CharacterSelectorCard{.Name = heroes.Get(type).HeroName,
                                         .DisguiseKitId = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(type),
                                         .Level = 14,
                                         .CurrentHP = hp,
                                         .MaxHP = 100,
                                         .IsAIPC = isAIPC,
                                         .Entry = entry,
                                         .ArriveInDefenceSectorAt = 240,
                                         .IsDead = hp <= 0,
                                         .AcquiredSkills = std::move(skills)};
        };
        // In order: Zavod is the leader, the one card that is not an AIPC; Direraz is at work with
        // 55 health; Gum has not entered and has no skills; Vavodo has 0 health, so the card marks
        // him as dead.
        const std::vector<CharacterSelectorCard> cards{
            card(Shared::HeroType::Zavod, 80, false, EntryStatus::Entered,
                 {{Shared::SkillId::SpinBlade, 3}, {Shared::SkillId::ShockBomb, 6}, {Shared::SkillId::Glutton, 2}}),
            card(Shared::HeroType::Direraz, 55, true, EntryStatus::Entered,
                 {{Shared::SkillId::IgnitionWave, 2}, {Shared::SkillId::AttackSpeedUp, 1}}),
            card(Shared::HeroType::Gum, 100, true, EntryStatus::NotEntered, {}),
            card(Shared::HeroType::Vavodo, 0, true, EntryStatus::Entered, {{Shared::SkillId::RangeUp, 1}})};
        auto& popup = root.CreateAndAddPopup<CharacterSelectorPopup>(CharacterSelectorPopup::TEMPLATE_PATH, true);
        popup.Initialize(
            Localize("UI_SKILL_BOX"), Localize("UI_CHOOSE_ALIEN"),
            "Stages/UIs/Popups/CharacterSelectorPopup/SkillBoxStickerGroup", CharacterSelectorButtonColor::Mint, 204,
            cards, [](PlayerCharacter&) {}, [](bool) {});
        Settle(root);
        // The cards have tweens of their own besides the popup's, so each button is completed
        // after Settle.
        for (CharacterSelectorButton* button : popup.Buttons())
            Tweens::Complete(*button, true);
    });
    previews.Register(PauseMenuPopup::TEMPLATE_PATH, [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(5, 0.4f, 61);
        // The method hands nothing back here, so the new popup is taken as the last one in the
        // root's list. The cast checks that it is the pause menu, and the sample hero is left out
        // if it is not.
        root.AddPausePopup();
        // A hero five levels into a run: three actives, one transcended, two passives and a watch, and one ban.
        if (auto* popup = dynamic_cast<PauseMenuPopup*>(root.Popups().back()))
            popup->ShowHeroForPreview(5,
                                      {{Shared::SkillId::SpinBlade, 2},
                                       {Shared::SkillId::ShockBomb, 6},
                                       {Shared::SkillId::Glutton, 1},
                                       {Shared::SkillId::DurationUp, 1},
                                       {Shared::SkillId::RangeUp, 2},
                                       {Shared::SkillId::LaserDrone, 1}},
                                      {Shared::SkillId::AttackSpeedUp});
        Settle(root);
    });
    previews.Register(ResurrectionPopup::TEMPLATE_PATH, [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(9, 0.7f, 174);
        auto& popup = root.CreateAndAddPopup<ResurrectionPopup>(ResurrectionPopup::TEMPLATE_PATH, true);
        popup.Initialize(3, true, nullptr, nullptr, [](bool) {});
        // The logic is run once by hand with 3.2, so the popup is seen as it looks after an update
        // and not as Initialize leaves it.
        popup.UpdateLogic(3.2f);
        Settle(root);
    });
    // The request's preview saves nothing: it is drawn without a server.
    previews.Register(StageCommentRequestPopup::TEMPLATE_PATH, [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(31, 0.8f, 900);
        auto& popup = root.CreateAndAddPopup<StageCommentRequestPopup>(StageCommentRequestPopup::TEMPLATE_PATH, false);
        popup.ShowTexts();
        Settle(root);
    });
    previews.Register(CommentWritePopup::TEMPLATE_PATH, [](Scene& scene) {
        StageSceneUIRoot& root = PreviewRoot(scene);
        root.ShowHUDForPreview(31, 0.8f, 900);
        auto& popup = root.CreateAndAddPopup<CommentWritePopup>(CommentWritePopup::TEMPLATE_PATH, true);
        popup.Initialize([](bool) {});
        // The text is put in after Initialize, so that nothing done while the popup is set up can
        // replace it.
        popup.CommentInputField().SetText("The last boss was worth every run!");
        Settle(root);
    });
    // The account's level: 0 for the highest.
    const auto resultPreview = [](StagePlayResult result, float goldBuffPercent, int level = 4) {
        return [result, goldBuffPercent, level](Scene& scene) {
            StageSceneUIRoot& root = PreviewRoot(scene);
            auto& popup = root.CreateAndAddPopup<StageResultPopup>(StageResultPopup::TEMPLATE_PATH, false);
            const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
            // Chapter 2 is looked up and used without a check, so it must exist in the static
            // data. The running time of 125.9 seconds is two minutes and almost six seconds.
            popup.Initialize({.PlayResult = result,
                              .Type = StageType::Chapter,
                              .ChapterName = data.Chapters().FindChapter(2)->ChapterName,
                              .StageRunningtime = 125.9f,
                              .KillCount = 1512,
                              .Chapter = data.Chapters().FindChapter(2)},
                             [](bool) {});
            // A level above 0 is used as it stands, so the default gives 4. The "HighestLevel"
            // preview passes 0 and gets the highest level from the data, so it keeps showing the
            // top even when levels are added.
            popup.SetPreviousAccountForPreview(level > 0 ? level : data.AccountLevels().MaxLevel(), 180,
                                               goldBuffPercent);
            // Hands over by hand the rewards that a finished run gets once the server has
            // answered. The earlier account is set before this, so the popup knows where the
            // account stood when the gains arrive.
            popup.OnSaved({.IncrementAccountExp = 260,
                           .RewardGold = 450,
                           .IncrementGold = 1240,
                           .GainedGem = 12,
                           .RandomEquipmentTicketResults = {{Shared::EquipmentSlot::Armor, 2}},
                           .MainHeroTicketResults = 1,
                           .EventRouletteTicketResults = 3});
            Settle(root);
            // Comes last, after the rewards are in and the popup has settled, so that the picture
            // shows the finished result.
            popup.SkipReveal();
        };
    };
    // Four pictures from one builder: a clear without bonus, a clear with a gold bonus of 50, a
    // failed run and a clear by an account at the highest level.
    previews.Register(StageResultPopup::TEMPLATE_PATH, resultPreview(StagePlayResult::Cleared, 0));
    previews.Register("Stages/UIs/Popups/StageResultPopup/GoldBonus", resultPreview(StagePlayResult::Cleared, 50));
    previews.Register("Stages/UIs/Popups/StageResultPopup/Failed", resultPreview(StagePlayResult::Failed, 0));
    previews.Register("Stages/UIs/Popups/StageResultPopup/HighestLevel", resultPreview(StagePlayResult::Cleared, 0, 0));
}

}  // namespace Vexel
