/*
 * Converts between UTF-8 and Windows-1251 and counts or cuts UTF-8 by code point. Both conversions
 * share the HighHalf table: one indexes it by byte, the other searches it. UTF-8 input is read
 * through nextCodePoint, which advances at least one byte per call, so the loops over a text end
 * even on malformed input.
 */
#include "platform/Text.h"

#include "platform/Errors.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <array>
#include <cstdint>

namespace rt {
namespace {

// Unicode code points of the bytes 0x80..0xFF of Windows-1251 (0x98 is unassigned).
constexpr std::array<char16_t, 128> HighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // The lead byte carries the high bits and each following byte six more: U+0416 becomes D0
        // 96.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one code point at pos and advances pos; malformed bytes decode as U+FFFD.
char32_t nextCodePoint(std::string_view s, std::size_t& pos)
{
    const auto b0 = static_cast<unsigned char>(s[pos]);
    // The top bits of the lead byte tell how many bytes follow; -1 marks a byte that cannot start
    // a character. pos must be below s.size() on entry.
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text counts as malformed, and just its first byte is
    // skipped.
    if (extra < 0 || pos + extra >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The mask drops the length marker: 0x1F, 0x0F or 0x07 for one, two or three following bytes.
    char32_t cp = extra == 0 ? b0 : (b0 & (0x3F >> extra));
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        // Skipping the lead byte alone lets the byte that broke the sequence be decoded by itself:
        // D0 41 gives U+FFFD, then A.
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

int toCp1251(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<int>(cp);
    // U+0416 sits at index 70 and gives 0x80 + 70 = 0xC6. U+FFFD is excluded because it fills the
    // unassigned slot; otherwise malformed input would be written as byte 0x98.
    for (std::size_t i = 0; i < HighHalf.size(); ++i)
        if (HighHalf[i] == cp && cp != 0xFFFD)
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

std::string cp1251ToUtf8(std::string_view bytes)
{
    std::string out;
    // Two bytes per input byte is an estimate; some characters, such as U+20AC, need three and the
    // string grows.
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        appendUtf8(out, b < 0x80 ? b : HighHalf[b - 0x80]);
    }
    return out;
}

std::string utf8ToCp1251(std::string_view utf8)
{
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        // The start is kept so that the error can quote the exact bytes of the character.
        const std::size_t at = pos;
        const int b = toCp1251(nextCodePoint(utf8, pos));
        if (b < 0)
            throw EncodingError(
                WithArgs(Translate("Text", "Символ «%1» нельзя записать в кодировке Windows-1251"),
                         std::string(utf8.substr(at, pos - at))));
        out += static_cast<char>(b);
    }
    return out;
}

bool fitsCp1251(std::string_view utf8)
{
    // Uses the same test as utf8ToCp1251, so a text accepted here converts without EncodingError.
    // An empty text fits.
    for (std::size_t pos = 0; pos < utf8.size();)
        if (toCp1251(nextCodePoint(utf8, pos)) < 0)
            return false;
    return true;
}

std::size_t utf8Length(std::string_view utf8)
{
    std::size_t n = 0;
    // Each malformed byte that is skipped counts as one character.
    for (std::size_t pos = 0; pos < utf8.size(); ++n)
        nextCodePoint(utf8, pos);
    return n;
}

std::string utf8Left(std::string_view utf8, std::size_t n)
{
    std::size_t pos = 0;
    // The cut falls after a whole decoded character; when n exceeds the length, the full text is
    // returned.
    for (std::size_t i = 0; i < n && pos < utf8.size(); ++i)
        nextCodePoint(utf8, pos);
    return std::string(utf8.substr(0, pos));
}

} // namespace rt
