/*
 * Turns a parsed SVG tree into scene nodes and shapes in two passes. Build first has
 * CollectDocument gather ids and style sheets, then BuildRoot starts a recursive walk where
 * BuildElement resolves a style, makes a node and hands both to the code for that element type. A
 * Context copied for each element carries style, world matrix, viewport and depth, while the
 * counters, the stack of open <use> targets and the diagnostics are shared by the whole walk.
 * Errors are recorded, not thrown, and Build then drops the partial scene.
 */
#include "platform/svg/SvgDocumentBuilder.h"

#include "platform/svg/PathParser.h"
#include "platform/svg/SvgLength.h"
#include "platform/svg/SvgNumberReader.h"
#include "platform/svg/TransformParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {
// Elements that hold definitions or metadata: never drawn where they stand, no warning.
constexpr std::array<std::string_view, 14> kSilent = {
    "defs",           "symbol", "style",    "title", "desc",   "metadata", "linearGradient",
    "radialGradient", "stop",   "clipPath", "mask",  "marker", "pattern",  "filter"};

// BuildShapeOutline takes a name it has no test for as a circle or an ellipse, so a name added
// here needs its own branch there.
constexpr std::array<std::string_view, 7> kShapes = {"path", "rect",     "circle", "ellipse",
                                                     "line", "polyline", "polygon"};

template <size_t N> bool Contains(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The element's name without an "svg:" prefix; empty for elements of other namespaces.
std::string_view LocalName(pugi::xml_node element) {
    // The prefix is compared as plain text: "svg:rect" becomes "rect", while "foo:rect" gives an
    // empty name that BuildElement skips without a warning.
    std::string_view name = element.name();
    size_t colon = name.find(':');
    if (colon == std::string_view::npos) {
        return name;
    }
    return name.substr(0, colon) == "svg" ? name.substr(colon + 1) : std::string_view();
}

std::string Describe(pugi::xml_node element) {
    std::string text = "<" + std::string(element.name());
    if (const char* id = element.attribute("id").value(); *id != '\0') {
        text += " id=\"" + std::string(id) + "\"";
    }
    return text + ">";
}

pugi::xml_attribute HrefAttribute(pugi::xml_node element) {
    for (pugi::xml_attribute a : element.attributes()) {
        std::string_view name = a.name();
        if (name == "href" || (name.size() > 5 && name.substr(name.size() - 5) == ":href")) {
            return a;
        }
    }
    return {};
}

bool HasAttribute(pugi::xml_node element, const char* name) {
    return !element.attribute(name).empty();
}

} // namespace

SvgDocumentBuilder::SvgDocumentBuilder(pugi::xml_node root, const SvgImportSettings& settings)
    : root_(root), settings_(settings), resolver_(sheet_, ids_, settings.dpi, diagnostics_) {}

std::optional<SvgSceneInfo> SvgDocumentBuilder::Build() {
    if (LocalName(root_) != "svg") {
        diagnostics_.Fail("the root element is <" + std::string(root_.name()) + ">, not <svg>");
        return std::nullopt;
    }
    // Has to finish before drawing starts, since a <use> may name an id, and a style sheet may
    // stand, further down than the elements that need them.
    if (!CollectDocument()) {
        return std::nullopt;
    }
    BuildRoot();
    if (diagnostics_.Failed()) {
        return std::nullopt;
    }
    info_.scene.pixelsPerUnit = settings_.pixelsPerUnit;
    // nodeIDs and nodeOpacity point to nodes the scene owns, so they leave together. The move
    // makes Build a one-time call.
    return std::move(info_);
}

