#include <gtest/gtest.h>

#include "UI/LevelMapModel.h"
#include "engine/i18n/Localization.h"

using namespace JQ;

namespace {

TEST(LevelMapModel, ArrowsAndStageCoversOverChapterAndFrontier) {
    struct Case {
        int chapter, lastChapter, lastLevel;
        bool leftDis, rightDis, mask2, mask3;
    };
    const Case cases[] = {
        // The frontier chapter: stage two opens at level 9, stage three at 17.
        {1, 1, 1, true, true, true, true},
        {1, 1, 8, true, true, true, true},
        {1, 1, 9, true, true, false, true},
        {1, 1, 16, true, true, false, true},
        {1, 1, 17, true, true, false, false},
        // Earlier chapters are open throughout; the right arrow leads on to the frontier.
        {1, 3, 5, true, false, false, false},
        {2, 3, 5, false, false, false, false},
        {3, 3, 5, false, true, true, true},
        // A chapter past the frontier is covered whole.
        {4, 3, 20, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + " of " + std::to_string(c.lastChapter) + "-" +
                     std::to_string(c.lastLevel));
        LevelMapState s = LevelMapModel::Map(c.chapter, c.lastChapter, c.lastLevel);
        EXPECT_EQ(s.leftDis, c.leftDis);
        EXPECT_EQ(s.rightDis, c.rightDis);
        EXPECT_EQ(s.stageMask2, c.mask2);
        EXPECT_EQ(s.stageMask3, c.mask3);
    }
}

TEST(LevelMapModel, CellsOfTheFrontierChapterAndOfEarlierOnes) {
    // Frontier at 3-5, level last entered 3-2.
    struct Case {
        int chapter, level;
        bool completed, playable, here;
    };
    const Case cases[] = {
        {1, 1, true, true, false},   {1, 23, true, true, false},   {2, 17, true, true, false},
        {3, 2, true, true, true},    {3, 4, true, true, false},    {3, 5, false, true, false},
        {3, 6, false, false, false}, {3, 23, false, false, false}, {4, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level));
        LevelCellState s = LevelMapModel::Cell(c.chapter, c.level, 3, 5, 3, 2);
        EXPECT_EQ(s.text, std::to_string(c.chapter) + "-" + std::to_string(c.level));
        EXPECT_EQ(s.completed, c.completed);
        EXPECT_EQ(s.playable, c.playable);
        EXPECT_EQ(s.here, c.here);
        // The marker sits higher on a completed cell than on an open one.
        EXPECT_EQ(s.herePosition.y, c.completed ? 93 : 67);
    }
}

TEST(LevelMapModel, PagingStaysBetweenTheFirstAndTheFrontierChapter) {
    EXPECT_EQ(LevelMapModel::PageLeft(1), 1);
    EXPECT_EQ(LevelMapModel::PageLeft(3), 2);
    EXPECT_EQ(LevelMapModel::PageRight(2, 3), 3);
    EXPECT_EQ(LevelMapModel::PageRight(3, 3), 3);
    EXPECT_EQ(LevelMapModel::PageRight(5, 3), 5);  // never pages back by the right arrow
}

TEST(LevelMapModel, TitleCarriesTheTranslatedWord) {
    engine::Localization::Reset();
    EXPECT_EQ(LevelMapModel::Title(3), "- Chapter 3 -");
    engine::Localization::Get().SetCurrentLanguage("zh-Hans");
    EXPECT_EQ(LevelMapModel::Title(2), "- 章节 2 -");
    engine::Localization::Reset();
}

}  // namespace
