/*
 * Turns content numbers into engine floats and vectors, leaving range and length checks to the
 * entry's own readers.
 */
#include "game/freeroam/content_values.h"

namespace furlong::freeroam::content {

float Float(const ContentEntry& entry, const NumberRange& range) {
  return static_cast<float>(entry.Number(range));
}

engine::Vec3 ReadVec3(const ContentEntry& entry) {
  entry.List(3, 3);
  return {Float(entry.Element(0)), Float(entry.Element(1)), Float(entry.Element(2))};
}

}  // namespace furlong::freeroam::content
