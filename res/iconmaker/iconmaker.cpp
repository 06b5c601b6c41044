// Draws the application icon (a rising bar chart with a percent sign on the dialog's blue) and
// writes it as ferolant.ico with 15 images plus PNG files for the Linux icon theme.
//
//   ferolant-iconmaker OUTDIR
//     OUTDIR/ferolant.ico                   sizes 256, 48, 32, 24, 16 at 4, 8 and 32 bits per pixel
//     OUTDIR/hicolor/NxN/apps/ferolant.png  N = 16, 24, 32, 48, 64, 128, 256
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Farbe {
    std::uint8_t r = 0, g = 0, b = 0;
};

// Straight (not premultiplied) RGBA, rows top to bottom.
struct Bild {
    int groesse = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* Pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(groesse) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
};

// ---------------------------------------------------------------------------------------------
// Artwork, in coordinates from 0 to 1 (y downwards)

constexpr Farbe kBlau{0, 164, 211};       // the dialog's background
constexpr Farbe kBlauHell{38, 190, 232};  // top of the tile's gradient
constexpr Farbe kBlauDunkel{0, 96, 140};  // tile border
constexpr Farbe kGruen{40, 222, 64};
constexpr Farbe kGruenDunkel{0, 112, 36};
constexpr Farbe kWeiss{255, 255, 255};

double RundeckAbstand(double x, double y, double x0, double y0, double x1, double y1, double r) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    const double aussen = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return aussen + std::min(std::max(qx, qy), 0.0) - r;
}

double StreckenAbstand(double x, double y, double ax, double ay, double bx, double by) {
    const double px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const double t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - t * dx, py - t * dy);
}

Farbe Mische(Farbe a, Farbe b, double t) {
    auto kanal = [t](std::uint8_t u, std::uint8_t v) {
        return static_cast<std::uint8_t>(std::lround(u + (v - u) * t));
    };
    return {kanal(a.r, b.r), kanal(a.g, b.g), kanal(a.b, b.b)};
}

// The colour at one point, or nothing where the icon is transparent. Small sizes get thicker
// strokes (in pixels) and leave out the percent sign, which would only be noise there.
bool Motiv(double x, double y, int groesse, Farbe& farbe) {
    const double pixel = 1.0 / groesse;
    // Small sizes put edges on whole pixels, so that lines stay sharp.
    auto raster = [groesse](double v) {
        return groesse <= 48 ? std::round(v * groesse) / groesse : v;
    };
    const bool klein = groesse <= 24;
    const double rand = std::max(0.028, pixel);
    const double aussen = raster(0.03);
    const double kachel =
        RundeckAbstand(x, y, aussen, aussen, 1 - aussen, 1 - aussen, klein ? 3 * pixel : 0.19);
    if (kachel > 0) return false;
    farbe = kachel > -rand ? kBlauDunkel : Mische(kBlauHell, kBlau, std::clamp(y * 1.6, 0.0, 1.0));

    // Three bars rising to the right.
    struct Balken {
        double links, rechts, oben;
    };
    const std::array<Balken, 3> balken =
        klein
            ? std::array<Balken, 3>{{{0.19, 0.375, 0.56}, {0.44, 0.625, 0.38}, {0.69, 0.875, 0.19}}}
            : std::array<Balken, 3>{{{0.17, 0.35, 0.64}, {0.41, 0.59, 0.50}, {0.65, 0.83, 0.30}}};
    const double unten = raster(klein ? 0.82 : 0.84);
    const double kontur = klein ? 0 : std::max(0.022, pixel);
    for (const auto& b : balken) {
        const double d = RundeckAbstand(x, y, raster(b.links), raster(b.oben), raster(b.rechts),
                                        unten, klein ? 0.0 : 0.035);
        if (d <= 0) {
            farbe = d > -kontur ? kGruenDunkel : kGruen;
            return true;
        }
    }

    if (!klein) {
        // Percent sign in the upper left: two rings and a slash.
        const double dicke = std::max(0.034, 1.1 * pixel);
        const double ring1 = std::abs(std::hypot(x - 0.235, y - 0.205) - 0.062);
        const double ring2 = std::abs(std::hypot(x - 0.445, y - 0.405) - 0.062);
        const double strich = StreckenAbstand(x, y, 0.47, 0.12, 0.21, 0.49);
        if (ring1 <= dicke / 2 || ring2 <= dicke / 2 || strich <= dicke / 2) {
            farbe = kWeiss;
            return true;
        }
    }
    return true;
}

