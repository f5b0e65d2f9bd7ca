/*
 * Checks text in three layers: line breaking in TextLayout, the sizes a Text component reports,
 * and editing through an InputField that shows its content in a Text. Widths are measured with the
 * same font the labels use instead of being written as numbers, so the expectations hold for
 * whatever glyph widths the font has. The input test runs one field through three editing
 * sessions, ended by Return, Escape and a press elsewhere, and its event lists add up across them.
 */
#include "platform/ui/Text.h"
#include "platform/text/Font.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLayout.h"
#include "unit/ui/UiFixture.h"

#include <gtest/gtest.h>

class TextTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        font = Font::Default(40);
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // `font` without a check of their own.
        ASSERT_TRUE(font) << "the CJK font (fonts-wqy-microhei) is missing";
    }
    // The default size equals that of `font`, which is what lets tests compare a label's preferred
    // width with TextLayout::LineWidth.
    Text* MakeText(const std::string& content, Vector2 size, int fontSize = 40) {
        RectTransform* rt = MakeRect("Label", canvas->transform(), {}, size);
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->setFontSize(fontSize);
        text->setText(content);
        return text;
    }
    Canvas* canvas = nullptr;
    std::shared_ptr<Font> font;
};

TEST_F(TextTest, WrapsAtSpacesAndBetweenChineseCharacters) {
    float word = TextLayout::LineWidth(*font, "colour");
    // A width of 2.2 words holds two words and the space between them, but not a third. The space
    // at the break is dropped from both lines.
    std::vector<std::string> lines = TextLayout::WrapLines(*font, "colour colour colour", word * 2.2f);
    EXPECT_EQ(lines, (std::vector<std::string>{"colour colour", "colour"}));

    float han = TextLayout::LineWidth(*font, "颜");
    // Room for four and a half characters: the fifth does not fit, and a break needs no space
    // between Chinese characters.
    lines = TextLayout::WrapLines(*font, "选择一种颜色", han * 4.5f);
    EXPECT_EQ(lines, (std::vector<std::string>{"选择一种", "颜色"}));

    // Mixed text breaks before a Chinese run; a word longer than the line breaks inside.
    lines = TextLayout::WrapLines(*font, "Tap 选择", TextLayout::LineWidth(*font, "Tap 选"));
    EXPECT_EQ(lines, (std::vector<std::string>{"Tap 选", "择"}));
    lines = TextLayout::WrapLines(*font, "abcdefgh", TextLayout::LineWidth(*font, "abcd"));
    ASSERT_GE(lines.size(), 2u);
    // Only the content is checked, not the exact break point: joining up to three pieces must give
    // the word back with nothing lost or added.
    EXPECT_EQ(lines[0] + lines[1] + (lines.size() > 2 ? lines[2] : ""), "abcdefgh");

    // Line feeds always break; no width means no wrapping.
    EXPECT_EQ(TextLayout::WrapLines(*font, "a b\nc", 0), (std::vector<std::string>{"a b", "c"}));
    EXPECT_EQ(TextLayout::CharacterCount("颜色ab"), 4u);
}

TEST_F(TextTest, PreferredSizesFollowTheTextAndTheRectWidth) {
    Text* text = MakeText("Hello 你好", {2000, 100});
    EXPECT_FLOAT_EQ(text->preferredWidth(), TextLayout::LineWidth(*font, "Hello 你好"));
    EXPECT_FLOAT_EQ(text->preferredHeight(), text->lineHeight());
    // Narrow: one word a line.
    Rt(text)->setSizeDelta({TextLayout::LineWidth(*font, "Hello") + 1, 100});
    EXPECT_EQ(text->lines(), (std::vector<std::string>{"Hello", "你好"}));
    EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * text->lineHeight());
    text->setHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->lines().size(), 1u);
    // Measured at the layout size whatever the screen: the same on a half-size screen.
    float width = text->preferredWidth();
    Screen::SetSize(540, 960);
    Step();
    EXPECT_FLOAT_EQ(text->preferredWidth(), width);
}

TEST_F(TextTest, InputFieldTakesTypedTextUpToItsLimit) {
    MakeEventSystem();
    Image* box = MakeImage("Field", canvas->transform(), {}, {600, 100});
    Text* label = MakeText("", {600, 100});
    label->transform()->SetParent(box->transform(), false);
    Text* hint = MakeText("Name", {600, 100});
    hint->transform()->SetParent(box->transform(), false);
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->setTextComponent(label);
    field->setPlaceholder(hint);
    field->setCharacterLimit(5);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->onValueChanged.Add(
        Delegate<const std::string&>(this, [&](const std::string& t) { changes.push_back(t); }));
    field->onEndEdit.Add(
        Delegate<const std::string&>(this, [&](const std::string& t) { ends.push_back(t); }));
    Step();
    EXPECT_TRUE(hint->enabled());

    Tap({540, 960});
    ASSERT_TRUE(field->isFocused());
    EXPECT_FALSE(hint->enabled());
    Input::QueueText("颜色ab\tcd");
    Step();
    // The tab is dropped and does not count towards the limit. The limit of 5 counts characters,
    // not UTF-8 bytes: two Chinese characters plus "abc" fill it, and "d" is cut off.
    EXPECT_EQ(field->text(), "颜色abc");
    // While the field has focus the label shows a caret after the text; field->text() never
    // includes it.
    EXPECT_EQ(label->text(), std::string("颜色abc") + InputField::kCaret);
    Input::QueueKey("BackSpace", true);
    Step();
    Input::QueueKey("BackSpace", false);
    Input::QueueKey("Return", true);
    Step();
    EXPECT_EQ(field->text(), "颜色ab");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(label->text(), "颜色ab");
    EXPECT_EQ(ends, (std::vector<std::string>{"颜色ab"}));
    // Text queued for one frame is reported as a single change, not one per character.
    EXPECT_EQ(changes, (std::vector<std::string>{"颜色abc", "颜色ab"}));

    // Escape puts the text back; a press elsewhere ends editing too.
    Input::QueueKey("Return", false);
    Tap({540, 960});
    Input::QueueText("x");
    Step();
    Input::QueueKey("Escape", true);
    Step();
    EXPECT_EQ(field->text(), "颜色ab");
    Tap({540, 960});
    // The box spans x 240 to 840 and y 910 to 1010, so this point lies outside it.
    Tap({100, 100});
    EXPECT_FALSE(field->isFocused());
    // One end event for each session: Return, Escape and the press outside.
    EXPECT_EQ(ends.size(), 3u);
}
