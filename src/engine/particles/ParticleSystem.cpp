/*
 * Simulates and draws bursts of particles whose settings come from a plist or from the built-in
 * explosion. Reading checks the file's numbers once, so the simulation can use them without
 * testing them again. From then on each update moves the living particles, lets emit add those
 * that are due, and drops the dead; draw only reads the result. Emission runs in rounds, tracked
 * by the seconds passed and the number born, and a looping system starts a new round after its
 * pause. All systems share one random generator.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/FollowedFile.h"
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

// Limits both the count that a file may give and the particles alive at once in addParticle.
constexpr int kMaxCount = 10'000;
// What a file's numbers may be: seconds, points (also per second, and degrees), and the share of speed lost each
// second.
constexpr float kMaxSeconds = 600;
constexpr float kShortestLife = 0.001f;
constexpr float kMaxDistance = 100'000;
constexpr float kMaxDrag = 100;

// The share of its life over which a particle fades out.
constexpr float kFadingShare = 0.5f;

// For an offset from the middle: an area 200 wide gives from -100 to 100.
constexpr ParticleSettings::Range kEitherSide{-0.5f, 0.5f};

// Apart from the game's generator, so that decoration never changes the course of a game.
struct Chance {
    std::minstd_rand generator{clock::randomSeed()};
};

float pick(ParticleSettings::Range range) {
    return std::lerp(range.low, range.high, std::uniform_real_distribution<float>()(singleton<Chance>().generator));
}

// Without colours the particles are white, which also keeps the remainder from being taken by
// zero.
Color pick(const std::vector<Color>& colors) {
    return colors.empty() ? kWhite : colors[singleton<Chance>().generator() % colors.size()];
}

// Two numbers, each from `low` to `high`, the first no larger than the second.
ParticleSettings::Range rangeOf(const Plist& file, std::string_view key, float low, float high) {
    const Point ends = file[key].checkedPoint(low, high, key);
    // Equal ends are allowed and give every particle the same value.
    if (ends.x > ends.y)
        throw BadEntry(fmt::format("{} is \"{}\", which ends before it starts", key, file[key].asString()));
    return {ends.x, ends.y};
}

// Each number that a file gives has to be one that the burst can use, and none so large that what is computed from it
// overflows.
ParticleSettings readSettings(std::string_view plistPath, const Plist& file) {
    // The picture lookup has three ways to fail. A picture that cannot be read is reported with
    // this file added to its refusal, one that is named but absent is reported as missing itself,
    // and a file that names none is at fault on its own account.
    const std::string& pictureName = file["texture"].asString();
    // A loop is refused at the place that closes it, which its refusal names already.
    const FollowedFile followed(pictureName, plistPath, "texture");
    SpriteFrame* picture = nullptr;
    try {
        picture = SpriteFrameCache::shared().findPictureOrThrow(pictureName);
    } catch (const MissingAsset& missing) {
        throw missing.namedIn(fmt::format("the picture of {}", plistPath));
    }
    if (!picture && !pictureName.empty())
        throw MissingAsset(pictureName, fmt::format("the picture of {}", plistPath));
    if (!picture)
        throw BadEntry("not a particle system: it names no texture");

    const Point area = file["area"].checkedPoint(0, kMaxDistance, "area");
    ParticleSettings settings{.picture = picture,
                              .blend = file["additive"].checkedBool("additive") ? kBlendAdd : kBlendNormal,
                              .count = file["count"].checkedInt(1, kMaxCount, "count"),
                              .duration = file["duration"].checkedFloat(0, kMaxSeconds, "duration"),
                              .loops = file["loop"].checkedBool("loop"),
                              .pause = file["pause"].checkedFloat(0, kMaxSeconds, "pause"),
                              .area = {area.x, area.y},
                              .life = rangeOf(file, "life", 0, kMaxSeconds),
                              .speed = rangeOf(file, "speed", -kMaxDistance, kMaxDistance),
                              .angle = rangeOf(file, "angle", -kMaxDistance, kMaxDistance),
                              .spin = rangeOf(file, "spin", -kMaxDistance, kMaxDistance),
                              .startSize = rangeOf(file, "startSize", 0, kMaxDistance),
                              .endSize = rangeOf(file, "endSize", 0, kMaxDistance),
                              .gravity = file["gravity"].checkedPoint(-kMaxDistance, kMaxDistance, "gravity"),
                              .drag = file["drag"].checkedFloat(0, kMaxDrag, "drag")};
    // A particle's age is divided by its life.
    if (settings.life.high < kShortestLife)
        throw BadEntry(
            fmt::format("life is \"{}\": no particle would live {} s", file["life"].asString(), kShortestLife));
    for (const std::string_view word : splitWords(file["colors"].asString())) {
        const auto color = colorFromString(word);
        if (!color)
            throw BadEntry(fmt::format("colors: cannot read \"{}\"", word));
        settings.colors.push_back(*color);
    }
    return settings;
}

} // namespace

ParticleSystem* ParticleSystem::fromFile(std::string_view plistPath) {
    // A named local, so that it lasts through both the load and the reading of the settings.
    const FollowedFile reading(plistPath);
    const Plist file = Plist::load(plistPath);
    return make<ParticleSystem>(readChecked(plistPath, [&] { return readSettings(plistPath, file); }));
}

// Blend, loop, pause and area are not given here and keep the defaults of ParticleSettings.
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
    // Enough for one round. A looping system may hold several rounds at once and grow past this.
    m_particles.reserve(m_settings.count);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Particles are born only in update, so without this nothing would ever appear.
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    // Drag as exponential decay does not depend on how time is cut into frames: two half steps
    // keep the same share as one whole step. With a drag of 2, about 13.5% of the speed is left
    // after a second.
    const float keptSpeed = std::exp(-m_settings.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + m_settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // New particles come after the movement, so they are first drawn at the source with an age of
    // 0.
    emit(seconds);
    // This has to follow emit: a life range may start at 0, and a particle born with no life is
    // dropped here before draw could divide by it.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // An empty list is not enough, as it is also empty before the first birth; the whole round
    // must have been born. The removal comes last, so that no member is used after it.
    if (m_autoRemove && !m_settings.loops && m_bornThisRound == m_settings.count && m_particles.empty())
        removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    // Zero marks the start of a round, as the reset below leaves it. The source is picked once, so
    // a round's particles all start from the same point.
    if (m_roundSeconds == 0)
        m_source = {m_settings.area.width * pick(kEitherSide), m_settings.area.height * pick(kEitherSide)};
    m_roundSeconds += seconds;

    // The share of the round's particles due by now. With 140 over 0.1 s, a first step of 1/60 s
    // gives a sixth, which is 23 whole particles. A duration of 0 fails the comparison, so all are
    // born at once and nothing is divided by zero.
    const float share = m_roundSeconds < m_settings.duration ? m_roundSeconds / m_settings.duration : 1;
    for (; m_bornThisRound < static_cast<int>(share * float(m_settings.count)); ++m_bornThisRound)
        addParticle();

    // Tested after the births, so even a step longer than the whole round brings out its full
    // count first. Time beyond the end is not carried over into the next round.
    if (m_settings.loops && m_roundSeconds >= m_settings.duration + m_settings.pause) {
        m_roundSeconds = 0;
        m_bornThisRound = 0;
    }
}

// A particle skipped at the limit still counts as born in emit, so the round finishes on time and
// does not make up for it later.
void ParticleSystem::addParticle() {
    // A burst that loops faster than its particles die would otherwise grow without end.
    if (std::ssize(m_particles) >= kMaxCount)
        return;
    // The angle is in degrees, with 0 along the x axis. A negative speed sends the particle the
    // opposite way.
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
    // Puts the middle of the picture at the origin before the particle's transform, so that it
    // spins and scales about its centre.
    const Transform centred = Transform::translation(-picture.size.center());
    for (const Particle& particle : m_particles) {
        const float lived = particle.age / particle.life;
        // Sizes are widths in points, and the height keeps the picture's proportions. Going from
        // 24 to 8, a particle halfway through its life is 16 wide, which scales a picture 32 wide
        // by 0.5.
        const float scale = std::lerp(particle.startSize, particle.endSize, lived) / picture.size.width;
        // Full opacity until half of the life is over, then a linear fade: at 0.75 of its life a
        // particle is at half opacity. Without the minimum, a young particle's value would be up
        // to twice kOpaque, too much for the byte.
        const auto opacity = static_cast<std::uint8_t>(kOpaque * std::min(1.f, (1 - lived) / kFadingShare));
        const Transform placed = Transform::compose(particle.position, particle.spin * particle.age, scale, scale);
        Renderer::shared().drawFrame(
            {context.transform * placed * centred, context.color * particle.color * kWhite.withAlpha(opacity)}, picture,
            m_settings.blend);
    }
}

} // namespace engine