Bild Zeichne(int groesse) {
    // 8 x 8 samples per pixel, averaged with alpha weighting.
    constexpr int kProben = 8;
    Bild bild;
    bild.groesse = groesse;
    bild.rgba.assign(static_cast<std::size_t>(groesse) * static_cast<std::size_t>(groesse) * 4, 0);
    for (int py = 0; py < groesse; ++py) {
        for (int px = 0; px < groesse; ++px) {
            double r = 0, g = 0, b = 0;
            int treffer = 0;
            for (int sy = 0; sy < kProben; ++sy) {
                for (int sx = 0; sx < kProben; ++sx) {
                    const double x = (px + (sx + 0.5) / kProben) / groesse;
                    const double y = (py + (sy + 0.5) / kProben) / groesse;
                    Farbe f;
                    if (!Motiv(x, y, groesse, f)) continue;
                    r += f.r, g += f.g, b += f.b;
                    ++treffer;
                }
            }
            std::uint8_t* p =
                &bild.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(groesse) +
                            static_cast<std::size_t>(px)) *
                           4];
            if (treffer == 0) continue;
            p[0] = static_cast<std::uint8_t>(std::lround(r / treffer));
            p[1] = static_cast<std::uint8_t>(std::lround(g / treffer));
            p[2] = static_cast<std::uint8_t>(std::lround(b / treffer));
            p[3] = static_cast<std::uint8_t>(std::lround(255.0 * treffer / (kProben * kProben)));
        }
    }
    return bild;
}

// ---------------------------------------------------------------------------------------------
// Colour reduction

// The fixed palette of the 16-colour images: black and white, then shades of the artwork.
constexpr std::array<Farbe, 16> kPalette16 = {{
    {0, 0, 0},
    {255, 255, 255},
    {0, 164, 211},
    {38, 190, 232},
    {0, 96, 140},
    {0, 130, 176},
    {120, 210, 240},
    {0, 50, 80},
    {40, 222, 64},
    {0, 112, 36},
    {140, 240, 150},
    {20, 170, 60},
    {128, 128, 128},
    {192, 192, 192},
    {64, 64, 64},
    {20, 140, 120},
}};