// One pass without recursion over the whole tree: the id dictionary, the style sheets,
// and the nesting check, so that the drawing walk never recurses deeper than the limit.
bool SvgDocumentBuilder::CollectDocument() {
    pugi::xml_node node = root_;
    int depth = 0;
    while (node) {
        if (node.type() == pugi::node_element) {
            if (depth > kMaxDepth) {
                diagnostics_.Fail("elements nested deeper than " + std::to_string(kMaxDepth) + " levels");
                return false;
            }
            if (const char* id = node.attribute("id").value(); *id != '\0') {
                ids_.emplace(id, node);
            }
            if (LocalName(node) == "style") {
                std::string text;
                for (pugi::xml_node part : node.children()) {
                    text += part.value();
                }
                sheet_.Parse(text);
            }
        }
        if (node.first_child() && node.type() == pugi::node_element) {
            node = node.first_child();
            ++depth;
            continue;
        }
        // Climbs to the nearest ancestor that has a next sibling. After a path at depth 2, the
        // last child of a g, it climbs to the g at depth 1 and then steps to the g's sibling. The
        // root's own siblings are not visited.
        while (node && node != root_ && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        node = node == root_ ? pugi::xml_node() : node.next_sibling();
    }
    if (sheet_.UnsupportedSelectorCount() > 0) {
        diagnostics_.WarnOnce("selectors",
                              "SVG style sheet has " + std::to_string(sheet_.UnsupportedSelectorCount()) +
                                  " rules with selectors other than type, class and id; skipped");
    }
    return true;
}

void SvgDocumentBuilder::BuildRoot() {
    SvgViewport window{static_cast<double>(settings_.windowWidth),
                       static_cast<double>(settings_.windowHeight)};
    Context context;
    context.viewport = window;
    context.style = resolver_.Resolve(root_, SvgStyle{}, window);
    SceneNode& root = *info_.scene.root;
    if (const char* id = root_.attribute("id").value(); *id != '\0') {
        info_.nodeIDs.emplace(id, &root);
    }
    if (context.style.opacity < 1.0f) {
        info_.nodeOpacity[&root] = context.style.opacity;
    }
    // Without width and height the document is as large as its viewBox, else the window.
    SvgViewport inner = window;
    // Called for its side effect: with a size of 0 by 0 it still writes the viewBox size to inner,
    // and the matrix is replaced below. For viewBox "0 0 200 100" without width and height, inner
    // and then the document become 200 by 100.
    Matrix2D viewBox = ViewBoxTransform(root_, 0.0, 0.0, inner);
    double width =
        Length(root_, "width", window.width, HasAttribute(root_, "viewBox") ? inner.width : window.width);
    double height =
        Length(root_, "height", window.height, HasAttribute(root_, "viewBox") ? inner.height : window.height);
    viewBox = ViewBoxTransform(root_, width, height, inner);
    if (!HasAttribute(root_, "viewBox")) {
        inner = {width, height};
    }
    float scale = 1.0f / settings_.pixelsPerUnit;
    // The right-hand matrix applies first: viewBox units become pixels, then pixels become scene
    // units. At 100 pixels per unit, 250 pixels become 2.5 units.
    root.transform = Matrix2D::Scale({scale, scale}) * viewBox;
    context.world = root.transform;
    context.viewport = inner;
    if (!context.style.displayNone) {
        BuildChildren(root_, context, root);
    }
}

void SvgDocumentBuilder::BuildChildren(pugi::xml_node parent, const Context& context, SceneNode& node) {
    for (pugi::xml_node child : parent.children()) {
        // A failure is only recorded by the code that meets it, so this test is what ends the
        // walk, at each level on the way out.
        if (diagnostics_.Failed()) {
            return;
        }
        if (child.type() == pugi::node_element) {
            BuildElement(child, context, node);
        }
    }
}

bool SvgDocumentBuilder::EnterDepth(int depth) {
    if (depth > kMaxDepth) {
        diagnostics_.Fail("elements nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return false;
    }
    // The count never goes down, so it limits the whole expanded document. CollectDocument cannot
    // bound that: with twenty chained groups that each <use> the next one twice, the last target
    // would be copied 2^20 times, about a million.
    if (++elements_ > kMaxElements) {
        diagnostics_.Fail("more than " + std::to_string(kMaxElements) + " elements (with <use> copies)");
        return false;
    }
    return true;
}

void SvgDocumentBuilder::WarnSkipped(std::string_view name) {
    diagnostics_.WarnOnce("element:" + std::string(name),
                          "SVG <" + std::string(name) + "> is not drawn; skipped");
}

void SvgDocumentBuilder::BuildElement(pugi::xml_node element, const Context& parent, SceneNode& parentNode) {
    std::string_view name = LocalName(element);
    // Comes before EnterDepth, so definitions do not use up the element limit. A symbol is passed
    // over here and drawn only through BuildUse.
    if (name.empty() || Contains(kSilent, name)) {
        return;
    }
    bool container = name == "g" || name == "a" || name == "svg" || name == "switch" || name == "use";
    if (!container && !Contains(kShapes, name)) {
        WarnSkipped(name);
        return;
    }
    Context context = parent;
    context.depth = parent.depth + 1;
    if (!EnterDepth(context.depth)) {
        return;
    }
    context.style = resolver_.Resolve(element, parent.style, parent.viewport);
    // display:none drops the whole subtree before a node exists, so neither the element nor its
    // children get an entry in nodeIDs here.
    if (context.style.displayNone || diagnostics_.Failed()) {
        return;
    }
    std::shared_ptr<SceneNode> node = NewNode(element, context.style);
    context.world = parent.world * node->transform;
    // Factors that are finite one by one can overflow together: thirteen nested scales of 1000
    // give 1e39, above the largest float of about 3.4e38.
    if (!context.world.IsFinite()) {
        diagnostics_.Fail("transform out of range at " + Describe(element));
        return;
    }
    BuildContent(element, name, context, *node);
    // Moves only the shared_ptr; the node keeps its address, so the pointers NewNode stored in
    // info_ stay valid.
    parentNode.children.push_back(std::move(node));
}

std::shared_ptr<SceneNode> SvgDocumentBuilder::NewNode(pugi::xml_node element, const SvgStyle& style) {
    auto node = std::make_shared<SceneNode>();
    node->transform = ElementTransform(element);
    // Copies made by <use> share the id of their original, which names the original only.
    if (const char* id = element.attribute("id").value(); *id != '\0' && useStack_.empty()) {
        // The first drawn element wins a duplicate id. One that is drawn only through <use>, such
        // as a shape inside <defs>, gets no entry.
        info_.nodeIDs.emplace(id, node.get());
    }
    if (style.opacity < 1.0f) {
        info_.nodeOpacity[node.get()] = style.opacity;
    }
    return node;
}

void SvgDocumentBuilder::BuildContent(pugi::xml_node element, std::string_view name, const Context& context,
                                      SceneNode& node) {
    if (name == "g" || name == "a") {
        BuildChildren(element, context, node);
    } else if (name == "svg") {
        BuildViewportElement(element, element, context, node);
    } else if (name == "switch") {
        BuildSwitch(element, context, node);
    } else if (name == "use") {
        BuildUse(element, context, node);
    } else {
        PathBuilder builder;
        if (BuildShapeOutline(element, name, context.viewport, builder)) {
            // A line encloses no area, so its fill is ignored.
            AddShape(builder.TakeContours(), name != "line", context.style, node);
        }
    }
}

void SvgDocumentBuilder::BuildSwitch(pugi::xml_node element, const Context& context, SceneNode& node) {
    // The first child meant for any renderer: children asking for extensions are passed over.
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element && !HasAttribute(child, "requiredExtensions")) {
            BuildElement(child, context, node);
            return;
        }
    }
}

