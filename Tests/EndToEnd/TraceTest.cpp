/*
 * Formats one frame of a trace with a single sound name in it and checks how the name is escaped
 * as JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "iPhoneBoot/CTrace.h"

namespace
{
    // The text of the frame's "sounds" array, brackets included.
    std::string SoundsOf(const std::string& line)
    {
        const std::size_t at = line.find("\"sounds\":[");
        const std::size_t end = line.find(']', at);
        // The marker is ten characters long, so at + 9 is its bracket. The first ] after it ends
        // the array: a text with ] in it would be cut short.
        return at == std::string::npos || end == std::string::npos ? "" : line.substr(at + 9, end - at - 8);
    }

    TEST(TraceTest, StringsKeepEveryCharacterAsAJsonEscape)
    {
        struct Case
        {
            std::string text;
            const char* szJson;
        };
        // The explicit lengths keep zero bytes in the text. 0x7f stays as it is, for JSON demands
        // an escape just for control characters below 0x20.
        const Case cases[] = {
            {"plain", "\"plain\""},
            {"say \"hi\" \\ there", "\"say \\\"hi\\\" \\\\ there\""},
            {"a\nb\tc\rd\be\ff", "\"a\\nb\\tc\\rd\\be\\ff\""},
            {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
            {std::string("nul\0end", 7), "\"nul\\u0000end\""},
        };
        for (const Case& c : cases)
        {
            const std::string line = CTrace::FormatFrame(4, 0.5f, {c.text}, false);
            EXPECT_EQ(SoundsOf(line), std::string("[") + c.szJson + "]") << line;
            const bool raw = std::any_of(line.begin(), line.end(),
                                         [](char ch) { return static_cast<unsigned char>(ch) < 0x20; });
            EXPECT_FALSE(raw) << "a raw control character in " << line;
        }
    }
}
