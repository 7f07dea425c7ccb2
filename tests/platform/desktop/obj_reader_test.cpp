/*
 * Parses OBJ text held in strings and checks the mesh or the error message that comes out. The
 * cases cover the change from OBJ's right-handed axes to the engine's left-handed ones, the forms
 * a face corner can take, and the exact wording of errors.
 */
#include "platform/desktop/obj_reader.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::MeshData;
using engine::Vec3;

bool read(const char* text, MeshData& mesh, std::string& error) {
    std::istringstream in(text);
    return engine::readObj(in, mesh, error);
}

// A unit quad facing the viewer in OBJ's right-handed terms (+z): in our left-handed world it
// faces -z, the camera's side of a default view.
const char* kQuad =
    "# a comment\n"
    "o Quad\n"
    "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
    "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
    "f 1/1 2/2 3/3 4/4\n";

TEST(ObjReader, AQuadBecomesTwoTrianglesWindingOutwards) {
    MeshData mesh;
    std::string error;
    ASSERT_TRUE(read(kQuad, mesh, error)) << error;
    // The two triangles share the quad's four corners, so there are 4 vertices but 6 indices.
    ASSERT_EQ(mesh.vertices.size(), 4u);
    ASSERT_EQ(mesh.indices.size(), 6u);
    for (std::size_t i = 0; i < 6; i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        // In file order, corners 1, 2, 3 give (1,0,0) x (1,1,0), whose z is +1. A negative z
        // therefore shows that the corner order was turned round too.
        Vec3 winding = engine::cross(b - a, c - a);
        EXPECT_LT(winding.z, 0);
        EXPECT_LT(mesh.vertices[mesh.indices[i]].normal.z, 0) << "flat normal from the face";
    }
    // Texture rows run top down, so OBJ's v is turned over.
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.y, 1);
}

TEST(ObjReader, NormalsAndNegativeIndicesAreRead) {
    MeshData mesh;
    std::string error;
    // Negative indices count back from the newest vertex, so -3, -2, -1 mean 1, 2, 3. The empty
    // middle part means no texture coordinate, and the file's normal of +1 in z comes out as -1.
    ASSERT_TRUE(read("v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf -3//1 -2//1 -1//1\n", mesh, error))
        << error;
    ASSERT_EQ(mesh.indices.size(), 3u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].normal.z, -1);
}

TEST(ObjReader, BrokenFilesSayWhereAndWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Lines count from 1. The corner 1/5 fails because the text has no vt line for index 5. A file
    // without faces has no line to blame, so that message names none.
    const Case cases[] = {
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3: a face needs three corners"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n", "line 4: bad face corner \"9\""},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 x\n", "line 4: bad face corner \"x\""},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/5 2 3\n", "line 4: bad face corner \"1/5\""},
        {"v 0 0 0\n", "no faces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MeshData mesh;
        std::string error;
        EXPECT_FALSE(read(c.text, mesh, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
