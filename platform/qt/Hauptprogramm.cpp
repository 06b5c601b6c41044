// The program's entry on Linux: the toolkit first, then the platform's start-up.
#include <QApplication>

#include "WinApp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return AfxWinMain();
}
