#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr int kSampleRate = 44100;

enum class Wave {
  Sine,
  Triangle,
  Soft,  // a rounded square: buzzes without the harsh edges
  Keys,  // a sine with a little of its second and third harmonics, like a soft electric piano
};

// One pitched note. Every note rises from silence and falls back to it, so clips start and end
// quietly and notes never click against each other.
struct Tone {
  double frequency = 440;
  double frequencyEnd = 0;  // glides there over the note; 0 keeps the pitch
  double seconds = 0.1;
  double attack = 0.004;
  double decay = 0;  // time constant of the fall after the attack; 0 holds the level
  double level = 1;
  Wave wave = Wave::Sine;
  double tremolo = 0;  // depth of a slow (5 Hz) swell, 0..1
};

// A burst of noise, darker as brightness falls towards 0.
struct Noise {
  double seconds = 0.05;
  double attack = 0.002;
  double decay = 0;
  double level = 1;
  double brightness = 1;  // 0..1
  bool highPass = false;  // keeps the hiss and drops the body (hats)
  std::uint32_t seed = 1;
};

// Floating-point samples being mixed. A looping track wraps what runs over its end round to its
// start, so the loop sounds at its seam as it does everywhere else.
class Track {
 public:
  Track(std::size_t samples, bool loops) : samples_(samples), loops_(loops) {}

  std::size_t size() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(size()) / kSampleRate; }

  void Add(double at, const Tone& tone);
  void Add(double at, const Noise& noise);

  // Scaled so that the loudest sample reaches peak (of full scale, below 1).
  std::vector<std::int16_t> ToPcm(double peak) const;

 private:
  void Mix(std::ptrdiff_t index, double value);

  std::vector<double> samples_;
  bool loops_;
};
