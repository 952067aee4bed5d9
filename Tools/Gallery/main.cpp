// Contact sheets of the whole bundle: every model drawn through the engine
// on a headless GL ES 1.1 context, plus the three atlases, as PNG files.
//
//   gallery BUNDLE_DIR OUT_DIR
//
// Writes OUT_DIR/objects.png (planes, propellers, pick-ups, rings, beam,
// logo), OUT_DIR/levels.png (each location from above and from its start)
// OUT_DIR/items.png (each location from above with its easy, normal and hard
// ring courses, then its balloons and coins, drawn six times their size so
// they show) and
// OUT_DIR/atlas-*.png.
#include <GLES/gl.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Core/SanitizerDefaults.h"
#include "HeadlessGLContext.h"
#include "Legacy/CModelQFM.h"
#include "Loaders/CQFMLayout.h"
#include "Loaders/GameLayouts.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameTextures.h"
#include "Render/COpenGLES.h"
#include "Render/PngWriter.h"

namespace
{

    // An RGBA picture of 4 bytes per pixel, rows stored top first without padding. The sheets fill
    // it cell by cell through Grab.
    struct Image
    {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;

        // The 40 goes into all four channels, alpha included, so cells that are never grabbed stay
        // dark and mostly transparent.
        Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 40) {}

