/*
 * Turns the renderer's argument list into a RenderArguments, or into a one-line reason for the
 * first thing found wrong. parseRenderArguments walks the list once and stores each option as it
 * comes, then checks which options go together and settles the output format. runRenderCommand
 * prints a reason with renderUsage after it.
 */
#include "app/headless/RenderArguments.h"

#include <charconv>
#include <string>

namespace lumivane {
namespace {

// Digits only, 1 to most: a side of --size or the count of --threads.
std::optional<std::int32_t> parseCount(std::string_view text, std::int32_t most) {
    // Six digits give at most 999999, which fits the 32-bit value, so the conversion cannot
    // overflow. from_chars accepts a leading minus, so "-5" is refused only by the range check; it
    // stops at the first character that is no digit, so "12a" leaves end short of the text's end
    // and is refused too.
    if (text.empty() || text.size() > 6) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > most) return std::nullopt;
    return value;
}

Failure fail(std::string why) { return {std::move(why)}; }

}  // namespace

// The limits and defaults are written out as plain text, so a change to maxRenderThreads,
// maxRenderDpi or the default dpi has to be repeated here.
std::string renderUsage() {
    // One line: the manual page takes its synopsis from it.
    return "Usage: lumivane-render [--design FILE.lmv | --random [--seed N]] [--size WxH | --thumbnail N] [--threads N] [--dpi N] [--no-text] [--no-borders] OUTPUT\n"
           "Renders a design (the start-up default without --design) as the picture window\n"
           "shows it, with borders and texts, and writes OUTPUT as a .bmp or .png file.\n"
           "\n"
           "Options:\n"
           "      --design FILE.lmv  the design file to render\n"
           "      --random           render a design made by chance instead, and print its\n"
           "                         seed on stdout (\"seed N\")\n"
           "      --seed N           with --random: the design of seed N (0 to\n"
           "                         18446744073709551615), the same on every machine;\n"
           "                         without it, a seed from the clock and the system's\n"
           "                         random device\n"
           "      --size WxH         picture size in pixels, each side 1 to 16384 (default:\n"
           "                         the picture the design makes in its window, inside\n"
           "                         the window's border, as Save and Copy give it: 324x164\n"
           "                         for the start-up design, at 15 twips per pixel)\n"
           "      --thumbnail N      write a PNG of the picture made smaller to fit in N by N\n"
           "                         pixels, its proportions kept (a smaller picture keeps\n"
           "                         its size), whatever OUTPUT is called; texts that\n"
           "                         cannot be printed are left out\n"
           "      --threads N        threads that draw and write the picture, 1 to 256\n"
           "                         (default: one for each processor); the file is the\n"
           "                         same for any count\n"
           "      --dpi N            print the texts at N dots per inch, 1 to 2400 (default:\n"
           "                         96); the picture window prints at 96 times the\n"
           "                         screen's scale, 192 on a screen scaled to 200 %\n"
           "      --no-text          leave the text items out\n"
           "      --no-borders       leave the borders out\n"
           "  -h, --help             show this help and exit\n"
           "      --version          show the version and exit\n"
           "\n"
           "Exit status:\n"
           "  0  written\n"
           "  1  the design file could not be read\n"
           "  2  usage error\n"
           "  3  the output could not be written\n"
           "  4  no thumbnail: the design's texts would take too long to print\n";
}

// Arguments count from left to right: --help or --version returns at once and leaves the rest
// unread, while an error standing before it still fails. An option given twice keeps its last
// value; only a second OUTPUT is refused.
Result<RenderArguments> parseRenderArguments(const std::vector<std::string>& args) {
    RenderArguments out;
    bool haveOutput = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Result<bool> chance = takeChanceOption(args, i, out.chance);
        if (!chance) return chance.failure();
        if (*chance) continue;
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out.help = true;
            return out;
        }
        if (a == "--version") {
            out.version = true;
            return out;
        }
        if (a == "--design" || a == "--size" || a == "--threads" || a == "--thumbnail" ||
            a == "--dpi") {
            // The next argument is taken as the value whatever it looks like, so "--design
            // --no-text" names a file called "--no-text". Moving i on keeps the loop from reading
            // the value again as an option.
            if (i + 1 >= args.size()) return fail(a + " needs a value");
            const std::string& value = args[++i];
            if (a == "--design") {
                out.designPath = value;
                continue;
            }
            if (a == "--threads") {
                const auto n = parseCount(value, maxRenderThreads);
                if (!n) return fail("--threads takes a count from 1 to " + std::to_string(maxRenderThreads) + ", not \"" + value + "\"");
                out.threads = static_cast<unsigned>(*n);
                continue;
            }
            if (a == "--dpi") {
                const auto n = parseCount(value, maxRenderDpi);
                if (!n) return fail("--dpi takes dots per inch from 1 to " + std::to_string(maxRenderDpi) + ", not \"" + value + "\"");
                out.dpi = *n;
                continue;
            }
            if (a == "--thumbnail") {
                out.thumbnail = parseCount(value, maxRenderSide);
                if (!out.thumbnail) return fail("--thumbnail takes a side from 1 to 16384, not \"" + value + "\"");
                continue;
            }
            // Only --size is left here. For "640x480" the x is at 3, giving 640 and 480. The split
            // is at the first x, so "640x480x2" fails on "480x2", and "x480" fails on its empty
            // width.
            const auto x = value.find_first_of("xX");
            const auto w = x == std::string::npos ? std::nullopt : parseCount(std::string_view(value).substr(0, x), maxRenderSide);
            const auto h = x == std::string::npos ? std::nullopt : parseCount(std::string_view(value).substr(x + 1), maxRenderSide);
            if (!w || !h) return fail("--size takes WxH with each side 1 to 16384, not \"" + value + "\"");
            out.width = w;
            out.height = h;
        } else if (a == "--no-text") {
            out.withText = false;
        } else if (a == "--no-borders") {
            out.withBorders = false;
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" is one character long and passes on as OUTPUT. "--" is refused like any
            // unknown option, so an output name that begins with a dash needs a folder before it,
            // as in "./-a.png".
            return fail("unknown option " + a);
        } else if (haveOutput) {
            return fail("only one OUTPUT may be given");
        } else {
            out.output = a;
            haveOutput = true;
        }
    }
    // Options may come in any order, so combinations are judged only after the whole list is read.
    if (const Status chance = checkChanceRequest(out.chance); !chance) return chance.failure();
    if (out.chance.random && out.designPath) return fail("--random and --design cannot be used together");
    if (!haveOutput) return fail("OUTPUT is missing");
    // --size sets both sides or fails, so looking at the width is enough.
    if (out.thumbnail && out.width) return fail("--thumbnail and --size cannot be used together");
    // Returning before the name is looked at lets a thumbnail's OUTPUT have any ending, or none.
    if (out.thumbnail) {
        out.format = PictureFormat::Png;
        return out;
    }
    const std::optional<PictureFormat> format = pictureFormatOfName(out.output);
    if (!format) return fail("OUTPUT must end in .bmp or .png");
    out.format = *format;
    return out;
}

}  // namespace lumivane
