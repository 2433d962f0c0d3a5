/*
 * Joins the effect and music recipes into one catalogue, built on first use, and answers by name:
 * a lookup replaces an alias with its clip and finds the index, which then serves to describe the
 * clip or render it.
 */
#include "art/sound/SoundClips.h"

#include <cmath>

#include "art/sound/ClipRecipes.h"

// Clip names the scenes give their sources that differ from the synthesiser's own names.
static constexpr ClipAlias kAliases[] = {
    {"ClickButton", "click"},
    {"BuyShopItem", "buy"},
};

// The two vectors run in step: index i is the same clip in both, so they must be filled together.
struct Catalogue {
  std::vector<const ClipRecipe*> recipes;
  std::vector<SoundClip> clips;
};

// Built once and not changed afterwards, which keeps the spans and pointers handed out below
// valid.
static const Catalogue& TheCatalogue() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    for (auto recipes : {EffectRecipes(), MusicRecipes()}) {
      for (const ClipRecipe& r : recipes) {
        c.recipes.push_back(&r);
        c.clips.push_back(
            {r.name, static_cast<std::size_t>(std::lround(r.seconds * kSampleRate)), r.music});
      }
    }
    return c;
  }();
  return catalogue;
}

std::span<const SoundClip> SoundClips() {
  return TheCatalogue().clips;
}

std::span<const ClipAlias> ClipAliases() {
  return kAliases;
}

static std::string_view Resolve(std::string_view name) {
  for (const ClipAlias& a : kAliases) {
    if (a.name == name) return a.clip;
  }
  return name;
}

static std::ptrdiff_t IndexOf(std::string_view name) {
  const Catalogue& c = TheCatalogue();
  const std::string_view clip = Resolve(name);
  for (std::size_t i = 0; i < c.clips.size(); ++i) {
    if (c.clips[i].name == clip) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

const SoundClip* FindSoundClip(std::string_view name) {
  const std::ptrdiff_t i = IndexOf(name);
  return i < 0 ? nullptr : &TheCatalogue().clips[static_cast<std::size_t>(i)];
}

std::vector<std::int16_t> SynthesizeClip(std::string_view name) {
  const std::ptrdiff_t i = IndexOf(name);
  if (i < 0) return {};
  const Catalogue& c = TheCatalogue();
  const ClipRecipe& recipe = *c.recipes[static_cast<std::size_t>(i)];
  // The track takes the sample count listed for the clip, so the PCM is exactly as long as
  // SoundClip says.
  Track track(c.clips[static_cast<std::size_t>(i)].samples, recipe.music);
  recipe.render(track);
  return track.ToPcm(recipe.peak);
}
