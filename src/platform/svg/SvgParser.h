// Entry point of SVG import: parses SVG text (XML through pugixml) into a vector scene,
// the id-to-node dictionary and the node opacities. Text, images, clip paths, masks,
// filters and markers are not drawn; gradients are drawn in their first stop's colour.
#pragma once

#include "platform/svg/SvgSceneInfo.h"

#include <optional>
#include <string_view>

class SvgParser {
  public:
    // dpi 0 means 96; pixelsPerUnit divides document pixels into scene units; the window
    // size is what percentages of the outermost svg refer to. The scene keeps SVG's
    // y-down axis. Returns nullopt after writing one error line.
    static std::optional<SvgSceneInfo> ImportSVG(std::string_view text, float dpi, float pixelsPerUnit,
                                                 int windowWidth, int windowHeight, bool clipViewport);
};
