/*
 * Writes the music in code: a piece is a tempo, a mood and a row of chords, from which the sound
 * is synthesised. The track functions pass their pieces to Track, which makes a loop as long as
 * the piece, with a recipe that runs Compose. Compose picks the parts by mood, and each part
 * places its notes by the piece's tempo, so they stay together. The lists are built once, on first
 * use, and AddSoundtrack hands them to the music player.
 */
#include "content/sounds/Music.h"

#include "driving_modes/ui/Pelto_SoundtrackManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

/// One bar: the bass note and three above it, as note numbers.
struct Chord {
    float bass;
    // Exactly three notes, since Arpeggio's pattern indexes them as 0 to 2.
    std::array<float, 3> upper;
};

// Chooses the parts, their gains and the reverb in Compose; tempo and harmony come from the piece.
enum class Mood { Garage, Casual, Pursuit };

struct Piece {
    std::string name;
    Mood mood = Mood::Casual;
    float bpm = 90;
    std::vector<Chord> chords;
    int rounds = 2;  ///< of the progression in one loop

    float Beat() const { return 60 / bpm; }
    // Four beats to the bar is built into the parts too: Bass plays on beats 0 and 2, and
    // DrivingBass fits in eight half-beats.
    float Bar() const { return 4 * Beat(); }
    float Length() const { return Bar() * float(chords.size() * rounds); }
};

float Note(float number) {
    return Waveform::NoteFrequency(number);
}

/// Calls `play` with each bar's start and chord.
template <class Play>
void EachBar(const Piece& piece, Play play) {
    for (int round = 0; round < piece.rounds; ++round) {
        // Bars are counted on through the rounds: with four chords, the third chord of the second
        // round is bar 1 * 4 + 2 = 6, and starts six bar lengths in.
        for (std::size_t i = 0; i < piece.chords.size(); ++i)
            play(piece.Bar() * float(round * std::ssize(piece.chords) + std::ptrdiff_t(i)), piece.chords[i]);
    }
}

/// Soft held chords that swell in and overlap a little into the next bar.
void Pad(Waveform& sound, const Piece& piece, float gain) {
    EachBar(piece, [&](float at, const Chord& chord) {
        for (const float note : chord.upper) {
            // The extra 0.4 s holds the chord past the bar line while the next one is still in its
            // 0.7 s attack, so no gap opens between them.
            sound.Add(Tone{.at = at,
                           .length = piece.Bar() + 0.4f,
                           .frequency = Note(note),
                           .wave = Wave::Triangle,
                           .gain = gain,
                           .envelope = {.attack = 0.7f, .release = 0.8f},
                           .vibrato = 0.04f,
                           .vibratoRate = 4,
                           .lowPass = 1600});
        }
    });
}

/// A round low note on the first and third beats.
void Bass(Waveform& sound, const Piece& piece, float gain) {
    EachBar(piece, [&](float at, const Chord& chord) {
        for (const float beat : {0.f, 2.f}) {
            sound.Add(Tone{.at = at + beat * piece.Beat(),
                           .length = 1.8f * piece.Beat(),
                           .frequency = Note(chord.bass),
                           .gain = gain,
                           .envelope = {.attack = 0.02f, .decay = 2.5f, .sustain = 0.4f, .release = 0.15f}});
        }
    });
}

/// The chord's notes in turn, an octave up, struck softly like a music box.
void Arpeggio(Waveform& sound, const Piece& piece, int perBeat, float gain) {
    // The pattern spans eight steps, and a bar has 4 * perBeat of them. With perBeat 2 a bar plays
    // it whole; with 1 it plays only the first half, 0 1 2 1, and starts afresh at the next bar.
    constexpr int Order[] = {0, 1, 2, 1, 0, 2, 1, 2};
    const float step = piece.Beat() / float(perBeat);
    EachBar(piece, [&](float at, const Chord& chord) {
        for (int i = 0; i < 4 * perBeat; ++i) {
            const float frequency = Note(chord.upper[std::size_t(Order[i % 8])] + 12);
            // The first note of each beat is the loud one. With perBeat 1 every step is on a beat,
            // so all are equal.
            const float accent = i % perBeat == 0 ? 1 : 0.7f;
            sound.Add(Ring{.at = at + float(i) * step, .frequency = frequency, .decay = 0.7f, .gain = gain * accent});
            sound.Add(
                Ring{.at = at + float(i) * step, .frequency = 2 * frequency, .decay = 0.2f, .gain = gain * 0.15f});
        }
    });
}

/// Eighth notes of the bass an octave apart, muted, that push the chase on.
void DrivingBass(Waveform& sound, const Piece& piece, float gain) {
    const float step = piece.Beat() / 2;
    EachBar(piece, [&](float at, const Chord& chord) {
        for (int i = 0; i < 8; ++i) {
            // Even steps take the bass note and odd ones its octave: 45, 57, 45, 57. Stopping at
            // 0.9 of a step leaves the short gap that sounds muted.
            sound.Add(Tone{.at = at + float(i) * step,
                           .length = step * 0.9f,
                           .frequency = Note(chord.bass + (i % 2 == 1 ? 12.f : 0.f)),
                           .wave = Wave::Saw,
                           .gain = gain,
                           .envelope = {.attack = 0.005f, .decay = 0.5f, .sustain = 0.3f, .release = 0.03f},
                           .lowPass = 700});
        }
    });
}

