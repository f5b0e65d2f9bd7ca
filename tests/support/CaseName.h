// Names the cases of a parameterized test so that test lists and ctest read what each case
// tests: the case's `name` when it has one, the text itself for a text parameter,
// "1080x1920" for a screen size (`width` and `height`), else what PrintTo (or operator<<)
// writes for it. Characters a test name cannot hold become
// '_'. Give it as the last argument of INSTANTIATE_TEST_SUITE_P.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

struct CaseName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return Clean(Readable(info.param));
    }

    // `text` with every character a test name cannot hold as '_'.
    static std::string Clean(std::string text) {
        for (char& c : text) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return text;
    }

  private:
    template <class P> static std::string Readable(const P& param) {
        if constexpr (requires { param.name; }) {
            return std::string(param.name);
        } else if constexpr (std::is_convertible_v<const P&, std::string_view>) {
            return std::string(std::string_view(param));
        } else if constexpr (requires { param.width + param.height; }) {
            return std::to_string(static_cast<int>(param.width)) + "x" +
                   std::to_string(static_cast<int>(param.height));
        } else {
            return ::testing::PrintToString(param);
        }
    }
};
