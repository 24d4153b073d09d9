/*
 * Turns the materials on a horse model's renderers into one colour per Look. DressOf starts from
 * the body's coat colour, derives the darker parts from it, then lets the tail, pattern and jockey
 * renderers beside the body supply theirs. The coat has to be worked out first, because hair,
 * blaze and spots fall back on it.
 */
#include "app/horse_dress.h"

#include <algorithm>
#include <string_view>

#include "app/render_lookup.h"
#include "app/ui_look.h"
#include "game/roster/horse_model.h"
#include "scenes/ui_kit_theme.h"

namespace app {
namespace {

using engine::Color;

namespace theme = scenes::ui::theme;

// An amount of 0.25 keeps 0.75 of each channel, so 0.8 becomes 0.6. Alpha stays as it is.
Color Shaded(Color colour, float amount) {
  const float keep = 1 - std::clamp(amount, 0.0f, 1.0f);
  return {colour.r * keep, colour.g * keep, colour.b * keep, colour.a};
}

// Gives a at t = 0 and b at t = 1, with a's alpha throughout. t is not clamped, so callers must
// keep it within 0 to 1.
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// An active renderer of that mesh among the body's siblings.
const engine::Renderer* Beside(const engine::Renderer& body, std::string_view mesh) {
  const engine::GameObject* model = body.gameObject().parent();
  return model ? ChildLook(*model, mesh) : nullptr;
}

void Set(Palette& palette, Look look, Color colour) {
  palette[static_cast<size_t>(look)] = colour;
}

// Blaze, socks and spots in the pattern layer's colour; a layer with no texture leaves them
// in the coat.
void DressPattern(Palette& palette, const engine::Renderer* pattern,
                  const engine::TextureLibrary& textures, Color coat) {
  const engine::Material* material = pattern ? FirstMaterial(*pattern) : nullptr;
  const std::string& main = material ? material->GetTexture(engine::kMainTexSlot) : "";
  if (main.empty()) {
    Set(palette, Look::Pattern, coat);
    Set(palette, Look::Patch, coat);
    return;
  }
  const Color colour = Multiply(textures.Find(main).color, material->color);
  // The mask's shade sets how far the spots move from the coat towards the pattern colour: 0.3
  // gives 0.36. The cap of 0.55 keeps some coat showing through.
  const float strength = std::clamp(
      textures.Find(material->GetTexture(engine::kMatCapMaskSlot)).shade * 1.2f, 0.0f, 0.55f);
  Set(palette, Look::Pattern, Mix(colour, theme::kBlaze, 0.65f));
  Set(palette, Look::Patch, Mix(coat, colour, strength));
}

}  // namespace

Color ColourOf(const Palette& palette, Look look) {
  return palette[static_cast<size_t>(look)];
}

HorseDress DressOf(const engine::Renderer& body, const engine::TextureLibrary& textures) {
  HorseDress dress;
  Color coat{};
  // A body without a material leaves the coat at the default Color and the shade at its initial
  // 0.3.
  if (const engine::Material* material = FirstMaterial(body)) {
    coat =
        Multiply(textures.Find(material->GetTexture(engine::kMainTexSlot)).color, material->color);
    dress.shade = textures.Find(material->GetTexture(engine::kMatCapMaskSlot)).shade;
  }
  Palette& palette = dress.palette;
  Set(palette, Look::Coat, coat);
  Set(palette, Look::Points, Shaded(coat, 0.25f));
  Set(palette, Look::Muzzle, Shaded(coat, 0.45f));
  Set(palette, Look::Hoof, theme::kHoof);
  Set(palette, Look::Eye, theme::kEye);
  // Stands unless a tail with a material is found below.
  Set(palette, Look::Hair, Shaded(coat, 0.35f));
  if (const auto* tail = Beside(body, engine::kHorseTailMesh)) {
    dress.tail = true;
    // Dressing puts the body's colour texture in the tail's mask slot; a tail whose mask slot
    // is empty shows its own colour texture.
    if (const engine::Material* material = FirstMaterial(*tail)) {
      const std::string& mask = material->GetTexture(engine::kMatCapMaskSlot);
      const std::string& shown = mask.empty() ? material->GetTexture(engine::kMainTexSlot) : mask;
      Set(palette, Look::Hair, Shaded(textures.Find(shown).color, 0.35f));
    }
  }
  DressPattern(palette, Beside(body, furlong::roster::kHorsePatternMesh), textures, coat);

  Color silks{};
  if (const auto* jockey = Beside(body, engine::kJockeyMesh)) {
    // The active renderer alone decides this; a jockey without a material still rides, in the
    // default Color.
    dress.ridden = true;
    if (const engine::Material* material = FirstMaterial(*jockey)) silks = material->color;
  }
  Set(palette, Look::Silks, silks);
  Set(palette, Look::SilksShade, Shaded(silks, 0.3f));
  Set(palette, Look::Breeches, theme::kBreeches);
  Set(palette, Look::Boots, theme::kBoot);
  Set(palette, Look::Skin, theme::kSkin);
  Set(palette, Look::Cloth, theme::kWhite);
  Set(palette, Look::Saddle, theme::kSaddle);
  return dress;
}

}  // namespace app
