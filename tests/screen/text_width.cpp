// Prints the width in pixels of a text in a font: text_width FAMILY PIXELS
// BOLD(0|1) TEXT (a window title in the window manager's title font).

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 5)
        return 2;
    QFont font(QString::fromLocal8Bit(argv[1]));
    font.setPixelSize(QByteArray(argv[2]).toInt());
    font.setBold(QByteArray(argv[3]) == "1");
    std::printf("%d\n", QFontMetrics(font).horizontalAdvance(QString::fromUtf8(argv[4])));
    return 0;
}
