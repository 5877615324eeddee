// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's design table.
#pragma once

#include <string_view>

// The main window's design: every control's name, kind, rectangle in twips and font. The window lays its
// controls out from here, and the artwork program frames and captions them from here.
namespace ordano {

// Layouts are given in twips: 1440 to the inch, 15 to a logical pixel.
inline constexpr int kTwipsPerPixel = 15;
constexpr int TwipsToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

}  // namespace ordano

namespace ordano::design {

enum class Kind { Picture, DriveList, DirectoryList, FileList, TextBox, CommandButton, ListBox, Label };

struct Font {
    std::string_view family;  // empty: the toolkit's default font
    double points = 0;
    bool bold = false;
};

struct Control {
    std::string_view name;
    Kind kind;
    int left;
    int top;
    int width;
    int height;
    Font font;

    constexpr int pixelLeft() const { return TwipsToPixels(left); }
    constexpr int pixelTop() const { return TwipsToPixels(top); }
    constexpr int pixelWidth() const { return TwipsToPixels(width); }
    constexpr int pixelHeight() const { return TwipsToPixels(height); }
    constexpr int pixelRight() const { return pixelLeft() + pixelWidth(); }  // just past the last column
};

inline constexpr Control Image1{"Image1", Kind::Picture, 0, 0, 9480, 6720, {}};
inline constexpr Control Drive1{"Drive1", Kind::DriveList, 360, 1080, 2775, 315, {}};
inline constexpr Control Dir1{"Dir1", Kind::DirectoryList, 360, 1440, 2775, 2055, {}};
inline constexpr Control NameList{"NameList", Kind::FileList, 360, 3480, 2772, 2160, {}};
inline constexpr Control FiltSt{"FiltSt", Kind::TextBox, 3960, 960, 1575, 285, {}};
inline constexpr Control FinalPreffix{"FinalPreffix", Kind::TextBox, 3720, 2040, 1815, 285, {}};
inline constexpr Control StNumber{"StNumber", Kind::TextBox, 3720, 2640, 1815, 285, {}};
inline constexpr Control IncrementValue{"IncrementValue", Kind::TextBox, 3720, 3240, 1815, 285, {}};
inline constexpr Control Accept{"Accept", Kind::CommandButton, 3360, 3720, 2415, 375, {"Arial", 9.6, true}};
inline constexpr Control Desmarcar{"Desmarcar", Kind::CommandButton, 3360, 4080, 2415, 375, {"Arial", 9.6, true}};
inline constexpr Control Renomear{"Renomear", Kind::CommandButton, 3360, 4560, 2415, 735, {"Arial", 12, true}};
inline constexpr Control Cancelar{"Cancelar", Kind::CommandButton, 3360, 5400, 2415, 375, {"Arial", 9.6, false}};
inline constexpr Control List1{"List1", Kind::ListBox, 6000, 1320, 852, 4080, {}};
inline constexpr Control RenFiles{"RenFiles", Kind::ListBox, 6960, 1320, 2292, 4080, {}};
inline constexpr Control Rodape{"Rodape", Kind::Label, 240, 5880, 9150, 195, {"MS Sans Serif", 7.8, true}};
inline constexpr Control About{"About", Kind::CommandButton, 240, 6240, 9135, 375, {"Arial", 12, false}};

inline constexpr Control kMainWindow[] = {
    Image1, Drive1,    Dir1,     NameList, FiltSt, FinalPreffix, StNumber, IncrementValue,
    Accept, Desmarcar, Renomear, Cancelar, List1,  RenFiles,     Rodape,   About,
};

}  // namespace ordano::design
