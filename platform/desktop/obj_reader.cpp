/*
 * Parses the text line by line, collecting positions, texture coordinates and normals in lists
 * that face lines then index. Each face corner is checked against the lists as read so far, so a
 * face must follow the data it refers to. Every corner becomes a vertex of its own, and nothing is
 * shared between faces.
 */
#include "platform/desktop/obj_reader.hpp"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// 1-based indices into the three lists. After parsing, 0 means the corner has no texture
// coordinate or normal.
struct Corner {
    int position = 0;
    int uv = 0;
    int normal = 0;
};

// "p", "p/t", "p//n" or "p/t/n"; 1-based, negative counts from the end. False when malformed.
bool parseCorner(const std::string& token, std::size_t positions, std::size_t uvs,
                 std::size_t normals, Corner& out) {
    int values[3] = {0, 0, 0};
    std::size_t field = 0;
    std::size_t start = 0;
    // Runs one step past the end so that the last field is closed like those before a slash.
    for (std::size_t i = 0; i <= token.size(); ++i) {
        if (i < token.size() && token[i] != '/')
            continue;
        if (field > 2)
            return false;
        // An empty field keeps its 0, which is how "p//n" leaves out the texture coordinate.
        if (i > start) {
            try {
                values[field] = std::stoi(token.substr(start, i - start));
            } catch (const std::exception&) {
                // std::stoi throws both for text that is no number and for one too large for an
                // int.
                return false;
            }
        }
        ++field;
        start = i + 1;
    }
    auto resolve = [](int v, std::size_t count) -> int {
        // With 8 entries, -1 becomes 8 and -8 becomes 1; -9 becomes 0, which is out of range and
        // gives -1.
        if (v < 0)
            v = static_cast<int>(count) + v + 1;
        return v >= 1 && v <= static_cast<int>(count) ? v : -1;
    };
    // A position is required, so 0 is resolved too and refused, while for the other two it means
    // absent.
    out.position = resolve(values[0], positions);
    out.uv = values[1] == 0 ? 0 : resolve(values[1], uvs);
    out.normal = values[2] == 0 ? 0 : resolve(values[2], normals);
    return out.position > 0 && out.uv >= 0 && out.normal >= 0;
}

}  // namespace

// On failure `out` may still hold the faces read before the bad line, so use it only when this
// returns true.
bool readObj(std::istream& in, MeshData& out, std::string& error) {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<Vec3> normals;
    out = {};
    std::string line;
    int lineNumber = 0;
    std::vector<Corner> corners;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "v") {
            Vec3 p;
            words >> p.x >> p.y >> p.z;
            // Negated z here and in the normals must go together with the reversed corners below,
            // or lighting and winding would disagree.
            positions.push_back({p.x, p.y, -p.z});
        } else if (kind == "vt") {
            Vec2 t;
            words >> t.x >> t.y;
            uvs.push_back({t.x, 1 - t.y});  // images are stored top row first
        } else if (kind == "vn") {
            Vec3 n;
            words >> n.x >> n.y >> n.z;
            normals.push_back(normalized({n.x, n.y, -n.z}));
        } else if (kind == "f") {
            corners.clear();
            std::string token;
            while (words >> token) {
                Corner c;
                if (!parseCorner(token, positions.size(), uvs.size(), normals.size(), c)) {
                    error = "line " + std::to_string(lineNumber) + ": bad face corner \"" + token +
                            "\"";
                    return false;
                }
                corners.push_back(c);
            }
            if (corners.size() < 3) {
                error = "line " + std::to_string(lineNumber) + ": a face needs three corners";
                return false;
            }
            // At most 65535 vertices keeps the highest index at 65534, so the casts to 16 bits
            // below lose nothing.
            if (out.vertices.size() + corners.size() > UINT16_MAX) {
                error = "line " + std::to_string(lineNumber) + ": more than 65535 corners";
                return false;
            }
            // Flipping z mirrors the mesh, so the corners are taken in reverse.
            std::reverse(corners.begin() + 1, corners.end());
            auto at = [&](const Corner& k) {
                return positions[static_cast<std::size_t>(k.position - 1)];
            };
            // Taken after the reversal, so it points outwards in the flipped space. Only the first
            // three corners count, even for a larger face.
            const Vec3 faceNormal =
                normalized(cross(at(corners[1]) - at(corners[0]), at(corners[2]) - at(corners[0])));
            const auto first = static_cast<std::uint16_t>(out.vertices.size());
            for (const Corner& k : corners)
                out.vertices.push_back(
                    {at(k), k.normal ? normals[static_cast<std::size_t>(k.normal - 1)] : faceNormal,
                     k.uv ? uvs[static_cast<std::size_t>(k.uv - 1)] : Vec2{}});
            // Corners 1 2 3 4 were turned into 1 4 3 2; the fan then makes triangles 0 1 2 and 0 2
            // 3 of that order.
            for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
                out.indices.push_back(first);
                out.indices.push_back(static_cast<std::uint16_t>(first + i));
                out.indices.push_back(static_cast<std::uint16_t>(first + i + 1));
            }
        }
    }
    // Also catches an empty or unreadable stream, which ends the loop without a single line.
    if (out.indices.empty()) {
        error = "no faces";
        return false;
    }
    return true;
}

}  // namespace engine