void Hats(Waveform& sound, const Piece& piece, float gain) {
    const float step = piece.Beat() / 2;
    // Summing steps gathers rounding error, so the last sum may fall just short of the end. The
    // 0.01 s margin keeps out that extra hit, which would double the loop's first.
    for (float at = 0; at < piece.Length() - 0.01f; at += step) {
        sound.Add(Hiss{.at = at, .length = 0.06f, .low = 6500, .gain = gain, .envelope = {.decay = 0.05f}});
    }
}

/// A kick on every beat and a brushed snare on the second and fourth.
void Drums(Waveform& sound, const Piece& piece, float gain) {
    for (int beat = 0; float(beat) * piece.Beat() < piece.Length() - 0.01f; ++beat) {
        const float at = float(beat) * piece.Beat();
        sound.Add(Tone{.at = at,
                       .length = 0.3f,
                       .frequency = 105,
                       .glideTo = 42,
                       .gain = gain,
                       .envelope = {.attack = 0.002f, .decay = 0.28f}});
        // Beats are counted from 0 through the whole piece. As a bar has four, the odd numbers are
        // the second and fourth beats in every bar.
        if (beat % 2 == 1) {
            sound.Add(Hiss{.at = at,
                           .length = 0.2f,
                           .low = 1200,
                           .high = 6000,
                           .gain = gain * 0.35f,
                           .envelope = {.attack = 0.002f, .decay = 0.17f}});
            sound.Add(Ring{.at = at, .frequency = 185, .decay = 0.12f, .gain = gain * 0.35f});
        }
    }
}

// The gains passed to the parts set only their balance, because Normalize scales the finished mix
// at the end. Reverb comes after all the parts, so they share one room. A mood without a case here
// would add no notes.
void Compose(Waveform& sound, const Piece& piece) {
    switch (piece.mood) {
    case Mood::Garage:
        Pad(sound, piece, 0.2f);
        Bass(sound, piece, 0.3f);
        Arpeggio(sound, piece, 1, 0.12f);
        sound.Reverb(1.6f, 0.35f);
        break;
    case Mood::Casual:
        Pad(sound, piece, 0.14f);
        Bass(sound, piece, 0.32f);
        Arpeggio(sound, piece, 2, 0.1f);
        Hats(sound, piece, 0.035f);
        sound.Reverb(1.1f, 0.25f);
        break;
    case Mood::Pursuit:
        Pad(sound, piece, 0.3f);
        DrivingBass(sound, piece, 0.24f);
        Drums(sound, piece, 0.22f);
        Hats(sound, piece, 0.05f);
        sound.Reverb(0.7f, 0.15f);
        break;
    }
    // Nothing sharp above the hats, and well below full scale: the music sits under the engine and the voice.
    sound.LowPass(9000).Normalize(0.5f);
}

// The recipe keeps a Piece of its own, so it does not depend on this parameter outliving the call.
std::shared_ptr<AudioClip> Track(Piece piece) {
    const float length = piece.Length();
    return AudioClip::Loop(piece.name, length, [piece = std::move(piece)](Waveform& sound) { Compose(sound, piece); });
}

}  // namespace

const Tracks& GarageTracks() {
    static const Tracks tracks{
        Track({.name = "Warm Engine Bay",
               .mood = Mood::Garage,
               .bpm = 70,
               .chords = {{48, {64, 67, 71}}, {45, {60, 64, 67}}, {41, {57, 60, 64}}, {43, {59, 62, 64}}}}),
        Track({.name = "Frost On The Glass",
               .mood = Mood::Garage,
               .bpm = 66,
               .chords = {{41, {60, 64, 67}}, {38, {57, 60, 65}}, {46, {57, 62, 65}}, {48, {60, 64, 67}}}}),
    };
    return tracks;
}

const Tracks& CasualTracks() {
    static const Tracks tracks{
        Track({.name = "Snow Tyres",
               .mood = Mood::Casual,
               .bpm = 92,
               .chords = {{38, {57, 60, 64}}, {43, {59, 62, 65}}, {46, {58, 62, 65}}, {45, {57, 60, 64}}}}),
        Track({.name = "Lamplit Avenue",
               .mood = Mood::Casual,
               .bpm = 100,
               .chords = {{40, {59, 62, 66}}, {36, {59, 64, 67}}, {43, {59, 62, 67}}, {38, {57, 62, 66}}}}),
    };
    return tracks;
}

const Tracks& PursuitTracks() {
    // Four rounds make 16 bars: about 29.1 s at 132 bpm and 27.4 s at 140, close to what two
    // rounds last at the garage's tempos.
    static const Tracks tracks{
        Track({.name = "Blue Lights",
               .mood = Mood::Pursuit,
               .bpm = 132,
               .chords = {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {59, 62, 67}}, {40, {56, 59, 64}}},
               .rounds = 4}),
        Track({.name = "Black Ice Run",
               .mood = Mood::Pursuit,
               .bpm = 140,
               .chords = {{38, {57, 62, 65}}, {46, {58, 62, 65}}, {48, {55, 60, 64}}, {45, {57, 61, 64}}},
               .rounds = 4}),
    };
    return tracks;
}

void AddSoundtrack() {
    auto& soundtrack = Object::Create("Pelto_SoundtrackManager").Add<Pelto_SoundtrackManager>();
    soundtrack.garageSountracks = GarageTracks();
    soundtrack.casualSountracks = CasualTracks();
    soundtrack.pursuitSoundtracks = PursuitTracks();
}

}  // namespace Tavrin::Content
