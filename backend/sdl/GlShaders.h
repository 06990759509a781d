#pragma once
// The renderer's shader programs.

#include <epoxy/gl.h>

#include <utility>
#include <vector>

namespace backend {

struct GlProgram {
  GLuint id = 0;
  // The uniform's location, asked of the driver once a name (a draw sets several every call);
  // the name is a literal, kept as it is.
  GLint Uniform(const char* name) const;

 private:
  mutable std::vector<std::pair<const char*, GLint>> uniforms_;
};

// Flat 2D and billboard drawing of draw-list vertices: a texture that is a picture (its size in
// `pictureSize` for coordinates in pixels) or the glyph atlas; an optional radial glow.
GlProgram CompileSpriteProgram();
// Meshes: lit or unlit colour × texture, and the globe's day and night blend.
GlProgram CompileMeshProgram();
// The star field: points on the sky.
GlProgram CompileStarProgram();

}  // namespace backend
