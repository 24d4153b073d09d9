/*
 * Turns a scene view into OpenGL calls with two programs, one for lit meshes and one for the sky.
 * Open builds both and hands them to the renderer, which owns them from then on. Draw sets the
 * state, uploads the per-view uniforms in BeginLit, and runs DrawItems for the opaque list,
 * DrawSky, and DrawItems again for the transparent one. Items go through DrawItem, which gets its
 * buffers from Loaded. These steps share OpenGL's current program, depth and blend state, so their
 * order matters.
 */
#include "app/window/gl_renderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <initializer_list>
#include <string>

namespace app {

using engine::Mat4;
namespace {

// Sun and a sky-to-ground ambient light, as much of it as the shading uniform says, and
// distance fog fading the far world into the horizon. Every face is flat, so lighting it at
// its corners lights it exactly, and the pixels only take the colour.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aSlot;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uPalette[16];
uniform vec4 uTint;
uniform float uShading;
uniform vec3 uTowardsSun;
uniform vec3 uSun;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uEye;
uniform vec3 uFogColour;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 vColour;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec4 base = aColour * uPalette[int(aSlot + 0.5)] * uTint;
  float sun = max(dot(n, uTowardsSun), 0.0);
  vec3 light = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5) + uSun * sun * 0.7;
  vec3 lit = base.rgb * mix(vec3(1.0), light, uShading);
  float fog = clamp((distance(world.xyz, uEye) - uFogStart) / (uFogEnd - uFogStart), 0.0, 1.0);
  vColour = vec4(mix(lit, uFogColour, fog * fog), base.a);
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragment = R"(#version 330 core
in vec4 vColour;
out vec4 fragColour;
void main() {
  fragColour = vColour;
}
)";

// One triangle over the whole viewport, carrying the eye's ray through each corner: a ray runs
// linearly across the screen, so each pixel gets its own.
constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vec2 screen = corner * 2.0 - 1.0;
  vec4 nearPoint = uInverseViewProjection * vec4(screen, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(screen, 1.0, 1.0);
  vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(screen, 1.0, 1.0);
}
)";

// The sky from horizon to zenith over two rows of rolling hills all around.
constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uFarHills;
uniform vec3 uNearHills;
uniform vec3 uGround;
out vec4 fragColour;
void main() {
  vec3 ray = normalize(vRay);
  float up = ray.y;
  float around = atan(ray.x, ray.z);
  float far = 0.04 + 0.02 * sin(around * 3.0 + 1.0) + 0.012 * sin(around * 7.0 + 2.0);
  float near = 0.018 + 0.012 * sin(around * 5.0 + 4.0) + 0.006 * sin(around * 11.0);
  vec3 colour = mix(uHorizon, uZenith, smoothstep(0.0, 0.5, up));
  if (up < far) colour = mix(uHorizon, uFarHills, smoothstep(-0.02, far, up) * 0.5 + 0.5);
  if (up < near) colour = mix(uHorizon, uNearHills, clamp(up / near, 0.0, 1.0) * 0.3 + 0.7);
  if (up < 0.0) colour = mix(mix(uHorizon, uNearHills, 0.7), uGround, smoothstep(0.0, -0.02, up));
  fragColour = vec4(colour, 1.0);
}
)";

// An object and why it failed to build, if it did.
struct Built {
  // Filled in even when problem is set, so a failed object can still be deleted.
  GLuint id = 0;
  std::string problem;
};

// The object's log when its status says it failed.
std::string Problem(GLuint object, GLenum status, PFNGLGETSHADERIVPROC getStatus,
                    PFNGLGETSHADERINFOLOGPROC getLog) {
  GLint ok = 0;
  getStatus(object, status, &ok);
  if (ok) return {};
  // Zeroed, so an object without a log leaves an empty string; a longer log is cut to 1023
  // characters.
  char log[1024] = {};
  getLog(object, sizeof log, nullptr, log);
  return log[0] ? log : "no reason given";
}

Built Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return {shader, Problem(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog)};
}

// Compile errors do not stop the link: it then fails too, and the loop below replaces its message
// with the shader's, which says more. If both shaders fail, the fragment shader's message stays,
// as it comes last.
Built Link(const char* vertex, const char* fragment) {
  const Built shaders[] = {Compile(GL_VERTEX_SHADER, vertex),
                           Compile(GL_FRAGMENT_SHADER, fragment)};
  const GLuint program = glCreateProgram();
  for (const Built& shader : shaders) glAttachShader(program, shader.id);
  glLinkProgram(program);
  Built linked{program, Problem(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)};
  for (const Built& shader : shaders) {
    if (!shader.problem.empty()) linked.problem = "a shader does not compile: " + shader.problem;
    // An attached shader is only marked here and goes when its program is deleted.
    glDeleteShader(shader.id);
  }
  return linked;
}

