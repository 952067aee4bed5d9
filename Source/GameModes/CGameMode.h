#ifndef SOURCE_GAMEMODES_CGAMEMODE_H
#define SOURCE_GAMEMODES_CGAMEMODE_H

#include <functional>

#include "Legacy/COrderedModelDraw.h"
#include "Level/ILevel.h"

class CEntity;
class CPlane;
class CQFMLayout;

// What the four game modes share on top of the level: the plane they test,
// the three operations the main game calls on a mode, the one pass over the
// objects each frame and the drawing of the level.
class CGameMode : public ILevel
{
public:
    // Called for an active object the plane touched.
    typedef std::function<void(CEntity&)> THitHandler;

    // Gives the level the model and set-up of the location chosen in
    // gGameOptions; a location outside 0..4 leaves the level bare.
    explicit CGameMode(CPlane& plane);
    ~CGameMode() override;

    // Draws nothing: leaves lighting off and depth writes on.
    void DrawSkybox() override;

    // Places the objects and sets the start point; called once, right
    // after construction.
    virtual void Initialise() = 0;
    // Not called during a run.
    virtual void Shutdown();
    virtual void Reset();

    CPlane* m_pPlane;

protected:
    // The hit handler that hands objects of type TObject to the mode's
    // handle; the level holds no other kind besides the plane.
    template <class TObject, class TMode>
    static THitHandler HitHandler(TMode* mode, void (TMode::*handle)(TObject&))
    {
        return [mode, handle](CEntity& object) {
            TObject* hit = dynamic_cast<TObject*>(&object);
            if (hit != nullptr)
                (mode->*handle)(*hit);
        };
    }

    // The start point of the layout becomes the level's.
    void StartAt(const CQFMLayout& layout);

    // One frame of the level: each object in list order is first tested
    // against the plane (when onHit is set and the object is active; the
    // plane itself is never tested) and handed to onHit on a touch, then
    // updated, hit or not; then the level model updates and the beam turns.
    void UpdateLevel(float dt, const THitHandler& onHit);

    // Sky box, level model, objects and beam, with the level's fog. With
    // cullObjects, objects whose sphere lies outside the view are skipped.
    void DrawLevel(bool cullObjects);

private:
    void DrawLevelModel();
    void DrawObjects(bool cullObjects);
    void DrawBeam();

    mdl::COrderedModelDraw m_levelDraw;
};

#endif
