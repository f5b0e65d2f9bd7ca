// Base of everything a canvas draws (Image, RawImage, Text): a colour, whether the UI
// raycast sees it, and a transition tint that controls fade in without touching the
// colour the scene set. Graphics draw back to front in hierarchy order; the alpha of the
// canvas groups above multiplies in. Leaves out materials and per-graphic sorting.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/ui/UIBehaviour.h"

class Canvas;
class RenderContext;
class Texture2D;
class VertexHelper;

class Graphic : public UIBehaviour {
  public:
    Color color() const { return color_; }
    void setColor(Color color);
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }
    // Multiplies the colour when drawing; Selectable's colour transitions set it.
    Color tint() const { return tint_; }
    void setTint(Color tint);

    // Whether a screen point hits the graphic (by default: inside its rect).
    virtual bool Raycast(Vector2 screenPoint) const;
    // Draws with the canvas groups' alpha multiplied in.
    virtual void Draw(RenderContext& context, float alpha) = 0;

    // The root canvas this graphic belongs to, or null.
    Canvas* canvas() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // colour x tint x alpha.
    Color DrawColor(float alpha) const;
    // Sends local-space triangles to the screen through the object's transform.
    void DrawMesh(RenderContext& context, const VertexHelper& mesh, const Texture2D* texture) const;
    // One textured quad; an unrotated one goes through the renderer's texture copy, which
    // samples more cleanly than triangles.
    void DrawTextureQuad(RenderContext& context, const Texture2D& texture, const Rect& local, const Rect& uv,
                         Color color) const;
    // A local rect on the screen, when the transform neither rotates nor mirrors it.
    bool ScreenRectOf(const Rect& local, Rect& screen) const;
    // SetNativeSize of an image: the rect `size` big, its anchors made one point.
    void SizeRectTo(Vector2 size);
    // A local rect in one colour: an image without its art.
    void FillPlain(RenderContext& context, const Rect& local, Color color) const;

  private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};
