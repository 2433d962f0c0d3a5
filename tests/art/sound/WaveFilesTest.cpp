/*
 * Synthesizes each clip and writes it as a WAV file, a 44-byte header followed by the samples,
 * then checks the file's size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "art/sound/SoundClips.h"

static void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  // The lowest byte goes first: 44100, which is 0xAC44, is written as 44 AC.
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A canonical PCM WAV file: mono, 16 bits, kSampleRate.
static void WriteWave(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm) {
  std::ofstream out(path, std::ios::binary);
  const auto data = static_cast<std::uint32_t>(pcm.size() * 2);
  out.write("RIFF", 4);
  // This size counts what follows its own field: the 44 header bytes less the first 8, plus the
  // samples.
  PutLittleEndian(out, 36 + data, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, kSampleRate, 4);
  // Bytes a second, then bytes per sample: one channel of two bytes.
  PutLittleEndian(out, kSampleRate * 2, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  out.write("data", 4);
  PutLittleEndian(out, data, 4);
  for (std::int16_t s : pcm) PutLittleEndian(out, static_cast<std::uint16_t>(s), 2);
}

// Leaves every clip in the build folder to be listened to (`sox FILE -n stat` measures one).
TEST(WaveFiles, EveryClipIsWrittenToTheBuildFolder) {
  const std::filesystem::path dir = MISTMARKET_SOUNDS_DIR;
  std::filesystem::create_directories(dir);
  for (const SoundClip& clip : SoundClips()) {
    const std::filesystem::path file = dir / (std::string(clip.name) + ".wav");
    WriteWave(file, SynthesizeClip(clip.name));
    // WriteWave's stream has closed on return, so all bytes are in the file by now.
    EXPECT_EQ(std::filesystem::file_size(file), 44 + 2 * clip.samples) << file;
  }
}
