#pragma once
// FinishedRace: what a finished race leaves for the high-score screen. The
// race fills it when the player leaves the results (after the qualification
// test, HighScores::Qualifies); SM_HighScore reads it and adds the scores.
#include <vector>

struct FinishedRace {
    // The player may enter initials: a counted lap or the race time makes
    // one of the tables. SM_HighScore clears it once the scores are added,
    // so the same race is never entered twice.
    bool qualifies = false;
    // Milliseconds of each of the player's completed laps, first lap first
    // (the laps the qualification test counted).
    std::vector<double> lapTimesMs;
    // The player finished first.
    bool playerWon = false;
    // Milliseconds from the end of the countdown to the player's finish.
    double raceTimeMs = 0;
};
