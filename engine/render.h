#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace engine {

// Texture slots of the horse shader.
inline constexpr std::string_view kMainTexSlot = "_MainTex";
inline constexpr std::string_view kMatCapMaskSlot = "_MatCapMask";

// Meshes the window draws as one jointed horse: the body, and the tail and the jockey beside
// it. The jockey's silks are its material's main colour.
inline constexpr std::string_view kHorseBodyMesh = "horse_body";
inline constexpr std::string_view kHorseTailMesh = "horse_tail";
inline constexpr std::string_view kJockeyMesh = "jockey";

// What a texture looks like to the drawing code. Textures are content entries by name.
struct TextureInfo {
  // The whole texture in one colour, for drawing that shows no picture.
  Color color;
  // Strength of the shading a texture gives when used as a mask, 0 to 1.
  float shade = 0.3f;
  // The pixels, for a texture made from a picture; null for a plain colour. A picture is never
  // changed once shared: a new one replaces the entry.
  std::shared_ptr<const ImageData> picture = nullptr;
};

class TextureLibrary {
 public:
  void Add(std::string name, TextureInfo info) { _textures[std::move(name)] = std::move(info); }
  // Unknown names read as plain white, so a missing entry shows up instead of crashing.
  TextureInfo Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return _textures.contains(name); }

 private:
  std::map<std::string, TextureInfo, std::less<>> _textures;
};

class Material {
 public:
  std::string name;
  Color color;

  void SetTexture(std::string_view slot, std::string texture);
  // Empty when the slot holds nothing.
  const std::string& GetTexture(std::string_view slot) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  bool HasFloat(std::string_view property) const { return _floats.contains(property); }

 private:
  std::map<std::string, std::string, std::less<>> _textures;
  std::map<std::string, float, std::less<>> _floats;
};

// Draws a mesh with materials. Materials start shared; the first call to materials() gives
// the renderer its own copies, so a change to them touches no other renderer.
class Renderer : public Component {
 public:
  std::string mesh;
  std::vector<std::shared_ptr<Material>> sharedMaterials;

  std::vector<std::shared_ptr<Material>>& materials();
  Material* material() { return materials().empty() ? nullptr : materials().front().get(); }
  bool ownsMaterials() const { return _ownsMaterials; }

 private:
  bool _ownsMaterials = false;
};

// A perspective view of the world, looking along its object's +Z with +Y up. Only the active
// camera's view is drawn; it sees the renderers on its layers between its clip planes, inside
// its field of view.
class Camera : public Component {
 public:
  uint32_t cullingMask = 0xFFFFFFFFu;
  // Nothing farther than this is drawn.
  float viewDistance = 10;
  // Vertical field of view in degrees across the canvas height, and the nearest and farthest
  // depths drawn; the far one stops at the view distance.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  bool Sees(const GameObject& object) const;
  // The farthest depth drawn: the nearer of the far clip plane and the view distance.
  float DrawDistance() const;
};

// The field of view with which a plane that far ahead of the camera shows that many canvas
// pixels per world unit, so a scene laid out in canvas pixels can place its objects there.
float FieldOfViewShowing(float pixelsPerUnit, float distance);

// The camera whose object is active, searched in load order.
Camera* ActiveCamera(const class World& world);

}  // namespace engine
