// A UTF-8 label in the object's rect, drawn with SDL_ttf in the game's CJK font: size in
// layout units, colour, one of nine alignments, wrapping at the rect's width or
// overflowing it, lines that do not fit dropped or drawn past the rect. Line breaks are
// decided at the layout size, so a text wraps the same on every screen; glyphs are drawn
// at the screen's pixel size so they stay sharp. Reports its preferred size to layout.
// Leaves out rich text, bold/italic styles and best-fit sizing.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <vector>

class Font;

class Text : public Graphic, public ILayoutElement {
  public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void setVerticalOverflow(VerticalWrapMode mode);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);
    // A font file; empty uses the game's font (FontLocator).
    const std::string& fontPath() const { return fontPath_; }
    void setFontPath(std::string path);

    // The unwrapped width, and the height of the text wrapped at the rect's width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Distance between two baselines in layout units.
    float lineHeight() const;
    // The lines as drawn at the current rect width.
    std::vector<std::string> lines() const;

    void Draw(RenderContext& context, float alpha) override;

    const char* TypeName() const override { return "Text"; }

  private:
    struct LineTextures {
        int pixelSize = 0;
        std::vector<std::string> lines;
        std::vector<std::unique_ptr<Texture2D>> textures;
    };

    std::shared_ptr<Font> FontAt(int pixelSize) const;
    // Lines wrapped at a width in layout units (cached for the last width asked).
    const std::vector<std::string>& LinesFor(float width) const;
    float WrapWidth() const;
    LineTextures& TexturesFor(int pixelSize, const std::vector<std::string>& lines);
    void Invalidate();

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    std::string fontPath_;

    mutable bool linesValid_ = false;
    mutable float linesWidth_ = 0.0f;
    mutable std::vector<std::string> lines_;
    // The last two pixel sizes drawn (the screen, and a supersampled screenshot).
    std::vector<LineTextures> textures_;
};
