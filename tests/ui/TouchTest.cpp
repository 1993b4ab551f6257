/*
 * Sends finger events to touchable nodes, buttons, tables and the cover view, and checks which of
 * them count as clicks, scrolls or neither. Handlers write a letter, a tag or an index into a
 * journal, so one comparison checks both the number and the order of events. Boxes are anchored at
 * their lower left corner, which lets touch points be read directly against their edges.
 */
#include "engine/core/Clock.h"
#include "support/ScreenTest.h"
#include "ui/tables/CoverView.h"
#include "ui/tables/MultiColumnTableView.h"
#include "ui/tables/Tables.h"
#include "ui/touch/CellControls.h"
#include "ui/touch/Clickables.h"
#include "ui/touch/Touchable.h"

namespace {

using namespace engine;
using namespace UI;

struct Touches : test::ScreenTest, Korvlib::EventTarget {
    // 300 x 100, at the origin.
    template <class View>
    View& addBox() {
        auto& view = add<View>();
        view.setAnchor({});
        view.setContentSize({300, 100});
        return view;
    }

    // The path must not be empty. The first point gets both a down and a move, and the last one a
    // move before the up, so the release happens where the finger already is.
    void trace(std::initializer_list<Point> path) {
        down(*path.begin());
        for (const Point point : path)
            move(point);
        up(*std::prev(path.end()));
    }

    std::string journal;
};

struct Pressable : TouchableNode<Node> {
    // The comma notes the call and then returns the answer; false leaves the press open to become
    // a click as well.
    bool onLongPress() override { return journal += 'L', takesLongPress; }
    bool onClicked() override { return journal += 'C', true; }

    bool takesLongPress = false;
    std::string journal;
};

TEST_F(Touches, APressIsAClickUnlessItIsTakenAsLongOrLeavesTheView) {
    auto& view = addBox<Pressable>();
    const auto hold = [&](double seconds) {
        // A second finger comes and goes during the press, and must neither click nor end it.
        down({5, 5});
        down({6, 6}, 1);
        up({6, 6}, 1);
        clock::advance(seconds);
        up({5, 5});
        return std::exchange(view.journal, "");
    };
    // Half a second exactly is still short. Just above it the long press is offered first, and the
    // click follows only if the offer is declined.
    EXPECT_EQ(hold(0.5), "C");
    EXPECT_EQ(hold(0.501), "LC");
    view.takesLongPress = true;
    EXPECT_EQ(hold(0.501), "L");

    // The box ends at y 100, so the finger leaves it at 200; coming back does not revive the
    // press.
    trace({{5, 5}, {5, 200}, {5, 5}});
    EXPECT_EQ(view.journal, "");
    down({5, 5});
    TouchDispatcher::shared().cancelAll();
    // Cancelling a press that is still inside the view ends it as a click.
    EXPECT_EQ(view.journal, "C");

    view.journal.clear();
    view.setEnable(false);
    EXPECT_EQ(hold(0), "");
}

TEST_F(Touches, ButtonsClickWithinAHundredPointsOfWhereTheFingerCameDown) {
    addBox<TouchableNode<Node, Buttonable>>().clickedEvent.connect(this, [this] { journal += 'b'; });
    auto& sprite = addBox<TouchSprite>();
    // Spans y 300 to 400, clear of the first box, so each height in the loop touches one button
    // only.
    sprite.setPositionY(300);
    sprite.clickedEvent.connect(this, [this] { journal += 's'; });

    for (const float y : {5.0f, 305.0f}) {
        // Of the three paths two click: the release 100 points away counts, the one at 101 does
        // not, and the one that strays by 150 and returns does, since only the place of release
        // matters.
        trace({{5, y}, {105, y}});
        trace({{5, y}, {106, y}});
        trace({{5, y}, {5, y + 150}, {5, y}});
    }
    EXPECT_EQ(journal, "bbss");
}

TEST_F(Touches, AClickableListensOnlyWhileEnabledAndATouchSpriteOnlyWhileSeen) {
    auto* clickable = make<ClickedSprite>();
    clickable->setAnchor({});
    clickable->setContentSize({300, 100});
    clickable->clickedEvent.connect(this, [this] { journal += 'c'; });
    // Disabled before it is added, so that entering the scene must not make it listen, while
    // enabling it later must.
    clickable->setEnable(false);
    scene().addChild(clickable);
    tap({5, 5});
    clickable->setEnable(true);
    tap({5, 5});

    auto& holder = add<Node>();
    auto* sprite = make<TouchSprite>();
    sprite->setAnchor({});
    sprite->setContentSize({300, 100});
    sprite->setPositionY(300);
    sprite->clickedEvent.connect(this, [this] { journal += 's'; });
    holder.addChild(sprite);
    // Hides the parent, not the sprite: a sprite is seen only if its ancestors are visible too.
    holder.setVisible(false);
    tap({5, 305});
    holder.setVisible(true);
    tap({5, 305});
    EXPECT_EQ(journal, "cs");
}

struct Cells : TableDataSource {
    int numberOfCells(engine::TableView&) override { return 7; }
    Size cellSize(engine::TableView&, int) override { return {100, 100}; }
    TableCell* tableCellAtIndex(engine::TableView&, int index) override {
        auto* button = make<TableCellButton>();
        button->setAnchor({});
        // The button fills its cell, so any touch on the table also lands on a button.
        button->setContentSize({100, 100});
        button->addHandler(ControlEvent::TouchUpInside,
                           [this, index](Node*, ControlEvent) { tapped.push_back(index); });
        auto* cell = make<TableCell>();
        cell->addChild(button);
        return cell;
    }

