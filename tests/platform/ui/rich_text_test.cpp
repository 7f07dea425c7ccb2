/*
 * Checks link markup in two stages. parseMarkup turns a source string into visible text plus link
 * ranges, or into an error message, and is tested alone. RichText then lays that text out, and
 * linkAt maps a screen point to the index of the link drawn there, or to -1. The expected points
 * rest on the fixed glyph widths noted in the fixture.
 */
#include "platform/ui/rich_text.hpp"

#include <gtest/gtest.h>

#include "platform/ui/markup.hpp"
#include "platform/ui/ui_fixture.hpp"
#include "support/log_capture.hpp"

using engine::Markup;

namespace {

TEST(Markup, ReadsLinksWithTheirIdsAndVisibleText) {
    Markup m;
    std::string error;
    ASSERT_TRUE(engine::parseMarkup(
        "Read our <link=\"https://x.test/p\">privacy policy</link> or <link=terms>terms</link>.", m,
        error))
        << error;
    EXPECT_EQ(m.shown, U"Read our privacy policy or terms.");
    ASSERT_EQ(m.links.size(), 2u);
    EXPECT_EQ(m.links[0].id, "https://x.test/p");
    EXPECT_EQ(m.links[0].text, "privacy policy");
    // The range counts visible characters and its end is exclusive: "Read our " is 9 long and
    // "privacy policy" 14, so it runs from 9 to 23. The quotes around an id are not part of it.
    EXPECT_EQ(m.links[0].first, 9u);
    EXPECT_EQ(m.links[0].end, 23u);
    EXPECT_EQ(m.links[1].id, "terms");
    EXPECT_EQ(m.links[1].text, "terms");
}

TEST(Markup, OtherAngleBracketsAreShownAsWritten) {
    Markup m;
    std::string error;
    // Neither the lone bracket nor the bold tag begins a link, so the parse succeeds and drops
    // nothing.
    ASSERT_TRUE(engine::parseMarkup("1 < 2 <b>bold</b>", m, error));
    EXPECT_EQ(m.shown, U"1 < 2 <b>bold</b>");
    EXPECT_TRUE(m.links.empty());
}

TEST(Markup, AMalformedLinkIsReportedWithItsPlaceAndTheTextShownAsWritten) {
    struct Case {
        const char* source;
        const char* error;
    } cases[] = {
        {"a <link=x>b", "the link opened at byte 2 is never closed"},
        {"a <link=x>b <link=y>c</link></link>",
         "a link opens at byte 12 inside the link opened at byte 2"},
        {"a</link>", "</link> at byte 1 closes no link"},
        {"<link=\"x>y</link>", "the link at byte 0 has no closing '>'"},
    };
    for (const Case& c : cases) {
        Markup m;
        std::string error;
        // A failed parse still fills in the output: the whole source becomes the visible text and
        // no link is kept, not even one read before the error. Places in the messages are byte
        // offsets into the source.
        EXPECT_FALSE(engine::parseMarkup(c.source, m, error)) << c.source;
        EXPECT_EQ(error, c.error) << c.source;
        EXPECT_EQ(m.shown, engine::decodeUtf8(c.source)) << c.source;
        EXPECT_TRUE(m.links.empty()) << c.source;
    }
}

class RichTextLinks : public ::testing::Test, public testing_support::UiFixture {
protected:
    // 14-pixel font: every character is 7 wide, lines 16.8 high, from the top left.
    engine::RichText& label = [this]() -> engine::RichText& {
        // The panel's top edge is at y 200 and y grows upwards, so the first line runs from 200
        // down to 183.2.
        engine::Object& o = panel(canvas("Canvas"), "Consent", {100, 100, 700, 100});
        auto& text = o.addComponent<engine::RichText>();
        text.fontSize = 14;
        return text;
    }();
};

TEST_F(RichTextLinks, LinkAtFindsTheLinkUnderAScreenPoint) {
    label.text = "See <link=\"https://a.test\">terms</link> and <link=faq>help</link>";
    // "See " is 4 characters: the first link covers x 128..163; "help" starts at character 14.
    const float line = 200 - 8;  // the middle of the first line
    struct Case {
        float x, y;
        int expected;
    } cases[] = {
        {129, line, 0},
        {162, line, 0},
        {110, line, -1},
        {165, line, -1},
        {100 + 14 * 7 + 1, line, 1},
        {129, line - 20, -1},  // below the only line
        {129, 250, -1},        // above the label
    };
    // The second link starts at 100 + 14 * 7 = 198. The misses at 110 and 165 lie on plain text,
    // just before and after the first link.
    for (const Case& c : cases)
        EXPECT_EQ(label.linkAt({c.x, c.y}), c.expected) << c.x << ", " << c.y;
}

TEST_F(RichTextLinks, AWrappedLinkIsFoundOnBothLines) {
    label.text = "aaaaaaaaaa <link=long>bbbbbbbbbb cccccccccc</link>";
    // 100 pixels of width take 14 characters: "aaaaaaaaaa " + the "bbbbbbbbbb" word wrap.
    auto& layout = *label.object().getComponent<engine::RectLayout>();
    layout.sizeDelta = {100, 100};
    // x 101 is inside the first character of a line. The b's and c's do not fit together either,
    // as they need 21 characters, so there are three lines and the link covers the last two.
    EXPECT_EQ(label.linkAt({101, 192}), -1) << "first line: the a's";
    EXPECT_EQ(label.linkAt({101, 192 - 16.8f}), 0) << "second line: the b's";
    EXPECT_EQ(label.linkAt({101, 192 - 2 * 16.8f}), 0) << "third line: the c's";
}

TEST_F(RichTextLinks, BrokenMarkupLogsOnceAndHasNoLinks) {
    // Declared before the text is set, so that it is already listening when the markup is parsed.
    testing_support::LogCapture log;
    label.text = "<link=x>never closed";
    EXPECT_EQ(label.linkAt({101, 192}), -1);
    // A second query of the same text must not log again.
    EXPECT_EQ(label.links().size(), 0u);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              "Consent: the link opened at byte 0 is never closed; shown without links");
}

}  // namespace
