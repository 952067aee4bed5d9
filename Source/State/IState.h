#ifndef SOURCE_STATE_ISTATE_H
#define SOURCE_STATE_ISTATE_H

class CStateManager;

// A 3D scene or a 2D screen, held by one state manager.
class IState
{
public:
    explicit IState(CStateManager& manager) : IState(&manager) {}

    explicit IState(CStateManager* manager)
        : m_fUnused(0.0f), m_pManager(manager), m_nUnused0(0), m_nUnused1(0)
    {
    }

    virtual ~IState()
    {
        m_fUnused = 0.0f;
        m_pManager = nullptr;
        m_nUnused0 = 0;
        m_nUnused1 = 0;
    }

    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual bool TransitionIn() = 0;
    virtual bool TransitionOut() = 0;
    virtual void Update(float dt) = 0;
    virtual void Draw() = 0;

protected:
    float m_fUnused;

public:
    // The manager that holds this state (owns it).
    CStateManager* m_pManager;

protected:
    int m_nUnused0;
    int m_nUnused1;
};

#endif
