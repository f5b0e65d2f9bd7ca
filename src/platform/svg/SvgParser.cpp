/*
 * Checks the import settings, parses the XML and hands the root element to an SvgDocumentBuilder,
 * whose result it returns unchanged. Failures before the build log an error and give nullopt.
 */
#include "platform/svg/SvgParser.h"

#include "platform/core/Debug.h"
#include "platform/svg/SvgDocumentBuilder.h"

#include <pugixml.hpp>

#include <cmath>
#include <string>

std::optional<SvgSceneInfo> SvgParser::ImportSVG(std::string_view text, float dpi, float pixelsPerUnit,
                                                 int windowWidth, int windowHeight, bool clipViewport) {
    // The negated comparison also rejects NaN, for which pixelsPerUnit <= 0 would be false. A dpi
    // of zero or below passes, because SvgLength replaces it with 96.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit) || windowWidth <= 0 || windowHeight <= 0 ||
        !std::isfinite(dpi)) {
        Debug::LogError("SVG import failed: pixels per unit and window size must be positive");
        return std::nullopt;
    }
    pugi::xml_document document;
    pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        Debug::LogError("SVG import failed: not well-formed XML (" + std::string(parsed.description()) +
                        " at offset " + std::to_string(parsed.offset) + ")");
        return std::nullopt;
    }
    if (clipViewport) {
        Debug::LogWarning("SVG viewport clipping is not supported; the picture is drawn unclipped");
    }
    SvgImportSettings settings{dpi, pixelsPerUnit, windowWidth, windowHeight};
    // The builder works on node handles into document, so Build has to finish while this local
    // still exists.
    return SvgDocumentBuilder(document.document_element(), settings).Build();
}
