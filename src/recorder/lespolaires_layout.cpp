// The main window's layout: every resize and every paint lays the window
// out anew in proportion to its outer size, then redraws the graph.

#include "recorder/lespolaires.h"

#include <QFontMetrics>

namespace lespolaires {

void Tpolairedubateau::FormResize()
{
    using graphgeometry::echellehauteur;
    using graphgeometry::echellelargeur;
    const int ww = outerWidth();
    const int wh = outerHeight();
    const auto hauteur = [wh](int n) { return echellehauteur(wh, n); };
    const auto largeur = [ww](int n) { return echellelargeur(ww, n); };

    // In this order: later steps read what earlier ones set, and anchored
    // children follow their parent at once.
    Panel7->setWidth(ww);
    Panel3->setHeight(wh - 50);
    Panel4->setHeight(wh - 50);
    CheckListBox1->setHeight(hauteur(22));
    CheckListBox2->setHeight(hauteur(22));
    Memo1->setHeight(hauteur(81));
    Memo2->setHeight(hauteur(63));
    GroupBox1->setHeight(hauteur(169));
    GroupBox2->setHeight(hauteur(193));
    GroupBox3->setHeight(hauteur(193));
    CheckListBox1->setItemHeight(hauteur(20));
    CheckListBox2->setItemHeight(hauteur(20));
    Panel1->setHeight(hauteur(125));
    Panel2->setHeight(hauteur(550));
    Panel3->setTop(RadioGroup2->height() - 7);
    Panel4->setTop(RadioGroup2->height() - 7);
    CheckBox1->setWidth(largeur(265));
    Panel2->setWidth(largeur(433));
    Panel3->setWidth(largeur(273));
    Panel4->setWidth(largeur(310));
    Panel9->setWidth(ww - RadioGroup2->width());
    nompolaire->setWidth(StringGrid1->width());
    for (tk::GroupBox *g : {GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5})
        g->setWidth(largeur(273));
    Memo2->setWidth(largeur(267));
    for (int k = 1; k <= polargrid::kColumns; ++k)
        Shape[static_cast<std::size_t>(k)]->setWidth(largeur(33));
    for (int k : {2, 3, 4, 5, 7, 8, 9, 10}) {
        const tk::Shape *before = Shape[static_cast<std::size_t>(k - 1)];
        Shape[static_cast<std::size_t>(k)]->setLeft(before->left() + before->width() + largeur(21));
    }
    Panel2->setLeft(Panel3->width());
    Panel4->setLeft(Panel2->left() + Panel2->width());
    Panel9->setLeft(RadioGroup2->width());
    enronof->setLeft(Panel4->left());
    ecourant->setLeft(Panel4->left());
    nompolaire->setLeft(StringGrid1->left());
    CheckBox1->setLeft(Panel4->left() - CheckBox1->width());
    CheckListBox2->setTop(CheckListBox1->top() + CheckListBox1->height());
    GroupBox2->setTop(GroupBox1->top() + GroupBox1->height());
    GroupBox3->setTop(GroupBox1->top() + GroupBox1->height());
    GroupBox4->setTop(GroupBox2->top() + GroupBox2->height());
    GroupBox5->setTop(GroupBox2->top() + GroupBox2->height());
    GroupBox5->setHeight(Panel3->height() - GroupBox5->top());
    GroupBox4->setHeight(Panel3->height() - GroupBox4->top());
    nompolaire->setTop(StringGrid1->height());
    CheckBox1->setTop(StringGrid1->height() + 52);
    for (int k = 6; k <= polargrid::kColumns; ++k)
        Shape[static_cast<std::size_t>(k)]->setTop(CheckListBox2->top() + CheckListBox2->height() + 6);
    StringGrid1->setDefaultColWidth(graphgeometry::largeurcolonne(StringGrid1->width()));
    StringGrid1->setDefaultRowHeight(graphgeometry::hauteurligne(StringGrid1->height()));

    // The spreadsheet's font grows with the spreadsheet: measured on a copy,
    // so that the grid's own font changes only when its size does.
    QFont police = StringGrid1->cellFont();
    const int taille = graphgeometry::taillepolice(StringGrid1->width() / 13, [&police](int size) {
        police.setPointSize(size);
        return QFontMetrics(police).horizontalAdvance(QStringLiteral("20nds"));
    });
    police.setPointSize(taille);
    StringGrid1->setCellFont(police);

    dessinelespolaires();
}

} // namespace lespolaires
