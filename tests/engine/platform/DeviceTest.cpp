/*
 * Checks how a locale string becomes a language name, and which environment variables the desktop
 * device takes its locale from. The name table is tested by itself first; the desktop test then
 * changes the process environment, builds a new device after each change and puts the old values
 * back. The settable test device comes last.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/DesktopDevice.h"
#include "engine/platform/TestDevice.h"

TEST(Device, LanguageNameFromLocale) {
  // Region, character set and modifier do not change the result: be_BY.UTF-8, be_BY and be all
  // give Belarusian. Letter case does not matter either.
  const std::pair<const char*, const char*> table[] = {
      {"be_BY.UTF-8", "Belarusian"},
      {"be_BY", "Belarusian"},
      {"be", "Belarusian"},
      {"en_US.UTF-8", "English"},
      {"en_GB", "English"},
      {"de_DE@euro", "German"},
      {"ru_RU.KOI8-R", "Russian"},
      {"uk_UA.UTF-8", "Ukrainian"},
      {"pl_PL", "Polish"},
      {"tr_TR.UTF-8", "Turkish"},
      {"es_ES", "Spanish"},
      {"fr_CA.UTF-8", "French"},
      {"it_IT", "Italian"},
      {"pt-BR", "Portuguese"},
      {"zh_CN.GB18030", "Chinese"},
      {"zh_TW", "Chinese"},
      {"ja_JP.eucJP", "Japanese"},
      {"ko_KR", "Korean"},
      {"nb_NO", "Norwegian"},
      {"sr_RS@latin", "SerboCroatian"},
      {"iw_IL", "Hebrew"},
      {"EN_us", "English"},
      // names as they are, in any case
      {"Belarusian", "Belarusian"},
      {"belarusian", "Belarusian"},
      {"ENGLISH", "English"},
      {"ChineseSimplified", "ChineseSimplified"},
      {"Unknown", "Unknown"},
      // no language: "Unknown", and the game takes its own fallback
      {"C", "Unknown"},
      {"C.UTF-8", "Unknown"},
      {"POSIX", "Unknown"},
      {"", "Unknown"},
      {"xx_YY", "Unknown"},
      {"kk_KZ", "Unknown"},
      {"fil_PH", "Unknown"},
      {"Klingon", "Unknown"},
  };
  for (const auto& [locale, name] : table)
    EXPECT_EQ(LanguageNameFromLocale(locale), name) << locale;
}

TEST(Device, DesktopReadsLcAllThenLcMessagesThenLang) {
  struct Saved {
    const char* name;
    std::string value;
    bool set;
  };
  // The environment belongs to the whole process, so later tests would see these changes if they
  // were not undone.
  std::vector<Saved> saved;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // Copied into a string, because the pointer from getenv may not survive the setenv calls
    // below. The flag keeps a variable set to nothing apart from one not set.
    saved.push_back({name, v ? v : "", v != nullptr});
  }
  ::setenv("LANG", "de_DE.UTF-8", 1);
  ::setenv("LC_MESSAGES", "be_BY.UTF-8", 1);
  ::setenv("LC_ALL", "", 1);  // empty counts as unset
  EXPECT_EQ(DesktopDevice().systemLanguage(), "Belarusian");
  ::setenv("LC_ALL", "fr_FR", 1);
  EXPECT_EQ(DesktopDevice().systemLanguage(), "French");
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  // With both LC variables gone, only LANG is left to decide.
  EXPECT_EQ(DesktopDevice().systemLanguage(), "German");
  EXPECT_EQ(DesktopDevice().platform(), RuntimePlatform::Other);
  // A locale passed in wins over LANG, which still says German.
  EXPECT_EQ(DesktopDevice("uk_UA").systemLanguage(), "Ukrainian");
  // EXPECT failures do not leave the test, so this runs even after a mismatch above.
  for (const Saved& s : saved) {
    if (s.set) {
      ::setenv(s.name, s.value.c_str(), 1);
    } else {
      ::unsetenv(s.name);
    }
  }
}

TEST(Device, TestFormIsSettable) {
  TestDevice device;
  EXPECT_EQ(device.systemLanguage(), "English");
  device.SetLanguage("Belarusian");
  device.SetPlatform(RuntimePlatform::Android);
  EXPECT_EQ(device.systemLanguage(), "Belarusian");
  EXPECT_EQ(device.platform(), RuntimePlatform::Android);
}
