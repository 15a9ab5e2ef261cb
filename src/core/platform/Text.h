#pragma once
// Text helpers: UTF-8 in memory, Windows-1251 only at the file boundary.
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// Bytes in Windows-1251 to UTF-8. Every byte has a form (0x98 becomes U+FFFD).
std::string cp1251ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1251 bytes. A character with no Windows-1251 form raises EncodingError.
std::string utf8ToCp1251(std::string_view utf8);

// True when every character of the UTF-8 text has a Windows-1251 form.
bool fitsCp1251(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text.
std::size_t utf8Length(std::string_view utf8);

// The first n characters of a UTF-8 text.
std::string utf8Left(std::string_view utf8, std::size_t n);

} // namespace rt
