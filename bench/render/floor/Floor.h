#pragma once
#include <memory>

// The least a frame of the game's window can cost on this machine: the same window and context
// (a hidden 540 x 960 window, GL ES 3, depth, no vsync), a clear, 55 draws of boxes in a grid
// that covers the window about once, and the swap. The benchmarks measure the game beside it in
// the same run.
class Floor {
 public:
  static constexpr int kDraws = 55;
  // Null when there is no window or context.
  static std::unique_ptr<Floor> Open();
  ~Floor();
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;
  void Frame();
  // Waits until the GL has drawn what it was given.
  void Finish();

 private:
  Floor() = default;
  void* window_ = nullptr;
  void* context_ = nullptr;
  unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
  int offset_ = -1;
  int frame_ = 0;
};
