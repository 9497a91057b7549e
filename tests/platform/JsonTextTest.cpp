/*
 * Covers two helpers that work on raw JSON text. ParseJsonMending repairs what it can, leaving out
 * numbers too large to hold and replacing bytes that are not UTF-8, and adds a note for each
 * repair; text that is not JSON is still refused. JsonDepth counts nesting from the characters
 * alone, so it also answers for text that would not parse.
 */
#include "platform/JsonText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(JsonTextTest, TheStoresReadingLeavesOutNumbersBeyondAnyRangeAndMendsBytesThatAreNotUtf8) {
    struct Case {
        std::string text;
        const char* read;  // the value read, dumped; nothing when the text is refused
        std::vector<std::string> notes;
    };
    // A note gives the position in the source: "a[1]" is the dropped entry, though 3 then moves up
    // into its place. Of two equal keys the later value stands. 1e-400 becomes 0.0 without a note,
    // and 2^64 is kept as a floating-point number.
    const Case cases[] = {
        {R"({"a": 1e400, "b": 2})",
         R"({"b":2})",
         {"the number 1e400 under \"a\" lies beyond any range; it is left out"}},
        {R"({"a": [1, -1e400, 3], "b": {"c": 1e999, "d": [[1e500]]}})",
         R"({"a":[1,3],"b":{"d":[[]]}})",
         {"the number -1e400 under \"a[1]\" lies beyond any range; it is left out",
          "the number 1e999 under \"b.c\" lies beyond any range; it is left out",
          "the number 1e500 under \"b.d[0][0]\" lies beyond any range; it is left out"}},
        {R"({"a": 1e400, "a": 5})",
         R"({"a":5})",
         {"the number 1e400 under \"a\" lies beyond any range; it is left out"}},
        {"{\"a\": \"caf\xe9!\", \"\xff\": 1}",
         "{\"a\":\"caf\xef\xbf\xbd!\",\"\xef\xbf\xbd\":1}",
         {"the text under \"a\" holds bytes that are not UTF-8; each is replaced by U+FFFD",
          "the key \"?\" holds bytes that are not UTF-8; each is replaced by U+FFFD"}},
        {R"({"tiny": 1e-400, "text": "1e400", "big": 18446744073709551616})",
         R"({"tiny":0.0,"text":"1e400","big":1.8446744073709552e+19})",
         {}},
        {"1e400", "null", {"the number 1e400 under \"\" lies beyond any range; it is left out"}},
        {R"({"a": 1e400)", nullptr, {}},
    };
    for (const Case& c : cases) {
        std::string why;
        std::vector<std::string> notes;
        auto doc = engine::ParseJsonMending(c.text, why, notes);
        // Stops the test on a mismatch, as the dump below needs a document to be there.
        ASSERT_EQ(doc.has_value(), c.read != nullptr) << c.text << ": " << why;
        if (!doc) {
            EXPECT_EQ(why, "is not JSON");
            continue;
        }
        EXPECT_EQ(doc->dump(), c.read) << c.text;
        EXPECT_EQ(notes, c.notes) << c.text;
    }
}

TEST(JsonTextTest, TheDepthIsCountedOverObjectsAndArraysOutsideTexts) {
    struct Case {
        std::string text;
        int depth;
    };
    // In the second case object, array, object and array make 4. Closing brackets with nothing
    // open do not take the count below zero, so "]]]][[" still reaches 2.
    const Case cases[] = {
        {"{}", 1},
        {R"({"a": [{"b": []}]})", 4},
        {R"({"a": "[[[[{{{{"})", 1},
        {R"({"a": "\"[[[["})", 1},
        {R"({"a": "\\", "b": [[[]]]})", 4},
        {"]]]][[", 2},
        {std::string(200, '['), 65},  // the count stops past the limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::JsonDepth(c.text), c.depth) << c.text;
}
