/*
 * Makes the engine's components available to content by name. Register builds one prototype of
 * each type to ask for its TypeName, so the types need default constructors. This must run before
 * a tree that names them is read; running it again just replaces the factories.
 */
#include "engine/resources/EngineComponentTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/picking/BoxCollider.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void RegisterEngineComponentTypes(ComponentRegistry& registry) {
  registry.Register<AudioSource>();
  registry.Register<BoxCollider>();
  registry.Register<BoxCollider2D>();
  registry.Register<CircleCollider2D>();
  registry.Register<Image>();
  registry.Register<MeshRenderer>();
  registry.Register<ParticleSystem>();
  registry.Register<RectTransform>();
  registry.Register<Rigidbody2D>();
  registry.Register<SpriteRenderer>();
  registry.Register<Text>();
}
