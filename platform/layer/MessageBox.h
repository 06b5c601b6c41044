// Message boxes and the warning beep.
//
// What every backend implements:
//   CWnd::MessageBox  a modal box owned by the window's dialog, with the text as plain text,
//                     the caption (kStandardtitel when none is given), the icon of the type's
//                     MB_ICON* bits and one OK button; the dialog takes no input while it is
//                     open and has the keyboard focus back where it was once it closes;
//                     returns IDOK
//   MessageBeep       the system's warning sound (declared with the basic types; the Win32
//                     API's own there)
#pragma once

// The caption of a box given none, the same on every backend: what the platform's own box
// shows on a German system.
inline constexpr const char* kStandardtitel = "Fehler";

// What a backend shows, with the information icon, in place of a message whose handling ran
// out of memory (a text too long for the memory the system gives the program); the command
// is dropped and the fields show what they showed before it. UTF-8, padded as the program's
// own boxes are.
inline constexpr const char* kSpeicherText =
    "Der Text ist zu lang: Für diesen Befehl reicht   \n"
    "der Speicher nicht aus. Die Felder bleiben, wie  \n"
    "sie waren.                                       \n";
inline constexpr const char* kSpeicherTitel = "Text zu lang...";
