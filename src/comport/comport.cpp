#include "comport/comport.h"

#include "toolkit/dialogs.h"
#include "toolkit/model/barrier.h"
#include "toolkit/model/errors.h"

#include <QFile>
#include <QSerialPort>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace comport {

namespace {

// The pace of a line is told from the bytes of a twentieth of a second at
// least; a hold shorter than a hundredth of a second is not worth a timer.
constexpr qint64 paceWindow = 20;
constexpr qint64 shortestHold = 10;

} // namespace

ComPort::ComPort(QObject *parent) : QObject(parent), serial_(std::make_unique<QSerialPort>())
{
    QObject::connect(serial_.get(), &QSerialPort::readyRead, this, [this] { readAvailable(); });
    gather_.setSingleShot(true);
    QObject::connect(&gather_, &QTimer::timeout, this, [this] { resumeReads(); });
    // When the device goes away the port reports a read error on every turn
    // of the event loop while it stays open: close it on the first one, once
    // the current event is over, and leave the rest to the program's rules.
    QObject::connect(serial_.get(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if ((e != QSerialPort::ReadError && e != QSerialPort::ResourceError) || !serial_->isOpen() || closeQueued_)
            return;
        closeQueued_ = true;
        const std::uint64_t opening = openings_;
        QMetaObject::invokeMethod(
            this,
            [this, opening] {
                closeQueued_ = false;
                if (opening == openings_)
                    close();
            },
            Qt::QueuedConnection);
    });
}

ComPort::~ComPort() = default;

bool ComPort::isNamed(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String("COM") && name != QLatin1String("None");
}

QString ComPort::deviceFile(const QString &name)
{
    return name.contains(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
}

QString ComPort::openFailureMessage(int error)
{
    return QStringLiteral("Impossible d'ouvrir le port COM cliquer sur PortCOM (Error: %1)").arg(error);
}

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
    if (connected() || !isNamed(name_))
        return;
    if (failureShown_)
        throw tk::SilentAbort{};
    QString failure;
    if (!openDevice(failure)) {
        struct Shown {
            bool &flag;
            explicit Shown(bool &f) : flag(f) { flag = true; }
            ~Shown() { flag = false; }
        } shown(failureShown_);
        tk::showError(failure);
        throw tk::SilentAbort{};
    }
}

void ComPort::openRetrying()
{
    if (connected() || !isNamed(name_))
        return;
    if (failureShown_ && !retryBox_)
        throw tk::SilentAbort{};
    QString failure;
    if (openDevice(failure)) {
        if (retryBox_)
            retryBox_->close();
        return;
    }
    if (!retryBox_) {
        // Shown from an event of its own: a timer does not fire again
        // while its handler runs, and a box shown from the watchdog's tick
        // would hold the watchdog until someone closes it.
        failureShown_ = true;
        retryBox_ = std::make_unique<tk::BoxCloser>();
        QMetaObject::invokeMethod(
            this, [this, failure] { showRetryFailure(failure); }, Qt::QueuedConnection);
    }
    throw tk::SilentAbort{};
}

void ComPort::showRetryFailure(const QString &message)
{
    struct Closed {
        ComPort &port;
        ~Closed()
        {
            port.retryBox_.reset();
            port.failureShown_ = false;
        }
    } closed{*this};
    tk::fire([&] { tk::showClosableError(message, *retryBox_); });
}

bool ComPort::openDevice(QString &failure)
{
    serial_->setPortName(deviceFile(name_));
    serial_->setBaudRate(baud_);
    serial_->setDataBits(QSerialPort::Data8);
    serial_->setParity(QSerialPort::NoParity);
    serial_->setStopBits(QSerialPort::OneStop);
    serial_->setFlowControl(QSerialPort::NoFlowControl);
    if (!serial_->open(QIODevice::ReadOnly)) {
        failure = openFailureMessage(openError());
        serial_->clearError();
        return false;
    }
    ++openings_;
    // Qt's port reads on a notifier of its own, made on opening.
    readNotifier_.clear();
    for (QSocketNotifier *n : serial_->findChildren<QSocketNotifier *>())
        if (n->type() == QSocketNotifier::Read)
            readNotifier_ = n;
    // Linux raises both lines on open. A pseudo-terminal has neither line
    // and refuses both requests, which changes nothing.
    serial_->setDataTerminalReady(false);
    serial_->setRequestToSend(false);
    serial_->clearError();
    return true;
}

void ComPort::close()
{
    gather_.stop();
    lastBytes_.invalidate();
    intakeStart_.invalidate();
    intake_ = 0;
    fastestPace_ = 0;
    fastestAt_.invalidate();
    firstSentence_ = FirstSentence::In;
    readNotifier_.clear();
    if (serial_->isOpen())
        serial_->close();
}

void ComPort::takeIn(const char *data, std::size_t size)
{
    if (size == 0)
        return;
    if (!lastBytes_.isValid() || lastBytes_.elapsed() > silenceAfter) {
        // After a silence the pace is not known, and the first sentence is
        // read as it comes.
        intakeStart_.start();
        intake_ = 0;
        pacedHold_ = 0;
        firstSentence_ = FirstSentence::Awaited;
    }
    lastBytes_.start();
    intake_ += size;
    const char *from = data;
    const char *end = data + size;
    if (firstSentence_ == FirstSentence::Awaited) {
        from = static_cast<const char *>(std::memchr(from, '$', size));
        if (!from)
            return;
        firstSentence_ = FirstSentence::Begun;
    }
    if (firstSentence_ == FirstSentence::Begun && std::memchr(from, '\n', static_cast<std::size_t>(end - from)))
        firstSentence_ = FirstSentence::In;
}

