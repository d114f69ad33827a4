#pragma once
// The start-up steps that the program, its tests and the screenshot tool share.

// Call before the QApplication exists. A desktop at 125 % or 150 % gives a screen of 1.25 or 1.5
// device pixels per pixel, on which a one-pixel frame falls between two device pixels; the ratio
// is rounded down to a whole one instead, and the rest of the density reaches the layout through
// the screen's logical dpi, by which the window scales its own lengths in whole device pixels.
void UseWholeDevicePixelRatio();

// Sets the application title, which the desktop shows for the running program outside its
// window (the icon text of the window and the desktop entry's name), never in the title bar.
// The application's name, from which the window system takes the window's class, is "Vesk3".
void SetApplicationTitle();