    std::vector<int> tapped;
};

TEST_F(Touches, ACellButtonLetsItsTableScrollAndIsNotHitOutOfSight) {
    Cells cells;
    auto& table = add<UI::TableView>(cells, Size{100, 250});
    table.setPosition({200, 200});
    tap({250, 350});
    // The table shows y 200 to 450. Cell 2 reaches from 400 to 500, so this tap is on its button
    // but above the visible part.
    tap({250, 480});
    // Begins on the button of cell 2 and moves 170 down: the table must scroll, and the button
    // must not report a tap.
    drag({250, 420}, {250, 250});
    EXPECT_THAT(cells.tapped, testing::ElementsAre(1));
    EXPECT_LT(table.contentOffset().y, -100);
    // The table reads from the local data source, so it goes first and a frame passes before the
    // cells do.
    table.removeFromParent();
    frames();
}

TEST_F(Touches, AGridHasAsManyColumnsAsFitAndAtLeastOne) {
    Cells cells;
    // A width of 330 fits three cells of 100, so seven cells make three rows, 300 high, and index
    // 4 is in the second row and column. A width of 80 fits none and still gets one column, 700
    // high, with index 4 at y 400.
    for (const auto& [width, height, fifth] : {std::tuple{330.0f, 300.0f, Point{115, 100}}, {80, 700, Point{0, 400}}}) {
        auto& grid = add<MultiColumnTableView>(cells, Size{width, 600});
        EXPECT_EQ(grid.container().contentSize().height, height);
        EXPECT_EQ(grid.cellAtIndex(4)->position(), fifth);
        grid.removeFromParent();
        frames();
    }
}

TEST_F(Touches, TheCoverViewSnapsToTheNearestCardHoweverFarThatIs) {
    auto& view = add<CoverView>(Rect{{}, {960, 640}}, Size{4000, 640}, 1500.0f, 0.4f);
    for (const int tag : {10, 11, 12})
        view.addCard(make<Node>(), 0, tag);
    view.scrollEndEvent.connect(this, [this](int tag) { journal += std::to_string(tag) + ' '; });

    // Cards lie 1500 apart, so the turning point is 750: 740 falls back to card 10, and 760 goes
    // on to 11.
    for (const float distance : {740.0f, 760.0f}) {
        drag({900, 300}, {900 - distance, 300});
        wait(0.5f);
    }
    // No card has this tag, so the call must leave the view as it is.
    view.setContentOffsetByTag(99);
    view.setContentOffsetByTag(12);
    wait(0.35f);
    // The current card is already 12 here, but no scroll end has been reported for it.
    EXPECT_EQ(journal, "10 11 ");
    EXPECT_EQ(view.getCardTag(view.getCurCardIndex()), 12);
}

// As when a second tap of the button that opened the round chooser lands on it while it glides to the first round.
TEST_F(Touches, ATapWhileTheCoverViewGlidesLetsItReachItsCard) {
    auto& view = add<CoverView>(Rect{{}, {960, 640}}, Size{4000, 640}, 500.0f, 0.4f);
    for (const int tag : {10, 11, 12})
        view.addCard(make<Node>(), 0, tag);

    view.setContentOffsetByTag(12);
    // Short enough that the glide is still under way when the tap lands.
    wait(0.05f);
    tap({480, 300});
    wait(0.5f);
    EXPECT_EQ(view.getCardTag(view.getCurCardIndex()), 12);

    // 400 points is more than half of the 500 between cards, so the view goes back by one card,
    // from 12 to 11.
    drag({100, 300}, {500, 300});
    wait(0.5f);
    EXPECT_EQ(view.getCardTag(view.getCurCardIndex()), 11) << "a drag still takes over";
}

} // namespace
