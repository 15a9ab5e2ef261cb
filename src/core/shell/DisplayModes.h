#pragma once
#include <cstdint>
// The main window's display modes: edit, and the animated wave display.

// RunButton: unselects and draws the plan, keeps it as the still background, starts the
// animation timer and leaves no tool active.
void WaveDisplayCommand();

// StopButton: stops the animation and redraws the plan for editing. Waves in flight and the
// tick counter stay for the next wave display.
void EditModeCommand();

// One tick of the animation timer: the still plan, every wave point two units on, the picture;
// every 101st tick the detectors emit new waves. A failing tick returns to edit mode before its
// error is reported, so the message does not repeat at every tick.
void AnimationTick();

// SpeedButton1..3: the scale 1, 2 or 4 plan units per pixel.
void ScaleCommand(uint8_t scale);
