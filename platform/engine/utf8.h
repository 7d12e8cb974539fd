// UTF-8 <-> UTF-32 conversion for text entry and text layout.
#pragma once

#include <string>
#include <string_view>

namespace ninesquare {

// Decodes UTF-8; each malformed byte becomes U+FFFD.
std::u32string utf8ToUtf32(std::string_view utf8);
std::string utf32ToUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);  // invalid codepoints append U+FFFD

}  // namespace ninesquare
