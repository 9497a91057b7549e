/*
 * Parses a JSON text and reads typed, range-checked fields from it, keeping one error message for
 * the whole document. Indexing a JsonValue walks down the tree and builds the path used in
 * messages, while the typed readers check the node and copy it out. The first failure is stored in
 * the shared reader; from then on lookups give empty values and reads return false, so a caller
 * can chain reads and look at the outcome once.
 */
#include "platform/JsonReader.h"

#include <cmath>

#include "platform/JsonText.h"

namespace engine {

namespace {
// Used for the limits in messages: 3.0 gives "3", 0.25 gives "0.25". The 1e15 bound keeps the cast
// to int64_t in range.
std::string NumberText(double v) {
    // Whole limits print without a fraction; others as the shortest usual form.
    if (std::fabs(v) < 1e15 && v == std::floor(v)) return std::to_string(static_cast<int64_t>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

bool JsonReader::Parse(std::string_view text) {
    std::string why;
    std::optional<nlohmann::ordered_json> doc = ParseJson(text, why);
    if (!doc) return FailFile("the text " + why);
    mDoc = std::move(*doc);
    if (!mDoc.is_object()) return FailFile("the text is not a JSON object");
    return true;
}

// Returns false in every case so callers can return it directly; a later failure never replaces
// the first message.
bool JsonReader::FailFile(const std::string& what) {
    if (!mOk) return false;
    mOk = false;
    mError = mKind + " " + mSource + ": " + what;
    return false;
}

bool JsonReader::FailField(const std::string& path, const std::string& what) {
    if (!mOk) return false;
    mOk = false;
    mError = mKind + " " + mSource + ": field \"" + path + "\" " + what;
    return false;
}

// A missing key is no failure yet: the result has no node but knows its path, and only reading it
// reports the error. If "a" is absent, reading ["a"]["b"] reports "a.b" as missing.
JsonValue JsonValue::operator[](std::string_view key) const {
    std::string path = mPath.empty() ? std::string(key) : mPath + "." + std::string(key);
    if (!mNode || !mReader->mOk) return JsonValue(mReader, nullptr, std::move(path));
    if (!mNode->is_object()) {
        Fail("must be an object");
        return JsonValue(mReader, nullptr, std::move(path));
    }
    auto it = mNode->find(key);
    return JsonValue(mReader, it == mNode->end() ? nullptr : &*it, std::move(path));
}

JsonValue JsonValue::operator[](size_t index) const {
    std::string path = mPath + "[" + std::to_string(index) + "]";
    if (!mNode || !mReader->mOk) return JsonValue(mReader, nullptr, std::move(path));
    if (!mNode->is_array()) {
        Fail("must be an array");
        return JsonValue(mReader, nullptr, std::move(path));
    }
    // An index past the end also gives an empty value, reported when read.
    return JsonValue(mReader, index < mNode->size() ? &(*mNode)[index] : nullptr, std::move(path));
}

// Not a plain query: asking about a missing field records a failure in the reader.
bool JsonValue::Exists() const {
    if (!mReader->mOk) return false;
    if (!mNode) return Fail("is missing");
    return true;
}

bool JsonValue::Fail(const std::string& what) const {
    return mReader->FailField(mPath, what);
}

bool JsonValue::Object() const {
    if (!Exists()) return false;
    return mNode->is_object() || Fail("must be an object");
}

bool JsonValue::Array(size_t& size) const {
    return Array(size, 0, std::numeric_limits<size_t>::max());
}

bool JsonValue::Array(size_t& size, size_t min, size_t max) const {
    if (!Exists()) return false;
    if (!mNode->is_array()) return Fail("must be an array");
    if (mNode->size() < min || mNode->size() > max)
        return Fail("must hold from " + std::to_string(min) + " to " + std::to_string(max) + " entries");
    // Written only once the checks pass, so a failed call leaves the caller's size alone.
    size = mNode->size();
    return true;
}

bool JsonValue::Int(int& out, int64_t min, int64_t max) const {
    if (!Exists()) return false;
    if (!mNode->is_number_integer()) return Fail("must be an integer");
    const std::string range = "must lie from " + std::to_string(min) + " to " + std::to_string(max);
    // Beyond the signed 64-bit range nothing fits any field of ours.
    if (mNode->is_number_unsigned() && mNode->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return Fail(range);
    // Larger unsigned values had to be turned away first: 18446744073709551615 would convert to -1
    // and could pass a minimum of -1.
    const int64_t v = mNode->get<int64_t>();
    if (v < min || v > max) return Fail(range);
    // Narrows from 64 bits, so min and max must themselves lie within int.
    out = static_cast<int>(v);
    return true;
}

bool JsonValue::Float(float& out, double min, double max) const {
    if (!Exists()) return false;
    if (!mNode->is_number()) return Fail("must be a number");
    const double v = mNode->get<double>();
    // The limits are compared as double, before narrowing: 0.1 passes a maximum of 0.1, though the
    // nearest float is slightly above it. NaN would slip through both comparisons, hence isfinite.
    if (!std::isfinite(v) || v < min || v > max)
        return Fail("must lie from " + NumberText(min) + " to " + NumberText(max));
    out = static_cast<float>(v);
    return true;
}

bool JsonValue::Text(std::string& out) const {
    if (!Exists()) return false;
    if (!mNode->is_string()) return Fail("must be a text");
    out = mNode->get<std::string>();
    return true;
}

// An empty text fails only after it has been copied, so out is then empty rather than unchanged.
bool JsonValue::Name(std::string& out) const {
    if (!Text(out)) return false;
    return !out.empty() || Fail("must not be empty");
}

bool JsonValue::Bool(bool& out) const {
    if (!Exists()) return false;
    if (!mNode->is_boolean()) return Fail("must be true or false");
    out = mNode->get<bool>();
    return true;
}

}  // namespace engine