int Abstand(Farbe a, Farbe b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

std::uint8_t Naechste(Farbe f, const std::vector<Farbe>& palette) {
    std::size_t beste = 0;
    int besterAbstand = Abstand(f, palette[0]);
    for (std::size_t i = 1; i < palette.size(); ++i) {
        const int d = Abstand(f, palette[i]);
        if (d < besterAbstand) besterAbstand = d, beste = i;
    }
    return static_cast<std::uint8_t>(beste);
}

bool Deckend(const std::uint8_t* p) { return p[3] >= 128; }

// Median cut over the opaque pixels; black comes first for the transparent ones.
std::vector<Farbe> Palette256(const Bild& bild) {
    std::vector<Farbe> farben;
    for (int y = 0; y < bild.groesse; ++y) {
        for (int x = 0; x < bild.groesse; ++x) {
            const auto* p = bild.Pixel(x, y);
            if (Deckend(p)) farben.push_back({p[0], p[1], p[2]});
        }
    }
    struct Kiste {
        std::size_t anfang, ende;
    };
    std::vector<Kiste> kisten;
    if (!farben.empty()) kisten.push_back({0, farben.size()});
    auto kanal = [](const Farbe& f, int k) { return k == 0 ? f.r : k == 1 ? f.g : f.b; };
    auto spanne = [&](const Kiste& kiste, int k) {
        int lo = 255, hi = 0;
        for (std::size_t i = kiste.anfang; i < kiste.ende; ++i) {
            lo = std::min<int>(lo, kanal(farben[i], k));
            hi = std::max<int>(hi, kanal(farben[i], k));
        }
        return hi - lo;
    };
    while (kisten.size() < 255) {
        std::size_t wahl = kisten.size();
        int weiteste = 0, wahlKanal = 0;
        for (std::size_t i = 0; i < kisten.size(); ++i) {
            for (int k = 0; k < 3; ++k) {
                const int s = spanne(kisten[i], k);
                if (s > weiteste) weiteste = s, wahl = i, wahlKanal = k;
            }
        }
        if (wahl == kisten.size()) break;  // every box holds a single colour
        Kiste kiste = kisten[wahl];
        auto anfang = farben.begin() + static_cast<std::ptrdiff_t>(kiste.anfang);
        auto ende = farben.begin() + static_cast<std::ptrdiff_t>(kiste.ende);
        std::sort(anfang, ende, [&](const Farbe& a, const Farbe& b) {
            return kanal(a, wahlKanal) < kanal(b, wahlKanal);
        });
        // Split at the median, moved so that equal values stay in one box.
        std::size_t mitte = (kiste.anfang + kiste.ende) / 2;
        const auto wert = kanal(farben[mitte], wahlKanal);
        while (mitte > kiste.anfang && kanal(farben[mitte - 1], wahlKanal) == wert) --mitte;
        if (mitte == kiste.anfang) {
            while (mitte < kiste.ende && kanal(farben[mitte], wahlKanal) == wert) ++mitte;
        }
        kisten[wahl] = {kiste.anfang, mitte};
        kisten.push_back({mitte, kiste.ende});
    }
    std::vector<Farbe> palette{{0, 0, 0}};
    for (const auto& kiste : kisten) {
        double r = 0, g = 0, b = 0;
        for (std::size_t i = kiste.anfang; i < kiste.ende; ++i) {
            r += farben[i].r, g += farben[i].g, b += farben[i].b;
        }
        const double n = static_cast<double>(kiste.ende - kiste.anfang);
        palette.push_back({static_cast<std::uint8_t>(std::lround(r / n)),
                           static_cast<std::uint8_t>(std::lround(g / n)),
                           static_cast<std::uint8_t>(std::lround(b / n))});
    }
    palette.resize(256);
    return palette;
}

// The image with its colours reduced to the palette and alpha cut to opaque or transparent.
Bild Reduziere(const Bild& bild, const std::vector<Farbe>& palette,
               std::vector<std::uint8_t>& indizes) {
    Bild ergebnis = bild;
    indizes.assign(static_cast<std::size_t>(bild.groesse) * static_cast<std::size_t>(bild.groesse),
                   0);
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        std::uint8_t* p = &ergebnis.rgba[i * 4];
        if (!Deckend(p)) {
            p[0] = p[1] = p[2] = p[3] = 0;
            continue;
        }
        const std::uint8_t index = Naechste({p[0], p[1], p[2]}, palette);
        indizes[i] = index;
        p[0] = palette[index].r, p[1] = palette[index].g, p[2] = palette[index].b, p[3] = 255;
    }
    return ergebnis;
}

// ---------------------------------------------------------------------------------------------
// Files

void Schreibe16(std::vector<std::uint8_t>& out, unsigned wert) {
    out.push_back(static_cast<std::uint8_t>(wert & 0xFF));
    out.push_back(static_cast<std::uint8_t>((wert >> 8) & 0xFF));
}
void Schreibe32(std::vector<std::uint8_t>& out, std::uint32_t wert) {
    Schreibe16(out, wert & 0xFFFF);
    Schreibe16(out, wert >> 16);
}
void Schreibe32Gross(std::vector<std::uint8_t>& out, std::uint32_t wert) {
    for (int verschiebung = 24; verschiebung >= 0; verschiebung -= 8) {
        out.push_back(static_cast<std::uint8_t>((wert >> verschiebung) & 0xFF));
    }
}

