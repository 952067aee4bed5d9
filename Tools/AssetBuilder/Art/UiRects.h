/*
 * Expands one list of atlas rectangles twice, first into the ids of UiId and then into the rows of
 * kUiRects, so an id's integer value is also its row number. Code that paints or checks a picture
 * names it by UiId and gets its rectangle through UiRectOf; numbered families are reached by
 * stepping from their first member with UiNext. List order therefore carries meaning, because
 * UiNext relies on neighbours staying neighbours. Everything is constexpr, so there is no set-up
 * call and no state that changes at run time, and the static_asserts compare table and ids while
 * compiling.
 */
#ifndef TOOLS_ASSETBUILDER_ART_UIRECTS_H
#define TOOLS_ASSETBUILDER_ART_UIRECTS_H

// Every picture the screens cut from the UI atlas texture/2d-resource-1.ipng,
// as (x, y-from-bottom, w, h) in pixels of the 1024 x 1024 atlas. One table
// feeds both the painter and the checks. Header-only so the tests can read
// the same table (hence the include relative to this folder).

#include "AtlasLayout.h"

#include <cstddef>

namespace art
{

// X(id, x, y, w, h)
#define FLITWING_UI_RECTS(X)                                                                                           \
    /* shared furniture */                                                                                             \
    X(HeaderBar, 0, 414, 392, 28)                                                                                      \
    X(StripLeft, 480, 294, 40, 320)                                                                                    \
    X(StripRight, 520, 294, 40, 320)                                                                                   \
    X(StripPlain, 560, 294, 40, 320)                                                                                   \
    X(BackArrow, 488, 128, 24, 48)                                                                                     \
    X(BackArrowLit, 632, 128, 24, 48)                                                                                  \
    X(ForwardArrow, 392, 0, 24, 48)                                                                                    \
    X(ForwardArrowLit, 536, 0, 24, 48)                                                                                 \
    X(BottomPanel, 432, 956, 392, 52)                                                                                  \
    X(PanelIcon, 0, 976, 48, 48)                                                                                       \
    X(PageMarker, 336, 1000, 12, 8)                                                                                    \
    /* screen titles */                                                                                                \
    X(TitlePilot, 0, 246, 160, 28)                                                                                     \
    X(TitleAircraft, 0, 218, 176, 28)                                                                                  \
    X(TitleMode, 0, 190, 120, 28)                                                                                      \
    X(TitleLocation, 120, 190, 120, 28)                                                                                \
    X(TitleOptions, 0, 302, 88, 28)                                                                                    \
    X(TitleRecordsEasy, 0, 386, 160, 28)                                                                               \
    X(TitleRecordsMedium, 0, 358, 160, 28)                                                                             \
    X(TitleRecordsHard, 0, 330, 160, 28)                                                                               \
    X(TitleFailure, 120, 274, 112, 28)                                                                                 \
    X(TitleSuccess, 88, 302, 160, 28)                                                                                  \
    /* labelled arrows: pressed look at x + 144 */                                                                     \
    X(ArrowQuit, 416, 56, 24, 152)                                                                                     \
    X(ArrowQuitLit, 560, 56, 24, 152)                                                                                  \
    X(ArrowRestart, 488, 0, 24, 128)                                                                                   \
    X(ArrowRestartLit, 632, 0, 24, 128)                                                                                \
    X(ArrowMenu, 392, 48, 24, 168)                                                                                     \
    X(ArrowMenuLit, 536, 48, 24, 168)                                                                                  \
    X(ArrowAgain, 512, 0, 24, 160)                                                                                     \
    X(ArrowAgainLit, 656, 0, 24, 160)                                                                                  \
    X(ArrowStart, 464, 0, 24, 96)                                                                                      \
    X(ArrowStartLit, 608, 0, 24, 96)                                                                                   \
    X(ArrowCancel, 464, 96, 24, 64)                                                                                    \
    X(ArrowCancelLit, 608, 96, 24, 64)                                                                                 \
    X(ArrowAccept, 440, 0, 24, 72)                                                                                     \
    X(ArrowAcceptLit, 584, 0, 24, 72)                                                                                  \
    /* main menu and credits */                                                                                        \
    X(MenuBackdrop, 0, 674, 240, 160)                                                                                  \
    X(MenuLogo, 736, 0, 288, 244)                                                                                      \
    X(Play, 600, 392, 172, 30)                                                                                         \
    X(PlayLit, 772, 392, 172, 30)                                                                                      \
    X(Records, 600, 366, 92, 26)                                                                                       \
    X(RecordsLit, 692, 366, 92, 26)                                                                                    \
    X(Options, 600, 340, 92, 26)                                                                                       \
    X(OptionsLit, 692, 340, 92, 26)                                                                                    \
    X(Credits, 600, 314, 92, 26)                                                                                       \
    X(CreditsLit, 692, 314, 92, 26)                                                                                    \
    X(CreditsLogo, 400, 450, 72, 64)                                                                                   \
    X(CreditsText, 240, 594, 240, 240)                                                                                 \
    /* pilots and planes */                                                                                            \
    X(PilotCard0, 0, 834, 128, 110)                                                                                    \
    X(PilotCard1, 128, 834, 128, 110)                                                                                  \
    X(PilotCard2, 256, 834, 128, 110)                                                                                  \
    X(PilotCard3, 384, 834, 128, 110)                                                                                  \
    X(PilotCard4, 512, 834, 128, 110)                                                                                  \
    X(PilotCard5, 640, 834, 128, 110)                                                                                  \
    X(PlaneIcon0, 336, 944, 48, 32)                                                                                    \
    X(PlaneIcon1, 384, 944, 48, 32)                                                                                    \
    X(PlaneIcon2, 384, 976, 48, 32)                                                                                    \
    X(AttributeSpeed, 700, 802, 96, 32)                                                                                \
    X(AttributeHandling, 700, 770, 96, 32)                                                                             \
    X(AttributeAcceleration, 700, 738, 96, 32)                                                                         \
    X(Bar1, 700, 734, 16, 4)                                                                                           \
    X(Bar2, 700, 730, 32, 4)                                                                                           \
    X(Bar3, 700, 726, 48, 4)                                                                                           \
    X(Bar4, 700, 722, 64, 4)                                                                                           \
    X(Bar5, 700, 718, 80, 4)                                                                                           \
    /* modes, locations, records */                                                                                    \
    X(ModeFreeFlight, 830, 914, 194, 110)                                                                              \
    X(ModeRings, 830, 804, 194, 110)                                                                                   \
    X(ModeBalloons, 830, 694, 194, 110)                                                                                \
    X(ModeCoins, 830, 584, 194, 110)                                                                                   \
    X(Location0, 0, 114, 76, 76)                                                                                       \
    X(Location1, 76, 114, 76, 76)                                                                                      \
    X(Location2, 152, 114, 76, 76)                                                                                     \
    X(Location3, 228, 114, 76, 76)                                                                                     \
    X(Location4, 304, 114, 76, 76)                                                                                     \
    X(TableRings, 0, 82, 112, 32)                                                                                      \
    X(TableBalloons, 112, 82, 112, 32)                                                                                 \
    X(TableCoins, 224, 82, 112, 32)                                                                                    \
    X(TableRingsOff, 0, 50, 112, 32)                                                                                   \
    X(TableBalloonsOff, 112, 50, 112, 32)                                                                              \
    X(TableCoinsOff, 224, 50, 112, 32)                                                                                 \
    X(SeparatorRings, 336, 1020, 392, 4)                                                                               \
    X(SeparatorBalloons, 336, 1016, 392, 4)                                                                            \
    X(SeparatorCoins, 336, 1012, 392, 4)                                                                               \
    X(RowPanel, 0, 10, 392, 40)                                                                                        \
    X(PilotSmall0, 48, 944, 48, 32)                                                                                    \
    X(PilotSmall1, 96, 944, 48, 32)                                                                                    \
    X(PilotSmall2, 144, 944, 48, 32)                                                                                   \
    X(PilotSmall3, 192, 944, 48, 32)                                                                                   \
    X(PilotSmall4, 240, 944, 48, 32)                                                                                   \
    X(PilotSmall5, 288, 944, 48, 32)                                                                                   \
    /* HUD, controls, pause */                                                                                         \
    X(Portrait0, 48, 976, 48, 48)                                                                                      \
    X(Portrait1, 96, 976, 48, 48)                                                                                      \
    X(Portrait2, 144, 976, 48, 48)                                                                                     \
    X(Portrait3, 192, 976, 48, 48)                                                                                     \
    X(Portrait4, 240, 976, 48, 48)                                                                                     \
    X(Portrait5, 288, 976, 48, 48)                                                                                     \
    X(HudBanner, 480, 242, 110, 13)                                                                                    \
    X(SpeedSlow, 480, 281, 110, 13)                                                                                    \
    X(SpeedNormal, 480, 268, 110, 13)                                                                                  \
    X(SpeedFast, 480, 255, 110, 13)                                                                                    \
    X(DiveLeftSide, 956, 480, 68, 68)                                                                                  \
    X(ClimbLeftSide, 956, 412, 68, 68)                                                                                 \
    X(DiveRightSide, 956, 344, 68, 68)                                                                                 \
    X(ClimbRightSide, 956, 276, 68, 68)                                                                                \
    X(TurnLeft, 820, 480, 68, 68)                                                                                      \
    X(TurnRight, 888, 480, 68, 68)                                                                                     \
    X(PauseBanner, 0, 474, 400, 40)                                                                                    \
    /* result screens */                                                                                               \
    X(GameOverBanner, 0, 554, 480, 40)                                                                                 \
    X(InitialUp, 728, 1010, 24, 14)                                                                                    \
    X(InitialDown, 752, 1010, 24, 14)                                                                                  \
    /* options: selected / unselected looks */                                                                         \
    X(OptEasy, 688, 590, 88, 24)                                                                                       \
    X(OptEasyOff, 600, 590, 88, 24)                                                                                    \
    X(OptMedium, 688, 566, 88, 24)                                                                                     \
    X(OptMediumOff, 600, 566, 88, 24)                                                                                  \
    X(OptHard, 688, 542, 88, 24)                                                                                       \
    X(OptHardOff, 600, 542, 88, 24)                                                                                    \
    X(OptButtons, 688, 518, 88, 24)                                                                                    \
    X(OptButtonsOff, 600, 518, 88, 24)                                                                                 \
    X(OptButtonsTilt, 688, 494, 88, 24)                                                                                \
    X(OptButtonsTiltOff, 600, 494, 88, 24)                                                                             \
    X(OptTilt, 688, 470, 88, 24)                                                                                       \
    X(OptTiltOff, 600, 470, 88, 24)                                                                                    \
    X(OptLeft, 734, 446, 134, 24)                                                                                      \
    X(OptLeftOff, 600, 446, 134, 24)                                                                                   \
    X(OptRight, 734, 422, 134, 24)                                                                                     \
    X(OptRightOff, 600, 422, 134, 24)                                                                                  \
    X(OptTiltDirect, 248, 366, 134, 24)                                                                                \
    X(OptTiltDirectOff, 248, 390, 134, 24)                                                                             \
    X(OptTiltPast, 248, 318, 134, 24)                                                                                  \
    X(OptTiltPastOff, 248, 342, 134, 24)                                                                               \
    X(OptCameraBehind, 248, 270, 134, 24)                                                                              \
    X(OptCameraBehindOff, 248, 294, 134, 24)                                                                           \
    X(OptCameraDistance, 248, 222, 134, 24)                                                                            \
    X(OptCameraDistanceOff, 248, 246, 134, 24)                                                                         \
    X(OptRowBar, 634, 244, 390, 32)                                                                                    \
    X(OptLabelDifficulty, 160, 398, 88, 16)                                                                            \
    X(OptLabelControls, 160, 382, 88, 16)                                                                              \
    X(OptLabelButtons, 160, 366, 72, 16)                                                                               \
    X(OptLabelTilt, 160, 350, 48, 16)                                                                                  \
    X(OptLabelCamera, 160, 334, 72, 16)

