/*
 * Assembles the settings, contact and rating panels from shared pieces, wiring them to panel
 * components that hold the behaviour. Each of these three builders makes the root, then the
 * component with its link to SceneLinks, then the visuals, storing in the component's fields the
 * widgets it works with. Buttons get the click sound ahead of the panel's own handler. Listeners
 * written as lambdas hold the panel through a Ref and do nothing once it is gone. The title banner
 * is a simpler case, with two language textures and no listeners.
 */
#include "scenes/SettingsPanelBuilder.h"

#include "platform/core/Delegate.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/SceneLinks.h"
#include "scenes/Ui.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPlacement.h"
#include "settings/AudioController.h"
#include "settings/ContactPanelUI.h"
#include "settings/EncourageUI.h"
#include "settings/SettingPanelUI.h"
#include "settings/TitleSetting.h"
#include "settings/UITitlePanel.h"

#include <string>

namespace {
// Function pointers carry no default arguments, so a call through either alias has to pass the
// full list.
constexpr auto Place = &UiPlacement::Place;
constexpr auto Rt = &UiPlacement::Rt;

// The Color itself, converted once from the UiBuilder constant of the same name, which it hides
// inside this namespace.
const Color kInk = UiBuilder::Hex(UiBuilder::kInk);
const Color kDim{0.16f, 0.14f, 0.2f, 0.55f};

constexpr float kCardWidth = 900.0f;
constexpr float kCardHeight = 1030.0f;
// Distance from the card's top to the centre of the first pill. With a step of 150 the fifth pill
// is centred at 280 + 4 * 150 = 880 and ends at 944, inside the card's 1030.
constexpr float kFirstPillDrop = 280.0f;
constexpr float kPillHeight = 128.0f;
constexpr float kSidePadding = 70.0f;
// Row height plus the column's spacing gives kRowStep again, so a change to kButtonSpacing alters
// the rects but not the distance between pills.
constexpr float kRowHeight = SettingsPanelBuilder::kRowStep - SettingPanelUI::kButtonSpacing;
constexpr float kBadgeSize = 92.0f;

Image* Art(RectTransform* rt, const Ui& ui, const std::string& art, Color color = Color::white(),
           float border = 0) {
    return UiPlacement::AddArt(rt, ui.scale, art, color, border);
}

// Stays silent when there is no AudioController, so the panels also work in a scene without one.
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
    // The column controls its children's heights, so a row gets its size from this element and not
    // from its own rect. Minimum and preferred are equal to keep the row from shrinking when space
    // is short.
    element->setMinHeight(kRowHeight);
    element->setPreferredHeight(kRowHeight);
    RectTransform* pill = Place("Pill", row, {0.5f, 0.5f}, {0, 0}, {0, kPillHeight});
    // Stretched between the row's left and right edges, the pill takes its width from the row, and
    // a size delta of 0 adds nothing to it. Inside the side padding that is 900 - 2 * 70 = 760.
    // Only the height stays fixed.
    pill->setAnchors({0, 0.5f}, {1, 0.5f});
    pill->setSizeDelta({0, kPillHeight});
    Image* face = Art(pill, ui, "button_plain", Color::white(), 56);
    // The face has to catch touches because SwitchRow and LinkRow put their Toggle or Button on
    // this same object, which makes the whole pill tappable.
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
    // The knob starts with the switched-on art whatever the setting is; Build later gives the
    // panel both pictures to choose from.
    Image* knob = Art(Place("Switch", pill, {1, 0.5f}, {-30, 3}, {150, 75}), ui, "switch_on");
    auto* toggle = pill->gameObject()->AddComponent<Toggle>();
    toggle->setTargetGraphic(knob);
    Ref<SettingPanelUI> owner = panel;
    // The new value is dropped, since the handler takes no argument. Each change of the toggle
    // that notifies its listeners therefore plays the sound and calls the handler, even if code
    // rather than a tap caused it.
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
    // Row has already put the face image on the pill, so it is fetched here and not added again.
    // The Button tints or swaps that image when pressed.
    button->setTargetGraphic(pill->gameObject()->GetComponent<Image>());
    button->onClick.Add(Delegate<>(button, PlayButtonSound));
    button->onClick.Add(panel, handler);
}