void PngBlock(std::vector<std::uint8_t>& out, const char* typ,
              const std::vector<std::uint8_t>& inhalt) {
    Schreibe32Gross(out, static_cast<std::uint32_t>(inhalt.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), typ, typ + 4);
    out.insert(out.end(), inhalt.begin(), inhalt.end());
    const auto crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    Schreibe32Gross(out, static_cast<std::uint32_t>(crc));
}

// 8-bit RGBA PNG.
std::vector<std::uint8_t> Png(const Bild& bild) {
    const auto n = static_cast<std::size_t>(bild.groesse);
    std::vector<std::uint8_t> roh;
    roh.reserve(n * (n * 4 + 1));
    for (std::size_t y = 0; y < n; ++y) {
        roh.push_back(0);  // no filter
        roh.insert(roh.end(), bild.rgba.begin() + static_cast<std::ptrdiff_t>(y * n * 4),
                   bild.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * n * 4));
    }
    uLongf laenge = compressBound(static_cast<uLong>(roh.size()));
    std::vector<std::uint8_t> gepackt(laenge);
    if (compress2(gepackt.data(), &laenge, roh.data(), static_cast<uLong>(roh.size()), 9) != Z_OK) {
        throw std::runtime_error("compression failed");
    }
    gepackt.resize(laenge);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> kopf;
    Schreibe32Gross(kopf, static_cast<std::uint32_t>(n));
    Schreibe32Gross(kopf, static_cast<std::uint32_t>(n));
    kopf.insert(kopf.end(), {8, 6, 0, 0, 0});  // depth 8, RGBA, deflate, no filter, no interlace
    PngBlock(out, "IHDR", kopf);
    PngBlock(out, "IDAT", gepackt);
    PngBlock(out, "IEND", {});
    return out;
}

