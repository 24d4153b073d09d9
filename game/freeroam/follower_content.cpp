/*
 * Reads the follower's entry of the character content into a FollowerContent, sharing the
 * controller, grounder, capsule and state readers with the player, so both walkers obey the same
 * checks. Nested entries list their own keys before they are read.
 */
#include "game/freeroam/content_readers.h"
#include "game/freeroam/freeroam_content.h"

namespace furlong::freeroam {

FollowerContent ReadFollower(const ContentEntry& entry) {
  entry.Expect({"controller", "grounder", "capsule", "agent", "stoppingDistance",
                "offsetFromPlayer", "bones", "states", "foal"});
  FollowerContent follower;
  follower.controller = ReadController(entry.Member("controller"));
  follower.grounder = ReadGrounder(entry.Member("grounder"));
  // Comes after the controller, because the capsule's bottom is checked against the follower's own
  // ground check distance.
  ReadCapsule(entry.Member("capsule"), follower.controller, follower.capsuleRadius,
              follower.capsuleHeight, follower.capsuleBottom);
  const ContentEntry agent = entry.Member("agent");
  agent.Expect({"speed", "acceleration"});
  follower.agentSpeed = Member(agent, "speed", kAboveZero);
  follower.agentAcceleration = Member(agent, "acceleration", kAboveZero);
  // Zero is accepted here, unlike the agent's speed and acceleration, which must be above it.
  follower.stoppingDistance = Member(entry, "stoppingDistance", kFromZero);
  follower.offsetFromPlayer = ReadVec3(entry.Member("offsetFromPlayer"));
  const ContentEntry bones = entry.Member("bones");
  // One list serves both the key check and the loop, so a leg added here is also read.
  const std::initializer_list<std::string_view> kLegs = {"FrontLeftLeg", "FrontRightLeg",
                                                         "HindLeftLeg", "HindRightLeg"};
  bones.Expect(kLegs);
  for (const std::string_view leg : kLegs)
    follower.bones[std::string(leg)] = ReadVec3(bones.Member(leg));
  follower.states = entry.Member("states").Elements(ReadState, 1);
  const ContentEntry foal = entry.Member("foal");
  foal.Expect({"name", "texture1", "texture2", "scale"});
  follower.foalName = foal.Member("name").Text();
  follower.foalTexture1 = foal.Member("texture1").Whole();
  follower.foalTexture2 = foal.Member("texture2").Whole();
  follower.foalScale = Member(foal, "scale", kAboveZero);
  return follower;
}

}  // namespace furlong::freeroam
