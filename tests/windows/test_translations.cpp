// A user whose language is French: Qt's own dialogs speak it, the program's
// boxes keep their own texts and every number keeps its point.

#include "recorder/lespolaires.h"
#include "support/recording.h"
#include "toolkit/dialogs.h"
#include "toolkit/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <clocale>
#include <string>

#include <gtest/gtest.h>

using namespace lespolaires;

namespace {

QStringList buttonTexts(const QWidget &dialog)
{
    QStringList texts;
    for (const QDialogButtonBox *box : dialog.findChildren<QDialogButtonBox *>()) {
        for (const QAbstractButton *b : box->buttons())
            texts.append(b->text());
    }
    texts.sort();
    return texts;
}

// The user's locale is French, for the C library, for Qt's numbers and for
// Qt's translations, as the program starts under LANG=fr_FR.UTF-8.
class FrenchUser : public testenv::Recording {
protected:
    void SetUp() override
    {
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "fr_FR.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.utf8"))
            GTEST_SKIP() << "the French locale is not installed";
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        if (!tk::installQtTranslations(QLocale(QLocale::French, QLocale::France))) {
            TearDown();
            GTEST_SKIP() << "Qt's French translations are not installed";
        }
        Recording::SetUp();
    }
    void TearDown() override
    {
        if (w)
            Recording::TearDown();
        tk::installQtTranslations(QLocale::c());
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, saved_.c_str());
    }

private:
    std::string saved_;
};

} // namespace

TEST_F(FrenchUser, QtDialogsSpeakFrenchTheBoxesAndNumbersStayTheProgramsOwn)
{
    QFileDialog files(nullptr, QStringLiteral("Importer une polaire"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setFileMode(QFileDialog::ExistingFile);
    EXPECT_EQ(buttonTexts(files), QStringList({QStringLiteral("&Ouvrir"), QStringLiteral("Annuler")}));
    QColorDialog colours;
    colours.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(colours.windowTitle(), QStringLiteral("Sélectionner une couleur"));
    EXPECT_EQ(buttonTexts(colours), QStringList({QStringLiteral("Annuler"), QStringLiteral("OK")}));

    // A box of the program, answered as it shows: its buttons are its own.
    QStringList boxButtons;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            for (const QAbstractButton *b : box->buttons())
                boxButtons.append(b->text());
            box->button(QMessageBox::No)->click();
        }
    });
    tk::ScreenDialogs screen;
    EXPECT_FALSE(screen.warningYesNo(QStringLiteral("Change the graphic background color ?")));
    boxButtons.sort();
    EXPECT_EQ(boxButtons, QStringList({QStringLiteral("&No"), QStringLiteral("&Yes")}));

    // A polar's cells and its file keep the point.
    program.folder.write(QStringLiteral("polaires/Zephyr.pl"),
                         QByteArray("6.5\r\n") + QByteArray("\r\n").repeated(199));
    listepolaires();
    const int i = w->ComboBox1->findItem(QStringLiteral("Zephyr"));
    ASSERT_GE(i, 0);
    w->ComboBox1->setCurrentIndex(i);
    emit w->ComboBox1->activated(i);
    EXPECT_EQ(w->StringGrid1->cells(1, 1), QStringLiteral("6.5"));
    EXPECT_EQ(tablepolaire(1, 1).vitesse, 6.5);
    // Written back when another polar is chosen.
    w->StringGrid1->setCell(1, 2, QStringLiteral("7.25"));
    const int other = w->ComboBox1->findItem(QStringLiteral("Aurora quiet sea"));
    ASSERT_GE(other, 0);
    w->ComboBox1->setCurrentIndex(other);
    emit w->ComboBox1->activated(other);
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 1, 1), QByteArray("6.5"));
    EXPECT_EQ(polarLine(QStringLiteral("Zephyr"), 1, 2), QByteArray("7.25"));
}
