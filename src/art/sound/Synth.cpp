#include "art/sound/Synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

// Every note fades out over its last few milliseconds, whatever its decay.
static constexpr double kRelease = 0.004;

static std::size_t SamplesOf(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

// The level of a note, sample by sample: a linear rise, an exponential fall, a short release.
// Stepped by multiplication, so that long notes cost no exp() a sample.
class Envelope {
 public:
  Envelope(std::size_t samples, double attack, double decay)
      : attack_(SamplesOf(attack)),
        release_(std::min(SamplesOf(kRelease), samples / 4)),
        releaseFrom_(samples - release_),
        fall_(decay > 0 ? std::exp(-1.0 / (decay * kSampleRate)) : 1.0) {}

  double At(std::size_t i) {
    double level = i < attack_ ? static_cast<double>(i) / static_cast<double>(attack_) : held_;
    if (i >= attack_) held_ *= fall_;
    if (i >= releaseFrom_ && release_ > 0) {
      level *= static_cast<double>(releaseFrom_ + release_ - i) / static_cast<double>(release_);
    }
    return level;
  }

 private:
  std::size_t attack_;
  std::size_t release_;
  std::size_t releaseFrom_;
  double fall_;
  double held_ = 1;
};

// A sine and cosine stepped by rotation: no sin() a sample at a steady pitch.
class Rotor {
 public:
  explicit Rotor(double frequency)
      : stepCos_(std::cos(2 * std::numbers::pi * frequency / kSampleRate)),
        stepSin_(std::sin(2 * std::numbers::pi * frequency / kSampleRate)) {}
  double sin() const { return sin_; }
  double cos() const { return cos_; }
  void Step() {
    const double c = cos_ * stepCos_ - sin_ * stepSin_;
    sin_ = sin_ * stepCos_ + cos_ * stepSin_;
    cos_ = c;
    if (++steps_ % 1024 == 0) {  // rounding would slowly change the amplitude
      const double length = std::hypot(sin_, cos_);
      sin_ /= length;
      cos_ /= length;
    }
  }

 private:
  double stepCos_;
  double stepSin_;
  double sin_ = 0;
  double cos_ = 1;
  std::uint32_t steps_ = 0;
};

// The wave's value from the sine and cosine of its phase (and the phase itself, in turns).
static double Shape(Wave wave, double sine, double cosine, double phase) {
  switch (wave) {
    case Wave::Sine:
      return sine;
    case Wave::Triangle:
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Soft:
      return std::tanh(3 * sine) / std::tanh(3.0);
    case Wave::Keys: {
      const double second = 2 * sine * cosine;
      const double third = sine * (3 - 4 * sine * sine);
      return (sine + 0.3 * second + 0.1 * third) / 1.3;
    }
  }
  return 0;
}

void Track::Mix(std::ptrdiff_t index, double value) {
  const auto n = static_cast<std::ptrdiff_t>(samples_.size());
  if (n == 0) return;
  if (loops_) {
    // Notes start inside the track and are shorter than it, mostly: no division a sample.
    while (index >= n) index -= n;
    while (index < 0) index += n;
  } else if (index < 0 || index >= n) {
    return;
  }
  samples_[static_cast<std::size_t>(index)] += value;
}

void Track::Add(double at, const Tone& tone) {
  const std::size_t count = SamplesOf(tone.seconds);
  const auto first = static_cast<std::ptrdiff_t>(SamplesOf(at));
  const double end = tone.frequencyEnd > 0 ? tone.frequencyEnd : tone.frequency;
  const bool glides = end != tone.frequency;
  // An exponential glide sounds even from note to note.
  const double glide =
      glides ? std::pow(end / tone.frequency, 1.0 / static_cast<double>(count)) : 1.0;
  Envelope envelope(count, tone.attack, tone.decay);
  Rotor steady(tone.frequency);
  Rotor swell(5);
  double frequency = tone.frequency;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    double level = tone.level * envelope.At(i);
    if (tone.tremolo > 0) level *= 1 - tone.tremolo * 0.5 * (1 - swell.cos());
    const double sine = glides ? std::sin(2 * std::numbers::pi * phase) : steady.sin();
    const double cosine = glides ? std::cos(2 * std::numbers::pi * phase) : steady.cos();
    // The rotor starts at phase 0 as the accumulated phase does, and keeps step with it.
    Mix(first + static_cast<std::ptrdiff_t>(i), level * Shape(tone.wave, sine, cosine, phase));
    steady.Step();
    if (tone.tremolo > 0) swell.Step();
    phase += frequency / kSampleRate;
    if (phase >= 1) phase -= 1;  // a note's pitch stays below the sample rate
    frequency *= glide;
  }
}

void Track::Add(double at, const Noise& noise) {
  const std::size_t count = SamplesOf(noise.seconds);
  const auto first = static_cast<std::ptrdiff_t>(SamplesOf(at));
  std::uint32_t state = noise.seed * 2654435761u + 1;
  // A one-pole low-pass; the high-pass keeps what the low-pass takes away.
  const double keep = std::clamp(noise.brightness, 0.01, 1.0);
  double low = 0;
  Envelope envelope(count, noise.attack, noise.decay);
  for (std::size_t i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1;
    low += keep * (white - low);
    const double sample = noise.highPass ? white - low : low;
    Mix(first + static_cast<std::ptrdiff_t>(i), noise.level * envelope.At(i) * sample);
  }
}

std::vector<std::int16_t> Track::ToPcm(double peak) const {
  assert(peak > 0 && peak < 1);
  double loudest = 0;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  const double scale = loudest > 0 ? peak * 32767 / loudest : 0;
  std::vector<std::int16_t> pcm(samples_.size());
  std::transform(samples_.begin(), samples_.end(), pcm.begin(),
                 [scale](double s) { return static_cast<std::int16_t>(std::lround(s * scale)); });
  return pcm;
}
