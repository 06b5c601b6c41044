// ferolant-glocke: prints "bereit" once it listens, then "glocke" for every bell the X server
// rings (the keyboard extension's bell notification), until it is ended. The program's warning
// beep goes to the X server as a bell, so this counts the beeps that a user hears.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    int ereignis = 0;
    int fehler = 0;
    int haupt = XkbMajorVersion;
    int neben = XkbMinorVersion;
    int code = 0;
    Display* anzeige = XkbOpenDisplay(nullptr, &ereignis, &fehler, &haupt, &neben, &code);
    if (anzeige == nullptr) {
        std::fputs("ferolant-glocke: no X server with the keyboard extension\n", stderr);
        return 1;
    }
    XkbSelectEvents(anzeige, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(anzeige, False);
    std::puts("bereit");
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(anzeige, &e);
        if (e.type != ereignis) continue;
        const auto* xkb = reinterpret_cast<const XkbEvent*>(&e);
        if (xkb->any.xkb_type != XkbBellNotify) continue;
        std::puts("glocke");
        std::fflush(stdout);
    }
}