// Sets a vec3 of the program in use, so the alpha is dropped and glUseProgram must come first.
void SetColour(GLint location, engine::Color colour) {
  glUniform3f(location, colour.r, colour.g, colour.b);
}

}  // namespace

std::variant<std::unique_ptr<GlRenderer>, std::string> GlRenderer::Open() {
  const Built lit = Link(kLitVertex, kLitFragment);
  const Built sky = Link(kSkyVertex, kSkyFragment);
  // Made before the problems are looked at, so that on failure its destructor deletes both
  // programs.
  std::unique_ptr<GlRenderer> renderer(new GlRenderer(lit.id, sky.id));
  for (const Built* program : {&lit, &sky})
    if (!program->problem.empty())
      return "the renderer's shaders do not build: " + program->problem;
  return renderer;
}

// The lists below fill LitUniforms and SkyUniforms by position, so their order must match the
// fields in the header. The locations stay valid because the programs are not linked again.
GlRenderer::GlRenderer(uint32_t litProgram, uint32_t skyProgram)
    : _lit(litProgram), _sky(skyProgram) {
  const auto lit = [&](const char* name) { return glGetUniformLocation(_lit, name); };
  _litUniforms = {lit("uViewProjection"), lit("uModel"), lit("uNormalMatrix"),
                  lit("uPalette"),        lit("uTint"),  lit("uShading"),
                  lit("uTowardsSun"),     lit("uSun"),   lit("uSkyLight"),
                  lit("uGroundLight"),    lit("uEye"),   lit("uFogColour"),
                  lit("uFogStart"),       lit("uFogEnd")};
  const auto sky = [&](const char* name) { return glGetUniformLocation(_sky, name); };
  _skyUniforms = {sky("uInverseViewProjection"),
                  sky("uZenith"),
                  sky("uHorizon"),
                  sky("uFarHills"),
                  sky("uNearHills"),
                  sky("uGround")};
  // The core profile draws nothing without a vertex array bound, even when the shader reads no
  // attributes.
  glGenVertexArrays(1, &_emptyArray);
}

