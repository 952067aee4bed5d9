// The particle system: creation, rebirth at the emitter with its fixed order
// of random draws, dormancy while emission is off, and drawing on a real
// GL ES 1.1 context (camera-facing quads, flat quads, points).
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Effects/CParticleSystem.h"
#include "ExpectVector.h"
#include "GLContext.h"
#include "Math/RandomTables.h"
#include "Render/COpenGLES.h"

namespace
{
    using testsupport::ExpectVectorEq;
    using math::CVector3D;
    using math::CVector4D;

    // A system whose ranges are all distinct, so a draw taken from the wrong
    // range or in the wrong order shows.
    void SetDistinctRanges(efx::CParticleSystem& system)
    {
        system.m_fLifeMin = 2.0f;
        system.m_fLifeMax = 4.0f;
        system.m_fSizeMin = 5.0f;
        system.m_fSizeMax = 9.0f;
        system.m_velocityMin = CVector3D(-1.0f, 10.0f, 100.0f);
        system.m_velocityMax = CVector3D(1.0f, 20.0f, 300.0f);
        // Spread is a half-width on each axis: 3 gives offsets from -3 to 3 around the centre, 30
        // gives -30 to 30.
        system.m_spread = CVector3D(3.0f, 30.0f, 0.5f);
        system.m_startColourMin = CVector4D(0.1f, 0.2f, 0.3f, 0.6f);
        system.m_startColourMax = CVector4D(0.2f, 0.4f, 0.6f, 0.9f);
        // The end alpha, at most 0.3, lies below the lowest start alpha of 0.6, so these particles
        // fade out, whereas red rises from at most 0.2 to at least 0.5. The colour steps therefore
        // come out with both signs.
        system.m_endColourMin = CVector4D(0.5f, 0.0f, 0.7f, 0.0f);
        system.m_endColourMax = CVector4D(0.9f, 0.1f, 0.8f, 0.3f);
    }

    // What a rebirth around centre must give, drawn from the random tables in this order:
    // life, size, velocity x y z, spread x y z, start r g b a, end r g b a.
    struct TExpectedParticle
    {
        float fLife;
        float fSize;
        CVector3D velocity;
        CVector3D position;
        CVector4D colour;
        // Change of colour per second, not per frame.
        CVector4D colourStep;
    };

    // Takes 16 numbers per particle from the same random sequence as the system does. A caller
    // must seed with std::srand, call this once for each expected rebirth in particle order, then
    // seed again with the same value before running the system. One extra or missing draw shifts
    // the values that follow.
    TExpectedParticle DrawExpected(const efx::CParticleSystem& s, const CVector3D& centre)
    {
        TExpectedParticle e;
        e.fLife = math::RandomNumber(s.m_fLifeMin, s.m_fLifeMax);
        e.fSize = math::RandomNumber(s.m_fSizeMin, s.m_fSizeMax);
        // Each number goes into its own variable first, because C++ does not fix the order in
        // which function arguments are evaluated; drawing inside the constructor call could swap
        // the axes.
        const float vx = math::RandomNumber(s.m_velocityMin.x, s.m_velocityMax.x);
        const float vy = math::RandomNumber(s.m_velocityMin.y, s.m_velocityMax.y);
        const float vz = math::RandomNumber(s.m_velocityMin.z, s.m_velocityMax.z);
        e.velocity = CVector3D(vx, vy, vz);
        const float px = math::RandomNumber(-s.m_spread.x, s.m_spread.x);
        const float py = math::RandomNumber(-s.m_spread.y, s.m_spread.y);
        const float pz = math::RandomNumber(-s.m_spread.z, s.m_spread.z);
        e.position = CVector3D(centre.x + px, centre.y + py, centre.z + pz);
        float start[4];
        float end[4];
        // The ranges lie in pairs of low and high, so pass 0 reads entries 0 and 1 for the start
        // colour and pass 1 reads entries 2 and 3 for the end colour.
        const CVector4D* ranges[4] = {&s.m_startColourMin, &s.m_startColourMax, &s.m_endColourMin,
                                      &s.m_endColourMax};
        for (int pass = 0; pass < 2; ++pass)
        {
            float* out = pass == 0 ? start : end;
            const CVector4D& low = *ranges[2 * pass];
            const CVector4D& high = *ranges[2 * pass + 1];
            out[0] = math::RandomNumber(low.x, high.x);
            out[1] = math::RandomNumber(low.y, high.y);
            out[2] = math::RandomNumber(low.z, high.z);
            out[3] = math::RandomNumber(low.w, high.w);
        }
        e.colour = CVector4D(start[0], start[1], start[2], start[3]);
        // Dividing by the life makes the colour arrive at its end value just as the life ends:
        // alpha going from 0.6 to 0 over 3 seconds gives -0.2 per second. The life must not be
        // zero, and SetDistinctRanges keeps it at 2 or more.
        e.colourStep = CVector4D((end[0] - start[0]) / e.fLife, (end[1] - start[1]) / e.fLife,
                                 (end[2] - start[2]) / e.fLife, (end[3] - start[3]) / e.fLife);
        return e;
    }

