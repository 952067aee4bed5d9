// Which GL calls the renderer issues and which it skips.
#include <functional>
#include <string>
#include <vector>

#include "RendererFixture.h"

using glrecorder::Call;
using renderer::COpenGL;
using Calls = std::vector<std::string>;

namespace
{
    // All bits set, which is different from texture name 0: 0 is what a cleared unit holds, while
    // this is what a unit holds before Init.
    const unsigned NONE = static_cast<unsigned>(-1);
}

TEST(RendererSingleton, InitialiseTwiceAndGetInstanceWithoutOneStop)
{
    // In this style the child process runs the test binary afresh for each death test, so it
    // doesn't inherit threads or state from the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern is matched against the assertion text on stderr, so it depends on the condition,
    // the function name and the path, and on a build with assertions enabled.
    EXPECT_DEATH(COpenGL::GetInstance(), "ms_Instance != 0.*function GetInstance.*Render/COpenGLES.h");
    // The first Initialise succeeds and the second one dies. Both run in the child, so ms_Instance
    // in this process stays null for the tests that follow.
    EXPECT_DEATH(
        {
            COpenGL::Initialise();
            COpenGL::Initialise();
        },
        "ms_Instance == 0.*function Initialise.*Render/COpenGLES.cpp");
}

TEST(RendererSingleton, ShutdownTwiceIsSafe)
{
    COpenGL::Initialise();
    EXPECT_NE(COpenGL::ms_Instance, nullptr);
    COpenGL::Shutdown();
    EXPECT_EQ(COpenGL::ms_Instance, nullptr);
    // With the instance already gone, a second Shutdown must return quietly and leave the pointer
    // null.
    COpenGL::Shutdown();
    EXPECT_EQ(COpenGL::ms_Instance, nullptr);
}

TEST(RendererSingleton, ConstructorDefaults)
{
    // A plain local object, with neither Initialise nor Init called, so these are the values a
    // renderer holds before any set-up.
    COpenGL gl;
    EXPECT_FALSE(gl.m_bRotated);
    EXPECT_FALSE(gl.m_bFogEnabled);
    EXPECT_EQ(gl.m_nMaxTextureSize, 1);
    EXPECT_EQ(gl.GetProjectionMode(), 0);
    EXPECT_FLOAT_EQ(gl.GetFov(), 60.0f);
    // Init replaces this value; the next test expects 10000 after it.
    EXPECT_FLOAT_EQ(gl.GetFarClip(), 1000.0f);
    EXPECT_EQ(gl.GetUnitTexture(0), NONE);
    int w = 0, h = 0;
    gl.GetWidthHeight(&w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 480);
    // Each getter with out-parameters must accept null for them; these calls pass by not crashing.
    gl.GetWidthHeight(nullptr, nullptr);

    unsigned mag = 0, min = 0;
    gl.GetActiveTextureFilter(&mag, &min);
    EXPECT_EQ(mag, static_cast<unsigned>(GL_LINEAR));
    EXPECT_EQ(min, static_cast<unsigned>(GL_LINEAR));
    gl.GetActiveTextureFilter(nullptr, nullptr);
    float pmin = 0, pmax = 0;
    gl.GetPointSizeRanges(&pmin, &pmax);
    EXPECT_EQ(pmin, 1.0f);
    EXPECT_EQ(pmax, 1.0f);
    gl.GetPointSizeRanges(nullptr, nullptr);
}