GlRenderer::~GlRenderer() {
  for (const GpuMesh& mesh : _meshes) {
    if (!mesh.loaded) continue;
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  glDeleteVertexArrays(1, &_emptyArray);
  glDeleteProgram(_lit);
  glDeleteProgram(_sky);
}

// Meshes sit at their own id: asking for id 5 first grows the list to six entries, five of them
// unloaded. The reference holds until a later call grows the list, so use it before asking for
// another mesh.
const GlRenderer::GpuMesh& GlRenderer::Loaded(const MeshLibrary& meshes, MeshId id) {
  if (_meshes.size() <= id) _meshes.resize(id + 1);
  GpuMesh& mesh = _meshes[id];
  if (mesh.loaded && mesh.revision == meshes.Revision(id)) return mesh;
  if (!mesh.loaded) {
    glGenVertexArrays(1, &mesh.vertexArray);
    glGenBuffers(1, &mesh.vertices);
    glGenBuffers(1, &mesh.indices);
    // The vertex array remembers the attribute layout and the index buffer, so this is set up
    // once; later uploads reuse the same buffers.
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    const auto attribute = [](GLuint index, GLint size, size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 4, offsetof(Vertex, colour));
    attribute(3, 1, offsetof(Vertex, slot));
    mesh.loaded = true;
  }
  const MeshData& data = meshes.Get(id);
  glBindVertexArray(mesh.vertexArray);
  // Unlike the index buffer, this binding is not part of the vertex array and must be made again.
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  mesh.count = static_cast<int32_t>(data.indices.size());
  mesh.revision = meshes.Revision(id);
  return mesh;
}

void GlRenderer::Draw(const SceneView& scene, const MeshLibrary& meshes, Viewport viewport) {
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  // Clearing obeys the depth mask and the scissor box but not the viewport, so both are set first
  // to clear exactly this rectangle's depth.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // our faces run clockwise seen from outside
  BeginLit(scene);
  DrawItems(scene, meshes, scene.opaque, false);
  // The sky after the opaque world, at the far plane, only where nothing stands in front.
  if (scene.sky) DrawSky(scene);
  // DrawSky may have switched programs; the uniforms from BeginLit are still in this one.
  glUseProgram(_lit);
  glEnable(GL_BLEND);
  // Alpha adds up so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5 + 1 * 0.5 = 1,
  // where weighting by source alpha would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DrawItems(scene, meshes, scene.transparent, true);

  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

void GlRenderer::DrawSky(const SceneView& scene) {
  // The sky lies at depth 1, the same as the cleared buffer, so GL_LESS would reject it
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  // The triangle runs counter-clockwise on screen, which counts as a back face here.
  glDisable(GL_CULL_FACE);
  glUseProgram(_sky);
  const Mat4 inverse = (scene.projection * scene.view).Inverse();
  glUniformMatrix4fv(_skyUniforms.inverseViewProjection, 1, GL_FALSE, inverse.m.data());
  SetColour(_skyUniforms.zenith, scene.light.zenith);
  SetColour(_skyUniforms.horizon, scene.light.horizon);
  SetColour(_skyUniforms.farHills, scene.light.farHills);
  SetColour(_skyUniforms.nearHills, scene.light.nearHills);
  SetColour(_skyUniforms.ground, scene.light.ground);
  glBindVertexArray(_emptyArray);
  // The shader makes the corners from the vertex number: 0, 1 and 2 give (-1, -1), (3, -1) and
  // (-1, 3), which covers the whole screen square.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
}

void GlRenderer::BeginLit(const SceneView& scene) {
  glUseProgram(_lit);
  const LitUniforms& u = _litUniforms;
  const Mat4 viewProjection = scene.projection * scene.view;
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, viewProjection.m.data());
  const Lighting& light = scene.light;
  glUniform3f(u.towardsSun, light.towardsSun.x, light.towardsSun.y, light.towardsSun.z);
  SetColour(u.sun, light.sun);
  SetColour(u.skyLight, light.skyLight);
  SetColour(u.groundLight, light.groundLight);
  glUniform3f(u.eye, scene.eye.x, scene.eye.y, scene.eye.z);
  SetColour(u.fogColour, light.horizon);
  glUniform1f(u.fogStart, light.fogStart);
  // Keeps the shader from dividing by zero: with start and end both 50, the end becomes 50.001.
  glUniform1f(u.fogEnd, std::max(light.fogEnd, light.fogStart + 1e-3f));
}

// A faded horse draws its nearest surfaces only: its parts' depth first, then their colour
// where that depth is theirs, so that its far legs never show through its body.
void GlRenderer::DrawItems(const SceneView& scene, const MeshLibrary& meshes,
                           const std::vector<app::DrawItem>& items, bool transparent) {
  // No palette yet, so the first item uploads its own; after that DrawItem uploads only on a
  // change.
  uint32_t palette = UINT32_MAX;
  glDepthMask(transparent ? GL_FALSE : GL_TRUE);
  for (size_t i = 0; i < items.size();) {
    size_t end = i + 1;
    // In the transparent list, a run of neighbours with the same group is drawn together: groups
    // 0, 7, 7, 3 give item 0 alone, items 1 and 2 as a pair, then item 3. Group 0 means no group,
    // and members apart in the list become separate runs.
    const uint32_t group = items[i].group;
    if (transparent && group != 0) {
      while (end < items.size() && items[end].group == group) ++end;
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      glDepthMask(GL_TRUE);
      for (size_t k = i; k < end; ++k) DrawItem(scene, meshes, items[k], palette);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glDepthMask(GL_FALSE);
      // The second pass meets the very depths the first one wrote, which GL_LESS would refuse.
      glDepthFunc(GL_LEQUAL);
      for (size_t k = i; k < end; ++k) DrawItem(scene, meshes, items[k], palette);
      glDepthFunc(GL_LESS);
    } else {
      DrawItem(scene, meshes, items[i], palette);
    }
    i = end;
  }
}

void GlRenderer::DrawItem(const SceneView& scene, const MeshLibrary& meshes,
                          const app::DrawItem& item, uint32_t& palette) {
  const GpuMesh& mesh = Loaded(meshes, item.mesh);
  if (mesh.count == 0) return;
  const LitUniforms& u = _litUniforms;
  if (palette != item.palette) {
    palette = item.palette;
    const Palette& colours = scene.palettes[item.palette];
    // Reads the palette as a run of r, g, b, a floats from its first colour; the shader has room
    // for 16 colours.
    glUniform4fv(u.palette, static_cast<GLsizei>(colours.size()), &colours.front().r);
  }
  glUniformMatrix4fv(u.model, 1, GL_FALSE, item.model.m.data());
  const std::array<float, 9> normals = item.model.NormalMatrix();
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normals.data());
  glUniform4f(u.tint, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
  glUniform1f(u.shading, item.shading);
  glBindVertexArray(mesh.vertexArray);
  glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
}

}  // namespace app
