#pragma once

class SpriteAtlas;

// The organizations' pictures: each one's card and logo, the task rows, and the task icons, one
// per measured number in an unmet and a met look (the met one carries a tick, so that the state
// shows in the shape and not in the colour alone).
void PaintOrganizationSprites(SpriteAtlas& atlas);