// The title in both languages; TitleSetting shows the one of the system language.
void BuildTitle(const Ui& ui, RectTransform* card) {
    RectTransform* title = Place("Title", card, {0.5f, 1}, {0, -60}, {600, 110});
    // Both titles fill the same rect and would overlap, so ShowFor must run after en_pro and
    // cn_pro are set.
    RectTransform* english = UiBuilder::MakeFill("Title_EN", title);
    UiBuilder::AddLabel(english, "Settings", 64, kInk, TextAnchor::MiddleCenter);
    RectTransform* chinese = UiBuilder::MakeFill("Title_CN", title);
    UiBuilder::AddLabel(chinese, "设置", 64, kInk, TextAnchor::MiddleCenter);
    auto* setting = title->gameObject()->AddComponent<TitleSetting>();
    setting->en_pro = english->gameObject();
    setting->cn_pro = chinese->gameObject();
    setting->ShowFor(ui.chinese ? "ChineseSimplified" : "English");
    // The rule is as wide as the pills below it: 900 - 2 * 70 = 760.
    Art(Place("Rule", card, {0.5f, 1}, {0, -178}, {kCardWidth - 2 * kSidePadding, 4}), ui, "color_swatch",
        UiBuilder::Hex("#efe6ea"));
}

// A card in the middle of a dim that takes every touch, as the settings panel has it.
RectTransform* Card(const Ui& ui, RectTransform* root, Vector2 size) {
    auto* dim = UiBuilder::MakeFill("Dim", root)->gameObject()->AddComponent<Image>();
    dim->setColor(kDim);
    RectTransform* card = Place("Card", root, {0.5f, 0.5f}, {0, 0}, size);
    // The card catches touches as well, so a tap on its empty area ends there.
    Art(card, ui, "popup_panel", Color::white(), 44)->setRaycastTarget(true);
    return card;
}

// Adds the sound only. The caller has to attach its panel's close handler to the returned button,
// or a tap would click without closing anything.
Button* CornerClose(RectTransform* card) {
    Button* close = UiBuilder::MakeIconButton("CloseButton", card, "icon_close", {0, 0}, 96, "",
                                              UiBuilder::Hex("#f4eef1"));
    auto* closeRect = static_cast<RectTransform*>(close->transform());
    // The button is made around the card's centre, then anchored to the top right corner, so the
    // offset that follows counts left and down from that corner and holds for cards of different
    // heights.
    closeRect->setAnchors({1, 1}, {1, 1});
    closeRect->setAnchoredPosition({-78, -86});
    close->onClick.Add(Delegate<>(close, PlayButtonSound));
    return close;
}

// A pill button in the primary art with a white label, `fromBottom` above the card's foot.
Button* SubmitButton(const Ui& ui, RectTransform* card, float fromBottom) {
    Button* submit =
        UiBuilder::MakeButton("SubmitButton", card, ui.Say("Submit", "提交"), {0, 0}, {520, 140});
    auto* rect = static_cast<RectTransform*>(submit->transform());
    rect->setAnchors({0.5f, 0}, {0.5f, 0});
    rect->setAnchoredPosition({0, fromBottom});
    submit->onClick.Add(Delegate<>(submit, PlayButtonSound));
    return submit;
}

// The text box: a soft field the input fills, the placeholder and the typed text wrapping
// inside it from the top-left.
InputField* TextBox(RectTransform* card, ContactPanelUI& panel) {
    constexpr float kBoxWidth = 760.0f;
    constexpr float kBoxHeight = 470.0f;
    constexpr float kTextInset = 34.0f;
    RectTransform* box = Place("TextBox", card, {0.5f, 1}, {0, -215}, {kBoxWidth, kBoxHeight});
    UiBuilder::AddRoundedRect(box, 36, UiBuilder::Hex("#f6efe9"));
    // A fully clear image over the whole box gives the input field a surface to receive touches,
    // as the field is added to this object.
    Image* hit = UiBuilder::AddArt(UiBuilder::MakeFill("Hit", box), "", Color::clear(), 0, true);
    // Placeholder and typed text share one recipe so that they line up exactly. The inset leaves
    // 760 - 2 * 34 = 692 by 402 units for text, and lines beyond that height are cut off, not
    // drawn over the counter.
    auto wrapping = [&](const char* name, Color color) {
        Text* text = UiBuilder::AddLabel(
            UiBuilder::MakeInset(name, box, kTextInset, kTextInset, kTextInset, kTextInset), "", 44, color,
            TextAnchor::UpperLeft);
        text->setHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
        text->setVerticalOverflow(Text::VerticalWrapMode::Truncate);
        text->setLineSpacing(1.15f);
        return text;
    };
    Text* placeholder = wrapping("Placeholder", UiBuilder::Hex("#b7aebd"));
    Text* typed = wrapping("Text", kInk);
    auto* field = hit->gameObject()->AddComponent<InputField>();
    field->setTargetGraphic(hit);
    field->setTextComponent(typed);
    field->setPlaceholder(placeholder);
    panel.placeText = placeholder;
    panel.field = field;
    // The counter hangs 50 below the box: 215 + 470 + 50 = 735 down from the card's top. Changing
    // the box height moves it along.
    panel.limit_text =
        UiBuilder::AddLabel(Place("Counter", card, {0.5f, 1}, {0, -215 - kBoxHeight - 50}, {kBoxWidth, 60}),
                            "0/200", 38, UiBuilder::Hex("#8a8590"), TextAnchor::MiddleRight);
    return field;
}