    // Age is left out on purpose of the comparison, since it differs by caller: 0 after creation,
    // unchanged after Reset, and one time step after a rebirth in UpdateSystem. Callers check it
    // themselves where it matters.
    void ExpectParticle(const efx::CParticle& p, const TExpectedParticle& e)
    {
        EXPECT_FLOAT_EQ(p.m_fLife, e.fLife);
        EXPECT_FLOAT_EQ(p.m_fSize, e.fSize);
        ExpectVectorEq(p.m_velocity, e.velocity, "velocity");
        ExpectVectorEq(p.m_position, e.position, "position");
        ExpectVectorEq(p.m_colour, e.colour, "colour");
        ExpectVectorEq(p.m_colourStep, e.colourStep, "colour step");
    }

    TEST(ParticleTest, UpdateAgesMovesAndFadesUntilLifeOrAlphaRunsOut)
    {
        struct TCase
        {
            const char* what;
            float fLife, fAge, fAlpha, fDt;
            bool bAlive;
        };
        // Life ends when the new age reaches it, so 1.5 + 0.5 against a life of 2 is already dead.
        // An alpha of 0 or less ends it as well, even at age 0, while a zero time step changes
        // nothing for a living particle.
        const TCase cases[] = {
            {"young", 2.0f, 0.5f, 1.0f, 0.5f, true},
            {"age reaches life exactly", 2.0f, 1.5f, 1.0f, 0.5f, false},
            {"age passes life", 2.0f, 1.9f, 1.0f, 0.5f, false},
            {"alpha at 0", 2.0f, 0.0f, 0.0f, 0.5f, false},
            {"alpha below 0", 2.0f, 0.0f, -0.1f, 0.5f, false},
            {"zero dt", 2.0f, 0.0f, 1.0f, 0.0f, true},
        };
        for (const TCase& c : cases)
        {
            efx::CParticle p;
            p.m_fLife = c.fLife;
            p.m_fAge = c.fAge;
            p.m_colour = CVector4D(0.5f, 0.5f, 0.5f, c.fAlpha);
            p.m_colourStep = CVector4D(0.2f, -0.2f, 0.0f, -0.4f);
            p.m_position = CVector3D(1.0f, 2.0f, 3.0f);
            p.m_velocity = CVector3D(10.0f, 0.0f, -4.0f);

            EXPECT_EQ(p.Update(c.fDt), c.bAlive) << c.what;
            // The age advances even in the update that ends the life, so this is checked for the
            // dead cases too.
            EXPECT_FLOAT_EQ(p.m_fAge, c.fAge + c.fDt) << c.what;
            if (c.bAlive)
            {
                // For the young case, x goes from 1 to 1 + 10 * 0.5 = 6 and alpha from 1 to 1 -
                // 0.4 * 0.5 = 0.8.
                ExpectVectorEq(p.m_position, CVector3D(1.0f + 10.0f * c.fDt, 2.0f, 3.0f - 4.0f * c.fDt), c.what);
                ExpectVectorEq(p.m_colour,
                               CVector4D(0.5f + 0.2f * c.fDt, 0.5f - 0.2f * c.fDt, 0.5f, c.fAlpha - 0.4f * c.fDt),
                               c.what);
            }
            else
            {
                // A dying particle keeps its last position and colour; only its age has moved on.
                ExpectVectorEq(p.m_position, CVector3D(1.0f, 2.0f, 3.0f), c.what);
                ExpectVectorEq(p.m_colour, CVector4D(0.5f, 0.5f, 0.5f, c.fAlpha), c.what);
            }
        }
    }

