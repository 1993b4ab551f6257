// A burst of small pictures that fly out from the node, shrink or grow, and fade. It starts when the node enters the
// scene. The factories throw MissingAsset when a file is missing or malformed; docs/assets.md has the format.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

namespace engine {

struct ParticleSettings {
    struct Range {
        float low = 0;
        float high = 0;
    };

    Ref<SpriteFrame> picture;
    Blend blend;
    int count = 0;
    float duration = 0;
    bool loops = false;
    float pause = 0;
    Size area;
    Range life, speed, angle, spin, startSize, endSize;
    Point gravity;
    float drag = 0;
    std::vector<Color> colors;
};

class ParticleSystem : public Node {
public:
    // Never null: throws MissingAsset, naming the file that is missing or faulty, the plist or its picture.
    static ParticleSystem* fromFile(std::string_view plistPath);

    // One round burst of that picture in bright colours. Never null: throws MissingAsset without the picture.
    static ParticleSystem* explosion(std::string_view pictureFile);

    explicit ParticleSystem(ParticleSettings settings);

    // The node then removes itself when its last particle has died.
    void setAutoRemove(bool autoRemove) { m_autoRemove = autoRemove; }

    int particleCount() const { return static_cast<int>(m_particles.size()); }

    // What another burst like this one is made from, with no file to read.
    const ParticleSettings& settings() const { return m_settings; }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(const DrawContext& context) override;

private:
    struct Particle {
        Point position;
        Point velocity;
        float spin;
        float startSize;
        float endSize;
        Color color;
        float life;
        float age = 0;
    };

    void emit(float seconds);
    void addParticle();

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    Point m_source;
    float m_roundSeconds = 0;
    int m_bornThisRound = 0;
    bool m_autoRemove = false;
};

} // namespace engine
