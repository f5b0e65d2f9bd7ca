/*
 * Computes the style of an element from its parent's style and its own declarations. Resolve
 * starts with the inherited values, gets the declarations from lowest to highest precedence and
 * passes them one by one to Apply, which overwrites single fields; order alone decides which
 * declaration wins. Parse helpers return an empty optional for text they do not understand, which
 * becomes a warning and leaves the field alone, whereas out-of-range numbers are recorded as a
 * failure in the shared diagnostics and stop the loop. Paints that refer to a gradient are reduced
 * to one solid colour by way of the id dictionary.
 */
#include "platform/svg/SvgStyleResolver.h"

#include "platform/svg/SvgColorParser.h"
#include "platform/svg/SvgLength.h"
#include "platform/svg/SvgNumberReader.h"

#include <algorithm>
#include <array>

namespace {
// Properties that may also be written as presentation attributes.
constexpr std::array<std::string_view, 24> kProperties = {"fill",
                                                          "fill-opacity",
                                                          "fill-rule",
                                                          "stroke",
                                                          "stroke-opacity",
                                                          "stroke-width",
                                                          "stroke-linecap",
                                                          "stroke-linejoin",
                                                          "stroke-miterlimit",
                                                          "stroke-dasharray",
                                                          "stroke-dashoffset",
                                                          "opacity",
                                                          "display",
                                                          "visibility",
                                                          "color",
                                                          "clip-path",
                                                          "mask",
                                                          "filter",
                                                          "marker-start",
                                                          "marker-mid",
                                                          "marker-end",
                                                          "marker",
                                                          "stop-color",
                                                          "stop-opacity"};

// Apply reports these and skips them unless the value is none; it tests the shorthand "marker"
// beside this list.
constexpr std::array<std::string_view, 6> kNotDrawn = {"clip-path",    "mask",       "filter",
                                                       "marker-start", "marker-mid", "marker-end"};

bool IsProperty(std::string_view name) {
    return std::find(kProperties.begin(), kProperties.end(), name) != kProperties.end();
}

// The id inside "url(#id)" (quotes allowed), and what follows the closing parenthesis.
bool SplitUrl(std::string_view value, std::string_view& id, std::string_view& fallback) {
    // substr shortens its count to fit, so a text of fewer than four characters simply compares
    // unequal.
    if (value.substr(0, 4) != "url(") {
        return false;
    }
    size_t close = value.find(')');
    if (close == std::string_view::npos) {
        return false;
    }
    // For url( "#a" ) red the id becomes a and the fallback red. Both results are views into value
    // and must not outlive its text.
    std::string_view inner = TrimSvgSpaces(value.substr(4, close - 4));
    if (inner.size() >= 2 && (inner.front() == '"' || inner.front() == '\'') &&
        inner.back() == inner.front()) {
        inner = TrimSvgSpaces(inner.substr(1, inner.size() - 2));
    }
    // Only references within the same document are accepted; url(other.svg#a) gives false.
    if (inner.empty() || inner.front() != '#') {
        return false;
    }
    id = inner.substr(1);
    fallback = TrimSvgSpaces(value.substr(close + 1));
    return true;
}

// "inherit": the parent's value, even where an attribute of lower precedence set another.
void InheritProperty(SvgStyle& style, const SvgStyle& parent, std::string_view n) {
    if (n == "fill") {
        style.fill = parent.fill;
    } else if (n == "stroke") {
        style.stroke = parent.stroke;
    } else if (n == "fill-opacity") {
        style.fillOpacity = parent.fillOpacity;
    } else if (n == "stroke-opacity") {
        style.strokeOpacity = parent.strokeOpacity;
    } else if (n == "opacity") {
        // Resolve starts opacity and display from their defaults, so only an explicit "inherit"
        // takes them from the parent.
        style.opacity = parent.opacity;
    } else if (n == "fill-rule") {
        style.fillRule = parent.fillRule;
    } else if (n == "stroke-width") {
        style.strokeWidth = parent.strokeWidth;
    } else if (n == "stroke-linecap") {
        style.lineCap = parent.lineCap;
    } else if (n == "stroke-linejoin") {
        style.lineJoin = parent.lineJoin;
    } else if (n == "stroke-miterlimit") {
        style.miterLimit = parent.miterLimit;
    } else if (n == "stroke-dasharray") {
        style.dashes = parent.dashes;
    } else if (n == "stroke-dashoffset") {
        style.dashOffset = parent.dashOffset;
    } else if (n == "color") {
        style.color = parent.color;
    } else if (n == "visibility") {
        style.visible = parent.visible;
    } else if (n == "display") {
        style.displayNone = parent.displayNone;
    }
}

// Accepts href with or without a namespace prefix, such as xlink:href. The first match in
// attribute order wins, and no match gives an empty view. The view points into the XML document's
// memory.
std::string_view HrefOf(pugi::xml_node element) {
    for (pugi::xml_attribute a : element.attributes()) {
        std::string_view name = a.name();
        if (name == "href" || (name.size() > 5 && name.substr(name.size() - 5) == ":href")) {
            return a.value();
        }
    }
    return {};
}
} // namespace

