/*
 * Evaluates a line's colour gradient and reads its opacity. Blend does the key search for both
 * colour and alpha, which have separate key lists and meet in Gradient::Evaluate.
 */
#include "engine/line_renderer.h"

namespace engine {
namespace {

// The value of keys (each with a `time`) at `time`, read by `value`, blended between neighbours.
template <class Key, class Value, class Read>
Value Blend(const std::vector<Key>& keys, float time, Value fallback, Read read,
            Value (*mix)(Value, Value, float)) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return read(keys.front());
  // Keys must be in ascending time. The first key at or past `time` closes the span: with keys at
  // 0.2 and 0.6, time 0.3 gives t = 0.25.
  for (size_t i = 1; i < keys.size(); ++i)
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float t = span > 0 ? (time - keys[i - 1].time) / span : 1;
      return mix(read(keys[i - 1]), read(keys[i]), t);
    }
  return read(keys.back());
}

Color MixColor(Color a, Color b, float t) {
  // Alpha is a placeholder here: Evaluate overwrites it from the alpha keys.
  return {LerpFloat(a.r, b.r, t), LerpFloat(a.g, b.g, t), LerpFloat(a.b, b.b, t), 1};
}

float MixFloat(float a, float b, float t) {
  return LerpFloat(a, b, t);
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  Color color = Blend(
      colorKeys, time, Color{}, [](const ColorKey& k) { return k.color; }, &MixColor);
  color.a = Blend(
      alphaKeys, time, 1.0f, [](const AlphaKey& k) { return k.alpha; }, &MixFloat);
  return color;
}

float LineRenderer::Alpha() const {
  const Material* material = sharedMaterials.empty() ? nullptr : sharedMaterials.front().get();
  // An empty list, a null first material or a missing property all give 1.
  return material && material->HasFloat(kAlphaProperty) ? material->GetFloat(kAlphaProperty) : 1;
}

}  // namespace engine
