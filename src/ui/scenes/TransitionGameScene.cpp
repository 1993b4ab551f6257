/*
 * Shrinks a picture to nothing at the centre while four black layers follow its edges inwards over
 * the same duration; the end of the shrinking calls finish().
 */
#include "ui/scenes/TransitionGameScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kOpenScale = 3.23f;

} // namespace

void TransitionGameScene::onEnter() {
    TransitionScene::onEnter();
    incomingScene().setVisible(false);

    // Without its picture the transition is only a cut: the scene that follows is whole all the same.
    Sprite* iris = Sprite::fromFileIfPresent("img/yuan.png");
    if (!iris)
        return finish();
    const Point center = contentSize().center();
    iris->setPosition(center);
    iris->setScale(kOpenScale);
    iris->runAction(act::sequence({act::scaleTo(duration(), 0), act::call(this, &TransitionGameScene::finish)}));
    addChild(iris);

    // Half the scaled picture beyond the centre. In a 480 wide scene, a picture 200 wide gives 240
    // + 323 = 563, so the right-hand layer slides from 563 to 240.
    const Point open = center + iris->contentSize().center() * kOpenScale;
    for (const Point side : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        auto* shutter = make<ColorLayer>(kBlack);
        shutter->setPosition({side.x * open.x, side.y * open.y});
        shutter->runAction(act::moveTo(duration(), {side.x * center.x, side.y * center.y}));
        addChild(shutter);
    }
}
