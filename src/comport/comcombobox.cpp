/*
 * Fills a drop-down list with either serial port names or baud rates, the kind being fixed at
 * construction. The port list is editable and is rebuilt each time it drops down, with the chosen
 * or typed name carried over.
 */
#include "comport/comcombobox.h"

#include <QLineEdit>
#include <QSerialPortInfo>

namespace comport {

namespace {

// An empty list differs from nullopt: it stands for a machine without ports, leaving "None" as the
// only entry.
std::optional<QStringList> testPorts;

const QString none = QStringLiteral("None");

} // namespace

QStringList systemPorts()
{
    if (testPorts)
        return *testPorts;
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}

void setSystemPortsForTest(std::optional<QStringList> ports)
{
    testPorts = std::move(ports);
}

ComComboBox::ComComboBox(QWidget *parent, Kind kind) : tk::Control<QComboBox>(parent), kind_(kind)
{
    setMaxVisibleItems(16);
    if (kind_ == Kind::Ports) {
        // A pseudo-terminal or an unlisted device is typed as a name or path.
        setEditable(true);
        // A typed name stays in the edit field and is not added to the list on Enter.
        setInsertPolicy(QComboBox::NoInsert);
        refreshPorts();
        setCurrentIndex(0);
    } else {
        addItems(baudRateTexts());
        setCurrentIndex(static_cast<int>(baudRateTexts().indexOf(QStringLiteral("9600"))));
    }
}

void ComComboBox::setText(const QString &text)
{
    if (QLineEdit *edit = lineEdit())
        edit->setText(text);
}

bool ComComboBox::selectText(const QString &text)
{
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(i);
            // The field takes the list's spelling: "ttyusb0" matches and shows as "ttyUSB0".
            if (QLineEdit *edit = lineEdit())
                edit->setText(itemText(i));
            return true;
        }
    }
    return false;
}

QStringList ComComboBox::items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void ComComboBox::refreshPorts()
{
    if (kind_ != Kind::Ports)
        return;
    // Taken before clear(), which empties the edit field too.
    const QString keep = currentText();
    const bool had = count() > 0;
    clear();
    QStringList names = systemPorts();
    // Dropped and then appended, so that it appears exactly once and last even if the system lists
    // a port of that name.
    names.removeAll(none);
    names << none;
    addItems(names);
    if (!had)
        return;
    // This match ignores case. With "ttyUSB0" chosen and then unplugged, it gives -1: no entry is
    // selected, and setText() puts the name back after setCurrentIndex() has cleared the field.
    const int at = findText(keep, Qt::MatchFixedString);
    setCurrentIndex(at);
    setText(at >= 0 ? itemText(at) : keep);
}

void ComComboBox::setColor(const QColor &c)
{
    tk::Control<QComboBox>::setColor(c);
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    setPalette(p);
    // Only the port list has an edit field; the baud rate list ends with the palette set above.
    if (QLineEdit *edit = lineEdit()) {
        edit->setPalette(p);
        edit->setAutoFillBackground(true);
    }
}

void ComComboBox::showPopup()
{
    // A device plugged in since the list was made shows up at once.
    refreshPorts();
    QComboBox::showPopup();
}

} // namespace comport
