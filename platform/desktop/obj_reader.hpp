#pragma once
#include <istream>
#include <string>

#include "platform/desktop/primitive_mesh.hpp"

namespace engine {

// Reads a Wavefront OBJ mesh: positions, texture coordinates and normals, faces of three or
// more corners (fanned into triangles). Corners without a normal take their face's, so a file
// of bare positions comes out flat-shaded. One mesh: groups, objects and materials are ignored.
// OBJ counts handedness the other way from our left-handed world, so z is flipped and the
// triangles turned to wind outwards again.
// False, with `error` naming the line, on a bad face or index, or a mesh too big for 16-bit
// indices.
bool readObj(std::istream& in, MeshData& out, std::string& error);

}  // namespace engine