    TEST(ParticleSystemTest, CreateSystemMakesTheCountAroundTheOriginWithoutMovingTheEmitter)
    {
        struct TCase
        {
            unsigned nCount;
            std::size_t nExpected;
        };
        // A count of 0 still gives one particle.
        const TCase cases[] = {{0u, 1u}, {1u, 1u}, {5u, 5u}, {40u, 40u}};
        for (const TCase& c : cases)
        {
            efx::CParticleSystem system;
            SetDistinctRanges(system);
            // The emitter is put far from the origin passed in, so particles born around the wrong
            // one of the two would be noticed. Creation must also leave the emitter where it is.
            system.m_position = CVector3D(-50.0f, -50.0f, -50.0f);
            const CVector3D origin(100.0f, 200.0f, 300.0f);

            // The expected values are drawn first and the seed is then set again, so CreateSystem
            // sees the same random sequence from its beginning.
            std::srand(11);
            std::vector<TExpectedParticle> expected;
            for (std::size_t i = 0; i < c.nExpected; ++i)
                expected.push_back(DrawExpected(system, origin));
            std::srand(11);
            // The texture number 77 only has to be kept; nothing is drawn in this test, so no such
            // texture needs to exist.
            system.CreateSystem(c.nCount, origin, 1, 1, 77u);

            ASSERT_EQ(system.m_particles.size(), c.nExpected) << c.nCount;
            EXPECT_EQ(system.m_nTexture, 77u);
            ExpectVectorEq(system.m_position, CVector3D(-50.0f, -50.0f, -50.0f), "emitter");
            for (std::size_t i = 0; i < c.nExpected; ++i)
            {
                SCOPED_TRACE(i);
                ExpectParticle(*system.m_particles[i], expected[i]);
                EXPECT_EQ(system.m_particles[i]->m_fAge, 0.0f);
            }
        }
    }

    TEST(ParticleSystemTest, ResetDrawsEveryParticleAnewAroundTheEmitterAndKeepsTheAges)
    {
        efx::CParticleSystem system;
        SetDistinctRanges(system);
        system.CreateSystem(3, CVector3D(0.0f, 0.0f, 0.0f), 1, 1, 1u);
        // A non-zero age on one particle makes it visible whether Reset touches the ages; it must
        // not.
        system.m_particles[1]->m_fAge = 1.25f;
        // Moving the emitter after creation shows that Reset uses its present position and not the
        // origin given to CreateSystem.
        system.m_position = CVector3D(7.0f, 8.0f, 9.0f);

        std::srand(5);
        std::vector<TExpectedParticle> expected;
        for (int i = 0; i < 3; ++i)
            expected.push_back(DrawExpected(system, system.m_position));
        std::srand(5);
        system.Reset();

        for (int i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(i);
            ExpectParticle(*system.m_particles[i], expected[i]);
        }
        EXPECT_EQ(system.m_particles[0]->m_fAge, 0.0f);
        EXPECT_EQ(system.m_particles[1]->m_fAge, 1.25f);
    }

    TEST(ParticleSystemTest, DeadParticleIsRebornAtTheEmitterAndMovedInTheSameUpdate)
    {
        efx::CParticleSystem system;
        SetDistinctRanges(system);
        system.CreateSystem(2, CVector3D(0.0f, 0.0f, 0.0f), 1, 1, 1u);
        system.m_acceleration = CVector3D(0.0f, -8.0f, 0.0f);
        system.m_position = CVector3D(40.0f, 50.0f, 60.0f);
        // The references stay good across the update because a rebirth refills the existing
        // particle and does not replace it.
        efx::CParticle& dead = *system.m_particles[0];
        // An age equal to the life is already past the limit once the step is added, so this
        // particle is reborn because of its age.
        dead.m_fAge = dead.m_fLife;
        efx::CParticle& fading = *system.m_particles[1];
        fading.m_fAge = 0.0f;
        // With a life of 100 the age cannot end it, which leaves the negative alpha as the sole
        // cause of its rebirth.
        fading.m_fLife = 100.0f;
        fading.m_colour.w = -0.01f;   // faded out long before its life ends

        const float dt = 0.25f;
        std::srand(3);
        // Both particles die in the same update, so two sets of draws are needed, in the order in
        // which the system holds its particles.
        TExpectedParticle e0 = DrawExpected(system, system.m_position);
        TExpectedParticle e1 = DrawExpected(system, system.m_position);
        std::srand(3);
        system.UpdateSystem(dt);

        // The acceleration goes into the velocity before the velocity moves the particle. A drawn
        // y velocity of 15 becomes 15 - 8 * 0.25 = 13 and moves the particle by 3.25, not 3.75.
        for (TExpectedParticle* e : {&e0, &e1})
        {
            e->velocity.y += -8.0f * dt;
            e->position = e->position + e->velocity * dt;
            e->colour += e->colourStep * dt;
        }
        {
            SCOPED_TRACE("reborn by age");
            ExpectParticle(dead, e0);
            // The rebirth sets the age to 0 and the same update then adds its time step; a reborn
            // particle does not wait a frame.
            EXPECT_FLOAT_EQ(dead.m_fAge, dt);
        }
        {
            SCOPED_TRACE("reborn by alpha");
            ExpectParticle(fading, e1);
        }
    }

