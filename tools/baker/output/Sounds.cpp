/*
 * Turns sound recipes into jobs that build an Ogg file. A job mixes the notes of all voices into
 * one track, sets its level, adds reverb if asked, folds it into a loop if asked, sets the final
 * peak and encodes it. The order matters: the reverb must ring before the loop is folded, and
 * folding changes the peak.
 */
#include "baker/output/Sounds.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "baker/catalogue/Expression.h"
#include "baker/output/Sox.h"

namespace baker {
namespace {

// Step and ring are in seconds, the peak in decibels relative to full scale.
constexpr double kDefaultStep = 0.1, kDefaultRing = 0.3, kDefaultPeak = -10;
constexpr double kReverbTail = 0.7;  // seconds
constexpr float kMixLevel = 0.4f;    // leaves SoX room for the reverb

std::size_t toSamples(double seconds) { return std::lround(seconds * kSampleRate); }

// "C4", "F#5", "Bb3", or a number of hertz.
double frequencyOf(const std::string& note) {
  // A letter's position is its distance from C in semitones: C is 0, E is 4, F is 5, B is 11.
  constexpr std::string_view kScale = "C D EF G A B";
  if (!note.empty() && std::isdigit(static_cast<unsigned char>(note[0]))) return std::stod(note);
  const auto letter = note.size() < 2 ? note.npos : kScale.find(note[0]);
  if (letter == note.npos || !std::isdigit(static_cast<unsigned char>(note.back()))) fail("\"{}\" is no note", note);
  // Counted from A4, which is 440 Hz. "Bb3" gives 11 - 1 - 12 - 9 = -11, about 233 Hz; "C4" gives
  // -9, about 262 Hz.
  const int semitones = letter + (note[1] == '#') - (note[1] == 'b') + 12 * (note.back() - '4') - 9;
  return 440 * std::exp2(semitones / 12.0);
}

// Gathers the voices of one sound in a single track that grows as notes are added.
class Mixer {
 public:
  void addVoice(const Json& voice, double soundStep) {
    expectKeys(voice, {"play", "notes", "ring", "gain", "at", "step", "repeat", "decay"});
    const double step = voice.value("step", soundStep), ring = voice.value("ring", kDefaultRing);
    // Neither is reset between repeats, so the rounds follow one another and a decay goes on
    // fading through all of them.
    double time = voice.value("at", 0.0), gain = voice.value("gain", 1.0);
    for (int round = 0; round < voice.value("repeat", 1); ++round) {
      std::istringstream beats(voice.at("notes").get<std::string>());
      for (std::string beat; beats >> beat;) {
        if (beat == "|") continue;
        // A "." has no notes but still takes a step, while "|" takes no time at all. The notes of
        // "C4+E4" start together.
        std::istringstream chord(beat == "." ? "" : beat);
        for (std::string note; std::getline(chord, note, '+');) add(play(voice["play"], note, ring), time, gain);
        time += step;
        gain *= voice.value("decay", 1.0);
      }
    }
    // This is the end of the last step, not of the last ringing note: eight beats of 0.1 from the
    // start end at 0.8 seconds. A loop takes its length from here.
    beatsEnd_ = std::max(beatsEnd_, time);
  }

  const Samples& mix() const { return mix_; }
  double beatsEnd() const { return beatsEnd_; }

 private:
  // Fills the pitch and length into the instrument's text. The finished text is the key, so a
  // repeated note runs SoX only once. The returned reference stays good, because a map does not
  // move its entries.
  const Samples& play(const std::string& instrument, const std::string& note, double ring) {
    const Json values{{"f", frequencyOf(note)}, {"d", ring}};
    const std::string effects =
        toText(interpolate(instrument, {[&](const std::string& name) { return values.at(name); }}));
    const auto [place, isNew] = notes_.try_emplace(effects);
    if (isNew) place->second = synthesise(effects);
    return place->second;
  }

  // Overlapping notes are summed and may pass full scale here; the level is set afterwards.
  void add(const Samples& note, double time, double gain) {
    const std::size_t start = toSamples(time);
    mix_.resize(std::max(mix_.size(), start + note.size()));
    for (std::size_t i = 0; i < note.size(); ++i) mix_[start + i] += note[i] * gain;
  }

  std::map<std::string, Samples> notes_;
  Samples mix_;
  double beatsEnd_ = 0;
};

// Scales so that the loudest sample, of either sign, lands on the peak. Silence is refused, as it
// would mean dividing by zero.
Samples atPeak(Samples samples, float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) fail("the sound is silent");
  for (float& sample : samples) sample *= peak / loudest;
  return samples;
}

// What rings on past the end sounds at the start, so the loop has no seam.
Samples looped(const Samples& samples, std::size_t length) {
  if (length == 0) fail("a loop needs a length");
  Samples loop(length);
  // With a length of 4, samples 4 and 5 are added onto samples 0 and 1.
  for (std::size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
  return loop;
}

std::string makeSound(const Json& sound) {
  Mixer mixer;
  for (const Json& voice : sound["voices"]) mixer.addVoice(voice, sound.value("step", kDefaultStep));
  Samples samples = atPeak(mixer.mix(), kMixLevel);
  if (const int reverb = sound.value("reverb", 0); reverb > 0) {
    // Silence is appended for the reverb to ring into, 30870 samples at 0.7 seconds. The fade
    // covers that same stretch, so the sound ends at zero instead of being cut off.
    samples.resize(samples.size() + toSamples(kReverbTail));
    samples = process(samples, fmt::format("reverb {} 60 70 fade h 0 {}s {}", reverb, samples.size(), kReverbTail));
  }
  if (sound.value("loop", false)) samples = looped(samples, toSamples(mixer.beatsEnd()));
  // Decibels become a factor: -10 gives 10^-0.5, about 0.32.
  return encodeOgg(atPeak(std::move(samples), std::pow(10, sound.value("peak", kDefaultPeak) / 20)));
}

Job soundJob(Json sound, const Json& instruments, const std::string& origin) {
  expectKeys(sound, {"path", "voices", "step", "reverb", "peak", "loop"});
  for (Json& voice : sound.at("voices")) {
    const std::string name = voice.at("play");
    if (!instruments.contains(name)) fail("unknown instrument \"{}\"", name);
    // The instrument's text replaces its name before the digest is taken, so editing an instrument
    // remakes the sounds that use it.
    voice["play"] = instruments[name];
  }
  return {origin, {fmt::format("{}/{}", kCommonFolder, toText(sound.at("path")))}, digest(sound.dump()), [sound] {
            return std::vector{makeSound(sound)};
          }};
}

}  // namespace

void planSounds(const Path& folder, Plan& plan) {
  Json instruments = Json::object();
  std::map<std::string, Json> files;
  // All files are read before any sound is planned, so a sound may use an instrument from any of
  // them.
  for (const Path& path : filesBelow(folder)) {
    const Json& file = files[path.filename()] = readJson(path);
    within(path.filename().string(), [&] { expectKeys(file, {"instruments", "sounds"}); });
    instruments.update(file.value("instruments", Json::object()));
  }
  for (const auto& [name, file] : files) {
    for (const Json& sound : file.value("sounds", Json::array())) {
      const std::string origin = name + ": " + sound.value("path", "a sound");
      plan.jobs.push_back(within(origin, [&] { return soundJob(sound, instruments, origin); }));
    }
  }
}

}  // namespace baker