void SvgDocumentBuilder::BuildUse(pugi::xml_node use, const Context& context, SceneNode& node) {
    std::string_view href = TrimSvgSpaces(HrefAttribute(use).value());
    // Only references within the document are followed: "#star" looks up "star", while
    // "other.svg#star", a lone "#" or a missing href ends in the warning below.
    auto it = href.size() > 1 && href.front() == '#' ? ids_.find(std::string(href.substr(1))) : ids_.end();
    if (it == ids_.end()) {
        diagnostics_.WarnOnce("use-missing", "SVG " + Describe(use) + " refers to a missing element \"" +
                                                 std::string(href) + "\"; skipped");
        return;
    }
    pugi::xml_node target = it->second;
    // The stack holds the targets being expanded. If group a holds a <use> of itself, that <use>
    // draws one copy, and the <use> inside the copy finds a on the stack and stops. Side-by-side
    // uses of one target pass, as each is popped when done.
    if (std::find(useStack_.begin(), useStack_.end(), target) != useStack_.end()) {
        diagnostics_.WarnOnce("use-cycle", "SVG " + Describe(use) + " refers to itself; skipped");
        return;
    }
    double x = Length(use, "x", context.viewport.width, 0.0);
    double y = Length(use, "y", context.viewport.height, 0.0);
    // Multiplied on the right, the shift happens before the element's own transform: with scale(2)
    // and x=10 the copy moves 20 units in the parent's space. inner.world gets the same shift so
    // that both agree.
    node.transform = node.transform * Matrix2D::Translate({static_cast<float>(x), static_cast<float>(y)});
    Context inner = context;
    inner.world = context.world * Matrix2D::Translate({static_cast<float>(x), static_cast<float>(y)});
    useStack_.push_back(target);
    std::string_view name = LocalName(target);
    if (name == "symbol" || name == "svg") {
        // A symbol is drawn like a nested svg whose size the use element may set.
        inner.depth = context.depth + 1;
        // BuildElement would skip a symbol as a definition, so this branch does the depth, style
        // and node steps itself.
        if (EnterDepth(inner.depth)) {
            inner.style = resolver_.Resolve(target, context.style, context.viewport);
            if (!inner.style.displayNone) {
                auto child = NewNode(target, inner.style);
                BuildViewportElement(target, use, inner, *child);
                node.children.push_back(std::move(child));
            }
        }
    } else {
        // Only the target's own name is tested there, so a shape inside <defs> is drawn although
        // <defs> itself is skipped.
        BuildElement(target, inner, node);
    }
    // Must be reached on each path after the push: a target left on the stack would make later
    // uses look like cycles and keep NewNode from recording ids.
    useStack_.pop_back();
}