    TEST(ParticleSystemTest, ReversedRangeSpansUpwardFromItsFirstEnd)
    {
        // The clouds' set-up: a spread of -20 places reborn particles from
        // 20 to 60 right of the emitter; the velocity runs -15 to -10.
        efx::CParticleSystem system;
        // The offset is drawn from -spread to spread, here from 20 to -20. The distance of 40 is
        // laid upward from the first end, giving 20 to 60 rather than -20 to 20.
        system.m_spread = CVector3D(-20.0f, 15.0f, 15.0f);
        system.m_velocityMin = CVector3D(-15.0f, 0.0f, 0.0f);
        system.m_velocityMax = CVector3D(-10.0f, 0.0f, 0.0f);
        // Both ends of the life range are 0.05, so the age of 1 set in the loop is past any life
        // drawn.
        system.m_fLifeMin = 0.05f;
        system.m_fLifeMax = 0.05f;
        system.CreateSystem(20, CVector3D(0.0f, 0.0f, 0.0f), 1, 1, 1u);
        std::srand(9);
        // Both start values lie outside the possible range, so the first particle seen replaces
        // them.
        float lowest = 1000.0f;
        float highest = -1000.0f;
        for (int frame = 0; frame < 200; ++frame)
        {
            system.UpdateSystem(0.0f);   // every particle reborn, not moved
            for (efx::CParticle* p : system.m_particles)
            {
                ASSERT_GE(p->m_position.x, 20.0f);
                ASSERT_LE(p->m_position.x, 60.0f);
                ASSERT_GE(p->m_position.y, -15.0f);
                ASSERT_LE(p->m_position.y, 15.0f);
                ASSERT_GE(p->m_velocity.x, -15.0f);
                ASSERT_LE(p->m_velocity.x, -10.0f);
                lowest = std::min(lowest, p->m_position.x);
                highest = std::max(highest, p->m_position.x);
                p->m_fAge = 1.0f;   // dead again for the next frame
            }
        }
        // 200 frames of 20 particles give 4000 positions. A margin of 2 at each end is a twentieth
        // of the 40 unit range, so the samples should reach both, and the fixed seed keeps the
        // result the same from run to run.
        EXPECT_LT(lowest, 22.0f);
        EXPECT_GT(highest, 58.0f);
    }

