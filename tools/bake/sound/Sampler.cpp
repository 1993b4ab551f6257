/*
 * Plays recipe layers through FluidSynth and collects them as mono signals. playNotes() steps
 * through the words of a layer and sends the notes itself, while playChannel() lets the library's
 * player run a MIDI file with all channels but one filtered out. Both pull sound out block by
 * block with render() and finish with ringOut(), which also silences the synthesiser. That last
 * step is needed because consecutive layers of a sound share one synthesiser.
 */
#include "bake/sound/Sampler.h"

#include "bake/core/Text.h"

#include <fluidsynth.h>

#include <array>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace bake::sound {

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kMelodyChannel = 0;
// The library counts channels from 0, so this is the tenth, the percussion channel of General
// MIDI.
constexpr int kDrumChannel = 9;
constexpr int kDefaultVelocity = 100;
constexpr double kDefaultStep = 0.1;
constexpr double kLongestRing = 3;
constexpr std::size_t kBlockFrames = 1024;

struct Instrument {
    std::string_view name;
    int program;
    int channel = kMelodyChannel;
};

// Programs count from 0 as on the wire, one less than in the printed General MIDI list. The drums
// stay on the percussion channel, where a program picks a kit.
constexpr auto kInstruments = std::to_array<Instrument>({
    {"celesta", 8},     {"glockenspiel", 9}, {"musicbox", 10},
    {"vibraphone", 11}, {"marimba", 12},     {"xylophone", 13},
    {"dulcimer", 15},   {"accordion", 21},   {"guitar", 24},
    {"pizzicato", 45},  {"harp", 46},        {"timpani", 47},
    {"trumpet", 56},    {"trombone", 57},    {"tuba", 58},
    {"muted", 59},      {"horn", 60},        {"brass", 61},
    {"oboe", 68},       {"bassoon", 70},     {"clarinet", 71},
    {"flute", 73},      {"panpipes", 75},    {"shakuhachi", 77},
    {"ocarina", 79},    {"banjo", 105},      {"koto", 107},
    {"kalimba", 108},   {"fiddle", 110},     {"steeldrum", 114},
    {"woodblock", 115}, {"taiko", 116},      {"drums", 0, kDrumChannel},
});

// The library sets itself up with its first synthesiser, unguarded against a second thread.
fluid_synth_t* newSynth(fluid_settings_t* settings) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr); // It warns of every channel that has no instrument yet.
    // The settings must be in place before the synthesiser is created from them. Dynamic loading
    // defers the samples of an instrument until a channel selects it. The library's own reverb and
    // chorus are off, as the mixdown adds reverb where a recipe asks for it.
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory", "player.reset-synth"})
        fluid_settings_setint(settings, off, 0);
    return new_fluid_synth(settings);
}

std::vector<int> chordKeys(const Line& layer, const std::string& chord) {
    std::vector<int> keys;
    for (const std::string& note : split(chord, "+")) {
        const std::optional<int> key = noteKey(note);
        // noteKey() goes first because value() would turn a note into its frequency; a plain
        // number is taken as the key itself. "C4+E4+G4" gives 60, 64 and 67.
        keys.push_back(key ? *key : static_cast<int>(layer.value(note)));
    }
    return keys;
}

struct Solo {
    fluid_synth_t* synth;
    int channel;
};

int playIfSolo(void* data, fluid_midi_event_t* event) {
    const Solo& solo = *static_cast<const Solo*>(data);
    const bool heard = fluid_midi_event_get_channel(event) == solo.channel;
    // Events of other channels are reported as handled, so the player carries on without the
    // synthesiser hearing them. Their program changes are dropped as well, which spares unpacking
    // those instruments.
    return heard ? fluid_synth_handle_midi_event(solo.synth, event) : FLUID_OK;
}

} // namespace

// The settings are declared before the synthesiser in the class, so they are created first and
// destroyed last, as the library requires.
Sampler::Sampler()
    : m_settings(new_fluid_settings(), delete_fluid_settings), m_synth(newSynth(m_settings.get()), delete_fluid_synth) {
    if (!m_synth || fluid_synth_sfload(m_synth.get(), kSoundFont, 0) == FLUID_FAILED)
        throw std::runtime_error(std::string("cannot load the soundfont ") + kSoundFont);
}

Signal Sampler::playNotes(const Line& layer) {
    const Instrument& instrument = layer.choose(kInstruments, layer.word(0));
    const std::size_t step = toFrames(layer.number("step", kDefaultStep));
    const int velocity = static_cast<int>(layer.number("velocity", kDefaultVelocity));
    const std::size_t ring = toFrames(layer.number("ring", 0));
    fluid_synth_program_change(m_synth.get(), instrument.channel, instrument.program);

    Signal signal;
    // Word 0 is the instrument. A "-" holds what is sounding, a "." is a rest, and anything else
    // is a note or chord. With ring=0 all but "-" first release the earlier notes, so "C4 - ." at
    // a step of 0.1 holds the note for 0.2 seconds. With a ring, notes are left to overlap.
    for (std::size_t i = 1; i < layer.words().size(); ++i) {
        const std::string& word = layer.word(i);
        if (word != "-" && ring == 0)
            fluid_synth_all_notes_off(m_synth.get(), instrument.channel);
        if (word != "-" && word != ".") {
            for (const int key : chordKeys(layer, word))
                fluid_synth_noteon(m_synth.get(), instrument.channel, key, velocity);
        }
        render(signal, step);
    }
    // The last notes sound this much longer before ringOut() releases them.
    render(signal, ring);
    ringOut(signal);
    return signal;
}

Signal Sampler::playChannel(const std::string& midi, int channel) {
    // Declared before the player, which holds a pointer to it through the callback, so it is
    // destroyed after the player.
    Solo solo{m_synth.get(), channel - 1};
    // The soundfont was loaded without assigning presets to channels, so the drums need a kit even
    // if the score selects none.
    if (solo.channel == kDrumChannel)
        fluid_synth_program_change(m_synth.get(), kDrumChannel, 0);

    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(m_synth.get()),
                                                                                 delete_fluid_player);
    fluid_player_set_playback_callback(player.get(), playIfSolo, &solo);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    Signal signal;
    // The player's clock advances with the audio that is rendered, so this loop is what drives the
    // score forward. The end may overshoot by part of a block, which ringOut() trims if it is
    // silent.
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING)
        render(signal, kBlockFrames);
    ringOut(signal);
    return signal;
}

void Sampler::render(Signal& signal, std::size_t frames) {
    Signal left(frames);
    Signal right(frames);
    fluid_synth_write_float(m_synth.get(), static_cast<int>(frames), left.data(), 0, 1, right.data(), 0, 1);
    // The instrument's own stereo is summed to mono, since layers are placed between the sides
    // later by their pan.
    mixInto(left, right, 0, 1);
    signal.insert(signal.end(), left.begin(), left.end());
}

// Leaves the synthesiser silent for the next layer.
void Sampler::ringOut(Signal& signal) {
    constexpr int kEveryChannel = -1;
    // Releasing the notes lets them die away naturally for up to three seconds. The second call
    // then cuts whatever still sounds, and a block is rendered and thrown away so that no
    // remainder reaches the next layer. Trimming comes last, on the complete tail.
    fluid_synth_all_notes_off(m_synth.get(), kEveryChannel);
    render(signal, toFrames(kLongestRing));
    fluid_synth_all_sounds_off(m_synth.get(), kEveryChannel);
    Signal discarded;
    render(discarded, kBlockFrames);
    signal.resize(audibleFrames(signal));
}

} // namespace bake::sound
