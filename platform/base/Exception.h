#pragma once
// Exception classes of the platform layer. The class tells the application's
// error handler which family of texts to apply; the dataset messages its rules
// read keep the platform's own wording (a value out of a field's range), the
// conversion errors the user reads as they are speak Portuguese.
#include <QString>
#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}
    const QString& Message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// A silent stop: the work ends without a message (the user was already told).
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

// Dataset and field errors ("Field 'X' not found", "Dataset not in edit or insert mode" ...).
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// Errors of the data-access layer (connections, commands).
class EFDException : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

// A value that cannot be converted ("'abc' não é um número inteiro válido").
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Arithmetic overflow of an exact amount.
class EOverflow : public Exception {
public:
    using Exception::Exception;
};

// Text that the target character set cannot hold.
class EEncodingError : public Exception {
public:
    using Exception::Exception;
};

// A file or folder that cannot be opened, read or deleted ("Cannot open file ...").
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// Argument errors of the library routines (a missing object, a value out of
// range, a file that does not exist) and an operation a type does not offer.
class EArgumentException : public Exception {
public:
    using Exception::Exception;
};

class EArgumentNilException : public EArgumentException {
public:
    using EArgumentException::EArgumentException;
};

class EArgumentOutOfRangeException : public EArgumentException {
public:
    using EArgumentException::EArgumentException;
};

class EFileNotFoundException : public Exception {
public:
    using Exception::Exception;
};

class ENotImplemented : public Exception {
public:
    using Exception::Exception;
};