SvgStyleResolver::SvgStyleResolver(const CssStyleSheet& sheet,
                                   const std::unordered_map<std::string, pugi::xml_node>& ids, float dpi,
                                   SvgDiagnostics& diagnostics)
    : sheet_(sheet), ids_(ids), dpi_(dpi), diagnostics_(diagnostics) {}

// Lists the declarations in rising precedence: presentation attributes, matching sheet rules, then
// the style attribute. Callers go through them in order and let later ones overwrite, so
// fill="red" together with style="fill:blue" ends up blue. Changing the order here changes the
// cascade.
std::vector<CssDeclaration> SvgStyleResolver::Declarations(pugi::xml_node element) const {
    std::vector<CssDeclaration> result;
    for (pugi::xml_attribute a : element.attributes()) {
        // The filter keeps geometry attributes such as width out of the list. Declarations from
        // the sheet and the style attribute are not filtered, so Apply can meet names that are not
        // in kProperties.
        if (IsProperty(a.name())) {
            // The values are trimmed because keywords are later compared exactly; " none " would
            // not match otherwise.
            result.push_back({a.name(), std::string(TrimSvgSpaces(a.value()))});
        }
    }
    if (!sheet_.Empty()) {
        for (const CssDeclaration* d : sheet_.Match(element.name(), element.attribute("id").value(),
                                                    element.attribute("class").value())) {
            result.push_back(*d);
        }
    }
    for (CssDeclaration& d : CssStyleSheet::ParseDeclarations(element.attribute("style").value())) {
        result.push_back(std::move(d));
    }
    return result;
}

// The parent is passed on to Apply unchanged, beside the style being built, so that "inherit" can
// bring back a value that an earlier declaration has already overwritten.
SvgStyle SvgStyleResolver::Resolve(pugi::xml_node element, const SvgStyle& parent,
                                   const SvgViewport& viewport) {
    SvgStyle style = parent.Inherit();
    for (const CssDeclaration& d : Declarations(element)) {
        Apply(style, parent, d, viewport);
        // A recorded failure ends the loop, and the style returned may then be only partly
        // applied.
        if (diagnostics_.Failed()) {
            break;
        }
    }
    return style;
}

void SvgStyleResolver::WarnBadValue(const CssDeclaration& d) {
    // The parse helpers record a failure for out-of-range input and also return an empty result,
    // which leads here; no warning is added once a failure stands.
    if (diagnostics_.Failed()) {
        return;
    }
    // The key is built from the property name alone, so different bad values of one property share
    // it.
    diagnostics_.WarnOnce("value:" + d.name, "SVG value \"" + d.value + "\" of " + d.name +
                                                 " not understood; the inherited value is kept");
}

// Applies one declaration. A value that is not understood leaves its field untouched, so the
// result of an earlier declaration survives, or else the inherited value.
void SvgStyleResolver::Apply(SvgStyle& style, const SvgStyle& parent, const CssDeclaration& d,
                             const SvgViewport& viewport) {
    const std::string& n = d.name;
    const std::string& v = d.value;
    // This comes before the "inherit" test because SvgStyle has no field for these properties that
    // could be inherited.
    if (std::find(kNotDrawn.begin(), kNotDrawn.end(), n) != kNotDrawn.end() || n == "marker") {
        if (v != "none") {
            diagnostics_.WarnOnce("property:" + n, "SVG " + n + " is not drawn; skipped");
        }
        return;
    }
    if (v == "inherit") {
        InheritProperty(style, parent, n);
        return;
    }
    if (n == "fill" || n == "stroke") {
        std::optional<SvgPaint> paint = ParsePaint(v);
        if (!paint) {
            WarnBadValue(d);
            return;
        }
        (n == "fill" ? style.fill : style.stroke) = *paint;
    } else if (n == "color") {
        // For the color property itself, currentColor is accepted silently and keeps the colour
        // held so far.
        if (std::optional<Color> c = SvgColorParser::Parse(v)) {
            style.color = *c;
        } else if (v != "currentColor") {
            WarnBadValue(d);
        }
    } else if (n == "fill-opacity" || n == "stroke-opacity" || n == "opacity") {
        std::optional<float> o = ParseOpacity(v);
        if (!o) {
            WarnBadValue(d);
            return;
        }
        (n == "fill-opacity"     ? style.fillOpacity
         : n == "stroke-opacity" ? style.strokeOpacity
                                 : style.opacity) = *o;
    } else if (n == "fill-rule") {
        if (v == "evenodd" || v == "nonzero") {
            style.fillRule = v == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
        } else {
            WarnBadValue(d);
        }
    } else if (n == "display") {
        // Only "none" matters; inline, block and other values all count as displayed.
        style.displayNone = v == "none";
    } else if (n == "visibility") {
        style.visible = v != "hidden" && v != "collapse";
    } else {
        // Everything else ends here, including names that ApplyStrokeProperty ignores without a
        // warning. One is stop-color, which FirstStopColor reads for itself.
        ApplyStrokeProperty(style, d, viewport);
    }
}

