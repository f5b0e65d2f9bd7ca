// Builds user-interface objects for the scene builders, the way a scene editor would:
// canvases with the 1080 x 1920 scaler, rects, images with the game's SVG art, texts and
// buttons. Sizes and positions are in the layout's reference pixels.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/TextAnchor.h"

#include <memory>
#include <string>

class Button;
class Canvas;
class Image;
class RectTransform;
class Sprite;
class Text;
class Texture2D;
class Transform;

class UiBuilder {
  public:
    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
    static void MakeEventSystem();
    // A rect of `size` centred at `position` on its parent's centre.
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 position = {},
                                   Vector2 size = {100, 100});
    // A rect that fills its parent.
    static RectTransform* MakeFill(const std::string& name, Transform* parent);
    static Image* MakeImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                            Color color = Color::white());
    // An image showing ui/<art>.svg; nine-sliced when `border` (the same on every side, in
    // the art document's units) is given.
    static Image* MakeArt(const std::string& name, Transform* parent, const std::string& art,
                          Vector2 position, Vector2 size, float border = 0.0f);
    static Text* MakeText(const std::string& name, Transform* parent, const std::string& content,
                          int fontSize, Color color, TextAnchor alignment = TextAnchor::MiddleCenter);
    // A pill button in the art `art` with a centred label.
    static Button* MakeButton(const std::string& name, Transform* parent, const std::string& label,
                              Vector2 position, Vector2 size, const std::string& art = "button_primary",
                              Color labelColor = Color::white());

    // A round button: `icon` on a disc of `disc` colour over a soft shadow, with an
    // optional label under it.
    static Button* MakeIconButton(const std::string& name, Transform* parent, const std::string& icon,
                                  Vector2 position, float size, const std::string& label = "",
                                  Color disc = Color::white());
    // ui/<art>.svg drawn `scale` times its size with `text` lettered over it, centred at
    // `textCentre` (fractions of the art, from its top-left), as one new texture: a banner
    // or title in one language. The text shrinks to fit 86 % of the art's width. Null (with
    // an error line) when the art or the font is missing.
    static std::shared_ptr<Texture2D> MakeLetteredArt(const std::string& art, float scale,
                                                      const std::string& text, int fontSize, Color color,
                                                      Vector2 textCentre = {0.5f, 0.5f});
    // The scale art is drawn at under `parent`: its canvas's scale factor.
    static float ArtScaleOf(Transform* parent);

    // A canvas whose scaler matches the width of another reference resolution.
    static Canvas* MakeCanvas(const std::string& name, int sortingOrder, Vector2 referenceResolution);
    // A rect filling its parent inside the insets.
    static RectTransform* MakeInset(const std::string& name, Transform* parent, float left, float bottom,
                                    float right, float top);
    // A band across the parent's width, `height` tall, `offset` in from its top or bottom edge.
    static RectTransform* MakeTopBand(const std::string& name, Transform* parent, float offset, float height);
    static RectTransform* MakeBottomBand(const std::string& name, Transform* parent, float offset,
                                         float height);
    // Paints the rect with ui/<art>.svg (a plain colour when art is empty), tinted by color
    // and nine-sliced when `border` is given. Decoration does not take the UI raycast
    // unless `raycast`.
    static Image* AddArt(RectTransform* rect, const std::string& art, Color color = Color::white(),
                         float border = 0.0f, bool raycast = false);
    // A rect with round corners of `radius` in one colour, behind the rect's later children:
    // two overlapping bars and four discs, so it keeps its corners at any size and draws
    // without seams between parts.
    static void AddRoundedRect(RectTransform* rect, float radius, Color color);
    // ui/<art>.svg as a sprite drawn at the scale of the canvas above `under`.
    static std::shared_ptr<Sprite> LoadArt(const std::string& art, Transform* under);
    // A one-line label in the rect that does not take the UI raycast.
    static Text* AddLabel(RectTransform* rect, const std::string& content, int fontSize, Color color,
                          TextAnchor alignment = TextAnchor::MiddleCenter);

    static Color Hex(const char* html);
    static constexpr const char* kInk = "#4a4453";
    static constexpr const char* kPaper = "#fdf3ea";
};
