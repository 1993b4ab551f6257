/*
 * Drives a scroll view and a table with simulated touches and frames, then checks where the
 * content rests, which cells exist and what is logged. Each fixture is the delegate of its view
 * and records what it is told. The table's fixture is its data source as well, so a test changes
 * count, refused or throwing and then reloads. Offsets are the position of the content with y
 * running upward, so moving towards the content's upper end makes them negative.
 */
#include "engine/controls/Button.h"
#include "engine/controls/TableView.h"
#include "engine/core/MissingAsset.h"
#include "support/Sandbox.h"
#include "support/ScreenTest.h"

#include <set>

namespace engine {
namespace {

using test::kRed, test::Near;
using testing::ElementsAre;

constexpr Size kView{200, 300};

struct ScrollViewTest : test::ScreenTest, ScrollViewDelegate {
    // The delegate is set in the body because offsets, declared after view, does not exist yet
    // while view is being made.
    ScrollViewTest() {
        view.setDirection(ScrollDirection::Vertical);
        view.setDelegate(this);
    }
    void scrollViewDidScroll(ScrollView& sender) override { offsets.push_back(sender.contentOffset().y); }

    ScrollView& view = add<ScrollView>(kView, make<ColorLayer>(kRed, Size{400, 2000}));
    std::vector<float> offsets;
};

TEST_F(ScrollViewTest, CutsOffPicturesAndTouchesAtItsEdges) {
    // The view now spans 100 to 300 across and 100 to 400 up, so the probes fall just inside and
    // just outside its right and top edges.
    view.setPosition({100, 100});
    auto* button = make<Button>();
    button->setContentSize({100, 100});
    button->setPosition({100, 300});
    view.container().addChild(button);

    EXPECT_THAT(pixel({299, 399}), Near(kRed));
    EXPECT_THAT(pixel({301, 399}), Near(kBlack));
    EXPECT_THAT(pixel({299, 401}), Near(kBlack));
    EXPECT_TRUE(isHit(*button, {200, 390}));
    EXPECT_FALSE(isHit(*button, {200, 410}));
}

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsDirectionAndRunsOnUnlessHeld) {
    down({100, 250});
    move({50, 150});
    EXPECT_THAT(view.contentOffset(), Near(Point{0, -100}));
    // Holding still before the release leaves no speed to run on with, so the offset stays at
    // -100. The 50 moved sideways is dropped, as the direction is vertical.
    wait(0.5f);
    up({50, 150});
    wait(1);
    EXPECT_THAT(view.contentOffset(), Near(Point{0, -100}, 1));

    // The finger alone takes the offset from -100 to -200; what lies beyond that comes from
    // running on after the release.
    drag({100, 250}, {100, 150});
    wait(0.2f);
    const float flung = view.contentOffset().y;
    EXPECT_LT(flung, -230);
    view.stopScrolling();
    wait(1);
    EXPECT_EQ(view.contentOffset().y, flung);
}

TEST_F(ScrollViewTest, SpringsBackFromBeyondItsEndOrStopsThere) {
    // The offset is already at its upper end, 0, so the 200 dragged is resisted and moves it by
    // less than 150.
    drag({100, 50}, {100, 250});
    EXPECT_THAT(view.contentOffset().y, testing::AllOf(testing::Gt(40), testing::Lt(150)));
    wait(1);
    EXPECT_EQ(view.contentOffset(), Point{});

    view.setBounces(false);
    // The content starts at -1700 + 150 = -1550 and the drag leads to -1650, with speed left to
    // pass the end. Checking the smallest offset reported also catches an overshoot that was put
    // right later.
    view.setContentOffset({0, view.minOffset().y + 150});
    drag({100, 250}, {100, 150}, 0.05f);
    wait(3);
    EXPECT_EQ(std::ranges::min(offsets), -1700);
    EXPECT_EQ(view.contentOffset().y, -1700);
}

TEST_F(ScrollViewTest, AnimatesToAnyOffsetAndReportsEachStep) {
    view.animateContentOffset({0, 600}, 0.3f);
    wait(1);
    // At 60 frames a second, 0.3 s is 18 steps with one report each. The target lies above the
    // upper end, 0, yet the view is not pulled back from it.
    EXPECT_NEAR(offsets.size(), 18, 1);
    EXPECT_TRUE(std::ranges::is_sorted(offsets));
    EXPECT_EQ(view.contentOffset(), (Point{0, 600}));
}

// A type of its own lets the source ask for a recycled Row, which the spacer, a plain TableCell,
// is not.
struct Row : TableCell {};

// Index 0 is a spacer of 20 that the source keeps; the rows are 100 long.
struct TableViewTest : test::ScreenTest, TableDataSource, TableDelegate {
    TableViewTest() { table.setDelegate(this); }