// The star row: the empty rating's slot at the slider's start (never drawn) and five
// stars; the slider covers the row, its handle area spans slot to last star.
void StarRow(const Ui& ui, RectTransform* card, EncourageUI& panel) {
    // The slider's top value counts the slot too, so a value is the number of stars plus one: no
    // stars is 1, three stars is 4, all five is 6.
    constexpr int kStars = EncourageUI::kStoreValue - 1;
    constexpr float kStarSize = 118.0f;
    constexpr float kStarStep = 136.0f;
    constexpr float kRowY = -560.0f;
    // The visible stars centred on the card: the row is moved left by half a step for the slot.
    RectTransform* row =
        Place("Stars", card, {0.5f, 1}, {-kStarStep / 2.0f, kRowY}, {kStarStep * (kStars + 1), 170});
    // Clear but touchable, this image lets a tap between or on the stars reach the slider, while
    // the star images themselves ignore touches.
    UiBuilder::AddArt(row, "", Color::clear(), 0, true);
    auto* slider = row->gameObject()->AddComponent<Slider>();
    slider->setTransition(Selectable::Transition::None);
    slider->setMinValue(1.0f);
    slider->setMaxValue(static_cast<float>(EncourageUI::kStoreValue));
    slider->setWholeNumbers(true);
    // The handle's area runs from the slot's centre (value 1) to the last star's (value 6).
    RectTransform* area = Place("SlideArea", row, {0.5f, 0.5f}, {0, 0}, {kStarStep * kStars, 170});
    // The handle has no image and stays invisible. The slider needs it because its parent area
    // sets the span over which a touch is turned into a value.
    slider->setHandleRect(Place("Handle", area, {0, 0.5f}, {0, 0}, {1, 1}));
    panel.hightLight = ui.Art("star_full");
    panel.darkLight = ui.Art("star_empty");
    // Centres run from -340 to 340 in steps of 136 within the row. The row itself sits 68 to the
    // left, so the five visible stars land at -272, -136, 0, 136 and 272 on the card.
    float slotX = -kStarStep * kStars / 2.0f;
    for (int i = 0; i <= kStars; ++i) {
        RectTransform* star = Place(i == 0 ? "Slot" : "Star" + std::to_string(i), row, {0.5f, 0.5f},
                                    {slotX + kStarStep * static_cast<float>(i), 0}, {kStarSize, kStarSize});
        auto* image = star->gameObject()->AddComponent<Image>();
        image->setSprite(panel.darkLight);
        image->setRaycastTarget(false);
        // The slot is made clear but still goes into starsImage, which keeps index i matched to
        // slider value i + 1. Leaving it out would shift the stars by one.
        image->setColor(i == 0 ? Color::clear() : Color::white());
        panel.starsImage.push_back(image);
    }
    // Starts on the slot, meaning no rating yet. It is set silently because the panel receives its
    // starSlider only at the end of this function.
    slider->SetValueWithoutNotify(1.0f);
    Ref<EncourageUI> owner = &panel;
    slider->onValueChanged.Add(Delegate<float>(slider, [owner](float) {
        if (owner) {
            owner->StarsState();
        }
    }));
    panel.starSlider = slider;
}

// A panel's group as it is built: hidden, taking no touches, until the panel shows it.
CanvasGroup* AddHiddenGroup(GameObject& panel) {
    auto* group = panel.AddComponent<CanvasGroup>();
    // Alpha 0 alone would hide the panel but leave its full-screen dim catching touches meant for
    // the screens below, so the two flags after it must be off as well.
    group->setAlpha(0.0f);
    group->setInteractable(false);
    group->setBlocksRaycasts(false);
    return group;
}

} // namespace

