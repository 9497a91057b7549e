#include "platform/JsonText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
using Json = nlohmann::ordered_json;

// Length of the valid UTF-8 sequence starting at `i`, or 0.
size_t Utf8Length(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    auto cont = [&](size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
    const uint8_t b = byte(i);
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!cont(i + 1) || !cont(i + 2)) return 0;
        const uint8_t b1 = byte(i + 1);
        if (b == 0xE0 && b1 < 0xA0) return 0;  // overlong
        if (b == 0xED && b1 > 0x9F) return 0;  // surrogate
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
        const uint8_t b1 = byte(i + 1);
        if (b == 0xF0 && b1 < 0x90) return 0;  // overlong
        if (b == 0xF4 && b1 > 0x8F) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

// A text as a message may show it: bytes that are not UTF-8 become "?".
std::string Printable(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const size_t n = Utf8Length(s, i);
        if (n == 0) {
            out += '?';
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

// A text for a message, cut short when long (at a character's start).
std::string Clipped(std::string text, size_t longest = 60) {
    if (text.size() <= longest) return text;
    size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "...";
}

// One pass over a JSON text: how deep it nests and, when mending, the text with its bad values mended. It
// follows the tokens without checking the grammar; the parser that comes after it does that.
class Scan {
  public:
    Scan(std::string_view text, int limit, bool mend) : mText(text), mLimit(limit), mMend(mend) {}

    // False as soon as the text nests deeper than the limit.
    bool Run() {
        size_t i = 0;
        const size_t n = mText.size();
        while (i < n) {
            const char c = mText[i];
            if (c == '{' || c == '[') {
                mFrames.push_back({c == '{', c == '{', {}, 0, 0});
                depth = std::max(depth, static_cast<int>(mFrames.size()));
                if (depth > mLimit) return false;
                ++i;
            } else if (c == '}' || c == ']') {
                if (!mFrames.empty()) mFrames.pop_back();
                ++i;
            } else if (c == ',') {
                if (!mFrames.empty()) {
                    Frame& f = mFrames.back();
                    if (f.object)
                        f.expectKey = true;
                    else
                        ++f.index;
                }
                ++i;
            } else if (c == '"') {
                i = String(i);
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                i = Number(i);
            } else if (c >= 'a' && c <= 'z') {
                while (i < n && mText[i] >= 'a' && mText[i] <= 'z')
                    ++i;
                ++values;
            } else {
                ++i;
            }
        }
        return true;
    }

    // The text to parse: the mended copy when something was mended, else the text itself.
    std::string_view text() {
        if (!mChanged) return mText;
        mOut.append(mText.substr(mCopied));
        mCopied = mText.size();
        return mOut;
    }

    int depth = 0;
    // Scalar values and object keys met, in the order of the text (what the parser reports as values and
    // keys).
    size_t values = 0;
    size_t keys = 0;
    // The numbers replaced by null, to be left out: those that are members of an object by the ordinal of
    // their key (the member goes), the others by their own ordinal among the values (from 1).
    std::vector<size_t> droppedKeys;
    std::vector<size_t> droppedValues;
    std::vector<std::string> notes;

  private:
    struct Frame {
        bool object;
        bool expectKey;    // an object's next text is a key
        std::string key;   // an object's last key, as written
        size_t index;      // an array's element being read
        size_t keyNumber;  // an object's last key, by its ordinal among `keys`
    };

    std::string Path() const {
        std::string path;
        for (const Frame& f : mFrames) {
            if (f.object) {
                if (!path.empty()) path += '.';
                path += Printable(f.key);
            } else {
                path += "[" + std::to_string(f.index) + "]";
            }
        }
        return path;
    }

    // Copies the text up to `pos` into the mended copy, and skips what lies from `pos` to `resume`.
    void Replace(size_t pos, size_t resume, std::string_view with) {
        mOut.append(mText.substr(mCopied, pos - mCopied));
        mOut.append(with);
        mCopied = resume;
        mChanged = true;
    }

    size_t String(size_t start) {
        const size_t n = mText.size();
        size_t j = start + 1;
        bool bad = false;
        while (j < n && mText[j] != '"') {
            if (mText[j] == '\\') {
                j += 2;
                continue;
            }
            const size_t len = Utf8Length(mText, j);
            if (len == 0) {
                bad = true;
                if (mMend) Replace(j, j + 1, "\xEF\xBF\xBD");
                ++j;
            } else {
                j += len;
            }
        }
        const size_t end = std::min(j, n);
        const bool key = !mFrames.empty() && mFrames.back().object && mFrames.back().expectKey;
        if (key) {
            if (mMend) mFrames.back().key = std::string(mText.substr(start + 1, end - start - 1));
            mFrames.back().expectKey = false;
            mFrames.back().keyNumber = ++keys;
        } else {
            ++values;
        }
        if (bad && mMend)
            notes.push_back(std::string(key ? "the key " : "the text under ") + "\"" + Clipped(Path()) +
                            "\" holds bytes that are not UTF-8; each is replaced by U+FFFD");
        return end + 1;
    }

    size_t Number(size_t start) {
        const size_t n = mText.size();
        size_t j = start;
        while (j < n && std::strchr("0123456789+-.eE", mText[j]) && mText[j] != '\0')
            ++j;
        ++values;
        if (!mMend) return j;
        // The parser takes a number as a double when it is no 64-bit integer; one beyond the double range
        // fails the whole text there.
        const std::string token(mText.substr(start, j - start));
        if (std::isinf(std::strtod(token.c_str(), nullptr))) {
            Replace(start, j, "null");
            if (!mFrames.empty() && mFrames.back().object)
                droppedKeys.push_back(mFrames.back().keyNumber);
            else
                droppedValues.push_back(values);
            notes.push_back("the number " + Clipped(token) + " under \"" + Clipped(Path()) +
                            "\" lies beyond any range; it is left out");
        }
        return j;
    }

    std::string_view mText;
    int mLimit;
    bool mMend;
    std::vector<Frame> mFrames;
    std::string mOut;
    size_t mCopied = 0;
    bool mChanged = false;
};

std::string TooDeep() {
    return "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
}
}  // namespace

int JsonDepth(std::string_view text, int limit) {
    Scan scan(text, limit, false);
    scan.Run();
    return scan.depth;
}

std::optional<Json> ParseJson(std::string_view text, std::string& why) {
    if (JsonDepth(text) > kMaxJsonDepth) {
        why = TooDeep();
        return std::nullopt;
    }
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        why = "is not JSON";
        return std::nullopt;
    }
    return doc;
}

std::optional<Json> ParseJsonMending(std::string_view text, std::string& why,
                                     std::vector<std::string>& mended) {
    Scan scan(text, kMaxJsonDepth, true);
    if (!scan.Run()) {
        why = TooDeep();
        return std::nullopt;
    }
    const std::string_view parsed = scan.text();
    Json doc;
    if (scan.droppedKeys.empty() && scan.droppedValues.empty()) {
        doc = Json::parse(parsed.begin(), parsed.end(), nullptr, false);
    } else {
        // The parser reports every key and every scalar value in the order of the text: the replaced numbers
        // are left out where they stood, a member of an object with its key.
        size_t key = 0, value = 0, nextKey = 0, nextValue = 0;
        const std::vector<size_t>& keys = scan.droppedKeys;
        const std::vector<size_t>& values = scan.droppedValues;
        Json::parser_callback_t leaveOut = [&](int, Json::parse_event_t event, Json&) {
            if (event == Json::parse_event_t::key) {
                ++key;
                if (nextKey < keys.size() && keys[nextKey] == key) {
                    ++nextKey;
                    return false;
                }
            } else if (event == Json::parse_event_t::value) {
                ++value;
                if (nextValue < values.size() && values[nextValue] == value) {
                    ++nextValue;
                    return false;
                }
            }
            return true;
        };
        doc = Json::parse(parsed.begin(), parsed.end(), leaveOut, false);
    }
    if (doc.is_discarded()) {
        why = "is not JSON";
        return std::nullopt;
    }
    mended.insert(mended.end(), scan.notes.begin(), scan.notes.end());
    return doc;
}

}  // namespace engine