    // Values run from 0 in list order with no gaps: HeaderBar is 0, StripLeft 1, Bar1 59 and
    // OptLabelCamera 138. Inserting a picture in the middle shifts all ids after it, which is
    // harmless to code that uses the names but not to a number stored elsewhere. The enum is
    // scoped because UiWidgets.cpp has functions called HeaderBar, BottomPanel and Options too;
    // written as UiId::Options, the id cannot clash with the function.
    enum class UiId : int
    {
// Keeps the id and drops the four numbers, so a row such as X(RowPanel, 0, 10, 392, 40) turns into
// the single enumerator RowPanel followed by a comma. The macro still needs all five parameters,
// because the list passes five arguments for each picture and a different number would not
// compile. It is undefined straight after use so that the name does not leak into files that
// include this header.
#define FLITWING_UI_ENUM(id, x, y, w, h) id,
        // The trailing comma of the last expanded row separates it from Count, which has no
        // initialiser and so takes the next value, 139, the number of pictures. Count has to stay
        // last and is not a picture itself. A name that appears twice in the list fails to compile
        // here as a redefined enumerator. Group headings inside the list must be block comments,
        // since a line comment there would swallow the rows joined to it by the backslashes.
        FLITWING_UI_RECTS(FLITWING_UI_ENUM)
#undef FLITWING_UI_ENUM
            Count
    };