    TEST(ParticleSystemTest, WithoutEmissionDeadParticlesStayDormantUntilItReturns)
    {
        struct TCase
        {
            const char* what;
            float fEmission;
            float fLifeMax;
        };
        // Either condition stops rebirth by itself: the third case keeps the emission at 20 and
        // has only the life maximum at 0.
        const TCase cases[] = {
            {"emission 0", 0.0f, 10.0f},
            {"emission negative", -5.0f, 10.0f},
            {"life maximum 0", 20.0f, 0.0f},
        };
        for (const TCase& c : cases)
        {
            SCOPED_TRACE(c.what);
            efx::CParticleSystem system;
            system.m_fLifeMin = 5.0f;
            system.m_fLifeMax = 5.0f;
            // A range starts at its first end and spans upward, so start and end alpha are never
            // below 1. Fading cannot end a life here, which leaves age as the only cause.
            system.m_endColourMin = CVector4D(1.0f, 1.0f, 1.0f, 1.0f);
            system.m_startColourMin = CVector4D(1.0f, 1.0f, 1.0f, 1.0f);
            system.CreateSystem(2, CVector3D(0.0f, 0.0f, 0.0f), 1, 1, 1u);
            efx::CParticle& dying = *system.m_particles[0];
            efx::CParticle& living = *system.m_particles[1];
            // The first update brings this one to 5.1, past its life of 5. The other has time to
            // spare: six updates of 0.2 take it from 1.0 to 2.2.
            dying.m_fAge = 4.9f;
            living.m_fAge = 1.0f;
            // Emission and life maximum are changed only after creation, so the two particles
            // still get their normal life of 5.
            system.m_fEmission = c.fEmission;
            system.m_fLifeMax = c.fLifeMax;

            // It dies in this update, keeps its last place and is still drawn.
            system.UpdateSystem(0.2f);
            const CVector3D lastPlace = dying.m_position;
            // The age is still above 0 right after the death; it is the next update that sets it
            // to 0.
            EXPECT_GT(dying.m_fAge, 0.0f);

            // From then on it neither moves nor ages, frame after frame.
            for (int frame = 0; frame < 5; ++frame)
            {
                system.UpdateSystem(0.2f);
                // Age 0 is what hides a dormant particle, as DrawSystem skips particles of that
                // age; see FreshParticleIsNotDrawnUntilItsFirstUpdate.
                EXPECT_EQ(dying.m_fAge, 0.0f) << frame;
                ExpectVectorEq(dying.m_position, lastPlace, "dormant");
            }
            // The live one finishes its life meanwhile.
            EXPECT_NEAR(living.m_fAge, 2.2f, 1e-5f);

            // Emission back on: reborn near the emitter at the next update.
            system.m_fEmission = 20.0f;
            // The third case had set this to 0, so bringing the emission back needs both values
            // restored.
            system.m_fLifeMax = 5.0f;
            // The emitter moves far from the place of death, so a particle that merely woke up
            // where it was would fail the position check.
            system.m_position = CVector3D(500.0f, 0.0f, 0.0f);
            system.UpdateSystem(0.2f);
            EXPECT_FLOAT_EQ(dying.m_fAge, 0.2f);
            // The tolerance of 41 leaves room for an offset of 1 and for one step of 0.2 seconds
            // at up to 200 units a second, since the reborn particle is moved in the same update.
            EXPECT_NEAR(dying.m_position.x, 500.0f, 1.0f + 200.0f * 0.2f);
        }
    }

    TEST(ParticleSystemTest, TextureRectangleBecomesTheQuadsCornersInDrawingOrder)
    {
        struct TCase
        {
            int x, y, w, h;
            float u0, v0, u1, v1;
        };
        // Pixels are divided by the atlas size, and the far edge is position plus size: 256 / 1024
        // = 0.25 and (256 + 63) / 1024 = 0.3115234.
        const TCase cases[] = {
            {256, 64, 63, 63, 0.25f, 0.0625f, 0.3115234f, 0.1240234f},
            {448, 64, 63, 63, 0.4375f, 0.0625f, 0.4990234f, 0.1240234f},
            {0, 0, 512, 256, 0.0f, 0.0f, 0.5f, 0.25f},
        };
        for (const TCase& c : cases)
        {
            efx::CParticleSystem system;
            system.SetTextureUVOffset(c.x, c.y, c.w, c.h, 1024, 1024);
            // The corners run in rows, u first and then v, which is the order a triangle strip of
            // two triangles needs. Going round the rectangle instead would twist the quad.
            const float expected[4][2] = {{c.u0, c.v0}, {c.u1, c.v0}, {c.u0, c.v1}, {c.u1, c.v1}};
            for (int i = 0; i < 4; ++i)
            {
                // The table holds values rounded to seven decimals, so the comparison allows a
                // small difference.
                EXPECT_NEAR(system.m_uv[i].x, expected[i][0], 1e-6f) << c.x << " corner " << i;
                EXPECT_NEAR(system.m_uv[i].y, expected[i][1], 1e-6f) << c.x << " corner " << i;
            }
        }
    }

    // Drawing on the headless context: one red particle at the origin, seen
    // from 20 units away in the renderer's perspective view.
    class ParticleDrawTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            REQUIRE_GL(m_gl);
            renderer::COpenGL::Initialise();
            m_renderer = renderer::COpenGL::GetInstance();
            m_renderer->Init();

