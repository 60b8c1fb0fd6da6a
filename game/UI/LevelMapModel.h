#pragma once
#include <string>

#include "engine/core/Math.h"

namespace JQ {

// What the level map shows for one chapter, given the frontier (the highest playable level).
struct LevelMapState {
    bool leftDis = true;
    bool rightDis = true;
    // Covers and locked boss markers of the chapter's second and third stage.
    bool stageMask2 = true;
    bool stageMask3 = true;
};

struct LevelCellState {
    std::string text;
    bool completed = false;
    bool here = false;  // the level last entered
    engine::Vector2 herePosition;
    bool playable = false;
};

// The level map's rules, apart from its widgets. Chapters and levels count from 1.
class LevelMapModel {
public:
    static LevelMapState Map(int chapter, int lastChapter, int lastLevel);
    static LevelCellState Cell(int chapter, int level, int lastChapter, int lastLevel, int currentChapter,
                               int currentLevel);
    static bool IsPlayable(int chapter, int level, int lastChapter, int lastLevel);
    // The chapter after a press of an arrow (unchanged when the arrow is disabled).
    static int PageLeft(int chapter);
    static int PageRight(int chapter, int lastChapter);
    // "- Chapter 3 -" with the translated word.
    static std::string Title(int chapter);

    static constexpr engine::Vector2 HereOnCompleted{0, 93};
    static constexpr engine::Vector2 HereOnOpen{0, 67};
};

}  // namespace JQ
