#pragma once
// The renderer's shader programs.

#include <epoxy/gl.h>

namespace backend {

struct GlProgram {
  GLuint id = 0;
  GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }
};

// Flat 2D and billboard drawing of draw-list vertices: a texture that is a picture (its size in
// `pictureSize` for coordinates in pixels) or the glyph atlas; an optional radial glow.
GlProgram CompileSpriteProgram();
// Meshes: lit or unlit colour × texture, and the globe's day and night blend.
GlProgram CompileMeshProgram();
// The star field: points on the sky.
GlProgram CompileStarProgram();

}  // namespace backend
