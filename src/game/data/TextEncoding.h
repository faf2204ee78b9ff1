#pragma once

#include <string>

/// The most bytes that one GB2312 character takes in UTF-8: a Chinese character takes exactly this many.
inline constexpr int kUtf8BytesPerGb2312Character = 3;

/// Converts between two iconv encodings into `out`, which is cleared first. 1 on success, else 0.
int IConvConvert(const char* from, const char* to, const char* in, int inLength, char* out, int outSize);

/// Converts GB2312 text, up to its first NUL. Empty when any of it is not GB2312.
/// Built-in texts are written as `"..."_gb2312`: see Gb2312Literal.h.
std::string IConvConvert_GBKToUTF8(const std::string& text);