// sizeSource is the <use> element when one draws this content, otherwise element itself. The
// context comes by value because its matrix and viewport are changed for the children only.
void SvgDocumentBuilder::BuildViewportElement(pugi::xml_node element, pugi::xml_node sizeSource,
                                              Context context, SceneNode& node) {
    auto size = [&](const char* attribute, double percentBase) {
        // A size on the <use> beats the element's own, which beats 100% of the viewport. In a
        // viewport 200 wide, a symbol without a width is 50 wide when its <use> says width="50",
        // and 200 otherwise.
        double fromElement = Length(element, attribute, percentBase, percentBase);
        return HasAttribute(sizeSource, attribute) ? Length(sizeSource, attribute, percentBase, fromElement)
                                                   : fromElement;
    };
    double width = size("width", context.viewport.width);
    double height = size("height", context.viewport.height);
    Matrix2D place;
    // A <use> brings its own x and y, which BuildUse has already applied.
    if (element == sizeSource) {
        double x = Length(element, "x", context.viewport.width, 0.0);
        double y = Length(element, "y", context.viewport.height, 0.0);
        place = Matrix2D::Translate({static_cast<float>(x), static_cast<float>(y)});
    }
    SvgViewport inner{width, height};
    Matrix2D local = place * ViewBoxTransform(element, width, height, inner);
    node.transform = node.transform * local;
    context.world = context.world * local;
    context.viewport = inner;
    if (!context.world.IsFinite()) {
        diagnostics_.Fail("transform out of range at " + Describe(element));
        return;
    }
    BuildChildren(element, context, node);
}

Matrix2D SvgDocumentBuilder::ElementTransform(pugi::xml_node element) {
    pugi::xml_attribute attribute = element.attribute("transform");
    if (attribute.empty()) {
        return {};
    }
    TransformParseResult result = TransformParser::Parse(attribute.value());
    if (result.status == NumberStatus::OutOfRange) {
        diagnostics_.Fail("number out of range in the transform of " + Describe(element));
    } else if (result.status != NumberStatus::Ok) {
        diagnostics_.WarnOnce("transform", "SVG transform \"" + std::string(attribute.value()) + "\" of " +
                                               Describe(element) + " not understood; ignored");
    }
    return result.matrix;
}

