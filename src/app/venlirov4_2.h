#pragma once

// The program block: creates the nine windows in order and runs the loop.

namespace venlirov4_2 {

// Application-wide settings: title, style, fonts, the activation tracker.
void prepareApplication();

// Creates the nine windows, each running its creation handler before the
// next one exists.
void creefenetres();
// Destroys them; no close handler runs.
void detruitfenetres();

// The whole program.
int run(int argc, char **argv);

} // namespace venlirov4_2
