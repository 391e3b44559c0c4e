/*
 * Turns a recipe into samples by adding up simple notes. A sound takes its score from the table of
 * families, while music has one composed from a mood and a seed. Synthesize sizes the buffer with
 * LengthOf, lets Mix add each note to it, then evens out quiet sounds and converts to 16 bits.
 * Random choices come from generators seeded by the recipe or by a note's start, not from shared
 * state, so no call affects the next.
 */
#include "engine/audio/Synth.h"

#include <map>

#include "base/Math.h"
#include "engine/audio/Audio.h"
#include "engine/render/Noise.h"

namespace Engine {
namespace {

// The order counts: Compose treats everything from Square on as a harsh lead and plays it more
// softly.
enum class Wave { Sine, Triangle, Square, Saw, Noise };
using enum Wave;

// For noise the frequency is the cut-off of its filter.
struct Note {
    Wave Shape;
    float Start, Length;
    float FromHertz, ToHertz;
    float Gain;
    float Attack = 0.004f;
};

using Score = std::vector<Note>;

float Hertz(float semitonesAboveMiddleC) {
    // Twelve semitones double the frequency, so 12 gives about 523 Hz and -12 about 131.
    return 261.63f * std::pow(2.0f, semitonesAboveMiddleC / 12);
}

// Notes one after another; the last rings on.
Score Run(Wave shape, std::initializer_list<int> semitones, float step, float ring, float gain) {
    Score score;
    // Each note lasts 1.8 steps and so overlaps the next. For "heal", notes start at 0, 0.07, 0.14
    // and 0.21 and last 0.126 seconds, except the last, which rings for 0.35. The list must not be
    // empty, since the last note is changed afterwards.
    for (int semitone : semitones)
        score.push_back({shape, step * score.size(), step * 1.8f, Hertz(semitone), Hertz(semitone), gain});
    score.back().Length = ring;
    return score;
}

const std::map<std::string_view, Score>& Families() {
    // Notes of one family may sound together: "hit" is a sine falling from 220 to 70 Hz under a
    // short burst of noise. The keys are literals, so the views that NamesIn hands out stay valid.
    static const std::map<std::string_view, Score> families{
        {"click", {{Triangle, 0, 0.06f, 900, 600, 0.5f}}},
        {"pop", {{Sine, 0, 0.11f, 320, 900, 0.6f}}},
        {"open", Run(Triangle, {7, 14}, 0.05f, 0.14f, 0.4f)},
        {"close", Run(Triangle, {12, 5}, 0.05f, 0.12f, 0.4f)},
        {"error", Run(Square, {-5, -8}, 0.1f, 0.2f, 0.18f)},
        {"card", {{Noise, 0, 0.09f, 6000, 2500, 0.35f, 0.02f}}},
        {"dice",
         {{Noise, 0, 0.04f, 3000, 2000, 0.5f},
          {Noise, 0.09f, 0.04f, 3600, 2000, 0.45f},
          {Noise, 0.2f, 0.04f, 2600, 2000, 0.4f},
          {Noise, 0.34f, 0.05f, 3200, 1500, 0.3f}}},
        {"coin", Run(Square, {23, 28}, 0.06f, 0.25f, 0.12f)},
        {"pickup", {{Sine, 0, 0.09f, 880, 1400, 0.3f}}},
        {"heal", Run(Sine, {12, 16, 19, 24}, 0.07f, 0.35f, 0.3f)},
        {"magic", Run(Sine, {24, 31, 28, 36, 31, 40}, 0.045f, 0.3f, 0.18f)},
        {"levelup", Run(Square, {0, 4, 7, 12, 16, 19, 24}, 0.06f, 0.45f, 0.14f)},
        {"fanfare", Run(Saw, {7, 7, 12, 16, 19, 16, 24}, 0.12f, 0.8f, 0.17f)},
        {"defeat", Run(Triangle, {7, 3, 0, -1, -5}, 0.2f, 0.8f, 0.4f)},
        {"warning",
         {{Saw, 0, 0.45f, 440, 660, 0.22f, 0.15f},
          {Saw, 0.5f, 0.45f, 440, 660, 0.22f, 0.15f},
          {Saw, 1, 0.45f, 440, 660, 0.22f, 0.15f}}},
        {"shoot", {{Square, 0, 0.1f, 820, 260, 0.12f}, {Noise, 0, 0.05f, 5000, 1500, 0.2f}}},
        {"laser", {{Saw, 0, 0.22f, 1900, 280, 0.16f}}},
        {"slash", {{Noise, 0, 0.17f, 7000, 1100, 0.45f, 0.04f}}},
        {"whoosh", {{Noise, 0, 0.4f, 400, 2600, 0.55f, 0.16f}}},
        {"hit", {{Sine, 0, 0.1f, 220, 70, 0.5f}, {Noise, 0, 0.06f, 2600, 700, 0.35f}}},
        {"hurt", {{Saw, 0, 0.2f, 330, 110, 0.25f}, {Noise, 0, 0.1f, 1800, 400, 0.35f}}},
        {"thud", {{Sine, 0, 0.28f, 120, 38, 0.8f}, {Noise, 0, 0.14f, 600, 120, 0.6f}}},
        {"explosion", {{Noise, 0, 0.65f, 2200, 90, 0.95f}, {Sine, 0, 0.4f, 110, 32, 0.6f}}},
        {"zap", {{Noise, 0, 0.25f, 9000, 3000, 0.28f}, {Saw, 0, 0.25f, 95, 70, 0.22f}}},
        {"fire", {{Noise, 0, 0.5f, 1300, 450, 0.65f, 0.08f}}},
        {"ice",
         {{Sine, 0, 0.3f, 2640, 2600, 0.16f},
          {Sine, 0.04f, 0.3f, 3520, 3480, 0.12f},
          {Noise, 0, 0.1f, 9000, 6000, 0.2f}}},
        {"splash", {{Noise, 0, 0.28f, 3200, 600, 0.4f, 0.02f}, {Sine, 0.03f, 0.1f, 300, 750, 0.3f}}},
        {"charge", {{Triangle, 0, 0.7f, 160, 1100, 0.35f, 0.5f}}},
        {"roar", {{Saw, 0, 0.8f, 105, 55, 0.35f, 0.1f}, {Noise, 0, 0.8f, 700, 200, 0.55f, 0.1f}}},
    };
    return families;
}

constexpr int Bars = 8;
constexpr int EighthsPerBar = 8;
// Semitones above the key note for the seven degrees of each scale.
constexpr std::array Major{0, 2, 4, 5, 7, 9, 11}, Minor{0, 2, 3, 5, 7, 8, 10}, Desert{0, 1, 4, 5, 7, 8, 10};

struct Mood {
    float BeatsPerMinute;
    std::array<int, 7> Scale;
    // Scale degrees, a bar each.
    std::array<int, 4> Chords;
    Wave Lead;
    // From 0 (no drums, long bass notes) to 2 (driving).
    int Drive;
};

const std::map<std::string_view, Mood>& Moods() {
    static const std::map<std::string_view, Mood> moods{
        {"calm", {88, Major, {0, 5, 3, 4}, Sine, 0}},         {"cheerful", {116, Major, {0, 4, 5, 3}, Triangle, 1}},
        {"mystery", {80, Minor, {0, 5, 3, 4}, Sine, 0}},      {"battle", {136, Minor, {0, 5, 2, 6}, Square, 2}},
        {"desert", {120, Desert, {0, 1, 0, 6}, Triangle, 1}}, {"boss", {156, Minor, {0, 0, 5, 4}, Saw, 2}},
    };
    return moods;
}

template <class T>
const T& Named(const std::map<std::string_view, T>& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end())
        throw DataErrorException("\"" + name + "\" is no family of sound or mood of music");
    return found->second;
}

template <class T>
std::vector<std::string_view> NamesIn(const std::map<std::string_view, T>& table) {
    std::vector<std::string_view> names;
    for (const auto& entry : table)
        names.push_back(entry.first);
    return names;
}

void AddDrums(Score& score, float at, int eighth, int drive) {
    // The tests are separate, so one eighth can get several drums. Low thumps fall on eighths 0
    // and 4, and on 5 too when driving; noise hits fall on 2 and 6, and short ticks on the odd
    // ones.
    if (eighth % 4 == 0 || (drive > 1 && eighth == 5))
        score.push_back({Sine, at, 0.16f, 130, 42, 0.34f});
    if (eighth % 4 == 2)
        score.push_back({Noise, at, 0.11f, 4200, 1800, 0.06f * (1 + drive)});
    if (eighth % 2 == 1)
        score.push_back({Noise, at, 0.03f, 12000, 10000, 0.03f});
}

// Bass, broken chords and drums under a two-bar motif that follows the chords and is varied in the second half.
Score Compose(const Mood& mood, std::uint32_t seed) {
    // A beat is 60 / BeatsPerMinute seconds and an eighth is half of that: 0.25 seconds at 120.
    // The key lies between 4 semitones below middle C and 2 above.
    const float eighthLength = 30 / mood.BeatsPerMinute;
    const int key = static_cast<int>(seed % 7) - 4;
    Score score;
    for (int step = 0; step < Bars * EighthsPerBar; ++step) {
        const int bar = step / EighthsPerBar, eighth = step % EighthsPerBar, chord = mood.Chords[bar % 4];
        const float at = step * eighthLength;
        const auto play = [&](Wave shape, int degree, int octave, float eighths, float gain) {
            // Degrees past the scale go on in the next octave: in Major, degree 9 is scale step 2
            // an octave up, or 4 + 12 = 16 semitones.
            const float hertz = Hertz(key + mood.Scale[degree % 7] + 12 * (degree / 7 + octave));
            score.push_back({shape, at, eighths * eighthLength, hertz, hertz, gain, 0.012f});
        };
        // The bass strikes every 4, 2 or 1 eighths for a drive of 0, 1 or 2.
        if (const int hold = 4 >> mood.Drive; eighth % hold == 0)
            play(Triangle, chord, -2, hold * 1.4f, 0.26f);
        play(Sine, chord + std::array{0, 2, 4, 2}[eighth % 4], -1, 2.5f, 0.09f);
        if (mood.Drive > 0)
            AddDrums(score, at, eighth, mood.Drive);

        // A fresh generator for each step, seeded by its place within two bars, makes bars 0 to 5
        // repeat the same choices three times. Bars 6 and 7 use the next seed and so end the tune
        // differently. Only the choices repeat; the pitches still move with the chord.
        Scatter motif(Scramble(seed + (bar >= Bars - 2), step % (2 * EighthsPerBar)));
        const bool isStrong = eighth % 2 == 0;
        const int degree = isStrong ? std::array{0, 2, 4, 7}[motif.Below(4)] : std::array{1, 2, 4, 5}[motif.Below(4)];
        // The first eighth of a bar always sounds. Other strong ones do so three times in four,
        // and weak ones with a chance of 0.2, 0.35 or 0.5 by drive; the rest are silent.
        if (eighth == 0 || motif.Between(0, 1) < (isStrong ? 0.75f : 0.2f + 0.15f * mood.Drive))
            play(mood.Lead, chord + degree, chord > 3 ? 0 : 1, isStrong ? 2.6f : 1.4f,
                 mood.Lead >= Square ? 0.07f : 0.14f);
    }
    return score;
}

// A note that passes the end goes on at the start, which joins a loop up.
void Mix(std::vector<float>& samples, const Note& note, float pitch, float speed) {
    const std::size_t first = ToInt(note.Start / speed * SampleRate);
    const int count = ToInt(note.Length / speed * SampleRate);
    // Multiplying by slide once per sample takes the frequency from FromHertz to ToHertz in equal
    // ratios over the note. Attack becomes a share of the length, so speed shortens it too; it
    // must stay below 1, because the fall divides by 1 - attack.
    const float slide = std::pow(note.ToHertz / note.FromHertz, 1.0f / count), attack = note.Attack / note.Length;
    float cyclesPerSample = note.FromHertz * pitch / SampleRate, phase = 0, filtered = 0;
    // Seeding by the start gives hits at different times different noise, yet the same on every
    // run.
    Scatter noise(first);
    for (int i = 0; i < count; ++i, cyclesPerSample *= slide) {
        phase += cyclesPerSample;
        phase -= static_cast<int>(phase);
        const float raw = note.Shape == Sine       ? std::sin(2 * Pi * phase)
                          : note.Shape == Triangle ? 4 * std::abs(phase - 0.5f) - 1
                          : note.Shape == Square   ? Sign(phase - 0.5f)
                          : note.Shape == Saw      ? 2 * phase - 1
                                                   : noise.Between(-1.5f, 1.5f);
        // Tones keep some eight overtones, which takes the harshness off.
        filtered += (raw - filtered) * std::min(1.0f, cyclesPerSample * (note.Shape == Noise ? 5 : 40));
        // The note rises in a straight line during the attack, then falls with the square of what
        // is left. For "whoosh" the attack takes 0.4 of the length; at 0.7, left is 0.5 and the
        // level 0.25.
        const float t = static_cast<float>(i) / count, left = (1 - t) / (1 - attack);
        samples[(first + i) % samples.size()] += filtered * note.Gain * (t < attack ? t / attack : left * left);
    }
}

}  // namespace

