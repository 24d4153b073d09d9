#include "scenes/controls_demo_scene.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/audio.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace scenes {
namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::Ref;
using engine::Scene;
using engine::Vec2;

struct Coat {
  const char* texture;
  const char* name;
  Color color;
};

constexpr std::array<Coat, 4> kCoats{{
    {"demo_bay", "Bay", {0.55f, 0.33f, 0.17f, 1}},
    {"demo_grey", "Grey", {0.74f, 0.74f, 0.76f, 1}},
    {"demo_chestnut", "Chestnut", {0.74f, 0.38f, 0.16f, 1}},
    {"demo_black", "Black", {0.17f, 0.16f, 0.16f, 1}},
}};
constexpr const char* kMaskTexture = "demo_mask";
constexpr const char* kClicksPref = "demoClicks";
constexpr float kVolumeStep = 0.25f;

constexpr Color kCardColor{0.13f, 0.16f, 0.22f, 0.92f};
constexpr Color kLightText{0.95f, 0.95f, 0.95f, 1};
constexpr Color kDarkText{0.08f, 0.1f, 0.14f, 1};

// Wires the demo's buttons; every handler only changes what the scene shows.
class ControlsDemoController : public engine::Component {
 public:
  Ref<Button> countButton, holdButton, openDialogButton, closeDialogButton, saveButton, coatButton,
      quieterButton, louderButton, fadedButton, quitButton;
  Ref<Label> countLabel, holdLabel, volumeLabel, coatLabel, fadedLabel;
  Ref<engine::Slider> volumeSlider;
  Ref<Image> coatSwatch;
  Ref<GameObject> dialogPanel;
  Ref<engine::Renderer> horseBody, horseTail;

 protected:
  void Awake() override {
    Bind(countButton, [this] { countLabel->text = "Clicks: " + std::to_string(++_clicks); });
    holdButton->onPress.AddListener([this] { holdLabel->text = "Held"; });
    holdButton->onRelease.AddListener([this] { holdLabel->text = "Released"; });
    Bind(openDialogButton, [this] { dialogPanel->SetActive(true); });
    Bind(closeDialogButton, [this] { dialogPanel->SetActive(false); });
    Bind(saveButton, [this] { world().prefs().SetInt(kClicksPref, _clicks); });
    Bind(coatButton, [this] { ShowCoat((_coat + 1) % kCoats.size()); });
    Bind(quieterButton, [this] { volumeSlider->SetValue(volumeSlider->value() - kVolumeStep); });
    Bind(louderButton, [this] { volumeSlider->SetValue(volumeSlider->value() + kVolumeStep); });
    Bind(fadedButton, [this] { fadedLabel->text = "Clicked through the fade"; });
    Bind(quitButton, [this] { world().RequestQuit(); });
    volumeSlider->onValueChanged.AddListener([this](float volume) { ShowVolume(volume); });
    ShowVolume(volumeSlider->value());
    ShowCoat(0);
  }

 private:
  void ShowVolume(float volume) {
    world().audioListener().volume = volume;
    volumeLabel->text = "Volume " + std::to_string(std::lround(volume * 100)) + "%";
  }

  // Dresses the horse the way the game does: body colour and mask, tail mask from the coat.
  void ShowCoat(size_t index) {
    _coat = index;
    const Coat& coat = kCoats[index];
    horseBody->material()->SetTexture(engine::kMainTexSlot, coat.texture);
    horseTail->material()->SetTexture(engine::kMatCapMaskSlot, coat.texture);
    coatSwatch->texture = coat.texture;
    coatLabel->text = coat.name;
  }

  int _clicks = 0;
  size_t _coat = 0;
};

engine::RectLayout TopLeft(Vec2 position, Vec2 size) {
  return {{0, 0}, {0, 0}, {0, 0}, position, size};
}

GameObject& AddRect(Scene& scene, std::string name, GameObject* parent,
                    const engine::RectLayout& layout) {
  GameObject& object = scene.CreateObject(std::move(name), parent);
  object.AddComponent<engine::UiRect>().layout = layout;
  return object;
}

