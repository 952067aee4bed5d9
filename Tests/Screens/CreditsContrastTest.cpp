// Both credits screens drawn over plain white, the brightest a cloud can be
// (anything darker behind a backing only darkens it further): every line
// keeps a contrast of at least 4.5:1 (relative luminance, sRGB) against what
// is drawn behind it.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "MainMenuWorld.h"
#include "UIState/CUIStateCredits.h"
#include "UIState/CUIStateSecretCredits.h"

using namespace gameovertest;

namespace
{
    const double MIN_CONTRAST = 4.5;

    double Linear(int channel)
    {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }

    double Luminance(const Rgba& p) { return 0.2126 * Linear(p[0]) + 0.7152 * Linear(p[1]) + 0.0722 * Linear(p[2]); }

    double Contrast(double lighter, double darker) { return (lighter + 0.05) / (darker + 0.05); }

    bool IsWhite(const Rgba& p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }
}

class CreditsContrast : public menutest::MenuWorld
{
protected:
    // The brightest pixel of a box (the text's fill) and the brightest of
    // the columns just left and right of it over the same rows (what lies
    // behind the text there).
    void ExpectReadable(int left, int right, int bottom, int top, const std::string& what)
    {
        double text = 0.0;
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x)
                text = std::fmax(text, Luminance(At(x, y)));
        double behind = 0.0;
        for (int y = bottom; y <= top; ++y)
            for (int d = 1; d <= 3; ++d)
                behind = std::fmax(behind, std::fmax(Luminance(At(left - d, y)), Luminance(At(right + d, y))));
        EXPECT_GE(Contrast(text, behind), MIN_CONTRAST) << what << ": text " << text << ", behind " << behind;
    }
};

TEST_F(CreditsContrast, EveryLineOfTheCreditsPictureReadsOverWhite)
{
    Open<CUIStateCredits>();
    DrawScreen(1.0f);
    // The picture covers x 120..359, y 6..245. What most of it shows is
    // the card the lines sit on.
    std::map<Rgba, int> counts;
    for (int y = 10; y < 242; ++y)
        for (int x = 124; x < 356; ++x)
            ++counts[At(x, y)];
    Rgba card;
    int most = 0;
    for (const auto& entry : counts)
        if (entry.second > most)
            card = entry.first, most = entry.second;
    const double cardLuminance = Luminance(card);

    // Rows holding text: some pixel clearly brighter than the card. Each run
    // of such rows is a line (or lines set close); its brightest pixel is
    // its fill, and the card must lie behind all of it.
    const double bright = 2.0 * cardLuminance + 0.05;
    int lines = 0;
    int top = -1, first = 480, last = -1;
    double fill = 0.0;
    // Rows and columns clear of the card's rounded corners.
    for (int y = 232; y >= 15; --y)
    {
        int rowFirst = 480, rowLast = -1;
        double rowBest = 0.0;
        for (int x = 122; x < 358; ++x)
        {
            const double l = Luminance(At(x, y));
            rowBest = std::fmax(rowBest, l);
            if (l > bright)
                rowFirst = std::min(rowFirst, x), rowLast = std::max(rowLast, x);
        }
        if (rowLast >= 0)
        {
            top = top < 0 ? y : top;
            first = std::min(first, rowFirst);
            last = std::max(last, rowLast);
            fill = std::fmax(fill, rowBest);
            continue;
        }
        if (top < 0)
            continue;
        ++lines;
        SCOPED_TRACE("text rows " + std::to_string(y + 1) + " to " + std::to_string(top));
        EXPECT_GE(Contrast(fill, cardLuminance), MIN_CONTRAST) << "fill " << fill << ", card " << cardLuminance;
        for (int row = y + 1; row <= top; ++row)
            for (int x = std::max(first - 4, 122); x <= std::min(last + 4, 357); ++x)
                ASSERT_FALSE(IsWhite(At(x, row))) << "white shows at " << x << ", " << row;
        top = -1, first = 480, last = -1, fill = 0.0;
    }
    EXPECT_GE(lines, 7) << "the title and nine lines, some set close";
}

TEST_F(CreditsContrast, EveryLineOfBothSecretPagesReadsOverWhite)
{
    CUIStateSecretCredits& secret = Open<CUIStateSecretCredits>();
    for (int page = 0; page < 2; ++page)
    {
        ASSERT_EQ(secret.m_nPage, page);
        DrawScreen(1.0f);
        int lines = 0;
        for (const ui::CUIStaticText& line : secret.m_textLines)
        {
            if (std::string(line.m_szText) == " ")
                continue;
            ++lines;
            // The rows of the glyphs between descenders and ascenders (those
            // beyond would reach into the neighbouring lines' glyphs).
            const float height = 2.0f * line.m_halfExtents.y;
            const int left = static_cast<int>(line.m_drawPosition.x) - 2;
            const int right = static_cast<int>(line.m_drawPosition.x + 2.0f * line.m_halfExtents.x) + 2;
            const int bottom = static_cast<int>(line.m_drawPosition.y - 0.2f * height);
            const int top = static_cast<int>(line.m_drawPosition.y + 0.7f * height);
            ExpectReadable(left, right, bottom, top, "page " + std::to_string(page) + ": " + line.m_szText);
        }
        EXPECT_EQ(lines, page == 0 ? 8 : 2);
        Frame(CUIStateSecretCredits::PAGE_TIME + 0.5f);
    }
}
