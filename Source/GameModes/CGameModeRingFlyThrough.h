#ifndef SOURCE_GAMEMODES_CGAMEMODERINGFLYTHROUGH_H
#define SOURCE_GAMEMODES_CGAMEMODERINGFLYTHROUGH_H

#include <vector>

#include "GameModes/CGameMode.h"
#include "Loaders/CQFMLayout.h"
#include "Loaders/GameModels.h"

class CPlane;
class CGameObjectRing;

// Ring fly-through: a course of rings passed one at a time in sequence. Only
// the next ring is active; passing it moves the respawn point to where the
// plane passed, and after the last ring the course starts again.
class CGameModeRingFlyThrough : public CGameMode
{
public:
    // Points for passing the first ring of the course, and each later one
    // but the last (which scores nothing).
    static const int FIRST_RING_POINTS = 50;
    static const int RING_POINTS = 5;

    // Ring type, model and sphere radius of a layout record.
    struct TRingShape
    {
        int nRingType;              // 0 small, 1 large, 2 star
        GameModels::EModels model;
        float fRadius;
    };

    // A record of kind 0 is an ordinary ring whose size the roll (13 or 14)
    // picks; any other kind is a star ring.
    static TRingShape RingShape(unsigned int kind, int sizeRoll);

    // The course's layout index for a location and difficulty; -1 when either
    // is out of range.
    static int LayoutIndex(int location, int difficulty);

    explicit CGameModeRingFlyThrough(CPlane& plane);
    // Frees the ring array; the rings themselves go with the level's objects.
    ~CGameModeRingFlyThrough() override;

    void Update(float dt) override;
    void Draw() override;

    // Places the course of the chosen location and difficulty and activates
    // its first ring.
    void Initialise() override;

    // Scores a passed ring and moves the course and the respawn point on.
    void PassRing(CGameObjectRing& ring);

    CQFMLayout* m_pLayout;            // borrowed
    unsigned int m_nItemCount;
    unsigned int m_nCurrentRing;
    std::vector<CGameObjectRing*> m_rings;   // course order; the level owns them
    int m_nSoundSource;
    int m_nSoundBuffer;

private:
    void PlaceRing(const CQFMLayout::TimeTrial& record);
};

#endif
