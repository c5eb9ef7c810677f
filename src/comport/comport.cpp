#include "comport/comport.h"

#include "toolkit/errors.h"

#include <QSerialPort>

namespace comport {

ComPort::ComPort(QObject *parent) : QObject(parent), serial_(std::make_unique<QSerialPort>())
{
    QObject::connect(serial_.get(), &QSerialPort::readyRead, this, [this] { readAvailable(); });
}

ComPort::~ComPort() = default;

void ComPort::setPort(const QString &name)
{
    if (name == name_)
        return;
    const bool wasOpen = connected();
    close();
    name_ = name;
    if (wasOpen)
        open();
}

void ComPort::setBaudRate(int baud)
{
    baud_ = baud;
    if (connected())
        serial_->setBaudRate(baud);
}

bool ComPort::connected() const
{
    return serial_->isOpen();
}

void ComPort::open()
{
    if (connected())
        return;
    serial_->setPortName(name_);
    serial_->setBaudRate(baud_);
    serial_->setDataBits(QSerialPort::Data8);
    serial_->setParity(QSerialPort::NoParity);
    serial_->setStopBits(QSerialPort::OneStop);
    serial_->setFlowControl(QSerialPort::NoFlowControl);
    if (!serial_->open(QIODevice::ReadOnly))
        throw tk::Error(QStringLiteral("Impossible d'ouvrir le port COM cliquer sur PortCOM (Error: %1)")
                            .arg(static_cast<int>(serial_->error())));
}

void ComPort::close()
{
    if (serial_->isOpen())
        serial_->close();
}

void ComPort::readAvailable()
{
    const QByteArray bytes = serial_->readAll();
    if (!bytes.isEmpty() && onReceived)
        tk::fire([&] { onReceived(bytes); });
}

void ComDataPacket::feed(const QByteArray &bytes)
{
    for (char byte : bytes) {
        const QChar c = QChar::fromLatin1(byte);
        if (buffer_.isEmpty() && !startString.isEmpty() && c != startString.at(0))
            continue; // text before the start is dropped
        buffer_.append(c);
        if (buffer_.endsWith(stopString) && buffer_.size() >= startString.size() + stopString.size()) {
            const QString packet = buffer_;
            buffer_.clear();
            if (onPacket)
                onPacket(packet);
            continue;
        }
        if (buffer_.size() >= maxBufferSize)
            buffer_.clear();
    }
}

} // namespace comport
