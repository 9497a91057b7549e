/*
 * Pins down how JSON text is checked on its way into plain variables, and the exact wording of
 * each complaint. Parse comes first and decides whether there is an object to read; then root()
 * and the [] steps build up a field path, and a getter at its end checks the value, stores it and
 * answers whether it passed. The reader holds one error for all values taken from it, so a fault
 * in one field also makes later reads fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/JsonReader.h"

using engine::JsonReader;
using engine::JsonValue;

namespace {

// Reads `text` with `read` and answers the reader's error ("" when all was read).
std::string ErrorOf(const std::string& text, const std::function<bool(JsonValue)>& read) {
    // These two names open each message, as in "level a.json: ...", so the expected texts below
    // depend on them.
    JsonReader reader("level", "a.json");
    // When the parse fails, `read` is not called and the parse error is what comes back.
    const bool ok = reader.Parse(text) && read(reader.root());
    // The getter's answer and the reader's own state must agree, so that callers may test either
    // one.
    EXPECT_EQ(ok, reader.ok()) << text;
    return reader.error();
}

}  // namespace

TEST(JsonReaderTest, EachGetterChecksKindAndRangeAndNamesTheFieldPath) {
    struct Case {
        const char* text;
        std::function<bool(JsonValue)> read;
        const char* error;
    };
    // Shared targets for the lambdas, which capture them by reference; this test compares only the
    // errors, not what is stored here.
    int i = 0;
    float f = 0.0f;
    std::string t;
    bool b = false;
    size_t n = 0;
    // Without bounds Int uses the limits of int: 2147483648 is one past the top, and
    // 18446744073709551615 must not wrap round to -1. The path in a message ends where reading
    // broke down: with "pos" absent it is "pos.xPos" that is missing, but with "pos" being 4 the
    // fault lies with "pos" itself. An empty text passes Text and fails Name.
    const Case cases[] = {
        {R"({"w":9})", [&](JsonValue r) { return r["w"].Int(i, 1, 200); }, ""},
        {R"({"w":0})", [&](JsonValue r) { return r["w"].Int(i, 1, 200); },
         "level a.json: field \"w\" must lie from 1 to 200"},
        {R"({"w":9.5})", [&](JsonValue r) { return r["w"].Int(i); },
         "level a.json: field \"w\" must be an integer"},
        {R"({"w":2147483648})", [&](JsonValue r) { return r["w"].Int(i); },
         "level a.json: field \"w\" must lie from -2147483648 to 2147483647"},
        {R"({"w":18446744073709551615})", [&](JsonValue r) { return r["w"].Int(i); },
         "level a.json: field \"w\" must lie from -2147483648 to 2147483647"},
        {R"({"v":1e39})", [&](JsonValue r) { return r["v"].Float(f); },
         "level a.json: field \"v\" must lie from -3.40282e+38 to 3.40282e+38"},
        {R"({"v":-0.5})", [&](JsonValue r) { return r["v"].Float(f, 0, 10); },
         "level a.json: field \"v\" must lie from 0 to 10"},
        {R"({"v":"1"})", [&](JsonValue r) { return r["v"].Float(f); },
         "level a.json: field \"v\" must be a number"},
        {R"({"s":3})", [&](JsonValue r) { return r["s"].Text(t); },
         "level a.json: field \"s\" must be a text"},
        {R"({"s":""})", [&](JsonValue r) { return r["s"].Name(t); },
         "level a.json: field \"s\" must not be empty"},
        {R"({"s":""})", [&](JsonValue r) { return r["s"].Text(t); }, ""},
        {R"({"b":1})", [&](JsonValue r) { return r["b"].Bool(b); },
         "level a.json: field \"b\" must be true or false"},
        {R"({})", [&](JsonValue r) { return r["pos"]["xPos"].Int(i); },
         "level a.json: field \"pos.xPos\" is missing"},
        {R"({"pos":4})", [&](JsonValue r) { return r["pos"]["xPos"].Int(i); },
         "level a.json: field \"pos\" must be an object"},
        {R"({"list":{}})", [&](JsonValue r) { return r["list"][0].Int(i); },
         "level a.json: field \"list\" must be an array"},
        {R"({"list":[1,{"x":"a"}]})", [&](JsonValue r) { return r["list"][1]["x"].Int(i); },
         "level a.json: field \"list[1].x\" must be an integer"},
        {R"({"list":[1,2,3]})", [&](JsonValue r) { return r["list"].Array(n, 1, 2); },
         "level a.json: field \"list\" must hold from 1 to 2 entries"},
        {R"({"list":[1]})", [&](JsonValue r) { return r["list"][1].Int(i); },
         "level a.json: field \"list[1]\" is missing"},
        {R"({"k":1})", [&](JsonValue r) { return r["k"].Fail("names no picture: k"); },
         "level a.json: field \"k\" names no picture: k"},
    };
    // ErrorOf makes a new reader for each case; with a shared one, the first error would stay and
    // hide the rest.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.text, c.read), c.error) << c.text;
}

TEST(JsonReaderTest, ValuesAreStoredOnlyWhenTheyPass) {
    JsonReader reader("parameters", "p.json");
    ASSERT_TRUE(reader.Parse(R"({"a":7,"b":0.25,"c":"x","d":true,"e":[1,2]})"));
    int a = 0;
    float bv = 0;
    std::string c;
    bool d = false;
    size_t n = 0;
    EXPECT_TRUE(reader.root()["a"].Int(a) && reader.root()["b"].Float(bv) && reader.root()["c"].Text(c) &&
                reader.root()["d"].Bool(d) && reader.root()["e"].Array(n));
    EXPECT_EQ(a, 7);
    // 0.25 has an exact binary form, so comparing floats for equality holds here.
    EXPECT_EQ(bv, 0.25f);
    EXPECT_EQ(c, "x");
    EXPECT_TRUE(d);
    EXPECT_EQ(n, 2u);
    int kept = 5;
    EXPECT_FALSE(reader.root()["c"].Int(kept));
    EXPECT_EQ(kept, 5) << "a refused value leaves the field as it was";
}

TEST(JsonReaderTest, TheFirstFaultIsTheOneReportedAndLaterReadsFail) {
    JsonReader reader("character config", "c.json");
    ASSERT_TRUE(reader.Parse(R"({"a":"x","b":1})"));
    int v = 0;
    EXPECT_FALSE(reader.root()["a"].Int(v));
    // "b" holds a valid integer, so this failure can come only from the earlier fault in "a".
    EXPECT_FALSE(reader.root()["b"].Int(v)) << "nothing is read after an error";
    // Fail answers false as well, but its message does not displace the first one.
    EXPECT_FALSE(reader.root()["zz"].Fail("is odd"));
    EXPECT_EQ(reader.error(), "character config c.json: field \"a\" must be an integer");
}

TEST(JsonReaderTest, ATextThatIsNoJsonObjectIsAnErrorAboutTheFile) {
    // The last two are valid JSON whose top level is no object, hence a different message. None of
    // the messages names a field, since no field has been asked for.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "level a.json: the text is not JSON"},
        {"", "level a.json: the text is not JSON"},
        {"[1,2]", "level a.json: the text is not a JSON object"},
        {"3", "level a.json: the text is not a JSON object"},
    };
    for (const auto& [text, error] : cases) {
        JsonReader reader("level", "a.json");
        EXPECT_FALSE(reader.Parse(text)) << text;
        EXPECT_EQ(reader.error(), error);
        int v = 0;
        EXPECT_FALSE(reader.root()["width"].Int(v)) << "nothing can be read from a file that did not parse";
    }
}

TEST(JsonReaderTest, NestingBeyondSixtyFourLevelsIsRefusedBeforeTheTextIsParsed) {
    // The outer object is one level and the arrays make up the rest: nested(3) gives
    // {"deep":[[]]}. `inner` goes inside the innermost array. `depth` must be at least 1, as depth
    // - 1 is used as a string length.
    auto nested = [](int depth, const std::string& inner = "") {
        return "{\"deep\":" + std::string(depth - 1, '[') + inner + std::string(depth - 1, ']') + "}";
    };
    struct Case {
        std::string what;
        std::string text;
        const char* error;  // "" when it parses
    };
    // The million opening braces are not valid JSON, yet the error is about depth, which shows
    // that the depth check comes first. In the last case the text ends after its escaped
    // backslash, so the five arrays behind it count: 60 + 5 = 65, one too many.
    const Case cases[] = {
        {"64 levels", nested(64), ""},
        {"65 levels", nested(65), "level a.json: the text nests deeper than 64 levels"},
        {"a million levels", nested(1000000), "level a.json: the text nests deeper than 64 levels"},
        {"a million levels of objects", std::string(1000000, '{') + "",
         "level a.json: the text nests deeper than 64 levels"},
        {"brackets inside a text", nested(2, "\"" + std::string(100, '[') + "\""), ""},
        {"an escaped quote does not end the text", nested(2, "\"\\\"" + std::string(100, '{') + "\""), ""},
        {"an escaped backslash does", nested(60, "\"\\\\\"," + std::string(5, '[') + std::string(5, ']')),
         "level a.json: the text nests deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        JsonReader reader("level", "a.json");
        EXPECT_EQ(reader.Parse(c.text), std::string(c.error).empty()) << c.what;
        EXPECT_EQ(reader.error(), c.error) << c.what;
    }
}
