#pragma once
// The start-up steps that the program, its window test and the screenshot tool share.

// Sets the application title, which the desktop shows for the running program outside its
// window (the application name and the desktop entry), never in the window's title bar.
void SetApplicationTitle();
