#pragma once

class GameObject;
class SaveData;
struct SceneAudio;

// Money and reputation in the top corners, with their captions, and the display that shows them
// and applies the music and sound switches under audio.
void BuildDisplay(GameObject* canvas, SaveData* store, const SceneAudio& audio);
