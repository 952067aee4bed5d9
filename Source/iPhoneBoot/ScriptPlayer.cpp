/*
 * Turns script text into a list of events sorted by frame and hands them out as frames come due.
 * LoadScript checks and reads the file, ParseScript splits it into lines and words, and ParseEvent
 * fills one event from each line. The first bad line fails the whole script, and the caller's list
 * is replaced only on success. CScriptPlayer then walks the list with a single index, so it relies
 * on the order ParseScript's sort gives.
 */
#include "iPhoneBoot/ScriptPlayer.h"

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Core/iphone/CIPhonePaths.h"
#include "iPhoneBoot/TextNumbers.h"

namespace
{
    // Scripted taps use finger numbers above any a script may name.
    const int TAP_SLOT_BASE = 1000000;
    const int MAX_SLOT = 999999;
    // Also leaves room for a tap's release two frames later, even where long has 32 bits.
    const long MAX_FRAME = 1000000000L;
    // A device reads a few g; anything beyond this is no reading at all.
    const float MAX_TILT = 8.0f;

    // The first control byte of a line (a tab and a line's closing carriage
    // return are spacing), or -1 when there is none.
    int FindControlByte(const std::string& line)
    {
        for (std::size_t i = 0; i < line.size(); ++i)
        {
            // Plain char may be signed; without the cast, bytes from 0x80 up, as in UTF-8 text,
            // could turn negative and pass for control bytes.
            const unsigned char c = static_cast<unsigned char>(line[i]);
            const bool closingReturn = c == '\r' && i + 1 == line.size();
            if ((c < 0x20 || c == 0x7f) && c != '\t' && !closingReturn)
                return c;
        }
        return -1;
    }

    std::string LineError(const std::string& name, int lineNumber, const std::string& why)
    {
        return name + ":" + std::to_string(lineNumber) + ": " + why;
    }

    std::vector<std::string> SplitWords(const std::string& line)
    {
        std::vector<std::string> words;
        std::istringstream stream(line);
        std::string word;
        while (stream >> word)
            words.push_back(word);
        return words;
    }

    // The 1e30 bound keeps the narrowing to float within range, as a double can hold values a
    // float cannot.
    bool ToFloat(const std::string& text, float* value)
    {
        double parsed = 0.0;
        if (!ParseFinite(text, &parsed) || std::fabs(parsed) > 1e30)
            return false;
        *value = static_cast<float>(parsed);
        return true;
    }

    // value may already be overwritten when this returns false, so callers must drop the event on
    // failure.
    bool ToReading(const std::string& text, float* value)
    {
        return ToFloat(text, value) && std::fabs(*value) <= MAX_TILT;
    }

    // A position inside the 480x320 picture.
    bool ToPoint(const std::string& xs, const std::string& ys, TScriptEvent* event)
    {
        // The range is tested after rounding to float: 479.99999999 becomes 480 and is refused.
        // The left and bottom edges, 0, are inside; 480 and 320 are not.
        return ToFloat(xs, &event->fX) && ToFloat(ys, &event->fY) && event->fX >= 0.0f && event->fX < 480.0f &&
               event->fY >= 0.0f && event->fY < 320.0f;
    }

    bool ToSlot(const std::string& text, TScriptEvent* event)
    {
        long slot = 0;
        if (!ParseLong(text, 0, MAX_SLOT, &slot))
            return false;
        event->nSlot = static_cast<int>(slot);
        return true;
    }

    // Parses the words after the frame number; false with a reason.
    bool ParseEvent(const std::vector<std::string>& w, TScriptEvent* e, std::string* why)
    {
        // w[0] is the frame number and w[1] the verb, so the caller must pass at least two words.
        // The counts below include both.
        const std::string& verb = w[1];
        std::size_t n = w.size();
        if (verb == "tap" || verb == "down")
        {
            bool tap = verb == "tap";
            // "10 tap 240 160" has four words and "10 down 1 240 160" has five. The position is
            // the last two words in both, which is why it is read from the end.
            if (n != (tap ? 4u : 5u))
            {
                *why = tap ? "tap needs X Y" : "down needs SLOT X Y";
                return false;
            }
            e->eType = TScriptEvent::EVENT_DOWN;
            // A tap names no finger; ParseScript gives it one afterwards.
            if (!tap && !ToSlot(w[2], e))
            {
                *why = "bad finger number '" + w[2] + "'";
                return false;
            }
            if (!ToPoint(w[n - 2], w[n - 1], e))
            {
                *why = "position must be numbers inside 0..480 x 0..320";
                return false;
            }
            return true;
        }
        if (verb == "move")
        {
            e->eType = TScriptEvent::EVENT_MOVE;
            // The count is tested first, so the later words are read only when they exist.
            if (n != 5 || !ToSlot(w[2], e) || !ToPoint(w[3], w[4], e))
            {
                *why = "move needs SLOT X Y inside 0..480 x 0..320";
                return false;
            }
            return true;
        }
        if (verb == "up" || verb == "cancel")
        {
            e->eType = verb == "up" ? TScriptEvent::EVENT_UP : TScriptEvent::EVENT_CANCEL;
            if (n != 3 || !ToSlot(w[2], e))
            {
                *why = verb + " needs SLOT";
                return false;
            }
            return true;
        }
        if (verb == "tilt")
        {
            e->eType = TScriptEvent::EVENT_TILT;
            if (n != 5 || !ToReading(w[2], &e->fAccel[0]) || !ToReading(w[3], &e->fAccel[1]) ||
                !ToReading(w[4], &e->fAccel[2]))
            {
                *why = "tilt needs AX AY AZ, each from -8 to 8 (g)";
                return false;
            }
            return true;
        }
        if (verb == "key")
        {
            e->eType = TScriptEvent::EVENT_KEY;
            if (n != 4 || (w[3] != "down" && w[3] != "up"))
            {
                *why = "key needs NAME down|up";
                return false;
            }
            e->nKey = SDL_GetKeyFromName(w[2].c_str());
            if (e->nKey == SDLK_UNKNOWN)
            {
                *why = "unknown key '" + w[2] + "'";
                return false;
            }
            e->bFlag = w[3] == "down";
            return true;
        }
        if (verb == "focus")
        {
            e->eType = TScriptEvent::EVENT_FOCUS;
            if (n != 3 || (w[2] != "lost" && w[2] != "gained"))
            {
                *why = "focus needs lost|gained";
                return false;
            }
            e->bFlag = w[2] == "gained";
            return true;
        }
        if (verb == "screenshot")
        {
            e->eType = TScriptEvent::EVENT_SCREENSHOT;
            if (n != 3)
            {
                *why = "screenshot needs one FILE (no spaces)";
                return false;
            }
            e->file = core::iphone::MakeAbsolute(w[2]);
            // Runs while parsing, so a path that is turned down fails the script before any event
            // is played. The check gets why to give its reason.
            return core::iphone::CheckOutputFile(e->file, why);
        }
        if (verb == "quit")
        {
            e->eType = TScriptEvent::EVENT_QUIT;
            if (n != 2)
            {
                *why = "quit takes nothing more";
                return false;
            }
            return true;
        }
        *why = "unknown event '" + verb + "'";
        return false;
    }
}

