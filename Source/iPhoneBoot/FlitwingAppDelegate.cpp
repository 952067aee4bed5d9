/*
 * Connects application lifecycle callbacks to the view's frame timer, the shared halt flag and the
 * sound manager, and smooths accelerometer samples into the shared input record. Losing focus
 * halts the game and slows the timer; regaining it lifts only a halt that the loss itself caused.
 * The view has to be set before a lifecycle callback defined here runs, because each of them
 * dereferences it.
 */
#include "iPhoneBoot/FlitwingAppDelegate.h"

#include "Input/InputState.h"
#include "SaveData.h"
#include "Sound/CSoundManager.h"
#include "iPhoneBoot/EAGLView.h"

namespace
{
    // The game was already halted when the application last resigned active.
    bool bAppPauseFlag = false;

    const double ACTIVE_INTERVAL = 1.0 / 60.0;
    const double INACTIVE_INTERVAL = 0.2;
    const float FILTER_FACTOR = 0.1f;
}

FlitwingAppDelegate::FlitwingAppDelegate()
    : m_pWindow(nullptr), m_pGlView(nullptr), accelerometerValues{0.0, 0.0, 0.0}
{
}

FlitwingAppDelegate::~FlitwingAppDelegate() = default;

void FlitwingAppDelegate::applicationDidFinishLaunching()
{
    // No status bar to style or hide on a desktop window.
    m_pGlView->setAnimationInterval(ACTIVE_INTERVAL);
    m_pGlView->startAnimation();
}

bool FlitwingAppDelegate::ResignActive(std::uint8_t* bPaused, bool* appPauseFlag)
{
    if (*bPaused != 0)
    {
        *appPauseFlag = true;
        return false;
    }
    *appPauseFlag = false;
    *bPaused = 1;
    return true;
}

bool FlitwingAppDelegate::BecomeActive(std::uint8_t* bPaused, bool* appPauseFlag)
{
    // With bPaused 1 before the resign, appPauseFlag is true, so the game stays halted; with
    // bPaused 0 it is false, and bPaused goes back to 0.
    bool resume = !*appPauseFlag;
    if (resume)
        *bPaused = 0;
    *appPauseFlag = false;
    return resume;
}

void FlitwingAppDelegate::applicationWillResignActive()
{
    if (ResignActive(&gGameOptions.bPaused, &bAppPauseFlag))
        snd::CSoundManager::GetInstance()->Pause();
    m_pGlView->setAnimationInterval(INACTIVE_INTERVAL);
}

void FlitwingAppDelegate::applicationDidBecomeActive()
{
    if (BecomeActive(&gGameOptions.bPaused, &bAppPauseFlag))
        snd::CSoundManager::GetInstance()->UnPause();
    m_pGlView->setAnimationInterval(ACTIVE_INTERVAL);
}

void FlitwingAppDelegate::applicationWillTerminate()
{
    m_pGlView->terminate();
}

void FlitwingAppDelegate::accelerometerDidAccelerate(double x, double y, double z)
{
    const double k = FILTER_FACTOR;
    const double sample[3] = {x, y, z};
    // Each sample moves the value a tenth of the way: a steady 1.0 from rest gives about 0.1,
    // 0.19, 0.271. The history stays in double and is narrowed only for the input record.
    for (int i = 0; i < 3; ++i)
        accelerometerValues[i] = sample[i] * k + accelerometerValues[i] * (1.0 - k);
    input::gInputState.fAccelX = static_cast<float>(accelerometerValues[0]);
    input::gInputState.fAccelY = static_cast<float>(accelerometerValues[1]);
    input::gInputState.fAccelZ = static_cast<float>(accelerometerValues[2]);
}
