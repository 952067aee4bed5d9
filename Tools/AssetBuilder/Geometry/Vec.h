#ifndef TOOLS_ASSETBUILDER_GEOMETRY_VEC_H
#define TOOLS_ASSETBUILDER_GEOMETRY_VEC_H

#include <cmath>

// Small value types for building geometry; the builder keeps its own so it
// depends on nothing of the engine.
namespace gen
{

    constexpr float kPi = 3.14159265358979f;

    inline float Rad(float degrees)
    {
        return degrees * kPi / 180.0f;
    }

    struct V3
    {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        V3() = default;
        constexpr V3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    };

    inline V3 operator+(V3 a, V3 b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    inline V3 operator-(V3 a, V3 b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    inline V3 operator-(V3 a)
    {
        return {-a.x, -a.y, -a.z};
    }
    inline V3 operator*(V3 a, float s)
    {
        return {a.x * s, a.y * s, a.z * s};
    }
    inline V3 operator*(float s, V3 a)
    {
        return a * s;
    }
    inline float Dot(V3 a, V3 b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    inline V3 Cross(V3 a, V3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    inline float Length(V3 a)
    {
        return std::sqrt(Dot(a, a));
    }
    inline V3 Normalise(V3 a)
    {
        const float l = Length(a);
        return l > 0.0f ? a * (1.0f / l) : V3{0.0f, 1.0f, 0.0f};
    }
    inline V3 Lerp(V3 a, V3 b, float t)
    {
        return a + (b - a) * t;
    }

    // Heading h (degrees) points along (sin h, 0, cos h).
    inline V3 HeadingDir(float headingDeg)
    {
        return {std::sin(Rad(headingDeg)), 0.0f, std::cos(Rad(headingDeg))};
    }

    // A rotation (rows are the images of x, y, z) and a translation:
    // p' = p.x * r[0] + p.y * r[1] + p.z * r[2] + t.
    struct Xf
    {
        V3 r[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        V3 t;

        V3 Point(V3 p) const { return r[0] * p.x + r[1] * p.y + r[2] * p.z + t; }
        V3 Dir(V3 d) const { return r[0] * d.x + r[1] * d.y + r[2] * d.z; }

        static Xf Translate(V3 t)
        {
            Xf x;
            x.t = t;
            return x;
        }
        // Turns about y by a heading, so model +z goes to HeadingDir(deg).
        static Xf Heading(float deg, V3 t = {})
        {
            const float s = std::sin(Rad(deg)), c = std::cos(Rad(deg));
            Xf x;
            x.r[0] = {c, 0, -s};
            x.r[1] = {0, 1, 0};
            x.r[2] = {s, 0, c};
            x.t = t;
            return x;
        }
        // Turns about x (y towards z) by deg.
        static Xf RotX(float deg, V3 t = {})
        {
            const float s = std::sin(Rad(deg)), c = std::cos(Rad(deg));
            Xf x;
            x.r[1] = {0, c, s};
            x.r[2] = {0, -s, c};
            x.t = t;
            return x;
        }
        // Turns about z (x towards y) by deg.
        static Xf RotZ(float deg, V3 t = {})
        {
            const float s = std::sin(Rad(deg)), c = std::cos(Rad(deg));
            Xf x;
            x.r[0] = {c, s, 0};
            x.r[1] = {-s, c, 0};
            x.t = t;
            return x;
        }
        // This transform applied after `inner`.
        Xf operator*(const Xf& inner) const
        {
            Xf out;
            for (int i = 0; i < 3; ++i)
                out.r[i] = Dir(inner.r[i]);
            out.t = Point(inner.t);
            return out;
        }
    };

    // A small deterministic generator so every build writes the same bundle.
    class Rng
    {
    public:
        explicit Rng(unsigned seed) : m_state(seed * 2654435761u + 12345u) {}
        unsigned Next()
        {
            m_state ^= m_state << 13;
            m_state ^= m_state >> 17;
            m_state ^= m_state << 5;
            return m_state;
        }
        float Uniform(float lo, float hi)
        {
            return lo + (hi - lo) * static_cast<float>(Next() % 1000001u) / 1000000.0f;
        }
        int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<unsigned>(hi - lo + 1)); }

    private:
        unsigned m_state;
    };

} // namespace gen

#endif
