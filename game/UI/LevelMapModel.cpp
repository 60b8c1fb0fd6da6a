/*
 * Works out the level map's arrows, stage covers and cells by comparing a chapter and level with
 * the frontier. The functions keep no state; the caller passes in what they compare. Completed and
 * playable differ only at the frontier level itself, which is playable but not completed.
 */
#include "UI/LevelMapModel.h"

#include <algorithm>

#include "JQ/Expansion/Expansion_Term.h"
#include "engine/text/Format.h"

namespace JQ {

LevelMapState LevelMapModel::Map(int c, int lc, int ll) {
    LevelMapState s;
    s.leftDis = c < 2;
    s.rightDis = c >= lc;
    // With the frontier at 3-10, chapter 3 has its second stage open and its third covered;
    // chapter 2 has both open and chapter 4 has both covered.
    s.stageMask2 = c > lc || (c == lc && ll <= 8);
    s.stageMask3 = c > lc || (c == lc && ll <= 16);
    return s;
}

LevelCellState LevelMapModel::Cell(int chapter, int level, int lc, int ll, int currentChapter,
                                   int currentLevel) {
    LevelCellState s;
    s.text = std::to_string(chapter) + "-" + std::to_string(level);
    // A chapter past the frontier has nothing completed, whatever its level.
    s.completed = chapter < lc || (chapter == lc && level < ll);
    s.herePosition = s.completed ? HereOnCompleted : HereOnOpen;
    s.here = chapter == currentChapter && level == currentLevel;
    s.playable = IsPlayable(chapter, level, lc, ll);
    return s;
}

bool LevelMapModel::IsPlayable(int chapter, int level, int lc, int ll) {
    return chapter < lc || (chapter == lc && level <= ll);
}

int LevelMapModel::PageLeft(int chapter) {
    // A chapter below 2 comes back unchanged, matching the disabled left arrow in Map.
    if (chapter < 2) return chapter;
    return std::max(chapter - 1, 1);
}

int LevelMapModel::PageRight(int chapter, int lastChapter) {
    if (chapter >= lastChapter) return chapter;
    return std::min(chapter + 1, lastChapter);
}

std::string LevelMapModel::Title(int chapter) {
    return engine::Format("- {0} {1} -", Expansion::TermText("Window_Text_09"), chapter);
}

}  // namespace JQ
