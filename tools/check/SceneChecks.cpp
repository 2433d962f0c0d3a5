/*
 * Builds each registered scene on a headless platform and walks its objects to collect the label
 * keys, sprites and meshes they name. Nothing is judged here except whether a scene can be built;
 * the names go into the shared uses for the later checks.
 */
#include "check/SceneChecks.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/host/HeadlessPlatform.h"
#include "engine/ui/Image.h"
#include "frontend/LocalizedText.h"
#include "scenes/Scenes.h"

// Works depth first and extends the path by each child's name, so a label on Title under Canvas is
// recorded as "label of Canvas/Title". Activity is not tested, which is how hidden objects are
// included.
static void Gather(const GameObject& object, const std::string& path, const std::string& scene,
                   ContentUses& uses) {
  const std::string file = "scene " + scene;
  const std::string where = " of " + path;
  for (const LocalizedText* label : object.GetComponents<LocalizedText>())
    uses.keys.push_back({label->key, file, "label" + where});
  // An empty sprite is plain white and an empty mesh draws nothing: both are meant.
  for (const Image* image : object.GetComponents<Image>()) {
    if (!image->sprite.empty()) uses.sprites.push_back({image->sprite, file, "Image" + where});
  }
  for (const SpriteRenderer* sprite : object.GetComponents<SpriteRenderer>()) {
    if (!sprite->sprite.empty())
      uses.sprites.push_back({sprite->sprite, file, "SpriteRenderer" + where});
  }
  for (const MeshRenderer* renderer : object.GetComponents<MeshRenderer>()) {
    if (!renderer->mesh.empty())
      uses.meshes.push_back({renderer->mesh, file, "MeshRenderer" + where});
  }
  for (int i = 0; i < object.transform().childCount(); ++i) {
    const GameObject& child = *object.transform().GetChild(i)->gameObject();
    Gather(child, path + "/" + child.name, scene, uses);
  }
}

void GatherSceneUses(const Scene& scene, ContentUses& uses) {
  for (const GameObject* root : scene.rootObjects()) Gather(*root, root->name, scene.name(), uses);
  // Templates are walked apart from the root objects, and the prefix tells the two apart in
  // messages.
  for (const GameObject* tmpl : scene.templates())
    Gather(*tmpl, "template " + tmpl->name, scene.name(), uses);
}

void CheckScenes(const std::filesystem::path& assets, Findings& findings, ContentUses& uses) {
  // Nothing runs, so nothing is read or written; the content folder is there for builders that
  // look at it.
  HeadlessPlatform platform({.assetsDir = assets, .prefsInMemory = true});
  // The engine is built on this platform, so the platform is declared first and destroyed last.
  Engine engine(platform.platform());
  RegisterScenes(engine);
  for (const std::string& name : engine.SceneNames()) {
    // Each scene lives for one turn of the loop. The uses hold their names as strings of their
    // own, so they outlast it.
    Scene scene(engine, name);
    try {
      (*engine.FindSceneBuilder(name))(scene);
    } catch (const std::exception& e) {
      // A failed scene adds no uses, not even from the objects built before the exception. Keys
      // that only this scene names can therefore show up as unused too.
      findings.push_back(
          {Rule::Scene, "scene " + name, std::string("cannot be built: ") + e.what()});
      continue;
    }
    GatherSceneUses(scene, uses);
  }
}