    // One row of the table. Member order matters, because kUiRects fills the struct by position:
    // the name first, then the four numbers as a nested brace list. Putting a member in front or
    // swapping the two would break that initialisation.
    struct UiRect
    {
        // Spelling of the id, made by the preprocessor from the list, so it follows a rename by
        // itself. It points at a string literal, which lives as long as the program and must not
        // be freed.
        const char* name;
        // Filled in the order x, y, w, h, with y counted up from the bottom edge. The first row
        // from the top is therefore 1024 - y - h: PanelIcon (0, 976, 48, 48) gives 0 and touches
        // the top edge, while HeaderBar (0, 414, 392, 28) gives 582. Many rectangles share an edge
        // with no gutter between them: StripLeft ends at x = 520, where StripRight begins. A shape
        // drawn past its own w x h would reach into the neighbour's pixels, so painters have to
        // keep their outlines inside.
        AtlasRegion rect;
    };

    // The second expansion of the list. The # operator turns the id into text, so the first row
    // reads {"HeaderBar", {0, 414, 392, 28}}. Row order has to equal enumerator order, because
    // UiRectOf uses the id as a plain index; coming from the same list guarantees that. As an
    // inline variable the table is one object shared by all source files that include the header,
    // so a reference or pointer into it means the same thing everywhere.
    inline constexpr UiRect kUiRects[] = {
#define FLITWING_UI_ENTRY(id, x, y, w, h) {#id, {x, y, w, h}},
        FLITWING_UI_RECTS(FLITWING_UI_ENTRY)
#undef FLITWING_UI_ENTRY
    };

