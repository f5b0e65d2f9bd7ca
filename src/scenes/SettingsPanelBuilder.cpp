#include "scenes/SettingsPanelBuilder.h"

#include "menus/UIMain.h"
#include "platform/core/Delegate.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLoader.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPlacement.h"
#include "settings/AudioController.h"
#include "settings/SettingPanelUI.h"
#include "settings/TitleSetting.h"
#include "settings/UITitlePanel.h"

#include <string>

namespace {
constexpr auto Place = &UiPlacement::Place;
constexpr auto Rt = &UiPlacement::Rt;

const Color kInk = UiBuilder::Hex(UiBuilder::kInk);
const Color kDim{0.16f, 0.14f, 0.2f, 0.55f};

constexpr float kCardWidth = 900.0f;
constexpr float kCardHeight = 1030.0f;
constexpr float kFirstPillDrop = 280.0f;
constexpr float kPillHeight = 128.0f;
constexpr float kSidePadding = 70.0f;
constexpr float kRowHeight = SettingsPanelBuilder::kRowStep - SettingPanelUI::kButtonSpacing;
constexpr float kBadgeSize = 92.0f;

struct Ui {
    float scale = 1.0f;
    bool chinese = false;
    const char* Say(const char* english, const char* chinese_) const { return chinese ? chinese_ : english; }
};

Image* Art(RectTransform* rt, const Ui& ui, const std::string& art, Color color = Color::white(),
           float border = 0) {
    return UiPlacement::AddArt(rt, ui.scale, art, color, border);
}

void PlayButtonSound() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayButton();
    }
}

// One row of the column: a rect the column sizes, with a pill in its middle holding an
// icon badge and a label. Returns the pill.
RectTransform* Row(const Ui& ui, Transform* column, const std::string& name, const std::string& icon,
                   const std::string& label, const char* badge) {
    RectTransform* row = Rt(GameObject::CreateWith<RectTransform>(name, column));
    auto* element = row->gameObject()->AddComponent<LayoutElement>();
    element->setMinHeight(kRowHeight);
    element->setPreferredHeight(kRowHeight);
    RectTransform* pill = Place("Pill", row, {0.5f, 0.5f}, {0, 0}, {0, kPillHeight});
    pill->setAnchors({0, 0.5f}, {1, 0.5f});
    pill->setSizeDelta({0, kPillHeight});
    Image* face = Art(pill, ui, "button_plain", Color::white(), 56);
    face->setRaycastTarget(true);
    RectTransform* disc = Place("Badge", pill, {0, 0.5f}, {22, 3}, {kBadgeSize, kBadgeSize});
    Art(disc, ui, "color_swatch", UiBuilder::Hex(badge));
    Art(Place("Icon", disc, {0.5f, 0.5f}, {0, 0}, {54, 54}), ui, icon);
    UiBuilder::AddLabel(Place("Label", pill, {0, 0.5f}, {140, 4}, {420, 90}), label, 46, kInk,
                        TextAnchor::MiddleLeft);
    return pill;
}

Toggle* SwitchRow(const Ui& ui, Transform* column, const std::string& name, const std::string& icon,
                  const std::string& label, const char* badge, SettingPanelUI* panel,
                  void (SettingPanelUI::*handler)()) {
    RectTransform* pill = Row(ui, column, name, icon, label, badge);
    Image* knob = Art(Place("Switch", pill, {1, 0.5f}, {-30, 3}, {150, 75}), ui, "switch_on");
    auto* toggle = pill->gameObject()->AddComponent<Toggle>();
    toggle->setTargetGraphic(knob);
    Ref<SettingPanelUI> owner = panel;
    toggle->onValueChanged.Add(Delegate<bool>(toggle, [owner, handler](bool) {
        if (owner) {
            PlayButtonSound();
            (owner.get()->*handler)();
        }
    }));
    return toggle;
}

void LinkRow(const Ui& ui, Transform* column, const std::string& name, const std::string& icon,
             const std::string& label, const char* badge, SettingPanelUI* panel,
             void (SettingPanelUI::*handler)()) {
    RectTransform* pill = Row(ui, column, name, icon, label, badge);
    UiBuilder::AddLabel(Place("Chevron", pill, {1, 0.5f}, {-44, 6}, {60, 90}), "›", 64,
                        UiBuilder::Hex("#b7aebd"), TextAnchor::MiddleCenter);
    auto* button = pill->gameObject()->AddComponent<Button>();
    button->setTargetGraphic(pill->gameObject()->GetComponent<Image>());
    button->onClick.Add(Delegate<>(button, PlayButtonSound));
    button->onClick.Add(panel, handler);
}