    int numberOfCells(TableView&) override { return count; }
    Size cellSize(TableView&, int index) override { return index == 0 ? Size{20, 20} : Size{100, 100}; }
    void tableCellTouched(TableView&, TableCell& cell) override { touched.push_back(cell.index()); }
    TableCell* tableCellAtIndex(TableView& sender, int index) override {
        // Noted before the refusal, so that an index whose cell could not be made still counts as
        // asked for.
        asked.push_back(index);
        if (refused.contains(index))
            throw MissingAsset(throwing);
        if (index == 0)
            return spacer;
        if (Row* row = sender.dequeueCell<Row>())
            return row;
        ++rowsMade;
        return make<Row>();
    }

    std::vector<int> shown() const {
        std::vector<int> indices;
        for (const auto& child : table.container().children())
            indices.push_back(static_cast<TableCell*>(child.get())->index());
        std::ranges::sort(indices);
        return indices;
    }

    int count = 50;
    std::set<int> refused;
    std::string throwing = "ccb/Row";
    int rowsMade = 0;
    std::vector<int> asked;
    std::vector<int> touched;
    Ref<TableCell> spacer = makeRef<TableCell>();
    // Must stay last: the table receives this fixture while it is still being built, and the
    // callbacks use the fields above.
    TableView& table = add<TableView>(*this, kView);
};

TEST_F(TableViewTest, StartsAtTheFirstCellInEveryArrangement) {
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3));
    tap({50, 30});

    table.setFillOrder(FillOrder::TopDown);
    EXPECT_EQ(table.contentOffset().y, table.minOffset().y);
    // The list is 20 + 49 * 100 = 4920 long, so its lowest offset is 300 - 4920 = -4620. Cell 1
    // ends 120 below the top, at 300 - 120 = 180, and a tap at 30 falls in cell 3, which covers
    // -20 to 80.
    EXPECT_THAT(table.cellAtIndex(1)->convertToWorld({}), Near(Point{0, 180}));
    tap({50, 30});

    table.setDirection(ScrollDirection::Horizontal);
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2));
    tap({150, 30});
    EXPECT_THAT(touched, ElementsAre(1, 3, 2));
}

TEST_F(TableViewTest, RecyclesCellsWhileDraggedToTheEndAndBack) {
    table.setFillOrder(FillOrder::TopDown);
    // The swipes add up to 25 * 260 = 6500, more than the 4620 there is to scroll, so the end is
    // reached even without running on.
    for (int swipe = 0; swipe < 25; ++swipe)
        drag({100, 20}, {100, 280});
    wait(2);
    EXPECT_THAT(shown(), ElementsAre(47, 48, 49));
    EXPECT_EQ(table.cellAtIndex(0), nullptr);

    for (int swipe = 0; swipe < 25; ++swipe)
        drag({100, 280}, {100, 20});
    wait(2);
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(table.cellAtIndex(0), spacer);
    // The source returns the spacer without dequeuing it, so the table itself has to take it off
    // the free list when it is shown again.
    EXPECT_THAT(table.freeCells(), testing::Not(testing::Contains(spacer)));
    // A view of 300 overlaps at most four rows of 100 at once, so four serve the whole way there
    // and back.
    EXPECT_EQ(rowsMade, 4);
    EXPECT_TRUE(touched.empty());
}

TEST_F(TableViewTest, FreeListIsFirstInFirstOut) {
    const Ref<TableCell> firstRow = table.cellAtIndex(1);
    count = 0;
    table.reloadData();
    tap({50, 50});
    EXPECT_TRUE(shown().empty() && touched.empty());
    // The reload freed the cells in index order, the spacer ahead of row 1; without a type,
    // dequeueCell() takes the front one, whatever it is.
    EXPECT_EQ(table.dequeueCell(), spacer);
    EXPECT_EQ(table.dequeueCell(), firstRow);
}

TEST_F(TableViewTest, RefreshesOnlyARowInView) {
    asked.clear();
    // Index 30 exists but is out of view, while -1 and 99 lie outside the list; the source must
    // not be asked for them.
    for (const int index : {2, 30, -1, 99})
        table.updateCellAtIndex(index);
    EXPECT_THAT(asked, ElementsAre(2));
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3));
}

TEST_F(TableViewTest, ShortenedListSettlesAtTheTopAndIgnoresTapsBelowItsEnd) {
    table.setFillOrder(FillOrder::TopDown);
    count = 2;
    table.reloadKeepingOffset();
    wait(2);
    EXPECT_THAT(shown(), ElementsAre(0, 1));
    // The two cells are 120 long, shorter than the view, so the offset that puts them at the top
    // is 300 - 120 = 180.
    EXPECT_EQ(table.contentOffset().y, 180);
    tap({50, 100});
    EXPECT_TRUE(touched.empty());
}

