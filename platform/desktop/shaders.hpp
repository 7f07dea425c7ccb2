/*
 * Declares the GLSL sources the desktop programs are built from, in vertex and fragment pairs; the
 * Ui pair is compiled twice, once plain and once with COVERAGE defined.
 */
#pragma once

namespace engine::shaders {

// GLSL ES 3.00 throughout: nothing beyond what WebGL2 offers.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kBatchVertex;
extern const char* const kBatchFragment;
extern const char* const kUpscaleVertex;
extern const char* const kUpscaleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kLayerVertex;
extern const char* const kLayerFragment;

}  // namespace engine::shaders
