#pragma once

// What the game's sprites are painted from, as a short hash of the code that paints and packs
// them (made when the build is configured): an atlas baked from other code is not this one's.
const char* SpriteArtKey();
