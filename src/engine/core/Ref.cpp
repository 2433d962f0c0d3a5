#include "engine/core/Ref.h"

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Cells live in chunks that are never freed or moved, so a Ref may read its cell after the
// target died. Freed cells are reused with the next generation.
class CellPool {
 public:
  std::uint32_t* Acquire() {
    if (free_.empty()) {
      chunks_.push_back(std::make_unique<std::uint32_t[]>(kChunk));
      std::uint32_t* chunk = chunks_.back().get();
      for (std::size_t i = kChunk; i-- > 0;) free_.push_back(chunk + i);
    }
    std::uint32_t* cell = free_.back();
    free_.pop_back();
    return cell;
  }
  void Release(std::uint32_t* cell) {
    ++*cell;
    free_.push_back(cell);
  }

 private:
  static constexpr std::size_t kChunk = 1024;
  std::vector<std::unique_ptr<std::uint32_t[]>> chunks_;
  std::vector<std::uint32_t*> free_;
};

static CellPool& Pool() {
  static CellPool* pool = new CellPool;  // outlives every static holder of a Ref
  return *pool;
}

LifeToken::LifeToken() : cell_(Pool().Acquire()), generation_(*cell_) {}

LifeToken::~LifeToken() {
  Pool().Release(cell_);
}

const LifeToken& LifeTokenOf(const GameObject& object) {
  return object.lifeToken();
}
const LifeToken& LifeTokenOf(const Component& component) {
  return component.lifeToken();
}

void ThrowMissing(std::string_view what, bool destroyed) {
  throw MissingReferenceError((destroyed ? "the " : "no ") + std::string(what) +
                              (destroyed ? " was destroyed" : ""));
}

void ThrowMissingReference(const std::type_info& type, bool wasSet) {
  const std::string name = DemangledTypeName(type);
  throw MissingReferenceError(wasSet ? "the " + name + " it refers to was destroyed"
                                     : "its reference to a " + name + " is not set");
}