// Gives the matrix from viewBox units to a width by height area. inner is written only when the
// viewBox is readable and not empty, so the caller has to fill it beforehand.
Matrix2D SvgDocumentBuilder::ViewBoxTransform(pugi::xml_node element, double width, double height,
                                              SvgViewport& inner) {
    pugi::xml_attribute attribute = element.attribute("viewBox");
    if (attribute.empty()) {
        return {};
    }
    SvgNumberReader reader(attribute.value());
    std::array<double, 4> box{};
    for (double& v : box) {
        NumberStatus s = reader.ReadNumber(v);
        if (s == NumberStatus::OutOfRange) {
            diagnostics_.Fail("number out of range in the viewBox of " + Describe(element));
            return {};
        }
        if (s != NumberStatus::Ok) {
            diagnostics_.WarnOnce("viewBox",
                                  "SVG viewBox of " + Describe(element) + " not understood; ignored");
            return {};
        }
        reader.SkipCommaSpaces();
    }
    if (box[2] <= 0.0 || box[3] <= 0.0) {
        diagnostics_.WarnOnce("viewBox", "SVG viewBox of " + Describe(element) + " is empty; ignored");
        return {};
    }
    // Set before the size test because BuildRoot passes 0 by 0 just to learn these values.
    inner = {box[2], box[3]};
    if (width <= 0.0 || height <= 0.0) {
        return {};
    }
    std::string_view aspect = TrimSvgSpaces(element.attribute("preserveAspectRatio").value());
    if (aspect.substr(0, 5) == "defer") {
        aspect = TrimSvgSpaces(aspect.substr(5));
    }
    double sx = width / box[2];
    double sy = height / box[3];
    if (aspect.substr(0, 4) == "none") {
        // Each axis is stretched on its own. viewBox "10 0 100 50" in 200 by 200 gives sx=2, sy=4
        // and a shift of -20 in x, so x=10 lands on 0.
        return Matrix2D::FromSvg(static_cast<float>(sx), 0, 0, static_cast<float>(sy),
                                 static_cast<float>(-box[0] * sx), static_cast<float>(-box[1] * sy));
    }
    bool slice = aspect.find("slice") != std::string_view::npos;
    double s = slice ? std::max(sx, sy) : std::min(sx, sy);
    // Returns the share of the spare room placed before the box: 0 for Min, 1 for Max, and 0.5 for
    // Mid as well as for a missing attribute.
    auto align = [&](std::string_view minName, std::string_view maxName) {
        if (aspect.find(minName) != std::string_view::npos) {
            return 0.0;
        }
        return aspect.find(maxName) != std::string_view::npos ? 1.0 : 0.5;
    };
    // For viewBox "0 0 100 50" in 200 by 200, s is 2 and ty is 0.5 * (200 - 100) = 50. With slice,
    // s is 4, the spare width is 200 - 400 = -200 and tx is -100, so the box sticks out equally on
    // both sides.
    double tx = -box[0] * s + align("xMin", "xMax") * (width - box[2] * s);
    double ty = -box[1] * s + align("YMin", "YMax") * (height - box[3] * s);
    return Matrix2D::FromSvg(static_cast<float>(s), 0, 0, static_cast<float>(s), static_cast<float>(tx),
                             static_cast<float>(ty));
}

// percentBase is the length that 100% stands for. The sign is not checked here, so callers can
// pass a negative fallback to mark a missing attribute.
double SvgDocumentBuilder::Length(pugi::xml_node element, const char* attribute, double percentBase,
                                  double fallback) {
    pugi::xml_attribute a = element.attribute(attribute);
    if (a.empty() || TrimSvgSpaces(a.value()) == "auto") {
        return fallback;
    }
    double px = 0.0;
    NumberStatus s = SvgLength::Parse(a.value(), settings_.dpi, percentBase, px);
    if (s == NumberStatus::OutOfRange) {
        diagnostics_.Fail("number out of range in " + std::string(attribute) + " of " + Describe(element));
        return fallback;
    }
    if (s != NumberStatus::Ok) {
        diagnostics_.WarnOnce("length:" + std::string(attribute),
                              "SVG " + std::string(attribute) + "=\"" + a.value() + "\" of " +
                                  Describe(element) + " not understood; ignored");
        return fallback;
    }
    return px;
}