// Creates a new canvas and panel on every call; nothing here looks for an earlier one. The caller
// gets the group beside the panel because showing the panel means changing that group.
SettingsPanelBuilder::Built SettingsPanelBuilder::Build(int sortingOrder) {
    Canvas* canvas = UiBuilder::MakeCanvas("SettingPanel", sortingOrder);
    Ui ui(canvas->scaleFactor());
    GameObject* go = canvas->gameObject();
    RectTransform* root = Rt(go);
    CanvasGroup* group = AddHiddenGroup(*go);
    auto* panel = go->AddComponent<SettingPanelUI>();
    panel->menuPanels = &SceneLinks::Shared();

    auto* dim = UiBuilder::MakeFill("Dim", root)->gameObject()->AddComponent<Image>();
    dim->setColor(kDim);
    RectTransform* card = Place("Card", root, {0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight});
    Art(card, ui, "popup_panel", Color::white(), 44)->setRaycastTarget(true);
    BuildTitle(ui, card);

    Button* close = CornerClose(card);
    close->onClick.Add(panel, &SettingPanelUI::OnClickClose);

    RectTransform* column = Rt(GameObject::CreateWith<RectTransform>("Buttons", card));
    column->setAnchors({0, 0}, {1, 1});
    column->setOffsetMin({0, 0});
    // The column's top is raised by half a row above the first pill's centre line, so the first
    // row, whose pill sits in its middle, is centred exactly 280 below the card's top.
    column->setOffsetMax({0, -(kFirstPillDrop - kRowHeight / 2)});
    auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->setPadding(RectOffset{kSidePadding, kSidePadding, 0, 0});
    layout->setChildControlWidth(true);
    layout->setChildControlHeight(true);
    layout->setChildForceExpandWidth(true);
    // Without this the column would share its spare height among the rows, and their spacing would
    // no longer follow kRowStep.
    layout->setChildForceExpandHeight(false);
    // The column's spacing is not set here. The panel needs the layout group to set it, and until
    // then the rows do not stand at their final step.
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
    panel->hightImage = ui.Art("switch_on");
    panel->darkImage = ui.Art("switch_off");
    return Built{panel, group};
}

// Both language textures are made up front and the banner image is left without one, so it has no
// title art until the panel picks between them.
UITitlePanel* SettingsPanelBuilder::BuildTitlePanel(Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* rt = UiBuilder::MakeRect("TitlePanel", parent, position, size);
    auto* banner = rt->gameObject()->AddComponent<RawImage>();
    banner->setRaycastTarget(false);
    auto* title = rt->gameObject()->AddComponent<UITitlePanel>();
    title->_bannerImage = banner;
    // This banner has no canvas of its own, so the art scale comes from the parent, which must
    // already be in its place under a canvas.
    float scale = UiBuilder::ArtScaleOf(parent);
    constexpr int kLetterSize = 64;
    title->banner_EN = UiBuilder::MakeLetteredArt("banner_title", scale, "Colour by Number", kLetterSize,
                                                  kInk, {0.5f, 0.52f});
    title->banner_CN =
        UiBuilder::MakeLetteredArt("banner_title", scale, "数字填色", kLetterSize, kInk, {0.5f, 0.52f});
    return title;
}

GameObject* SettingsPanelBuilder::BuildContactPanel(Transform* parent) {
    RectTransform* root = UiBuilder::MakeInset("ContactPanel", parent, 0, 0, 0, 0);
    GameObject* go = root->gameObject();
    // Switched off before any child or panel component is added, so a half-built panel is never on
    // show.
    go->SetActive(false);
    Ui ui(UiBuilder::ArtScaleOf(parent));
    auto* panel = go->AddComponent<ContactPanelUI>();
    panel->menuPanels = &SceneLinks::Shared();
    RectTransform* card = Card(ui, root, {kCardWidth, 1060});
    panel->titleText = UiBuilder::AddLabel(Place("Title", card, {0.5f, 1}, {0, -60}, {620, 110}), "", 58,
                                           kInk, TextAnchor::MiddleCenter);
    CornerClose(card)->onClick.Add(panel, &ContactPanelUI::OnClickClose);
    InputField* field = TextBox(card, *panel);
    Button* submit = SubmitButton(ui, card, 150);
    submit->onClick.Add(panel, &ContactPanelUI::OnClickOver);
    panel->over_Button = submit;
    Ref<ContactPanelUI> owner = panel;
    // The listener passes no text on; OnChangeLimit is called without arguments after each edit.
    field->onValueChanged.Add(Delegate<const std::string&>(field, [owner](const std::string&) {
        if (owner) {
            owner->OnChangeLimit();
        }
    }));
    // Runs last because it needs the finished panel: the title and the placeholder were built with
    // empty text, and the field, counter and submit button are wired by now.
    panel->InitPanel(PanelType::contactUs);
    return go;
}