// The title in both languages; TitleSetting shows the one of the system language.
void BuildTitle(const Ui& ui, RectTransform* card) {
    RectTransform* title = Place("Title", card, {0.5f, 1}, {0, -60}, {600, 110});
    RectTransform* english = UiBuilder::MakeFill("Title_EN", title);
    UiBuilder::AddLabel(english, "Settings", 64, kInk, TextAnchor::MiddleCenter);
    RectTransform* chinese = UiBuilder::MakeFill("Title_CN", title);
    UiBuilder::AddLabel(chinese, "设置", 64, kInk, TextAnchor::MiddleCenter);
    auto* setting = title->gameObject()->AddComponent<TitleSetting>();
    setting->en_pro = english->gameObject();
    setting->cn_pro = chinese->gameObject();
    setting->ShowFor(ui.chinese ? "ChineseSimplified" : "English");
    Art(Place("Rule", card, {0.5f, 1}, {0, -178}, {kCardWidth - 2 * kSidePadding, 4}), ui, "color_swatch",
        UiBuilder::Hex("#efe6ea"));
}

} // namespace

SettingsPanelBuilder::Built SettingsPanelBuilder::Build(int sortingOrder) {
    Canvas* canvas = UiBuilder::MakeCanvas("SettingPanel", sortingOrder);
    Ui ui{canvas->scaleFactor(), UIMain::lang() == Lang::zh};
    GameObject* go = canvas->gameObject();
    RectTransform* root = Rt(go);
    auto* group = go->AddComponent<CanvasGroup>();
    group->setAlpha(0.0f);
    group->setInteractable(false);
    group->setBlocksRaycasts(false);
    auto* panel = go->AddComponent<SettingPanelUI>();

    auto* dim = UiBuilder::MakeFill("Dim", root)->gameObject()->AddComponent<Image>();
    dim->setColor(kDim);
    RectTransform* card = Place("Card", root, {0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight});
    Art(card, ui, "popup_panel", Color::white(), 44)->setRaycastTarget(true);
    BuildTitle(ui, card);

    Button* close = UiBuilder::MakeIconButton("CloseButton", card, "icon_close", {0, 0}, 96, "",
                                              UiBuilder::Hex("#f4eef1"));
    auto* closeRect = static_cast<RectTransform*>(close->transform());
    closeRect->setAnchors({1, 1}, {1, 1});
    closeRect->setAnchoredPosition({-78, -86});
    close->onClick.Add(Delegate<>(close, PlayButtonSound));
    close->onClick.Add(panel, &SettingPanelUI::OnClickClose);

    RectTransform* column = Rt(GameObject::CreateWith<RectTransform>("Buttons", card));
    column->setAnchors({0, 0}, {1, 1});
    column->setOffsetMin({0, 0});
    column->setOffsetMax({0, -(kFirstPillDrop - kRowHeight / 2)});
    auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->setPadding(RectOffset{kSidePadding, kSidePadding, 0, 0});
    layout->setChildControlWidth(true);
    layout->setChildControlHeight(true);
    layout->setChildForceExpandWidth(true);
    layout->setChildForceExpandHeight(false);
    panel->btnsLayoutGroup = layout;

    panel->musicToggle = SwitchRow(ui, column, "Music", "icon_music", ui.Say("Music", "音乐"), "#d6f1ec",
                                   panel, &SettingPanelUI::OnClickMusic);
    panel->soundToggle = SwitchRow(ui, column, "Sound", "icon_sound", ui.Say("Sound", "音效"), "#ffe6d8",
                                   panel, &SettingPanelUI::OnClickSound);
    LinkRow(ui, column, "ContactUs", "icon_contact", ui.Say("Contact us", "联系我们"), "#e8e0f5", panel,
            &SettingPanelUI::OnClickcontactUs);
    LinkRow(ui, column, "Privacy", "icon_privacy", ui.Say("Privacy policy", "隐私政策"), "#fff0c2", panel,
            &SettingPanelUI::OnClickPrivacy);
    LinkRow(ui, column, "Terms", "icon_terms", ui.Say("Terms of use", "用户协议"), "#ffdcdc", panel,
            &SettingPanelUI::OnClickProtocol);
    panel->hightImage = SpriteLoader::FromSvgScaled("ui/switch_on", ui.scale);
    panel->darkImage = SpriteLoader::FromSvgScaled("ui/switch_off", ui.scale);
    return Built{panel, group};
}

UITitlePanel* SettingsPanelBuilder::BuildTitlePanel(Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* rt = UiBuilder::MakeRect("TitlePanel", parent, position, size);
    auto* banner = rt->gameObject()->AddComponent<RawImage>();
    banner->setRaycastTarget(false);
    auto* title = rt->gameObject()->AddComponent<UITitlePanel>();
    title->_bannerImage = banner;
    float scale = UiBuilder::ArtScaleOf(parent);
    constexpr int kLetterSize = 64;
    title->banner_EN = UiBuilder::MakeLetteredArt("banner_title", scale, "Colour by Number", kLetterSize,
                                                  kInk, {0.5f, 0.52f});
    title->banner_CN =
        UiBuilder::MakeLetteredArt("banner_title", scale, "数字填色", kLetterSize, kInk, {0.5f, 0.52f});
    return title;
}