            // Sixteen bytes make a 2x2 RGBA picture. It is all white, so the colour on the screen
            // is the particle's own.
            const unsigned char white[4 * 4] = {255, 255, 255, 255, 255, 255, 255, 255,
                                                255, 255, 255, 255, 255, 255, 255, 255};
            glGenTextures(1, &m_texture);
            glBindTexture(GL_TEXTURE_2D, m_texture);
            // The default minifying filter of OpenGL expects mipmaps, and this texture has a
            // single level. Without NEAREST it would count as incomplete and not be applied.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        }

        void TearDown() override
        {
            // GoogleTest calls TearDown even when SetUp was skipped or failed, and without a
            // context there is neither a texture nor a renderer to release.
            if (!m_gl.IsValid())
                return;
            glDeleteTextures(1, &m_texture);
            renderer::COpenGL::Shutdown();
        }

        // One particle of colour red at the origin, already aged.
        void MakeRedParticle(efx::CParticleSystem& system, bool billboard, bool textured)
        {
            // Texture number -1, the largest unsigned value, stands for no texture. CreateSystem
            // places and colours the particle at random, so the fields that matter are overwritten
            // below.
            system.CreateSystem(1, CVector3D(0.0f, 0.0f, 0.0f), 1, 1,
                                textured ? m_texture : static_cast<unsigned>(-1));
            system.m_bBillboard = billboard;
            system.m_nHalfWidth = 7;
            system.m_nHalfHeight = 4;
            efx::CParticle& p = *system.m_particles[0];
            p.m_position = CVector3D(0.0f, 0.0f, 0.0f);
            p.m_colour = CVector4D(1.0f, 0.0f, 0.0f, 1.0f);
            // The age must be above 0 or DrawSystem leaves the particle out, and well under the
            // life of 10 so that a later update does not end it.
            p.m_fAge = 0.5f;
            p.m_fLife = 10.0f;
            p.m_fSize = 4.0f;
        }

        void LookFrom(float x, float y, float z)
        {
            // The game's projection, as every frame rebuilds it.
            m_renderer->SetPerspective(75.0f, 2.0f / 3.0f, 1.0f, 10000.0f);
            // The view starts again from the identity, so the camera of an earlier case in the
            // same test has no effect on this one.
            glLoadIdentity();
            m_renderer->SetLookAt(x, y, z, 0.0f, 0.0f, 0.0f);
            // Particles are drawn unlit, as the plane and the menu scene do.
            m_renderer->DisableLighting();
            // Opaque black makes the centre pixel count as red only if something red was drawn
            // after this call.
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }

        // The camera looks at the origin, where the particle sits, so the particle covers the
        // middle of the 320x480 framebuffer. The wide limits allow for small colour differences
        // between drivers.
        bool CentreIsRed() const
        {
            const std::vector<std::uint8_t> pixel = m_gl.ReadPixel(160, 240);
            return pixel[0] > 200 && pixel[1] < 50 && pixel[2] < 50;
        }

