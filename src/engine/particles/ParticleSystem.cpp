#include "engine/particles/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Plist.h"
#include "engine/io/TextValues.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>

namespace engine {

namespace {

constexpr int kMaxCount = 10'000;
// What a file's numbers may be: seconds, points (also per second, and degrees), and the share of speed lost each
// second.
constexpr float kMaxSeconds = 600;
constexpr float kShortestLife = 0.001f;
constexpr float kMaxDistance = 100'000;
constexpr float kMaxDrag = 100;

// The share of its life over which a particle fades out.
constexpr float kFadingShare = 0.5f;

constexpr ParticleSettings::Range kEitherSide{-0.5f, 0.5f};

// Apart from the game's generator, so that decoration never changes the course of a game.
struct Chance {
    std::minstd_rand generator{clock::randomSeed()};
};

float pick(ParticleSettings::Range range) {
    return std::lerp(range.low, range.high, std::uniform_real_distribution<float>()(singleton<Chance>().generator));
}

Color pick(const std::vector<Color>& colors) {
    return colors.empty() ? kWhite : colors[singleton<Chance>().generator() % colors.size()];
}

ParticleSettings::Range toRange(const Plist& value) {
    const Point ends = value.asPoint();
    return {ends.x, ends.y};
}

// Each number that a file gives has to be one that the burst can use, and none so large that what is computed from it
// overflows.
void checkSettings(std::string_view plistPath, const Plist& file, const ParticleSettings& settings) {
    const auto check = [&](std::string_view key, std::initializer_list<float> values, float low, float high) {
        for (const float value : values) {
            if (!(value >= low && value <= high))
                throw MissingAsset(plistPath, fmt::format("{} \"{}\" is out of range: {} to {}", key,
                                                          file[key].asString(), low, high));
        }
    };
    const auto checkRange = [&](std::string_view key, ParticleSettings::Range range, float low, float high) {
        check(key, {range.low, range.high}, low, high);
        if (range.low > range.high)
            throw MissingAsset(plistPath, fmt::format("{} \"{}\" ends before it starts", key, file[key].asString()));
    };
    check("count", {float(settings.count)}, 1, kMaxCount);
    check("duration", {settings.duration}, 0, kMaxSeconds);
    check("pause", {settings.pause}, 0, kMaxSeconds);
    check("area", {settings.area.width, settings.area.height}, 0, kMaxDistance);
    checkRange("life", settings.life, 0, kMaxSeconds);
    check("life", {settings.life.high}, kShortestLife, kMaxSeconds);
    checkRange("speed", settings.speed, -kMaxDistance, kMaxDistance);
    checkRange("angle", settings.angle, -kMaxDistance, kMaxDistance);
    checkRange("spin", settings.spin, -kMaxDistance, kMaxDistance);
    checkRange("startSize", settings.startSize, 0, kMaxDistance);
    checkRange("endSize", settings.endSize, 0, kMaxDistance);
    check("gravity", {settings.gravity.x, settings.gravity.y}, -kMaxDistance, kMaxDistance);
    check("drag", {settings.drag}, 0, kMaxDrag);
}

} // namespace

ParticleSystem* ParticleSystem::fromFile(std::string_view plistPath) {
    const Plist file = Plist::load(plistPath);
    const std::string& pictureName = file["texture"].asString();
    SpriteFrame* picture = SpriteFrameCache::shared().findPicture(pictureName);
    if (!picture && !pictureName.empty())
        throw MissingAsset(pictureName, fmt::format("the picture of {}", plistPath));

    ParticleSettings settings{.picture = picture,
                              .blend = file["additive"].asBool() ? kBlendAdd : kBlendNormal,
                              .count = file["count"].asInt(),
                              .duration = file["duration"].asFloat(),
                              .loops = file["loop"].asBool(),
                              .pause = file["pause"].asFloat(),
                              .area = file["area"].asSize(),
                              .life = toRange(file["life"]),
                              .speed = toRange(file["speed"]),
                              .angle = toRange(file["angle"]),
                              .spin = toRange(file["spin"]),
                              .startSize = toRange(file["startSize"]),
                              .endSize = toRange(file["endSize"]),
                              .gravity = file["gravity"].asPoint(),
                              .drag = file["drag"].asFloat()};
    if (!settings.picture)
        throw MissingAsset(plistPath, "not a particle system: it names no texture");
    checkSettings(plistPath, file, settings);
    for (const std::string_view word : splitWords(file["colors"].asString())) {
        const auto color = colorFromString(word);
        if (!color)
            throw MissingAsset(plistPath, fmt::format("colors: cannot read \"{}\"", word));
        settings.colors.push_back(*color);
    }
    return make<ParticleSystem>(std::move(settings));
}

ParticleSystem* ParticleSystem::explosion(std::string_view pictureFile) {
    return make<ParticleSystem>(ParticleSettings{
        .picture = &SpriteFrame::fromFile(pictureFile),
        .count = 140,
        .duration = 0.1f,
        .life = {1, 2.2f},
        .speed = {120, 720},
        .angle = {0, 360},
        .spin = {-240, 240},
        .startSize = {24, 48},
        .endSize = {8, 20},
        .gravity = {0, -160},
        .drag = 2,
        .colors = {kWhite, Color::hex(0xFFE066), Color::hex(0xFFA64D), Color::hex(0xFF8FB1), Color::hex(0x8FE3FF)}});
}

ParticleSystem::ParticleSystem(ParticleSettings settings) : m_settings(std::move(settings)) {
    m_particles.reserve(m_settings.count);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    const float keptSpeed = std::exp(-m_settings.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + m_settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    emit(seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (m_autoRemove && !m_settings.loops && m_bornThisRound == m_settings.count && m_particles.empty())
        removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    if (m_roundSeconds == 0)
        m_source = {m_settings.area.width * pick(kEitherSide), m_settings.area.height * pick(kEitherSide)};
    m_roundSeconds += seconds;

    const float share = m_roundSeconds < m_settings.duration ? m_roundSeconds / m_settings.duration : 1;
    for (; m_bornThisRound < static_cast<int>(share * float(m_settings.count)); ++m_bornThisRound)
        addParticle();

    if (m_settings.loops && m_roundSeconds >= m_settings.duration + m_settings.pause) {
        m_roundSeconds = 0;
        m_bornThisRound = 0;
    }
}

void ParticleSystem::addParticle() {
    // A burst that loops faster than its particles die would otherwise grow without end.
    if (std::ssize(m_particles) >= kMaxCount)
        return;
    const float angle = toRadians(pick(m_settings.angle));
    m_particles.push_back({.position = m_source,
                           .velocity = Point{std::cos(angle), std::sin(angle)} * pick(m_settings.speed),
                           .spin = pick(m_settings.spin),
                           .startSize = pick(m_settings.startSize),
                           .endSize = pick(m_settings.endSize),
                           .color = pick(m_settings.colors),
                           .life = pick(m_settings.life)});
}

void ParticleSystem::draw(const DrawContext& context) {
    const SpriteFrame& picture = *m_settings.picture;
    const Transform centred = Transform::translation(-picture.size.center());
    for (const Particle& particle : m_particles) {
        const float lived = particle.age / particle.life;
        const float scale = std::lerp(particle.startSize, particle.endSize, lived) / picture.size.width;
        const auto opacity = static_cast<std::uint8_t>(kOpaque * std::min(1.f, (1 - lived) / kFadingShare));
        const Transform placed = Transform::compose(particle.position, particle.spin * particle.age, scale, scale);
        Renderer::shared().drawFrame(
            {context.transform * placed * centred, context.color * particle.color * kWhite.withAlpha(opacity)}, picture,
            m_settings.blend);
    }
}

} // namespace engine
