/*
 * Round trips known bytes through encodeBase64 and decodeBase64 and checks how strict the decoder
 * is. The first two tests compare the text with fixed expectations and decode it back to the same
 * bytes. The last one gives the decoder malformed text, which it must answer with std::nullopt and
 * not with a best effort.
 */
#include "core/util/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, text] : vectors) {
        SCOPED_TRACE(text);
        EXPECT_EQ(encodeBase64(bytes), text);
        // The empty text must decode to an empty string that is present, since std::nullopt would
        // compare unequal here.
        EXPECT_EQ(decodeBase64(text), bytes);
    }
}

TEST(Base64, UsesTheStandardAlphabetForEveryByte) {
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    const std::string text = encodeBase64(all);
    EXPECT_EQ(text.substr(0, 8), "AAECAwQF");
    // 256 bytes make 85 groups of three and one byte over: FC FD FE becomes /P3+ and the last FF
    // becomes /w==.
    EXPECT_EQ(text.substr(text.size() - 8), "/P3+/w==");
    EXPECT_EQ(decodeBase64(text), all);
    EXPECT_EQ(encodeBase64(std::string("\xfb\xff\xbf", 3)), "+/+/");
}

TEST(Base64, RefusesAnythingButCanonicalText) {
    // Zh== differs from Zg== only in bits that belong to no byte, so accepting it would give one
    // value two spellings.
    const char* refused[] = {
        // padding missing, misplaced or too much
        "Zg",
        "Zg=",
        "Zm8",
        "Zg===",
        "====",
        "A===",
        "=Zg=",
        "Zg==Zg==",
        "Zm=8",
        "Zm9vY===",
        // characters outside the standard alphabet, whitespace included
        "Zm9v\n",
        "Zm9v YmFy",
        " Zm9v",
        "Zm-v",
        "Zm_v",
        "Zm9v\r\nYmFy",
        "Zm9\x80",
        // unused bits of the last group set
        "Zh==",
        "Zm9=",
        "Zm+=",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(decodeBase64(text), std::nullopt);
    }
    // The explicit length keeps the zero byte and the v behind it; a plain C string would end
    // after Zm.
    EXPECT_EQ(decodeBase64(std::string_view("Zm\0v", 4)), std::nullopt);
}

}  // namespace
}  // namespace orv
