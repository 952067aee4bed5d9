#ifndef SOURCE_GAMEMODES_CGAMEMODEBALLOONBURST_H
#define SOURCE_GAMEMODES_CGAMEMODEBALLOONBURST_H

#include "GameModes/CGameMode.h"
#include "Loaders/CQFMLayout.h"
#include "Math/CVector.h"

class CPlane;
class CGameObjectBalloon;

// Balloon burst: balloons bob up and down, are burst for points by colour and
// come back after a delay.
class CGameModeBalloonBurst : public CGameMode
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

    // Shortest and longest wait, in seconds, before a balloon first appears
    // and between a burst and its return.
    static constexpr float MIN_RESPAWN_DELAY = 2.0f;
    static constexpr float MAX_RESPAWN_DELAY = 10.0f;

    explicit CGameModeBalloonBurst(CPlane& plane);
    ~CGameModeBalloonBurst() override;

    void Update(float dt) override;
    // Skips the objects outside the view.
    void Draw() override;

    // Places the balloons of the chosen location; enables GL_NORMALIZE, since
    // the balloons are drawn scaled.
    void Initialise() override;
    // Disables GL_NORMALIZE.
    void Shutdown() override;

    // Scores a burst balloon, plays the pop and sends it waiting.
    void BurstBalloon(CGameObjectBalloon& balloon);

    CQFMLayout* m_pLayout;   // borrowed
    unsigned int m_nItemCount;
    int m_nSoundSource;
    int m_nSoundBuffer;

private:
    void PlaceBalloon(const CQFMLayout::BalloonBurst& record);
};

#endif
