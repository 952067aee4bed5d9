/*
 * Drives CStateManager with states that log each call, and compares the log with the exact
 * sequence expected, so that both order and count are tested. The log is one vector shared by the
 * states of every manager, which makes calls that interleave between two managers visible. States
 * are made with new and handed to ChangeState, and from then on the manager deletes them, which
 * the log shows as ".delete". Tests clear the log midway to drop the calls of their own set-up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "State/CStateManager.h"
#include "State/IState.h"

namespace
{
    // Kept outside the states because the ".delete" entry is written by a destructor and read
    // after the state has gone.
    std::vector<std::string> calls;

    // Records every call as "name.Operation".
    class CRecordingState : public IState
    {
    public:
        CRecordingState(CStateManager& manager, std::string name) : IState(manager), m_name(std::move(name)) {}
        ~CRecordingState() override { calls.push_back(m_name + ".delete"); }

        void Enter() override
        {
            calls.push_back(m_name + ".Enter");
            if (m_onEnter)
                m_onEnter();
        }
        void Exit() override { calls.push_back(m_name + ".Exit"); }
        // Recorded so that a call would show: none of the expected sequences contains
        // TransitionIn.
        bool TransitionIn() override
        {
            calls.push_back(m_name + ".TransitionIn");
            return false;
        }
        bool TransitionOut() override
        {
            calls.push_back(m_name + ".TransitionOut");
            return false;
        }
        void Update(float dt) override
        {
            // The step is logged in whole milliseconds: 0.25 gives 250 and 0.5 gives 500. Both are
            // exact in binary, so the truncating cast loses nothing.
            calls.push_back(m_name + ".Update(" + std::to_string(static_cast<int>(dt * 1000)) + ")");
            if (m_onUpdate)
            {
                // The action may replace this state, which deletes it together with m_onUpdate.
                // The local copy keeps the running closure alive.
                auto action = m_onUpdate;
                // Cleared before the call so that the action runs once. Clearing it afterwards
                // would write to a state that may be deleted by then.
                m_onUpdate = nullptr;
                action();
            }
        }
        void Draw() override { calls.push_back(m_name + ".Draw"); }

        std::function<void()> m_onEnter;
        std::function<void()> m_onUpdate;

    private:
        std::string m_name;
    };

    using Calls = std::vector<std::string>;

    class StateManagerTest : public ::testing::Test
    {
    protected:
        // The manager of the previous test is destroyed after that test's last check and still
        // logs its Exit and delete, so the log must be emptied here.
        void SetUp() override { calls.clear(); }
    };

    TEST_F(StateManagerTest, ChangeStateRetiresTheOldStateBeforeEnteringTheNew)
    {
        CStateManager manager;
        manager.ChangeState(new CRecordingState(manager, "a"));
        // ChangeState follows Enter with an Update of step 0 in the same call, before any Update
        // from outside.
        EXPECT_EQ(calls, (Calls{"a.Enter", "a.Update(0)"}));
        calls.clear();
        manager.ChangeState(new CRecordingState(manager, "b"));
        EXPECT_EQ(calls, (Calls{"a.TransitionOut", "a.Exit", "a.delete", "b.Enter", "b.Update(0)"}));
        calls.clear();
        manager.Update(0.5f);
        manager.Draw();
        EXPECT_EQ(calls, (Calls{"b.Update(500)", "b.Draw"}));
    }

    TEST_F(StateManagerTest, NullEmptiesAndAnEmptyManagerDoesNothing)
    {
        CStateManager manager;
        manager.ChangeState(nullptr);
        manager.Update(1.0f);
        manager.Draw();
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(manager.GetCurrentState(), nullptr);

        manager.ChangeState(new CRecordingState(manager, "a"));
        calls.clear();
        manager.ChangeState(nullptr);
        EXPECT_EQ(calls, (Calls{"a.TransitionOut", "a.Exit", "a.delete"}));
        EXPECT_EQ(manager.GetCurrentState(), nullptr);
        calls.clear();
        manager.ChangeState(nullptr);
        EXPECT_TRUE(calls.empty());
    }

    TEST_F(StateManagerTest, DestructorExitsWithoutTransitionOut)
    {
        {
            // The inner scope ends the manager's life while the log can still be read.
            CStateManager manager;
            manager.ChangeState(new CRecordingState(manager, "a"));
            calls.clear();
        }
        // Unlike ChangeState(nullptr), the destructor goes straight to Exit.
        EXPECT_EQ(calls, (Calls{"a.Exit", "a.delete"}));
    }

    TEST_F(StateManagerTest, AStateThatReplacesItselfIsGoneWhenTheCallReturns)
    {
        CStateManager manager;
        auto* first = new CRecordingState(manager, "a");
        manager.ChangeState(first);
        // Set after ChangeState, because the Update(0) inside it would already have used up the
        // one-shot action.
        first->m_onUpdate = [&manager]() { manager.ChangeState(new CRecordingState(manager, "b")); };
        calls.clear();
        manager.Update(0.25f);
        // The 250 ms step ends with "a". The Update that "b" gets is the one its own ChangeState
        // makes, with step 0.
        EXPECT_EQ(calls, (Calls{"a.Update(250)", "a.TransitionOut", "a.Exit", "a.delete", "b.Enter", "b.Update(0)"}));
    }

    TEST_F(StateManagerTest, EnterThatReplacesItselfSendsUpdateToTheNewCurrentState)
    {
        CStateManager manager;
        auto* first = new CRecordingState(manager, "a");
        // Set before ChangeState, because Enter runs inside that call.
        first->m_onEnter = [&manager]() { manager.ChangeState(new CRecordingState(manager, "b")); };
        manager.ChangeState(first);
        // The nested change updates "b" once. Then the outer change resumes after the Enter of "a"
        // and sends its own Update(0) to the current state, which is now "b" as well.
        EXPECT_EQ(calls, (Calls{"a.Enter", "a.TransitionOut", "a.Exit", "a.delete", "b.Enter", "b.Update(0)", "b.Update(0)"}));
    }

    TEST_F(StateManagerTest, SecondaryChangesTheOtherManagerAndIsIgnoredWithoutOne)
    {
        CStateManager game;
        CStateManager ui;
        EXPECT_EQ(ui.GetSecondaryStateManager(), nullptr);
        // Without a secondary the state is neither entered nor deleted.
        CRecordingState orphan(game, "orphan");
        ui.ChangeSecondaryState(&orphan);
        EXPECT_TRUE(calls.empty());

        ui.SetSecondaryManager(&game);
        game.SetSecondaryManager(&ui);
        EXPECT_EQ(ui.GetSecondaryStateManager(), &game);
        game.ChangeState(new CRecordingState(game, "scene"));
        auto* screen = new CRecordingState(ui, "screen");
        ui.ChangeState(screen);
        // A screen that starts a game: the other manager first, then itself.
        screen->m_onUpdate = [&ui]() {
            CStateManager* other = ui.GetSecondaryStateManager();
            // The new state is built with the other manager, since a state keeps the manager it
            // was constructed with.
            ui.ChangeSecondaryState(new CRecordingState(*other, "run"));
            // Comes last because it deletes the screen whose Update is still running; the closure
            // uses ui alone, which outlives the screen.
            ui.ChangeState(new CRecordingState(ui, "hud"));
        };
        calls.clear();
        ui.Update(0.0f);
        EXPECT_EQ(calls, (Calls{"screen.Update(0)", "scene.TransitionOut", "scene.Exit", "scene.delete", "run.Enter",
                                "run.Update(0)", "screen.TransitionOut", "screen.Exit", "screen.delete", "hud.Enter",
                                "hud.Update(0)"}));
        calls.clear();
    }

    TEST_F(StateManagerTest, StateKnowsItsManager)
    {
        CStateManager manager;
        auto* state = new CRecordingState(manager, "a");
        // The link is set by the constructor, before the state is handed over.
        EXPECT_EQ(state->m_pManager, &manager);
        manager.ChangeState(state);
        EXPECT_EQ(manager.GetCurrentState(), state);
    }
}
