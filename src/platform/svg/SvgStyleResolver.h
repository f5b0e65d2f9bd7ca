// Computes the style of an SVG element from its parent's style, its presentation
// attributes, the document's style sheets and its style attribute, in that order of
// precedence. Gradient paints become the colour of their first stop.
#pragma once

#include "platform/svg/CssStyleSheet.h"
#include "platform/svg/SvgDiagnostics.h"
#include "platform/svg/SvgStyle.h"

#include <pugixml.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// The size percentages refer to, in document pixels.
struct SvgViewport {
    double width = 100.0;
    double height = 100.0;
    double Diagonal() const { return std::sqrt((width * width + height * height) / 2.0); }
};

class SvgStyleResolver {
  public:
    SvgStyleResolver(const CssStyleSheet& sheet, const std::unordered_map<std::string, pugi::xml_node>& ids,
                     float dpi, SvgDiagnostics& diagnostics);

    SvgStyle Resolve(pugi::xml_node element, const SvgStyle& parent, const SvgViewport& viewport);
    // The element's declarations, lowest precedence first.
    std::vector<CssDeclaration> Declarations(pugi::xml_node element) const;

  private:
    void Apply(SvgStyle& style, const SvgStyle& parent, const CssDeclaration& d, const SvgViewport& viewport);
    void ApplyStrokeProperty(SvgStyle& style, const CssDeclaration& d, const SvgViewport& viewport);
    std::optional<SvgPaint> ParsePaint(std::string_view value);
    std::optional<SvgPaint> ReferencedPaint(std::string_view value);
    std::optional<Color> FirstStopColor(pugi::xml_node gradient);
    std::optional<float> ParseOpacity(std::string_view value);
    std::optional<float> ParseLength(std::string_view value, double percentBase);
    bool ParseDashes(std::string_view value, double percentBase, std::vector<float>& dashes);
    void WarnBadValue(const CssDeclaration& d);

    const CssStyleSheet& sheet_;
    const std::unordered_map<std::string, pugi::xml_node>& ids_;
    float dpi_;
    SvgDiagnostics& diagnostics_;
};
