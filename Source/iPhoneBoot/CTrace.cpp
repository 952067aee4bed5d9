/*
 * Turns the state of the running game into one JSON object per line and writes it to a file.
 * WriteFrame asks the sound watch what has started since the last line, FormatFrame gathers the
 * fields from the game's globals group by group, and a small builder class sees to commas and
 * escapes. Open has to come first, since WriteFrame does nothing without a file. A failed write is
 * only remembered, and the result comes out of Close.
 */
#include "iPhoneBoot/CTrace.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "CFlitwing.h"
#include "GameState/CGameStateMainGame.h"
#include "Loaders/AssetReport.h"
#include "Plane/CPlane.h"
#include "SaveData.h"
#include "State/IState.h"

namespace
{
    // Builds one flat JSON object field by field.
    class CJsonObject
    {
    public:
        void Add(const char* key, long value) { Key(key) += std::to_string(value); }

        void Add(const char* key, double value)
        {
            std::string& out = Key(key);
            // JSON has no spelling for NaN or infinity, so null stands in and the line can still
            // be parsed.
            if (!std::isfinite(value))
            {
                out += "null";
                return;
            }
            char text[32];
            // Nine significant digits bring a float back exactly: 0.1f is written as 0.100000001.
            std::snprintf(text, sizeof(text), "%.9g", value);
            out += text;
        }

        void Add(const char* key, const std::string& value)
        {
            Key(key);
            AppendString(value);
        }

        void Add(const char* key, const std::vector<std::string>& values)
        {
            Key(key) += '[';
            for (std::size_t i = 0; i < values.size(); ++i)
            {
                if (i > 0)
                    m_text += ',';
                AppendString(values[i]);
            }
            m_text += ']';
        }

        void AddNull(const char* key) { Key(key) += "null"; }

        // The brace goes on a copy, so the builder itself stays open for more fields.
        std::string Finish() const { return m_text + "}"; }

    private:
        // Starts a field and returns the text for the value to be appended. A length above 1 means
        // that something follows the opening brace: the first field gives {"frame": and the next
        // one ,"dt": with its comma. Keys are not escaped, so they must be plain literals.
        std::string& Key(const char* key)
        {
            m_text += m_text.size() > 1 ? ",\"" : "\"";
            m_text += key;
            m_text += "\":";
            return m_text;
        }

        // JSON's escapes: quote, backslash and every control character
        // (the short forms where JSON has them), so no byte is lost.
        void AppendString(const std::string& value)
        {
            m_text += '"';
            for (char c : value)
                AppendCharacter(c);
            m_text += '"';
        }

        void AppendCharacter(char c)
        {
            switch (c)
            {
            case '"': m_text += "\\\""; return;
            case '\\': m_text += "\\\\"; return;
            case '\b': m_text += "\\b"; return;
            case '\f': m_text += "\\f"; return;
            case '\n': m_text += "\\n"; return;
            case '\r': m_text += "\\r"; return;
            case '\t': m_text += "\\t"; return;
            default: break;
            }
            // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as a
            // control character without the cast. Bytes from 0x80 up pass unchanged.
            if (static_cast<unsigned char>(c) >= 0x20)
            {
                m_text += c;
                return;
            }
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            m_text += escaped;
        }

        std::string m_text = "{";
    };

    // The reference makes typeid report the object's real class, not IState. The demangler
    // allocates its result with malloc, so it is copied into the string before being freed; if
    // demangling fails, the mangled name is used and freeing null does nothing.
    std::string ClassName(const IState& state)
    {
        const char* mangled = typeid(state).name();
        int status = 0;
        char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        std::string name = (status == 0 && demangled != nullptr) ? demangled : mangled;
        std::free(demangled);
        return name;
    }

    // The class of a manager's current state, or null when it holds none.
    void AddStateField(CJsonObject* json, const char* key, const CStateManager& manager)
    {
        const IState* state = manager.GetCurrentState();
        if (state != nullptr)
            json->Add(key, ClassName(*state));
        else
            json->AddNull(key);
    }

    void AddStateFields(CJsonObject* json)
    {
        AddStateField(json, "game_state", flitwingApp.GetGameStateManager());
        AddStateField(json, "ui_state", flitwingApp.GetUIStateManager());
    }

    void AddRunFields(CJsonObject* json)
    {
        json->Add("fCountdown", static_cast<double>(gGameOptions.fCountdown));
        json->Add("fTimeRemaining", static_cast<double>(gGameOptions.fTimeRemaining));
        json->Add("nScore", static_cast<long>(gGameOptions.nScore));
        json->Add("bPaused", static_cast<long>(gGameOptions.bPaused));
        json->Add("nPlacement", static_cast<long>(gGameOptions.nPlacement));
    }

    // The plane of the run, when the game scene is one: position, heading
    // (degrees), airspeed and whether it flies (false while crashed).
    void AddPlaneFields(CJsonObject* json)
    {
        // The cast gives null both for no state and for a state of another class. The plane keys
        // are then left out rather than written as null, so a reader of the trace must not expect
        // them on each line.
        const CGameStateMainGame* run =
            dynamic_cast<const CGameStateMainGame*>(flitwingApp.GetGameStateManager().GetCurrentState());
        if (run == nullptr || run->m_pPlane == nullptr)
            return;
        const CPlane& plane = *run->m_pPlane;
        json->Add("plane_x", static_cast<double>(plane.m_position.x));
        json->Add("plane_y", static_cast<double>(plane.m_position.y));
        json->Add("plane_z", static_cast<double>(plane.m_position.z));
        json->Add("plane_heading", static_cast<double>(plane.m_attitude.y));
        json->Add("plane_speed", static_cast<double>(plane.m_fSpeed));
        json->Add("plane_active", static_cast<long>(plane.m_bActive ? 1 : 0));
    }
}

CTrace::CTrace() : m_pFile(nullptr), m_bFailed(false)
{
}

CTrace::~CTrace()
{
    // The result is lost here; a caller that wants to know of a failed write calls Close itself.
    Close();
}

bool CTrace::Open(const std::string& path, std::string* error)
{
    // Mode "w" empties a file that already exists.
    m_pFile = std::fopen(path.c_str(), "w");
    if (m_pFile == nullptr)
    {
        *error = "cannot write the trace file " + path;
        return false;
    }
    m_bFailed = false;
    return true;
}

std::string CTrace::FormatFrame(long frame, float dt, const std::vector<std::string>& sounds, bool withAssets)
{
    CJsonObject json;
    json.Add("frame", frame);
    json.Add("dt", static_cast<double>(dt));
    AddStateFields(&json);
    AddRunFields(&json);
    AddPlaneFields(&json);
    json.Add("sounds", sounds);
    if (withAssets)
        json.Add("assets", AssetReport::Summary());
    return json.Finish();
}

void CTrace::WriteFrame(long frame, float dt)
{
    if (m_pFile == nullptr)
        return;
    // TakeStarted also moves the watch's memory on, so a second call for the same frame would miss
    // the sounds the first one returned.
    std::string line = FormatFrame(frame, dt, m_sounds.TakeStarted(), frame == 0);
    line += '\n';
    if (std::fwrite(line.data(), 1, line.size(), m_pFile) != line.size())
        m_bFailed = true;
}

bool CTrace::Close()
{
    // With no file open this repeats the last result, so closing twice is harmless; it is true
    // when nothing was ever opened.
    if (m_pFile == nullptr)
        return !m_bFailed;
    // Output is buffered, so a full disk may show up only when the last of it is flushed here.
    if (std::fclose(m_pFile) != 0)
        m_bFailed = true;
    m_pFile = nullptr;
    return !m_bFailed;
}
