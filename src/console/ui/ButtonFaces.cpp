/*
 * Paints the toolbar's button faces in code, without image files. toolbarButtonFace() fills a
 * square with grey, draws the edges of a raised or sunken button, then adds the symbol picked by
 * index from a table of letters, which symbolColor() turns into colours. Nothing is kept between
 * calls: each one builds and returns a fresh image.
 */
#include "console/ui/ButtonFaces.h"

#include <QPainter>
#include <array>

#include "console/ConsoleLayout.h"

namespace lumivane {
namespace {

// Rows and columns of a symbol. The type fixes the 16 rows but not the length of each string: a
// row of only 14 letters would still compile, and the drawing loop would read past its terminator.
// The order of the table is the button index, so 0 is Exit and 9 is Help, and moving an entry
// changes which button shows it.
constexpr int kSymbolSize = 16;
using Symbol = std::array<const char*, kSymbolSize>;

// Each symbol pixel by pixel, one letter a colour (see symbolColor); "."
// leaves the button's grey face showing.
constexpr std::array<Symbol, kToolbarButtonCount> kSymbols = {{
    // Exit: a red starburst with a dark cross
    {{
        ".......RR.......",
        ".R.....RR.....R.",
        "..R...RRRR...R..",
        "...R.RRRRRR.R...",
        "....KrROORrK....",
        "...RrKrOOrKrR...",
        "..RRRrKrrKrRRR..",
        "RRRROOrKKrOORRRR",
        "RRRROOrKKrOORRRR",
        "..RRRrKrrKrRRR..",
        "...RrKrOOrKrR...",
        "....KrROORrK....",
        "...R.RRRRRR.R...",
        "..R...RRRR...R..",
        ".R.....RR.....R.",
        ".......RR.......",
    }},
    // Open File: an open yellow folder with a curved arrow
    {{
        "................",
        "..........KKK...",
        ".........K...K.K",
        "..............KK",
        ".KKK.........KKK",
        "KHYHK...........",
        "KYHYHKKKKKKK....",
        "KHYHYHYHYHYK....",
        "KYHYKKKKKKKKKKK.",
        "KHYKFFFFFFFFFFK.",
        "KYKFFFFFFFFFFK..",
        "KHKFFFFFFFFFFK..",
        "KKFFFFFFFFFFK...",
        "KKFFFFFFFFFFK...",
        "KKKKKKKKKKKK....",
        "................",
    }},
    // Save File as: a blue floppy disk
    {{
        "................",
        ".KKKKKKKKKKKKK..",
        ".KBKWWWWWWWWKBK.",
        ".KBKWWWWWWWWKBK.",
        ".KBKWDDDDDDWKBK.",
        ".KBKWWWWWWWWKBK.",
        ".KBKWDDDDDDWKBK.",
        ".KBKWWWWWWWWKBK.",
        ".KBBKKKKKKKKBBK.",
        ".KBBBBBBBBBBBBK.",
        ".KBBLLLLLLLLBBK.",
        ".KBBLbbLLLLLBBK.",
        ".KBBLbbLLLLLBBK.",
        ".KBBLbbLLLLLBBK.",
        ".KKKKKKKKKKKKKK.",
        "................",
    }},
    // Copy to Clipboard: two overlapping pages
    {{
        "KKKKKK..........",
        "KWWWWKK.........",
        "KWKKWKWK........",
        "KWWWWKKKK.......",
        "KWKKKKKWK.......",
        "KWWWWWKKKKKKK...",
        "KWKKKKKWWWWWKK..",
        "KWWWWWKWKKKWKWK.",
        "KWKKKKKWWWWWKKKK",
        "KWWWWWKWKKKKKKWK",
        "KKKKKKKWWWWWWWWK",
        "......KWKKKKKKWK",
        "......KWWWWWWWWK",
        "......KWKKKKKKWK",
        "......KWWWWWWWWK",
        "......KKKKKKKKKK",
    }},
    // Show on Main Screen: vertical rainbow stripes in a frame
    {{
        "................",
        "KKKKKKKKKKKKKKKK",
        "KWWWWWWWWWWWWWWK",
        "KWRROOYYGGBBPPDK",
        "KWRROOYYGGBBPPDK",
        "KWRROOYYGGBBPPDK",
        "KWRROOYYGGBBPPDK",
        "KWRROOYYGGBBPPDK",
        "KWRROOYYGGBBPPDK",
        "KWRROOYYGGBBPPDK",
        "KWRROOYYGGBBPPDK",
        "KWRROOYYGGBBPPDK",
        "KWRROOYYGGBBPPDK",
        "KWDDDDDDDDDDDDDK",
        "KKKKKKKKKKKKKKKK",
        "................",
    }},
    // Rotate by 90 Degrees: two blue arrows turning in a circle
    {{
        "................",
        ".......BB.......",
        "....BBBBBBBB....",
        "...BBBB..BBBB...",
        "..BBB......BBB..",
        "..BB........BB..",
        ".BBB............",
        "BBBBB.....BBBBBB",
        "BBBBBB.....BBBBB",
        "............BBB.",
        "..BB........BB..",
        "..BBB......BBB..",
        "...BBBB..BBBB...",
        "....BBBBBBBB....",
        ".......BB.......",
        "................",
    }},
    // Add Borders: a square framed in red, green and blue
    {{
        ".KKKKKKKKKKKKKK.",
        "KRRRRRRRRRRRRRRK",
        "KRRRRRRRRRRRRRRK",
        "KRRGGGGGGGGGGRRK",
        "KRRGGGGGGGGGGRRK",
        "KRRGGBBBBBBGGRRK",
        "KRRGGBBBBBBGGRRK",
        "KRRGGBBWWBBGGRRK",
        "KRRGGBBWWBBGGRRK",
        "KRRGGBBBBBBGGRRK",
        "KRRGGBBBBBBGGRRK",
        "KRRGGGGGGGGGGRRK",
        "KRRGGGGGGGGGGRRK",
        "KRRRRRRRRRRRRRRK",
        "KRRRRRRRRRRRRRRK",
        ".KKKKKKKKKKKKKK.",
    }},
    // Add Text: the letters ABC in a serif face
    {{
        "................",
        "................",
        "................",
        "................",
        "..K..KKKK...KKKK",
        "..K...K..K.K...K",
        ".K.K..K..K.K....",
        ".K.K..K..K.K....",
        ".K.K..KKK..K....",
        "KKKKK.K..K.K....",
        "K...K.K..K.K....",
        "K...K.K..K.K...K",
        "KK.KKKKKK...KKK.",
        "................",
        "................",
        "................",
    }},
    // About: a waving flag in rainbow colours
    {{
        ".KK.............",
        ".KD..RRR........",
        ".KDRRRRRRR...RR.",
        ".KDRROOORRRRRRR.",
        ".KDOOOOOOORRROO.",
        ".KDOOYYYOOOOOOO.",
        ".KDYYYYYYYOOOYY.",
        ".KDYYGGGYYYYYYY.",
        ".KDGGGGGGGYYYGG.",
        ".KDGGBBBGGGGGGG.",
        ".KDBBBBBBBGGGBB.",
        ".KDBBPPPBBBBBBB.",
        ".KDPPPPPPPBBBPP.",
        ".KDPP...PPPPPPP.",
        ".KD.......PPP...",
        ".KD.............",
    }},
    // Help: a yellow question mark
    {{
        "................",
        "......KKKKKK....",
        ".....KYYYYYYK...",
        "....KYYKKKKYYK..",
        "....KYYK..KYYK..",
        ".....KK...KYYK..",
        ".........KYYK...",
        "........KYYK....",
        ".......KYYK.....",
        ".......KYYK.....",
        "........KK......",
        ".......KKKK.....",
        ".......KYYK.....",
        ".......KYYK.....",
        "........KK......",
        "................",
    }},
}};

// Case matters: 'R' is bright red and 'r' dark red, and 'B' and 'b' differ in the same way for
// blue.
QColor symbolColor(char c) {
    switch (c) {
        case 'K': return QColor(0, 0, 0);
        case 'D': return QColor(128, 128, 128);
        case 'W': return QColor(255, 255, 255);
        case 'L': return QColor(224, 224, 224);
        case 'R': return QColor(255, 0, 0);
        case 'r': return QColor(128, 0, 0);
        case 'O': return QColor(255, 128, 0);
        case 'Y': return QColor(255, 255, 0);
        case 'H': return QColor(255, 255, 176);  // the folder's lit back
        case 'F': return QColor(216, 168, 0);    // the folder's front flap
        case 'G': return QColor(0, 192, 0);
        case 'B': return QColor(0, 0, 255);
        case 'b': return QColor(0, 0, 128);
        case 'P': return QColor(160, 0, 224);
        // The dot ends up here, and so does any letter not listed. The invalid colour makes the
        // caller skip the pixel, so a mistyped letter shows as a spot of bare face and raises no
        // error.
        default: return QColor();
    }
}

// The face grey has no letter of its own, so a symbol shows it only through skipped pixels. The
// other three equal the symbol colours 'W', 'D' and 'K'.
const QColor kFace(192, 192, 192);
const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDark(0, 0, 0);

// Both end points are painted, so a line from 0 to last fills a whole side. The pen stays set
// afterwards, which is why each later drawing step picks its own colour.
void line(QPainter& p, const QColor& color, int x1, int y1, int x2, int y2) {
    p.setPen(color);
    p.drawLine(x1, y1, x2, y2);
}

}  // namespace

// An index outside the table still gives a complete face with its edges, only without a symbol. A
// look other than Released is drawn as pressed.
QImage toolbarButtonFace(int index, ButtonLook look) {
    constexpr int last = kButtonFaceSize - 1;
    QImage image(kButtonFaceSize, kButtonFaceSize, QImage::Format_RGB32);
    // A QImage created by size starts with undefined pixels, so the fill has to come before any
    // drawing.
    image.fill(kFace);
    QPainter p(&image);
    // Keeps lines and points on whole pixels, with no blended shades along the edges.
    p.setRenderHint(QPainter::Antialiasing, false);

    // Distance of the symbol from the top and left sides. It covers pixels 2 to 17 when released
    // and 3 to 18 when pressed, so a face needs at least 20 pixels a side to keep the symbol clear
    // of the edges at the right and bottom.
    int offset = 2;
    if (look == ButtonLook::Released) {
        // Lit from the top left: white there, a black outer and grey inner edge opposite.
        line(p, kLight, 0, 0, last, 0);
        line(p, kLight, 0, 0, 0, last);
        // The black edges come after the white ones and overwrite the two corners they share, top
        // right and bottom left. The grey lines lie one pixel further in and touch neither.
        line(p, kDark, 0, last, last, last);
        line(p, kDark, last, 0, last, last);
        line(p, kShadow, 1, last - 1, last - 1, last - 1);
        line(p, kShadow, last - 1, 1, last - 1, last - 1);
    } else {
        // The same edges swapped, and the symbol sunk one pixel with the face.
        line(p, kDark, 0, 0, last, 0);
        line(p, kDark, 0, 0, 0, last);
        line(p, kShadow, 1, 1, last - 1, 1);
        line(p, kShadow, 1, 1, 1, last - 1);
        // Here white is drawn last and takes the two shared corners, the reverse of the released
        // face.
        line(p, kLight, 0, last, last, last);
        line(p, kLight, last, 0, last, last);
        offset = 3;
    }

    if (index < 0 || index >= kToolbarButtonCount) return image;
    const Symbol& symbol = kSymbols[static_cast<std::size_t>(index)];
    for (int y = 0; y < kSymbolSize; ++y) {
        for (int x = 0; x < kSymbolSize; ++x) {
            // The row is y and the letter within it x. In the first row of Exit the letters at 7
            // and 8 are 'R', so a released button gets red points at (9, 2) and (10, 2), and a
            // pressed one at (10, 3) and (11, 3).
            const QColor color = symbolColor(symbol[static_cast<std::size_t>(y)][x]);
            if (!color.isValid()) continue;
            p.setPen(color);
            p.drawPoint(offset + x, offset + y);
        }
    }
    return image;
}

}  // namespace lumivane
