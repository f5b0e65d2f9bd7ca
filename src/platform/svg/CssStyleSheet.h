// The style sheets of an SVG document (<style> elements): rules whose selectors are a type,
// classes and an id ("rect", ".a", "#b", "path.a.b", "*", comma lists), matched by CSS
// specificity and order. Combinators, attribute selectors and pseudo-classes are skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct CssDeclaration {
    std::string name;
    std::string value;
};

class CssStyleSheet {
  public:
    // Adds the rules of one sheet; later sheets follow earlier ones in the cascade.
    void Parse(std::string_view text);
    // Selectors that were dropped because this sheet cannot match them.
    size_t UnsupportedSelectorCount() const { return unsupportedSelectors_; }
    bool Empty() const { return rules_.empty(); }

    // The declarations that apply to an element, lowest precedence first.
    std::vector<const CssDeclaration*> Match(std::string_view type, std::string_view id,
                                             std::string_view classes) const;

    // The body of a rule or a style attribute: "name: value; ..." ("!important" dropped).
    static std::vector<CssDeclaration> ParseDeclarations(std::string_view text);

  private:
    struct Selector {
        std::string type;
        std::string id;
        std::vector<std::string> classes;
    };
    struct Rule {
        Selector selector;
        int specificity = 0;
        size_t order = 0;
        size_t block = 0;
    };

    void AddRule(std::string_view selectorList, std::string_view body);
    void IndexRule(size_t rule);
    // `classes` are the element's distinct class names.
    void CollectCandidates(const std::vector<size_t>* bucket, std::string_view type, std::string_view id,
                           const std::vector<std::string_view>& classes,
                           std::vector<const Rule*>& matched) const;
    static bool ParseSelector(std::string_view text, Selector& selector);
    static bool Matches(const Selector& s, std::string_view type, std::string_view id,
                        const std::vector<std::string_view>& classes);

    std::vector<Rule> rules_;
    // Rules by the most selective part of their selector, so matching looks only at rules
    // that can apply: by id, else by first class, else by type, else universal.
    std::unordered_map<std::string, std::vector<size_t>> byId_;
    std::unordered_map<std::string, std::vector<size_t>> byClass_;
    std::unordered_map<std::string, std::vector<size_t>> byType_;
    std::vector<size_t> universal_;
    std::vector<std::vector<CssDeclaration>> blocks_;
    size_t unsupportedSelectors_ = 0;
};
