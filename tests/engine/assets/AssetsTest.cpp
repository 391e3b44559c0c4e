/*
 * Checks the asset library from both ends: the game's own catalogue must be free of problems and
 * cover the addresses the game uses, and small catalogues written for one test pin down how
 * entries are read. Such a test writes its files into the fixture's temporary folder first and
 * then builds a library on that folder, from which it asks for sprites, rigs, clips or sounds.
 * Faulty entries are examined through the text of the error they raise or through the library's
 * list of problems. Where the look itself matters, the world is stepped and captured, and single
 * pixels are compared with the camera's background.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <deque>
#include <regex>
#include <sstream>

#include "base/Files.h"
#include "engine/animation/Rig.h"
#include "engine/animation/SpriteClip.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Host.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/support/WorldTest.h"

namespace Engine {
namespace {

// GoogleTest makes a new fixture object for each test, so no test sees the files of another.
class AssetsTest : public WorldTest {
protected:
    void Write(const std::filesystem::path& file, std::string_view content) const {
        WriteFileAtomically(_folder.Path() / file, content);
    }

    // A region is a part of a larger texture, so its corner is added to the middle. A region of
    // 40x20 at (10, 4) is read at (30, 14).
    static Pixel MiddleOf(const Sprite& sprite) {
        const TextureRegion& region = sprite.Region();
        return region.Source->Pixels().At(region.X + region.Width / 2, region.Y + region.Height / 2);
    }

    // Catches data errors only; anything else escapes and fails the test. The text for a missing
    // error makes a failed substring check say what happened.
    static std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const DataErrorException& error) {
            return error.what();
        }
        return "no error";
    }

    TemporaryFolder _folder;
};

TEST_F(AssetsTest, EveryEntryOfTheGamesCatalogueMakesWhatItSays) {
    AssetLibrary library;
    // An empty catalogue would have no problems either, so its size is checked first.
    ASSERT_GT(library.GetCatalog().Entries().size(), 100u);
    EXPECT_EQ(library.FindProblems(), Lines{});
}

TEST_F(AssetsTest, EveryAddressInTheSheetsHasAFileOrAnEntry) {
    // An address may contain blanks, dots and hyphens but must end in a letter, a digit or an
    // underscore, so "Sounds/Hit." is read as "Sounds/Hit". A tab is not among the characters, so
    // a match ends with its cell in the sheet.
    const std::regex address(R"(\b(?:Stages|Lobbys|Commons|Sounds)/[A-Za-z0-9_/.\- ]*[A-Za-z0-9_])");
    AssetLibrary library;
    Lines missing;
    std::size_t found = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ShareFolder() / "data/sheets")) {
        if (file.path().extension() != ".tsv")
            continue;
        // The matches point into this string, so it has to live as long as the loop over them.
        const std::string text = ReadFile(file.path());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), address); match != std::sregex_iterator();
             ++match, ++found)
            if (!library.Contains(match->str()))
                missing.push_back(file.path().filename().string() + ": " + match->str());
    }
    // Guards against a pattern or folder that finds nothing, with which the list of missing
    // addresses would be empty too.
    EXPECT_GT(found, 100u);
    // `std::unique` removes only equal neighbours, so the list is sorted first. An address
    // repeated within one file is then reported once.
    std::ranges::sort(missing);
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    EXPECT_EQ(missing, Lines{});
}

// A talk's portraits of the hero differ only in the mood beside the face that the player steers on the field.
TEST_F(AssetsTest, TheHerosPortraitsInTheTalksWearItsLookOnTheField) {
    AssetLibrary library;
    // Gives the first two words of the recipe, the kind and the look, and ignores the options
    // after them, in which the portraits may differ.
    const auto glyph = [&](std::string_view address) {
        const CatalogEntry* entry = library.GetCatalog().Find(address);
        std::istringstream recipe(entry ? entry->Recipe : "nothing");
        std::string kind, look;
        recipe >> kind >> look;
        return kind + " " + look;
    };
    const std::string field = glyph("Heroes/Zavod_Default/SD_WholeBody");
    // Pins the look itself. Comparing the portraits with the field alone would also succeed if
    // every one of these entries were missing, as all would then read "nothing".
    ASSERT_EQ(field, "sprite 👽");
    for (const char* mood : {"hungry", "normal", "happy", "angry", "hungry_time", "embarrassed", "keen", "gloomy"})
        EXPECT_EQ(glyph(std::string("Stages/UIs/Popups/DialogPopup/zavod_") + mood), field) << mood;
}

// Pictures that play where the game puts them, round the point: a bursting jump or smash, a signal, a strip left
// behind, a falling comet. Had they no motion they would stand on their lower edge and lunge as creatures do.
TEST_F(AssetsTest, TheGamesEffectsAreDrawnRoundThePointTheyArePlayedAt) {
    const struct {
        const char* Address;
        Vec2 Centre;
    } cases[] = {
        {"Stages/Characters/SkeletalSkeletons/Troy/Troy_BossAres_jump", {0, 0}},
        {"Stages/AttackActionEffects/Spaceship_Boss_eff", {0, 0}},
        {"Stages/SkillEffects/FX_EarthGuardian_Wifi", {0, 0}},
        {"Stages/AreaEffects/DrumStick/DrumStickAfterEffect", {0, 0}},
        {"Stages/ETCEffects/StageEnterEffect/fx_StageEnterEffectStart", {0, 0}},
        // The amplifier's body is set 0.7 of its scale below the circle it strikes, so it is drawn that much higher.
        {"Stages/AreaEffects/ShorkWaveAmp/ShockWaveAmp_Amp", {0, 0.7f}},
    };
    AssetLibrary library;
    for (const auto& c : cases) {
        // Nothing moves the instance after it is made, so the expected centres are measured from
        // the point of play.
        const auto* body = library.Instantiate(c.Address).FindComponent<RigRenderer>();
        // Has to stop the test, as the pointer is used on the next line.
        ASSERT_NE(body, nullptr) << c.Address;
        EXPECT_TRUE(IsNear(body->BodyBounds().Center(), c.Centre, 0.01f)) << c.Address;
    }
}

TEST_F(AssetsTest, ABrokenEntryIsAnErrorThatNamesTheFileTheLineAndTheAddress) {
    Write("catalog/broken.catalog",
          "in Stages\n"
          "Good       sprite disc color=red\n"
          "NoShape    sprite nosuchshape\n"
          "BadSize    sprite disc size=wide\n"
          "Good       sprite ring\n");
    AssetLibrary library(_folder.Path());
    // Building the library on these entries does not throw; the error comes when the faulty
    // address is asked for.
    const std::string error = ErrorOf([&] { library.GetSprite("Stages/NoShape"); });
    EXPECT_THAT(error, testing::HasSubstr("broken.catalog:3"));
    EXPECT_THAT(error, testing::HasSubstr("Stages/NoShape"));
    EXPECT_THAT(error, testing::HasSubstr("nosuchshape"));
    // Asking for an address listed twice fails, though both entries are sound by themselves, and
    // the error points to both lines.
    EXPECT_THAT(ErrorOf([&] { library.GetSprite("Stages/Good"); }),
                testing::AllOf(testing::HasSubstr("broken.catalog:2"), testing::HasSubstr("broken.catalog:5")))
        << "an address is listed once";

    using testing::HasSubstr;
    EXPECT_THAT(library.FindProblems(), testing::UnorderedElementsAre(HasSubstr("broken.catalog:3: Stages/NoShape"),
                                                                      HasSubstr("broken.catalog:4: Stages/BadSize"),
                                                                      HasSubstr("broken.catalog:5: Stages/Good")));
}

// A look of its own is read as strictly as the entry around it.
TEST_F(AssetsTest, ALookOfItsOwnThatSaysTooMuchOrGoesWithTheWrongKindIsAnError) {
    // Tildes stand for the blanks inside a nested recipe, which itself must be a single word.
    // Stick, Jet and Arms are correct and show that the options are accepted where they belong;
    // the other entries each misuse one.
    Write("catalog/own.catalog",
          "in Fx\n"
          "Stick      sprite missile played=explosion~size=6~pos=1,-3\n"
          "Jet        rig    wave motion=spin look.go=beam~motion=beam~aim=240~sweep=-115@0.9\n"
          "Leftover   sprite disc played=ring~wobble=3\n"
          "LongSweep  rig    wave look.go=beam~motion=beam~sweep=90@2\n"
          "AimNoBeam  rig    wave motion=spin aim=30\n"
          "RigPlayed  rig    wave motion=spin played=ring\n"
          "SetUp      sprite disc setup=hidden\n"
          "Arms       rig    🐙 bone.arm_a=-2,0 bone.arm_a2=-3,-1 limb.arm_=disc~size=2\n"
          "NoArm      rig    🐙 bone.arm_a=-2,0 limb.leg_=disc~size=2\n"
          "MovedArm   rig    🐙 bone.arm_a=-2,0 limb.arm_=disc~pos=1,0\n"
          "SpriteArm  sprite disc limb.arm_=disc\n");
    AssetLibrary library(_folder.Path());
    using testing::HasSubstr;
    EXPECT_THAT(library.FindProblems(),
                testing::UnorderedElementsAre(
                    HasSubstr("own.catalog:4: Fx/Leftover"), HasSubstr("own.catalog:5: Fx/LongSweep"),
                    HasSubstr("own.catalog:6: Fx/AimNoBeam"), HasSubstr("own.catalog:7: Fx/RigPlayed"),
                    HasSubstr("own.catalog:8: Fx/SetUp"), HasSubstr("own.catalog:10: Fx/NoArm"),
                    HasSubstr("own.catalog:11: Fx/MovedArm"), HasSubstr("own.catalog:12: Fx/SpriteArm")));
}

TEST_F(AssetsTest, AnAddressThatNothingMatchesIsAnError) {
    Write("catalog/shots.catalog", "in Stages/Shots\nFire*  sprite fireball\n");
    AssetLibrary library(_folder.Path());
    // The star covers the rest of the name, so the entry answers for an address that is not
    // written out in the catalogue.
    EXPECT_NO_THROW(library.GetSprite("Stages/Shots/FireBallBig.prefab"));
    EXPECT_THAT(ErrorOf([&] { library.GetSprite("Stages/Shots/Ice"); }), testing::HasSubstr("Stages/Shots/Ice"));
    EXPECT_THAT(ErrorOf([&] { library.GetSprite("Stages/FireBall"); }), testing::HasSubstr("Stages/FireBall"))
        << "a pattern names its folder";
}

TEST_F(AssetsTest, AFileDroppedAtAnAddressReplacesTheStandIn) {
    Write("catalog/items.catalog",
          "Stages/Coin   sprite coin size=2\n"
          "Sounds/Hit    sound  hit\n");
    {
        AssetLibrary standIn(_folder.Path());
        EXPECT_NE(MiddleOf(standIn.GetSprite("Stages/Coin")), (Pixel{255, 0, 0, 255}));
        EXPECT_TRUE(standIn.GetSound("Sounds/Hit").File.empty());
    }
    // Twice as wide as high, unlike a square, so that the size check below can tell fitting from
    // stretching.
    Bitmap(40, 20, {255, 0, 0, 255}).SavePng(_folder.Path() / "Stages/Coin.png");
    Bitmap(30, 10, {0, 0, 255, 255}).SavePng(_folder.Path() / "Stages/Unlisted.png");
    // Only the path of the sound is checked below, so the content need not be a playable file.
    Write("Sounds/Hit.wav", "RIFF");

    AssetLibrary library(_folder.Path());
    // The address carries an ending that neither the entry nor the picture has, and it still leads
    // to both.
    const Sprite& coin = library.GetSprite("Stages/Coin.prefab");
    EXPECT_EQ(MiddleOf(coin), (Pixel{255, 0, 0, 255}));
    // The longer side takes the entry's size of 2: 40x20 pixels are scaled to 2x1 units. The
    // unlisted picture has no entry to set its size, so 30x10 pixels give 0.3x0.1.
    EXPECT_TRUE(IsNear(coin.Size(), {2, 1})) << "fitted into the entry's size, keeping its shape";
    EXPECT_TRUE(IsNear(library.GetSprite("Stages/Unlisted").Size(), {0.3f, 0.1f})) << "100 pixels to the unit";
    EXPECT_EQ(library.GetSound("Sounds/Hit").File, _folder.Path() / "Sounds/Hit.wav");
}

// Once its page has gone and other pictures have pushed its painting out of those kept, a picture from a file is
// made again from the same pixels.
TEST_F(AssetsTest, APictureFromAFileIsTheSameWhenItIsMadeAgain) {
    Write("catalog/items.catalog", "Stages/Coin   sprite coin size=2\n");
    Bitmap(40, 20, {255, 0, 0, 255}).SavePng(_folder.Path() / "Stages/Coin.png");
    AssetLibrary library(_folder.Path());
    const Sprite& coin = library.GetSprite("Stages/Coin");
    // Notes where the picture lies now, so that the test can tell later whether that place is
    // gone.
    const RegionLease first(coin.Region());

    Atlas elsewhere;
    // At four bytes a pixel, one square of this side about fills the room for kept paintings, so
    // two of them leave none for the coin.
    const int side = static_cast<int>(std::sqrt(Sprite::KeptPaintingBytes / 4));
    // A deque grows without moving the sprites already in it, which a vector would have to do.
    std::deque<Sprite> large;
    // Asking for the painted size makes the sprite run its painter; merely creating it would not
    // be sure to push anything out.
    for (int i = 0; i < 2; ++i)
        large.emplace_back("Large", elsewhere, SpriteLayout{}, [side] { return Bitmap(side, side); }).PaintedSize();
    // Runs to one more than `KeepDrawings`, so that the coin's page counts as unused for long
    // enough to be dropped. The coin must not be asked for its region in between.
    for (std::uint64_t i = 0; i <= Atlas::KeepDrawings; ++i)
        Texture::StartDrawing();
    Atlas::DropUnusedPagesEverywhere();
    // Without this the checks below could pass by reading the old page, and nothing would have
    // been made again.
    ASSERT_FALSE(first.IsLive());

    // Asking for the region again has the sprite painted anew; 40 is the width of the file's
    // picture in pixels.
    EXPECT_EQ(coin.Region().Width, 40);
    EXPECT_EQ(MiddleOf(coin), (Pixel{255, 0, 0, 255}));
}

TEST_F(AssetsTest, ABrokenImageIsAnErrorThatNamesTheFileAndTheAddress) {
    // The entry could be drawn by itself, but the file at its address takes precedence. A file
    // that cannot be read is an error and does not fall back to the crystal.
    Write("catalog/items.catalog", "Stages/Gem   sprite crystal\n");
    Write("Stages/Gem.png", "not a picture");
    AssetLibrary library(_folder.Path());
    const std::string error = ErrorOf([&] { library.GetSprite("Stages/Gem"); });
    EXPECT_THAT(error, testing::HasSubstr("Gem.png"));
    EXPECT_THAT(error, testing::HasSubstr("items.catalog:1"));
}

TEST_F(AssetsTest, StandInRigsAnswerEveryNameAndKeepTheGameRulesOfTheirEntry) {
    Write("catalog/monsters.catalog",
          "Monsters/Wolf  rig  🐺 size=1.6 clip.attack=0.8@0.4 clip.die=0.5\n"
          "Monsters/King  rig  🦁 size=4 absent=hitted\n");
    AssetLibrary library(_folder.Path());
    const auto wolf = library.GetRig("Monsters/Wolf");
    // No clip "idle" is listed, so the default length of 1 second and the default hit at 0.3
    // apply.
    EXPECT_FLOAT_EQ(wolf->FindClip("idle")->Duration, 1);
    EXPECT_FLOAT_EQ(wolf->FindClip("idle")->EventTime("hit"), 0.3f);
    // A name the entry does not mention still gives a clip, and that clip has an event for the
    // numbered hit as well.
    EXPECT_FLOAT_EQ(wolf->FindClip("whatever")->EventTime("hit8"), 0.9f);
    EXPECT_FLOAT_EQ(wolf->FindClip("attack")->Duration, 0.8f);
    EXPECT_FLOAT_EQ(wolf->FindClip("attack")->EventTime("hit"), 0.4f);
    EXPECT_FLOAT_EQ(wolf->FindClip("die")->Duration, 0.5f);
    EXPECT_NE(wolf->FindClip("hitted"), nullptr);
    // "absent" is the exception to answering every name: the lookup gives null, so callers must
    // check it.
    EXPECT_EQ(library.GetRig("Monsters/King")->FindClip("hitted"), nullptr);
}

// A stand-in whose entry lists an "aim" bone turns its picture with that bone, as real art would bend; others stay.
TEST_F(AssetsTest, AStandInRigWithAnAimBoneTurnsItsPictureWhereTheBonePointsAndAClipMayHaveItsOwn) {
    Write("catalog/effects.catalog",
          "Fx/Cone   rig  sector color=red angle=60 size=4 bone.aim=1,0 motion=still "
          "look.boom=disc~color=blue~scale=0.2\n"
          "Fx/Plain  rig  sector color=red angle=60 size=4 motion=still\n");
    AssetLibrary library(_folder.Path());
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.Background = Color::FromHex(0x102030);
    // Puts the bone one unit above the rig, whereas the Cone's entry has it to the right at (1,
    // 0). Fx/Plain lists no such bone, yet the lookup has to give one, as the result is used
    // unchecked.
    const auto place = [&](const char* address, Vec2 at) -> Rig& {
        Node& node = library.Instantiate(address);
        node.SetPosition(at);
        Rig& rig = node.GetComponent<Rig>();
        rig.SetAnimation(0, "attack_fire", true);
        rig.FindBone("aim")->SetWorldPosition(at + Vec2{0, 1});
        return rig;
    };
    Rig& cone = place("Fx/Cone", {-3, 0});
    place("Fx/Plain", {3, 0});
    Frame.Step();
    const Bitmap aimed = CaptureWorld({540, 960});
    // A pointer, so that the same check can look at the second capture later.
    const Bitmap* picture = &aimed;
    // A point counts as drawn when its pixel is not exactly the background set above.
    const auto isDrawn = [&](Vec2 world) {
        const Vec2 pixel = Viewport{picture->Width(), picture->Height()}.ToOutput(camera.WorldToCanvas(world));
        return picture->At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y)) != Pixel{0x10, 0x20, 0x30, 255};
    };
    // The probes lie 1.2 above and 1.2 to the right of each rig, inside the sector in one
    // direction and outside it in the other. The Cone and the Plain must answer in opposite ways.
    EXPECT_TRUE(isDrawn({-3, 1.2f})) << "turned a quarter to point up";
    EXPECT_FALSE(isDrawn({-1.8f, 0}));
    EXPECT_TRUE(isDrawn({4.2f, 0})) << "without the bone in its entry it still points the way it was drawn";
    EXPECT_FALSE(isDrawn({3, 1.2f}));

    // A clip with a picture of its own shows that instead: here a small disc at the origin.
    cone.SetAnimation(0, "boom", false);
    Frame.Step();
    const Bitmap boom = CaptureWorld({540, 960});
    picture = &boom;
    EXPECT_TRUE(isDrawn({-3, 0}));
    EXPECT_FALSE(isDrawn({-3, 1.2f}));
}

// An effect hidden in its set-up pose shows only while a clip plays, not while the game holds it on an empty one;
// another effect shows its picture all the same.
TEST_F(AssetsTest, AnEffectHiddenInItsSetUpPoseShowsOnlyWhileAClipPlays) {
    Write("catalog/effects.catalog",
          "Fx/Jet    rig  disc color=red size=2 motion=still setup=hidden\n"
          "Fx/Plain  rig  disc color=red size=2 motion=still\n");
    AssetLibrary library(_folder.Path());
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.Background = Color::FromHex(0x102030);
    // Holds the rig on an empty animation and queues the looping clip with a delay of 0.5 seconds,
    // so one set-up shows both states.
    const auto place = [&](const char* address, Vec2 at) -> Rig& {
        Node& node = library.Instantiate(address);
        node.SetPosition(at);
        Rig& rig = node.GetComponent<Rig>();
        rig.SetEmptyAnimation(0, 0);
        rig.AddAnimation(0, "go", true, 0.5f);
        return rig;
    };
    place("Fx/Jet", {-3, 0});
    place("Fx/Plain", {3, 0});
    // Captures anew on each call, so it shows the world as it is after the latest step.
    const auto drawnAt = [&](Vec2 world) {
        const Bitmap picture = CaptureWorld({540, 960});
        const Vec2 pixel = Viewport{picture.Width(), picture.Height()}.ToOutput(camera.WorldToCanvas(world));
        return picture.At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y)) != Pixel{0x10, 0x20, 0x30, 255};
    };
    Frame.Step();
    EXPECT_FALSE(drawnAt({-3, 0})) << "held on the empty clip";
    EXPECT_TRUE(drawnAt({3, 0}));
    // Together with the step before, these frames must carry the time past the 0.5 seconds for
    // which the clip waits.
    for (int frame = 0; frame < 30; ++frame)
        Frame.Step();
    EXPECT_TRUE(drawnAt({-3, 0})) << "playing its clip";
}

// A running stand-in stretches out from its pivot at a steady pace, as the ground breaks under a wave: a quarter of the
// way through its clip it reaches a quarter of its height, then on.
TEST_F(AssetsTest, AStandInThatRunsStretchesFromItsPivotAtASteadyPace) {
    // The pivot (0.5, 1) is the middle of the upper edge. Placed at y = 4, the 8 units of the lane
    // end up between 4 and -4, growing downwards.
    Write("catalog/effects.catalog", "Fx/Wave  rig  lane color=red size=2x8 pivot=0.5,1 motion=run clip.go=2\n");
    AssetLibrary library(_folder.Path());
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.Background = Color::FromHex(0x102030);
    Node& wave = library.Instantiate("Fx/Wave");
    wave.SetPosition({0, 4});
    wave.GetComponent<Rig>().SetAnimation(0, "go", false);
    const auto drawnAt = [&](float y) {
        const Bitmap picture = CaptureWorld({540, 960});
        const Vec2 pixel = Viewport{picture.Width(), picture.Height()}.ToOutput(camera.WorldToCanvas({0, y}));
        return picture.At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y)) != Pixel{0x10, 0x20, 0x30, 255};
    };
    // The clip lasts 2 seconds. After 0.5 a quarter of the 8 units is out and the edge is at 4 - 2
    // = 2; after 1.0 it is at 0. The probes lie half a unit to either side of the edge.
    const struct {
        float At;
        float ReachedY, NotYetY;
    } cases[] = {{0.5f, 2.5f, 1.5f}, {1.0f, 0.5f, -0.5f}};
    // Runs on from one case to the next, so the cases must be in order of time.
    float now = 0;
    for (const auto& c : cases) {
        // The small margin keeps the rounding of the added frame times from causing one step too
        // many.
        while (now < c.At - 1e-4f) {
            Frame.Step();
            now += FrameClock::TargetDelta;
        }
        EXPECT_TRUE(drawnAt(c.ReachedY)) << c.At;
        EXPECT_FALSE(drawnAt(c.NotYetY)) << c.At;
    }
}

TEST_F(AssetsTest, AStandInRigKeysItsSlotsAndWritesBlanksInTheirNamesAsTildes) {
    // Each key names its slot, what it sets and, after the @, its time. A blank would end the
    // option, hence the tildes in the slot's name.
    Write("catalog/effects.catalog",
          "Effects/Reveal  rig  rays motion=spin slot.Tex~NEW~GET= clip.get=2 "
          "keys.get=Tex~NEW~GET:on@0.5,glow:#ff000080@1\n");
    AssetLibrary library(_folder.Path());
    const auto rig = library.GetRig("Effects/Reveal");
    EXPECT_EQ(rig->FindSlot("Tex NEW GET"), "") << "hidden in the set-up pose";
    const RigClip& get = *rig->FindClip("get");
    // The count is asserted because the keys are indexed right after it.
    ASSERT_EQ(get.SlotKeys.size(), 2u);
    EXPECT_EQ(get.SlotKeys[0].Slot, "Tex NEW GET");
    EXPECT_EQ(get.SlotKeys[0].Attachment, "on");
    // The last two digits of the colour are its opacity: hexadecimal 80 is 128 of 255.
    EXPECT_FLOAT_EQ(get.SlotKeys[1].Tint->A, 128 / 255.0f);
}

TEST_F(AssetsTest, AStandInClipHitsOnceThenEnds) {
    // Boom states its length and hit, while Spark states neither and has to get the defaults of
    // 0.5 and 0.15.
    Write("catalog/effects.catalog",
          "Effects/Boom   clip explosion size=4 length=0.5 hit=0.1\n"
          "Effects/Spark  clip spark\n");
    AssetLibrary library(_folder.Path());
    for (const auto& [address, length, hit] :
         {std::tuple{"Effects/Boom", 0.5f, 0.1f}, {"Effects/Spark", 0.5f, 0.15f}}) {
        const auto clip = library.GetSpriteClip(address);
        EXPECT_FLOAT_EQ(clip->Length, length) << address;
        EXPECT_FLOAT_EQ(clip->HitTime, hit) << address;
        EXPECT_GT(clip->Length, 0);
    }
}

TEST_F(AssetsTest, StandInSoundsAreShortTonesOfTheirFamily) {
    Write("catalog/sounds.catalog",
          "Sounds/Coin  sound coin pitch=1.2\nSounds/Boss  music boss\nSounds/Bad  sound moo\n");
    AssetLibrary library(_folder.Path());
    const SoundClip& coin = library.GetSound("Sounds/Coin");
    EXPECT_GT(coin.Length, 0);
    EXPECT_LT(coin.Length, 2);
    const auto samples = coin.Synthesize();
    // One sample per tick of the sample rate is expected for the stated length, give or take a
    // twentieth of a second.
    EXPECT_NEAR(samples.size(), coin.Length * SampleRate, SampleRate * 0.05);
    // Samples are 16 bits wide, so this asks for a peak of about 9% of full loudness.
    EXPECT_GT(*std::ranges::max_element(samples), 3000) << "it is audible";
    EXPECT_GT(library.GetSound("Sounds/Boss").Length, 4);
    // An unknown family is reported like any other faulty entry, with its file and line. The two
    // correct sounds in the same file worked before it.
    EXPECT_THAT(ErrorOf([&] { library.GetSound("Sounds/Bad"); }), testing::HasSubstr("sounds.catalog:3"));
}

}  // namespace
}  // namespace Engine
