#pragma once

class GameObject;
class PauseMenu;
struct MiniGameFrame;

// The pause control of a mini-game: "PauseButton" in the canvas's top right corner (140 x 140,
// two bars on a button) and the hidden "PausePanel" over the whole screen, with its title,
// "ResumeButton" and "BackButton" (to the shop), both bound to the "PauseMenu" object's
// component. Built after the game's own full-screen controls, so that the button is above them,
// and before the result screens, which cover it. The scene sets resultPanels and onLeave.
PauseMenu* BuildPauseMenu(const MiniGameFrame& frame);