// Each step of a scroll shows what came into view; a row that could not be made is not made again on each.
TEST_F(TableViewTest, ARowRefusedForAFileIsAskedForOnceUntilReloaded) {
    test::expectError("ccb/Row");
    refused = {2};
    asked.clear();
    table.reloadData();
    EXPECT_THAT(shown(), ElementsAre(0, 1, 3));
    // Row 2 stays in view throughout, moving from 120 down to 70, so a table that tried again at
    // each step would ask ten more times.
    for (int step = 1; step <= 10; ++step)
        table.setContentOffset({0, -5.f * static_cast<float>(step)});
    wait(1);
    EXPECT_EQ(std::ranges::count(asked, 2), 1);
    EXPECT_THAT(shown(), ElementsAre(1, 3, 4));

    table.reloadData();
    EXPECT_EQ(std::ranges::count(asked, 2), 2);
}

// A list is worth showing while it can make any of the rows in view; the table says so to whatever shows it.
TEST_F(TableViewTest, AListThatCanMakeNoneOfItsRowsRefusesToBeShown) {
    test::expectError("ccb/Row");
    refused = {2, 3};
    table.reloadData();
    EXPECT_NO_THROW(TableView::requireRows(scene()));

    // With all four cells in view refused there is nothing to show. The empty list further down
    // failed to make nothing, so it is accepted.
    refused = {0, 1, 2, 3};
    table.reloadData();
    EXPECT_TRUE(shown().empty());
    EXPECT_THROW(TableView::requireRows(scene()), MissingAsset);

    count = 0;
    table.reloadData();
    EXPECT_NO_THROW(TableView::requireRows(scene()));
}

// However often a table is reloaded or scrolled, and for however many cells, a file is told once: by whatever refuses
// the screen when no row could be made, or by the table once it is shown.
TEST_F(TableViewTest, TellsAFileThatItsCellsLackOnceAndOnlyWhenTheTableIsShown) {
    test::expectError("ccb/Row");
    refused = {0, 1, 2, 3};
    Ref<TableView> unshown = makeRef<TableView>(*this, kView);
    for (int reload = 0; reload < 3; ++reload)
        unshown->reloadData();
    EXPECT_THROW(TableView::requireRows(*unshown), MissingAsset);
    EXPECT_TRUE(test::errorsLogged().empty());

    refused = {2, 3, 4, 5};
    unshown->reloadData();
    unshown->reloadData();
    EXPECT_TRUE(test::errorsLogged().empty());
    // Cells 0 and 1 can be made, so this does not throw; it makes the table tell the first cell it
    // left out.
    TableView::requireRows(*unshown);
    EXPECT_THAT(test::errorsLogged(), ElementsAre(testing::HasSubstr("the cell 2 of a table is not shown: ccb/Row")));
    unshown->setContentOffset({0, -200});
    unshown->reloadData();
    EXPECT_EQ(test::errorsLogged().size(), 1);
}

// A table that comes on screen without being asked tells what it left out as it comes; one that stays off screen, as a
// page of tabs not chosen, on the next frame, unless something has told the file by then.
TEST_F(TableViewTest, TellsWhatItLeftOutAsItComesOnScreenOrOnTheNextFrame) {
    test::expectError("ccb/Row");
    refused = {1};
    Ref<TableView> unshown = makeRef<TableView>(*this, kView);
    unshown->reloadData();
    EXPECT_TRUE(test::errorsLogged().empty());
    scene().addChild(unshown);
    EXPECT_EQ(test::errorsLogged().size(), 1);

    test::expectError("ccb/Page");
    test::expectError("ccb/Told");
    Ref<TableView> page = makeRef<TableView>(*this, kView);
    refused.clear();
    page->reloadData();
    page->reloadData();
    // This logs the second line and marks the file as told, so the table's own failure on it adds
    // nothing and only ccb/Page waits for the next frame.
    MissingAsset("ccb/Told").report("A screen refused as the page is made");
    refused = {0, 1};
    throwing = "ccb/Told";
    page->reloadData();
    throwing = "ccb/Page";
    page->reloadData();
    EXPECT_EQ(test::errorsLogged().size(), 2);
    wait(0.1f);
    EXPECT_THAT(test::errorsLogged(), ElementsAre(testing::HasSubstr("ccb/Row"), testing::HasSubstr("ccb/Told"),
                                                  testing::HasSubstr("the cell 0 of a table is not shown: ccb/Page")));
}

} // namespace
} // namespace engine
