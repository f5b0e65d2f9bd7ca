// Walks the XML tree of one SVG document and builds the vector scene: containers (svg, g,
// a, switch, use with symbols), the basic shapes and paths, styles, transforms, the id and
// opacity dictionaries, and the limits that keep hostile documents bounded.
#pragma once

#include "platform/svg/CssStyleSheet.h"
#include "platform/svg/PathBuilder.h"
#include "platform/svg/SvgDiagnostics.h"
#include "platform/svg/SvgSceneInfo.h"
#include "platform/svg/SvgStyleResolver.h"

#include <pugixml.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SvgImportSettings {
    float dpi = 0.0f;
    float pixelsPerUnit = 100.0f;
    int windowWidth = 100;
    int windowHeight = 100;
};

class SvgDocumentBuilder {
  public:
    static constexpr int kMaxDepth = 256;
    static constexpr size_t kMaxShapes = 1'000'000;
    static constexpr size_t kMaxPoints = 1'000'000;
    // Elements visited, copies made by <use> included.
    static constexpr size_t kMaxElements = 1'000'000;

    SvgDocumentBuilder(pugi::xml_node root, const SvgImportSettings& settings);
    std::optional<SvgSceneInfo> Build();

  private:
    struct Context {
        SvgStyle style;
        SvgViewport viewport;
        Matrix2D world;
        int depth = 0;
    };

    bool CollectDocument();
    void BuildRoot();
    void BuildChildren(pugi::xml_node parent, const Context& context, SceneNode& node);
    void BuildElement(pugi::xml_node element, const Context& parent, SceneNode& parentNode);
    // Builds a container or shape element whose style is already known.
    void BuildContent(pugi::xml_node element, std::string_view name, const Context& context, SceneNode& node);
    void BuildUse(pugi::xml_node use, const Context& context, SceneNode& node);
    void BuildSwitch(pugi::xml_node element, const Context& context, SceneNode& node);
    // A nested svg, or a symbol instantiated by use (which may set the size).
    void BuildViewportElement(pugi::xml_node element, pugi::xml_node sizeSource, Context context,
                              SceneNode& node);
    bool BuildShapeOutline(pugi::xml_node element, std::string_view name, const SvgViewport& viewport,
                           PathBuilder& builder);
    bool BuildPath(pugi::xml_node element, PathBuilder& builder);
    bool BuildPoints(pugi::xml_node element, bool close, PathBuilder& builder);
    void AddShape(std::vector<PathContour> contours, bool fillable, const SvgStyle& style, SceneNode& node);

    std::shared_ptr<SceneNode> NewNode(pugi::xml_node element, const SvgStyle& style);
    Matrix2D ElementTransform(pugi::xml_node element);
    // The transform that maps a viewBox into a viewport (identity when the element has none).
    Matrix2D ViewBoxTransform(pugi::xml_node element, double width, double height, SvgViewport& inner);
    double Length(pugi::xml_node element, const char* attribute, double percentBase, double fallback);
    bool EnterDepth(int depth);
    void WarnSkipped(std::string_view name);

    pugi::xml_node root_;
    SvgImportSettings settings_;
    SvgDiagnostics diagnostics_;
    CssStyleSheet sheet_;
    std::unordered_map<std::string, pugi::xml_node> ids_;
    SvgStyleResolver resolver_;
    SvgSceneInfo info_;
    std::vector<pugi::xml_node> useStack_;
    size_t elements_ = 0;
    size_t shapes_ = 0;
    size_t points_ = 0;
};
