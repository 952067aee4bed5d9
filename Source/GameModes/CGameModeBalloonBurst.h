#ifndef SOURCE_GAMEMODES_CGAMEMODEBALLOONBURST_H
#define SOURCE_GAMEMODES_CGAMEMODEBALLOONBURST_H

#include "Level/ILevel.h"
#include "Math/CVector.h"

class CPlane;
class CQFMLayout;
class CGameObjectBalloon;

// Balloon burst: balloons bob up and down, are burst for points by colour and
// come back after a delay.
class CGameModeBalloonBurst : public ILevel
{
public:
    // Tint and points of a balloon by its layout record's colour kind; kinds
    // outside 0..7 are white and worth 10.
    struct TBalloonColour
    {
        math::CVector4D colour;
        int nPoints;
    };
    static TBalloonColour BalloonColour(unsigned int colourKind);

    explicit CGameModeBalloonBurst(CPlane& plane);
    ~CGameModeBalloonBurst() override;

    void Update(float dt) override;
    void Draw() override;
    void DrawSkybox() override;

    // Places the balloons of the chosen location; enables GL_NORMALIZE, since
    // the balloons are drawn scaled.
    virtual void Initialise();
    // Disables GL_NORMALIZE.
    virtual void Shutdown();
    virtual void Reset();

    // Scores a burst balloon, plays the pop and sends it waiting.
    void BurstBalloon(CGameObjectBalloon& balloon);

    CPlane* m_pPlane;
    CQFMLayout* m_pLayout;   // borrowed
    unsigned int m_nItemCount;
    int m_nSoundSource;
    int m_nSoundBuffer;
};

#endif
