#ifndef SOURCE_IPHONEBOOT_FLITWINGAPPDELEGATE_H
#define SOURCE_IPHONEBOOT_FLITWINGAPPDELEGATE_H

#include <cstdint>

struct SDL_Window;
class EAGLView;

// The application's lifecycle callbacks and the accelerometer's delegate.
class FlitwingAppDelegate
{
public:
    FlitwingAppDelegate();
    ~FlitwingAppDelegate();  // dealloc

    void applicationDidFinishLaunching();
    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void applicationWillTerminate();
    void applicationDidReceiveMemoryWarning() {}

    // One raw sample in g: low-pass filtered into the shared input record.
    void accelerometerDidAccelerate(double x, double y, double z);

    SDL_Window* window() const { return m_pWindow; }
    void setWindow(SDL_Window* window) { m_pWindow = window; }
    void setGlView(EAGLView* view) { m_pGlView = view; }

    const double* AccelerometerValues() const { return accelerometerValues; }

    // The pause rules on their own, on the halt flag and the shell's own
    // memory of whether the halt was there before. Each returns whether the
    // sound pool has to be paused (resign) or un-paused (become active).
    static bool ResignActive(std::uint8_t* bPaused, bool* bAppPauseFlag);
    static bool BecomeActive(std::uint8_t* bPaused, bool* bAppPauseFlag);

private:
    SDL_Window* m_pWindow;
    EAGLView* m_pGlView;
    double accelerometerValues[3];
};

#endif
