#pragma once

// The colour table and the colour dialog for the main window's backgrounds.

#include "recorder/model/choixdescouleurs_state.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <array>
#include <cstdint>

namespace choixdescouleurs {

// The backgrounds that "Original" brings back, entries 11..15.
inline constexpr std::array<std::uint32_t, 5> couleursorigine{0xF0FBFF, 0xF0FBFF, 0x800080, 0xF0CAA6, 0xC0C0C0};

// 0x00BBGGRR <-> QColor.
QColor toQColor(std::uint32_t bgr);
std::uint32_t fromQColor(const QColor &c);

// The dialog of the five background colours, entries 11..15. Each row, a
// caption and a sample, edits entry 10 + n; the samples keep the choices
// until "OK " takes them into the table. However it closes, the dialog
// paints the main window with the table and redraws the graph.
class Tlescoul : public tk::Form {
    Q_OBJECT

public:
    Tlescoul();

    // Row captions and samples, rows 1..5 (index 0 unused).
    tk::Label *Label1 = nullptr, *label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    tk::Label *fondgraph = nullptr, *fondtableau = nullptr, *choixenr = nullptr, *bordtableau = nullptr,
              *affichercourbes = nullptr;
    tk::Memo *Memo1 = nullptr;
    tk::Button *Button1 = nullptr; // "OK "
    tk::Button *Button2 = nullptr; // "Cancel"
    tk::Button *Button3 = nullptr; // "Original"

    // Row n's caption and sample (n = 1..5).
    tk::Label *legende(int n) const { return legendes_.at(static_cast<std::size_t>(n)); }
    tk::Label *echantillon(int n) const { return echantillons_.at(static_cast<std::size_t>(n)); }

    // Mode 0 shows every row, 1..5 only that row; any other leaves them.
    void init(std::uint8_t mode);
    void FormActivate();
    void FormClose();
    void Label1Click() { choisitligne(1); }
    void label2Click() { choisitligne(2); }
    void Label3Click() { choisitligne(3); }
    void Label4Click() { choisitligne(4); }
    void Label5Click() { choisitligne(5); }
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    // Row n's colour choice: the chooser opens on entry 10 + n and its
    // answer (the entry when cancelled) goes to the sample only.
    void choisitligne(int n);

    std::array<tk::Label *, 6> legendes_{};
    std::array<tk::Label *, 6> echantillons_{};
};

inline Tlescoul *lescoul = nullptr;

} // namespace choixdescouleurs