bool ParseScript(const std::string& text, const std::string& name, std::vector<TScriptEvent>* events,
                 std::string* error)
{
    std::vector<TScriptEvent> parsed;
    std::istringstream stream(text);
    std::string line;
    int lineNumber = 0;
    int taps = 0;
    while (std::getline(stream, line))
    {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // file.
        ++lineNumber;
        // Done before the comment is cut off, so a control byte inside a comment is refused as
        // well.
        const int control = FindControlByte(line);
        if (control >= 0)
        {
            char code[8];
            std::snprintf(code, sizeof(code), "0x%02x", control);
            *error = LineError(name, lineNumber, std::string("control byte ") + code + " in the line");
            return false;
        }
        std::size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::vector<std::string> words = SplitWords(line);
        if (words.empty())
            continue;
        TScriptEvent event;
        event.nLine = lineNumber;
        std::string why;
        bool ok = words.size() >= 2 && ParseLong(words[0], 0, MAX_FRAME, &event.nFrame);
        if (!ok)
            why = "a line is FRAME EVENT ..., with FRAME a whole number from 0";
        else
            ok = ParseEvent(words, &event, &why);
        if (!ok)
        {
            *error = LineError(name, lineNumber, why);
            return false;
        }
        if (words[1] == "tap")
        {
            // Each tap gets a fresh finger, 1000000, then 1000001 and so on, so taps closer than
            // two frames apart don't share one.
            event.nSlot = TAP_SLOT_BASE + taps++;
            TScriptEvent up = event;
            up.eType = TScriptEvent::EVENT_UP;
            up.nFrame = event.nFrame + 2;
            parsed.push_back(event);
            parsed.push_back(up);
            continue;
        }
        parsed.push_back(event);
    }
    // A tap's release is stored right after its press: taps at 10 and 11 give 10, 12, 11, 13,
    // which must become 10, 11, 12, 13. The sort has to be stable, or a move and an up in the same
    // frame could swap.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const TScriptEvent& a, const TScriptEvent& b) { return a.nFrame < b.nFrame; });
    *events = std::move(parsed);
    return true;
}

bool LoadScript(const std::string& path, std::vector<TScriptEvent>* events, std::string* error)
{
    // A device or a pipe would read as an endless or empty script.
    struct stat st;
    // When stat itself fails the code goes on, and a missing file gets the "cannot read" message
    // below.
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    {
        *error = "the script " + path + " is not a regular file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        *error = "cannot read the script " + path;
        return false;
    }
    // Scripts are short text files; a huge one is a mistake, not a script.
    const std::streamoff limit = 1024 * 1024;
    file.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which the size check refuses before the value is used as a
    // length.
    std::streamoff size = file.tellg();
    if (size < 0 || size > limit)
    {
        *error = "the script " + path + " is not a readable file of at most 1 MiB";
        return false;
    }
    file.seekg(0, std::ios::beg);
    std::string text(static_cast<std::size_t>(size), '\0');
    file.read(&text[0], size);
    // Cuts the buffer to the bytes really read, so a short read leaves no trailing zero bytes to
    // be refused as control bytes.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return ParseScript(text, path, events, error);
}

// Expects events sorted by frame, as ParseScript leaves them, and starts again from the first.
void CScriptPlayer::SetEvents(std::vector<TScriptEvent> events)
{
    m_events = std::move(events);
    m_nNext = 0;
}

std::vector<TScriptEvent> CScriptPlayer::TakeFrame(long frame)
{
    std::vector<TScriptEvent> due;
    // Events from skipped frames come out late instead of being lost: with events at 3 and 5,
    // asking for 5 first returns both, and asking again returns none. The loop stops at the first
    // later event, so an unsorted list would hold back events behind it.
    while (m_nNext < m_events.size() && m_events[m_nNext].nFrame <= frame)
        due.push_back(m_events[m_nNext++]);
    return due;
}
