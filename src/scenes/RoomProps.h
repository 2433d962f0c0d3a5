#pragma once

class GameObject;

// What makes the room a shop at dusk, where it hides no slot: warm lamps on the back wall at the
// sides of the sign, and the pool of a lamp's light on the counter.
void BuildRoomProps(GameObject* room, float backWallZ);