TEST(RendererInit, IssuesTheSetUpInOrder)
{
    testsupport::GLContext context;
    REQUIRE_GL(context);
    COpenGL::Initialise();
    // Started after Initialise, so the list below covers Init alone.
    glrecorder::Start();
    COpenGL::GetInstance()->Init();
    glrecorder::Stop();

    // Whole vectors are compared, so an extra, missing or swapped call fails the test. That is why
    // glActiveTexture stands here twice: once before the unit is disabled and once before texture
    // 0 is bound.
    const Calls expected = {
        Call("glClearColor", 0.0f, 0.0f, 0.0f, 1.0f),
        Call("glShadeModel", GL_SMOOTH),
        Call("glPixelStorei", GL_UNPACK_ALIGNMENT, 1),
        Call("glEnable", GL_CULL_FACE),
        Call("glCullFace", GL_BACK),
        Call("glFrontFace", GL_CCW),
        Call("glEnable", GL_DEPTH_TEST),
        Call("glDisable", GL_FOG),
        Call("glActiveTexture", GL_TEXTURE0),
        Call("glDisable", GL_TEXTURE_2D),
        Call("glActiveTexture", GL_TEXTURE0),
        Call("glBindTexture", GL_TEXTURE_2D, 0),
        Call("glDepthMask", 1),
        Call("glDepthFunc", GL_LESS),
        Call("glDisable", GL_BLEND),
        Call("glBlendFunc", GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA),
        Call("glDisable", GL_ALPHA_TEST),
        Call("glAlphaFunc", GL_GREATER, 0.0f),
        Call("glLightModelfv", GL_LIGHT_MODEL_AMBIENT, 1.0f, 1.0f, 1.0f, 1.0f),
        Call("glFogfv", GL_FOG_COLOR, 1.0f, 1.0f, 1.0f, 1.0f),
        Call("glFogf", GL_FOG_MODE, static_cast<float>(GL_LINEAR)),
        Call("glFogf", GL_FOG_START, 500.0f),
        Call("glFogf", GL_FOG_END, 1000.0f),
        Call("glFogf", GL_FOG_DENSITY, 0.5f),
    };
    EXPECT_EQ(glrecorder::Calls(), expected);

    COpenGL& gl = *COpenGL::GetInstance();
    // The constructor leaves this at 1, so a larger value shows that Init has replaced it.
    EXPECT_GT(gl.m_nMaxTextureSize, 1);
    EXPECT_FLOAT_EQ(gl.GetNearClip(), 1.0f);
    EXPECT_FLOAT_EQ(gl.GetFarClip(), 10000.0f);
    // The wrappers forward to the real GL, so its state can be queried as well as the log.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 1);
    // Initialise asserts that no instance exists, so one left behind here would make the next
    // Initialise in this process die.
    COpenGL::Shutdown();
}

// One row of the table: bring the renderer into a state, run some calls and compare the log with
// the exact list expected.
struct TCacheCase
{
    // Also used as the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* szName;
    // May be null when the state left by the fixture is the one wanted.
    std::function<void(COpenGL&)> prepare; // not recorded
    std::function<void(COpenGL&)> act;     // recorded
    Calls expected;
};
// Named in test listings by the case name, not by its bytes.
void PrintTo(const TCacheCase& c, std::ostream* os) { *os << c.szName; }


// Joins the fixture, which supplies the renderer, with the table row supplied by GetParam.
class RendererCacheCases : public RendererFixture, public ::testing::WithParamInterface<TCacheCase>
{
};

TEST_P(RendererCacheCases, IssuesExactlyTheExpectedCalls)
{
    const TCacheCase& c = GetParam();
    if (c.prepare)
        c.prepare(Gl());
    // Start empties the log, so nothing that prepare issued can show up in the comparison.
    glrecorder::Start();
    c.act(Gl());
    EXPECT_EQ(glrecorder::Calls(), c.expected);
}

