/*
 * Parses a style sheet into rules and finds the declarations that apply to an element. Parse
 * strips comments and cuts the text into blocks; AddRule stores a block once and files a rule for
 * each of its selectors that ParseSelector accepts. IndexRule puts each rule in a single bucket,
 * so Match looks only at the buckets for the element's id, classes and type plus the universal
 * one, checks each candidate in full and sorts by specificity.
 */
#include "platform/svg/CssStyleSheet.h"

#include "platform/svg/SvgNumberReader.h"

#include <algorithm>
#include <cctype>

namespace {
std::string StripComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "/*") == 0) {
            size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) {
                break;
            }
            i = end + 1;
            out.push_back(' ');
        } else if (text.compare(i, 4, "<!--") == 0 || text.compare(i, 3, "-->") == 0) {
            // The loop's own increment adds the last step, so 3 skips four characters and 2 skips
            // three.
            i += text[i] == '<' ? 3 : 2;
            out.push_back(' ');
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Bytes from 0x80 up are parts of UTF-8 characters and count as name characters. The cast is
// needed because char may be signed.
bool IsIdentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// The end of a block that opens at `open`, nested braces included (npos when unclosed).
size_t BlockEnd(std::string_view text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') {
            ++depth;
        } else if (text[i] == '}' && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The distinct names of a class attribute ("a b a" is a and b), in their order.
std::vector<std::string_view> ClassNames(std::string_view classes) {
    // The views point into the caller's text. Repeats are dropped because Match visits one bucket
    // per name, and a second visit would list the same rules again.
    std::vector<std::string_view> names;
    size_t i = 0;
    while (i < classes.size()) {
        while (i < classes.size() && IsSvgSpace(classes[i])) {
            ++i;
        }
        size_t start = i;
        while (i < classes.size() && !IsSvgSpace(classes[i])) {
            ++i;
        }
        std::string_view name = classes.substr(start, i - start);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}
} // namespace

void CssStyleSheet::Parse(std::string_view raw) {
    std::string text = StripComments(raw);
    std::string_view rest(text);
    while (!TrimSvgSpaces(rest).empty()) {
        rest = TrimSvgSpaces(rest);
        size_t open = rest.find('{');
        size_t semicolon = rest.find(';');
        // An at-rule that ends in a semicolon before any brace, such as @import, is skipped
        // without being counted. The comparison also works when there is no brace, as npos is the
        // largest value.
        if (rest.front() == '@' && semicolon < open) {
            rest.remove_prefix(semicolon + 1);
            continue;
        }
        if (open == std::string_view::npos) {
            return;
        }
        size_t close = BlockEnd(rest, open);
        // An unclosed last block runs to the end of the text, and its declarations are still used.
        if (close == std::string_view::npos) {
            close = rest.size();
        }
        std::string_view prelude = TrimSvgSpaces(rest.substr(0, open));
        if (!prelude.empty() && prelude.front() == '@') {
            // A block such as @media is skipped whole, nested rules included, and counted once.
            ++unsupportedSelectors_;
        } else {
            AddRule(prelude, rest.substr(open + 1, close - open - 1));
        }
        rest.remove_prefix(std::min(close + 1, rest.size()));
    }
}

void CssStyleSheet::AddRule(std::string_view selectorList, std::string_view body) {
    // The selectors of one list share the block by index: "a, .b" gives two rules with the same
    // block.
    size_t block = blocks_.size();
    blocks_.push_back(ParseDeclarations(body));
    size_t start = 0;
    // The bound includes the size so that an empty selector after a trailing comma, or an empty
    // list, is still seen and counted as unsupported.
    while (start <= selectorList.size()) {
        size_t comma = selectorList.find(',', start);
        size_t end = comma == std::string_view::npos ? selectorList.size() : comma;
        Rule rule;
        if (ParseSelector(TrimSvgSpaces(selectorList.substr(start, end - start)), rule.selector)) {
            const Selector& s = rule.selector;
            // "rect.a" scores 101 and "#x.a.b" 10200.
            rule.specificity = (s.id.empty() ? 0 : 10000) + static_cast<int>(s.classes.size()) * 100 +
                               (s.type.empty() ? 0 : 1);
            rule.order = rules_.size();
            rule.block = block;
            rules_.push_back(std::move(rule));
            // Runs after the push, since IndexRule reads the rule back from rules_.
            IndexRule(rules_.size() - 1);
        } else {
            // Only this selector is lost; the others in the list keep their rules.
            ++unsupportedSelectors_;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
}

// Reads an optional type or "*", then any run of .class and #id parts. Anything else, such as a
// space, ">" or ":", returns false. The selector may then be half filled, and AddRule discards it.
bool CssStyleSheet::ParseSelector(std::string_view text, Selector& selector) {
    if (text.empty()) {
        return false;
    }
    size_t i = 0;
    if (text[0] == '*') {
        i = 1;
    } else {
        while (i < text.size() && IsIdentChar(text[i])) {
            ++i;
        }
        selector.type = std::string(text.substr(0, i));
    }
    while (i < text.size()) {
        char kind = text[i++];
        size_t start = i;
        while (i < text.size() && IsIdentChar(text[i])) {
            ++i;
        }
        if (i == start || (kind != '.' && kind != '#')) {
            return false;
        }
        std::string name(text.substr(start, i - start));
        if (kind == '.') {
            selector.classes.push_back(std::move(name));
        } else if (selector.id.empty()) {
            selector.id = std::move(name);
        } else {
            // A second id is refused, so an id adds to the specificity once at most.
            return false;
        }
    }
    return true;
}

// An empty part of the selector matches anything, so "*" matches every element.
bool CssStyleSheet::Matches(const Selector& s, std::string_view type, std::string_view id,
                            const std::vector<std::string_view>& classes) {
    if (!s.type.empty() && s.type != type) {
        return false;
    }
    if (!s.id.empty() && s.id != id) {
        return false;
    }
    return std::all_of(s.classes.begin(), s.classes.end(), [&](const std::string& c) {
        return std::find(classes.begin(), classes.end(), c) != classes.end();
    });
}

// Files the rule under one part only, id before class before type. ".a.b" goes under a alone, so
// an element with both classes meets it once.
void CssStyleSheet::IndexRule(size_t rule) {
    const Selector& s = rules_[rule].selector;
    if (!s.id.empty()) {
        byId_[s.id].push_back(rule);
    } else if (!s.classes.empty()) {
        byClass_[s.classes.front()].push_back(rule);
    } else if (!s.type.empty()) {
        byType_[s.type].push_back(rule);
    } else {
        universal_.push_back(rule);
    }
}

void CssStyleSheet::CollectCandidates(const std::vector<size_t>* bucket, std::string_view type,
                                      std::string_view id, const std::vector<std::string_view>& classes,
                                      std::vector<const Rule*>& matched) const {
    if (bucket == nullptr) {
        return;
    }
    for (size_t index : *bucket) {
        const Rule& rule = rules_[index];
        // The bucket vouches for a single part of the selector, so the whole of it is checked
        // here.
        if (Matches(rule.selector, type, id, classes)) {
            matched.push_back(&rule);
        }
    }
}

std::vector<const CssDeclaration*> CssStyleSheet::Match(std::string_view type, std::string_view id,
                                                        std::string_view classes) const {
    auto find = [](const std::unordered_map<std::string, std::vector<size_t>>& index, std::string_view key) {
        auto it = index.find(std::string(key));
        return it == index.end() ? nullptr : &it->second;
    };
    std::vector<const Rule*> matched;
    std::vector<std::string_view> classNames = ClassNames(classes);
    if (!id.empty()) {
        CollectCandidates(find(byId_, id), type, id, classNames, matched);
    }
    for (std::string_view name : classNames) {
        CollectCandidates(find(byClass_, name), type, id, classNames, matched);
    }
    CollectCandidates(find(byType_, type), type, id, classNames, matched);
    CollectCandidates(&universal_, type, id, classNames, matched);
    // Weakest first, with ties in sheet order, so a caller that applies the list from front to
    // back ends with the strongest value.
    std::stable_sort(matched.begin(), matched.end(), [](const Rule* a, const Rule* b) {
        return a->specificity != b->specificity ? a->specificity < b->specificity : a->order < b->order;
    });
    std::vector<const CssDeclaration*> result;
    for (const Rule* rule : matched) {
        for (const CssDeclaration& d : blocks_[rule->block]) {
            // These pointers lead into the sheet's own blocks and must not outlive it.
            result.push_back(&d);
        }
    }
    return result;
}

std::vector<CssDeclaration> CssStyleSheet::ParseDeclarations(std::string_view text) {
    std::vector<CssDeclaration> result;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view item = text.substr(start, end - start);
        start = end + 1;
        // Splits at the first colon, so later ones stay in the value. An item without a colon is
        // skipped.
        size_t colon = item.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        std::string_view name = TrimSvgSpaces(item.substr(0, colon));
        std::string_view value = TrimSvgSpaces(item.substr(colon + 1));
        size_t important = value.find("!important");
        if (important != std::string_view::npos) {
            // The marker is cut off: "red !important" is stored as "red".
            value = TrimSvgSpaces(value.substr(0, important));
        }
        if (!name.empty() && !value.empty()) {
            // Only the name is lowered; the value keeps its case.
            std::string lowerName(name);
            std::transform(lowerName.begin(), lowerName.end(), lowerName.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            result.push_back({std::move(lowerName), std::string(value)});
        }
    }
    return result;
}
