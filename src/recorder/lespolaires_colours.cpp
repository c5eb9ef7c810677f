// The colour table: its file and its copy in the main window's controls.

#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "toolkit/errors.h"
#include "toolkit/files.h"

namespace lespolaires {

using choixdescouleurs::fromQColor;
using choixdescouleurs::lescouleurs;
using choixdescouleurs::toQColor;

void lirecouleurs()
{
    if (const auto bytes = tk::files::readRecordFile(ficcouleur)) {
        for (int i = 1; i <= 15; ++i) {
            const int at = 4 * (i - 1);
            if (at + 4 > bytes->size())
                throw tk::IoError(QStringLiteral("Read beyond end of file"));
            const auto *b = reinterpret_cast<const unsigned char *>(bytes->constData() + at);
            lescouleurs[static_cast<std::size_t>(i)] = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) |
                                                       (std::uint32_t(b[2]) << 16) | (std::uint32_t(b[3]) << 24);
        }
    }
    polairedubateau->lescouleursenr();
}

void enregistrecouleurs()
{
    relevecouleurs();
    QByteArray bytes;
    for (int i = 1; i <= 15; ++i) {
        const std::uint32_t v = lescouleurs[static_cast<std::size_t>(i)];
        for (int k = 0; k < 4; ++k)
            bytes.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    }
    tk::files::writeBytes(ficcouleur, bytes);
}

void relevecouleurs()
{
    Tpolairedubateau *w = polairedubateau;
    for (int k = 1; k <= 10; ++k)
        lescouleurs[static_cast<std::size_t>(k)] = fromQColor(w->Shape[static_cast<std::size_t>(k)]->brushColor());
    lescouleurs[11] = fromQColor(w->canvas().brush.color);
    lescouleurs[12] = fromQColor(w->StringGrid1->color());
    lescouleurs[13] = fromQColor(w->RadioGroup2->color());
    lescouleurs[14] = fromQColor(w->StringGrid1->fixedColor());
    lescouleurs[15] = fromQColor(w->GroupBox1->color());
}

void Tpolairedubateau::lescouleursenr()
{
    for (int k = 1; k <= 10; ++k)
        Shape[static_cast<std::size_t>(k)]->setBrushColor(toQColor(lescouleurs[static_cast<std::size_t>(k)]));
    canvas().brush.color = toQColor(lescouleurs[11]);
    StringGrid1->setColor(toQColor(lescouleurs[12]));
    RadioGroup2->setColor(toQColor(lescouleurs[13]));
    StringGrid1->setFixedColor(toQColor(lescouleurs[14]));
    GroupBox1->setColor(toQColor(lescouleurs[15]));
}

void Tpolairedubateau::appliquecouleurs()
{
    canvas().brush.color = toQColor(lescouleurs[11]);
    StringGrid1->setColor(toQColor(lescouleurs[12]));
    RadioGroup2->setColor(toQColor(lescouleurs[13]));
    const QColor frames = toQColor(lescouleurs[14]);
    StringGrid1->setFixedColor(frames);
    for (tk::ControlBase *c : std::initializer_list<tk::ControlBase *>{nompolaire, GroupBox2, GroupBox3, GroupBox4,
                                                                       GroupBox5, Memo2, Panel3, Panel4})
        c->setColor(frames);
    const QColor selection = toQColor(lescouleurs[15]);
    Panel1->setColor(selection);
    GroupBox1->setColor(selection);
}

} // namespace lespolaires
