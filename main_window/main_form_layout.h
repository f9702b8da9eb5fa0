// What the main form looks like and says on every front end: its fixed
// measures (in pixels at 96 dpi), its ticks and its own texts.
#pragma once

namespace main_window {

inline constexpr int StatusBarHeight = 19;
inline constexpr int ScorePanelWidth = 50;
// The game's tick, in milliseconds, while a tick may find work.
inline constexpr int TimerInterval = 300;
// While the hidden window waits for a pointer at rest.
inline constexpr int RestingTimerInterval = 2400;
// The docked window's top edge on the screen.
inline constexpr int DockedTop = 150;
inline constexpr const char *ScoreCaption = "Score:";
inline constexpr const char *ScoreFileMissingTitle = "Tamblor - ERRROR!";
inline constexpr const char *ScoreFileMissing = "File scores.dat with Table of Scores is not found!\nReinstall a game.";

} // namespace main_window
