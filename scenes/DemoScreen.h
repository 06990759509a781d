#pragma once
// A demonstration of the interface controls: a button, a slider, a check box, an input field
// and a scrolling list, each reporting into a status line. Used to look at and test the
// interface layer on its own.

namespace scenes {

void BuildDemoScreen();
// The demonstration screen over a lit, textured Earth in a star field.
void BuildDemo();

}  // namespace scenes
