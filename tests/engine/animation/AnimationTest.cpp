#include "engine/animation/Rig.h"
#include "engine/animation/SpriteClip.h"
#include "engine/support/WorldTest.h"

namespace Engine {
namespace {

class RigTest : public WorldTest {
protected:
    static std::shared_ptr<RigDefinition> Definition() {
        auto definition = std::make_shared<RigDefinition>();
        definition->DefaultClip = RigDefinition::StandInClip();
        definition->AbsentNames = {"hitted"};
        definition->Bones["mouth"] = {-1, 2};
        definition->AddClip({"blink", 0.5f, {{"open", 0.5f}, {"shut", 0}}, {{"eye", 0.2f, "", {}}}});
        return definition;
    }

    void Watch(TrackEntry& entry) {
        const std::string name = entry.Clip->Name;
        entry.OnStart = Note(name + " start");
        entry.OnComplete = Note(name + " complete");
        entry.OnEnd = Note(name + " end");
    }

    Rig& Body = Node::Create("body").AddComponent<Rig>(Definition());
};

TEST_F(RigTest, AnswersEveryNameButTheAbsentOnes) {
    const RigClip* attack = Body.FindAnimation("attack");
    ASSERT_EQ(attack, Body.FindAnimation("attack"));
    EXPECT_FLOAT_EQ(attack->EventTime("hit"), 0.3f);
    EXPECT_FLOAT_EQ(attack->EventTime("hit8"), 0.9f);
    EXPECT_EQ(Body.FindAnimation(""), nullptr);
    EXPECT_THROW(Body.SetAnimation(0, "hitted", false), LogicErrorException);
}

TEST_F(RigTest, ListsItsOwnClipsTheAskedOnesAndTheCommonOnesItDoesNotMiss) {
    const auto definition = Definition();
    definition->FindClip("attack02_ready");
    EXPECT_EQ(definition->ClipNames(),
              (std::vector<std::string>{"attack02_ready", "blink", "idle", "move", "attack01", "die"}));
    RigDefinition listed;
    listed.AddClip({"blink", 0.5f, {}, {}});
    EXPECT_EQ(listed.ClipNames(), std::vector<std::string>{"blink"});
}

TEST_F(RigTest, PlaysAQueueInOrderWithinOneLongStep) {
    Watch(Body.SetAnimation(3, "ready", false).StretchTo(0.5f));
    Watch(Body.AddAnimation(3, "dash", true));
    Watch(Body.AddAnimation(3, "stop", false, 2.5f));
    Body.Advance(3.25f);
    EXPECT_EQ(Calls, (Lines{"ready start", "ready complete", "ready end", "dash start", "dash complete",
                            "dash complete", "dash end", "stop start"}));
    EXPECT_FLOAT_EQ(Body.GetCurrent(3)->TrackTime, 0.25f);

    Calls.clear();
    Frame.Run(3);
    EXPECT_EQ(Calls, Lines{"stop complete"});
    EXPECT_EQ(Body.CurrentAnimation(3)->Name, "stop");
}

// A clip queued with a delay on a free track waits that long from now with the track empty meanwhile, so that clips
// queued on several free tracks at once take their turns.
TEST_F(RigTest, WaitsOutADelayOnAFreeTrackFromNow) {
    Watch(Body.AddAnimation(3, "leg_a", false));
    Watch(Body.AddAnimation(4, "leg_b", false, 0.5f));
    Watch(Body.AddAnimation(5, "leg_c", false, 1));
    Body.Advance(0.25f);
    EXPECT_EQ(Calls, Lines{"leg_a start"});
    ASSERT_NE(Body.GetCurrent(4), nullptr);
    EXPECT_EQ(Body.CurrentAnimation(4), nullptr);

    Body.Advance(0.5f);
    EXPECT_EQ(Calls, (Lines{"leg_a start", "leg_b start"}));
    EXPECT_FLOAT_EQ(Body.GetCurrent(4)->TrackTime, 0.25f);
    Body.Advance(0.5f);
    EXPECT_EQ(Calls, (Lines{"leg_a start", "leg_b start", "leg_a complete", "leg_c start"}));
    EXPECT_EQ(Body.CurrentAnimation(5)->Name, "leg_c");
    EXPECT_FLOAT_EQ(Body.GetCurrent(5)->TrackTime, 0.25f);
}

// A step moves on every track that holds an entry, also one that a callback of an earlier track filled in that step,
// and none after the rig was given a new definition.
TEST_F(RigTest, MovesOnTheTracksThatCallbacksFillDuringTheStep) {
    TrackEntry& ready = Body.SetAnimation(1, "ready", false).StretchTo(0.5f);
    ready.OnComplete = [&] { Watch(Body.SetAnimation(7, "dash", true).StretchTo(1)); };
    Body.Advance(0.75f);
    ASSERT_NE(Body.GetCurrent(7), nullptr);
    EXPECT_FLOAT_EQ(Body.GetCurrent(7)->TrackTime, 0.75f);
    EXPECT_EQ(Calls, Lines{"dash start"});

    Body.SetDefinition(Definition());
    Body.SetAnimation(2, "move", true);
    Body.Advance(0.5f);
    EXPECT_EQ(Body.GetCurrent(7), nullptr);
    EXPECT_FLOAT_EQ(Body.GetCurrent(2)->TrackTime, 0.5f);
}

TEST_F(RigTest, QueuesBehindTheCurrentLoopAndFreesTheTrackAfterAnEmptyClip) {
    Body.SetAnimation(0, "move", true);
    Body.Advance(1.5f);
    Body.AddEmptyAnimation(0);
    Body.Advance(0.4f);
    EXPECT_NE(Body.GetCurrent(0), nullptr);
    Body.Advance(0.2f);
    EXPECT_EQ(Body.GetCurrent(0), nullptr);
}

// A track that its empty clip freed, or that was cleared, moves on again as soon as it holds an entry once more.
TEST_F(RigTest, MovesOnATrackAgainOnceItIsRefilled) {
    Body.SetEmptyAnimation(4, 0.25f);
    Body.Advance(0.5f);
    ASSERT_EQ(Body.GetCurrent(4), nullptr);
    Body.AddAnimation(4, "move", true);
    Body.Advance(0.5f);
    EXPECT_FLOAT_EQ(Body.GetCurrent(4)->TrackTime, 0.5f);

    Body.ClearTrack(4);
    Body.SetAnimation(9, "idle", true).OnStart = [&] { Body.SetAnimation(4, "move", true); };
    Body.Advance(0.5f);
    EXPECT_FLOAT_EQ(Body.GetCurrent(9)->TrackTime, 0.5f);
    EXPECT_FLOAT_EQ(Body.GetCurrent(4)->TrackTime, 0);
    Body.Advance(0.25f);
    EXPECT_FLOAT_EQ(Body.GetCurrent(4)->TrackTime, 0.25f);
}

TEST_F(RigTest, FiresEventsOncePerLoopAndKeysSlots) {
    Body.SetAnimation(0, "blink", true).OnEvent = [&](const RigEvent& event) { Calls.push_back(event.Name); };
    EXPECT_TRUE(Body.FindSlot("eye")->IsVisible());
    Frame.Run(0.9f);
    EXPECT_EQ(Calls, (Lines{"shut", "open", "shut"}));
    EXPECT_FALSE(Body.FindSlot("eye")->IsVisible());
    Body.SetToSetupPose();
    EXPECT_TRUE(Body.FindSlot("eye")->IsVisible());
}

// A key holds its slot at every step once its time has come, also against a change made in between; a slot is not
// made before its first key's time, and a key of a slot that the rig lacks is passed over.
TEST_F(RigTest, KeysASlotAtEveryStepFromItsKeysTimeOn) {
    auto definition = Definition();
    definition->AbsentNames.insert("ghost");
    definition->AddClip(
        {"wink",
         1,
         {},
         {{"ghost", 0.1f, "boo", {}}, {"eye", 0.2f, "", {}}, {"mouth", 0.6f, "grin", Color{1, 0, 0, 1}}}});
    Body.SetDefinition(definition);
    Body.SetAnimation(0, "wink", true);
    Body.Advance(0.3f);
    EXPECT_FALSE(Body.FindSlot("eye")->IsVisible());
    EXPECT_FALSE(Body.Slots().contains("mouth"));
    EXPECT_FALSE(Body.Slots().contains("ghost"));

    Body.FindSlot("eye")->Attachment = "eye";
    Body.Advance(0.4f);
    EXPECT_FALSE(Body.FindSlot("eye")->IsVisible());
    ASSERT_TRUE(Body.Slots().contains("mouth"));
    EXPECT_EQ(Body.Slots().at("mouth").Attachment, "grin");
    EXPECT_EQ(Body.Slots().at("mouth").Tint, (Color{1, 0, 0, 1}));

    // A new entry of the same clip finds the slots again, as its keys come.
    Body.SetToSetupPose();
    Body.SetAnimation(0, "wink", false);
    EXPECT_TRUE(Body.FindSlot("eye")->IsVisible());
    Body.Advance(0.25f);
    EXPECT_FALSE(Body.FindSlot("eye")->IsVisible());
    EXPECT_EQ(Body.Slots().at("mouth").Attachment, "mouth");
}

TEST_F(RigTest, StopsAnEntryThatItsOwnEventReplaced) {
    TrackEntry& attack = Body.SetAnimation(0, "attack", false);
    Watch(attack);
    attack.OnEvent = [&](const RigEvent&) { Body.SetAnimation(0, "die", false); };
    Body.Advance(2);
    EXPECT_EQ(Calls, (Lines{"attack start", "attack end"}));
}

// The rig's own handlers are handed the entry they fire for, which must outlive a handler that replaces it.
TEST_F(RigTest, KeepsAnEntryThatItsOwnCallbackReplacedUntilTheCallbackReturns) {
    Body.SetAnimation(0, "ready", false).OnStart = [&] {
        Body.SetAnimation(0, "attack", false);
        Calls.push_back("ready start");
    };
    Body.OnComplete = [&](TrackEntry& entry) {
        const std::string name = entry.Clip->Name;
        Body.SetAnimation(0, "die", false);
        Calls.push_back(name + " complete, " + entry.Clip->Name + " left");
    };
    Body.Advance(0.1f);
    EXPECT_EQ(Body.CurrentAnimation(0)->Name, "attack");
    Body.Advance(5);
    Body.Advance(5);
    EXPECT_EQ(Calls, (Lines{"ready start", "attack complete, attack left", "die complete, die left"}));
    EXPECT_EQ(Body.CurrentAnimation(0)->Name, "die");
}

// Only a track with a queue looks behind its current entry, so the queue must be known however it comes and goes:
// queued and dropped before a step, or by the current entry's own callback within one.
TEST_F(RigTest, HandsOverOnlyToAQueueThatIsStillThere) {
    Body.SetAnimation(3, "move", true);
    Body.AddAnimation(3, "idle", true);  // from 1 s on
    Body.ClearQueue(3);
    Body.Advance(1.5f);
    EXPECT_EQ(Body.CurrentAnimation(3)->Name, "move");
    EXPECT_FLOAT_EQ(Body.GetCurrent(3)->TrackTime, 1.5f);

    // Queued at the end of the second pass, so from 3 s on.
    Body.GetCurrent(3)->OnComplete = [&] {
        Body.GetCurrent(3)->OnComplete = nullptr;
        Body.AddAnimation(3, "die", false);
    };
    Body.Advance(1);
    EXPECT_EQ(Body.CurrentAnimation(3)->Name, "move");
    Body.Advance(0.75f);
    EXPECT_EQ(Body.CurrentAnimation(3)->Name, "die");
    EXPECT_FLOAT_EQ(Body.GetCurrent(3)->TrackTime, 0.25f);

    // Dropped by the entry's own callback before it could take over.
    Body.AddAnimation(3, "idle", true);
    Body.GetCurrent(3)->OnComplete = [&] { Body.ClearQueue(3); };
    Body.Advance(1);
    Body.Advance(0.5f);
    EXPECT_EQ(Body.CurrentAnimation(3)->Name, "die");
    EXPECT_FLOAT_EQ(Body.GetCurrent(3)->TrackTime, 1.5f);
}

// What plays is kept aside for a quick answer; it must follow every way a track's current entry changes.
TEST_F(RigTest, AnswersWhatPlaysThroughEveryChangeOfItsTracks) {
    const auto playing = [&](int track) -> std::string {
        const TrackEntry* entry = Body.GetCurrent(track);
        const RigClip* clip = Body.CurrentAnimation(track);
        EXPECT_EQ(clip, entry ? entry->Clip : nullptr) << "track " << track;
        return clip ? clip->Name : entry ? "(empty)" : "-";
    };
    const struct {
        const char* Step;
        std::function<void()> Change;
        std::string Track3;
        std::string Track5;
    } steps[] = {
        {"set", [&] { Body.SetAnimation(3, "ready", false).StretchTo(0.5f); }, "ready", "-"},
        {"queued", [&] { Body.AddAnimation(3, "move", true); }, "ready", "-"},
        {"handed over", [&] { Body.Advance(0.6f); }, "move", "-"},
        {"queued on a free track", [&] { Body.AddAnimation(5, "idle", true); }, "move", "idle"},
        {"replaced by a callback",
         [&] {
             Body.GetCurrent(5)->OnComplete = [&] { Body.SetAnimation(3, "attack", false); };
             Body.Advance(1);
         },
         "attack", "idle"},
        {"emptied", [&] { Body.SetEmptyAnimation(3, 0.25f); }, "(empty)", "idle"},
        {"freed by its empty clip", [&] { Body.Advance(0.5f); }, "-", "idle"},
        {"refilled", [&] { Body.SetAnimation(3, "die", false); }, "die", "idle"},
        {"cleared", [&] { Body.ClearTrack(5); }, "die", "-"},
        {"all cleared",
         [&] {
             Body.SetAnimation(5, "idle", true);
             Body.ClearTracks();
         },
         "-", "-"},
        {"new definition",
         [&] {
             Body.SetAnimation(3, "move", true);
             Body.SetDefinition(Definition());
         },
         "-", "-"},
    };
    for (const auto& step : steps) {
        step.Change();
        EXPECT_EQ(playing(3), step.Track3) << step.Step;
        EXPECT_EQ(playing(5), step.Track5) << step.Step;
    }
}

// Events are handed out only while someone listens, also when a listener stops listening midway.
TEST_F(RigTest, StopsHandingOutEventsOnceNoOneListens) {
    TrackEntry& attack = Body.SetAnimation(0, "attack", false);
    attack.OnEvent = [&](const RigEvent& event) {
        Calls.push_back(event.Name);
        if (event.Name == "hit2")
            Body.GetCurrent(0)->OnEvent = nullptr;
    };
    Body.Advance(0.2f);
    EXPECT_EQ(Calls, Lines{});
    Body.Advance(0.8f);
    EXPECT_EQ(Calls, (Lines{"hit", "hit1", "hit2"}));
}

TEST_F(RigTest, MirrorsBonesWithTheFacing) {
    Body.GetNode().SetPosition({10, 0});
    Body.GetNode().SetLocalScale(2);
    RigBone& mouth = *Body.FindBone("mouth");
    EXPECT_TRUE(IsNear(mouth.WorldPosition(), {8, 4}));
    Body.ScaleX = -1;
    EXPECT_TRUE(IsNear(mouth.WorldPosition(), {12, 4}));
    mouth.SetWorldPosition({16, 0});
    EXPECT_TRUE(IsNear(mouth.LocalPosition, {-3, 0}));
}

using SpriteClipTest = WorldTest;

TEST_F(SpriteClipTest, HitsOnceThenEndsAndRestartsWhenShownAgain) {
    Node& node = Node::Create("bolt");
    auto& clip = node.AddComponent<SpriteClip>(std::make_shared<SpriteClipDefinition>());
    clip.OnHit = Note("hit");
    clip.OnEnd = Note("end");
    Frame.Run(0.3f);
    node.SetActive(false);
    Frame.Run(1);
    EXPECT_EQ(Calls, Lines{"hit"});

    node.SetActive(true);
    clip.Speed = 100;
    Frame.Run(1);
    EXPECT_EQ(Calls, (Lines{"hit", "hit", "end"}));
}

}  // namespace
}  // namespace Engine
