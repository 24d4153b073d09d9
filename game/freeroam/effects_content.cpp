/*
 * Reads the step and path-line effects from content entries into plain structs. ReadSteps and
 * ReadPathLine are the entry points; both use ReadLook for particle settings, and ReadSteps calls
 * ReadFeet once for boots and once for hooves. Readers of keyed entries name their keys to Expect
 * first, so a new key has to be added there as well as read.
 */
#include "game/freeroam/effects_content.h"

#include <array>
#include <utility>

#include "game/freeroam/content_readers.h"

namespace furlong::freeroam {

namespace {

engine::ParticleSettings ReadLook(const ContentEntry& entry) {
  entry.Expect({"lifetime", "size", "speed", "rise", "color", "max", "rate"});
  engine::ParticleSettings look;
  look.lifetime = Member(entry, "lifetime", kAboveZero);
  look.startSize = Member(entry, "size", kAboveZero);
  look.startSpeed = Member(entry, "speed", kFromZero);
  // Takes any number, unlike the speed above, so particles may also sink.
  look.riseSpeed = Member(entry, "rise");
  look.startColor = entry.Member("color").Colour();
  look.maxParticles = static_cast<size_t>(entry.Member("max").Whole());
  // The one optional key of a look: left out, the settings keep their default rate.
  if (const auto rate = entry.Find("rate")) look.emissionRate = Float(*rate, kFromZero);
  return look;
}

std::vector<std::string> ReadClips(const ContentEntry& entry) {
  return entry.Elements(&ContentEntry::Text, 0);
}

FeetContent ReadFeet(const ContentEntry& entry) {
  entry.Expect({"soles", "soleRadius", "scale", "clips", "waterClips"});
  FeetContent feet;
  const ContentEntry soles = entry.Member("soles");
  // The names cover two-legged and four-legged bodies, and each is optional by itself.
  soles.Expect(
      {"LeftLeg", "RightLeg", "FrontLeftLeg", "FrontRightLeg", "HindLeftLeg", "HindRightLeg"});
  // Must match the names above; a bone listed only there would be accepted and then ignored. An
  // entry with LeftLeg alone gives one sole.
  for (const char* bone :
       {"LeftLeg", "RightLeg", "FrontLeftLeg", "FrontRightLeg", "HindLeftLeg", "HindRightLeg"})
    if (const auto sole = soles.Find(bone)) feet.soles[bone] = ReadVec3(*sole);
  // Feet without a leg would have no bone to carry a step trigger.
  if (feet.soles.empty()) soles.Fail("must name at least one leg");
  feet.soleRadius = Member(entry, "soleRadius", kAboveZero);
  feet.scale = ReadVec3(entry.Member("scale"));
  feet.clips = ReadClips(entry.Member("clips"));
  feet.waterClips = ReadClips(entry.Member("waterClips"));
  return feet;
}

engine::LineTextureMode ReadTextureMode(const ContentEntry& entry) {
  constexpr std::array<std::pair<std::string_view, engine::LineTextureMode>, 4> kModes{{
      {"stretch", engine::LineTextureMode::kStretch},
      {"tile", engine::LineTextureMode::kTile},
      {"distributePerSegment", engine::LineTextureMode::kDistributePerSegment},
      {"repeatPerSegment", engine::LineTextureMode::kRepeatPerSegment},
  }};
  const std::string text = entry.Text();
  // The match is exact, so a capitalized Tile finds no mode and ends in the failure below.
  for (const auto& [name, mode] : kModes)
    if (name == text) return mode;
  // Fail must not return, since there is no mode left to give back.
  entry.Fail("must be stretch, tile, distributePerSegment or repeatPerSegment");
}

// Each key needs a color and a time from 0 to 1; whether the times ascend is not checked here.
engine::Gradient ReadGradient(const ContentEntry& entry) {
  engine::Gradient gradient;
  gradient.colorKeys = entry.Elements(
      [](const ContentEntry& key) {
        key.Expect({"color", "time"});
        return engine::Gradient::ColorKey{
            key.Member("color").Colour(),
            Member(key, "time", {0, 1, false, "a number from 0 to 1"})};
      },
      1);
  return gradient;
}

}  // namespace

StepsContent ReadSteps(const ContentEntry& entry) {
  entry.Expect({"volume", "wait", "dustParticles", "trackOffset", "soundType", "tracks", "dust",
                "splash", "boots", "hooves"});
  StepsContent steps;
  // One range serves both volume and soundType, so its text must suit either.
  const NumberRange share{0, 1, false, "a number from 0 to 1"};
  steps.volume = Member(entry, "volume", share);
  steps.wait = Member(entry, "wait", kFromZero);
  steps.dustParticles = entry.Member("dustParticles").Whole();
  steps.trackOffset = Member(entry, "trackOffset", kFromZero);
  steps.soundType = Member(entry, "soundType", share);
  steps.tracks = ReadLook(entry.Member("tracks"));
  steps.dust = ReadLook(entry.Member("dust"));
  steps.splash = ReadLook(entry.Member("splash"));
  steps.boots = ReadFeet(entry.Member("boots"));
  steps.hooves = ReadFeet(entry.Member("hooves"));
  return steps;
}

PathLineContent ReadPathLine(const ContentEntry& entry) {
  entry.Expect({"offset", "width", "time", "alpha", "followSpeed", "color", "textureMode",
                "gradient", "followTrail", "glowColor", "trail", "trailClip"});
  PathLineContent line;
  // Negative values are accepted too, whereas trackOffset in ReadSteps starts at zero.
  line.offset = Member(entry, "offset");
  line.width = Member(entry, "width", kAboveZero);
  line.time = Member(entry, "time", kFromZero);
  line.alpha = Member(entry, "alpha", {0, 1, false, "a number from 0 to 1"});
  line.followSpeed = Member(entry, "followSpeed", kAboveZero);
  line.color = entry.Member("color").Colour();
  line.textureMode = ReadTextureMode(entry.Member("textureMode"));
  line.gradient = ReadGradient(entry.Member("gradient"));
  line.hasFollowTrail = entry.Member("followTrail").Flag();
  line.glowColor = entry.Member("glowColor").Colour();
  // The trail and its clip are read whatever followTrail says, so an entry with it off still has
  // to carry them.
  line.trail = ReadLook(entry.Member("trail"));
  line.trailClip = entry.Member("trailClip").Text();
  return line;
}

}  // namespace furlong::freeroam