    // Divides the bytes of the whole array by the bytes of one row, which gives the row count
    // while compiling. It works because kUiRects is still a true array here; on a pointer the same
    // division would give a meaningless number.
    inline constexpr std::size_t kUiRectCount = sizeof(kUiRects) / sizeof(kUiRects[0]);
    // Holds as long as both sides come from the list alone. It fires when somebody adds an
    // enumerator by hand before Count, gives one an explicit value that shifts Count, or adds a
    // row directly to the array. In those cases an id could fetch the rectangle of another
    // picture.
    static_assert(kUiRectCount == static_cast<std::size_t>(UiId::Count), "UI table and ids out of step");
    // The check above cannot notice a picture that is dropped from or added to the list, because
    // table and ids would change together. This fixed number does, so whoever adds or removes a
    // picture has to change it here on purpose: one more row makes 140 and stops the build.
    static_assert(kUiRectCount == 139, "the screens cut 139 pictures from the UI atlas");

    // Finds a rectangle by direct indexing, with no search and no range check. The id must be one
    // of the 139 pictures, 0 to 138; Count lies one past the last row. When the call is evaluated
    // as a constant expression the compiler rejects a bad index, but at run time nothing does. The
    // result is a reference into the constant table, so it never dangles and callers may keep it.
    constexpr const AtlasRegion& UiRectOf(UiId id)
    {
        // A scoped enum does not convert to an integer by itself, hence the cast. For example
        // UiId::StripLeft is 1, so this reads the second row and returns (480, 294, 40, 320).
        return kUiRects[static_cast<int>(id)].rect;
    }

    // Ids offset from a first id (pilot k, location k, ...).
    constexpr UiId UiNext(UiId first, int k)
    {
        // Adds k to the number behind the id: Bar1 is 59, so k = 2 gives 61, which is Bar3. The
        // family must stand together and in order in the list, and k must stay inside it, since
        // nothing stops the step at the end: PilotCard0 with k = 6 lands on PlaneIcon0. Families
        // differ in layout too. OptEasy plus 1 is OptEasyOff, because those looks come in pairs,
        // whereas TableRings plus 1 is TableBalloons and TableRingsOff is 3 away.
        return static_cast<UiId>(static_cast<int>(first) + k);
    }

} // namespace art

#endif
