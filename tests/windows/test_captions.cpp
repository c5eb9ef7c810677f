// Every caption of every window fits its control at the window's design
// size, in the controls' font, and a label's text stays within its parent
// and clear of its neighbours.

#include "current/affichecourant.h"
#include "instruments/configurerleport.h"
#include "instruments/terminal.h"
#include "recorder/choixdescouleurs.h"
#include "recorder/editpolaire.h"
#include "recorder/f_aide.h"
#include "recorder/lespolaires.h"
#include "recorder/nom.h"
#include "recorder/renam.h"
#include "support/mainwindow.h"
#include "support/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

std::string nameOf(const QWidget *w)
{
    QString name = w->objectName();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        name += QStringLiteral(" \"") + l->text() + QLatin1Char('"');
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        name += QStringLiteral(" \"") + b->text() + QLatin1Char('"');
    else if (const auto *g = qobject_cast<const QGroupBox *>(w))
        name += QStringLiteral(" \"") + g->title() + QLatin1Char('"');
    return (QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + name).toStdString();
}

// What a control's caption needs, and what it has.
void expectCaptionFits(QWidget *w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto *l = dynamic_cast<tk::Label *>(w)) {
        if (l->caption().isEmpty() || l->wordWrap())
            return;
        EXPECT_LE(fm.horizontalAdvance(l->caption()), l->width()) << nameOf(w);
        EXPECT_LE(fm.height(), l->height()) << nameOf(w);
        // Within its parent, and on nothing else there.
        const QWidget *parent = l->parentWidget();
        EXPECT_TRUE(parent->rect().contains(l->geometry())) << nameOf(w);
        for (QObject *o : parent->children()) {
            auto *sibling = qobject_cast<QWidget *>(o);
            if (sibling && sibling != l && !sibling->isHidden() && !sibling->isWindow()) {
                EXPECT_FALSE(sibling->geometry().intersects(l->geometry()))
                    << nameOf(w) << " runs into " << nameOf(sibling);
            }
        }
    } else if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w)) {
        // The mark, the gap and the text.
        EXPECT_LE(w->sizeHint().width(), w->width()) << nameOf(w);
        EXPECT_LE(fm.height(), w->height()) << nameOf(w);
    } else if (auto *b = qobject_cast<QPushButton *>(w)) {
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        EXPECT_LE(fm.horizontalAdvance(b->text()) + icon + 4, b->width()) << nameOf(w);
        EXPECT_LE(fm.height(), b->height()) << nameOf(w);
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        if (!g->title().isEmpty()) {
            EXPECT_LE(fm.horizontalAdvance(g->title()) + 4, g->width()) << nameOf(w);
        }
    } else if (auto *m = dynamic_cast<tk::Memo *>(w)) {
        // Every line of the text, wrapped, fits the memo's width.
        const int room = m->viewport()->width();
        for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
            const QTextLayout *layout = b.layout();
            for (int i = 0; layout && i < layout->lineCount(); ++i)
                EXPECT_LE(layout->lineAt(i).naturalTextWidth(), room) << nameOf(w) << " line " << b.blockNumber();
        }
    } else if (auto *e = dynamic_cast<tk::Edit *>(w)) {
        EXPECT_LE(fm.height(), e->height()) << nameOf(w);
    }
}

// Every control of the window, shown or not: each of them is seen in one
// mode or another.
void expectCaptionsFit(QWidget *window)
{
    // The sea-current window's scale buttons are designed with glyphs larger
    // than themselves: the buttons cut them.
    const affichecourant::Tafcourant *current = affichecourant::afcourant;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w != current->BitBtn1 && w != current->BitBtn2)
            expectCaptionFits(w);
}

struct Captions : ::testing::Test {
    void SetUp() override
    {
        program.create();
        // The widest texts the settings give the main window's readouts.
        using configurerleport::confport;
        lespolaires::nomdubateau = QStringLiteral("Aurora");
        for (tk::RadioGroup *g : {confport->RadioGroup1, confport->RadioGroup5, confport->RadioGroup6,
                                  confport->RadioGroup7, confport->RadioGroup8})
            g->setItemIndex(g == confport->RadioGroup8 ? 0 : 3);
        confport->Edit1->setText(QStringLiteral("-20"));
        confport->Edit2->setText(QStringLiteral("-8"));
        confport->FormClose();
    }
    testenv::Program program;
};

} // namespace

TEST_F(Captions, FitTheirControlsInEveryWindowAtItsDesignSize)
{
    testenv::showMainWindowAt(1024, 600);
    struct Window {
        const char *name;
        tk::Form *form;
    } windows[] = {
        {"main window", lespolaires::polairedubateau},
        {"settings", configurerleport::confport},
        {"boat name", nom::nomboat},
        {"polar editor", editpolaire::editpol},
        {"help", f_aide::aide},
        {"colours", choixdescouleurs::lescoul},
        {"raw sentences", terminal::leterminal},
        {"rename", renam::renampol},
        {"sea current", affichecourant::afcourant},
    };
    for (const Window &window : windows) {
        SCOPED_TRACE(window.name);
        // Shown, so that every memo lays its text out at its width.
        window.form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.form));
        expectCaptionsFit(window.form);
        if (window.form != lespolaires::polairedubateau)
            window.form->hide();
    }
}

TEST_F(Captions, ReadoutsShowTheirWholeValues)
{
    using namespace lespolaires;
    Tpolairedubateau *w = polairedubateau;
    const struct {
        tk::Label *label;
        const char *text;
    } cases[] = {
        {w->rangeswind, "Swind : -20"}, {w->rangedwind, "Dwind : -8"}, {w->Label19, "Avg / 15"}, {w->ecartv, " 10"},
        {w->ecartvvent, " 10"},         {w->ecartdirvent, " 10"},      {w->pourcent, "% 100"},   {w->nboat, "Aurora"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(c.label->caption().endsWith(QString::fromLatin1(c.text))) << c.label->caption().toStdString();
        EXPECT_GE(c.label->width(), c.label->fontMetrics().horizontalAdvance(c.label->caption()));
    }
}