// True means the builder holds an outline to add. False covers both a shape that draws nothing,
// such as a rect of zero width, and a failed import.
bool SvgDocumentBuilder::BuildShapeOutline(pugi::xml_node e, std::string_view name,
                                           const SvgViewport& viewport, PathBuilder& b) {
    double w = viewport.width;
    double h = viewport.height;
    double d = viewport.Diagonal();
    if (name == "path") {
        return BuildPath(e, b);
    }
    if (name == "polyline" || name == "polygon") {
        return BuildPoints(e, name == "polygon", b);
    }
    if (name == "line") {
        b.MoveTo({Length(e, "x1", w, 0.0), Length(e, "y1", h, 0.0)});
        b.LineTo({Length(e, "x2", w, 0.0), Length(e, "y2", h, 0.0)});
        return true;
    }
    if (name == "rect") {
        double x = Length(e, "x", w, 0.0);
        double y = Length(e, "y", h, 0.0);
        double width = Length(e, "width", w, 0.0);
        double height = Length(e, "height", h, 0.0);
        if (width <= 0.0 || height <= 0.0) {
            return false;
        }
        double rx = Length(e, "rx", w, -1.0);
        double ry = Length(e, "ry", h, -1.0);
        // A radius of -1 is a missing one and takes the other's value: ry="8" alone gives 8 and 8,
        // and with neither given both become 0.
        rx = rx < 0.0 ? std::max(ry, 0.0) : rx;
        ry = ry < 0.0 ? rx : ry;
        // Clamped after the copy, each axis by itself: a 20 by 10 rect with rx="8" gets rx=8 and
        // ry=5.
        rx = std::min(rx, width / 2.0);
        ry = std::min(ry, height / 2.0);
        b.MoveTo({x + rx, y});
        b.LineTo({x + width - rx, y});
        b.ArcTo(rx, ry, 0, false, true, {x + width, y + ry});
        b.LineTo({x + width, y + height - ry});
        b.ArcTo(rx, ry, 0, false, true, {x + width - rx, y + height});
        b.LineTo({x + rx, y + height});
        b.ArcTo(rx, ry, 0, false, true, {x, y + height - ry});
        b.LineTo({x, y + ry});
        b.ArcTo(rx, ry, 0, false, true, {x + rx, y});
        b.Close();
        return true;
    }
    double cx = Length(e, "cx", w, 0.0);
    double cy = Length(e, "cy", h, 0.0);
    double rx = name == "circle" ? Length(e, "r", d, 0.0) : Length(e, "rx", w, -1.0);
    double ry = name == "circle" ? rx : Length(e, "ry", h, -1.0);
    rx = rx < 0.0 ? ry : rx;
    ry = ry < 0.0 ? rx : ry;
    if (rx <= 0.0 || ry <= 0.0) {
        return false;
    }
    b.MoveTo({cx + rx, cy});
    // A full turn takes two half arcs, since an SVG arc whose start and end coincide draws
    // nothing.
    b.ArcTo(rx, ry, 0, false, true, {cx - rx, cy});
    b.ArcTo(rx, ry, 0, false, true, {cx + rx, cy});
    b.Close();
    return true;
}

bool SvgDocumentBuilder::BuildPath(pugi::xml_node element, PathBuilder& builder) {
    // The min keeps the unsigned subtraction from wrapping to a huge budget if points_ were above
    // the limit.
    size_t budget = kMaxPoints - std::min(points_, kMaxPoints);
    PathParseResult result = PathParser::Parse(element.attribute("d").value(), builder, budget);
    switch (result.status) {
    case PathParseResult::Status::Ok:
        return true;
    case PathParseResult::Status::Broken:
        diagnostics_.WarnOnce("path-data", "SVG path data of " + Describe(element) + " is broken at offset " +
                                               std::to_string(result.errorOffset) + "; drawn up to there");
        return true;
    case PathParseResult::Status::OutOfRange:
        diagnostics_.Fail("number out of range in the path data of " + Describe(element) + " at offset " +
                          std::to_string(result.errorOffset));
        return false;
    case PathParseResult::Status::TooManyPoints:
        diagnostics_.Fail("more than " + std::to_string(kMaxPoints) + " path points");
        return false;
    }
    return false;
}