// valid starts as true and changes only in a branch that knows the property, so an unknown name
// causes no warning. Percentages of the stroke lengths refer to viewport.Diagonal().
void SvgStyleResolver::ApplyStrokeProperty(SvgStyle& style, const CssDeclaration& d,
                                           const SvgViewport& viewport) {
    const std::string& n = d.name;
    const std::string& v = d.value;
    bool valid = true;
    if (n == "stroke-width") {
        std::optional<float> w = ParseLength(v, viewport.Diagonal());
        // Zero is a legal width, a negative one is not. The optional is tested first because
        // reading an empty one is undefined.
        valid = w && *w >= 0.0f;
        if (valid) {
            style.strokeWidth = *w;
        }
    } else if (n == "stroke-linecap") {
        valid = v == "butt" || v == "round" || v == "square";
        if (valid) {
            style.lineCap = v == "butt" ? LineCap::Butt : v == "round" ? LineCap::Round : LineCap::Square;
        }
    } else if (n == "stroke-linejoin") {
        // miter-clip and arcs are valid keywords but have no join of their own here, so they fall
        // through to a plain miter.
        valid = v == "miter" || v == "round" || v == "bevel" || v == "miter-clip" || v == "arcs";
        if (valid) {
            style.lineJoin = v == "round"   ? LineJoin::Round
                             : v == "bevel" ? LineJoin::Bevel
                                            : LineJoin::Miter;
        }
    } else if (n == "stroke-miterlimit") {
        double limit = 0.0;
        NumberStatus s = SvgNumberReader::ParseSingle(v, limit);
        if (s == NumberStatus::OutOfRange) {
            diagnostics_.Fail("number out of range in stroke-miterlimit \"" + v + "\"");
            return;
        }
        // A limit of exactly 1 is accepted; 0.5 is refused with a warning and the former limit
        // stays.
        valid = s == NumberStatus::Ok && limit >= 1.0;
        if (valid) {
            style.miterLimit = static_cast<float>(limit);
        }
    } else if (n == "stroke-dasharray") {
        // The style's own list can be passed directly, since ParseDashes writes to it only on
        // success.
        valid = ParseDashes(v, viewport.Diagonal(), style.dashes);
    } else if (n == "stroke-dashoffset") {
        // Unlike the width, the offset may be negative.
        std::optional<float> offset = ParseLength(v, viewport.Diagonal());
        valid = offset.has_value();
        if (valid) {
            style.dashOffset = *offset;
        }
    }
    if (!valid) {
        WarnBadValue(d);
    }
}

// An empty optional means that the text was not understood and makes Apply warn. SvgPaint{} is a
// valid result of kind None, so it replaces the inherited paint.
std::optional<SvgPaint> SvgStyleResolver::ParsePaint(std::string_view value) {
    if (value == "none") {
        return SvgPaint{};
    }
    if (value == "currentColor") {
        // The kind is stored instead of a colour, because a later declaration may still change the
        // color property.
        return SvgPaint{SvgPaint::Kind::CurrentColor, {}};
    }
    if (value.substr(0, 4) == "url(") {
        return ReferencedPaint(value);
    }
    if (std::optional<Color> c = SvgColorParser::Parse(value)) {
        return SvgPaint::Solid(*c);
    }
    return std::nullopt;
}

std::optional<SvgPaint> SvgStyleResolver::ReferencedPaint(std::string_view value) {
    std::string_view id;
    std::string_view fallback;
    if (!SplitUrl(value, id, fallback)) {
        return std::nullopt;
    }
    auto it = ids_.find(std::string(id));
    std::string_view kind = it == ids_.end() ? std::string_view() : std::string_view(it->second.name());
    // A gradient that is found takes priority over the fallback, even when no stop can be found
    // for it; nothing is painted then. A missing id leaves kind empty and fails this test.
    if (kind == "linearGradient" || kind == "radialGradient") {
        diagnostics_.WarnOnce("gradient", "SVG gradients are drawn in the colour of their first stop");
        std::optional<Color> c = FirstStopColor(it->second);
        return c ? SvgPaint::Solid(*c) : SvgPaint{};
    }
    // Reached when the id is missing or names something other than these gradients. With p being a
    // pattern, "url(#p) red" paints red. The fallback is parsed as a full paint, so it may also be
    // none or currentColor.
    if (!fallback.empty()) {
        return ParsePaint(fallback);
    }
    if (it == ids_.end()) {
        diagnostics_.WarnOnce("paint-reference", "SVG paint refers to a missing element \"" +
                                                     std::string(id) + "\"; nothing is painted");
    } else {
        diagnostics_.WarnOnce("paint:" + std::string(kind),
                              "SVG <" + std::string(kind) + "> paint is not drawn; nothing is painted");
    }
    return SvgPaint{};
}