std::vector<std::string_view> SoundFamilies() {
    return NamesIn(Families());
}

std::vector<std::string_view> MusicMoods() {
    return NamesIn(Moods());
}

float LengthOf(const SoundRecipe& recipe) {
    if (recipe.IsMusic)
        return Bars * EighthsPerBar * 30 / Named(Moods(), recipe.Family).BeatsPerMinute / recipe.Speed;
    float end = 0;
    // The latest end counts, not the last note: "explosion" lasts 0.65 seconds through its first.
    for (const Note& note : Named(Families(), recipe.Family))
        end = std::max(end, note.Start + note.Length);
    return end / recipe.Speed;
}

std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe) {
    std::vector<float> samples(CeilToInt(LengthOf(recipe) * SampleRate));
    // The seed shifts a sound by up to 6 percent either way. Music stays at the exact pitch, since
    // its seed already picks the tune.
    const float pitch = recipe.Pitch * (recipe.IsMusic ? 1 : Scatter(recipe.Seed).Between(0.94f, 1.06f));
    const Score score =
        recipe.IsMusic ? Compose(Named(Moods(), recipe.Family), recipe.Seed) : Named(Families(), recipe.Family);
    for (const Note& note : score)
        Mix(samples, note, pitch, recipe.Speed);
    // Soft families are brought up to a common floor, so that a coin is heard beside an explosion.
    constexpr float QuietestPeak = 0.4f;
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // A peak of 0.1 is raised fourfold. Silence is left alone, as it would divide by zero. The
    // recipe's volume is applied afterwards, so a sound can still be made quieter on purpose.
    if (!recipe.IsMusic && peak > 0 && peak < QuietestPeak)
        for (float& sample : samples)
            sample *= QuietestPeak / peak;
    std::vector<std::int16_t> result;
    // Where many notes add up, tanh bends the sum smoothly towards 1 instead of cutting it off, so
    // results stay within 22000 either way.
    for (float sample : samples)
        result.push_back(Saturate<std::int16_t>(std::tanh(sample * recipe.Volume) * 22000));
    return result;
}

}  // namespace Engine
