#include "State/CStateManager.h"

#include "State/IState.h"

CStateManager::CStateManager() : m_pCurrentState(nullptr), m_pSecondaryManager(nullptr)
{
}

CStateManager::~CStateManager()
{
    if (m_pCurrentState != nullptr)
    {
        IState* state = m_pCurrentState;
        state->Exit();
        m_pCurrentState = nullptr;
        delete state;
    }
    m_pSecondaryManager = nullptr;
}

void CStateManager::ChangeState(IState* next)
{
    if (m_pCurrentState != nullptr)
    {
        IState* old = m_pCurrentState;
        old->TransitionOut();
        old->Exit();
        // Cleared before the delete so that nothing reached from the old
        // state's destructor sees a dangling current state.
        m_pCurrentState = nullptr;
        delete old;
    }
    if (next == nullptr)
        return;
    m_pCurrentState = next;
    next->Enter();
    // Enter may itself have replaced the state; update the one current now.
    if (m_pCurrentState != nullptr)
        m_pCurrentState->Update(0.0f);
}

void CStateManager::ChangeSecondaryState(IState* next)
{
    if (m_pSecondaryManager != nullptr)
        m_pSecondaryManager->ChangeState(next);
}

void CStateManager::SetSecondaryManager(CStateManager* manager)
{
    m_pSecondaryManager = manager;
}

CStateManager* CStateManager::GetSecondaryStateManager() const
{
    return m_pSecondaryManager;
}

void CStateManager::Update(float dt)
{
    if (m_pCurrentState != nullptr)
        m_pCurrentState->Update(dt);
}

void CStateManager::Draw()
{
    if (m_pCurrentState != nullptr)
        m_pCurrentState->Draw();
}