EncourageUI* SettingsPanelBuilder::BuildEncouragePanel(int sortingOrder) {
    Canvas* canvas = UiBuilder::MakeCanvas("EncourageCanvas", sortingOrder);
    Ui ui(canvas->scaleFactor());
    GameObject* go = canvas->gameObject();
    RectTransform* root = Rt(go);
    CanvasGroup* group = AddHiddenGroup(*go);
    auto* panel = go->AddComponent<EncourageUI>();
    panel->menuPanels = &SceneLinks::Shared();
    panel->encourageCanvas = group;

    RectTransform* card = Card(ui, root, {kCardWidth, 1120});
    // The positive offset lifts the banner 40 above the card's top edge, while the other parts
    // hang below that edge with negative ones.
    RectTransform* banner = Place("Banner", card, {0.5f, 1}, {0, 40}, {860, 250});
    auto* bannerImage = banner->gameObject()->AddComponent<Image>();
    bannerImage->setRaycastTarget(false);
    // Draws the text into the banner art and wraps the result as a sprite at the canvas scale. If
    // the art cannot be made, the sprite is null.
    auto lettered = [&](const char* text) {
        std::shared_ptr<Texture2D> art =
            UiBuilder::MakeLetteredArt("banner_finished", ui.scale, text, 72, Color::white(), {0.5f, 0.47f});
        return art ? Sprite::Create(art, {}, ui.scale) : nullptr;
    };
    panel->en_banner = lettered("Enjoying Fennick?");
    panel->cn_banner = lettered("喜欢芬尼克涂色吗？");
    // The panel keeps both sprites, but the one for the current language is already on show, so
    // this banner does not wait for a later call.
    bannerImage->setSprite(ui.chinese ? panel->cn_banner : panel->en_banner);
    panel->_bannerImage = bannerImage;

    auto* body =
        UiBuilder::AddLabel(Place("Body", card, {0.5f, 1}, {0, -300}, {740, 170}),
                            ui.Say("You have finished three pictures! How do you like colouring with us?",
                                   "你已经完成三幅作品啦！给我们打个分吧？"),
                            46, kInk, TextAnchor::UpperCenter);
    body->setHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
    body->setLineSpacing(1.15f);
    StarRow(ui, card, *panel);
    // The colour's alpha is 0, so the hint has its text and place from the start but cannot be
    // seen until its colour is changed.
    panel->_hintText = UiBuilder::AddLabel(
        Place("Hint", card, {0.5f, 1}, {0, -680}, {740, 70}), ui.Say("Tap a star to rate", "点亮星星来打分"),
        42, Color{1.0f, 156.0f / 255.0f, 0.0f, 0.0f}, TextAnchor::MiddleCenter);

    Button* submit = SubmitButton(ui, card, 220);
    submit->onClick.Add(panel, &EncourageUI::OnEncourageButton);
    // Despite its name the field holds the button's Image, not the Button, so it gives the panel
    // the look of the button and not its clicks.
    panel->_encourageBtn = submit->GetComponent<Image>();
    Button* later = UiBuilder::MakeButton("LaterButton", card, ui.Say("Maybe later", "以后再说"), {0, 0},
                                          {520, 110}, "button_plain", UiBuilder::Hex("#8a8590"));
    // Anchored to the card's foot like the submit button, 220 - 90 = 130 lower, so the two keep
    // their distance if the card's height changes.
    auto* laterRect = static_cast<RectTransform*>(later->transform());
    laterRect->setAnchors({0.5f, 0}, {0.5f, 0});
    laterRect->setAnchoredPosition({0, 90});
    later->onClick.Add(Delegate<>(later, PlayButtonSound));
    later->onClick.Add(panel, &EncourageUI::OnCannelButton);
    return panel;
}