void ComPort::paceReads()
{
    if (!serial_->isOpen())
        return;
    const qint64 ms = intakeStart_.isValid() ? intakeStart_.elapsed() : 0;
    if (firstSentence_ != FirstSentence::In) {
        // A line that brings no whole sentence is held all the same after
        // a while.
        if (ms < gatherInterval)
            return;
        firstSentence_ = FirstSentence::In;
    }
    // About gatherBytes at the pace of the bytes since the last hold, told
    // from a moment of the line or from as many bytes; else the last pace.
    const bool told = intake_ > 0 && (ms >= paceWindow || intake_ >= gatherBytes);
    if (told)
        pacedHold_ =
            std::min<qint64>(gatherInterval, static_cast<qint64>(gatherBytes) * ms / static_cast<qint64>(intake_));
    if (intake_ > 0 && ms >= paceWindow) {
        // Kept while the line keeps near it; a slower pace takes its place
        // once two silences' time has gone by without it.
        const qint64 pace = static_cast<qint64>(intake_) * 1000 / ms;
        if (pace >= fastestPace_ || !fastestAt_.isValid() || fastestAt_.elapsed() > 2 * silenceAfter)
            fastestPace_ = pace;
        if (pace >= fastestPace_ / 2)
            fastestAt_.start();
    }
    // Until the pace after a silence is told, the bytes are read as they
    // come: a hold taken blind could let a fast line fill the terminal.
    if (pacedHold_ == 0)
        return;
    qint64 hold = pacedHold_;
    // Half the terminal's buffer at the line's full speed, ten bits a byte:
    // whatever the pace was, the line cannot bring more meanwhile. A pace
    // measured before a pause may be slower than the line is: the fastest
    // it has been bounds the hold too.
    if (baud_ > 0)
        hold = std::min<qint64>(hold, static_cast<qint64>(terminalBuffer / 2) * 10 * 1000 / baud_);
    if (fastestPace_ > 0)
        hold = std::min<qint64>(hold, static_cast<qint64>(terminalBuffer / 2) * 1000 / fastestPace_);
    if (hold < shortestHold) {
        // A line faster than any serial line is read as it comes; its pace
        // is told again over the next reads.
        if (told) {
            intakeStart_.start();
            intake_ = 0;
        }
        return;
    }
    intakeStart_.start();
    intake_ = 0;
    holdReads(static_cast<int>(hold));
}

void ComPort::holdReads(int ms)
{
    // A port whose notifier cannot be found reads each time bytes come.
    if (!readNotifier_ || !serial_->isOpen())
        return;
    readNotifier_->setEnabled(false);
    gather_.start(ms);
}

void ComPort::resumeReads()
{
    // What came meanwhile is read on the next turn of the event loop, and
    // the first bytes of a silence are read as soon as they come.
    if (readNotifier_ && serial_->isOpen())
        readNotifier_->setEnabled(true);
}

void ComPort::readWaiting()
{
    // A read under way (its handler showing a box) takes the bytes itself
    // once its handler is over, in their order.
    if (handlingRead_ || !serial_->isOpen())
        return;
    // Qt's port takes the bytes from the system when asked to wait for
    // them and hands them over through readyRead at once; it is asked only
    // when there are bytes, so that it never waits nor reports a timeout.
    pollfd pending{};
    pending.fd = static_cast<int>(serial_->handle());
    pending.events = POLLIN;
    if (::poll(&pending, 1, 0) == 1 && (pending.revents & POLLIN) != 0)
        serial_->waitForReadyRead(0);
    if (serial_->isOpen() && serial_->bytesAvailable() > 0)
        readAvailable();
}

int ComPort::openError() const
{
    // Qt reports a kind of error only: ask the system by opening the device
    // the same way.
    const QByteArray path = QFile::encodeName(deviceFile(name_));
    const int fd = ::open(path.constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    termios settings{};
    const int error = ::tcgetattr(fd, &settings) == 0 ? 0 : errno;
    ::close(fd);
    if (error != 0)
        return error;
    // The device opens: it is held by another port (Qt's lock file), or it
    // refused a setting.
    switch (serial_->error()) {
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
        return EBUSY;
    default:
        return EIO;
    }
}

void ComPort::readAvailable()
{
    // Read into the port's own buffer, in as many turns as the bytes need:
    // a whole read taken at once costs an allocation of the port's read
    // chunk every time. A read begun while one is handled (a box shown by a
    // handler runs the message loop) takes bytes of its own.
    if (handlingRead_) {
        const QByteArray bytes = serial_->readAll();
        takeIn(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (!bytes.isEmpty() && onReceived)
            tk::fire([&] { onReceived(bytes); });
        return;
    }
    handlingRead_ = true;
    // Qt's port asks for its next bytes while we read them: a hold is set
    // once this read is over, whichever way it ends.
    struct Done {
        ComPort &port;
        bool took = false;
        ~Done()
        {
            port.handlingRead_ = false;
            if (took)
                port.paceReads();
        }
    } done{*this};
    for (;;) {
        const qint64 n = serial_->read(readBuffer_.data(), static_cast<qint64>(readBuffer_.size()));
        if (n <= 0)
            return;
        done.took = true;
        takeIn(readBuffer_.data(), static_cast<std::size_t>(n));
        if (onReceived) {
            const QByteArray bytes = QByteArray::fromRawData(readBuffer_.data(), static_cast<qsizetype>(n));
            tk::fire([&] { onReceived(bytes); });
        }
        if (n < static_cast<qint64>(readBuffer_.size()) || !serial_->isOpen())
            return;
    }
}

} // namespace comport
