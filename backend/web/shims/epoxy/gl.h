// WebGL 2 is OpenGL ES 3.0: its header stands in for the desktop's loader.
#pragma once
#include <GLES3/gl3.h>
