/*
 * Defines the colours as compile-time constants that scene builders pass to panels, texts and
 * buttons. Each value is red, green, blue and alpha from 0 to 1. An alpha below 1 lets what lies
 * beneath show through, so changing it alters more than the hue. A constant may be used on several
 * screens, and a new value recolours all of its uses at once. The constants are inline, so
 * including this header in many sources still gives one definition of each.
 */
#pragma once

#include "engine/ui.h"

// The game's palette: every colour a screen or the window paints with, one value per name.
namespace scenes::ui::theme {

using engine::Color;

// --- Panels, cards and text ---
inline constexpr Color kBackdrop{0.11f, 0.16f, 0.13f, 1};
// The same cream as kCard, but 3% of what lies beneath comes through. The two values are separate,
// so a new cream has to be set in both.
inline constexpr Color kPanel{0.96f, 0.93f, 0.85f, 0.97f};
// Cards are opaque, so that nothing behind shows through their text.
inline constexpr Color kCard{0.96f, 0.93f, 0.85f, 1};
inline constexpr Color kCardFace{0.97f, 0.94f, 0.86f, 1};
inline constexpr Color kPrizeCard{0.99f, 0.92f, 0.74f, 1};
inline constexpr Color kRow{0.9f, 0.86f, 0.76f, 1};
// Black at 0.55 leaves 45% of the light beneath: a channel of 0.8 drops to 0.36. The settings and
// message panels spread it over the screen, which stays visible but recedes.
inline constexpr Color kDimmer{0, 0, 0, 0.55f};
inline constexpr Color kText{0.12f, 0.1f, 0.08f, 1};
// For dark grounds: the loading overlay sets it on kBackdrop and the prize wheel on kWheelBack. On
// the cream of kPanel or kCard it would be nearly unreadable; kText is for those.
inline constexpr Color kLightText{0.98f, 0.96f, 0.9f, 1};
inline constexpr Color kTitleShadow{0.08f, 0.16f, 0.1f, 0.6f};
// Sets a text apart from the kText around it, as the race keys' heading and the wheel's counter
// values do.
inline constexpr Color kAccent{0.85f, 0.55f, 0.12f, 1};
inline constexpr Color kGold{1.0f, 0.8f, 0.16f, 1};
inline constexpr Color kBadge{0.18f, 0.12f, 0.07f, 0.92f};
inline constexpr Color kPill{0.16f, 0.1f, 0.06f, 0.85f};
inline constexpr Color kAlert{0.86f, 0.16f, 0.16f, 1};
inline constexpr Color kWhite{0.98f, 0.98f, 0.96f, 1};

// --- Hints ---
inline constexpr Color kPointer{1.0f, 0.85f, 0.1f, 1};
inline constexpr Color kHintEdge{0.55f, 0.36f, 0.05f, 1};
inline constexpr Color kHintCard{1.0f, 0.97f, 0.8f, 0.98f};

// --- Buttons ---
inline constexpr Color kPrimaryButton{0.96f, 0.62f, 0.16f, 1};
inline constexpr Color kSecondaryButton{0.55f, 0.82f, 0.45f, 1};
// Used for both the full-screen and the close button of the settings panel, so a change here shows
// on both.
inline constexpr Color kPlainButton{0.95f, 0.93f, 0.86f, 1};
inline constexpr Color kCream{0.97f, 0.95f, 0.88f, 1};
inline constexpr Color kBoostButton{0.98f, 0.55f, 0.14f, 1};
inline constexpr Color kStartButton{0.35f, 0.8f, 0.38f, 1};
inline constexpr Color kLaneButton{0.93f, 0.93f, 0.9f, 1};
inline constexpr Color kSlowButton{0.55f, 0.72f, 0.92f, 1};
inline constexpr Color kInstallButton{0.36f, 0.78f, 0.42f, 1};

// --- Stars and locks ---
inline constexpr Color kStarSlot{0.45f, 0.38f, 0.28f, 0.35f};
// Tints what lies beneath and leaves 45% of it visible.
inline constexpr Color kLockShade{0.1f, 0.1f, 0.12f, 0.55f};
// Unlike kLockShade this is opaque, so it hides whatever it covers.
inline constexpr Color kTierLockShade{0.2f, 0.13f, 0.08f, 1};

// --- The racecourse and the countryside ---
inline constexpr Color kSky{0.52f, 0.76f, 0.93f, 1};
inline constexpr Color kFarHills{0.44f, 0.66f, 0.40f, 1};
inline constexpr Color kGrass{0.33f, 0.57f, 0.27f, 1};
inline constexpr Color kMeadow{0.38f, 0.64f, 0.3f, 1};
inline constexpr Color kTreeline{0.2f, 0.4f, 0.22f, 1};
inline constexpr Color kRail{0.97f, 0.97f, 0.95f, 1};
inline constexpr Color kFence{0.95f, 0.94f, 0.9f, 1};
inline constexpr Color kTrack{0.74f, 0.58f, 0.38f, 1};
inline constexpr Color kTrackEdge{0.64f, 0.49f, 0.31f, 1};
inline constexpr Color kTurfGoing{0.36f, 0.62f, 0.3f, 1};
inline constexpr Color kDirtGoing{0.7f, 0.53f, 0.34f, 1};

// --- Wood, straw and the market ---
inline constexpr Color kWood{0.36f, 0.22f, 0.12f, 1};
inline constexpr Color kDarkWood{0.22f, 0.13f, 0.07f, 1};
inline constexpr Color kBarnWall{0.36f, 0.22f, 0.13f, 1};
inline constexpr Color kBarnBeam{0.25f, 0.15f, 0.08f, 1};
inline constexpr Color kStraw{0.86f, 0.72f, 0.38f, 1};
inline constexpr Color kAwning{0.7f, 0.2f, 0.17f, 1};
inline constexpr Color kTent{0.9f, 0.83f, 0.68f, 1};
inline constexpr Color kSand{0.82f, 0.69f, 0.5f, 1};
inline constexpr Color kNight{0.09f, 0.11f, 0.19f, 1};

// --- Mode cards and their pictures ---
inline constexpr Color kDerbyCard{0.98f, 0.86f, 0.55f, 1};
inline constexpr Color kSteepleChaseCard{0.80f, 0.90f, 0.70f, 1};
inline constexpr Color kFreeRoamCard{0.72f, 0.86f, 0.97f, 1};
inline constexpr Color kPictureTrack{0.78f, 0.62f, 0.4f, 1};
inline constexpr Color kHedge{0.16f, 0.4f, 0.18f, 1};
inline constexpr Color kWater{0.3f, 0.55f, 0.9f, 1};
inline constexpr Color kFarField{0.6f, 0.78f, 0.5f, 1};
inline constexpr Color kHill{0.47f, 0.7f, 0.38f, 1};
inline constexpr Color kPath{0.85f, 0.74f, 0.52f, 1};
inline constexpr Color kTrunk{0.45f, 0.3f, 0.16f, 1};
inline constexpr Color kLeaves{0.2f, 0.46f, 0.2f, 1};
// The derby's tiers, class D up to class A.
inline constexpr Color kClassD{0.72f, 0.45f, 0.25f, 1};
inline constexpr Color kClassC{0.72f, 0.74f, 0.78f, 1};
inline constexpr Color kClassB{0.95f, 0.78f, 0.2f, 1};
inline constexpr Color kClassA{0.6f, 0.35f, 0.75f, 1};

// --- The jockey, on the colour panel and on horseback ---
inline constexpr Color kStand{0.84f, 0.9f, 0.95f, 1};
inline constexpr Color kStandFloor{0.62f, 0.74f, 0.55f, 1};
// Equal to the first entry of kCrowdFaces but not linked to it; changing one leaves the other as
// it was.
inline constexpr Color kSkin{0.93f, 0.76f, 0.62f, 1};
inline constexpr Color kBreeches{0.97f, 0.97f, 0.94f, 1};
inline constexpr Color kBoot{0.14f, 0.11f, 0.09f, 1};
inline constexpr Color kBootTop{0.7f, 0.48f, 0.26f, 1};

// --- Daily rewards and the prize wheel ---
inline constexpr Color kDay{1, 0.99f, 0.95f, 1};
// Stands out from kDay mainly by its blue, 0.72 against 0.95, which turns the near-white yellow.
inline constexpr Color kBigDay{1, 0.93f, 0.72f, 1};
// Translucent, so a card under it stays readable. Over kDay it blends to about (0.56, 0.69, 0.57).
inline constexpr Color kClaimedShade{0.2f, 0.45f, 0.25f, 0.55f};
inline constexpr Color kWheelBack{0.25f, 0.2f, 0.35f, 1};
// White at 0.6 over kWheelBack blends to (0.7, 0.68, 0.74), light enough for dark text. A lower
// alpha would let the wheel's dark ground take over.
inline constexpr Color kCounterBack{1, 1, 1, 0.6f};

// --- The race: start meter, trail and the window's drawing of the field ---
inline constexpr Color kSlowZone{0.86f, 0.3f, 0.24f, 1};
inline constexpr Color kFairZone{0.96f, 0.78f, 0.22f, 1};
inline constexpr Color kFastZone{0.32f, 0.8f, 0.36f, 1};
inline constexpr Color kSpeedTrail{1, 1, 1, 0.7f};
inline constexpr Color kVerge{0.27f, 0.5f, 0.24f, 1};
inline constexpr Color kPoleRed{0.85f, 0.16f, 0.14f, 1};
inline constexpr Color kChequerDark{0.08f, 0.08f, 0.08f, 1};
inline constexpr Color kChequerLight{0.98f, 0.98f, 0.98f, 1};
inline constexpr Color kMarker{1.0f, 0.84f, 0.18f, 1};
// The same white as kSpeedTrail but fainter: on kTrack its red comes to 0.88, against 0.92 there.
inline constexpr Color kTrail{1, 1, 1, 0.55f};
// Under a horse, soft at its edge.
inline constexpr Color kShadow{0, 0, 0, 0.34f};
inline constexpr Color kStandConcrete{0.8f, 0.78f, 0.74f, 1};
inline constexpr Color kStandRoof{0.78f, 0.22f, 0.18f, 1};
// The length follows from the list, so code that picks a shirt should take the array's size rather
// than a fixed 8. Eight shirts and three faces share no factor, so one running index taken modulo
// each length gives 24 pairs before any repeats.
inline constexpr Color kCrowdShirts[] = {{0.85f, 0.2f, 0.2f, 1},   {0.2f, 0.35f, 0.75f, 1},
                                         {0.95f, 0.8f, 0.3f, 1},   {0.95f, 0.95f, 0.92f, 1},
                                         {0.3f, 0.6f, 0.35f, 1},   {0.55f, 0.3f, 0.6f, 1},
                                         {0.95f, 0.55f, 0.25f, 1}, {0.2f, 0.2f, 0.25f, 1}};
inline constexpr Color kCrowdFaces[] = {
    {0.93f, 0.76f, 0.62f, 1}, {0.75f, 0.55f, 0.4f, 1}, {0.48f, 0.33f, 0.23f, 1}};

// --- The window's 3D light, sky and horses ---
inline constexpr Color kSunLight{1.0f, 0.95f, 0.86f, 1};
inline constexpr Color kSkyLight{0.58f, 0.64f, 0.74f, 1};
inline constexpr Color kGroundLight{0.36f, 0.33f, 0.27f, 1};
inline constexpr Color kZenith{0.32f, 0.55f, 0.88f, 1};
inline constexpr Color kHorizon{0.8f, 0.88f, 0.95f, 1};
inline constexpr Color kDistantHills{0.5f, 0.64f, 0.58f, 1};
inline constexpr Color kNearHills{0.4f, 0.58f, 0.38f, 1};
inline constexpr Color kHoof{0.16f, 0.13f, 0.11f, 1};
inline constexpr Color kEye{0.05f, 0.04f, 0.04f, 1};
// Markings: blaze and socks lean towards it.
inline constexpr Color kBlaze{0.97f, 0.96f, 0.93f, 1};
inline constexpr Color kSaddle{0.27f, 0.16f, 0.09f, 1};

// --- How the window draws buttons and sliders ---
inline constexpr Color kCaption{0.1f, 0.12f, 0.16f, 1};
// Black at a quarter strength darkens whatever it lies on to 75%, so one value suits buttons of
// different colours: the red of kPrimaryButton goes from 0.96 to 0.72.
inline constexpr Color kButtonEdge{0, 0, 0, 0.25f};
inline constexpr Color kSliderTrack{0.35f, 0.38f, 0.45f, 1};
// Has to stay clearly apart from kSliderTrack, since the boundary between the two shows the
// slider's value.
inline constexpr Color kSliderFill{0.33f, 0.67f, 0.95f, 1};
inline constexpr Color kSliderHandle{0.97f, 0.97f, 0.97f, 1};

// --- Ads and the controls demo ---
inline constexpr Color kAdPanel{0.14f, 0.16f, 0.22f, 0.97f};
inline constexpr Color kDemoCard{0.13f, 0.16f, 0.22f, 0.92f};
inline constexpr Color kDemoText{0.08f, 0.1f, 0.14f, 1};
inline constexpr Color kDemoDialog{0.96f, 0.95f, 0.9f, 1};
inline constexpr Color kDemoFaded{0.95f, 0.85f, 0.45f, 1};
// At 0.35, nearly two thirds of what lies beneath comes through, so it tints the picture rather
// than covering it.
inline constexpr Color kDemoGlass{0.55f, 0.8f, 1.0f, 0.35f};

}  // namespace scenes::ui::theme