Image& AddImage(Scene& scene, std::string name, GameObject* parent,
                const engine::RectLayout& layout, Color color, bool blocksInput = false) {
  Image& image = AddRect(scene, std::move(name), parent, layout).AddComponent<Image>();
  image.color = color;
  image.raycastTarget = blocksInput;
  return image;
}

Label& AddLabel(Scene& scene, std::string name, GameObject* parent,
                const engine::RectLayout& layout, std::string text, Color color,
                float fontSize = 22, engine::TextAlign align = engine::TextAlign::Left) {
  Label& label = AddRect(scene, std::move(name), parent, layout).AddComponent<Label>();
  label.text = std::move(text);
  label.color = color;
  label.fontSize = fontSize;
  label.align = align;
  return label;
}

Button& AddButton(Scene& scene, std::string name, GameObject* parent,
                  const engine::RectLayout& layout, std::string caption) {
  Button& button = AddRect(scene, std::move(name), parent, layout).AddComponent<Button>();
  button.caption = std::move(caption);
  return button;
}

std::shared_ptr<engine::Material> MakeMaterial(std::string name, const char* mainTexture) {
  auto material = std::make_shared<engine::Material>();
  material->name = std::move(name);
  material->SetTexture(engine::kMainTexSlot, mainTexture);
  material->SetTexture(engine::kMatCapMaskSlot, kMaskTexture);
  return material;
}

void RegisterTextures(engine::TextureLibrary& textures) {
  for (const Coat& coat : kCoats) textures.Add(coat.texture, {coat.color, 0.3f});
  textures.Add(kMaskTexture, {{0.5f, 0.5f, 0.5f, 1}, 0.35f});
}

// Body and tail start from one material, as every horse model does; each renderer then gets
// its own copy when it is dressed.
void BuildHorse(Scene& scene, ControlsDemoController& demo) {
  auto& camera = scene.CreateObject("mainCamera");
  camera.localPosition = {0, 1.3f, -6};
  camera.AddComponent<engine::Camera>();

  const auto material = MakeMaterial("Horse", kCoats[0].texture);
  auto& horse = scene.CreateObject("horse");
  auto& body = scene.CreateObject("horseBody", &horse).AddComponent<engine::Renderer>();
  body.mesh = engine::kHorseBodyMesh;
  body.sharedMaterials = {material};
  auto& tail = scene.CreateObject("horseTail", &horse).AddComponent<engine::Renderer>();
  tail.mesh = engine::kHorseTailMesh;
  tail.sharedMaterials = {material};
  demo.horseBody = &body;
  demo.horseTail = &tail;
}

void BuildControlsCard(Scene& scene, ControlsDemoController& demo) {
  auto& card = AddImage(scene, "controlsPanel", nullptr, TopLeft({32, 104}, {360, 568}), kCardColor)
                   .gameObject();
  const Vec2 buttonSize{200, 56};
  auto row = [](int index) { return 24.0f + 72.0f * static_cast<float>(index); };
  demo.countButton =
      &AddButton(scene, "countButton", &card, TopLeft({24, row(0)}, buttonSize), "Click me");
  demo.countLabel = &AddLabel(scene, "countLabel", &card, TopLeft({240, row(0)}, {104, 56}),
                              "Clicks: 0", kLightText);
  demo.holdButton =
      &AddButton(scene, "holdButton", &card, TopLeft({24, row(1)}, buttonSize), "Hold me");
  demo.holdLabel = &AddLabel(scene, "holdLabel", &card, TopLeft({240, row(1)}, {104, 56}),
                             "Released", kLightText);
  AddButton(scene, "disabledButton", &card, TopLeft({24, row(2)}, buttonSize), "Not available")
      .interactable = false;
  demo.openDialogButton = &AddButton(scene, "openDialogButton", &card,
                                     TopLeft({24, row(3)}, buttonSize), "Open dialog");
  demo.saveButton =
      &AddButton(scene, "saveButton", &card, TopLeft({24, row(4)}, buttonSize), "Save clicks");
  demo.coatButton =
      &AddButton(scene, "coatButton", &card, TopLeft({24, row(5)}, buttonSize), "Next coat");
  demo.quitButton =
      &AddButton(scene, "quitButton", &card, TopLeft({24, row(6)}, buttonSize), "Quit");
}

