/*
 * Checks the state behind rendering without drawing anything: material keywords and floats,
 * material ownership per renderer, particle playback and the order of sprites. The material test
 * needs no engine. The others build objects in a loaded scene and read the components back, with
 * particles advancing as the fixture runs time.
 */
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/EngineFixture.h"

TEST(MaterialTest, KeywordsAreEnabledOnceAndDisabled) {
  Material m("Shelf");
  EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
  m.EnableKeyword("_EMISSION");
  m.EnableKeyword("_EMISSION");
  m.EnableKeyword("_ALPHABLEND_ON");
  EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
  // Enabled twice, "_EMISSION" is listed once, and the list is sorted by name: "_ALPHABLEND_ON"
  // was enabled last but comes first.
  EXPECT_EQ(m.shaderKeywords(), (std::vector<std::string>{"_ALPHABLEND_ON", "_EMISSION"}));
  m.DisableKeyword("_EMISSION");
  // Disabling a keyword that was never enabled is accepted and changes nothing.
  m.DisableKeyword("_NOT_THERE");
  EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
  EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
  m.SetFloat("_Glossiness", 0.25f);
  EXPECT_EQ(m.GetFloat("_Glossiness"), 0.25f);
  // A float that was never set reads as 0.
  EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);
}

TEST_F(EngineFixture, EachRendererHasItsOwnMaterial) {
  Scene& s = Load([](Scene&) {});
  GameObject* tmpl = s.CreateTemplate("Vape");
  auto* r = tmpl->AddComponent<MeshRenderer>();
  r->mesh = "vape";
  r->material = Material("Glass", "Transparent");
  r->material.EnableKeyword("_EMISSION");
  GameObject* a = s.Instantiate(*tmpl);
  GameObject* b = s.Instantiate(*tmpl);
  auto* ra = a->GetComponent<MeshRenderer>();
  auto* rb = b->GetComponent<MeshRenderer>();
  EXPECT_EQ(ra->material, r->material) << "copied with the renderer";
  EXPECT_EQ(ra->mesh, "vape");
  // Changes one copy only; the other copy must keep the keyword that both got from the template.
  ra->material.DisableKeyword("_EMISSION");
  EXPECT_FALSE(ra->material.IsKeywordEnabled("_EMISSION"));
  EXPECT_TRUE(rb->material.IsKeywordEnabled("_EMISSION")) << "not shared";
}

TEST_F(EngineFixture, ParticleSystemPlaysForItsDurationOnSceneTime) {
  Scene& s = Load([](Scene& sc) {
    GameObject* burst = sc.CreateObject("Burst");
    auto* p = burst->AddComponent<ParticleSystem>();
    p->loop = false;
    p->duration = 1;
    auto* sparks = sc.CreateObject("Sparks", burst)->AddComponent<ParticleSystem>();
    // A child that does not start by itself, so it can only begin through its parent's Play.
    sparks->playOnAwake = false;
    sparks->loop = true;
    GameObject* hidden = sc.CreateObject("Hidden");
    hidden->AddComponent<ParticleSystem>()->playOnAwake = false;
    hidden->SetActive(false);
  });
  auto* burst = s.Find("Burst")->GetComponent<ParticleSystem>();
  auto* sparks = s.Find("Sparks")->GetComponent<ParticleSystem>();
  EXPECT_TRUE(burst->isPlaying()) << "playOnAwake";
  EXPECT_FALSE(sparks->isPlaying());
  Seconds(0.5);
  EXPECT_NEAR(burst->time(), 0.5, 1e-6);
  // 1.1 seconds in total, just past the duration of 1.
  Seconds(0.6);
  EXPECT_FALSE(burst->isPlaying()) << "a 1 s effect that does not loop";

  burst->Play();  // with its children
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_TRUE(sparks->isPlaying());
  Seconds(2.0);
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_TRUE(sparks->isPlaying()) << "loops";
  // The burst has already run out, yet Stop still reaches the child that loops.
  burst->Stop();
  EXPECT_FALSE(sparks->isPlaying());

  // Index 1 because Sparks is a child of Burst and so not a root: the roots are Burst, then
  // Hidden.
  GameObject* hidden = s.rootObjects()[1];
  auto* off = hidden->GetComponent<ParticleSystem>();
  off->Play();
  EXPECT_FALSE(off->isPlaying()) << "inactive objects play nothing";
}

TEST_F(EngineFixture, SpritesDrawBySortingOrderThenSceneOrder) {
  Scene& s = Load([](Scene& sc) {
    auto add = [&](const char* name, int order) {
      auto* r = sc.CreateObject(name)->AddComponent<SpriteRenderer>();
      r->sortingOrder = order;
      // Handed back so that the last two calls can hide the object or disable the renderer.
      return r;
    };
    add("Token", 10);
    add("Background", -5);
    add("ObstacleA", 0);
    add("ObstacleB", 0);
    // This one and the next have the highest orders, so they would end the list if they were
    // drawn.
    add("Hidden", 20)->gameObject()->SetActive(false);
    add("Off", 30)->SetEnabled(false);
  });
  std::vector<std::string> names;
  for (SpriteRenderer* r : SpritesInDrawOrder(s)) names.push_back(r->gameObject()->name);
  // The two obstacles share order 0 and keep the order in which they were created.
  EXPECT_EQ(names, (std::vector<std::string>{"Background", "ObstacleA", "ObstacleB", "Token"}));
}
