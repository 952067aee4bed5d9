#ifndef SOURCE_IPHONEBOOT_SCRIPTPLAYER_H
#define SOURCE_IPHONEBOOT_SCRIPTPLAYER_H

#include <string>
#include <vector>

// One line of an input script. Coordinates are in the 480x320 UI space,
// origin bottom-left.
struct TScriptEvent
{
    enum EType
    {
        EVENT_DOWN,
        EVENT_MOVE,
        EVENT_UP,
        EVENT_CANCEL,
        EVENT_TILT,
        EVENT_KEY,
        EVENT_FOCUS,
        EVENT_SCREENSHOT,
        EVENT_QUIT
    };

    long nFrame = 0;
    EType eType = EVENT_QUIT;
    int nSlot = 0;          // finger of down/move/up/cancel; taps get their own
    float fX = 0.0f;
    float fY = 0.0f;
    float fAccel[3] = {0.0f, 0.0f, 0.0f};
    int nKey = 0;           // SDL key code
    bool bFlag = false;     // key: down; focus: gained
    std::string file;       // screenshot path (absolute)
    int nLine = 0;
};

// Reads a whole script. "F tap X Y" becomes a down at F and an up at F+2 on
// a finger of its own. Events come out ordered by frame, file order within
// a frame. On failure, error is "FILE:LINE: what is wrong".
bool ParseScript(const std::string& text, const std::string& name, std::vector<TScriptEvent>* events,
                 std::string* error);
bool LoadScript(const std::string& path, std::vector<TScriptEvent>* events, std::string* error);

// Hands out the events of each frame in turn.
class CScriptPlayer
{
public:
    void SetEvents(std::vector<TScriptEvent> events);
    // The events of frame, in order; frames must be asked for in order.
    std::vector<TScriptEvent> TakeFrame(long frame);
    bool IsEmpty() const { return m_nNext >= m_events.size(); }

private:
    std::vector<TScriptEvent> m_events;
    std::size_t m_nNext = 0;
};

#endif