// Expected lists name only what differs from the cached state, so most rows lean on the values
// Init sets: depth writes on with GL_LESS, blending off with the source alpha pair, alpha test off
// with GL_GREATER and 0, and back faces culled. Changing one of those defaults changes the lists
// of many rows.
const TCacheCase cacheCases[] = {
    {"DefaultsAfterInitIssueNothing", nullptr,
     [](COpenGL& gl) {
         // These repeat what Init issued. Lighting is the exception: Init makes no call for it,
         // yet disabling it is skipped, so the cache must start with it off, as GL itself does.
         gl.DepthMode(true, GL_LESS);
         gl.BlendMode(false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
         gl.AlphaMode(false, GL_GREATER, 0.0f);
         gl.DisableLighting();
         gl.SetCullState(true, GL_BACK);
     },
     {}},
    {"BlendFuncChangesWhileBlendingIsOff", nullptr, [](COpenGL& gl) { gl.BlendMode(false, GL_ONE, GL_ONE); },
     {Call("glBlendFunc", GL_ONE, GL_ONE)}},
    {"BlendEnableOnlyOnChange", nullptr,
     [](COpenGL& gl) {
         // The factors equal Init's, so only the enable goes out. The second call changes nothing,
         // and the third issues a disable and, separately, the new destination factor.
         gl.BlendMode(true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
         gl.BlendMode(true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
         gl.BlendMode(false, GL_SRC_ALPHA, GL_ONE);
     },
     {Call("glEnable", GL_BLEND), Call("glDisable", GL_BLEND), Call("glBlendFunc", GL_SRC_ALPHA, GL_ONE)}},
    {"AlphaRefChangeIssuesOnlyAlphaFunc", [](COpenGL& gl) { gl.AlphaMode(true, GL_GREATER, 0.0f); },
     [](COpenGL& gl) { gl.AlphaMode(true, GL_GREATER, 0.9f); }, {Call("glAlphaFunc", GL_GREATER, 0.9f)}},
    {"AlphaFuncChangesWhileTestIsOff", nullptr, [](COpenGL& gl) { gl.AlphaMode(false, GL_LEQUAL, 0.0f); },
     {Call("glAlphaFunc", GL_LEQUAL, 0.0f)}},
    {"DepthMaskAndFuncEachOnChange", nullptr,
     [](COpenGL& gl) {
         // The mask and the function are cached apart: the first call changes only the mask, the
         // second only the function, and the third neither.
         gl.DepthMode(false, GL_LESS);
         gl.DepthMode(false, GL_LEQUAL);
         gl.DepthMode(false, GL_LEQUAL);
     },
     {Call("glDepthMask", 0), Call("glDepthFunc", GL_LEQUAL)}},
    {"LightingOnlyOnChange", nullptr,
     [](COpenGL& gl) {
         // Each repeat must be silent, which leaves one enable and one disable from four calls.
         gl.EnableLighting();
         gl.EnableLighting();
         gl.DisableLighting();
         gl.DisableLighting();
     },
     {Call("glEnable", GL_LIGHTING), Call("glDisable", GL_LIGHTING)}},
    {"CullStateOnlyOnChange", nullptr,
     [](COpenGL& gl) {
         // The face is sent even though culling is being switched off, so it's already in place
         // when culling is next enabled.
         gl.SetCullState(false, GL_FRONT);
         gl.SetCullState(false, GL_FRONT);
     },
     {Call("glDisable", GL_CULL_FACE), Call("glCullFace", GL_FRONT)}},
    {"BindTextureNoneDoesNothing", nullptr, [](COpenGL& gl) { gl.BindTexture(NONE); }, {}},
    {"BindTextureTwiceBindsTwice", nullptr,
     [](COpenGL& gl) {
         // Unlike the state setters, a bind is not skipped when the name is unchanged: all three
         // calls go out again.
         gl.BindTexture(7);
         gl.BindTexture(7);
     },
     {Call("glActiveTexture", GL_TEXTURE0), Call("glBindTexture", GL_TEXTURE_2D, 7), Call("glEnable", GL_TEXTURE_2D),
      Call("glActiveTexture", GL_TEXTURE0), Call("glBindTexture", GL_TEXTURE_2D, 7),
      Call("glEnable", GL_TEXTURE_2D)}},
    {"OnlyUnitZeroAndTexture2DAreManaged", nullptr,
     [](COpenGL& gl) {
         // Units other than 0, including a negative one, and targets other than GL_TEXTURE_2D are
         // ignored without even a glActiveTexture, which would otherwise move the active unit.
         gl.BindUnitTexture(1, GL_TEXTURE_2D, 7, false);
         gl.BindUnitTexture(-1, GL_TEXTURE_2D, 7, false);
         gl.BindUnitTexture(0, 0x8513 /* cube map */, 7, false);
         gl.ClearUnitTexture(1);
         gl.DisableUnitTexture(1);
     },
     {}},
    {"ClearAndDisableUnit", nullptr,
     [](COpenGL& gl) {
         // Clearing binds texture 0 and leaves the enable flag alone; disabling does the reverse.
         // Each selects the unit for itself, so neither relies on the other having run.
         gl.ClearUnitTexture(0);
         gl.DisableUnitTexture(0);
     },
     {Call("glActiveTexture", GL_TEXTURE0), Call("glBindTexture", GL_TEXTURE_2D, 0),
      Call("glActiveTexture", GL_TEXTURE0), Call("glDisable", GL_TEXTURE_2D)}},
    {"EnableTexturingReappliesTheBoundName", [](COpenGL& gl) { gl.BindTexture(5); },
     [](COpenGL& gl) { gl.EnableTexturing(); },
     {Call("glActiveTexture", GL_TEXTURE0), Call("glEnable", GL_TEXTURE_2D), Call("glBindTexture", GL_TEXTURE_2D, 5)}},
    {"EnableTexturingAfterClearDisables", [](COpenGL& gl) { gl.ClearUnitTexture(0); },
     [](COpenGL& gl) { gl.EnableTexturing(); },
     {Call("glActiveTexture", GL_TEXTURE0), Call("glDisable", GL_TEXTURE_2D)}},
    {"PerspectiveViewAfterInitIsSkipped", nullptr, [](COpenGL& gl) { gl.SetupPerspectiveView(320, 480); }, {}},
    {"NearFarClipAloneChangesNoMatrix", nullptr,
     [](COpenGL& gl) {
         // New clip distances are only stored. The view call that follows has the size and mode
         // already in force, so it's skipped and they don't reach the matrix. The clear colour
         // waits too: it goes out with ClearScreen, as a later row shows.
         gl.SetNearFarClip(75.0f, 15000.0f);
         gl.SetupPerspectiveView(320, 480);
         gl.ClearColour(0.0f, 0.282f, 0.415f, 1.0f);
     },
     {}},
    {"SecondOrthographicViewIsSkipped", [](COpenGL& gl) { gl.SetupOrthographicView(320, 480); },
     [](COpenGL& gl) { gl.SetupOrthographicView(320, 480); }, {}},
    {"OrthographicViewUnrotated", nullptr, [](COpenGL& gl) { gl.SetupOrthographicView(320, 480); },
     {Call("glViewport", 0, 0, 320, 480), Call("glMatrixMode", GL_PROJECTION), "glLoadIdentity()",
      Call("glOrthof", 0.0f, 320.0f, 0.0f, 480.0f, -1.0f, 1.0f), Call("glMatrixMode", GL_MODELVIEW),
      "glLoadIdentity()", Call("glTranslatef", 0.375f, 0.375f, 0.0f)}},
    {"OrthographicViewLandscape", [](COpenGL& gl) { gl.m_bRotated = true; },
     [](COpenGL& gl) { gl.SetupOrthographicView(320, 480); },
     {Call("glViewport", 0, 0, 320, 480), Call("glMatrixMode", GL_PROJECTION), "glLoadIdentity()",
      Call("glOrthof", 0.0f, 320.0f, 0.0f, 480.0f, -1.0f, 1.0f), Call("glRotatef", -90.0f, 0.0f, 0.0f, 1.0f),
      Call("glMatrixMode", GL_MODELVIEW), "glLoadIdentity()", Call("glTranslatef", 0.375f, 0.375f, 0.0f),
      Call("glTranslatef", -480.0f, 0.0f, 0.0f)}},
    {"PerspectiveAfterOrthographicRebuilds", [](COpenGL& gl) { gl.SetupOrthographicView(320, 480); },
     [](COpenGL& gl) { gl.SetupPerspectiveView(320, 480); },
     {Call("glViewport", 0, 0, 320, 480), Call("glMatrixMode", GL_PROJECTION), "glLoadIdentity()",
      "glMultMatrixf()", Call("glMatrixMode", GL_MODELVIEW), "glLoadIdentity()"}},
    {"ZeroSizedViewIsOneByOne", nullptr, [](COpenGL& gl) { gl.SetupPerspectiveView(0, 0); },
     {Call("glViewport", 0, 0, 1, 1), Call("glMatrixMode", GL_PROJECTION), "glLoadIdentity()", "glMultMatrixf()",
      Call("glMatrixMode", GL_MODELVIEW), "glLoadIdentity()"}},
    {"SetPerspectiveTwiceRebuildsOnce", nullptr,
     [](COpenGL& gl) {
         // The first call differs from Init's perspective and rebuilds both matrices; the second
         // matches it in all four values and is skipped. There is no glViewport in the list, since
         // this call carries no size.
         gl.SetPerspective(75.0f, 2.0f / 3.0f, 5.0f, 9000.0f);
         gl.SetPerspective(75.0f, 2.0f / 3.0f, 5.0f, 9000.0f);
     },
     {Call("glMatrixMode", GL_PROJECTION), "glLoadIdentity()", "glMultMatrixf()", Call("glMatrixMode", GL_MODELVIEW),
      "glLoadIdentity()"}},
    {"FogSettersIssueEvenWhenFogIsOff", nullptr,
     [](COpenGL& gl) {
         // These setters pass their values to GL while fog stays disabled, so no glEnable appears.
         // The last call adds nothing to the expected list.
         gl.SetFogNearFarClip(100.0f, 200.0f);
         gl.SetFogType(GL_EXP);
         gl.SetFogDensity(0.25f);
         gl.SetAmbientColour(0.5f, 0.5f, 0.5f, 1.0f);
         gl.EnableSeparateSpecular();
     },
     {Call("glFogf", GL_FOG_START, 100.0f), Call("glFogf", GL_FOG_END, 200.0f),
      Call("glFogf", GL_FOG_MODE, static_cast<float>(GL_EXP)), Call("glFogf", GL_FOG_DENSITY, 0.25f),
      Call("glLightModelfv", GL_LIGHT_MODEL_AMBIENT, 0.5f, 0.5f, 0.5f, 1.0f)}},
    {"ClearScreenWithFogOff", [](COpenGL& gl) { gl.ClearColour(0.0f, 0.25f, 0.5f, 1.0f); },
     [](COpenGL& gl) { gl.ClearScreen(); },
     {Call("glClearColor", 0.0f, 0.25f, 0.5f, 1.0f), Call("glClear", GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT),
      Call("glViewport", 0, 0, 320, 480), Call("glMatrixMode", GL_PROJECTION), "glLoadIdentity()",
      "glMultMatrixf()", Call("glMatrixMode", GL_MODELVIEW), "glLoadIdentity()", Call("glDisable", GL_FOG)}},
    {"ClearScreenWithFogOnAndLandscape",
     [](COpenGL& gl) {
         // Both flags are set directly on the object, which issues nothing; ClearScreen acts on
         // them. It rebuilds the view although the size hasn't changed, with the -90 degree turn
         // after the perspective matrix, then resends the fog values before enabling fog. The
         // density of 0.5 is the one left by Init.
         gl.m_bRotated = true;
         gl.m_bFogEnabled = true;
         gl.SetFogColour(0.5f, 0.25f, 0.125f, 1.0f);
         gl.SetFogNearFarClip(10.0f, 20.0f);
     },
     [](COpenGL& gl) { gl.ClearScreen(); },
     {Call("glClearColor", 0.0f, 0.0f, 0.0f, 1.0f), Call("glClear", GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT),
      Call("glViewport", 0, 0, 320, 480), Call("glMatrixMode", GL_PROJECTION), "glLoadIdentity()",
      "glMultMatrixf()", Call("glRotatef", -90.0f, 0.0f, 0.0f, 1.0f), Call("glMatrixMode", GL_MODELVIEW),
      "glLoadIdentity()", Call("glFogf", GL_FOG_MODE, static_cast<float>(GL_LINEAR)),
      Call("glFogfv", GL_FOG_COLOR, 0.5f, 0.25f, 0.125f, 1.0f), Call("glFogf", GL_FOG_START, 10.0f),
      Call("glFogf", GL_FOG_END, 20.0f), Call("glFogf", GL_FOG_DENSITY, 0.5f), Call("glEnable", GL_FOG)}},
};

// Without the name function the tests would be listed by their index, which shifts whenever a row
// is inserted.
INSTANTIATE_TEST_SUITE_P(Renderer, RendererCacheCases, ::testing::ValuesIn(cacheCases),
                         [](const ::testing::TestParamInfo<TCacheCase>& info) { return info.param.szName; });

TEST_F(RendererFixture, StaleCacheSkipsWhatItBelievesIsSet)
{
    // A direct GL call behind the renderer's back leaves the cache stale.
    glDisable(GL_CULL_FACE);
    // The cache now holds lighting as on; the direct glDisable after it changes GL but not the
    // cache.
    Gl().EnableLighting();
    glDisable(GL_LIGHTING);
    // Direct calls from this test pass through the wrappers as well, so recording starts only
    // after them; otherwise the log couldn't be empty.
    glrecorder::Start();
    Gl().EnableLighting();
    EXPECT_TRUE(glrecorder::Calls().empty());
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

TEST_F(RendererFixture, BindRecordsTheNameAndLeavesTheUnitActive)
{
    Gl().BindTexture(9);
    EXPECT_EQ(Gl().GetUnitTexture(0), 9u);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    // Disabling keeps the recorded name, which is what lets EnableTexturing bind the same texture
    // again. Only clearing resets it to 0.
    Gl().DisableUnitTexture(0);
    EXPECT_EQ(Gl().GetUnitTexture(0), 9u);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    Gl().ClearUnitTexture(0);
    EXPECT_EQ(Gl().GetUnitTexture(0), 0u);
    // Starts at -1 so that a query which writes nothing can't pass for a binding of 0.
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
}

TEST_F(RendererFixture, ProjectionModeFollowsTheViews)
{
    Gl().SetupOrthographicView(320, 480);
    EXPECT_EQ(Gl().GetProjectionMode(), 1);
    // ClearScreen sets up the perspective view, so the mode falls from 1 back to 0 and a later
    // orthographic set-up is not skipped.
    Gl().ClearScreen();
    EXPECT_EQ(Gl().GetProjectionMode(), 0);
    // The swapped size shows that SetPerspective, which takes no size, changes the mode but keeps
    // the 480 by 320 given here.
    Gl().SetupOrthographicView(480, 320);
    Gl().SetPerspective(75.0f, 2.0f / 3.0f, 5.0f, 9000.0f);
    EXPECT_EQ(Gl().GetProjectionMode(), 0);
    int w = 0, h = 0;
    Gl().GetWidthHeight(&w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 320);
}