        testsupport::GLContext m_gl;
        renderer::COpenGL* m_renderer = nullptr;
        GLuint m_texture = 0;
    };

    TEST_F(ParticleDrawTest, QuadsPointsAndNothingByBillboardAndTexture)
    {
        struct TCase
        {
            const char* what;
            bool bBillboard;
            bool bTextured;
            CVector3D eye;
            bool bDrawn;
        };
        // Billboards turn to the camera and show from any of the three eyes, while a flat quad
        // seen edge-on covers no pixels. Without a texture the two kinds differ: the billboard is
        // skipped and the flat one becomes a point.
        const TCase cases[] = {
            {"billboard from the front", true, true, CVector3D(0.0f, 0.0f, 20.0f), true},
            {"billboard from the side faces the camera", true, true, CVector3D(20.0f, 0.0f, 0.0f), true},
            {"billboard from above and behind", true, true, CVector3D(-6.0f, 12.0f, -14.0f), true},
            {"flat quad from the front", false, true, CVector3D(0.0f, 0.0f, 20.0f), true},
            {"flat quad edge-on from the side", false, true, CVector3D(20.0f, 0.0f, 0.0f), false},
            {"billboard without texture draws nothing", true, false, CVector3D(0.0f, 0.0f, 20.0f), false},
            {"flat without texture draws a point", false, false, CVector3D(0.0f, 0.0f, 20.0f), true},
        };
        for (const TCase& c : cases)
        {
            efx::CParticleSystem system;
            MakeRedParticle(system, c.bBillboard, c.bTextured);
            LookFrom(c.eye.x, c.eye.y, c.eye.z);
            system.DrawSystem();
            EXPECT_EQ(CentreIsRed(), c.bDrawn) << c.what;
            // Reading the error also clears it, so an error is reported under the case that caused
            // it.
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.what;
        }
    }

    TEST_F(ParticleDrawTest, FreshParticleIsNotDrawnUntilItsFirstUpdate)
    {
        efx::CParticleSystem system;
        MakeRedParticle(system, true, true);
        system.m_particles[0]->m_fAge = 0.0f;
        system.m_particles[0]->m_velocity = CVector3D(0.0f, 0.0f, 0.0f);
        // With emission off the particle cannot be reborn, so its appearance after the update
        // comes from its age going from 0 to 0.1. The zero velocity keeps it on the pixel that is
        // read.
        system.m_fEmission = 0.0f;
        LookFrom(0.0f, 0.0f, 20.0f);
        system.DrawSystem();
        EXPECT_FALSE(CentreIsRed());

        system.UpdateSystem(0.1f);
        // The screen is cleared again, so the red pixel can only come from the second draw.
        LookFrom(0.0f, 0.0f, 20.0f);
        system.DrawSystem();
        EXPECT_TRUE(CentreIsRed());
    }

    TEST_F(ParticleDrawTest, PointSizeIsClampedToTheRenderersRangeAndStored)
    {
        float minSize = 0.0f;
        float maxSize = 0.0f;
        m_renderer->GetPointSizeRanges(&minSize, &maxSize);
        // The range depends on the GL implementation, so the largest size is built from the
        // reported maximum. The sizes -4 and 0 test the lower end, and the last one is 100 above
        // the upper end.
        const float sizes[] = {-4.0f, 0.0f, 1.0f, maxSize + 100.0f};
        for (float size : sizes)
        {
            efx::CParticleSystem system;
            MakeRedParticle(system, false, false);
            system.m_particles[0]->m_fSize = size;
            LookFrom(0.0f, 0.0f, 20.0f);
            system.DrawSystem();
            const float expected = size < minSize ? minSize : (size > maxSize ? maxSize : size);
            // The clamped size is written back to the particle, so drawing changes its m_fSize for
            // good and not just the size passed to GL.
            EXPECT_FLOAT_EQ(system.m_particles[0]->m_fSize, expected) << size;
            GLfloat pointSize = 0.0f;
            glGetFloatv(GL_POINT_SIZE, &pointSize);
            EXPECT_FLOAT_EQ(pointSize, 1.0f) << "the point size is put back";
        }
    }

    TEST_F(ParticleDrawTest, DrawStateGoesThroughTheRenderersCache)
    {
        efx::CParticleSystem system;
        MakeRedParticle(system, true, true);
        // The states are read back below from the renderer and not from GL. If DrawSystem set them
        // behind the renderer's back, its record would no longer match the real state. GL_ALWAYS
        // is not OpenGL's default depth function, so it must have been set.
        system.m_bDepthWrite = false;
        system.m_nDepthFunc = GL_ALWAYS;
        system.m_bBlend = true;
        system.m_bAlphaTest = true;
        system.m_fAlphaRef = 0.1f;
        LookFrom(0.0f, 0.0f, 20.0f);
        system.DrawSystem();

        EXPECT_FALSE(m_renderer->IsDepthWriteEnabled());
        EXPECT_EQ(m_renderer->GetDepthFunc(), static_cast<unsigned>(GL_ALWAYS));
        EXPECT_TRUE(m_renderer->IsBlendEnabled());
        EXPECT_TRUE(m_renderer->IsAlphaTestEnabled());
        EXPECT_EQ(m_renderer->GetUnitTexture(0), m_texture);
        // The arrays are switched off again and the matrix stack balanced.
        EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
        // An array left on would make a later draw call read through this system's old pointers.
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        // A matrix stack has depth 1 when nothing is pushed, so a push without its pop would show
        // as 2.
        EXPECT_EQ(depth, 1);
    }
}
