// The chart of "Zinsentwicklung" as geometry: one bar per year of the table, the principal and
// the interest in their two colours, an amount axis with labelled ticks and the years below.
// The window's drawing code only fills, draws lines and writes texts where this says.
#pragma once

#include <vector>

#include "CString.h"
#include "Grundtypen.h"
#include "Zinsverlauf.h"

// The amounts the axis marks: from `von` to `bis` in steps of `schritt`, zero and every bar's
// end capital inside.
struct Achsenteilung {
    double von = 0.0;
    double bis = 0.0;
    double schritt = 0.0;
    std::vector<double> marken;
};
// Nothing to mark (no rows, or a capital beyond the range of a double): no marks.
Achsenteilung Teilung(const std::vector<Jahreszeile>& zeilen);

// The labels of the amount axis, in the amount format of "=", from the lowest mark up; the
// caller measures the widest before it asks for the geometry.
std::vector<CString> Achsenbeschriftungen(const std::vector<Jahreszeile>& zeilen);

struct Diagrammmass {
    RECT bereich;       // the chart control's client area, in device pixels
    int betragsbreite;  // width of the widest amount label
    int jahresbreite;   // width of the widest year label ("100") with some room beside it
    int zeilenhoehe;    // height of a line of the chart's font
};

struct Farbflaeche {
    RECT rect;
    COLORREF farbe;
};
struct Punkt {
    int x;
    int y;
};
struct Linie {
    Punkt von;
    Punkt bis;
};
struct Beschriftung {
    RECT rect;  // the text is centred vertically; amounts align right, years centre
    CString text;
    bool rechtsbuendig;
};

struct Diagramm {
    RECT zeichenflaeche{0, 0, 0, 0};  // the plot inside the axes
    std::vector<Farbflaeche> flaechen;
    std::vector<Linie> linien;
    std::vector<Beschriftung> beschriftungen;
};

// Empty when there is nothing to draw or no room for it.
Diagramm Diagrammgeometrie(const std::vector<Jahreszeile>& zeilen, const Diagrammmass& mass);
