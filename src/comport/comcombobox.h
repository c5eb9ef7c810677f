#pragma once

// The drop-down lists of the serial port settings: the system's serial
// ports (a device name or path may also be typed, and "None" always comes
// last so that a port never has to be opened) and the baud rates.

#include "comport/model/baudrates.h"
#include "toolkit/controls.h"

#include <QComboBox>
#include <QStringList>

#include <optional>

namespace comport {

// The serial ports the system offers, by device name ("ttyUSB0", ...).
QStringList systemPorts();
// Tests offer ports of their own; nullopt gives the system's again.
void setSystemPortsForTest(std::optional<QStringList> ports);

class ComComboBox : public tk::Control<QComboBox> {
public:
    enum class Kind { Ports, BaudRates };
    ComComboBox(QWidget *parent, Kind kind);

    // The chosen entry (the port list: also a typed name); empty when none.
    QString text() const { return currentText(); }
    // Shows text as typed (port list only).
    void setText(const QString &text);
    // Chooses the entry equal to text ignoring case; false, and the choice
    // kept, when there is none.
    bool selectText(const QString &text);
    QStringList items() const;
    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int i) { setCurrentIndex(i); }
    // Lists the system's ports again, keeping the chosen or typed name.
    void refreshPorts();

    void setColor(const QColor &c) override;

protected:
    void showPopup() override;

private:
    Kind kind_;
};

} // namespace comport
