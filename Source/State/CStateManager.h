#ifndef SOURCE_STATE_CSTATEMANAGER_H
#define SOURCE_STATE_CSTATEMANAGER_H

class IState;

// Holds exactly one current state (owned) and knows the other manager, so a
// state of either kind can replace the state of the other kind.
class CStateManager
{
public:
    CStateManager();
    ~CStateManager();
    CStateManager(const CStateManager&) = delete;
    CStateManager& operator=(const CStateManager&) = delete;

    // Deletes the current state (TransitionOut, Exit, delete), then enters
    // next and updates whatever is current afterwards with 0. A caller that
    // replaces itself is deleted inside the call and must return at once.
    void ChangeState(IState* next);

    // ChangeState on the secondary manager; without one, next is neither
    // entered nor deleted.
    void ChangeSecondaryState(IState* next);

    void SetSecondaryManager(CStateManager* manager);
    CStateManager* GetSecondaryStateManager() const;

    void Update(float dt);
    void Draw();

    // The current state, or null; for diagnostics such as the trace.
    const IState* GetCurrentState() const { return m_pCurrentState; }

private:
    IState* m_pCurrentState;
    CStateManager* m_pSecondaryManager;
};

#endif