void BuildSettingsCard(Scene& scene, ControlsDemoController& demo) {
  const engine::RectLayout cardLayout{{1, 0}, {1, 0}, {1, 0}, {-32, 104}, {360, 568}};
  auto& card = AddImage(scene, "settingsPanel", nullptr, cardLayout, kCardColor).gameObject();
  demo.volumeLabel =
      &AddLabel(scene, "volumeLabel", &card, TopLeft({24, 20}, {312, 32}), "", kLightText);
  auto& slider = AddRect(scene, "volumeSlider", &card, TopLeft({24, 60}, {312, 28}))
                     .AddComponent<engine::Slider>();
  engine::InitializeSlider(slider, 0, 1, 1);
  demo.volumeSlider = &slider;
  demo.quieterButton =
      &AddButton(scene, "quieterButton", &card, TopLeft({24, 104}, {148, 48}), "Quieter");
  demo.louderButton =
      &AddButton(scene, "louderButton", &card, TopLeft({188, 104}, {148, 48}), "Louder");

  demo.coatSwatch =
      &AddImage(scene, "coatSwatch", &card, TopLeft({24, 176}, {64, 64}), {1, 1, 1, 1});
  demo.coatLabel =
      &AddLabel(scene, "coatLabel", &card, TopLeft({104, 176}, {232, 64}), "", kLightText, 26);

  auto& faded =
      AddImage(scene, "fadedGroup", &card, TopLeft({24, 264}, {312, 132}), {0.95f, 0.85f, 0.45f, 1})
          .gameObject();
  faded.AddComponent<engine::Group>().alpha = 0.45f;
  demo.fadedLabel = &AddLabel(scene, "fadedLabel", &faded, TopLeft({16, 8}, {280, 40}),
                              "Group at 45% opacity", kDarkText, 20);
  demo.fadedButton =
      &AddButton(scene, "fadedButton", &faded, TopLeft({16, 60}, {280, 56}), "Faded button");

  AddButton(scene, "coveredButton", &card, TopLeft({24, 440}, {312, 56}), "Under the glass");
  auto& glass = AddImage(scene, "blockingPanel", &card, TopLeft({12, 420}, {336, 120}),
                         {0.55f, 0.8f, 1.0f, 0.35f}, true)
                    .gameObject();
  AddLabel(scene, "blockingLabel", &glass, TopLeft({12, 86}, {312, 30}),
           "A panel that blocks input", kLightText, 18, engine::TextAlign::Center);
}

void BuildDialog(Scene& scene, ControlsDemoController& demo) {
  const engine::RectLayout fullCanvas{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  auto& dim =
      AddImage(scene, "dialogPanel", nullptr, fullCanvas, {0, 0, 0, 0.55f}, true).gameObject();
  const engine::RectLayout centred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 240}};
  auto& box = AddImage(scene, "dialogBox", &dim, centred, {0.96f, 0.95f, 0.9f, 1}).gameObject();
  AddLabel(scene, "dialogLabel", &box, TopLeft({24, 24}, {472, 100}),
           "This panel blocks every click beneath it.", kDarkText, 26, engine::TextAlign::Center);
  demo.closeDialogButton =
      &AddButton(scene, "closeDialogButton", &box, TopLeft({160, 152}, {200, 56}), "Close");
  demo.dialogPanel = &dim;
  dim.SetActive(false);
}

}  // namespace

void BuildControlsDemo(Scene& scene) {
  RegisterTextures(scene.world().textures());
  auto& demo = scene.CreateObject("controlsDemo").AddComponent<ControlsDemoController>();

  AddLabel(scene, "titleLabel", nullptr, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {900, 56}},
           "Furlong controls", kDarkText, 40, engine::TextAlign::Center);
  BuildHorse(scene, demo);
  BuildControlsCard(scene, demo);
  BuildSettingsCard(scene, demo);
  BuildDialog(scene, demo);

  auto& music = scene.CreateObject("music").AddComponent<engine::AudioSource>();
  music.clip = "demo_theme";
  music.loop = true;
  music.playOnAwake = true;
}

}  // namespace scenes
