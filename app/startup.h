#pragma once
// The start-up steps that the program, its window test and the screenshot tool share.

// Sets the application title, which the desktop shows for the running program outside its
// window (the icon text of the window and the desktop entry's name), never in the title bar.
// The application's name, from which the window system takes the window's class, is "Vesk3".
void SetApplicationTitle();