// Icon image as a device-independent bitmap: header, palette, colour rows, AND mask; rows
// bottom-up, each padded to 4 bytes.
std::vector<std::uint8_t> Dib(const Bild& bild, int bits, const std::vector<Farbe>& palette,
                              const std::vector<std::uint8_t>& indizes) {
    const auto n = static_cast<std::size_t>(bild.groesse);
    const std::size_t zeileXor = (n * static_cast<std::size_t>(bits) + 31) / 32 * 4;
    const std::size_t zeileUnd = (n + 31) / 32 * 4;
    std::vector<std::uint8_t> out;
    Schreibe32(out, 40);
    Schreibe32(out, static_cast<std::uint32_t>(n));
    Schreibe32(out, static_cast<std::uint32_t>(2 * n));
    Schreibe16(out, 1);
    Schreibe16(out, static_cast<unsigned>(bits));
    Schreibe32(out, 0);  // BI_RGB
    Schreibe32(out, static_cast<std::uint32_t>((zeileXor + zeileUnd) * n));
    Schreibe32(out, 0);
    Schreibe32(out, 0);
    Schreibe32(out, bits <= 8 ? static_cast<std::uint32_t>(palette.size()) : 0);
    Schreibe32(out, 0);
    if (bits <= 8) {
        for (const auto& f : palette) out.insert(out.end(), {f.b, f.g, f.r, 0});
    }
    for (std::size_t zeile = n; zeile-- > 0;) {
        std::vector<std::uint8_t> daten(zeileXor, 0);
        for (std::size_t x = 0; x < n; ++x) {
            const std::uint8_t* p = &bild.rgba[(zeile * n + x) * 4];
            if (bits == 32) {
                daten[x * 4] = p[2], daten[x * 4 + 1] = p[1], daten[x * 4 + 2] = p[0];
                daten[x * 4 + 3] = p[3];
            } else if (bits == 8) {
                daten[x] = indizes[zeile * n + x];
            } else {
                daten[x / 2] |=
                    static_cast<std::uint8_t>(indizes[zeile * n + x] << (x % 2 == 0 ? 4 : 0));
            }
        }
        out.insert(out.end(), daten.begin(), daten.end());
    }
    for (std::size_t zeile = n; zeile-- > 0;) {
        std::vector<std::uint8_t> maske(zeileUnd, 0);
        for (std::size_t x = 0; x < n; ++x) {
            if (bild.rgba[(zeile * n + x) * 4 + 3] == 0) {
                maske[x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        out.insert(out.end(), maske.begin(), maske.end());
    }
    return out;
}

struct IcoBild {
    int groesse;
    int bits;
    std::vector<std::uint8_t> daten;
};

std::vector<std::uint8_t> Ico(const std::vector<IcoBild>& bilder) {
    std::vector<std::uint8_t> out;
    Schreibe16(out, 0);
    Schreibe16(out, 1);
    Schreibe16(out, static_cast<unsigned>(bilder.size()));
    auto versatz = static_cast<std::uint32_t>(6 + 16 * bilder.size());
    for (const auto& b : bilder) {
        out.push_back(static_cast<std::uint8_t>(b.groesse == 256 ? 0 : b.groesse));
        out.push_back(static_cast<std::uint8_t>(b.groesse == 256 ? 0 : b.groesse));
        out.push_back(static_cast<std::uint8_t>(b.bits == 4 ? 16 : 0));
        out.push_back(0);
        Schreibe16(out, 1);
        Schreibe16(out, static_cast<unsigned>(b.bits));
        Schreibe32(out, static_cast<std::uint32_t>(b.daten.size()));
        Schreibe32(out, versatz);
        versatz += static_cast<std::uint32_t>(b.daten.size());
    }
    for (const auto& b : bilder) out.insert(out.end(), b.daten.begin(), b.daten.end());
    return out;
}

void Speichere(const std::filesystem::path& pfad, const std::vector<std::uint8_t>& daten) {
    std::filesystem::create_directories(pfad.parent_path());
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(reinterpret_cast<const char*>(daten.data()),
                static_cast<std::streamsize>(daten.size()));
    if (!datei) throw std::runtime_error("cannot write " + pfad.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ferolant-iconmaker OUTDIR\n";
        return 2;
    }
    try {
        const std::filesystem::path ziel = argv[1];
        const std::vector<Farbe> palette16(kPalette16.begin(), kPalette16.end());

        // Grouped by depth, each depth from the largest size to the smallest.
        std::vector<IcoBild> bilder;
        for (int bits : {4, 8, 32}) {
            for (int groesse : {256, 48, 32, 24, 16}) {
                const Bild bild = Zeichne(groesse);
                std::vector<std::uint8_t> indizes;
                std::vector<Farbe> palette;
                Bild reduziert = bild;
                if (bits == 4) palette = palette16;
                if (bits == 8) palette = Palette256(bild);
                if (bits <= 8) reduziert = Reduziere(bild, palette, indizes);
                bilder.push_back(
                    {groesse, bits,
                     groesse == 256 ? Png(reduziert) : Dib(reduziert, bits, palette, indizes)});
            }
        }
        Speichere(ziel / "ferolant.ico", Ico(bilder));

        for (int groesse : {16, 24, 32, 48, 64, 128, 256}) {
            const std::string ordner = std::to_string(groesse) + "x" + std::to_string(groesse);
            Speichere(ziel / "hicolor" / ordner / "apps" / "ferolant.png", Png(Zeichne(groesse)));
        }
    } catch (const std::exception& fehler) {
        std::cerr << "ferolant-iconmaker: " << fehler.what() << "\n";
        return 1;
    }
    return 0;
}
