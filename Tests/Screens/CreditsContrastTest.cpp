// Both credits screens drawn over plain white, the brightest a cloud can be
// (anything darker behind a backing or a rim only darkens it further): every
// line keeps a contrast of at least 4.5:1 (relative luminance, sRGB) against
// what is drawn around it.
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
    using Mask = std::vector<bool>;

    static int Index(int x, int y) { return y * WIDTH + x; }

    // The UI pixels of the last drawn frame that pass the test.
    template <typename Test>
    Mask Where(Test test) const
    {
        Mask mask(WIDTH * HEIGHT, false);
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                mask[Index(x, y)] = test(x, y);
        return mask;
    }

    // Steps (in all eight directions) from each pixel to the nearest one of
    // the mask, counted up to `most`; farther pixels get most + 1.
    static std::vector<int> DistanceFrom(const Mask& mask, int most)
    {
        std::vector<int> distance(WIDTH * HEIGHT, most + 1);
        for (int i = 0; i < WIDTH * HEIGHT; ++i)
            if (mask[i])
                distance[i] = 0;
        for (int step = 1; step <= most; ++step)
        {
            const std::vector<int> before = distance;
            for (int y = 0; y < HEIGHT; ++y)
                for (int x = 0; x < WIDTH; ++x)
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                        {
                            const int nx = x + dx, ny = y + dy;
                            if (nx >= 0 && nx < WIDTH && ny >= 0 && ny < HEIGHT &&
                                before[Index(nx, ny)] == step - 1 && distance[Index(x, y)] > step)
                                distance[Index(x, y)] = step;
                        }
        }
        return distance;
    }

    // The pixels joined to the frame's edge through pixels that fail 4.5:1
    // against white: to the eye, one stretch of white.
    Mask LightRegionFromTheEdge() const
    {
        const Mask light = Where([this](int x, int y) { return Contrast(1.0, Luminance(At(x, y))) < MIN_CONTRAST; });
        Mask reached(WIDTH * HEIGHT, false);
        std::vector<int> open;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                if ((x == 0 || y == 0 || x == WIDTH - 1 || y == HEIGHT - 1) && light[Index(x, y)])
                    reached[Index(x, y)] = true, open.push_back(Index(x, y));
        while (!open.empty())
        {
            const int i = open.back();
            open.pop_back();
            const int x = i % WIDTH, y = i / WIDTH;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next)
            {
                if (n[0] < 0 || n[0] >= WIDTH || n[1] < 0 || n[1] >= HEIGHT)
                    continue;
                const int j = Index(n[0], n[1]);
                if (light[j] && !reached[j])
                    reached[j] = true, open.push_back(j);
            }
        }
        return reached;
    }

    static constexpr int WIDTH = 480;
    static constexpr int HEIGHT = 320;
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

// The secret lines are drawn straight over the sky, the logo showing around
// their letters, so what must hold them apart from a white cloud is their
// own dark rim: drawn over white, no pixel of a line's fill may be joined to
// the white around it by pixels that fail 4.5:1 against white, and the two
// rings of pixels just outside the fill must each keep 4.5:1 against it.
TEST_F(CreditsContrast, EveryLineOfBothSecretPagesIsRingedDarkOverWhite)
{
    CUIStateSecretCredits& secret = Open<CUIStateSecretCredits>();
    // Nothing but white behind the lines.
    secret.m_pLogoModel = nullptr;
    for (int page = 0; page < 2; ++page)
    {
        ASSERT_EQ(secret.m_nPage, page);
        // Over black only the white fill shows: that is where the glyphs are.
        DrawScreen(0.0f);
        const Mask fill = Where([this](int x, int y) { return Luminance(At(x, y)) > 0.5; });
        const std::vector<int> distance = DistanceFrom(fill, 3);
        DrawScreen(1.0f);
        const Mask surround = LightRegionFromTheEdge();

        int lines = 0;
        for (const ui::CUIStaticText& line : secret.m_textLines)
        {
            if (std::string(line.m_szText) == " ")
                continue;
            ++lines;
            SCOPED_TRACE("page " + std::to_string(page) + ": " + line.m_szText);
            // The rows from the baseline to about the x-height: no other
            // line's glyphs or rim reach them.
            const int baseline = static_cast<int>(line.m_drawPosition.y);
            const int left = static_cast<int>(line.m_drawPosition.x) - 4;
            const int right = static_cast<int>(line.m_drawPosition.x + 2.0f * line.m_halfExtents.x) + 4;
            const int top = baseline + static_cast<int>(line.m_halfExtents.y);
            double sum[3] = {0.0, 0.0, 0.0};
            int count[3] = {0, 0, 0};
            int joined = 0;
            for (int y = baseline + 1; y <= top; ++y)
                for (int x = left; x <= right; ++x)
                {
                    const int d = distance[Index(x, y)];
                    if (d > 2)
                        continue;
                    sum[d] += Luminance(At(x, y));
                    ++count[d];
                    joined += d == 0 && surround[Index(x, y)];
                }
            ASSERT_GT(count[0], 4 * line.m_nTextLength) << "too little fill";
            EXPECT_EQ(joined, 0) << "fill pixels run into the white around the line";
            const double inside = sum[0] / count[0];
            for (int ring = 1; ring <= 2; ++ring)
            {
                ASSERT_GT(count[ring], 0);
                const double rim = sum[ring] / count[ring];
                EXPECT_GE(Contrast(inside, rim), MIN_CONTRAST) << "fill " << inside << ", ring " << ring << " " << rim;
            }
        }
        EXPECT_EQ(lines, page == 0 ? 8 : 2);
        Frame(CUIStateSecretCredits::PAGE_TIME + 0.5f);
    }
}
