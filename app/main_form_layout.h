#pragma once

// What the main form looks like and says on every front end: its fixed
// measures (in pixels at 96 dpi), its tick and its own texts.
namespace app {

inline constexpr int StatusBarHeight = 19;
inline constexpr int ScorePanelWidth = 50;
// The game's tick while the window is shown, in milliseconds.
inline constexpr int TimerInterval = 300;
// The docked window's top edge on the screen.
inline constexpr int DockedTop = 150;
inline constexpr const char *ScoreCaption = "Score:";
inline constexpr const char *ScoreFileMissingTitle = "Tamblor - ERRROR!";
inline constexpr const char *ScoreFileMissing = "File scores.dat with Table of Scores is not found!\nReinstall a game.";

} // namespace app