        // Copies the bottom-left w x h of the framebuffer to (x, y), top-first.
        void Grab(int x, int y, int w, int h)
        {
            // Rows of 4-byte pixels are always a multiple of four bytes long, so the default GL
            // pack alignment adds no padding and this size is exact.
            std::vector<unsigned char> cell(static_cast<size_t>(w) * h * 4);
            glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, cell.data());
            // GL returns the bottom row first, so rows are flipped while copying: with h = 256,
            // sheet row 0 takes cell row 255. There is no bounds check; the cell must lie inside
            // the image.
            for (int row = 0; row < h; ++row)
                for (int col = 0; col < w * 4; ++col)
                    rgba[(static_cast<size_t>(y + row) * width) * 4 + static_cast<size_t>(x) * 4 + col] =
                        cell[(static_cast<size_t>(h - 1 - row) * w) * 4 + col];
        }
    };

    // Reports a failure on stderr and returns false, so the caller can carry on with the next
    // sheet.
    bool WritePng(const std::string& path, const Image& img)
    {
        std::string error;
        if (renderer::WritePNG(path, img.rgba, img.width, img.height, &error))
            return true;
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return false;
    }

    // Sets up light 0 for the next Draw. The direction is relative to the camera, not to the
    // world.
    void Light(float x, float y, float z, float diffuse, float ambient)
    {
        // The zero w makes this a directional light: x, y, z point towards it and distance does
        // not matter.
        const GLfloat pos[4] = {x, y, z, 0.0f};
        // Slightly warm: a diffuse of 0.8 becomes 0.8, 0.76, 0.72.
        const GLfloat dif[4] = {diffuse, diffuse * 0.95f, diffuse * 0.9f, 1.0f};
        const GLfloat amb[4] = {ambient, ambient, ambient, 1.0f};
        const GLfloat spec[4] = {1, 1, 1, 1};
        // GL transforms a light position by the modelview matrix in force when it is set. Under
        // the identity the direction stays fixed in eye space, so no earlier camera leaks in and
        // the matrix is restored afterwards.
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glLightfv(GL_LIGHT0, GL_POSITION, pos);
        glPopMatrix();
        glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
        glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
        glLightfv(GL_LIGHT0, GL_SPECULAR, spec);
        glEnable(GL_LIGHT0);
    }

    // A camera in the units of the model it looks at.
    struct View
    {
        float eye[3], target[3];
        float nearClip, farClip;
    };

    // Clears the framebuffer and draws one model into its bottom-left w x h, where Grab picks it
    // up. The camera is left on the modelview matrix, which DrawAt builds on. A null fog means
    // none; otherwise it holds red, green, blue and density.
    void Draw(renderer::COpenGL& gl, mdl::CModelQFM& model, const View& v, int w, int h, const float sky[3], bool blend,
              const float* fog)
    {
        // The 45 degrees belong together with the 22.5 degree half angle in ObjectSheet; change
        // both or the objects no longer fit their cells.
        gl.SetPerspective(45.0f, static_cast<float>(w) / h, v.nearClip, v.farClip);
        glViewport(0, 0, w, h);
        glClearColor(sky[0], sky[1], sky[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gl.SetLookAt(v.eye[0], v.eye[1], v.eye[2], v.target[0], v.target[1], v.target[2]);
        if (fog)
        {
            // EXP2 fog keeps exp(-(density * distance)^2) of the surface colour: 0.00018 at 5000
            // units gives exp(-0.81), about 44 percent.
            glFogf(GL_FOG_MODE, GL_EXP2);
            glFogf(GL_FOG_DENSITY, fog[3]);
            // GL reads four floats here, so the density also arrives as the fog colour's alpha,
            // which fog blending does not use.
            glFogfv(GL_FOG_COLOR, fog);
            glEnable(GL_FOG);
        }
        else
        {
            glDisable(GL_FOG);
        }
        gl.EnableLighting();
        gl.DepthMode(true, GL_LESS);
        gl.SetCullState(true, GL_BACK);
        gl.BlendMode(blend, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Either blending or the alpha test is on, never both. Without blending, fragments with
        // zero alpha are dropped instead of being drawn solid.
        gl.AlphaMode(!blend, GL_GREATER, 0.0f);
        model.Draw();
        glDisable(GL_FOG);
    }

    using GameModels::EModels;

    // Draws each listed model in its own square cell, with the camera distance derived from the
    // model's bounding box so that large and small ones fill their cells alike.
    bool ObjectSheet(renderer::COpenGL& gl, const std::string& out)
    {
        const EModels objects[] = {GameModels::MODEL_CLOUDWALKER_BIPLANE,
                                   GameModels::MODEL_SIROCCO_MONOPLANE,
                                   GameModels::MODEL_SEAPIG_SEAPLANE,
                                   GameModels::MODEL_PROPELLOR,
                                   GameModels::MODEL_PROPELLOR_UI,
                                   GameModels::MODEL_BALLOON1,
                                   GameModels::MODEL_COIN1,
                                   GameModels::MODEL_DOGTAGS,
                                   GameModels::MODEL_GATE1,
                                   GameModels::MODEL_GATE2,
                                   GameModels::MODEL_GATE3,
                                   GameModels::MODEL_BEAM,
                                   GameModels::MODEL_LOGO};
        // 13 models in rows of four need four rows; the last three cells keep the background.
        const int cell = 256, columns = 4;
        Image sheet(cell * columns, cell * 4);
        math::CVector4D tints[] = {{0.6f, 0.05f, 0.05f, 1}, {0.1f, 0.5f, 0.1f, 1}, {0.1f, 0.2f, 0.6f, 1}};
        int i = 0;
        for (EModels id : objects)
        {
            mdl::CModelQFM& m = *GameModels::GetGameModel(id);
            // Relies on the three planes having consecutive ids, in the order of tints, and on no
            // other listed model having a lower id.
            if (id <= GameModels::MODEL_SEAPIG_SEAPLANE)
                m.SetMaterialColour(0, GL_AMBIENT, tints[id - GameModels::MODEL_CLOUDWALKER_BIPLANE]);
            if (id == GameModels::MODEL_BALLOON1)
            {
                math::CVector4D red(1, 0.1f, 0.1f, 1);
                m.SetMaterialColour(0, GL_AMBIENT, red);
            }
            const math::CVector3D& lo = m.m_box.vBoxMin;
            const math::CVector3D& hi = m.m_box.vBoxMax;
            const float c[3] = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (lo.z + hi.z) * 0.5f};
            // Half the box diagonal, the radius of a sphere around the centre that holds the whole
            // box from any side.
            const float r = 0.5f * std::sqrt((hi.x - lo.x) * (hi.x - lo.x) + (hi.y - lo.y) * (hi.y - lo.y) +
                                             (hi.z - lo.z) * (hi.z - lo.z));
            // A sphere just touches the edges of the view at r / sin(half angle); 5 percent is
            // added as a margin. For r = 10 that is 26.1, then about 27.4.
            const float d = r / std::sin(22.5f * 3.14159f / 180.0f) * 1.05f;
            // Very nearly of length 1, so d is the real distance from the eye to the centre.
            const float dir[3] = {0.55f, 0.42f, 0.72f};
            // The clip planes scale with d: for r = 10 they lie near 1.4 and 82, well clear of the
            // sphere, which spans about 17 to 37.
            const View v{
                {c[0] + dir[0] * d, c[1] + dir[1] * d, c[2] + dir[2] * d}, {c[0], c[1], c[2]}, d * 0.05f, d * 3.0f};
            Light(-1.0f, 1.0f, 1.0f, 0.8f, 0.5f);
            const float sky[3] = {0.35f, 0.45f, 0.6f}, night[3] = {0.05f, 0.04f, 0.12f};
            // These two are blended; every other model, MODEL_PROPELLOR_UI included, goes through
            // the alpha test.
            const bool blend = id == GameModels::MODEL_PROPELLOR || id == GameModels::MODEL_BEAM;
            Draw(gl, m, v, cell, cell, id == GameModels::MODEL_BEAM ? night : sky, blend, nullptr);
            // Cells fill row by row: i = 5 lands in column 1, row 1, at pixel (256, 256).
            sheet.Grab((i % columns) * cell, (i / columns) * cell, cell, cell);
            ++i;
        }
        return WritePng(out + "/objects.png", sheet);
    }

    // Draws one row per location with three cells: the overview, a closer view and the view from
    // the start.
    bool LevelSheet(renderer::COpenGL& gl, const std::string& out)
    {
        struct Row
        {
            EModels model;
            float start[3], heading;
            float height; // of the level's middle, for the overview
            // The fog array carries its colour in the first three values and its density in the
            // fourth, as Draw expects.
            float sky[3], fog[4];
            float light[3], diffuse, ambient;
        };
        const Row rows[] = {
            {GameModels::MODEL_RUNWAY,
             {0, 210.738f, 2700},
             180,
             0,
             {0.64f, 0.82f, 1},
             {0.6f, 0.6f, 0.5f, 0.00018f},
             {-1, 1, -1},
             0.9f,
             0.7f},
            {GameModels::MODEL_CITY,
             {0, 164.424f, 1636.256f},
             180,
             0,
             {0.5f, 0.82f, 1},
             {0.8f, 0.8f, 0.85f, 0.00015f},
             {-1, 1, -1},
             0.9f,
             0.7f},
            {GameModels::MODEL_OILRIG,
             {0, 197.738f, -3112.003f},
             0,
             0,
             {0.29f, 0.45f, 0.78f},
             {0.9f, 0.9f, 0.95f, 0.0004f},
             {-1, 1, 1},
             0.9f,
             0.7f},
            {GameModels::MODEL_COAST,
             {5322.439f, 941.976f, 0},
             -90,
             400,
             {0.02f, 0.01f, 0.07f},
             {0.0f, 0.0f, 0.0f, 0.0002f},
             {-1, 1, 1},
             0.87f,
             0.47f},
            {GameModels::MODEL_FLYINGISLANDS,
             {3413.09f, 3037.918f, 2837.296f},
             232.245f,
             2800,
             {0.35f, 0.43f, 0.44f},
             {0.745f, 0.471f, 0.188f, 0.00015f},
             {0, 1, 0},
             0.35f,
             0.35f},
        };
        const int w = 320, h = 240;
        Image sheet(w * 3, h * 5);
        int y = 0;
        for (const Row& row : rows)
        {
            mdl::CModelQFM& m = *GameModels::GetGameModel(row.model);
            Light(row.light[0], row.light[1], row.light[2], row.diffuse, row.ambient);
            // Overview from high above the south.
            const View over{{0, row.height + 5200, 7000}, {0, row.height, -300}, 100, 40000};
            // Drawn without fog because the eye is about 9000 units away; at the oil rig's density
            // of 0.0004 practically nothing of the level would show.
            Draw(gl, m, over, w, h, row.sky, false, nullptr);
            sheet.Grab(0, y, w, h);
            // Closer, from the north-east, looking at the middle.
            const View near{{2600, row.height + 1500, 2600}, {0, row.height + 100, 0}, 20, 30000};
            Draw(gl, m, near, w, h, row.sky, false, row.fog);
            sheet.Grab(w, y, w, h);
            // What the chase camera sees at the free-flight start.
            const float hr = row.heading * 3.14159f / 180.0f, dx = std::sin(hr), dz = std::cos(hr);
            const View start{{row.start[0] - dx * 220, row.start[1] + 45, row.start[2] - dz * 220},
                             {row.start[0] + dx * 400, row.start[1], row.start[2] + dz * 400},
                             20,
                             15000};
            Draw(gl, m, start, w, h, row.sky, false, row.fog);
            sheet.Grab(2 * w, y, w, h);
            y += h;
        }
        return WritePng(out + "/levels.png", sheet);
    }

    // Draws a model at a place in the level. Draw must have run first, since the camera it leaves
    // on the modelview matrix is what this multiplies onto; the matrix is restored at the end.
    void DrawAt(mdl::CModelQFM& model, const math::CVector3D& p, float heading, float scale)
    {
        glPushMatrix();
        // The calls apply to a vertex in reverse: scaled, then turned, then moved. The position
        // itself is therefore not scaled.
        glTranslatef(p.x, p.y, p.z);
        glRotatef(heading, 0.0f, 1.0f, 0.0f);
        glScalef(scale, scale, scale);
        // Scaling by 6 shrinks the transformed normals to a sixth, which would darken the
        // lighting; GL_NORMALIZE brings them back to unit length.
        glEnable(GL_NORMALIZE);
        model.Draw();
        glDisable(GL_NORMALIZE);
        glPopMatrix();
    }

    // Draws one row per location: three ring courses, then balloons and coins together. The level
    // is drawn again for each column because Draw clears the previous items.
    bool ItemSheet(renderer::COpenGL& gl, const std::string& out)
    {
        // The points the camera aims at, in the order of the level ids.
        const float centres[5][3] = {{0, 300, 0}, {0, 700, -500}, {0, 300, 0}, {1500, 600, 0}, {0, 3200, 0}};
        const float sky[3] = {0.35f, 0.45f, 0.6f};
        const int w = 320, h = 320;
        const float scale = 6.0f;
        Image sheet(w * 4, h * 5);
        math::CVector4D yellow(1, 1, 0, 1);
        for (int l = 0; l < 5; ++l)
        {
            // The cast relies on the five levels being the first model ids, in the same order as
            // centres and the layouts.
            mdl::CModelQFM& level = *GameModels::GetGameModel(static_cast<EModels>(l));
            const float* c = centres[l];
            // Looks down steeply but not vertically: 9000 up and 2500 back is about 74 degrees
            // below the horizon.
            const View top{{c[0], c[1] + 9000, c[2] + 2500}, {c[0], c[1], c[2]}, 100, 40000};
            for (int column = 0; column < 4; ++column)
            {
                Light(-1.0f, 1.0f, 1.0f, 0.8f, 0.6f);
                Draw(gl, level, top, w, h, sky, false, nullptr);
                if (column < 3)
                {
                    // Ring layouts take ids 0 to 14, three per location: location 2 with column 2
                    // (hard) is 8. Balloons follow at 15 to 19 and coins at 20 to 24.
                    const CQFMLayout& rings =
                        *GameLayouts::GetGameLayout(static_cast<GameLayouts::ELayouts>(3 * l + column));
                    for (const CQFMLayout::TimeTrial& r : rings.m_timeTrials)
                        DrawAt(
                            *GameModels::GetGameModel(r.nKind != 0 ? GameModels::MODEL_GATE3 : GameModels::MODEL_GATE1),
                            r.position, r.fHeading, scale);
                    // A plane marks where the course starts and which way it faces.
                    DrawAt(*GameModels::GetGameModel(GameModels::MODEL_SIROCCO_MONOPLANE), rings.m_startPosition,
                           rings.m_fStartHeading, scale);
                }
                else
                {
                    const CQFMLayout& balloons =
                        *GameLayouts::GetGameLayout(static_cast<GameLayouts::ELayouts>(15 + l));
                    const CQFMLayout& coins = *GameLayouts::GetGameLayout(static_cast<GameLayouts::ELayouts>(20 + l));
                    mdl::CModelQFM& balloon = *GameModels::GetGameModel(GameModels::MODEL_BALLOON1);
                    // Replaces the red that ObjectSheet gives the balloon's material 0.
                    balloon.SetMaterialColour(0, GL_AMBIENT, yellow);
                    for (const CQFMLayout::BalloonBurst& b : balloons.m_balloonBursts)
                        DrawAt(balloon, b.position, 0.0f, scale);
                    for (const CQFMLayout::CoinCollect& k : coins.m_coinCollects)
                        DrawAt(*GameModels::GetGameModel(k.nKind != 0 ? GameModels::MODEL_DOGTAGS
                                                                      : GameModels::MODEL_COIN1),
                               k.position, 45.0f, scale);
                }
                sheet.Grab(column * w, l * h, w, h);
            }
        }
        return WritePng(out + "/items.png", sheet);
    }

    // The atlases the game's registry loads, given to the models as a run does.
    void DressModels()
    {
        using namespace GameTextures;
        // Needs both the textures and the models loaded.
        const unsigned levels = GetGameTexture(TEXTURE_LEVELS), objects = GetGameTexture(TEXTURE_OBJECTS);
        for (int i = 0; i < GameModels::MODEL_COUNT; ++i)
        {
            mdl::CModelQFM* m = GameModels::ModelList[i];
            // Relies on the levels coming first among the model ids, with MODEL_FLYINGISLANDS the
            // last of them.
            const bool level = i <= GameModels::MODEL_FLYINGISLANDS;
            const bool swapped = i == GameModels::MODEL_OILRIG;
            if (i == GameModels::MODEL_LOGO)
                continue;
            // Levels take the level atlas on material 0 and the object atlas on material 1. The
            // oil rig has them the other way round, and all other models use the object atlas for
            // both; the logo is skipped above.
            m->SetTextureToMaterial(level && !swapped ? levels : objects, 0, 0);
            m->SetTextureToMaterial(level && swapped ? levels : objects, 1, 0);
        }
    }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s BUNDLE_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    // Both paths are made absolute before the working directory changes below; a relative OUT_DIR
    // would otherwise end up inside the bundle.
    const std::string bundle = std::filesystem::absolute(argv[1]).string();
    const std::string out = std::filesystem::absolute(argv[2]).string();
    std::error_code error;
    // A directory that already exists is not an error here.
    std::filesystem::create_directories(out, error);
    if (error)
    {
        std::fprintf(stderr, "gallery: cannot make %s: %s\n", out.c_str(), error.message().c_str());
        return 1;
    }
    // Has to exist before any GL call and, as a local of main, outlives the clean-up below. Its
    // default 320x480 pbuffer must hold the largest cell, now 320x320.
    headlessgl::GLContext context;
    if (!context.IsValid())
    {
        std::fprintf(stderr, "gallery: no OpenGL ES 1.1 context\n");
        return 1;
    }
    renderer::COpenGL::Initialise();
    renderer::COpenGL& gl = *renderer::COpenGL::GetInstance();
    gl.Init();
    // The loaders below are given no path, so the bundle is made the working directory before they
    // run.
    std::filesystem::current_path(bundle, error);
    if (error)
    {
        std::fprintf(stderr, "gallery: cannot enter the bundle %s: %s\n", bundle.c_str(), error.message().c_str());
        renderer::COpenGL::Shutdown();
        return 1;
    }
    GameTextures::LoadGameTextures();
    GameModels::LoadGameModels();
    GameLayouts::LoadGameLayouts();
    DressModels();

    // Every sheet is drawn even when an earlier one could not be written.
    bool written = ObjectSheet(gl, out);
    // The call stands to the left of &&, so an earlier failure cannot short-circuit it.
    written = LevelSheet(gl, out) && written;
    written = ItemSheet(gl, out) && written;
    for (const char* atlas : {"tex-levels-1", "tex-objects-1", "2d-resource-1"})
    {
        // The file is copied byte for byte under a .png name, not decoded. Overwriting lets a
        // second run use the same OUT_DIR.
        std::filesystem::copy_file(bundle + "/texture/" + atlas + ".ipng", out + "/atlas-" + atlas + ".png",
                                   std::filesystem::copy_options::overwrite_existing, error);
        // A successful copy clears error, so each atlas is judged on its own.
        written = written && !error;
    }

    // Released in the reverse order of loading, while the context is still current.
    GameLayouts::DeleteGameLayouts();
    GameModels::DeleteGameModels();
    GameTextures::DeleteGameTextures();
    renderer::COpenGL::Shutdown();
    if (!written)
    {
        std::fprintf(stderr, "gallery: could not write every sheet into %s\n", out.c_str());
        return 1;
    }
    std::printf("gallery: contact sheets written to %s\n", out.c_str());
    return 0;
}
