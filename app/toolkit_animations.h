#pragma once

// Switches off the toolkit's widget animations for this process. The blink button changes its
// background twice a second, and the theme's colour transition would repaint the whole window
// for every frame of each change: an idle station would keep a core busy for an effect that no
// operator needs.
void disable_toolkit_animations();
