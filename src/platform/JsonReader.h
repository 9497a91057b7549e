#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class JsonReader;

// One value of a document being read, named by its path from the root ("bricks[3].pos.xPos"). A getter checks
// the value's kind and range, stores it and answers true; otherwise it records the reader's error for this
// field and answers false. After the first error every getter answers false and the first error stays, so a
// reader can chain its fields with && and report the first fault it met.
class JsonValue {
  public:
    const std::string& path() const { return mPath; }
    bool present() const { return mNode != nullptr; }
    // True when the value is there and no error came before; records "is missing" when it is not there. Then
    // node() is the raw value, for readers with rules of their own.
    bool Exists() const;
    const nlohmann::ordered_json* node() const { return mNode; }

    // A member of this object, or an element of this array. Reaching into a value of another kind records
    // "must be an object" (or "an array") for it; a missing member is reported when it is read.
    JsonValue operator[](std::string_view key) const;
    JsonValue operator[](size_t index) const;

    bool Object() const;
    // An array; its length in `size`.
    bool Array(size_t& size) const;
    // An array of `min` to `max` elements.
    bool Array(size_t& size, size_t min, size_t max) const;
    // A whole number from `min` to `max` (the int range by default).
    bool Int(int& out, int64_t min = std::numeric_limits<int>::min(),
             int64_t max = std::numeric_limits<int>::max()) const;
    // A finite number from `min` to `max` (the float range by default): a value that would not fit a float
    // is refused, never turned into infinity.
    bool Float(float& out, double min = -std::numeric_limits<float>::max(),
               double max = std::numeric_limits<float>::max()) const;
    bool Text(std::string& out) const;
    // A text that is not empty.
    bool Name(std::string& out) const;
    bool Bool(bool& out) const;

    // Records `what` for this field ("names no picture: x") and answers false.
    bool Fail(const std::string& what) const;

  private:
    friend class JsonReader;
    JsonValue(JsonReader* reader, const nlohmann::ordered_json* node, std::string path)
        : mReader(reader), mNode(node), mPath(std::move(path)) {}

    JsonReader* mReader;
    const nlohmann::ordered_json* mNode;
    std::string mPath;
};

// A strict reader of one JSON file of the game's content. Errors read "<kind> <source>: field "<path>"
// <what>"
// ("level assets/Levels/heart.json: field "bricks[2].parm" must be an integer"), or "<kind> <source>: the
// text is not JSON" for a file that does not parse ("the text nests deeper than 64 levels" for one that nests
// beyond kMaxJsonDepth, refused before it is parsed).
class JsonReader {
  public:
    // `kind` names the sort of file ("level", "parameters"); `source` names the file.
    JsonReader(std::string kind, std::string source) : mKind(std::move(kind)), mSource(std::move(source)) {}

    // Parses `text`, which must hold one JSON object.
    bool Parse(std::string_view text);
    JsonValue root() { return JsonValue(this, mOk ? &mDoc : nullptr, ""); }

    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }
    // Records an error about the whole file ("the text is not JSON") and answers false.
    bool FailFile(const std::string& what);

  private:
    friend class JsonValue;
    bool FailField(const std::string& path, const std::string& what);

    std::string mKind;
    std::string mSource;
    nlohmann::ordered_json mDoc;
    bool mOk = true;
    std::string mError;
};

}  // namespace engine