std::optional<Color> SvgStyleResolver::FirstStopColor(pugi::xml_node gradient) {
    // Stops may come from the gradients a gradient refers to; the chain is kept short.
    for (int hop = 0; hop < 16 && gradient; ++hop) {
        pugi::xml_node stop = gradient.child("stop");
        if (stop) {
            Color color = Color::black();
            float opacity = 1.0f;
            // The declarations are read without Resolve, so a stop inherits nothing from its
            // ancestors. An unreadable stop-color or stop-opacity keeps the value found so far, at
            // first black and 1.
            for (const CssDeclaration& d : Declarations(stop)) {
                if (d.name == "stop-color") {
                    if (std::optional<Color> c = SvgColorParser::Parse(d.value)) {
                        color = *c;
                    }
                } else if (d.name == "stop-opacity") {
                    opacity = ParseOpacity(d.value).value_or(opacity);
                }
            }
            // The stop's opacity is folded into the alpha, as a solid paint has no separate place
            // for it: alpha 0.5 with stop-opacity 0.5 gives 0.25.
            color.a *= opacity;
            return color;
        }
        std::string_view href = HrefOf(gradient);
        if (href.empty() || href.front() != '#') {
            break;
        }
        auto it = ids_.find(std::string(href.substr(1)));
        // An unknown id gives a null node, which ends the loop through its condition.
        gradient = it == ids_.end() ? pugi::xml_node() : it->second;
    }
    return std::nullopt;
}

std::optional<float> SvgStyleResolver::ParseOpacity(std::string_view value) {
    SvgNumberReader reader(value);
    double o = 0.0;
    NumberStatus s = reader.ReadNumber(o);
    // Too large a number is a failure and is not clamped: 1e10 ends up here, while 1.5 simply
    // becomes 1 below.
    if (s == NumberStatus::OutOfRange) {
        diagnostics_.Fail("number out of range in opacity \"" + std::string(value) + "\"");
    }
    if (s != NumberStatus::Ok) {
        return std::nullopt;
    }
    // The sign must follow the number directly. "50%" gives 0.5, but "50 %" leaves the sign unread
    // and is refused.
    if (reader.Peek() == '%') {
        reader.Advance();
        o /= 100.0;
    }
    reader.SkipSpaces();
    if (!reader.AtEnd()) {
        return std::nullopt;
    }
    return static_cast<float>(std::clamp(o, 0.0, 1.0));
}

// An out-of-range length records a failure as well as giving an empty result; a syntax error gives
// only the empty result and leaves the warning to the caller.
std::optional<float> SvgStyleResolver::ParseLength(std::string_view value, double percentBase) {
    double px = 0.0;
    NumberStatus s = SvgLength::Parse(value, dpi_, percentBase, px);
    if (s == NumberStatus::OutOfRange) {
        diagnostics_.Fail("length out of range: \"" + std::string(value) + "\"");
    }
    return s == NumberStatus::Ok ? std::optional<float>(static_cast<float>(px)) : std::nullopt;
}

bool SvgStyleResolver::ParseDashes(std::string_view value, double percentBase, std::vector<float>& dashes) {
    if (value == "none") {
        dashes.clear();
        return true;
    }
    // Entries are gathered in a local list, so a bad or negative one can return false with dashes
    // unchanged.
    std::vector<float> parsed;
    SvgNumberReader reader(value);
    double sum = 0.0;
    // An empty value skips the loop and yields no dashes. Each successful Read consumes at least
    // one digit, so the loop always moves forward.
    while (!reader.AtEnd()) {
        double px = 0.0;
        NumberStatus s = SvgLength::Read(reader, dpi_, percentBase, px);
        if (s == NumberStatus::OutOfRange) {
            diagnostics_.Fail("length out of range in stroke-dasharray \"" + std::string(value) + "\"");
        }
        if (s != NumberStatus::Ok || px < 0.0) {
            return false;
        }
        parsed.push_back(static_cast<float>(px));
        sum += px;
        reader.SkipCommaSpaces();
    }
    // An odd list repeats once to make pairs; an all-zero list draws a solid line.
    if (parsed.size() % 2 == 1) {
        parsed.insert(parsed.end(), parsed.begin(), parsed.end());
    }
    dashes = sum > 0.0 ? std::move(parsed) : std::vector<float>{};
    return true;
}