bool SvgDocumentBuilder::BuildPoints(pugi::xml_node element, bool close, PathBuilder& builder) {
    SvgNumberReader reader(element.attribute("points").value());
    bool first = true;
    reader.SkipSpaces();
    while (!reader.AtEnd()) {
        double x = 0.0;
        double y = 0.0;
        NumberStatus s = reader.ReadNumber(x);
        if (s == NumberStatus::Ok) {
            reader.SkipCommaSpaces();
            s = reader.ReadNumber(y);
        }
        if (s == NumberStatus::OutOfRange) {
            diagnostics_.Fail("number out of range in the points of " + Describe(element));
            return false;
        }
        // In "0,0 10,0 10" the third x has no y, so the warning is given and two points are kept.
        if (s != NumberStatus::Ok) {
            diagnostics_.WarnOnce("points", "SVG points of " + Describe(element) + " are broken at offset " +
                                                std::to_string(reader.Position()) + "; drawn up to there");
            // Leaves the loop rather than the method, so a polygon is still closed with the points
            // read so far.
            break;
        }
        if (first) {
            builder.MoveTo({x, y});
        } else {
            builder.LineTo({x, y});
        }
        first = false;
        if (points_ + builder.PointCount() > kMaxPoints) {
            diagnostics_.Fail("more than " + std::to_string(kMaxPoints) + " path points");
            return false;
        }
        reader.SkipCommaSpaces();
    }
    if (close) {
        builder.Close();
    }
    return true;
}

void SvgDocumentBuilder::AddShape(std::vector<PathContour> contours, bool fillable, const SvgStyle& style,
                                  SceneNode& node) {
    // Visibility is tested here and not in BuildElement, because a child of a hidden group may be
    // visible again, unlike with display.
    if (contours.empty() || !style.visible) {
        return;
    }
    auto paint = [&](const SvgPaint& p) -> std::optional<Color> {
        switch (p.kind) {
        case SvgPaint::Kind::Solid:
            return p.color;
        case SvgPaint::Kind::CurrentColor:
            return style.color;
        case SvgPaint::Kind::None:
            break;
        }
        return std::nullopt;
    };
    Shape shape;
    if (std::optional<Color> fill = paint(style.fill); fill && fillable) {
        shape.fill = SolidFill{*fill, style.fillOpacity, style.fillRule};
    }
    if (std::optional<Color> stroke = paint(style.stroke); stroke && style.strokeWidth > 0.0f) {
        Stroke s;
        s.color = *stroke;
        s.opacity = style.strokeOpacity;
        s.width = style.strokeWidth;
        s.cap = style.lineCap;
        s.join = style.lineJoin;
        s.miterLimit = style.miterLimit;
        s.dashes = style.dashes;
        s.dashOffset = style.dashOffset;
        shape.stroke = std::move(s);
    }
    // A shape without paint is dropped before counting, so it uses up neither the point limit nor
    // the shape limit.
    if (!shape.fill && !shape.stroke) {
        return;
    }
    for (const PathContour& c : contours) {
        points_ += c.points.size();
    }
    // Rects, circles, ellipses and lines meet the point limit only here; paths and point lists
    // were also checked while being read.
    if (points_ > kMaxPoints) {
        diagnostics_.Fail("more than " + std::to_string(kMaxPoints) + " path points");
        return;
    }
    if (++shapes_ > kMaxShapes) {
        diagnostics_.Fail("more than " + std::to_string(kMaxShapes) + " shapes");
        return;
    }
    shape.contours = std::move(contours);
    node.shapes.push_back(std::move(shape));
}
