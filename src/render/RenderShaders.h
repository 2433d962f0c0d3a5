#pragma once
// The renderer's GLSL bodies; GpuDevice adds the version line and precision.
// The lit shader: meshes under the key light, the ambient fill and the shadow map.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, for the shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// Quads of the sprite atlas and the glyph atlas, and soft puffs.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
