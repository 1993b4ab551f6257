/*
 * Paints the filled part of a bar into a render texture that is redrawn whenever m_progress
 * changes. init() has to come first, because drawFill() uses the sprites it checks. The timed
 * setProgress only queues calls of the plain one.
 */
#include "ui/widgets/ProgressBarBase.h"

#include "engine/actions/Actions.h"
#include "korvlib/errors/ErrorHook.h"

#include <algorithm>
#include <cmath>

namespace UI {

using namespace engine;

namespace {

constexpr int kStepMilliseconds = 166;
constexpr int kFillTag = 1;

} // namespace

bool ProgressBarBase::init() {
    initSprites();
    kv::check(m_background && m_stencil && m_bar, "a progress bar made no sprites");
    m_background->setAnchor(kAnchorCenter);
    addChild(m_background);
    return true;
}

void ProgressBarBase::setProgress(int progress) {
    // Cut before the comparison, so 120 on a full bar changes nothing and draws nothing.
    progress = std::min(progress, kFull);
    if (std::exchange(m_progress, progress) != progress)
        drawFill();
}

void ProgressBarBase::setProgress(int progress, int milliseconds) {
    // 500 ms gives 3 waits and so 4 changes; anything under 166 ms jumps at once.
    const int waits = milliseconds / kStepMilliseconds;
    if (waits <= 0)
        return setProgress(progress);

    // A half is added and the rest cut towards zero: a rise of 2.6 a step counts 3, a fall of 2.6 counts 2.
    const float share = static_cast<float>(progress - m_progress) / static_cast<float>(waits + 1);
    const int step = static_cast<int>(std::trunc(share + 0.5f));
    std::vector<Action*> steps;
    for (int index = 1; index <= waits; ++index) {
        steps.push_back(act::call([this, value = m_progress + index * step] { setProgress(value); }));
        steps.push_back(act::wait(kStepMilliseconds / 1000.0f));
    }
    // Sets the target itself, which makes up for what rounding the steps left over.
    steps.push_back(act::call([this, progress] { setProgress(progress); }));
    runAction(act::sequence(steps));
}

void ProgressBarBase::drawFill() {
    const Rect rect = progressRect();
    const Size size{std::trunc(rect.size.width), std::trunc(rect.size.height)};
    if (!m_fill) {
        m_fill = make<RenderTexture>(size);
        addChild(m_fill, 0, kFillTag);
    }
    // The rectangle counts from the background's lower-left corner, while the background is placed
    // by its centre.
    m_fill->setPosition(m_background->position() - m_background->contentSize().center() + rect.origin + size.center());

    // At 75, a width of 200 leaves 50 missing, so the bar is painted 50 further left.
    const float missing = rect.size.width * static_cast<float>(kFull - m_progress) / kFull;
    m_bar->setAnchor({});
    m_bar->setPosition(-rect.origin - Point{missing, 0});
    m_stencil->setAnchor({});
    m_stencil->setPosition(-rect.origin);
    m_stencil->setBlend(kBlendMask);

    m_fill->clear();
    // The bar goes first, because the stencil's blend masks what is already painted.
    m_fill->paint(*m_bar);
    m_fill->paint(*m_stencil);
}

} // namespace UI
