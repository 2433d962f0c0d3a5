/*
 * Builds template objects from a folder's JSON assets. Each asset goes through the caller's
 * reader, and a tree that passes the checks is handed to the scene, whose pointer to it is
 * collected. One rejected asset does not stop the rest, so the result can be shorter than the list
 * of assets.
 */
#include "engine/resources/Templates.h"

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

std::vector<GameObject*> LoadTemplates(const Folders& folders, std::string_view folder,
                                       Scene& scene, const TemplateReader& reader) {
  return LoadTemplates(folders, folder, scene, reader, scene.log());
}

std::vector<GameObject*> LoadTemplates(const Folders& folders, std::string_view folder,
                                       Scene& scene, const TemplateReader& reader, Log& log) {
  std::vector<GameObject*> templates;
  for (const ResourceAsset& asset : LoadAll(folders, folder, log)) {
    const std::string shown = "Resources/" + std::string(folder) + "/" + asset.name + ".json";
    std::unique_ptr<GameObject> tree;
    try {
      tree = reader(asset.name, asset.json);
    } catch (const std::exception& e) {
      log.Error("resources: skipped " + shown + ": " + e.what());
      continue;
    } catch (...) {
      log.Error("resources: skipped " + shown + ": unknown error");
      continue;
    }
    if (!tree) {
      log.Error("resources: skipped " + shown + ": the reader made no object");
      continue;
    }
    if (tree->scene()) {
      log.Error("resources: skipped " + shown +
                ": the reader made an object of a scene, not a template");
      continue;
    }
    // Ownership moves out of tree here; the returned list holds plain pointers that the caller
    // must not delete.
    templates.push_back(scene.AdoptTemplate(std::move(tree)));
  }
  return templates;
}
